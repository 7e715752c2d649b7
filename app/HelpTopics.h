#pragma once
#include <QString>
#include <QStringList>

// The four help topics: the main one, and the sections that open their own.
enum class HelpTopic { Principale, Archivio, Esportazione, StampaEtichette };

// The help texts, held in the program. The archive and label printing topics
// are paragraphs of the main topic, so the two can never drift apart; the
// user manual is drawn from the same paragraphs.
namespace HelpTopics {

QString title(HelpTopic topic);
QStringList paragraphs(HelpTopic topic);
// The paragraphs joined by a blank line (CR LF CR LF), nothing before or after.
QString text(HelpTopic topic);

// The main topic's paragraphs M1 to M20 and the export topic's E1 to E3.
const QStringList &mainParagraphs();
const QStringList &exportParagraphs();

// The user manual: every paragraph of every topic once, in chapters. The
// main topic is cut where the sections' topics lie in it: its introduction,
// the archive, the export, the label printing, and its closing paragraphs.
struct Chapter
{
    QString title;
    QStringList paragraphs;
};
QList<Chapter> manualChapters();

} // namespace HelpTopics
