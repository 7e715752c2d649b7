/*
 * Drives the print and preview dialogs as a user would, and checks what each one shows and what it
 * hands to the report output. init builds the global start, archive and composer windows that the
 * dialogs read and that own them, and cleanup deletes them again. Each test puts a
 * FakeReportOutput on its stack before opening a dialog, so the output call a click on btnStampa
 * makes is recorded by it. runModal shows a dialog modally and performs the test's clicks from a
 * zero-delay timer once the modal loop runs, with a guard that closes a dialog that stays up. The
 * page-lookup helpers then read the prepared page's memos and pictures, while the fixture's
 * m_messages and m_folder hold the messages shown and the files written.
 */
#include "archive/TfrmArchivioDati.h"
#include "platform/Clock.h"
#include "platform/EditBox.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/report/ReportMemo.h"
#include "platform/report/ReportPicture.h"
#include "platform/testing/FakeReportOutput.h"
#include "platform/testing/ScriptedPrintSystem.h"
#include "reports/TfrmReportDialog.h"
#include "reports/templates/CardSamplerTemplate.h"
#include "reports/templates/SheetTemplate.h"
#include "sheets/TfrmEtichette.h"
#include "app/TfrmAvvio.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

// Registers these types with Qt's meta-type system so QTest data columns can hold them and QFETCH
// can read them back; the function pointer type is the DialogMaker column of dialogTable.
Q_DECLARE_METATYPE(TfrmReportDialog::Id)
Q_DECLARE_METATYPE(LabelSize)
Q_DECLARE_METATYPE(ScriptedPrintSystem::Answer)
Q_DECLARE_METATYPE(std::unique_ptr<TfrmReportDialog> (*)(QWidget *))

using Id = TfrmReportDialog::Id;
using Kind = FakeReportOutput::Kind;

namespace {

// A dialog class, made as its opener makes it.
using DialogMaker = std::unique_ptr<TfrmReportDialog> (*)(QWidget *owner);

// Instantiated once per dialog class, it gives a plain function with the DialogMaker signature, so
// a data row can carry the class itself as a value and the dialog is built only when the row runs.
template <typename Dialog>
std::unique_ptr<TfrmReportDialog> make(QWidget *owner)
{
    return std::make_unique<Dialog>(owner);
}

// Maps each Id to its dialog class with the given owner; the tests use it where the Id is what
// varies, while dialogTable uses make so the built class can be checked against the row's class
// name.
std::unique_ptr<TfrmReportDialog> makeDialog(Id id, QWidget *owner)
{
    switch (id) {
    case Id::Stampa_G: return std::make_unique<TfrmStampa_G>(owner);
    case Id::Anteprima_G: return std::make_unique<TfrmAnteprima_G>(owner);
    case Id::Stampa_M: return std::make_unique<TfrmStampa_M>(owner);
    case Id::Anteprima_M: return std::make_unique<TfrmAnteprima_M>(owner);
    case Id::Stampa_P: return std::make_unique<TfrmStampa_P>(owner);
    case Id::Anteprima_P: return std::make_unique<TfrmAnteprima_P>(owner);
    case Id::StampaAna: return std::make_unique<TfrmStampaAna>(owner);
    case Id::AnteprimaAna: return std::make_unique<TfrmAnteprimaAna>(owner);
    }
    // Reached only for an Id value outside the listed cases, returning an empty pointer.
    return {};
}

// LabelSize::G gives Anteprima_G and LabelSize::M gives Anteprima_M; any other size, P included,
// falls through to Anteprima_P.
Id previewOf(LabelSize size)
{
    return size == LabelSize::G ? Id::Anteprima_G : size == LabelSize::M ? Id::Anteprima_M : Id::Anteprima_P;
}

QString text(const QWidget *w, const char *name)
{
    if (auto *l = w->findChild<QLabel *>(QString::fromLatin1(name)))
        return l->text();
    if (auto *b = w->findChild<QPushButton *>(QString::fromLatin1(name)))
        return b->text();
    return QStringLiteral("<none>");
}

// Shows the dialog modally, as its opener does, and acts once it is up; the
// dialog must have closed within a few seconds.
bool runModal(TfrmReportDialog &dialog, const std::function<void()> &action)
{
    // Set only by the guard, so the return value tells a dialog closed by the test's own action
    // from one that had to be closed after the timeout.
    bool closedByGuard = false;
    // showModal below blocks in its own event loop, so the action is queued to run from inside
    // that loop once the dialog is up; with the dialog as context the call is dropped if the
    // dialog is destroyed first.
    QTimer::singleShot(0, &dialog, action);
    QTimer guard;
    guard.setSingleShot(true);
    // After 5000 ms the guard closes the dialog so showModal returns and the test fails through
    // the false result instead of hanging the run.
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        closedByGuard = true;
        dialog.close();
    });
    guard.start(5000);
    // Returns when the dialog closes, whether by the action's click or by the guard.
    dialog.showModal();
    return !closedByGuard;
}

// Clicks the named button with the left mouse button, so the dialog's own click handler runs as it
// would for a user.
void click(const TfrmReportDialog &dialog, const char *button)
{
    QTest::mouseClick(find<QPushButton>(&dialog, button), Qt::LeftButton);
}

