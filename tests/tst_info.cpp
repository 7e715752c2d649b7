/*
 * Tests the information window, the credits (splash) window and the main menu's picture buttons.
 * The fixture's opener records each address a window asks to open, and the tests compare those
 * entries. Each test builds its own windows and drives them with mouse events. It checks layout,
 * the link's colour while it is pressed and after release, and how many addresses were recorded.
 * cleanup fails the test if any message was shown.
 */
#include "app/Maker.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "platform/ImageBox.h"
#include "platform/TextLink.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The link's resting colour, which it returns to after every release.
const QColor kDarkBlue(0x00, 0x00, 0x8B);
// The link's colour while a press on the link or on its icon is held.
const QColor kOrange(0xFF, 0xA5, 0x00);

} // namespace

class TstInfo : public QObject, protected WindowTestFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowsAsDesigned();
    void linkAndIconOpenTheSameAddress_data();
    void linkAndIconOpenTheSameAddress();
    void pressingTheIconColoursTheLink();
    void doubleClickIsTwoPressesOnLinkAndIcon_data();
    void doubleClickIsTwoPressesOnLinkAndIcon();
    void mainMenuOpensFreshWindowsAndTheSite();
};

void TstInfo::init()
{
    // The Opener option provides m_opener, whose opened list gains one entry for each address a
    // window tries to open.
    setUp(Opener);
}

void TstInfo::cleanup()
{
    // None of these windows may show a message.
    const bool silent = m_messages->shown().isEmpty();
    tearDown();
    QVERIFY(silent);
}

void TstInfo::windowsAsDesigned()
{
    TfrmInfo info;
    QCOMPARE(info.windowTitle(), QStringLiteral(" Informazioni su Velmarin"));
    QCOMPARE(info.size(), QSize(473, 579));
    // Each row gives a child's object name, position and size.
    checkDesign(&info, {
        {"btnChiudi", {280, 504}, {161, 41}},
        {"imgEmail", {15, 531}, {23, 16}},
    });
    // The empty braces skip size and font, so only the position and the text are checked. The link
    // text is the e-mail address.
    checkDesign<TextLink>(&info, {{"lnkWeb", {46, 528}, {}, {}, Maker::email()}});
    auto *mail = find<TextLink>(&info, "lnkWeb");
    QVERIFY(mail->font().underline());
    QCOMPARE(mail->color(), kDarkBlue);

    TfrmSplash splash;
    QCOMPARE(splash.windowTitle(), QStringLiteral(" Velmarin - ") + Maker::creditLine());
    QCOMPARE(splash.size(), QSize(661, 467));
    checkDesign(&splash, {{"imgLogo", {8, 8}, {625, 380}}});
    checkDesign<TextLink>(&splash, {{"lnkWeb", {54, 409}}});
    // Both addresses must use the reserved .example domain.
    QVERIFY(Maker::webSite().endsWith(QStringLiteral(".example")));
    QVERIFY(Maker::email().endsWith(QStringLiteral(".example")));
}

void TstInfo::linkAndIconOpenTheSameAddress_data()
{
    QTest::addColumn<bool>("credits");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("argument");
    // The whole argument, quotes included, must be what the link and the icon both pass to the
    // opener.
    const QString mail = QStringLiteral("\"mailto:info@velmarin.example?subject=Software Velmarin&body=Salve, desidererei "
                                        "avere le seguenti informazioni sul software in oggetto:\"");
    QTest::newRow("information") << false << "imgEmail" << mail;
    QTest::newRow("credits") << true << "imgWeb" << Maker::webSite();
}

void TstInfo::linkAndIconOpenTheSameAddress()
{
    QFETCH(bool, credits);
    QFETCH(QString, icon);
    QFETCH(QString, argument);
    // Both window types are held through their Form base, so one body of steps covers either data
    // row.
    std::unique_ptr<Form> w;
    if (credits)
        w = std::make_unique<TfrmSplash>();
    else
        w = std::make_unique<TfrmInfo>();
    w->show();
    auto *link = find<TextLink>(w.get(), "lnkWeb");
    // The link and then the icon are each clicked once, and each must record the same argument.
    // That gives the two equal entries checked below.
    click(link);
    click<ImageBox>(w.get(), icon);
    QCOMPARE(m_opener->opened, (QStringList{argument, argument}));
    QCOMPARE(link->color(), kDarkBlue);
    QVERIFY(w->isVisible()); // the window stays open

    // Closing only hides the window. The object stays alive, which is why w can still be queried.
    click<QPushButton>(w.get(), "btnChiudi");
    QVERIFY(!w->isVisible());
}

