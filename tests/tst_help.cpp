/*
 * Qt Test suite for the help texts, the help window and the PDF manual. HelpTopics assembles each
 * topic's text by joining paragraph lists with a blank-line separator, and the section topics
 * reuse slices of the main paragraph list. The tests check those texts, open TfrmGuida modally
 * from a plain owner form and from the start form, and check the chapter layout of the manual. The
 * manual test then runs the external generator and counts the pages it writes. Each test runs
 * between init, which sets up the fixture with Opener, and cleanup, which fails the test if any
 * window showed a message.
 */
#include "app/HelpTopics.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "platform/ImageBox.h"
#include "platform/TextLink.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>

namespace {

// Paragraph separator: two CRLF pairs, which make an empty line between paragraphs. Splitting a
// topic's text on it gives back its paragraphs.
const QString kSep = QStringLiteral("\r\n\r\n");

} // namespace

class TstHelp : public QObject, protected WindowTestFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void topicsAreBuiltFromParagraphs_data();
    void topicsAreBuiltFromParagraphs();
    void sectionTopicsAreTheMainParagraphs();
    void quotedParagraphsAreVerbatim();
    void helpCommandShowsTheTopic_data();
    void helpCommandShowsTheTopic();
    void mainMenuOpensTheMainTopic();
    void linkAndIconOpenTheManual();
    void manualHoldsEveryParagraphOnce();
    void manualIsDrawn();
};

void TstHelp::init()
{
    setUp(Opener);
}

void TstHelp::cleanup()
{
    // None of these windows may show a message.
    const bool silent = m_messages->shown().isEmpty();
    tearDown();
    QVERIFY(silent);
}

void TstHelp::topicsAreBuiltFromParagraphs_data()
{
    // Topics are passed as int and cast back to HelpTopic in the test body.
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("main") << int(HelpTopic::Principale) << "Uno sguardo a Velmarin." << 20;
    QTest::newRow("archive") << int(HelpTopic::Archivio) << "Applicazione Archivio Foto e Dati." << 8;
    QTest::newRow("export") << int(HelpTopic::Esportazione) << "Esportazione archivio etichette in Microsoft Excel." << 3;
    QTest::newRow("printing") << int(HelpTopic::StampaEtichette) << "Applicazione Stampa Etichette." << 5;
}

void TstHelp::topicsAreBuiltFromParagraphs()
{
    QFETCH(int, topic);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);
    const auto t = HelpTopic(topic);
    QCOMPARE(HelpTopics::title(t), title);
    const QString text = HelpTopics::text(t);
    // A topic of n paragraphs has n-1 separators. For example, the main topic's 20 paragraphs give
    // 19 separators.
    QCOMPARE(text.split(kSep).size(), paragraphs);
    QVERIFY(!text.startsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')));
    // Separators are the only line breaks; paragraphs are trimmed and not empty.
    QCOMPARE(text.count(QLatin1Char('\r')), 2 * (paragraphs - 1));
    QCOMPARE(text.count(QLatin1Char('\n')), 2 * (paragraphs - 1));
    // No paragraph may be empty or carry leading or trailing whitespace.
    for (const QString &p : text.split(kSep))
        QVERIFY(!p.isEmpty() && p.trimmed() == p);
}

void TstHelp::sectionTopicsAreTheMainParagraphs()
{
    const QStringList main = HelpTopics::text(HelpTopic::Principale).split(kSep);
    // Archive is main paragraphs 3 to 10 (mid(3, 8)) and printing is 11 to 15 (mid(11, 5)). These
    // match the 8 and 5 counts in the data table.
    QCOMPARE(HelpTopics::text(HelpTopic::Archivio), main.mid(3, 8).join(kSep));
    QCOMPARE(HelpTopics::text(HelpTopic::StampaEtichette), main.mid(11, 5).join(kSep));
    // The export topic has its own texts, close to but not the same as paragraph 11.
    for (const QString &p : HelpTopics::paragraphs(HelpTopic::Esportazione))
        QVERIFY(!main.contains(p));
}

