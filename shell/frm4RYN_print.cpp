#include "shell/frm4RYN.h"

#include "platform/Controls.h"
#include "platform/Placement.h"
#include "platform/Printers.h"
#include "platform/ScreenPrint.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"
#include "shell/basPrterDiaLog.h"

#include <QGroupBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

platform::PrintResult frm4RYN::RichPrint() {
    // The notes go out as a document of their own, laid out for the paper rather than for the
    // width of the box, and the printer is left with no document open.
    QTextDocument page;
    page.setDefaultFont(RichTextBox1->font());
    const QTextCursor selection = RichTextBox1->textCursor();
    if (selection.hasSelection())
        QTextCursor(&page).insertFragment(selection.selection());
    else
        page.setHtml(RichTextBox1->toHtml());

    const platform::PrintResult result = platform::currentPrinterTarget().printTextDocument(page);
    basPrterDiaLog::ReportPrintFailure(result);
    return result;
}

platform::PrintResult frm4RYN::Smartprint() {
    const double frameLeft = platform::leftTwips(Frame5);
    const double frameTop = platform::topTwips(Frame5);
    const QColor screenColor = backColor();
    QWidget *bars[] = {Toolbar1, Toolbar2, StatusBar1};

    // The client area takes the page, so the menu bar stays off the paper.
    const platform::PrintResult result = platform::printScreenFittedToPage(client(), [&] {
        const QSizeF page = platform::screenPageSizeTwips();
        platform::moveTwips(Frame5, (page.width() - platform::widthTwips(Frame5)) / 2,
                            (page.height() - platform::heightTwips(Frame5)) / 2);
        setBackColor(Qt::white);
        // The question area keeps the screen's colour, so it stands out on the white page.
        platform::setBackColor(Frame5, screenColor);
        for (QWidget *bar : bars)
            bar->hide();
    });

    for (QWidget *bar : bars)
        bar->show();
    platform::moveTwips(Frame5, frameLeft, frameTop);
    setBackColor(screenColor);
    basPrterDiaLog::ReportPrintFailure(result);
    return result;
}
