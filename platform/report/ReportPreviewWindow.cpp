/*
 * Builds and drives the modal preview dialog for prepared report pages. The constructor lays out a
 * toolbar (print, zoom, full-screen and thumbnail toggles, page navigation, close) above a hidden
 * thumbnail list and a scrolling page view, wires the signals, then draws once. Navigation and
 * zoom changes go through showPage or setZoom into render, which refreshes the page label, button
 * states and thumbnail selection, then redraws the current page through ReportRenderer. Thumbnails
 * are built the first time the panel is shown, and widget states are set under signal blockers so
 * that updates made in code do not loop back.
 */
#include "platform/report/ReportPreviewWindow.h"

#include "platform/report/ReportRenderer.h"
#include "platform/report/SystemReportOutput.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One zoom choice: the text shown in the combo box and the factor stored as that item's data,
// which setZoom receives.
struct ZoomStep
{
    const char *text;
    double zoom;
};

// The constructor selects index 2 before the signal is connected, so this order must keep 100% at
// that index to match m_zoom's default of 1.0.
constexpr ZoomStep ZoomSteps[] = {{"50%", 0.5}, {"75%", 0.75}, {"100%", 1.0}, {"150%", 1.5}, {"200%", 2.0}};

// The box a thumbnail fits in, in logical pixels: an A4 portrait page fills it.
constexpr QSize ThumbnailBox(105, 148);

// Disables auto-default so that Enter pressed in the dialog does not click whichever toolbar
// button has focus.
QPushButton *toolButton(QWidget *parent, const char *objectName, const QString &text, QHBoxLayout *bar,
                        bool checkable = false)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAutoDefault(false);
    b->setCheckable(checkable);
    bar->addWidget(b);
    return b;
}

// A small picture of the page, framed so that white paper stands out.
QPixmap thumbnail(const ReportPreparedPage &page, double ratio)
{
    // The scale that fits the page inside ThumbnailBox. For A4 (210 x 297 mm), 105/210 = 0.5 and
    // 148/297 ≈ 0.498 dots per mm; the smaller one wins, and times 25.4 that is about 12.65 dpi,
    // which gives an image of about 105 x 148 at ratio 1.
    const QSizeF paper = page.paperMm;
    const double dpi = std::min(ThumbnailBox.width() / paper.width(), ThumbnailBox.height() / paper.height())
                     * 25.4 * ratio;
    QImage image = ReportRenderer::renderImage(page, dpi);
    QPainter painter(&image);
    painter.setPen(Qt::gray);
    // Shrunk by one pixel so the frame's right and bottom edges fall inside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.end();
    // The image holds ratio times more pixels than the box, so its logical size still matches
    // ThumbnailBox on high-density screens.
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

QListWidget *thumbnailPanel(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("lstMiniature"));
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(false);
    list->setMovement(QListView::Static);
    list->setIconSize(ThumbnailBox);
    list->setSpacing(6);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Horizontal scrolling is off, so the width is fixed to hold one icon, 30 more pixels and the
    // vertical scroll bar.
    list->setFixedWidth(ThumbnailBox.width() + 30 + list->verticalScrollBar()->sizeHint().width());
    // Stays hidden until the thumbnails button is turned on.
    list->hide();
    return list;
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
    // Set before the combo box's signal is connected, so no handler runs and m_zoom keeps its
    // default of 1.0.
    m_zoomBox->setCurrentIndex(2);
    bar->addWidget(m_zoomBox);
    m_fullScreen = toolButton(this, "btnSchermoIntero", QStringLiteral("Schermo intero"), bar, true);
    m_thumbnailsButton = toolButton(this, "btnMiniature", QStringLiteral("Miniature"), bar, true);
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

    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);
    m_thumbnails = thumbnailPanel(this);
    body->addWidget(m_thumbnails);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel;
    m_pageView->setObjectName(QStringLiteral("lblAnteprima"));
    m_scroll->setWidget(m_pageView);
    body->addWidget(m_scroll, 1);

    connect(printButton, &QPushButton::clicked, this, &ReportPreviewWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // These pass raw indices, such as -1 on the first page; showPage clamps them.
    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(int(m_pages.size()) - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
    connect(m_fullScreen, &QPushButton::toggled, this, &ReportPreviewWindow::setFullScreen);
    connect(m_thumbnailsButton, &QPushButton::toggled, this, &ReportPreviewWindow::setThumbnailsShown);
    // A row of -1 (no current item) is clamped to the first page by showPage.
    connect(m_thumbnails, &QListWidget::currentRowChanged, this, &ReportPreviewWindow::showPage);

    // With no pages this shows "Pagina 0 di 0", disables navigation and leaves the view empty.
    render();
}

// Clamps the index into the page range, e.g. 5 with three pages shows page index 2. With no pages
// nothing changes and nothing is redrawn.
void ReportPreviewWindow::showPage(int index)
{
    if (m_pages.empty())
        return;
    m_current = std::clamp(index, 0, int(m_pages.size()) - 1);
    render();
}

// Any value is taken as it comes; the combo box only offers the ZoomSteps factors.
void ReportPreviewWindow::setZoom(double zoom)
{
    m_zoom = zoom;
    render();
}

// The button is set under a blocker so a call from code (Escape) does not come back here through
// toggled. The early return keeps m_normalGeometry from being overwritten with the full-screen
// geometry on a repeated call.
void ReportPreviewWindow::setFullScreen(bool on)
{
    {
        const QSignalBlocker quiet(m_fullScreen);
        m_fullScreen->setChecked(on);
    }
    if (on == m_fullScreenOn)
        return;
    m_fullScreenOn = on;
    // Only the full-screen flag changes, so leaving it brings back a maximised
    // window as maximised. The geometry is set too, before the flag (set
    // after it, a window manager takes it as leaving full screen): without a
    // window manager (a bare X server) the flag alone changes nothing on screen.
    if (on) {
        m_normalGeometry = geometry();
        setGeometry(screen()->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setGeometry(m_normalGeometry);
    }
}

// Same pattern as setFullScreen: the toggle is synced without re-emitting toggled.
void ReportPreviewWindow::setThumbnailsShown(bool shown)
{
    {
        const QSignalBlocker quiet(m_thumbnailsButton);
        m_thumbnailsButton->setChecked(shown);
    }
    // Made on first showing, not at opening: the first page comes up sooner.
    if (shown && m_thumbnails->count() == 0)
        makeThumbnails();
    m_thumbnails->setVisible(shown);
    // Runs after the list may just have been filled, so the current page is selected even on first
    // showing.
    selectCurrentThumbnail();
}

// Renders every page at once, one item per page, labelled with its 1-based number; list rows
// therefore match page indices.
void ReportPreviewWindow::makeThumbnails()
{
    const double ratio = devicePixelRatioF();
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const QPixmap picture = thumbnail(m_pages[i], ratio);
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected); // the page as it is, not tinted by the selection
        auto *item = new QListWidgetItem(icon, QString::number(i + 1), m_thumbnails);
        item->setTextAlignment(Qt::AlignHCenter);
    }
}

