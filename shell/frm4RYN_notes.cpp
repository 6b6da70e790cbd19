// The notes editor of the specification screen: the notes box, its toolbar and its history.
//
// The notes are held as the box's HTML (QTextEdit::toHtml), the empty text for empty notes.
// The history steps back through formatting as well as text, so the value must carry the
// formatting. The files keep the notes' plain text, as files of other versions hold them, so
// the formatting lasts only while the program runs. Either form reads back: a value that opens
// as an HTML document is rich text (a specification file written with the formatting still
// reads, as its text), anything else plain text whose lines are the notes' lines.

#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Toolbar.h"
#include "shell/basPrterDiaLog.h"
#include "shell/bascmdKakutei.h"
#include "shell/frm4RYN.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <set>

namespace {

// The selection's text with its paragraph ends as line ends, as other programs expect it.
QString selectionText(const QTextCursor &cursor) {
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// The point sizes that the selection uses (the size at the caret when nothing is selected).
std::set<double> selectionSizes(QTextEdit *box) {
    const QTextCursor cursor = box->textCursor();
    const double fallback = box->document()->defaultFont().pointSizeF();
    const auto sizeOf = [fallback](const QTextCharFormat &format) {
        const double size = format.fontPointSize();
        return size > 0 ? size : fallback;
    };
    std::set<double> sizes;
    if (!cursor.hasSelection()) {
        sizes.insert(sizeOf(box->currentCharFormat()));
        return sizes;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = box->document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            sizes.insert(sizeOf(fragment.charFormat()));
        }
    }
    if (sizes.empty())
        sizes.insert(sizeOf(box->currentCharFormat()));
    return sizes;
}

} // namespace

QString frm4RYN::notesValue() const {
    if (!RichTextBox1 || RichTextBox1->document()->isEmpty())
        return QString();
    return RichTextBox1->toHtml();
}

namespace {

// Rich text as the notes box and other HTML writers open it; a plain note that merely holds a
// tag-like word ("<A>") is no document.
bool isRichNotes(const QString &value) {
    const QString start = value.trimmed().left(14);
    return start.startsWith(QStringLiteral("<!DOCTYPE"), Qt::CaseInsensitive) ||
           start.startsWith(QStringLiteral("<html"), Qt::CaseInsensitive);
}

// Plain notes line by line, whatever line ends they came with.
QStringList plainLines(const QString &text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines.split(u'\n');
}

} // namespace

QString frm4RYN::notesPlainText(const QString &value) {
    if (!isRichNotes(value))
        return plainLines(value).join(QStringLiteral("\r\n"));
    QTextDocument document;
    document.setHtml(value);
    return plainLines(document.toPlainText()).join(QStringLiteral("\r\n"));
}

void frm4RYN::setNotesValue(const QString &value) {
    if (!isRichNotes(value)) {
        setNotesPlainText(value);
        return;
    }
    // Into the document itself: the box would also bring its caret into view at the start,
    // laying the whole text out once more before the caret goes to the end below.
    RichTextBox1->document()->setHtml(value);
    // Writing goes on where the restored notes end.
    RichTextBox1->moveCursor(QTextCursor::End);
}

void frm4RYN::setNotesPlainText(const QString &text) {
    if (text.isEmpty())
        RichTextBox1->clear();
    else
        RichTextBox1->document()->setPlainText(plainLines(text).join(u'\n'));
    RichTextBox1->moveCursor(QTextCursor::End);
}

QString frm4RYN::notesHistoryEntry(int index) const {
    if (index < 0 || index >= static_cast<int>(m_notesHistory.size()))
        return QString();
    return m_notesHistory[static_cast<size_t>(index)];
}

void frm4RYN::storeNotesEntry(int index, const QString &value) {
    index = std::clamp(index, 0, NotesHistoryLast);
    if (static_cast<int>(m_notesHistory.size()) <= index)
        m_notesHistory.resize(static_cast<size_t>(index) + 1);
    m_notesHistory[static_cast<size_t>(index)] = value;
}

void frm4RYN::wireNotes() {
    connect(RichTextBox1, &QTextEdit::textChanged, this, &frm4RYN::RichTextBox1_Change);
    connect(RichTextBox1, &QTextEdit::cursorPositionChanged, this,
            &frm4RYN::RichTextBox1_SelChange);
    connect(RichTextBox1, &QTextEdit::selectionChanged, this, &frm4RYN::RichTextBox1_SelChange);
    // An edit that leaves the caret where it was (Delete) changes the notes without moving it.
    connect(RichTextBox1, &QTextEdit::textChanged, this, &frm4RYN::RichTextBox1_SelChange);
    platform::ControlEvents *events = platform::ControlEvents::of(RichTextBox1);
    events->KeyPress = [this](int &) { RichTextBox1_KeyPress(); };
    events->MouseDown = [this](int, int, double, double) { RichTextBox1_MouseDown(); };
    events->MouseUp = [this](int, int, double, double) { RichTextBox1_MouseUp(); };
    connect(Toolbar2, &platform::Toolbar::buttonClick, this, &frm4RYN::Toolbar2_ButtonClick);
}

void frm4RYN::resetNotesState() {
    NotesMaximum = 0;
    NotesToolbarBusy = false;
    m_notesClickPending = false;
}

void frm4RYN::ForgetNotesHistory() {
    m_notesHistory.clear();
    m_lastNotesState.reset();
    NotesPosition = 0;
    resetNotesState();
    if (loaded())
        startNotesHistory();
}

void frm4RYN::startNotesHistory() {
    storeNotesEntry(NotesPosition, notesValue());
    m_lastNotesState = currentNotesState();
    updateNotesHistoryButtons();
    showNotesCounters();
}

