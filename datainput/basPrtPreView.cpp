/*
 * Prints the array screen and runs the preview in which the user chooses orientation and position.
 * The preview's controls write their choice into the screen's YosiMuki, Hidari and JyouGe and then
 * draw again, so the choice belongs to the screen and outlasts the closing of the preview. Each
 * preview drawing first sets up the picture and then goes through PrintArrayScreen, which takes
 * its target as a parameter. Open hides the screen's own toolbar and frame, and CmdHei_Click
 * brings them back.
 */
#include "datainput/basPrtPreView.h"

#include "datainput/frm3Ck.h"
#include "datainput/mdlTxtPrtOK.h"
#include "platform/Controls.h"
#include "platform/Placement.h"
#include "platform/PreviewTarget.h"
#include "platform/Printers.h"
#include "platform/Toolbar.h"
#include "shell/basPrterDiaLog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <optional>

namespace basPrtPreView {

namespace {

const QColor Pink(255, 141, 241);
// The centred left edge of the printed array, in cm, as the position list counts from it.
constexpr double PortraitCentredLeft = 6.16;
constexpr double LandscapeCentredLeft = 10.51;
// The array's top edge stands this far below the top offset.
constexpr double TableTopCm = 750.0 / platform::TwipsPerCentimetre;

// The preview is a child of the screen's window and is deleted with it; the QPointer then turns
// null, and ArrayPreview makes a new one when next asked.
QPointer<ArrayPrintPreview> s_preview;

// Reads a list entry such as "5㎝" as 5. Anything else, including "中央" and numbers outside 1 to 10,
// gives nothing, and the callers then keep the old position. A number too large for an int is read
// by toInt as 0 and so is refused as well.
std::optional<int> centimetres(const QString &entry) {
    static const QRegularExpression form(QStringLiteral("^([0-9]+)㎝$"));
    const auto match = form.match(entry);
    if (!match.hasMatch())
        return std::nullopt;
    const int n = match.captured(1).toInt();
    if (n < 1 || n > 10)
        return std::nullopt;
    return n;
}

} // namespace

void PrintArrayScreen(platform::PrintTarget &target, double scale) {
    frm3Ck &screen = frm3Ck::instance();
    mdlTxtPrtOK::PrintArrayTable(screen, *screen.Label3, *screen.Text1[0], 8, 10, target, scale);
    // Asks with false so that printing does not create a preview that was never opened. The row
    // edge is read after the drawing, so the text shows the position just used.
    if (ArrayPrintPreview *preview = ArrayPreview(false))
        preview->Text2->setText(QString::number(mdlTxtPrtOK::RowEdgesCm[0], 'f', 1) +
                                QStringLiteral("cm"));
}

// YosiMuki is cast straight to the platform's orientation, so its values 1 (upright) and 2
// (landscape) must match that enum.
double SetupPreviewCentimetres(platform::PreviewTarget &picture, frm3Ck &form) {
    return platform::setUpPreview(picture, platform::currentPrinterTarget(),
                                  static_cast<platform::Orientation>(form.YosiMuki),
                                  platform::ScaleMode::Centimetres);
}

ArrayPrintPreview *ArrayPreview(bool create) {
    // Tested first, so instance() is reached only while the screen is loaded.
    if (!frm3Ck::isLoaded())
        return nullptr;
    if (!s_preview && create)
        s_preview = new ArrayPrintPreview(frm3Ck::instance());
    return s_preview;
}

void FileMenuIndex2_Click(frm3Ck &screen, int index) {
    if (index == 0) {
        basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::Array);
    } else if (index == 1) {
        (void)screen;
        ArrayPreview()->Open();
    }
}

// --- The preview's controls ----------------------------------------------------------------

