/*
 * Builds a fixed-size window with a close button, a grid and a strip of five captions, and picks
 * the grid's layout when the form loads. The build step creates the controls with provisional
 * positions; the load step then lays out the grid by kind of data and moves the strip onto its top
 * edge. Scrolling places the captions again by the same choice of data kind, so the two branches
 * must be kept in step.
 */
#include "leveltables/frm7Back.h"

#include "evaluation/frm7KandS.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "shell/mdlDeclare.h"
#include "shell/mdlFrmLocation.h"

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace

void frm7Back::build() {
    setHelpContextID(5010);
    using namespace platform;
    setCaption(QStringLiteral("バックデータ"));
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    move(left(), top(), 10860, 7710);
    QWidget *area = client();

    Command1 = new QPushButton(QStringLiteral("閉じる"), area);
    Command1->setObjectName(QStringLiteral("Command1"));
    setGeometryTwips(Command1, 240, 180, 675, 435);
    connect(Command1, &QPushButton::clicked, this, &frm7Back::Command1_Click);

    FramelblNamae = new QFrame(area);
    FramelblNamae->setObjectName(QStringLiteral("FramelblNamae"));
    FramelblNamae->setFrameShape(QFrame::NoFrame);
    setGeometryTwips(FramelblNamae, 0, 840, 10455, 375);
    // These positions and the two texts below are a starting state. The class layout places and
    // captions the labels anew, and the layout for fewer than three classes hides them.
    for (int index = 0; index <= 4; ++index) {
        auto *caption = new Label(FramelblNamae);
        caption->setObjectName(QStringLiteral("lblNamae"));
        caption->setFont(makeFont(Gothic, 9.75));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameShape(QFrame::Box);
        setGeometryTwips(caption, index * 1200, 0, 1200, 375);
        lblNamae.set(index, caption);
    }
    lblNamae[1]->setText(QStringLiteral("データ"));
    lblNamae[3]->setText(QStringLiteral("累積データ"));

    flxGrid = new Grid(area);
    flxGrid->setObjectName(QStringLiteral("flxGrid"));
    setGeometryTwips(flxGrid, 0, 1200, 10455, 4035);
    connect(flxGrid, &Grid::Scroll, this, &frm7Back::flxGrid_Scroll);
}

void frm7Back::Form_Load() {
    mdlFrmLocation::CenterFormStandard(*this);
    // Multi-value mode is tested first and so wins whatever the class count is. The layout has to
    // precede the placing of the frame, because it sets the grid's left edge and width.
    if (basKRBnRui::MultiValueMode)
        basKRBnRui::LayoutClassMeanGrid(*flxGrid, lblNamae);
    else if (mdlDeclare::SimpleClassCount < 3)
        frm7KandS::KandSFlxSpec_Z(*flxGrid, lblNamae);
    else
        frm7KandS::KandSFlxSpec(*flxGrid, lblNamae);
    // The captions follow the grid's left edge and width.
    platform::setGeometryTwips(FramelblNamae, platform::leftTwips(flxGrid),
                               platform::topTwips(flxGrid) - platform::heightTwips(FramelblNamae),
                               platform::widthTwips(flxGrid), platform::heightTwips(FramelblNamae));
}

// Hiding leaves the form and its grid in place, so the stored means can still be read.
void frm7Back::Command1_Click() {
    Hide();
}

// With fewer than three classes outside multi-value mode the captions are hidden, so there is
// nothing to move.
void frm7Back::flxGrid_Scroll() {
    if (basKRBnRui::MultiValueMode)
        basKRBnRui::PlaceClassMeanCaptions(*flxGrid, lblNamae);
    else if (mdlDeclare::SimpleClassCount >= 3)
        frm7KandS::lblNamaePos(*flxGrid, lblNamae);
}