// Linear scan of the prepared page's objects by exact, case-sensitive name; returns the first
// match, or nullptr when no object carries that name.
const ReportObject *find(const ReportPreparedPage &page, const QString &name)
{
    for (const auto &o : page.objects) {
        if (o->name() == name)
            return o.get();
    }
    return nullptr;
}

// Yields the memo's text only when the named object exists and is a memo; otherwise a "<no memo
// NAME>" string, so a failed QCOMPARE names the object that was missing or of another kind.
QString memoText(const ReportPreparedPage &page, const QString &name)
{
    const ReportObject *o = find(page, name);
    return o && o->kind() == ReportObject::Kind::Memo ? static_cast<const ReportMemo *>(o)->text()
                                                       : QStringLiteral("<no memo %1>").arg(name);
}

// Returns a null QImage when the object is absent or not a picture, which never compares equal to
// one of the test photos.
QImage picture(const ReportPreparedPage &page, const QString &name)
{
    const ReportObject *o = find(page, name);
    return o && o->kind() == ReportObject::Kind::Picture ? static_cast<const ReportPicture *>(o)->picture() : QImage();
}

// A solid 366 × 274 picture whose colour depends on n: the hue steps by 29 degrees and the value
// by 10, so n = 3 gives hue 87 and value 130, and n = 5 gives hue 145 and value 150; up to twelve
// slots each get a colour of their own.
QImage photo(int n)
{
    QImage img(366, 274, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((n * 29) % 360, 200, 100 + n * 10));
    return img;
}

// Zero-pads to two digits to match the object names: 3 gives "03", while 12 stays "12".
QString row(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// The names a slot's texts carry, in the fill's order.
QStringList slotTextNames(const QString &prefix, const QString &end)
{
    // Seventeen names per slot: Nome, then Titolo01 to Titolo08, then Valore01 to Valore08, each
    // between prefix and end; with "tit" and "_A" the list runs titNome_A, titTitolo01_A …
    // titValore08_A.
    QStringList names{prefix + QStringLiteral("Nome") + end};
    for (int n = 1; n <= 8; ++n)
        names << prefix + QStringLiteral("Titolo") + row(n) + end;
    for (int n = 1; n <= 8; ++n)
        names << prefix + QStringLiteral("Valore") + row(n) + end;
    return names;
}

} // namespace

// QObject gives QTest its private slots to run as test functions; WindowTestFixture supplies
// setUp, tearDown, composer and the m_messages and m_folder members the tests read.
class TstReportDialogs : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    // QTest calls init before and cleanup after every test function, once per data row, so each
    // row starts from freshly built windows.
    void init();
    void cleanup();

    void dialogTable_data();
    void dialogTable();
    void sheetFill_data();
    void sheetFill();
    void footer_data();
    void footer();
    void cancelButtonPreparesNothing();
    void printDialogCancelledOrFailing_data();
    void printDialogCancelledOrFailing();
    void cardPhotoFallback_data();
    void cardPhotoFallback();
    void cardFill();
    void callersOpenTheirDialogs_data();
    void callersOpenTheirDialogs();
    void failedStepLeavesDialogOpen();
};

void TstReportDialogs::init()
{
    // Fixes the clock at 5 March 2024, 09:41:07, the moment the footer expectations spell out, and
    // passes the fixture's FileDialogs and ProgramFormats flags.
    setUp(FileDialogs | ProgramFormats, QDateTime(QDate(2024, 3, 5), QTime(9, 41, 7)));
    // The dialogs reach their source windows through these globals, so the windows must exist
    // before any dialog is made; tests that set one to null put it back before cleanup runs.
    frmAvvio = new TfrmAvvio();
    frmArchivioDati = new TfrmArchivioDati();
    frmEtichette_G = new TfrmEtichette_G();
    frmEtichette_M = new TfrmEtichette_M();
    frmEtichette_P = new TfrmEtichette_P();
}

void TstReportDialogs::cleanup()
{
    // A modal window still open at this point would otherwise outlive the windows deleted below,
    // one of which may own it.
    if (QWidget *w = QApplication::activeModalWidget())
        w->close();
    // Deleted in reverse order of creation, each global reset to nullptr so no later code reads a
    // deleted window through it.
    delete frmEtichette_P;
    frmEtichette_P = nullptr;
    delete frmEtichette_M;
    frmEtichette_M = nullptr;
    delete frmEtichette_G;
    frmEtichette_G = nullptr;
    delete frmArchivioDati;
    frmArchivioDati = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    // Runs last, mirroring setUp at the start of init.
    tearDown();
}

