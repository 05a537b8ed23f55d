#include "idlehost.h"
#include "testdevice.h"

#include <am_global.h>
#include <qcopchannel.h>
#include <vynchannels.h>
#include <zjumpbox.h>
#include <zkbmainwidget.h>
#include <zlistbox.h>
#include <zscrollpanel.h>
#include <zsoftkey.h>
#include <ztouch.h>

#include <QDataStream>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QPointingDevice>
#include <QScroller>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const char azaanFile[] = "/setup/qd_azaan_hs.cfg";
const char idleFile[] = "/setup/vyn_idle.cfg";
const char messagesId[] = "220072c6-9008-468e-9968-11f3c50fa95e";
const char recentCallsId[] = "a12e4b0a-188e-4a2f-88cd-39c71d9ff2f9";

QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// A finger down and up at one point of a widget.
void tap(QWidget *widget, const QPoint &at)
{
    QTest::touchEvent(widget->window(), touchScreen()).press(0, widget->mapTo(widget->window(), at), widget->window());
    QTest::touchEvent(widget->window(), touchScreen()).release(0, widget->mapTo(widget->window(), at), widget->window());
}

// A finger drawn from one point to another in steps, then lifted: a flick.
void flick(QWidget *widget, const QPoint &from, const QPoint &to)
{
    QWidget *window = widget->window();
    QTest::touchEvent(window, touchScreen()).press(0, widget->mapTo(window, from), window);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(8);
        const QPoint at = from + (to - from) * i / steps;
        QTest::touchEvent(window, touchScreen()).move(0, widget->mapTo(window, at), window);
    }
    QTest::touchEvent(window, touchScreen()).release(0, widget->mapTo(window, to), window);
}

// A full screen of one list of that many rows, shown.
ZListBox *listScreen(ZKbMainWidget &screen, int rows)
{
    auto *list = new ZListBox(QStringLiteral("%M"), &screen);
    for (int i = 0; i < rows; ++i)
        list->insertItem(new ZListBoxItem(list, QStringLiteral("Row %1").arg(i)));
    screen.setContentWidget(list);
    screen.show();
    return list;
}

// The applications the launcher announced, in order.
QStringList launched(const QSignalSpy &spy)
{
    QStringList ids;
    for (const QList<QVariant> &message : spy) {
        if (message.at(0).toByteArray() != VynMessage::Launched)
            continue;
        QDataStream stream(message.at(1).toByteArray());
        QString id;
        stream >> id;
        ids << id;
    }
    return ids;
}

} // namespace

class tst_Touch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tapOpensARow();
    void flickScrollsWithoutOpening();
    void flickScrollsAPanel();
    void tapPressesASoftKey_data();
    void tapPressesASoftKey();
    void homeScreen();
    void letterPad();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_Touch::initTestCase()
{
    // Before any list: a list takes flicks where the application has a touch screen.
    QVERIFY(touchScreen());
}

void tst_Touch::init()
{
    m_device = std::make_unique<TestDevice>();
    qputenv("VYN_LAUNCH_DRY_RUN", "1");
}

void tst_Touch::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_device.reset();
    qunsetenv("VYN_LAUNCH_DRY_RUN");
}

void tst_Touch::tapOpensARow()
{
    ZKbMainWidget screen;
    ZListBox *list = listScreen(screen, 4);
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QSignalSpy selected(list, &ZListBox::selected);

    tap(list, QPoint(40, list->rowHeight() * 2 + 5));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().at(0).toInt(), 2);
    QCOMPARE(list->currentItem(), 2);

    // Below the last row: nothing.
    tap(list, QPoint(40, list->rowHeight() * 4 + 5));
    QCOMPARE(selected.count(), 1);
}

