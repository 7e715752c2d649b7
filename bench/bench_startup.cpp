// Start-up time: from the start of the main block until the first window is
// shown, with every window created, offscreen. Runs the real main block and
// ends it as soon as the first window has been shown (and once painted).
//
// Side by side: the benchmark runs itself several times in fresh processes,
// alternately creating all windows and only the first eight (the program's
// windows before the label printing section joined), and prints the medians.
#include "app/Startup.h"
#include "platform/Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// One start-up in this process, creating the first `windows` windows.
int startUp(int argc, char **argv, std::size_t windows)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_clock.start();
    qAddPreRoutine(hook);
    const int rc = Startup::run(argc, argv, windows);
    const qint64 totalNs = g_clock.nsecsElapsed();

    if (g_shownNs < 0) {
        std::fprintf(stderr, "no window was shown\n");
        return 1;
    }
    std::printf("  application object built:          %8.1f ms\n", g_appReadyNs / 1e6);
    std::printf("  first window shown:                %8.1f ms  (%s, %d windows created)\n", g_shownNs / 1e6,
                qPrintable(g_shownName), g_windowsAtShow);
    std::printf("    creating the windows and showing: %7.1f ms\n", (g_shownNs - g_appReadyNs) / 1e6);
    if (g_paintedNs >= 0)
        std::printf("  first window painted:              %8.1f ms\n", g_paintedNs / 1e6);
    std::printf("  main block returned:               %8.1f ms  (exit code %d)\n", totalNs / 1e6, rc);
    return rc;
}

struct Run
{
    double shownMs = 0;
    int windows = 0;
};

// Runs this benchmark in a fresh process for one start-up and reads its figures.
bool runChild(const QString &self, const char *windows, Run &out, QString &report)
{
    QProcess child;
    child.start(self, {QStringLiteral("--windows=") + QLatin1StringView(windows)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    report = QString::fromLocal8Bit(child.readAllStandardOutput());
    static const QRegularExpression shown(QStringLiteral("first window shown:\\s+([0-9.]+) ms .*, (\\d+) windows"));
    const QRegularExpressionMatch m = shown.match(report);
    if (!m.hasMatch())
        return false;
    out = {m.captured(1).toDouble(), m.captured(2).toInt()};
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--windows=", 10) == 0) {
            const std::string n = argv[i] + 10;
            return startUp(argc, argv, n == "all" ? Startup::AllWindows : std::stoul(n));
        }
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    constexpr int Rounds = 11;
    std::vector<double> eight, all;
    QString lastEight, lastAll;
    int allWindows = 0;
    for (int r = 0; r < Rounds; ++r) {
        Run e, a;
        if (!runChild(self, "8", e, lastEight) || !runChild(self, "all", a, lastAll)) {
            std::fprintf(stderr, "a start-up failed\n");
            return 1;
        }
        eight.push_back(e.shownMs);
        all.push_back(a.shownMs);
        allWindows = a.windows;
    }
    std::printf("Start-up benchmark (offscreen), one start-up per process\n");
    std::printf("Last start-up with the first 8 windows:\n%s", qPrintable(lastEight));
    std::printf("Last start-up with all %d windows:\n%s", allWindows, qPrintable(lastAll));
    const double e = median(eight), a = median(all);
    std::printf("Side by side, median of %d alternating start-ups each:\n", Rounds);
    std::printf("  first window shown, 8 windows created:  %8.1f ms\n", e);
    std::printf("  first window shown, %d windows created: %8.1f ms  (%.2fx)\n", allWindows, a, e > 0 ? a / e : 0);
    return 0;
}
