#include "app/Startup.h"
#include "app/TfrmAvvio.h"
#include "archive/ArchiveFiles.h"
#include "archive/TScheda.h"
#include "archive/TfrmArchivioDati.h"
#include "platform/EditBox.h"
#include "platform/FormatSettings.h"
#include "platform/Application.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

QList<Form *> createdWindows()
{
    QList<Form *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *f = qobject_cast<Form *>(w))
            out << f;
    }
    return out;
}

// Runs the event loop, does `action` inside it, and returns the loop's exit
// code; -1 when nothing ended the loop within a few seconds.
int runLoopWith(const std::function<void()> &action)
{
    QTimer::singleShot(0, qApp, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    return QApplication::exec();
}

// The state after a correct login: the main menu is the visible window.
void toMainMenu()
{
    frmAvvio->show();
    if (Startup::mainWindow() != frmAvvio)
        Startup::mainWindow()->hide();
}

} // namespace

class TstStartup : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creationOrder();
    void onlyTheMainWindowIsShown();
    void formatSettingsFromCreation();
    void menuPictures();
    void exitEndsTheApplication_data();
    void exitEndsTheApplication();
    void archiveSectionRoundTrip();
    void decorativePicturesDoNothing();
    void everyHandlerIsBound();
    void qtTextsInItalian_data();
    void qtTextsInItalian();
    void withoutQtCatalogue_data();
    void withoutQtCatalogue();
};

void TstStartup::initTestCase()
{
    // As the main block: only the exit commands end the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TstStartup::init()
{
    setUp();
    Startup::createWindows();
}

void TstStartup::cleanup()
{
    Startup::destroyWindows();
    tearDown();
}

void TstStartup::creationOrder()
{
    // The order of the window table; the login window first, and so the main window.
    QStringList names;
    for (Form *f : Startup::createdWindows())
        names << f->objectName();
    QCOMPARE(names, (QStringList{"frmPassword", "frmAvvio", "frmCambiaPassword", "frmGuida", "frmInfo", "frmSplash",
                                 "frmArchivioDati", "frmWebCam", "frmTrovaEtichette", "frmExpEtichette",
                                 "frmAnteprimaAna", "frmStampaAna", "frmMenuStampa", "frmEtichette_G",
                                 "frmImportaEtichette", "frmAnteprima_G", "frmStampa_G", "frmEtichette_M",
                                 "frmAnteprima_M", "frmStampa_M", "frmEtichette_P", "frmAnteprima_P", "frmStampa_P"}));
    QCOMPARE(Startup::mainWindow()->objectName(), QStringLiteral("frmPassword"));
    QCOMPARE(Startup::createdWindows().at(1), static_cast<Form *>(frmAvvio));
    QCOMPARE(Startup::createdWindows().at(6), static_cast<Form *>(frmArchivioDati));
    // Per-use classes have their start-up instance too, without an owner, never shown.
    for (Form *f : Startup::createdWindows()) {
        QVERIFY(!f->parentWidget());
        QVERIFY(f->isHidden());
    }
}

void TstStartup::onlyTheMainWindowIsShown()
{
    const QList<Form *> windows = createdWindows();
    QVERIFY(windows.contains(frmAvvio));
    QVERIFY(windows.contains(frmArchivioDati));
    QVERIFY(Startup::mainWindow());
    QVERIFY(windows.contains(Startup::mainWindow()));
    // Created hidden, every one.
    QVERIFY(visibleWindows().isEmpty());

    // What the main block shows.
    Startup::mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Startup::mainWindow()));
    QCoreApplication::processEvents();
    QCOMPARE(visibleWindows(), QList<QWidget *>{Startup::mainWindow()});
    for (Form *f : windows) {
        if (f != Startup::mainWindow())
            QVERIFY2(f->isHidden(), qPrintable(f->objectName()));
    }
    QVERIFY(m_messages->shown().isEmpty());
    // Nothing touches the archive at start-up.
    QVERIFY(QDir(m_folder->path()).isEmpty());
}