void TstReportDialogs::dialogTable_data()
{
    // Each row pairs a dialog class with its expected class name, its window caption (leading
    // blank included), its height, its template name, and whether it prints (true) or previews
    // (false).
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("templ");
    QTest::addColumn<bool>("print");
    QTest::addColumn<QStringList>("texts"); // lblTitolo, lblInfo01-03, lblIstruz01-04, btnStampa

    // Each class as its opener creates it, and what it shows.
    QTest::newRow("TfrmStampa_G")
        << DialogMaker(make<TfrmStampa_G>) << "TfrmStampa_G" << " Stampa etichette" << 290
        << "Etichette formato grande" << true
        << QStringList{"Stampa etichette", "Questa operazione provvederà", "ad effettuare la stampa delle",
                       "etichette di formato grande.", "Fare clic su Stampa etichette", "per stampare le quattro",
                       "etichette di formato grande", "su foglio A4.", "Stampa etichette"};
    QTest::newRow("TfrmAnteprima_G")
        << DialogMaker(make<TfrmAnteprima_G>) << "TfrmAnteprima_G" << " Anteprima di stampa" << 290
        << "Etichette formato grande" << false
        << QStringList{"Anteprima di stampa", "Questa operazione provvederà a", "visualizzare l'anteprima di stampa",
                       "delle etichette di formato grande.", "Fare clic su Mostra anteprima",
                       "per visualizzare le quattro", "etichette di formato grande", "prima di eseguire la stampa.",
                       "Mostra anteprima"};
    QTest::newRow("TfrmStampa_M")
        << DialogMaker(make<TfrmStampa_M>) << "TfrmStampa_M" << " Stampa etichette" << 290
        << "Etichette formato medio" << true
        << QStringList{"Stampa etichette", "Questa operazione provvederà", "ad effettuare la stampa delle",
                       "etichette di formato medio.", "Fare clic su Stampa etichette", "per stampare le nove",
                       "etichette di formato medio", "su foglio A4.", "Stampa etichette"};
    QTest::newRow("TfrmAnteprima_M")
        << DialogMaker(make<TfrmAnteprima_M>) << "TfrmAnteprima_M" << " Anteprima di stampa" << 290
        << "Etichette formato medio" << false
        << QStringList{"Anteprima di stampa", "Questa operazione provvederà a", "visualizzare l'anteprima di stampa",
                       "delle etichette di formato medio.", "Fare clic su Mostra anteprima", "per visualizzare le nove",
                       "etichette di formato medio", "prima di eseguire la stampa.", "Mostra anteprima"};
    QTest::newRow("TfrmStampa_P")
        << DialogMaker(make<TfrmStampa_P>) << "TfrmStampa_P" << " Stampa etichette" << 290
        << "Etichette formato piccolo" << true
        << QStringList{"Stampa etichette", "Questa operazione provvederà", "ad effettuare la stampa delle",
                       "etichette di formato piccolo.", "Fare clic su Stampa etichette", "per stampare le dodici",
                       "etichette di formato piccolo", "su foglio A4.", "Stampa etichette"};
    QTest::newRow("TfrmAnteprima_P")
        << DialogMaker(make<TfrmAnteprima_P>) << "TfrmAnteprima_P" << " Anteprima di stampa" << 290
        << "Etichette formato piccolo" << false
        << QStringList{"Anteprima di stampa", "Questa operazione provvederà a", "visualizzare l'anteprima di stampa",
                       "delle etichette di formato piccolo.", "Fare clic su Mostra anteprima",
                       "per visualizzare le dodici", "etichette di formato piccolo", "prima di eseguire la stampa.",
                       "Mostra anteprima"};
    // The only row that is 289 pixels high, and the only one whose button reads just "Stampa".
    QTest::newRow("TfrmStampaAna")
        << DialogMaker(make<TfrmStampaAna>) << "TfrmStampaAna" << " Stampa etichetta" << 289
        << "Scheda formati etichette" << true
        << QStringList{"Stampa etichetta", "Questa operazione provvederà a", "stampare l'etichetta corrente nei",
                       "formati disponibili.", "Fare clic sul pulsante Stampa", "per stampare l'etichetta nei",
                       "formati piccolo, medio e grande", "su foglio A4.", "Stampa"};
    QTest::newRow("TfrmAnteprimaAna")
        << DialogMaker(make<TfrmAnteprimaAna>) << "TfrmAnteprimaAna" << " Anteprima di stampa" << 290
        << "Scheda formati etichette" << false
        << QStringList{"Anteprima di stampa", "Questa operazione provvederà a", "visualizzare l'anteprima di stampa",
                       "dell'etichetta nei formati disponibili.", "Fare clic su Mostra anteprima",
                       "per visualizzare l'etichetta nei", "formati piccolo, medio e grande",
                       "prima di eseguire la stampa.", "Mostra anteprima"};
}

