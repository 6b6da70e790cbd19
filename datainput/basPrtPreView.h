#pragma once

#include "platform/PrintTarget.h"

#include <QObject>
#include <QPointer>

class frm3Ck;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class PreviewTarget;
class Toolbar;
} // namespace platform

// The array screen's print and its print-position preview: a reduced image of the page on the
// screen, with the paper's orientation and the array's left and top positions to choose.
namespace basPrtPreView {

// Draws the array screen onto the target, whose scale is centimetres of the page; `scale`
// multiplies the font sizes (1 on the printer, the preview's ratio on the picture).
void PrintArrayScreen(platform::PrintTarget &target, double scale);

// Makes the picture the image of one printer page in the form's orientation, with coordinates in
// centimetres of the page; returns the picture's ratio to the page.
double SetupPreviewCentimetres(platform::PreviewTarget &picture, frm3Ck &form);

// The preview's controls, laid on the array screen while it is loaded.
class ArrayPrintPreview : public QObject {
public:
    explicit ArrayPrintPreview(frm3Ck &screen);

    QPointer<platform::PreviewTarget> Picture1;
    QPointer<platform::Toolbar> Toolbar1;
    QPointer<QPushButton> CmdMuki; // "用紙向"
    QPointer<QComboBox> Combo1;    // left position
    QPointer<QComboBox> Combo2;    // top position
    QPointer<QPushButton> CmdHei;  // "閉じる"
    // On the picture, never shown: the array's top edge as last drawn, and single steps.
    QPointer<QLineEdit> Text2;
    QPointer<QPushButton> cmdHidari;
    QPointer<QPushButton> cmdMigi;
    QPointer<QPushButton> cmdUE;
    QPointer<QPushButton> cmdShita;

    void Open();
    void CmdMuki_Click();
    void Combo1_Click();
    void Combo2_Click();
    void CmdHei_Click();
    void Toolbar1_ButtonClick(const QString &key);

private:
    void step(double right, double down);
    void redraw();
    void draw();

    frm3Ck &m_screen;
};

// The preview of the loaded array screen, made on first use; nullptr while the screen is not
// loaded.
ArrayPrintPreview *ArrayPreview(bool create = true);

// The array screen's print submenu: 0 prints through the print-settings dialog, 1 opens the
// preview.
void FileMenuIndex2_Click(frm3Ck &screen, int index);

} // namespace basPrtPreView