ArrayPrintPreview::ArrayPrintPreview(frm3Ck &screen) : QObject(screen.window()), m_screen(screen) {
    QWidget *client = screen.client();
    Toolbar1 = new platform::Toolbar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷"));
    // The placeholders only reserve room in the bar, in twips; the real buttons and lists are laid
    // over them further down, found by the same keys.
    Toolbar1->addPlaceholder(QStringLiteral("cmdmuki"), 900);
    Toolbar1->addPlaceholder(QStringLiteral("combo1"), 1000);
    Toolbar1->addPlaceholder(QStringLiteral("combo2"), 1000);
    Toolbar1->addPlaceholder(QStringLiteral("cmdhei"), 900);
    connect(Toolbar1, &platform::Toolbar::buttonClick, this,
            &ArrayPrintPreview::Toolbar1_ButtonClick);

    CmdMuki = new QPushButton(QStringLiteral("用紙向"), Toolbar1);
    CmdMuki->setObjectName(QStringLiteral("CmdMuki"));
    CmdHei = new QPushButton(QStringLiteral("閉じる"), Toolbar1);
    CmdHei->setObjectName(QStringLiteral("CmdHei"));
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(QStringLiteral("左右"));
    Combo1->addItem(QStringLiteral("中央"));
    Combo2 = new QComboBox(Toolbar1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setPlaceholderText(QStringLiteral("上下"));
    for (int n = 10; n >= 1; --n) {
        Combo1->addItem(QStringLiteral("%1㎝").arg(n));
        Combo2->addItem(QStringLiteral("%1㎝").arg(n));
    }
    // Adding the first entry to an empty combo box selects it. Setting the index back to -1 leaves
    // nothing chosen, so the placeholder text shows.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    connect(CmdMuki, &QPushButton::clicked, this, &ArrayPrintPreview::CmdMuki_Click);
    connect(CmdHei, &QPushButton::clicked, this, &ArrayPrintPreview::CmdHei_Click);
    // The activated signal comes only from a choice by the user, also when the same entry is
    // chosen again, so setting the index in code does not move the print.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this](int) { Combo2_Click(); });

    // A provisional width while the buttons are placed; the bar is then cut to the right edge of
    // the rightmost control plus 60 twips.
    platform::setWidthTwips(Toolbar1, 7000);
    Toolbar1->placeButtons();
    double right = 0;
    // Gives a control the geometry of its placeholder, so it must run after placeButtons. It also
    // records the rightmost edge for the final width of the bar.
    const auto layOver = [this, &right](const char *key, QWidget *control) {
        platform::ToolbarButton *place = Toolbar1->button(QString::fromLatin1(key));
        platform::setGeometryTwips(control, platform::leftTwips(place), platform::topTwips(place),
                                   platform::widthTwips(place), platform::heightTwips(place));
        right = std::max(right, platform::leftTwips(place) + platform::widthTwips(place));
    };
    layOver("cmdmuki", CmdMuki);
    layOver("combo1", Combo1);
    layOver("combo2", Combo2);
    layOver("cmdhei", CmdHei);
    platform::setWidthTwips(Toolbar1, right + 60);
    Toolbar1->hide();

    Picture1 = new platform::PreviewTarget(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    Text2 = new QLineEdit(Picture1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    // Makes a hidden button whose click shifts the print by the given centimetres; positive values
    // go right and down.
    const auto stepButton = [this](const char *name, const QString &caption, double right,
                                   double down) {
        auto *button = new QPushButton(caption, Picture1);
        button->setObjectName(QString::fromLatin1(name));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, right, down] { step(right, down); });
        return button;
    };
    cmdHidari = stepButton("cmdHidari", QStringLiteral("左"), -1, 0);
    cmdMigi = stepButton("cmdMigi", QStringLiteral("右"), 1, 0);
    cmdUE = stepButton("cmdUE", QStringLiteral("上"), 0, -1);
    cmdShita = stepButton("cmdShita", QStringLiteral("下"), 0, 1);
}

// The picture must be set up first: that fixes its coordinates and yields the ratio by which the
// fonts are scaled.
void ArrayPrintPreview::draw() {
    const double ratio = SetupPreviewCentimetres(*Picture1, m_screen);
    PrintArrayScreen(*Picture1, ratio);
}

void ArrayPrintPreview::Open() {
    m_screen.Toolbar2->hide();
    m_screen.Frame1->hide();
    platform::moveTwips(Toolbar1, 0, 0);
    Toolbar1->show();
    Toolbar1->raise();
    platform::setGeometryTwips(
        Picture1, 0, platform::topTwips(Toolbar1) + platform::heightTwips(Toolbar1), 3500, 4950);
    Picture1->show();
    platform::setBackColor(CmdHei, Pink);
    draw();
    // Centring waits until after the drawing, so it uses the width the picture has by then.
    platform::setLeftTwips(Picture1, (m_screen.width() - platform::widthTwips(Picture1)) / 2);
    platform::setLeftTwips(Toolbar1, (m_screen.width() - platform::widthTwips(Toolbar1)) / 2);
}

void ArrayPrintPreview::CmdMuki_Click() {
    // Toggles the orientation and swaps the picture's sides to match: 3500 by 4950 upright, 4950
    // by 3500 in landscape.
    const bool toLandscape = m_screen.YosiMuki == 1;
    m_screen.YosiMuki = toLandscape ? 2 : 1;
    platform::setWidthTwips(Picture1, toLandscape ? 4950 : 3500);
    platform::setHeightTwips(Picture1, toLandscape ? 3500 : 4950);
    Picture1->show();
    draw();
}

void ArrayPrintPreview::Combo1_Click() {
    // Hidari is a shift from the centred position, not a distance from the paper's edge. "5㎝"
    // therefore stores 5 - 6.16 = -1.16 upright and 5 - 10.51 = -5.51 in landscape, and "中央"
    // stores 0.
    const double centred = m_screen.YosiMuki == 1 ? PortraitCentredLeft : LandscapeCentredLeft;
    const QString entry = Combo1->currentText();
    if (entry == QStringLiteral("中央"))
        m_screen.Hidari = 0;
    else if (const auto n = centimetres(entry))
        m_screen.Hidari = *n - centred;
    redraw();
}

void ArrayPrintPreview::Combo2_Click() {
    // The entry means the array's top edge, which lies 750 twips (about 1.32 cm) below the offset,
    // so "3㎝" stores about 1.68.
    if (const auto n = centimetres(Combo2->currentText()))
        m_screen.JyouGe = *n - TableTopCm;
    redraw();
}

// Enlarges the picture before drawing it again. The height is set only in landscape; upright it
// stays as it was.
void ArrayPrintPreview::redraw() {
    platform::setWidthTwips(Picture1, 5500);
    if (m_screen.YosiMuki == 2)
        platform::setHeightTwips(Picture1, 5500);
    draw();
}

// Steps add to the current shift, so they build on an earlier list choice and on each other.
void ArrayPrintPreview::step(double right, double down) {
    m_screen.Hidari += right;
    m_screen.JyouGe += down;
    redraw();
}

// Only hides the preview; its controls are kept and used again at the next Open.
void ArrayPrintPreview::CmdHei_Click() {
    Picture1->hide();
    Toolbar1->hide();
    m_screen.Toolbar2->show();
    m_screen.Frame1->show();
}

// Printing from the preview takes the same way as entry 0 of the print submenu, through the
// print-settings dialog. Other keys do nothing here, as the controls laid over the placeholders
// have their own handlers.
void ArrayPrintPreview::Toolbar1_ButtonClick(const QString &key) {
    if (key == QStringLiteral("PRINT"))
        FileMenuIndex2_Click(m_screen, 0);
}

} // namespace basPrtPreView
