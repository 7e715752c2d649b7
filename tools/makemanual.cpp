// Draws the user manual "Guida.pdf" from the help texts the program shows, so
// the manual and the help window always say the same thing.
#include "app/HelpTopics.h"

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

QString html()
{
    QString out = QStringLiteral("<h1 style=\"color:#00008B\">Velmarin</h1>"
                                 "<h2>Guida all'utilizzo del software</h2>");
    for (const HelpTopics::Chapter &c : HelpTopics::manualChapters()) {
        out += QStringLiteral("<h3 style=\"color:#DC143C\">") + c.title.toHtmlEscaped() + QStringLiteral("</h3>");
        for (const QString &p : c.paragraphs)
            out += QStringLiteral("<p align=\"justify\">") + p.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makemanual OUTPUT.pdf\n");
        return 2;
    }
    // Fonts need a GUI application, but the build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setTitle(QStringLiteral("Velmarin - Guida all'utilizzo del software"));
    pdf.setCreator(QStringLiteral("Velmarin"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));

    QTextDocument doc;
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(11);
    doc.setDefaultFont(font);
    doc.setHtml(html());
    doc.print(&pdf);
    return 0;
}