void TstReportDialogs::dialogTable()
{
    QFETCH(DialogMaker, make);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(int, height);
    QFETCH(QString, templ);
    QFETCH(bool, print);
    QFETCH(QStringList, texts);
    // Only TfrmStampaAna and TfrmAnteprimaAna end in "Ana"; they alone carry the imgBianco and
    // imgLogo widgets checked below.
    const bool card = className.endsWith(QLatin1String("Ana"));

    // Made before the dialog so every output call the dialog makes lands in it; it records until
    // it leaves scope at the end of the row.
    FakeReportOutput output;
    // Every row uses the archive window as owner, the sheet dialogs included; the unique_ptr
    // deletes the dialog at the end of the row.
    std::unique_ptr<TfrmReportDialog> d = make(frmArchivioDati);
    // Checks the dynamic class through the meta-object, which proves that make built the class the
    // row names.
    QCOMPARE(QString::fromLatin1(d->metaObject()->className()), className);
    // The object name drops "Tfrm" and prefixes "frm": TfrmStampa_G gives "frmStampa_G".
    QCOMPARE(d->objectName(), QStringLiteral("frm") + className.mid(4));
    QCOMPARE(d->windowTitle(), caption);
    // The width is 364 for every class; only the height varies.
    QCOMPARE(d->size(), QSize(364, height));
    QCOMPARE(d->minimumSize(), d->maximumSize()); // fixed border
    // There is neither a close button nor minimise and maximise buttons, so only the dialog's own
    // buttons can close it.
    QVERIFY(!(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(d->repFoto().name(), templ);
    QVERIFY(d->unboundHandlers().isEmpty());

    // Read in the order given by the texts column's comment, so one QCOMPARE shows every mismatch
    // at once.
    const QStringList shown{text(d.get(), "lblTitolo"),   text(d.get(), "lblInfo01"),   text(d.get(), "lblInfo02"),
                            text(d.get(), "lblInfo03"),   text(d.get(), "lblIstruz01"), text(d.get(), "lblIstruz02"),
                            text(d.get(), "lblIstruz03"), text(d.get(), "lblIstruz04"), text(d.get(), "btnStampa")};
    QCOMPARE(shown, texts);
    QCOMPARE(text(d.get(), "btnAnnulla"), QStringLiteral("Annulla"));
    QCOMPARE(text(d.get(), "lblAttendere"), QStringLiteral("Elaborazione in corso. Attendere..."));
    // The waiting line stays hidden until work on the template begins.
    QVERIFY(d->lblAttendere()->isHidden());

    // Places, sizes, fonts and colours of the family.
    QCOMPARE(find(d.get(), "shpSfondo")->geometry(), QRect(18, 18, 326, 215));
    QCOMPARE(find(d.get(), "shpSepara")->geometry(), QRect(26, 120, 311, 4));
    QCOMPARE(find(d.get(), "btnAnnulla")->geometry(), QRect(18, 243, 137, 28));
    QCOMPARE(find(d.get(), "btnStampa")->geometry(), QRect(208, 243, 137, 28));
    QCOMPARE(find(d.get(), "imgLogo01")->size(), QSize(51, 81));
    // Print dialogs carry a larger second logo than previews, and their text column starts further
    // right to clear it: x 126 against 118.
    QCOMPARE(find(d.get(), "imgLogo02")->geometry(), print ? QRect(26, 140, 92, 79) : QRect(30, 144, 66, 69));
    const int left = print ? 126 : 118;
    QCOMPARE(find(d.get(), "lblIstruz01")->x(), left);
    QCOMPARE(find(d.get(), "lblAttendere")->x(), left);
    // TfrmStampaAna alone places its title 2 pixels higher than the rest.
    QCOMPARE(find(d.get(), "lblTitolo")->y(), className == QLatin1String("TfrmStampaAna") ? 32 : 34);
    const QFont title = find(d.get(), "lblTitolo")->font();
    QCOMPARE(title.family(), QStringLiteral("Verdana"));
    QCOMPARE(title.pixelSize(), 16);
    QVERIFY(title.bold());
    QCOMPARE(find(d.get(), "lblTitolo")->palette().color(QPalette::WindowText), QColor(0xA5, 0x2A, 0x2A));
    QCOMPARE(find(d.get(), "lblInfo01")->font().pixelSize(), 12);
    QVERIFY(find(d.get(), "lblAttendere")->font().italic());
    QCOMPARE(find(d.get(), "lblAttendere")->palette().color(QPalette::WindowText), QColor(0xDC, 0x14, 0x3C));
    QCOMPARE(find(d.get(), "btnStampa")->cursor().shape(), Qt::PointingHandCursor);
    // Card dialogs carry a hidden 230 × 307 blank picture and a hidden logo picture; sheet dialogs
    // return null from both accessors.
    if (card) {
        QCOMPARE(d->imgBianco()->bitmap().size(), QSize(230, 307));
        QVERIFY(d->imgBianco()->isHidden() && d->imgLogo()->isHidden());
    } else {
        QVERIFY(!d->imgBianco() && !d->imgLogo());
    }

    // Shown over its owner: btnAnnulla has the focus, Tab goes to btnStampa,
    // whose click outputs the template and closes the dialog.
    QWidget *firstFocus = nullptr;
    QWidget *afterTab = nullptr;
    // Runs inside the modal loop: it reads where the focus starts, presses Tab, reads the focus
    // again, and clicks btnStampa, whose click must close the dialog for runModal to return true.
    QVERIFY(runModal(*d, [&] {
        firstFocus = d->focusWidget();
        // Without a focus widget the Tab is skipped, and the comparison below reports the null
        // pointer.
        if (firstFocus)
            QTest::keyClick(firstFocus, Qt::Key_Tab);
        afterTab = d->focusWidget();
        click(*d, "btnStampa");
    }));
    QCOMPARE(firstFocus, find(d.get(), "btnAnnulla"));
    QCOMPARE(afterTab, find(d.get(), "btnStampa"));
    QVERIFY(!d->isVisible());
    // One click gives exactly one output call: of kind Print for print dialogs and Preview
    // otherwise, for the row's template, with one prepared page.
    QCOMPARE(output.calls().size(), size_t(1));
    QCOMPARE(output.calls().front().kind, print ? Kind::Print : Kind::Preview);
    QCOMPARE(output.calls().front().reportName, templ);
    QCOMPARE(output.calls().front().pages.size(), size_t(1));
    // A successful output shows no message.
    QVERIFY(m_messages->shown().isEmpty());
}

void TstReportDialogs::sheetFill_data()
{
    QTest::addColumn<LabelSize>("size");
    // 18 objects per slot, the 17 texts from slotTextNames plus one picture: 4 slots give 72, 9
    // give 162 and 12 give 216, matching the four, nine and twelve labels the dialogs announce.
    QTest::addColumn<int>("objectsSet");
    QTest::newRow("G") << LabelSize::G << 72;
    QTest::newRow("M") << LabelSize::M << 162;
    QTest::newRow("P") << LabelSize::P << 216;
}

void TstReportDialogs::sheetFill()
{
    QFETCH(LabelSize, size);
    QFETCH(int, objectsSet);

    // Every slot distinct; slot B left empty as the composer empties it.
    TfrmEtichette *c = composer(size);
    // Starts from the composer's new state; slot B's expectations, imgBianco's bitmap and empty
    // texts, are what that state must leave in a slot the test does not touch.
    c->btnNuovoClick();
    // Expected content keyed by object name; std::map keeps the names sorted, so the before and
    // after lists below are gathered in the same order.
    std::map<QString, QString> texts;
    std::map<QString, QImage> pictures;
    // One letter per slot; end becomes for instance "_A" and is the suffix of every object name of
    // that slot.
    const QString letters = labelSize(size).slotLetters();
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QString end = QStringLiteral("_") + letters.at(i);
        if (letters.at(i) == u'B') {
            pictures[QStringLiteral("imgProdotto") + end] = c->imgBianco()->bitmap();
            for (const QString &name : slotTextNames(QStringLiteral("tit"), end))
                texts[name] = QString();
            continue;
        }
        // Index i both picks the slot's photo and keeps each slot's colour distinct; the check at
        // the end relies on the first letter being A and so holding photo(0).
        c->slotPicture(letters.at(i))->setBitmap(photo(int(i)));
        pictures[QStringLiteral("imgProdotto") + end] = photo(int(i));
        for (const QString &name : slotTextNames(QStringLiteral("tit"), end)) {
            // Each label gets a blank and a tab before its name and " x", a CR LF and a blank
            // after it; the expectation is the name plus " x", so the fill must trim both ends
            // while keeping inner blanks.
            c->slotLabel(name)->setText(QStringLiteral(" \t") + name + QStringLiteral(" x\r\n "));
            texts[name] = name + QStringLiteral(" x");
        }
    }
    // A snapshot of every label text, compared after the print to show that the fill does not
    // change the composer.
    QStringList before;
    for (const auto &[name, t] : texts)
        before << c->slotLabel(name)->text();

    FakeReportOutput output;
    // The composer owns the dialog, as it does when it opens its preview itself.
    std::unique_ptr<TfrmReportDialog> d = makeDialog(previewOf(size), c);
    QVERIFY(runModal(*d, [&] { click(*d, "btnStampa"); }));
    QCOMPARE(output.previewCount(), 1);
    QCOMPARE(output.lastPages().size(), size_t(1));
    const ReportPreparedPage page = output.lastPages().front();

    // Every object of the map holds its slot's content; every other object is as stored.
    const std::unique_ptr<Report> stored = SheetTemplate::create(size);
    // A page built from a freshly created template is the baseline: the filled page must match it
    // object for object, except where the fill wrote.
    const ReportPreparedPage fresh = stored->buildPages().front();
    // The same count here, and the same name and place at each index below, so the fill only
    // changes content and never adds, drops or moves objects.
    QCOMPARE(page.objects.size(), fresh.objects.size());
    int set = 0;
    for (size_t k = 0; k < page.objects.size(); ++k) {
        const ReportObject &o = *page.objects[k];
        const ReportObject &s = *fresh.objects[k];
        QCOMPARE(o.name(), s.name());
        QCOMPARE(o.rect(), s.rect());
        // Objects named in the maps must carry the slot's trimmed text or its exact picture; each
        // such object counts towards set.
        if (texts.count(o.name())) {
            QCOMPARE(static_cast<const ReportMemo &>(o).text(), texts[o.name()]);
            ++set;
        } else if (pictures.count(o.name())) {
            QVERIFY2(static_cast<const ReportPicture &>(o).picture() == pictures[o.name()], qPrintable(o.name()));
            ++set;
        } else if (o.name() != QLatin1String("txtCalce")) {
            if (o.kind() == ReportObject::Kind::Memo)
                QCOMPARE(static_cast<const ReportMemo &>(o).text(), static_cast<const ReportMemo &>(s).text());
            if (o.kind() == ReportObject::Kind::Picture)
                QVERIFY(static_cast<const ReportPicture &>(o).picture() == static_cast<const ReportPicture &>(s).picture());
        }
    }
    // set counts matched objects, so a slot object that the page lacked, or that carried another
    // name, shows as a shortfall here.
    QCOMPARE(set, objectsSet);
    // Day first with slashes and a 24-hour time, taken from the clock fixed in init.
    QCOMPARE(memoText(page, QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:41:07"));

    // The composer is read, never written.
    QStringList after;
    for (const auto &[name, t] : texts)
        after << c->slotLabel(name)->text();
    // Texts unchanged after the print prove the composer was only read.
    QCOMPARE(after, before);
    QVERIFY(c->slotPicture(u'A')->bitmap() == photo(0));
}

void TstReportDialogs::footer_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<QDateTime>>("clock"); // the readings, in order
    QTest::addColumn<QString>("footer");

    // One reading; the clock lambda in footer clamps its index, so every read returns this moment.
    const QList<QDateTime> fixed{QDateTime(QDate(2024, 3, 5), QTime(9, 41, 7))};
    QTest::newRow("dots, 24 hours") << "de_DE" << fixed << "Stampa eseguita in data 05.03.2024 alle ore 09:41:07";
    // A month-first locale still prints the day first.
    QTest::newRow("month first, 12 hours") << "en_US" << fixed << "Stampa eseguita in data 05/03/2024 alle ore 9:41:07 am";
    // The locale's dash separator is kept even though en_CA orders its dates year first; the
    // footer still puts the day first.
    QTest::newRow("dashes, year first") << "en_CA" << fixed << "Stampa eseguita in data 05-03-2024 alle ore 9:41:07 am";
    // The date is read before the time: across midnight they belong to two days.
    QTest::newRow("midnight") << "de_DE"
                              << QList<QDateTime>{QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)),
                                                  QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0))}
                              << "Stampa eseguita in data 31.12.2024 alle ore 00:00:00";
}

