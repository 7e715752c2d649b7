/*
 * Exercises the label size menu frmMenuStampa: its layout, how the main menu opens it, where each
 * command leads, its help window, and the artwork the windows share. Each test builds every window
 * anew in init and destroys them in cleanup, starting with frmAvvio as the only visible window.
 * The hidden lblMemory label holds the route word. Per the routing rows, closing the menu while it
 * reads "medie" after trimming opens the medium composer, and any other word returns to frmAvvio.
 * Whatever the route, the menu is then hidden and its word is back to "avvio".
 */
#include "app/HelpTopics.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"
#include "sheets/LabelSize.h"
#include "sheets/TfrmEtichette.h"
#include "sheets/TfrmMenuStampa.h"
#include "app/Startup.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// From the main menu, as the user opens the label printing section.
void openSizeMenu(const char *command = "imgStampaEtichette")
{
    // Clicks a control of the main menu. The picture is the default; mainMenuOpensIt also covers
    // the button.
    click(frmAvvio, command);
}

} // namespace

class TstSizeMenu : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void design();
    void mainMenuOpensIt_data();
    void mainMenuOpensIt();
    void routing_data();
    void routing();
    void routeWordNeverOutlastsAClosing();
    void helpOpensTheLabelPrintingTopic();
    void artworkIsDrawnOnceAndShared();
};

