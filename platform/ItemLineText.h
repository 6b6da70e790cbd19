#pragma once

#include "platform/ScreenFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The one text encoding of every screen file of both programs: a flat sequence of items, one a
// line, each followed by CR LF, in code page 932. Texts stand in double quotes (a quote inside is
// doubled), Booleans are #TRUE# / #FALSE#, numbers are bare, and an item with no value at all is
// an empty line. No item says how many follow: the screen that reads a file knows from its own
// shape how many items it wants and of which kind.
namespace platform {

// A value of a screen file: nothing at all, a text, a Boolean or a number.
using ItemValue = std::variant<std::monostate, QString, bool, std::int16_t, std::int32_t, double>;

// What a screen asks the reader for; Any takes the item as the file holds it.
enum class ItemKind { Any, Text, Boolean, Int16, Int32, Double };

// What the user calls an item of a file: the box, option or cell of the screen whose value it
// holds ("メモ", "実験名", "データ表の 3行 2列目"), and the label the file writes before the box's
// own text, if any ("単位：").
struct ItemName {
    QString box;
    QString label;
};

// A file kind's names of its items, by the item's index from 0: one table for the kind, which
// its writer and its reader share, so that every message about an item names what the user
// sees. An item the table does not name (an empty box) is named by its number.
using ItemNames = std::function<ItemName(int item)>;

// The box an item is named by: the table's name, or "項目 N" when it gives none.
QString boxOfItem(const ItemNames &names, int item);

// The text form of one item, without its line end: "\"計画\"", "#TRUE#", "-3", ".5", "".
// Doubles are written with up to 15 significant digits and without the zero before the point,
// as files from the original platform have them (0.5 → ".5", -0.25 → "-.25", 1E+15).
QString itemText(const ItemValue &value);

// Collects a file's items, then writes them in one go. Nothing reaches the disk unless every item
// can be stored, and the old file is replaced only once the new one is complete.
class ItemWriter {
public:
    // `names`: the file kind's names of its items, for the message that refuses one.
    explicit ItemWriter(ItemNames names = {}) : m_names(std::move(names)) {}

    void add(const ItemValue &value) { m_items.push_back(value); }
    void addText(const QString &text) { m_items.emplace_back(text); }
    void addBool(bool value) { m_items.emplace_back(value); }
    void addInteger(std::int32_t value) { m_items.emplace_back(value); }
    void addDouble(double value) { m_items.emplace_back(value); }
    void addEmpty() { m_items.emplace_back(std::monostate{}); }

    const std::vector<ItemValue> &items() const { return m_items; }

    // The bytes of the whole file. Fails, leaving *bytes empty, when an item holds a character
    // that code page 932 cannot store (the message names the item's box, its text and the
    // character) or a number that is not finite. A character the code page holds only in
    // another form that reads the same is written in that form (cp932WrittenForm).
    FileResult encode(QByteArray *bytes) const;

    // Writes the file through writeFileAtomically: on any failure, a full disk included, the old
    // file stays as it was and the message says so. Bytes that would be asked about when read
    // are remembered as the program's own (rememberEncoding), so they open without a question.
    FileResult writeTo(const QString &path) const;

private:
    ItemNames m_names;
    std::vector<ItemValue> m_items;
};

// Reads a file's items in order. The whole file is read and decoded when the reader is made;
// the screen then takes its items one by one into temporaries and applies them only if ok() is
// still true after the last one, so a bad file changes nothing.
//
// After the first failure (file missing or undecodable, end of file before an item, an item that
// cannot be converted, items after the last) every further read gives the kind's empty value, and
// error() keeps the message of that first failure. A file saved again in UTF-8 or EUC-JP reads as
// the text it is; bytes that are honest text in more than one encoding are the user's choice,
// asked before the first item and naming it by `names`, unless a file of the same bytes was
// written by the program or answered for before (see FileEncoding.h; bytes given by fromBytes
// come from no file and are neither looked up nor remembered).
class ItemReader {
public:
    static ItemReader fromFile(const QString &path, const ItemNames &names = {});
    static ItemReader fromBytes(const QByteArray &bytes, const ItemNames &names = {});

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    // Number of items taken so far, whether they converted or not.
    int itemsRead() const { return m_itemsRead; }
    // True when no item is left: nothing follows the last item's line end but, at most, one
    // more line end (the blank last line an editor may leave).
    bool atEnd() const;
    // Ends the read once the screen has taken every item it wants: anything but what atEnd()
    // allows after them fails the read, so a file is taken only when its item count is the
    // screen's. Returns ok().
    bool finish();
    // Fails the read with the screen's own message (an item that reads but cannot stand where
    // it is); the first failure's message is the one kept.
    void refuse(const QString &message) { fail(message); }

    ItemValue read(ItemKind kind);
    ItemValue readAny() { return read(ItemKind::Any); }
    QString readText();
    bool readBool();
    std::int16_t readInt16();
    std::int32_t readInt32();
    double readDouble();
    // A whole number that must lie within [min, max]: what the screen accepts for it when the
    // user types it. Anything else fails the read, naming the item and the range.
    std::int32_t readWholeIn(std::int32_t min, std::int32_t max);
    // Every item left, each as its text, for the files whose length follows a table's shape.
    // More than `maxItems` of them fail the read without taking the rest, so a huge file costs
    // no more than the largest one the screen can write.
    QStringList readTextsToEnd(int maxItems);

    // The next item as T: QString, bool, std::int16_t, std::int32_t, double or ItemValue.
    template <typename T> T next() {
        if constexpr (std::is_same_v<T, QString>)
            return readText();
        else if constexpr (std::is_same_v<T, bool>)
            return readBool();
        else if constexpr (std::is_same_v<T, std::int16_t>)
            return readInt16();
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return readInt32();
        else if constexpr (std::is_same_v<T, double>)
            return readDouble();
        else {
            static_assert(std::is_same_v<T, ItemValue>, "no item kind for this type");
            return readAny();
        }
    }

private:
    static ItemReader fromBytes(const QByteArray &bytes, const QString &shownName,
                                const ItemNames &names, bool ofFile);
    // The index of the item of `text` in which the character at `position` stands.
    static int itemAt(const QString &text, qsizetype position);

    enum class RawKind { Empty, Quoted, Boolean, Bare };
    struct RawItem {
        RawKind kind = RawKind::Empty;
        QString text;
        bool flag = false;
    };

    bool takeRaw(RawItem *item);
    void skipLineEnd();
    // Takes the next item as a number; empty reads 0, a flag -1 or 0.
    bool takeNumber(double *value, const QString &kindName, RawItem *item);
    // Takes the next item as a whole number within [min, max], halves rounded to even; `range`
    // words the failure as a range the screen sets rather than the size of an integer type.
    std::int64_t takeWhole(std::int64_t min, std::int64_t max, bool range = false);
    void fail(const QString &message);
    void failConversion(const RawItem &item, const QString &kindName);

    QString m_text;
    qsizetype m_pos = 0;
    int m_itemsRead = 0;
    QString m_error;
};

} // namespace platform