void TstStartup::formatSettingsFromCreation()
{
    Startup::destroyWindows();
    FormatSettings::resetToSystem(); // the test environment's C locale: "." and no "dd/mm/yyyy"
    QVERIFY(FormatSettings::decimalSeparator() != u',');
    QVERIFY(FormatSettings::shortDateFormat() != QLatin1String("dd/mm/yyyy"));
    const QChar dateSep = FormatSettings::dateSeparator();
    const QString longTime = FormatSettings::longTimeFormat();

    Startup::createWindows();
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u','));
    QCOMPARE(FormatSettings::dateSeparator(), dateSep);
    QCOMPARE(FormatSettings::longTimeFormat(), longTime);
}

void TstStartup::menuPictures()
{
    QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Velmarin"));
    constexpr Qt::CursorShape hand = Qt::PointingHandCursor, arrow = Qt::ArrowCursor;
    const QList<DesignRow> pictures{
        {"imgInfo", {}, {30, 30}, {}, {}, hand},           {"icoLogo", {}, {60, 70}, {}, {}, arrow},
        {"icoTitolo01", {}, {592, 53}, {}, {}, arrow},     {"icoTitolo02", {}, {141, 32}, {}, {}, arrow},
        {"imgGuida", {}, {29, 28}, {}, {}, hand},          {"imgSottotitolo", {}, {961, 22}, {}, {}, arrow},
        {"imgArchivioDati", {}, {261, 328}, {}, {}, hand}, {"btnArchivioDati", {}, {442, 79}, {}, {}, hand},
        {"imgStampaEtichette", {}, {187, 329}, {}, {}, hand}, {"btnStampaEtichette", {}, {442, 79}, {}, {}, hand},
        {"imgSito", {}, {961, 22}, {}, {}, hand},          {"imgCopyright", {}, {23, 22}, {}, {}, hand},
        {"imgEsci", {}, {17, 18}, {}, {}, hand},
    };
    checkDesign<ImageBox>(frmAvvio, pictures);
    auto *pan = find(frmAvvio, "panContainer");
    QCOMPARE(pan->size(), QSize(995, 692));
    // Client area 1016 by 713 until maximised, panContainer in its centre.
    QCOMPARE(frmAvvio->size(), QSize(1016, 713));
    QCOMPARE(pan->pos(), QPoint(10, 10));
    // Every picture lies in panContainer, on the white rectangle shpSfondo.
    auto *sfondo = find<Shape>(frmAvvio, "shpSfondo");
    QCOMPARE(sfondo->parentWidget(), pan);
    QCOMPARE(sfondo->geometry(), QRect(4, 4, 986, 684));
    QCOMPARE(sfondo->fill(), QColor(Qt::white));
    for (const DesignRow &p : pictures)
        QCOMPARE(find(frmAvvio, p.name)->parentWidget(), pan);
    // Vertical gradient from #FF6792B7 at the top to white at the bottom.
    const QImage shot = frmAvvio->grab().toImage();
    const QRgb topPixel = shot.pixel(500, 0), bottomPixel = shot.pixel(500, 712);
    QVERIFY2(qAbs(qRed(topPixel) - 0x67) <= 4 && qAbs(qGreen(topPixel) - 0x92) <= 4 && qAbs(qBlue(topPixel) - 0xB7) <= 4,
             qPrintable(QColor(topPixel).name()));
    QVERIFY2(qRed(bottomPixel) >= 250 && qGreen(bottomPixel) >= 250 && qBlue(bottomPixel) >= 250,
             qPrintable(QColor(bottomPixel).name()));
}

void TstStartup::exitEndsTheApplication_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("exit picture") << false;
    QTest::newRow("window close button") << true;
}

void TstStartup::exitEndsTheApplication()
{
    QFETCH(bool, closeButton);
    toMainMenu();
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
    // Unsaved edits in the hidden archive window are simply lost.
    frmArchivioDati->edit(TScheda::Nome)->setText(QStringLiteral("non salvata"));

    const int rc = runLoopWith([closeButton] {
        if (closeButton)
            frmAvvio->windowHandle()->close();
        else
            click(frmAvvio, "imgEsci");
    });
    QCOMPARE(rc, 0);
    QVERIFY(m_messages->shown().isEmpty());
    QVERIFY(!QFile::exists(ArchiveFiles::recordFile()));
}

