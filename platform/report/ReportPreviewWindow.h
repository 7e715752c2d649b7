#pragma once
#include "platform/report/ReportPreparedPage.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

// The modal preview of a prepared report: print, zoom, full screen, page
// thumbnails, page navigation and close. Pages and thumbnails are drawn by
// ReportRenderer, exactly as they print.
class ReportPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    ReportPreviewWindow(const QString &title, std::vector<ReportPreparedPage> pages, QWidget *parent = nullptr);

    int currentPage() const { return m_current; }
    double zoom() const { return m_zoom; }

    void showPage(int index);
    void setZoom(double zoom);
    void setFullScreen(bool on);
    void setThumbnailsShown(bool shown);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void render();
    void print();
    void makeThumbnails();
    void selectCurrentThumbnail();

    std::vector<ReportPreparedPage> m_pages;
    int m_current = 0;
    double m_zoom = 1.0;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageView = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QPushButton *m_fullScreen = nullptr;
    bool m_fullScreenOn = false;
    QRect m_normalGeometry;
    QPushButton *m_thumbnailsButton = nullptr;
    QListWidget *m_thumbnails = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};