void TstReportDialogs::footer()
{
    QFETCH(QString, locale);
    QFETCH(QList<QDateTime>, clock);
    QFETCH(QString, footer);

    // Replaces init's ProgramFormats with the row's locale, which then supplies the separators and
    // the time style.
    FormatSettings::resetToLocale(QLocale(locale));
    int reading = 0;
    // Returns the row's readings in turn, reading++ counting each call; std::min holds the index
    // at the last entry, so two readings give indexes 0, 1, 1, … and one reading always gives 0.
    // The midnight row expects the date from the first reading and the time from the second.
    Clock::override([&] { return clock.at(std::min(reading++, int(clock.size()) - 1)); });
    FakeReportOutput output;
    std::unique_ptr<TfrmReportDialog> d = makeDialog(Id::AnteprimaAna, frmArchivioDati); // sets "dd/mm/yyyy"
    QVERIFY(runModal(*d, [&] { click(*d, "btnStampa"); }));
    // The footer goes into txtCalce on the card template's page.
    QCOMPARE(memoText(output.lastPages().front(), QStringLiteral("txtCalce")), footer);
}

void TstReportDialogs::cancelButtonPreparesNothing()
{
    FakeReportOutput output;
    // The P print dialog, owned by its composer.
    std::unique_ptr<TfrmReportDialog> d = makeDialog(Id::Stampa_P, frmEtichette_P);
    QVERIFY(runModal(*d, [&] { click(*d, "btnAnnulla"); }));
    QVERIFY(!d->isVisible());
    // Cancel makes no output call, leaves the template unprepared and leaves its footer memo with
    // the stored text "Termine scheda": the footer is written only on the btnStampa path.
    QVERIFY(output.calls().empty());
    QVERIFY(d->repFoto().preparedPages().empty());
    QCOMPARE(d->repFoto().findMemo(QStringLiteral("txtCalce"))->text(), QStringLiteral("Termine scheda"));
}