void tst_Touch::flickScrollsWithoutOpening()
{
    ZKbMainWidget screen;
    ZListBox *list = listScreen(screen, 60);
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QSignalSpy selected(list, &ZListBox::selected);
    const int current = list->currentItem();

    flick(list, QPoint(100, list->height() - 10), QPoint(100, 10));
    const int atRelease = list->scrollOffset();
    QVERIFY2(atRelease > 0, "the rows follow the finger");
    // Inertia: the rows go on after the finger has left, then stop.
    QTRY_VERIFY(list->scrollOffset() > atRelease);
    QScroller *scroller = QScroller::scroller(list);
    QTRY_COMPARE_WITH_TIMEOUT(scroller->state(), QScroller::Inactive, 10000);
    QVERIFY(list->topRow() > 0);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(list->currentItem(), current);

    // The keys still move the current row into view.
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(list->currentItem() >= list->topRow());
}

void tst_Touch::flickScrollsAPanel()
{
    // The detail screens (prayer times, the Islamic calendar) scroll by a finger too.
    ZKbMainWidget screen;
    ZScrollPanel *panel = screen.getContentWidget(true);
    auto *column = new QVBoxLayout(panel->viewport());
    for (int i = 0; i < 40; ++i)
        column->addWidget(new QLabel(QStringLiteral("Line %1").arg(i)));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QWidget *viewport = panel->QScrollArea::viewport();
    flick(viewport, QPoint(100, viewport->height() - 10), QPoint(100, 10));
    QTRY_VERIFY(panel->verticalScrollBar()->value() > 0);
}

void tst_Touch::tapPressesASoftKey_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<double>("across");
    QTest::addColumn<int>("leftClicks");
    QTest::addColumn<int>("rightClicks");

    QTest::newRow("on the left label") << "Select" << "Back" << 0.05 << 1 << 0;
    QTest::newRow("on the right label") << "Select" << "Back" << 0.95 << 0 << 1;
    QTest::newRow("beside the left label") << "Select" << "Back" << 0.4 << 1 << 0;
    QTest::newRow("beside the right label") << "Select" << "Back" << 0.6 << 0 << 1;
    QTest::newRow("the half of a key with no text") << "" << "Back" << 0.3 << 0 << 0;
}

void tst_Touch::tapPressesASoftKey()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(double, across);
    QFETCH(int, leftClicks);
    QFETCH(int, rightClicks);

    ZKbMainWidget screen;
    ZSoftKey *keys = screen.getSoftKey(true);
    keys->setText(ZSoftKey::Left, left);
    keys->setText(ZSoftKey::Right, right);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QSignalSpy leftSpy(keys, SIGNAL(leftClicked()));
    QSignalSpy rightSpy(keys, SIGNAL(rightClicked()));

    tap(keys, QPoint(int(keys->width() * across), keys->height() / 2));
    QCOMPARE(leftSpy.count(), leftClicks);
    QCOMPARE(rightSpy.count(), rightClicks);
}