void TstHelp::quotedParagraphsAreVerbatim()
{
    const QStringList m = HelpTopics::mainParagraphs();
    const QStringList e = HelpTopics::exportParagraphs();
    // Each pair holds an actual paragraph and its expected wording. The literals are UTF-8 with
    // accented letters, so they are converted with fromUtf8 before comparing.
    const std::pair<QString, const char *> fixed[] = {
        {m.at(2), "Velmarin si compone di due applicazioni interagenti progettate per archiviare i dati e le foto dei "
                  "propri articoli e per stampare le etichette nei diversi formati."},
        {m.at(11), "L'applicazione Stampa Etichette è l'ambiente di lavoro che bisogna utilizzare dopo aver registrato "
                   "le schede dei prodotti nell'Archivio Foto e Dati per eseguire la stampa delle etichette nei formati "
                   "piccolo, medio o grande."},
        {m.at(12), "Dopo aver fatto clic sulla scritta Stampa etichette nella finestra di partenza del programma, si apre "
                   "una nuova schermata in cui si può scegliere il formato di etichetta da stampare."},
        {m.at(14), "L'icona della gomma serve a cancellare i dati dell'etichetta nel caso in cui sia stato importato "
                   "l'articolo sbagliato."},
        {m.at(16), "Il software può essere utilizzato anche in una rete locale se si ha necessità di condividere gli "
                   "archivi fra più postazioni di lavoro."},
        {e.at(0), "Il pulsante Esporta archivio consente di esportare le schede delle etichette in un foglio di lavoro "
                  "di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in "
                  "formato .XLS (ad esempio, Open Office, Libre Office o Microsoft Office)."},
        {e.at(1), "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
                  "Questa operazione crea in tempo reale un file in formato .XLS contenente le schede in archivio, che "
                  "potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare."},
        {e.at(2), "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."},
    };
    for (const auto &[actual, expected] : fixed)
        QCOMPARE(actual, QString::fromUtf8(expected));
    // These paragraphs are pinned by a fragment only, not in full.
    QVERIFY(m.at(18).contains(QStringLiteral("\"brolvimastepur\" (scritta senza le virgolette).")));
    QVERIFY(m.at(6).contains(QStringLiteral("366 x 274")));
}

void TstHelp::helpCommandShowsTheTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("main") << int(HelpTopic::Principale);
    QTest::newRow("archive") << int(HelpTopic::Archivio);
    QTest::newRow("export") << int(HelpTopic::Esportazione);
    QTest::newRow("printing") << int(HelpTopic::StampaEtichette);
}

void TstHelp::helpCommandShowsTheTopic()
{
    QFETCH(int, topic);
    const auto t = HelpTopic(topic);
    Form owner;
    owner.show();
    // The first lambda triggers the modal window and the second inspects it while it is open. It
    // must end by clicking btnChiudi, or the modal loop would not return.
    withModal<TfrmGuida>([&] { openHelpTopic(&owner, t); }, [&](TfrmGuida *w) {
        QCOMPARE(w->parentWidget(), &owner);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        QCOMPARE(w->size(), QSize(670, 572));
        QCOMPARE(w->lblTitolo()->text(), HelpTopics::title(t));
        QCOMPARE(w->guidaText(), HelpTopics::text(t));
        QVERIFY(w->txtGuida()->isReadOnly());
        QCOMPARE(w->txtGuida()->geometry(), QRect(8, 128, 625, 350));
        click<QPushButton>(w, "btnChiudi");
    });
    // Destroyed once closed.
    QVERIFY(owner.findChildren<TfrmGuida *>().isEmpty());
}

