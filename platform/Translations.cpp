#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

// The file dialog's type column ("Folder", "%1 File", ...) asks for its texts under the file
// icon provider's name; Qt's Japanese translations hold the same texts under the file
// dialog's. This passes the one on to the other.
class FileTypeTexts : public QTranslator {
public:
    FileTypeTexts(const QTranslator *qtTexts, QObject *parent)
        : QTranslator(parent), m_qtTexts(qtTexts) {}

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        return m_qtTexts->translate("QFileDialog", sourceText, disambiguation, n);
    }

private:
    const QTranslator *m_qtTexts;
};

} // namespace

bool installJapaneseQtTexts() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Owned by the application, so it lives as long as the texts it gives.
    auto *translator = new QTranslator(app);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(new FileTypeTexts(translator, app));
    return true;
}

void useJapaneseLocale() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

} // namespace platform
