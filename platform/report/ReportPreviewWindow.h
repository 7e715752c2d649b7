#pragma once
#include "platform/report/ReportPreparedPage.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The modal preview of a prepared report: print, zoom, page navigation and
// close. Pages are drawn by ReportRenderer, exactly as they print.
class ReportPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    ReportPreviewWindow(const QString &title, std::vector<ReportPreparedPage> pages, QWidget *parent = nullptr);

    int currentPage() const { return m_current; }
    double zoom() const { return m_zoom; }

    void showPage(int index);
    void setZoom(double zoom);

private:
    void render();
    void print();

    std::vector<ReportPreparedPage> m_pages;
    int m_current = 0;
    double m_zoom = 1.0;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageView = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};
