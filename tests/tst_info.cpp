#include "app/Maker.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "platform/ImageBox.h"
#include "platform/TextLink.h"
#include "platform/testing/RecordingOpener.h"
#include "platform/testing/ScriptedMessages.h"
#include "platform/testing/TestFolder.h"
#include "tests/support/OpenerFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kOrange(0xFF, 0xA5, 0x00);

} // namespace

class TstInfo : public QObject, protected OpenerFixture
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
    setUpStandIns();
}

void TstInfo::cleanup()
{
    tearDownStandIns();
}

void TstInfo::windowsAsDesigned()
{
    TfrmInfo info;
    QCOMPARE(info.windowTitle(), QStringLiteral(" Informazioni su Velmarin"));
    QCOMPARE(info.size(), QSize(473, 579));
    QCOMPARE(info.findChild<QWidget *>(QStringLiteral("btnChiudi"))->geometry(), QRect(280, 504, 161, 41));
    QCOMPARE(info.findChild<QWidget *>(QStringLiteral("imgEmail"))->geometry(), QRect(15, 531, 23, 16));
    auto *mail = info.findChild<TextLink *>(QStringLiteral("lnkWeb"));
    QCOMPARE(mail->text(), Maker::email());
    QCOMPARE(mail->pos(), QPoint(46, 528));
    QVERIFY(mail->font().underline());
    QCOMPARE(mail->color(), kDarkBlue);

    TfrmSplash splash;
    QCOMPARE(splash.windowTitle(), QStringLiteral(" Velmarin - ") + Maker::creditLine());
    QCOMPARE(splash.size(), QSize(661, 467));
    QCOMPARE(splash.findChild<QWidget *>(QStringLiteral("imgLogo"))->geometry(), QRect(8, 8, 625, 380));
    QCOMPARE(splash.findChild<TextLink *>(QStringLiteral("lnkWeb"))->pos(), QPoint(54, 409));
    QVERIFY(Maker::webSite().endsWith(QStringLiteral(".example")));
    QVERIFY(Maker::email().endsWith(QStringLiteral(".example")));
}

void TstInfo::linkAndIconOpenTheSameAddress_data()
{
    QTest::addColumn<bool>("credits");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("argument");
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
    std::unique_ptr<Form> w;
    if (credits)
        w = std::make_unique<TfrmSplash>();
    else
        w = std::make_unique<TfrmInfo>();
    w->show();
    auto *link = w->findChild<TextLink *>(QStringLiteral("lnkWeb"));
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(w->findChild<ImageBox *>(icon), Qt::LeftButton);
    QCOMPARE(m_opener->opened, (QStringList{argument, argument}));
    QCOMPARE(link->color(), kDarkBlue);
    QVERIFY(w->isVisible()); // the window stays open

    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    QVERIFY(!w->isVisible());
}

void TstInfo::pressingTheIconColoursTheLink()
{
    TfrmSplash splash;
    splash.show();
    auto *link = splash.findChild<TextLink *>(QStringLiteral("lnkWeb"));
    auto *icon = splash.findChild<ImageBox *>(QStringLiteral("imgWeb"));
    QTest::mousePress(icon, Qt::LeftButton);
    QCOMPARE(link->color(), kOrange);
    QTest::mouseRelease(icon, Qt::LeftButton);
    QCOMPARE(link->color(), kDarkBlue);
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(link->color(), kOrange);
    // Released outside: no click, but the colour goes back.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(link->color(), kDarkBlue);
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
    auto *link = info.findChild<TextLink *>(QStringLiteral("lnkWeb"));
    auto *w = info.findChild<QWidget *>(target);
    const QPoint c = w->rect().center();
    auto send = [&](QEvent::Type type) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, c, w->mapToGlobal(c), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress);
    QCOMPARE(link->color(), kOrange);
    send(QEvent::MouseButtonRelease);
    QCOMPARE(link->color(), kDarkBlue);
    send(QEvent::MouseButtonDblClick);
    QCOMPARE(link->color(), kOrange);
    send(QEvent::MouseButtonRelease);
    QCOMPARE(link->color(), kDarkBlue);
    QCOMPARE(m_opener->opened, (QStringList{TfrmInfo::mailLink(), TfrmInfo::mailLink()}));
}

void TstInfo::mainMenuOpensFreshWindowsAndTheSite()
{
    frmAvvio = new TfrmAvvio();
    frmAvvio->show();
    QTest::mouseClick(frmAvvio->findChild<ImageBox *>(QStringLiteral("imgSito")), Qt::LeftButton);
    QCOMPARE(m_opener->opened, QStringList{Maker::webSite()});

    struct Opening
    {
        const char *image;
        const char *window;
    };
    const Opening openings[] = {{"imgInfo", "frmInfo"}, {"imgCopyright", "frmSplash"}, {"imgInfo", "frmInfo"}};
    for (const Opening &o : openings) {
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            auto *w = qobject_cast<Form *>(QApplication::activeModalWidget());
            QVERIFY(w);
            checked = true;
            QCOMPARE(w->objectName(), QString::fromLatin1(o.window));
            QCOMPARE(w->parentWidget(), frmAvvio);
            w->findChild<QPushButton *>(QStringLiteral("btnChiudi"))->click();
        });
        QTest::mouseClick(frmAvvio->findChild<ImageBox *>(QString::fromLatin1(o.image)), Qt::LeftButton);
        QVERIFY(checked);
        // Destroyed when it returns.
        QVERIFY(frmAvvio->findChildren<Form *>().isEmpty());
    }
    QVERIFY(frmAvvio->isVisible());
    delete frmAvvio;
    frmAvvio = nullptr;
}

QTEST_MAIN(TstInfo)
#include "tst_info.moc"