void frm4RYN::RichTextBox1_Change() {
    bascmdKakutei::ArmConfirm(*this);
}

void frm4RYN::RichTextBox1_KeyPress() {
    Toolbar2->button(QStringLiteral("BAK"))->setEnabled(true);
    Toolbar2->button(QStringLiteral("FWD"))->setEnabled(true);
}

void frm4RYN::RichTextBox1_MouseDown() {
    // The selection change that the press causes belongs to the step the user was on.
    m_notesClickPending = true;
}

void frm4RYN::RichTextBox1_MouseUp() {
    m_notesClickPending = false;
}

frm4RYN::NotesState frm4RYN::currentNotesState() const {
    const QTextCursor cursor = RichTextBox1->textCursor();
    return {notesValue(), cursor.position(), cursor.anchor()};
}

void frm4RYN::RichTextBox1_SelChange() {
    if (NotesToolbarBusy)
        return;
    // One edit or caret move raises up to three signals; it is one step.
    NotesState state = currentNotesState();
    if (m_lastNotesState && *m_lastNotesState == state)
        return;
    if (m_notesClickPending)
        m_notesClickPending = false;
    else
        advanceNotesPosition();
    storeNotesEntry(NotesPosition, state.value);
    m_lastNotesState = std::move(state);
    showNotesCounters();
}

void frm4RYN::advanceNotesPosition() {
    if (NotesPosition >= NotesHistoryLast) {
        // The history is full: the oldest step makes room for the new one.
        m_notesHistory.pop_front();
        NotesPosition = NotesHistoryLast;
    } else {
        ++NotesPosition;
    }
    NotesMaximum = std::max(NotesMaximum, NotesPosition);
}

void frm4RYN::Toolbar2_ButtonClick(const QString &key) {
    NotesToolbarBusy = true;
    if (key == QLatin1String("BAK")) {
        NotesUndo();
    } else if (key == QLatin1String("FWD")) {
        NotesRedo();
    } else if (key == QStringLiteral("太字")) {
        const bool bold = RichTextBox1->fontWeight() <= QFont::Normal;
        RichTextBox1->setFontWeight(bold ? QFont::Bold : QFont::Normal);
        Toolbar2->button(key)->setValue(bold);
        advanceNotesPosition();
    } else if (key == QStringLiteral("斜体")) {
        const bool italic = !RichTextBox1->fontItalic();
        RichTextBox1->setFontItalic(italic);
        Toolbar2->button(key)->setValue(italic);
        advanceNotesPosition();
    } else if (key == QStringLiteral("下線")) {
        const bool underline = !RichTextBox1->fontUnderline();
        RichTextBox1->setFontUnderline(underline);
        Toolbar2->button(key)->setValue(underline);
        advanceNotesPosition();
    } else if (key == QStringLiteral("拡大") || key == QStringLiteral("縮小")) {
        // A selection of mixed sizes has no one size to change; it is left as it is.
        const std::set<double> sizes = selectionSizes(RichTextBox1);
        if (sizes.size() == 1) {
            double size = *sizes.begin() + (key == QStringLiteral("拡大") ? 2 : -2);
            if (size < 10)
                size = 9;
            RichTextBox1->setFontPointSize(size);
        }
        advanceNotesPosition();
    } else if (key == QStringLiteral("左揃え") || key == QStringLiteral("中央揃え") ||
               key == QStringLiteral("右揃え")) {
        RichTextBox1->setAlignment(key == QStringLiteral("左揃え")     ? Qt::AlignLeft
                                   : key == QStringLiteral("中央揃え") ? Qt::AlignHCenter
                                                                       : Qt::AlignRight);
        advanceNotesPosition();
    } else if (key == QLatin1String("CUT")) {
        NotesCut();
        advanceNotesPosition();
    } else if (key == QLatin1String("COPY")) {
        NotesCopy();
        advanceNotesPosition();
    } else if (key == QLatin1String("PASTE")) {
        NotesPaste();
        advanceNotesPosition();
    } else if (key == QLatin1String("RPRINT")) {
        basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::SpecificationNotes);
    }

    showNotesCounters();
    updateNotesHistoryButtons();
    storeNotesEntry(NotesPosition, notesValue());
    m_lastNotesState = currentNotesState();
    NotesToolbarBusy = false;
}

void frm4RYN::NotesUndo() {
    if (NotesPosition > 0)
        --NotesPosition;
    setNotesValue(notesHistoryEntry(NotesPosition));
}

void frm4RYN::NotesRedo() {
    // At the newest step there is nothing ahead to bring back.
    if (NotesPosition >= NotesMaximum)
        return;
    ++NotesPosition;
    setNotesValue(notesHistoryEntry(NotesPosition));
}

void frm4RYN::NotesCopy() {
    platform::setClipboardText(selectionText(RichTextBox1->textCursor()));
}

void frm4RYN::NotesCut() {
    NotesCopy();
    QTextCursor cursor = RichTextBox1->textCursor();
    cursor.insertText(QString());
    RichTextBox1->setTextCursor(cursor);
}

void frm4RYN::NotesPaste() {
    QTextCursor cursor = RichTextBox1->textCursor();
    cursor.insertText(platform::clipboardText());
    RichTextBox1->setTextCursor(cursor);
}

void frm4RYN::showNotesCounters() {
    Text6->setText(QString::number(NotesPosition));
    Text7->setText(QString::number(NotesMaximum));
}

void frm4RYN::updateNotesHistoryButtons() {
    Toolbar2->button(QStringLiteral("FWD"))->setEnabled(NotesPosition != NotesMaximum);
    Toolbar2->button(QStringLiteral("BAK"))->setEnabled(NotesPosition >= 1);
}
