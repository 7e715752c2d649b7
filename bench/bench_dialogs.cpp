// The small sheet's report dialogs with twelve 366 × 274 photos on the
// composer: the time from the click on the print or preview button to the
// pages prepared, and to the first preview page painted, beside the engine's
// own fill-and-prepare of the same sheet (as bench_report measures it) and the
// floor: one plain copy of the twelve photos' bytes.
#include "bench/SmallSheet.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/SystemReportOutput.h"
#include "platform/testing/TestFolder.h"
#include "reports/TfrmReportDialog.h"
#include "sheets/TfrmEtichette.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 10;

// Records when the pages reach the output, and lets the real output show them.
class TimedOutput : public ReportOutput
{
public:
    explicit TimedOutput(const QElapsedTimer &clock) : m_clock(clock) { ReportOutput::setInstance(this); }
    ~TimedOutput() override { ReportOutput::setInstance(nullptr); }
    void print(const Report &) override { prepared = m_clock.nsecsElapsed(); }
    void preview(const Report &report) override
    {
        prepared = m_clock.nsecsElapsed();
        if (showPreview)
            SystemReportOutput().preview(report);
    }

    bool showPreview = false;
    qint64 prepared = 0;

private:
    const QElapsedTimer &m_clock;
};

// Notes the first paint of the preview's page and closes the preview.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer &clock) : m_clock(clock) {}
    qint64 painted = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted && watched->objectName() == QLatin1String("lblAnteprima")) {
            painted = m_clock.nsecsElapsed();
            if (auto *preview = qobject_cast<QDialog *>(static_cast<QWidget *>(watched)->window()))
                QMetaObject::invokeMethod(preview, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// The offscreen platform's notices about window calls it ignores.
void quietPlatform(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (!msg.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(msg));
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    TestFolder folder;
    FormatSettings::applyProgramDefaults();

    // The composer as the card picker leaves it: twelve cards with photos.
    const std::vector<QImage> photos = SmallSheet::photos();
    frmEtichette_P = new TfrmEtichette_P();
    const QString letters = labelSize(LabelSize::P).slotLetters();
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const SlotNames::Label label = SlotNames::Label::slot(letters.at(i));
        frmEtichette_P->slotPicture(letters.at(i))->setBitmap(photos[size_t(i)]);
        frmEtichette_P->slotLabel(label.name())->setText(SmallSheet::name(i));
        for (int n = 1; n <= 8; ++n) {
            frmEtichette_P->slotLabel(label.title(n))->setText(SmallSheet::title(n));
            frmEtichette_P->slotLabel(label.value(n))->setText(SmallSheet::value(n));
        }
    }

    double floorMs = 0, engineMs = 0, printMs = 0, previewMs = 0, paintedMs = 0;
    std::vector<char> copy(size_t(photos.front().sizeInBytes()));
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;

        // Floor: the photos' bytes copied once.
        t.start();
        for (const QImage &p : photos)
            std::memcpy(copy.data(), p.constBits(), copy.size());
        floorMs += ms(t.nsecsElapsed());

        // The engine alone, as bench_report fills and prepares the sheet.
        t.restart();
        std::unique_ptr<Report> r = SmallSheet::filled(photos);
        r->prepare();
        engineMs += ms(t.nsecsElapsed());

        // The print dialog: click to pages prepared.
        {
            TimedOutput output(t);
            auto dialog = std::make_unique<TfrmStampa_P>(frmEtichette_P);
            dialog->show();
            auto *button = dialog->findChild<QPushButton *>(QStringLiteral("btnStampa"));
            t.restart();
            QTest::mouseClick(button, Qt::LeftButton);
            printMs += ms(output.prepared);
        }

        // The preview dialog: click to pages prepared, and to the first page painted.
        {
            TimedOutput output(t);
            output.showPreview = true;
            FirstPaint paint(t);
            app.installEventFilter(&paint);
            auto dialog = std::make_unique<TfrmAnteprima_P>(frmEtichette_P);
            dialog->show();
            auto *button = dialog->findChild<QPushButton *>(QStringLiteral("btnStampa"));
            t.restart();
            QTest::mouseClick(button, Qt::LeftButton);
            app.removeEventFilter(&paint);
            previewMs += ms(output.prepared);
            paintedMs += ms(paint.painted);
        }
    }
    delete frmEtichette_P;
    frmEtichette_P = nullptr;

    std::printf("small sheet dialogs, 12 photos 366x274, mean of %d runs\n", Runs);
    std::printf("  floor: copy of the photos      %8.2f ms\n", floorMs / Runs);
    std::printf("  engine fill + prepare          %8.2f ms/sheet (bench_report's figure)\n", engineMs / Runs);
    std::printf("  print click -> prepared        %8.2f ms  (%.2fx the engine; target 2x)\n", printMs / Runs,
                printMs / engineMs);
    std::printf("  preview click -> prepared      %8.2f ms  (%.2fx the engine; target 2x)\n", previewMs / Runs,
                previewMs / engineMs);
    std::printf("  preview click -> page painted  %8.2f ms  (target 200 ms)\n", paintedMs / Runs);
    return 0;
}
