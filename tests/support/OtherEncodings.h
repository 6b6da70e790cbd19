#pragma once

#include <QByteArray>
#include <QString>

#include <iconv.h>

namespace testsupport {

// A text as an editor would save it in another encoding ("UTF-8", "EUC-JP"); empty when the
// encoding cannot hold it.
inline QByteArray encodeIn(const char *encoding, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    iconv_t cd = iconv_open(encoding, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out(utf8.size() * 4 + 16, Qt::Uninitialized);
    char *in = const_cast<char *>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char *outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1))
        return {};
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

} // namespace testsupport