void TstReportDialogs::printDialogCancelledOrFailing_data()
{
    QTest::addColumn<ScriptedPrintSystem::Answer>("answer");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal"); // the print system's answer to a printer's job
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written"); // the file the print reached, if any
    using A = ScriptedPrintSystem::Answer;
    // Appended to every failure message; its leading blank separates it from the first sentence.
    const QString notPrinted = QStringLiteral(" La stampa non è stata eseguita.");
    // Cancelling the print dialog prints nothing and shows nothing.
    QTest::newRow("cancelled") << A::Cancel << QString() << QString() << QString() << QString();
    QTest::newRow("to a PDF file") << A::PdfFile << "foglio.pdf" << QString() << QString() << "foglio.pdf";
    // A file is no printer's job, whatever the print system says of them.
    QTest::newRow("to a PDF file, printers refusing")
        << A::PdfFile << "foglio.pdf" << "Stopped" << QString() << "foglio.pdf";
    // An empty target means no file was picked.
    QTest::newRow("no file chosen") << A::PdfFile << QString() << QString()
                                    << "Attenzione: non è stato scelto il file in cui stampare." + notPrinted
                                    << QString();
    // "blocco" is a file, so no file can be made inside it.
    QTest::newRow("file cannot be written") << A::PdfFile << "blocco/foglio.pdf" << QString()
                                            << "Attenzione: impossibile scrivere il file \"%1\"." + notPrinted
                                            << QString();
    // A printer job is written as spool.pdf in the test folder, so that file appears even when the
    // print system then refuses the job.
    QTest::newRow("to a printer") << A::Printer << "Ufficio" << QString() << QString() << "spool.pdf";
    // Magazzino is not among the printers the test offers, so no spool file is written.
    QTest::newRow("to a printer not offered")
        << A::Printer << "Magazzino" << QString()
        << "Attenzione: la stampante \"Magazzino\" non è raggiungibile." + notPrinted << QString();
    // The job reached the print system, which would not print it.
    QTest::newRow("to a printer refusing the job")
        << A::Printer << "Ufficio" << "Stopped"
        << "Attenzione: la stampante \"Ufficio\" ha rifiutato la stampa." + notPrinted << "spool.pdf";
}

