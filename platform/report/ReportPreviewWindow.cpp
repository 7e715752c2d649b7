#include "platform/report/ReportPreviewWindow.h"

#include "platform/report/ReportRenderer.h"
#include "platform/report/SystemReportOutput.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct ZoomStep
{
    const char *text;
    double zoom;
};

constexpr ZoomStep ZoomSteps[] = {{"50%", 0.5}, {"75%", 0.75}, {"100%", 1.0}, {"150%", 1.5}, {"200%", 2.0}};

QPushButton *toolButton(QWidget *parent, const char *objectName, const QString &text, QHBoxLayout *bar)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
}

} // namespace

ReportPreviewWindow::ReportPreviewWindow(const QString &title, std::vector<ReportPreparedPage> pages,
                                         QWidget *parent)
    : QDialog(parent), m_pages(std::move(pages))
{
    setWindowTitle(title);
    setModal(true);
    resize(900, 700);

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);

    QPushButton *printButton = toolButton(this, "btnStampa", QStringLiteral("Stampa"), bar);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cmbZoom"));
    for (const ZoomStep &z : ZoomSteps)
        m_zoomBox->addItem(QString::fromLatin1(z.text), z.zoom);
    m_zoomBox->setCurrentIndex(2);
    bar->addWidget(m_zoomBox);
    bar->addStretch();
    m_first = toolButton(this, "btnPrima", QStringLiteral("|<"), bar);
    m_previous = toolButton(this, "btnPrecedente", QStringLiteral("<"), bar);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPagina"));
    bar->addWidget(m_pageLabel);
    m_next = toolButton(this, "btnSuccessiva", QStringLiteral(">"), bar);
    m_last = toolButton(this, "btnUltima", QStringLiteral(">|"), bar);
    bar->addStretch();
    QPushButton *closeButton = toolButton(this, "btnChiudi", QStringLiteral("Chiudi"), bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel;
    m_pageView->setObjectName(QStringLiteral("lblAnteprima"));
    m_scroll->setWidget(m_pageView);
    layout->addWidget(m_scroll, 1);

    connect(printButton, &QPushButton::clicked, this, &ReportPreviewWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(int(m_pages.size()) - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });

    render();
}

void ReportPreviewWindow::showPage(int index)
{
    if (m_pages.empty())
        return;
    m_current = std::clamp(index, 0, int(m_pages.size()) - 1);
    render();
}

void ReportPreviewWindow::setZoom(double zoom)
{
    m_zoom = zoom;
    render();
}

void ReportPreviewWindow::render()
{
    const int count = int(m_pages.size());
    m_pageLabel->setText(QStringLiteral("Pagina %1 di %2").arg(count ? m_current + 1 : 0).arg(count));
    m_first->setEnabled(m_current > 0);
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current + 1 < count);
    m_last->setEnabled(m_current + 1 < count);
    if (count == 0) {
        m_pageView->clear();
        return;
    }
    const double ratio = devicePixelRatioF();
    QImage image = ReportRenderer::renderImage(m_pages[size_t(m_current)], 96.0 * m_zoom * ratio);
    image.setDevicePixelRatio(ratio);
    m_pageView->setPixmap(QPixmap::fromImage(image));
    m_pageView->adjustSize();
}

void ReportPreviewWindow::print()
{
    SystemReportOutput::printPages(m_pages, windowTitle(), this);
}