void TstStartup::archiveSectionRoundTrip()
{
    toMainMenu();
    click(frmAvvio, "imgArchivioDati");
    TfrmArchivioDati *archive = frmArchivioDati;
    QVERIFY(archive->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    QCOMPARE(visibleWindows().size(), 1);

    archive->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!archive->isVisible());
    QCOMPARE(visibleWindows().size(), 1);

    click(frmAvvio, "btnArchivioDati");
    QCOMPARE(frmArchivioDati, archive);
    QVERIFY(archive->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    QCOMPARE(createdWindows().count(archive), 1);
    QVERIFY(m_messages->shown().isEmpty());
}

void TstStartup::decorativePicturesDoNothing()
{
    toMainMenu();
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
    const QList<QWidget *> before = visibleWindows();
    const int windows = QApplication::topLevelWidgets().size();
    int rc = runLoopWith([] {
        for (const char *name : {"icoTitolo01", "icoTitolo02", "icoLogo", "imgSottotitolo"})
            click(frmAvvio, name);
        click(frmAvvio, "shpSfondo");
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(rc, 7); // nothing ended the application
    QCOMPARE(visibleWindows(), before);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QVERIFY(m_messages->shown().isEmpty());
}

void TstStartup::everyHandlerIsBound()
{
    // Handlers are bound to their controls by name: one misspelt, for an event
    // its control never raises or taking what the binder does not pass would
    // never run.
    QCOMPARE(Startup::createdWindows().size(), 23);
    for (Form *f : Startup::createdWindows())
        QVERIFY2(f->unboundHandlers().isEmpty(),
                 qPrintable(f->objectName() + QStringLiteral(": ") + f->unboundHandlers().join(QStringLiteral("; "))));
}

void TstStartup::qtTextsInItalian_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("italian");
    QTest::newRow("edit box menu") << "QLineEdit" << "&Paste" << "&Incolla";
    QTest::newRow("print dialog") << "QPrintDialog" << "Print" << "Stampa";
    QTest::newRow("file dialog") << "QFileDialog" << "Look in:" << "Cerca in:";
}

void TstStartup::qtTextsInItalian()
{
    // The application object as the main block builds it, under the tests' C locale.
    QFETCH(QString, context);
    QFETCH(QString, text);
    QFETCH(QString, italian);
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(text)), italian);

    // What the user sees: the context menu of an edit box.
    const std::unique_ptr<QMenu> menu(frmArchivioDati->edit(TScheda::Nome)->createStandardContextMenu());
    QStringList entries;
    for (const QAction *a : menu->actions())
        entries << a->text().section(u'\t', 0, 0);
    QVERIFY2(entries.contains(QStringLiteral("&Copia")) && entries.contains(QStringLiteral("&Incolla")),
             qPrintable(entries.join(u'|')));
}

void TstStartup::withoutQtCatalogue_data()
{
    QTest::addColumn<bool>("damaged"); // a file in its place that is no catalogue
    QTest::newRow("missing") << false;
    QTest::newRow("damaged") << true;
}

void TstStartup::withoutQtCatalogue()
{
    QFETCH(bool, damaged);
    auto *app = qobject_cast<Application *>(qApp);
    QVERIFY(app);
    const QString folder = m_folder->path() + QStringLiteral("/translations");
    QVERIFY(QDir().mkpath(folder));
    if (damaged) {
        QFile junk(folder + QStringLiteral("/qtbase_it.qm"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("no catalogue");
    }
    const auto restore = qScopeGuard([app] { app->loadQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); });

    QVERIFY(!app->loadQtTexts(folder));
    // Qt's texts in English; the program starts and shows its first window, without a message.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Paste"));
    Startup::destroyWindows();
    Startup::createWindows();
    Startup::mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Startup::mainWindow()));
    QCOMPARE(visibleWindows(), QList<QWidget *>{Startup::mainWindow()});
    QVERIFY(m_messages->shown().isEmpty());
}

int main(int argc, char **argv)
{
    // The program's own application object, as the main block builds it.
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