void TstSizeMenu::initTestCase()
{
    // Routes hide one window before showing another, so hiding or closing the last visible window
    // must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TstSizeMenu::init()
{
    setUp();
    // Startup's main window is the login window. Hiding it leaves frmAvvio alone on screen, as
    // after a correct login.
    Startup::createWindows();
    // After a correct login: the main menu is the visible window.
    frmAvvio->show();
    Startup::mainWindow()->hide();
}

void TstSizeMenu::cleanup()
{
    Startup::destroyWindows();
    tearDown();
}

void TstSizeMenu::design()
{
    TfrmMenuStampa *m = frmMenuStampa;
    QCOMPARE(m->windowTitle(), QStringLiteral(" Velmarin - Selezione formato etichetta"));
    QCOMPARE(m->size(), QSize(1016, 713));
    QWidget *pan = find(m, "panContainer");
    QCOMPARE(pan->size(), QSize(995, 692));

    struct Control { const char *name; QSize size; bool clickable; };
    const Control controls[] = {
        {"shpContainer", {977, 675}, false}, {"shpTitle", {961, 96}, false},
        {"bkgTitle", {945, 79}, false},      {"imgLogo01", {108, 52}, false},
        {"imgLogo02", {458, 51}, false},     {"bkgSezione01", {961, 458}, false},
        {"Rectangle3", {945, 29}, false},    {"imgStampaEtichette", {187, 329}, false},
        {"imgStats", {529, 308}, false},     {"Rectangle2", {945, 69}, false},
        {"btnStampa_P", {300, 44}, true},    {"btnStampa_M", {300, 44}, true},
        {"btnStampa_G", {300, 44}, true},    {"Rectangle1", {961, 91}, false},
        {"imgGuida", {141, 67}, true},       {"imgEsci", {140, 67}, true},
    };
    for (const Control &c : controls) {
        QWidget *w = find(m, c.name);
        QVERIFY2(w, c.name);
        QCOMPARE(w->parentWidget(), pan);
        QCOMPARE(w->size(), c.size);
        QCOMPARE(w->cursor().shape(), c.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Each control must lie wholly inside panContainer, not just start inside it.
        QVERIFY2(pan->rect().contains(w->geometry()), c.name);
    }
    QCOMPARE(find<Shape>(m, "bkgTitle")->fill(), QColor(Qt::white));

    auto *instruction = find<QLabel>(m, "lblIstruzione");
    QCOMPARE(instruction->text(), QStringLiteral("Selezionare il formato di etichette da stampare."));
    QCOMPARE(instruction->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(instruction->font().pixelSize(), 12);

    // Small, medium, large from left to right in their band, with equal gaps.
    const QRect band = find(m, "Rectangle2")->geometry();
    QList<QRect> buttons;
    const char *texts[] = {"Etichette formato piccolo", "Etichette formato medio", "Etichette formato grande"};
    int i = 0;
    for (const char *name : {"btnStampa_P", "btnStampa_M", "btnStampa_G"}) {
        auto *b = find<QPushButton>(m, name);
        QCOMPARE(b->text(), QString::fromLatin1(texts[i++]));
        QCOMPARE(b->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(b->font().pixelSize(), 14);
        QVERIFY(band.contains(b->geometry()));
        buttons << b->geometry();
    }
    QCOMPARE(buttons[0].y(), buttons[2].y());
    QVERIFY(buttons[0].right() < buttons[1].left());
    // The gap between small and medium must equal the gap between medium and large. For example,
    // with 300-wide buttons and the first right edge at 309, a second left edge at 330 means a
    // 21-pixel gap, so the third must start 21 past the second's right edge.
    QCOMPARE(buttons[1].left() - buttons[0].right(), buttons[2].left() - buttons[1].right());

    // The accessor must return the same label that a lookup by object name finds. The label is
    // hidden and starts as "avvio".
    QLabel *memory = m->lblMemory();
    QCOMPARE(memory, find<QLabel>(m, "lblMemory"));
    QVERIFY(memory->isHidden());
    QCOMPARE(memory->text(), QStringLiteral("avvio"));
}

void TstSizeMenu::mainMenuOpensIt_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("tag picture") << QByteArray("imgStampaEtichette");
    QTest::newRow("button") << QByteArray("btnStampaEtichette");
}

void TstSizeMenu::mainMenuOpensIt()
{
    QFETCH(QByteArray, command);
    openSizeMenu(command.constData());
    QCOMPARE(visibleWindows(), QList<QWidget *>{frmMenuStampa});
    QCOMPARE(frmMenuStampa->lblMemory()->text(), QStringLiteral("avvio"));
}

void TstSizeMenu::routing_data()
{
    QTest::addColumn<QByteArray>("command"); // a control of the menu, or "close" for the window's close button
    QTest::addColumn<QString>("word");       // set into lblMemory before the command (empty: left alone)
    QTest::addColumn<QString>("shown");

    QTest::newRow("small size") << QByteArray("btnStampa_P") << QString() << "frmEtichette_P";
    QTest::newRow("medium size") << QByteArray("btnStampa_M") << QString() << "frmEtichette_M";
    QTest::newRow("large size") << QByteArray("btnStampa_G") << QString() << "frmEtichette_G";
    QTest::newRow("Esci") << QByteArray("imgEsci") << QString() << "frmAvvio";
    QTest::newRow("close button") << QByteArray("close") << QString() << "frmAvvio";
    // The word is trimmed, then compared exactly.
    QTest::newRow("word with blanks") << QByteArray("close") << " medie\t" << "frmEtichette_M";
    QTest::newRow("word in upper case") << QByteArray("close") << "MEDIE" << "frmAvvio";
}

void TstSizeMenu::routing()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, word);
    QFETCH(QString, shown);
    // A sheet composed earlier on each composer.
    for (const LabelSizeInfo &s : kLabelSizes)
        composer(s.size)->slotLabel(QStringLiteral("titNome_A"))->setText(QStringLiteral("vecchia"));

    openSizeMenu();
    // Waits until the menu is exposed, so closing it through its window handle acts on a window
    // that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(frmMenuStampa));
    if (!word.isEmpty())
        frmMenuStampa->lblMemory()->setText(word);
    if (command == "close")
        frmMenuStampa->windowHandle()->close();
    else
        click(frmMenuStampa, command.constData());

    const QList<QWidget *> visible = visibleWindows();
    // Exactly one window must be visible after any route, whether a composer or frmAvvio.
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first()->objectName(), shown);
    QVERIFY(frmMenuStampa->isHidden());
    QCOMPARE(frmMenuStampa->lblMemory()->text(), QStringLiteral("avvio"));
    // A composer is shown with its sheet empty.
    if (auto *c = qobject_cast<TfrmEtichette *>(visible.first())) {
        QVERIFY(c->slotLabel(QStringLiteral("titNome_A"))->text().isEmpty());
        // An empty slot's picture is the blank picture: it shares imgBianco's bitmap.
        QCOMPARE(c->slotPicture(u'A')->bitmap(), c->imgBianco()->bitmap());
    }
}

