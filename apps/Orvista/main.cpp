#include "platform/AppInfo.h"
#include "platform/ScreenStyle.h"
#include "platform/Translations.h"
#include "shell/frm0Bgr.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// The screens hide and unload their windows instead of closing them, so Qt's own "last window
// closed" never fires. The program ends instead when a window goes away and, once the events
// of that step have run (a move hides one screen and shows the next), no window is left shown.
class EndWhenNoScreenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow() && !m_checkPending) {
            m_checkPending = true;
            QTimer::singleShot(0, this, [this] {
                m_checkPending = false;
                const QWidgetList windows = QApplication::topLevelWidgets();
                const bool anyShown = std::any_of(windows.begin(), windows.end(),
                                                  [](const QWidget *w) { return w->isVisible(); });
                if (!anyShown)
                    QApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_checkPending = false;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.14.1"));
    platform::setApplicationTitle(QStringLiteral("Orvista"));

    platform::installScreenStyle();
    platform::useJapaneseLocale();
    platform::installJapaneseQtTexts();

    EndWhenNoScreenShown endWhenNoScreenShown;
    app.installEventFilter(&endWhenNoScreenShown);

    frm0Bgr::instance().Show();
    return QApplication::exec();
}