void TstHelp::mainMenuOpensTheMainTopic()
{
    // frmAvvio is a global, which is why the capture-free lambdas can use it. It is deleted and
    // reset to null at the end so later code never sees a dangling pointer.
    frmAvvio = new TfrmAvvio();
    frmAvvio->show();
    withModal<TfrmGuida>([] { click<ImageBox>(frmAvvio, "imgGuida"); }, [](TfrmGuida *w) {
        QCOMPARE(w->parentWidget(), frmAvvio);
        QCOMPARE(w->lblTitolo()->text(), HelpTopics::title(HelpTopic::Principale));
        click<QPushButton>(w, "btnChiudi");
    });
    delete frmAvvio;
    frmAvvio = nullptr;
}

void TstHelp::linkAndIconOpenTheManual()
{
    TfrmGuida w;
    w.show();
    auto *link = find<TextLink>(&w, "lnkWeb");
    QCOMPARE(link->text(), QStringLiteral("Visualizza guida in formato PDF"));
    // Both clicking the link and pressing the icon open the manual, so two identical entries are
    // expected in m_opener->opened.
    click(link);
    auto *icon = find<ImageBox>(&w, "imgPDF");
    QTest::mousePress(icon, Qt::LeftButton);
    // While the icon is held down, the link turns orange (FFA500). On release it returns to dark
    // blue (00008B).
    QCOMPARE(link->color(), QColor(0xFF, 0xA5, 0x00));
    QTest::mouseRelease(icon, Qt::LeftButton);
    QCOMPARE(link->color(), QColor(0x00, 0x00, 0x8B));
    // The path is wrapped in double quotes, as the opener receives it.
    const QString manual = QLatin1Char('"') + m_folder->path() + QStringLiteral("/Guida.pdf\"");
    QCOMPARE(m_opener->opened, (QStringList{manual, manual}));
    // Opening the manual leaves the help window open.
    QVERIFY(w.isVisible());
}

void TstHelp::manualHoldsEveryParagraphOnce()
{
    const QStringList main = HelpTopics::mainParagraphs();
    const QList<HelpTopics::Chapter> chapters = HelpTopics::manualChapters();
    QStringList titles;
    QStringList all;
    // Flattens all chapter paragraphs, in chapter order, into one list.
    for (const HelpTopics::Chapter &c : chapters) {
        titles << c.title;
        all += c.paragraphs;
    }
    QCOMPARE(titles, (QStringList{HelpTopics::title(HelpTopic::Principale), HelpTopics::title(HelpTopic::Archivio),
                                  HelpTopics::title(HelpTopic::Esportazione),
                                  HelpTopics::title(HelpTopic::StampaEtichette), QStringLiteral("Altre informazioni.")}));
    // The first chapter is main paragraphs 0 to 2 and the last is 16 to 19.
    QCOMPARE(chapters.at(0).paragraphs, main.mid(0, 3));
    QCOMPARE(chapters.at(4).paragraphs, main.mid(16));
    // The main topic in its order once the export topic is taken out, and the export topic whole.
    QCOMPARE(all.mid(0, 11) + all.mid(14), main);
    QCOMPARE(all.mid(11, 3), HelpTopics::exportParagraphs());
}

void TstHelp::manualIsDrawn()
{
    const QString pdf = m_folder->file(QStringLiteral("Guida.pdf"));
    // Runs the manual generator named by the VELMARIN_MAKEMANUAL macro with the output path. A
    // non-zero exit code fails the test.
    QCOMPARE(QProcess::execute(QStringLiteral(VELMARIN_MAKEMANUAL), {pdf}), 0);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Several A4 pages of text, not an empty document.
    const auto pages = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(QString::fromLatin1(bytes));
    int count = 0;
    // The iterator is copied into the loop and only advanced to count the matches.
    for (auto it = pages; it.hasNext(); it.next())
        ++count;
    // The failure message shows the page count that was found.
    QVERIFY2(count >= 2, qPrintable(QString::number(count)));
}

QTEST_MAIN(TstHelp)
#include "tst_help.moc"