void TstSizeMenu::routeWordNeverOutlastsAClosing()
{
    // Small size, back to the main menu from the composer, then the menu again and Esci: the main menu.
    openSizeMenu();
    click(frmMenuStampa, "btnStampa_P");
    QVERIFY(frmEtichette_P->isVisible());
    frmEtichette_P->slotLabel(QStringLiteral("titNome_C"))->setText(QStringLiteral("Vaso"));
    // Leaves the composer with text still in slot C. The later reopening shows that this text does
    // not survive.
    click(frmEtichette_P, "imgEsci");
    QCOMPARE(visibleWindows(), QList<QWidget *>{frmAvvio});

    openSizeMenu("btnStampaEtichette");
    QCOMPARE(visibleWindows(), QList<QWidget *>{frmMenuStampa});
    // Esci must go to the main menu, even though the last route taken led to a composer.
    click(frmMenuStampa, "imgEsci");
    QCOMPARE(visibleWindows(), QList<QWidget *>{frmAvvio});

    // The same size again: the earlier sheet is gone.
    openSizeMenu();
    click(frmMenuStampa, "btnStampa_P");
    QCOMPARE(visibleWindows(), QList<QWidget *>{frmEtichette_P});
    QVERIFY(frmEtichette_P->slotLabel(QStringLiteral("titNome_C"))->text().isEmpty());
    // No message box may appear anywhere along this sequence.
    QVERIFY(m_messages->shown().isEmpty());
}

void TstSizeMenu::helpOpensTheLabelPrintingTopic()
{
    openSizeMenu();
    bool seen = false;
    // The zero-delay timer fires inside the help window's own event loop, because the click below
    // blocks while that modal window is open. Closing it is what lets the click return.
    QTimer::singleShot(0, [&] {
        auto *help = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget());
        QVERIFY(help);
        seen = true;
        QCOMPARE(help->parentWidget(), frmMenuStampa);
        QCOMPARE(help->lblTitolo()->text(), HelpTopics::title(HelpTopic::StampaEtichette));
        help->close();
    });
    click(frmMenuStampa, "imgGuida");
    // Proves the timer body really ran, since its checks could otherwise be skipped silently.
    QVERIFY(seen);
    // The menu stays, with its route word.
    QCOMPARE(visibleWindows(), QList<QWidget *>{frmMenuStampa});
    QCOMPARE(frmMenuStampa->lblMemory()->text(), QStringLiteral("avvio"));
}

void TstSizeMenu::artworkIsDrawnOnceAndShared()
{
    // The same picture in several windows, even under different names, is one drawing.
    auto bits = [](QWidget *window, const char *name) { return find<ImageBox>(window, name)->bitmap().constBits(); };
    // Equal constBits pointers mean the QImages share one pixel buffer. This first check makes
    // sure that buffer is not null, so the comparisons below cannot pass on two empty images.
    QVERIFY(bits(frmMenuStampa, "imgGuida"));
    QCOMPARE(bits(frmEtichette_G, "imgGuida"), bits(frmMenuStampa, "imgGuida"));
    QCOMPARE(bits(frmEtichette_P, "imgEsci"), bits(frmMenuStampa, "imgEsci"));
    QCOMPARE(bits(frmMenuStampa, "imgStampaEtichette"), bits(frmAvvio, "imgStampaEtichette"));
    // Slot 9 of the medium composer and slot 1 of the small composer show the same outline
    // drawing, under different names.
    QCOMPARE(bits(frmEtichette_M, "icoEtichetta09"), bits(frmEtichette_P, "icoEtichetta01"));
    QCOMPARE(frmEtichette_M->imgBianco()->bitmap().constBits(), frmEtichette_P->imgBianco()->bitmap().constBits());
    // One drawing per size: the large outline and eraser are drawn apart.
    QCOMPARE(find<ImageBox>(frmEtichette_G, "icoEtichetta01")->bitmap().size(), QSize(218, 284));
    // The large outline is 218 by 284 and the small one 144 by 188, so sizes do not share one
    // scaled drawing.
    QCOMPARE(find<ImageBox>(frmEtichette_P, "icoEtichetta01")->bitmap().size(), QSize(144, 188));
    QCOMPARE(find<ImageBox>(frmEtichette_G, "icoGomma01")->bitmap().size(), QSize(76, 48));
    QCOMPARE(find<ImageBox>(frmEtichette_M, "icoGomma01")->bitmap().size(), QSize(24, 16));

    // A picture given to a box is its own: the shared drawing does not change.
    ImageBox *outline = find<ImageBox>(frmEtichette_M, "icoEtichetta01");
    QImage own(144, 188, QImage::Format_RGB32);
    own.fill(Qt::red);
    // Gives one outline box a red image of the same size.
    outline->setBitmap(own);
    // Slot 02 still reads white at the centre (72, 100), so the write did not reach the drawing
    // the other boxes share.
    QCOMPARE(QColor(find<ImageBox>(frmEtichette_M, "icoEtichetta02")->bitmap().pixel(72, 100)), QColor(Qt::white));
}

QTEST_MAIN(TstSizeMenu)
#include "tst_sizemenu.moc"