void TstInfo::pressingTheIconColoursTheLink()
{
    TfrmSplash splash;
    splash.show();
    auto *link = find<TextLink>(&splash, "lnkWeb");
    auto *icon = find<ImageBox>(&splash, "imgWeb");
    // A press on the icon colours the link too, so the two share one pressed look.
    QTest::mousePress(icon, Qt::LeftButton);
    QCOMPARE(link->color(), kOrange);
    QTest::mouseRelease(icon, Qt::LeftButton);
    QCOMPARE(link->color(), kDarkBlue);
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(link->color(), kOrange);
    // Released outside: no click, but the colour goes back.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(link->color(), kDarkBlue);
    // Only the icon's completed click opened the site. The link's press with an outside release
    // added nothing.
    QCOMPARE(m_opener->opened, QStringList{Maker::webSite()});
}

void TstInfo::doubleClickIsTwoPressesOnLinkAndIcon_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("link") << "lnkWeb";
    QTest::newRow("icon") << "imgEmail";
}

// The second press of a double click arrives as a double-click event; on the
// icon as on the link it colours the link and its release clicks again.
void TstInfo::doubleClickIsTwoPressesOnLinkAndIcon()
{
    QFETCH(QString, target);
    TfrmInfo info;
    info.show();
    auto *link = find<TextLink>(&info, "lnkWeb");
    // The untyped find returns the widget named by the data row, whether it is the link or the
    // icon.
    auto *w = find(&info, target);
    QTest::mousePress(w, Qt::LeftButton);
    QCOMPARE(link->color(), kOrange);
    QTest::mouseRelease(w, Qt::LeftButton);
    QCOMPARE(link->color(), kDarkBlue);
    QTest::mouseDClick(w, Qt::LeftButton);
    QCOMPARE(link->color(), kOrange);
    QTest::mouseRelease(w, Qt::LeftButton);
    QCOMPARE(link->color(), kDarkBlue);
    // One entry comes from the first press and release. The second comes from the double click and
    // its release.
    QCOMPARE(m_opener->opened, (QStringList{TfrmInfo::mailLink(), TfrmInfo::mailLink()}));
}

void TstInfo::mainMenuOpensFreshWindowsAndTheSite()
{
    // The main menu is kept in the shared frmAvvio pointer, so the windows it opens can be
    // parented to it.
    frmAvvio = new TfrmAvvio();
    frmAvvio->show();
    click<ImageBox>(frmAvvio, "imgSito");
    QCOMPARE(m_opener->opened, QStringList{Maker::webSite()});

    struct Opening
    {
        const char *image;
        const char *window;
    };
    // The information window is opened twice, to show that a second opening builds a new window
    // after the first one was destroyed.
    const Opening openings[] = {{"imgInfo", "frmInfo"}, {"imgCopyright", "frmSplash"}, {"imgInfo", "frmInfo"}};
    for (const Opening &o : openings) {
        // The first lambda's click opens the window. The second lambda gets that window while it
        // is up, checks it, and closes it with btnChiudi.
        withModal<Form>([&] { click<ImageBox>(frmAvvio, o.image); }, [&](Form *w) {
            QCOMPARE(w->objectName(), QString::fromLatin1(o.window));
            QCOMPARE(w->parentWidget(), frmAvvio);
            click<QPushButton>(w, "btnChiudi");
        });
        // Destroyed when it returns.
        QVERIFY(frmAvvio->findChildren<Form *>().isEmpty());
    }
    // Opening and closing the child windows leaves the main menu shown.
    QVERIFY(frmAvvio->isVisible());
    delete frmAvvio;
    // The pointer is reset after the delete, so nothing later holds a dangling main menu.
    frmAvvio = nullptr;
}

QTEST_MAIN(TstInfo)
#include "tst_info.moc"