void tst_Touch::homeScreen()
{
    QVERIFY(m_device->writeFile(QString::fromLatin1(azaanFile),
                                "[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_MSG=1\nHGM_HSA_CALENDER=1\n"
                                "HGM_HSA_EVENT=1\nHGM_HSA_MEDIA=1\nHGM_HSA_CITY=Abu Dhabi\n"));
    QVERIFY(m_device->writeFile(QString::fromLatin1(idleFile), "[NaviKeyPlugin]\nShowIcons=false\n"));
    // As the phone has them: the shortcuts in the room under the Azaan panel, a layer where they meet.
    QVERIFY(m_device->writeFile(QString::fromLatin1(IdleHost::configPath),
                                "[Plugins]\nList=libazaan_plugin.so;libshortcut_plugin.so\n"
                                "[libazaan_plugin.so]\nName=Azaan\n"
                                "[libshortcut_plugin.so]\nName=Shortcut\nArea=free\n"));
    std::unique_ptr<HomeScreenHost> host = IdleHost::start();
    QVERIFY(host);
    QWidget *azaan = host->container(QStringLiteral("Azaan"));
    QWidget *shortcuts = host->container(QStringLiteral("Shortcut"));
    QVERIFY(azaan && shortcuts);
    QWidget *icons = shortcuts->findChild<QWidget *>(QStringLiteral("shortcutWidget"));
    QVERIFY(icons);
    QSignalSpy launcher(new QCopChannel(AM_Global::getLauncherChannel(), this), &QCopChannel::received);

    // A tap on the messages row, second from the top of five, opens the messages.
    const int pitch = 22;
    tap(azaan, QPoint(60, azaan->height() - 3 * pitch - pitch / 2));
    QVERIFY(IdleHost::sendAndWait(VynChannel::Launcher, "barrier"));
    QCOMPARE(launched(launcher), QStringList { messagesId });
    launcher.clear();

    // Hidden icons cannot be tapped: the right icon's place opens what shows there, if anything.
    const QPoint rightIcon(shortcuts->width() - 17, shortcuts->height() / 2);
    tap(shortcuts, rightIcon);
    QVERIFY(IdleHost::sendAndWait(VynChannel::Launcher, "barrier"));
    QVERIFY(!launched(launcher).contains(QLatin1String(recentCallsId)));
    QCOMPARE(icons->property("revealed").toBool(), false);
    launcher.clear();

    // A long press on the wallpaper shows the shortcut layer, and opens nothing.
    QWidget *window = host->window();
    const QPoint wallpaper(5, host->height() - 60);
    QTest::touchEvent(window, touchScreen()).press(0, wallpaper, window);
    QTRY_VERIFY_WITH_TIMEOUT(icons->property("revealed").toBool(), 3000);
    QTest::touchEvent(window, touchScreen()).release(0, wallpaper, window);
    QVERIFY(shortcuts->isVisible());

    // Now the right icon starts its application, once.
    tap(shortcuts, rightIcon);
    QVERIFY(IdleHost::sendAndWait(VynChannel::Launcher, "barrier"));
    QCOMPARE(launched(launcher), QStringList { recentCallsId });
    QCOMPARE(icons->property("selectedIcon").toInt(), 1);
    launcher.clear();

    // A tap beside the layer hides it again and opens nothing under it.
    tap(host.get(), wallpaper);
    QVERIFY(IdleHost::sendAndWait(VynChannel::Launcher, "barrier"));
    QCOMPARE(launched(launcher), QStringList());
    QCOMPARE(icons->property("revealed").toBool(), false);
}

void tst_Touch::letterPad()
{
    // A search field on a panel with no keyboard of the system: a tap in it brings the letters,
    // they type, and the done key gives the list its keys back.
    qputenv("VYN_LETTER_PAD", "on");
    ZKbMainWidget screen;
    auto *box = new QWidget(&screen);
    auto *layout = new QVBoxLayout(box);
    auto *list = new ZListBox(QStringLiteral("%M"), box);
    layout->addWidget(list, 1);
    auto *find = new ZJumpBox(QStringLiteral("Find: "), box);
    layout->addWidget(find);
    screen.setContentWidget(box);
    list->setFocus();
    find->setTouchEntry(true);
    QSignalSpy typed(find, &ZJumpBox::sigTextChanged);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(find->isVisible());
    QVERIFY(!find->letterPad());

    tap(find->getLineEdit(), QPoint(10, 5));
    QTRY_VERIFY(find->letterPad() && find->letterPad()->isVisible());
    const auto keys = find->letterPad()->findChildren<QPushButton *>();
    QCOMPARE(keys.size(), 26 + 3);
    for (int letter : { 11, 4, 4, 27 }) // l, e, e, backspace
        tap(keys.at(letter), keys.at(letter)->rect().center());
    QCOMPARE(find->text(), QStringLiteral("le"));
    QCOMPARE(typed.last().at(0).toString(), QStringLiteral("le"));
    QVERIFY(find->getLineEdit()->hasFocus());

    tap(keys.last(), keys.last()->rect().center());
    QVERIFY(!find->letterPad()->isVisible());
    QVERIFY(list->hasFocus());
    // The field stays for the next search.
    QVERIFY(find->isVisible());
    qunsetenv("VYN_LETTER_PAD");
}

QTEST_MAIN(tst_Touch)
#include "tst_touch.moc"