void TstReportDialogs::printDialogCancelledOrFailing()
{
    QFETCH(ScriptedPrintSystem::Answer, answer);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    QFETCH(QString, written);

    // An empty plain file named "blocco"; the "file cannot be written" row aims inside it, where
    // no file can be created.
    QFile blocco(m_folder->file(QStringLiteral("blocco")));
    QVERIFY(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    ScriptedPrintSystem printSystem;
    printSystem.answer = answer;
    const bool toPrinter = answer == ScriptedPrintSystem::Answer::Printer;
    // File targets become paths in the test folder, while printer names and the empty target stay
    // as they are: "foglio.pdf" becomes m_folder->file("foglio.pdf"), and "" still means no file.
    printSystem.target = target.isEmpty() || toPrinter ? target : m_folder->file(target);
    // The spool file lives in the same folder, so the listing below also catches a spool file
    // written when none should be.
    printSystem.spool = m_folder->file(QStringLiteral("spool.pdf"));
    printSystem.printers = {QStringLiteral("Ufficio"), QStringLiteral("Reparto")};
    printSystem.refusal = refusal;
    // The placeholder takes the resolved path, since the message quotes the full file name.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(printSystem.target);
    std::unique_ptr<TfrmReportDialog> d = makeDialog(Id::Stampa_G, frmEtichette_G);
    QVERIFY(runModal(*d, [&] { click(*d, "btnStampa"); }));
    // Whatever the print's fate, the dialog closes.
    QVERIFY(!d->isVisible());
    // The print dialog came up exactly once, whatever the outcome.
    QCOMPARE(printSystem.dialogs, 1);
    // No message on success or cancel; otherwise exactly the row's text.
    QCOMPARE(m_messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Only what was printed reached a file.
    QStringList entries{QStringLiteral("blocco")};
    // The folder must hold blocco plus the written file and nothing else; the list is sorted to
    // match the QDir::Name order, and directories are listed too so a created folder would show.
    if (!written.isEmpty())
        entries += written;
    entries.sort();
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), entries);
    if (!written.isEmpty()) {
        QFile pdf(m_folder->file(written));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A written file starts with the PDF header, whether it was the chosen file or the spool.
        QVERIFY(pdf.read(5) == "%PDF-");
    }
}

void TstReportDialogs::cardPhotoFallback_data()
{
    QTest::addColumn<int>("source"); // 0 a photo, 1 an empty photo, 2 no archive window
    QTest::newRow("the archive window's photo") << 0;
    QTest::newRow("an empty photo") << 1;
    QTest::newRow("no archive window") << 2;
}

void TstReportDialogs::cardPhotoFallback()
{
    QFETCH(int, source);
    // Row 0 loads photo(3) into the archive's photo, row 1 loads an empty image, and row 2 keeps
    // the photo but hides the window from the global.
    if (source == 0)
        frmArchivioDati->imgFoto()->setBitmap(photo(3));
    if (source == 1)
        frmArchivioDati->imgFoto()->setBitmap(QImage());
    // Kept so the window can still own the dialog and be put back into the global.
    TfrmArchivioDati *archive = frmArchivioDati;
    if (source == 2)
        frmArchivioDati = nullptr;

    // The archive window stays the owner even in row 2, so only the global lookup fails there.
    std::unique_ptr<TfrmReportDialog> d = makeDialog(Id::StampaAna, archive);
    QImage shown;
    QVERIFY(runModal(*d, [&] {
        // Read while the dialog is up and before any print: the logo is filled when the dialog
        // opens, and Annulla then closes it without output.
        shown = d->imgLogo()->bitmap();
        click(*d, "btnAnnulla");
    }));
    // Restored before the checks, so a failing check does not leave the global null for cleanup.
    frmArchivioDati = archive;
    // Only a real photo is shown; an empty photo and a missing window both fall back to
    // imgBianco's blank picture.
    QVERIFY(shown == (source == 0 ? photo(3) : d->imgBianco()->bitmap()));
    QVERIFY(m_messages->shown().isEmpty());
}

void TstReportDialogs::cardFill()
{
    // As the archive window shows the card, unsaved and with blanks around its texts.
    for (int f = 0; f < TScheda::FieldCount; ++f)
        frmArchivioDati->edit(TScheda::Field(f))->setText(QStringLiteral("  ") + TScheda::name(TScheda::Field(f)) + " ");
    // A note read from the archive may hold a line break; it prints on one line.
    frmArchivioDati->edit(TScheda::Note)->setText(QStringLiteral("\t una\r\nnota  "));
    // photo(5) must appear in all three photo boxes.
    frmArchivioDati->imgFoto()->setBitmap(photo(5));

    FakeReportOutput output;
    // The archive window owns the card preview.
    std::unique_ptr<TfrmReportDialog> d = makeDialog(Id::AnteprimaAna, frmArchivioDati);
    QVERIFY(runModal(*d, [&] { click(*d, "btnStampa"); }));
    QCOMPARE(output.previewCount(), 1);
    const ReportPreparedPage page = output.lastPages().front();
    // The card template repeats the card in three sizes, whose object names end in _P, _M and _G.
    for (const char *size : {"_P", "_M", "_G"}) {
        const QString end = QString::fromLatin1(size);
        QVERIFY(picture(page, QStringLiteral("imgFoto") + end) == photo(5));
        // Card memos are named "txt", then the field name, then the size suffix, for instance
        // txtNome_P and txtTitolo01_P.
        const QStringList names = slotTextNames(QStringLiteral("txt"), end);
        // The expected text strips "txt" and the suffix, so txtTitolo01_P expects "Titolo01"; that
        // equals the field's trimmed text only when TScheda::name returns these names for the
        // fields set above.
        for (const QString &name : names)
            QCOMPARE(memoText(page, name), name.mid(3).chopped(2));
    }
    // The note of tab, blank, "una", CR LF, "nota" and two blanks prints trimmed, its line break
    // turned into one blank.
    QCOMPARE(memoText(page, QStringLiteral("txtNote")), QStringLiteral("una nota"));
    QCOMPARE(frmArchivioDati->edit(TScheda::Note)->text(), QStringLiteral("\t una\r\nnota  ")); // read, not written
}