void ReportPreviewWindow::selectCurrentThumbnail()
{
    // Nothing to do while the list is not built yet (count 0) or already on the page.
    if (m_current >= m_thumbnails->count() || m_thumbnails->currentRow() == m_current)
        return;
    // Blocked so that currentRowChanged does not call showPage, which would render again and come
    // back here.
    const QSignalBlocker quiet(m_thumbnails);
    m_thumbnails->setCurrentRow(m_current);
    m_thumbnails->scrollToItem(m_thumbnails->currentItem());
}

void ReportPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves full screen first; in a normal window it closes, as in any dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_fullScreenOn) {
        setFullScreen(false);
        return;
    }
    // Every other key, including Escape with a modifier or outside full screen, gets the dialog's
    // usual handling.
    QDialog::keyPressEvent(event);
}

// Updates the controls even when there are no pages. For example, with three pages and m_current 2
// the label reads "Pagina 3 di 3", and next and last are disabled.
void ReportPreviewWindow::render()
{
    const int count = int(m_pages.size());
    m_pageLabel->setText(QStringLiteral("Pagina %1 di %2").arg(count ? m_current + 1 : 0).arg(count));
    m_first->setEnabled(m_current > 0);
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current + 1 < count);
    m_last->setEnabled(m_current + 1 < count);
    selectCurrentThumbnail();
    if (count == 0) {
        m_pageView->clear();
        return;
    }
    const double ratio = devicePixelRatioF();
    // At zoom 1 the page is drawn at 96 dpi, times the device pixel ratio for sharpness: an A4
    // page is about 794 pixels wide at ratio 1.
    QImage image = ReportRenderer::renderImage(m_pages[size_t(m_current)], 96.0 * m_zoom * ratio);
    image.setDevicePixelRatio(ratio);
    m_pageView->setPixmap(QPixmap::fromImage(image));
    // Resizes the label to the pixmap so the scroll area's scroll range follows the zoom.
    m_pageView->adjustSize();
}

// Prints all pages, with the window title as the job name; the success result is not used here.
void ReportPreviewWindow::print()
{
    SystemReportOutput::printPages(m_pages, windowTitle(), this);
}
