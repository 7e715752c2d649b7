// Start-up time: from the start of the main block until the first window is
// shown, with every window created, offscreen. Runs the real main block and
// ends it as soon as the first window has been shown (and once painted).
#include "app/Startup.h"
#include "platform/Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

QElapsedTimer g_clock;
qint64 g_appReadyNs = -1;
qint64 g_shownNs = -1;
qint64 g_paintedNs = -1;
int g_windowsAtShow = 0;
QString g_shownName;

int countForms()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<Form *>(w) ? 1 : 0;
    return n;
}

// Watches the whole application for the first top-level window shown and painted.
class FirstWindowWatcher : public QObject
{
public:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(obj);
        if (!w || !w->isWindow())
            return false;
        if (e->type() == QEvent::Show && g_shownNs < 0) {
            g_shownNs = g_clock.nsecsElapsed();
            g_windowsAtShow = countForms();
            g_shownName = w->objectName();
        } else if (e->type() == QEvent::Paint && g_shownNs >= 0 && g_paintedNs < 0) {
            g_paintedNs = g_clock.nsecsElapsed();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

// Runs while the application object is being built, before any window exists.
void hook()
{
    g_appReadyNs = g_clock.nsecsElapsed();
    qApp->installEventFilter(new FirstWindowWatcher);
    // Offscreen windows may never be painted: end the loop anyway.
    QTimer::singleShot(10000, qApp, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_clock.start();
    qAddPreRoutine(hook);
    const int rc = Startup::run(argc, argv);
    const qint64 totalNs = g_clock.nsecsElapsed();

    if (g_shownNs < 0) {
        std::fprintf(stderr, "no window was shown\n");
        return 1;
    }
    std::printf("Start-up benchmark (offscreen)\n");
    std::printf("  application object built:          %8.1f ms\n", g_appReadyNs / 1e6);
    std::printf("  first window shown:                %8.1f ms  (%s, %d windows created)\n", g_shownNs / 1e6,
                qPrintable(g_shownName), g_windowsAtShow);
    std::printf("    creating the windows and showing: %7.1f ms\n", (g_shownNs - g_appReadyNs) / 1e6);
    if (g_paintedNs >= 0)
        std::printf("  first window painted:              %8.1f ms\n", g_paintedNs / 1e6);
    std::printf("  main block returned:               %8.1f ms  (exit code %d)\n", totalNs / 1e6, rc);
    return rc;
}