void TstReportDialogs::callersOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("archive preview") << "frmArchivioDati" << "btnAnteprima" << "TfrmAnteprimaAna";
    QTest::newRow("archive print") << "frmArchivioDati" << "btnStampa" << "TfrmStampaAna";
    // Each size adds a preview row and a print row, so together with the two archive rows there
    // are eight in all.
    for (const char *size : {"G", "M", "P"}) {
        const QString composer = QStringLiteral("frmEtichette_") + QLatin1String(size);
        QTest::addRow("%s preview", size) << composer << "btnAnteprima" << QStringLiteral("TfrmAnteprima_") + QLatin1String(size);
        QTest::addRow("%s print", size) << composer << "btnStampa" << QStringLiteral("TfrmStampa_") + QLatin1String(size);
    }
}

void TstReportDialogs::callersOpenTheirDialogs()
{
    QFETCH(QString, caller);
    QFETCH(QString, command);
    QFETCH(QString, dialog);

    // Each click opens a new dialog owned by the caller, modally, and destroys
    // it when it closes.
    Form *window = caller == QLatin1String("frmArchivioDati") ? static_cast<Form *>(frmArchivioDati)
                   : caller.endsWith(u'G')                    ? static_cast<Form *>(frmEtichette_G)
                   : caller.endsWith(u'M')                    ? static_cast<Form *>(frmEtichette_M)
                                                              : static_cast<Form *>(frmEtichette_P);
    // Shown so the command button can take the simulated click.
    window->show();
    QString opened;
    QWidget *owner = nullptr;
    // The command's click blocks in the dialog's modal loop, so the inspection is queued
    // beforehand and runs inside that loop; it records the dialog's class and parent, then closes
    // the dialog with Annulla, which lets mouseClick return.
    QTimer::singleShot(0, this, [&] {
        auto *d = qobject_cast<TfrmReportDialog *>(QApplication::activeModalWidget());
        // If the active modal window is not a report dialog, nothing is recorded and opened stays
        // empty, which fails the comparison below.
        if (!d)
            return;
        opened = QString::fromLatin1(d->metaObject()->className());
        owner = d->parentWidget();
        click(*d, "btnAnnulla");
    });
    // Finds the command button by object name among all of the caller's descendants.
    QTest::mouseClick(window->findChild<QWidget *>(command), Qt::LeftButton);
    QCOMPARE(opened, dialog);
    QCOMPARE(owner, window);
    // No report dialog remains among the caller's children once it has closed.
    QVERIFY(window->findChildren<TfrmReportDialog *>().isEmpty());
}

void TstReportDialogs::failedStepLeavesDialogOpen()
{
    // The composer is gone: the fill fails, the error is reported, the dialog
    // stays open with the waiting line; a new click starts again and succeeds.
    FakeReportOutput output;
    // Kept so the window can own the dialog and be put back into the global.
    TfrmEtichette_M *medium = frmEtichette_M;
    // With the global null, the fill cannot find its composer and must report it.
    frmEtichette_M = nullptr;
    std::unique_ptr<TfrmReportDialog> d = makeDialog(Id::Stampa_M, medium);
    bool openAfterError = false;
    bool waitingShown = false;
    QStringList messages;
    // The first click fails; the state is read at once, the global is restored, and the second
    // click must then succeed and close the dialog.
    QVERIFY(runModal(*d, [&] {
        click(*d, "btnStampa");
        openAfterError = d->isVisible();
        waitingShown = d->lblAttendere()->isVisible();
        // Captured before the second click, so any message that click added is not counted here.
        messages = m_messages->texts();
        frmEtichette_M = medium;
        click(*d, "btnStampa");
    }));
    // Restored again in case the action never ran, so cleanup still finds the window.
    frmEtichette_M = medium;
    QVERIFY(openAfterError);
    QVERIFY(waitingShown);
    QCOMPARE(messages, QStringList{"La finestra frmEtichette_M non esiste."});
    // One message in all: the successful retry added none.
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().front().type, Messages::Type::Custom);
    // Only the retry reached the output, as one print.
    QCOMPARE(output.printCount(), 1);
    // The waiting line is hidden again once the retry has finished.
    QVERIFY(!d->lblAttendere()->isVisible());
}

// Creates the QApplication and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstReportDialogs)
#include "tst_report_dialogs.moc"
