/*
 * Drives the idle screen's date plugin, mostly through a HomeScreenHost started from a plugin list
 * that IdleHost writes, with the clock held by ZSystemClock and its timers fired by hand. The
 * plugin keeps a minute timer and, in the last minute before midnight, a second timer that redraws
 * every second until the new day's first minute tick. The tests check this across days, hiding,
 * suspension and clock changes. Others check that the container widens or narrows with the date
 * text while keeping its right edge, where the geometry answer places it for each layout setting
 * and theme, how it mirrors right-to-left, that reading its activation writes nothing, and that it
 * accepts calls in any order.
 */
#include <clocklayout.h>
#include <datelayout.h>
#include <homescreenhost.h>
#include <hsplugin.h>
#include <hspluginlibrary.h>
#include <util_datetime.h>
#include <vynchannels.h>
#include <zglobal.h>
#include <zsystemclock.h>

#include "fakepluginsite.h"
#include "idlehost.h"
#include "testdevice.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

class tst_HSPluginDate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void midnight_data();
    void midnight();
    void midnightInRealTime();
    void timeSetIntoTheLastMinute();
    void widthFollowsTheText_data();
    void widthFollowsTheText();
    void layout_data();
    void layout();
    void underTheClock();
    void readingSide_data();
    void readingSide();
    void readingWritesNothing();
    void callsInAnyOrder();

private:
    // Writes the host's plugin list, then starts the host. Returns true only when the host, the
    // Date plugin's object and its container all exist, so the helpers below may use them.
    bool startHost(const QStringList &libraries = { QStringLiteral("libdate_plugin.so") });
    void setTime(const QDate &date, const QTime &time) { ZSystemClock::setFixed(QDateTime(date, time)); }
    QObject *plugin() { return IdleHost::pluginObject(*m_host, QStringLiteral("Date")); }
    QTimer *timer(const char *name) { return IdleHost::timer(*m_host, QStringLiteral("Date"), name); }
    QWidget *container() { return m_host->container(QStringLiteral("Date")); }
    // dateText and redrawCount are properties the plugin exposes, read here by name; redrawCount
    // counts redraws.
    QString shownDate() { return plugin()->property("dateText").toString(); }
    int redraws() { return plugin()->property("redrawCount").toInt(); }

    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<HomeScreenHost> m_host;
};

void tst_HSPluginDate::init()
{
    m_device = std::make_unique<TestDevice>();
    // 24-hour time and yyyy-MM-dd dates, so shownDate can be compared with QDate::toString in that
    // format.
    QVERIFY(m_device->writeFile(UTIL_DateTime::settingsFile(), "[DateTime]\nTimeFormat=24\nDateFormat=yyyy-MM-dd\n"));
    // 10:09 is far from midnight, so tests that start the host without setting a time begin with
    // the second timer off.
    setTime(QDate(2024, 6, 1), QTime(10, 9));
}

void tst_HSPluginDate::cleanup()
{
    // The host goes first, then pending deferred deletions run while the device still exists; only
    // after that is the device removed.
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_device.reset();
}

bool tst_HSPluginDate::startHost(const QStringList &libraries)
{
    if (!IdleHost::writeConfig(*m_device, libraries))
        return false;
    m_host = IdleHost::start();
    return m_host && plugin() && container();
}

void tst_HSPluginDate::midnight_data()
{
    QTest::addColumn<QTime>("shownAt");
    QTest::addColumn<int>("nights");

    // 23:58:30 is before the last minute, so the second timer starts only at the next minute tick.
    // 23:59:10 is inside it, so the second timer runs from the show.
    QTest::newRow("shown at 23:58:30") << QTime(23, 58, 30) << 1;
    QTest::newRow("shown at 23:59:10") << QTime(23, 59, 10) << 1;
    // The three nights run from 2024-02-28 to 02-29, 03-01 and 03-02, through the leap day. Each
    // later night also hides, shows, suspends and resumes the plugin.
    QTest::newRow("three nights, hidden and shown in the last minute") << QTime(23, 58, 30) << 3;
}

void tst_HSPluginDate::midnight()
{
    QFETCH(QTime, shownAt);
    QFETCH(int, nights);

    QDate today(2024, 2, 28);
    setTime(today, shownAt);
    QVERIFY(startHost());
    QTimer *minute = timer("minuteTimer");
    QTimer *second = timer("secondTimer");
    QVERIFY(minute && second);
    QVERIFY(minute->isActive());
    // Due just after the next minute starts, with the other views' minute ticks.
    QCOMPARE(minute->interval(), (60 - shownAt.second()) * 1000 + ZSystemClock::MinuteTickDelayMs);
    // At 23:59:10 the second timer is already running when the plugin is shown.
    QCOMPARE(second->isActive(), shownAt >= QTime(23, 59));

    for (int night = 0; night < nights; ++night) {
        const QDate tomorrow = today.addDays(1);
        if (shownAt < QTime(23, 59)) {
            // The minute tick a minute after the show starts the per-second redraws.
            setTime(today, shownAt.addSecs(60));
            // With the clock at 23:59:30, firing the minute timer must start the second timer.
            QVERIFY(IdleHost::fire(minute));
        }
        QVERIFY(second->isActive());
        // A one-second interval, however the second timer was started.
        QCOMPARE(second->interval(), 1000);
        if (night > 0) {
            // Hidden and shown again, and suspended and resumed, inside the last minute.
            QVERIFY(m_host->hidePlugin(QStringLiteral("Date")));
            QVERIFY(!second->isActive());
            QVERIFY(m_host->showPlugin(QStringLiteral("Date")));
            // Suspension stops the second timer, and resuming inside the last minute starts it
            // again, as showing does.
            m_host->setSuspended(true);
            QVERIFY(!second->isActive());
            m_host->setSuspended(false);
            QVERIFY(second->isActive());
        }

        // One redraw a second, however many nights and activations went before.
        setTime(today, QTime(23, 59, 59, 500));
        // Counted from here, so redraws from earlier nights and activations do not matter.
        int before = redraws();
        QVERIFY(IdleHost::fire(second));
        QCOMPARE(redraws(), before + 1);
        // Half a second before midnight, the old date still shows.
        QCOMPARE(shownDate(), today.toString(QStringLiteral("yyyy-MM-dd")));
        // The next second tick falls within a second of midnight and shows the new day.
        setTime(tomorrow, QTime(0, 0, 0, 500));
        QVERIFY(IdleHost::fire(second));
        QCOMPARE(redraws(), before + 2);
        QCOMPARE(shownDate(), tomorrow.toString(QStringLiteral("yyyy-MM-dd")));

        // The first minute tick after midnight ends the per-second redraws.
        setTime(tomorrow, QTime(0, 0, shownAt.second()));
        QVERIFY(IdleHost::fire(minute));
        QVERIFY(!second->isActive());
        QVERIFY(minute->isActive());
        before = redraws();
        // This wait is longer than the one-second interval, so a second timer still firing would
        // raise the count.
        QTest::qWait(1100);
        QCOMPARE(redraws(), before);

        today = tomorrow;
        // Every later night starts at 23:58:30, so each passes through the minute-tick branch.
        shownAt = QTime(23, 58, 30);
        setTime(today, shownAt);
    }
}

void tst_HSPluginDate::midnightInRealTime()
{
    // The platform clock runs, a few seconds before midnight (an emulated ARM build starts slowly).
    const QDateTime midnight(QDate(2024, 9, 10), QTime(0, 0));
    // An offset, not a fixed time: the clock keeps running from five seconds before midnight,
    // 2024-09-09 23:59:55.
    ZSystemClock::setOffset(QDateTime::currentDateTime().secsTo(midnight) - 5);
    QVERIFY(startHost());
    // 23:59:55 is inside the last minute, so the second timer runs from the start.
    QVERIFY(timer("secondTimer")->isActive());
    QCOMPARE(shownDate(), QStringLiteral("2024-09-09"));
    // Allows up to 15 seconds for a slow start. The check below then requires a clock reading
    // under 1200 ms past midnight, one second-timer interval plus 200 ms.
    QTRY_COMPARE_WITH_TIMEOUT(shownDate(), QStringLiteral("2024-09-10"), 15000);
    // Within a second of midnight on the platform clock.
    QVERIFY(ZSystemClock::currentDateTime() < midnight.addMSecs(1000 + 200));
}

void tst_HSPluginDate::timeSetIntoTheLastMinute()
{
    QVERIFY(startHost());
    // The host started at init's 10:09, so there is no second timer yet.
    QVERIFY(!timer("secondTimer")->isActive());
    // Set by the user (or the network) into the last minute: no waiting for the next minute tick.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(23, 59, 40)));
    // TimeInfoChanged on the system channel makes the plugin check the time at once, without
    // waiting for a tick.
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::TimeInfoChanged));
    QVERIFY(timer("secondTimer")->isActive());
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 2), QTime(8, 0)));
    // A payload the plugin cannot read still counts as a time change: 08:00 on the next day stops
    // the second timer and shows the new date.
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::TimeInfoChanged, "garbage"));
    QVERIFY(!timer("secondTimer")->isActive());
    QCOMPARE(shownDate(), QStringLiteral("2024-06-02"));

    // Hidden, nothing starts: the minute tick that would stop the second timer is off too.
    QVERIFY(m_host->hidePlugin(QStringLiteral("Date")));
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 2), QTime(23, 59, 40)));
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::TimeInfoChanged));
    QVERIFY(!timer("secondTimer")->isActive());
    QVERIFY(!timer("minuteTimer")->isActive());
    // Shown again in the last minute, the per-second redraws start at once.
    QVERIFY(m_host->showPlugin(QStringLiteral("Date")));
    QVERIFY(timer("secondTimer")->isActive());
}

void tst_HSPluginDate::widthFollowsTheText_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QByteArray>("nextFormat");
    QTest::addColumn<QDateTime>("next");
    QTest::addColumn<QString>("expected");

    // Across midnight with no format change: the LcdOn message makes the plugin redraw, and "Sep
    // 10" is one digit longer than "Sep 9".
    QTest::newRow("Sep 9 to Sep 10") << QByteArray("MMM d, yyyy") << QDateTime(QDate(2024, 9, 9), QTime(23, 59, 59))
                                     << QByteArray() << QDateTime(QDate(2024, 9, 10), QTime(0, 0, 1)) << "Sep 10, 2024";
    // Same moment with a new format: "09.09.2024" becomes the longer "Sep 9, 2024". The next row
    // goes the other way, from "Dec 30, 2024" to "30.12.2024".
    QTest::newRow("longer format") << QByteArray("dd.MM.yyyy") << QDateTime(QDate(2024, 9, 9), QTime(12, 0))
                                   << QByteArray("MMM d, yyyy") << QDateTime(QDate(2024, 9, 9), QTime(12, 0)) << "Sep 9, 2024";
    QTest::newRow("shorter format") << QByteArray("MMM d, yyyy") << QDateTime(QDate(2024, 12, 30), QTime(12, 0))
                                    << QByteArray("dd.MM.yyyy") << QDateTime(QDate(2024, 12, 30), QTime(12, 0)) << "30.12.2024";
}

void tst_HSPluginDate::widthFollowsTheText()
{
    QFETCH(QByteArray, format);
    QFETCH(QDateTime, first);
    QFETCH(QByteArray, nextFormat);
    QFETCH(QDateTime, next);
    QFETCH(QString, expected);

    QVERIFY(m_device->writeFile(UTIL_DateTime::settingsFile(), "[DateTime]\nDateFormat=" + format + "\n"));
    ZSystemClock::setFixed(first);
    QVERIFY(startHost());
    // Taken at the first show; every row must keep this right edge.
    const int rightEdge = container()->x() + container()->width();

    ZSystemClock::setFixed(next);
    if (nextFormat.isEmpty()) {
        QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::LcdOn));
    } else {
        // A format change arrives on its own channel after the settings file is rewritten.
        QVERIFY(m_device->writeFile(UTIL_DateTime::settingsFile(), "[DateTime]\nDateFormat=" + nextFormat + "\n"));
        QVERIFY(IdleHost::sendAndWait(VynChannel::DateTimeFormat, VynMessage::DateFormatChanged));
    }
    QCOMPARE(shownDate(), expected);
    // The whole text fits, right-aligned as before.
    const QFont font = DateLayout::read().font;
    // The container is exactly textWidth wide, and the next check shows this is more than the
    // text's advance.
    QCOMPARE(container()->width(), DateLayout::textWidth(font, expected));
    QVERIFY(QFontMetrics(font).horizontalAdvance(expected) < container()->width());
    // Equal right edges mean x moved by the change in width.
    QCOMPARE(container()->x() + container()->width(), rightEdge);
}

void tst_HSPluginDate::layout_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("theme");
    QTest::addColumn<QStringList>("plugins");
    // Where the date's bottom edge ends above the soft keys; -1: under the clock; -2: empty.
    QTest::addColumn<int>("gapAboveSoftKeys");
    // x is how far the right edge sits in from 320, the value the test compares against; it is not
    // checked for -2 and -3.
    QTest::addColumn<int>("x");

    // LayoutMgrType=1 puts the date in the bottom corner. Without the key, or with the text
    // "rectangle", the date goes under the clock.
    const QByteArray corner = "[Framework]\nLayoutMgrType=1\n";
    const QByteArray theme = "[Idle]\nPadding_Right=3\nPadding_Bottom=4\nSpacing_V3=1\nSpacing_V4=3\n";
    const QStringList none;
    const QStringList two { "IdleMusicPlayer", "Clock", "Screen3" };

    QTest::newRow("under the clock") << QByteArray() << theme << none << -1 << 3;
    QTest::newRow("layout read as text") << QByteArray("[Framework]\nLayoutMgrType=rectangle\n") << theme << none << -1 << 3;
    // In the corner with nothing below it, the gap is Padding_Bottom, here 4. With no
    // Padding_Bottom key it is the default 3.
    QTest::newRow("corner, no players") << corner << theme << none << 4 << 3;
    QTest::newRow("corner, no Padding_Bottom") << corner << QByteArray("[Idle]\n") << none << 3 << 3;
    // Each counted player adds 20, and the gap no longer follows Padding_Bottom: 21 for one player
    // and 41 for the two-player list.
    QTest::newRow("corner, one player") << corner << theme << QStringList { "IdleMusicPlayer" } << 20 + 1 << 3;
    QTest::newRow("corner, two players") << corner << theme << two << 40 + 1 << 3;
    // Pos_Clock=1 gives a gap of 3, even with the two-player list and Padding_Bottom=4.
    QTest::newRow("corner, clock at the bottom") << corner + "[ClockPlugin]\nPos_Clock=1\n" << theme << two << 3 << 3;
    // -3: an unknown clock place keeps the box's size but leaves it at the origin, and x is not
    // checked.
    QTest::newRow("corner, unknown clock place") << corner + "[ClockPlugin]\nPos_Clock=9\n" << theme << none << -3 << 0;
    // An unknown layout type answers an empty rectangle.
    QTest::newRow("unknown layout") << QByteArray("[Framework]\nLayoutMgrType=7\n") << theme << none << -2 << 0;
    // Unlike readIdleLayout, which keeps negative values, placement here gives the same 3 and 3 as
    // a missing key, both for negative and for too-large paddings.
    QTest::newRow("negative spacing") << corner << QByteArray("[Idle]\nPadding_Right=-50\nPadding_Bottom=-9\n") << none << 3 << 3;
    QTest::newRow("huge spacing") << corner << QByteArray("[Idle]\nPadding_Right=1000000\nPadding_Bottom=99999999999999\n") << none << 3 << 3;
}

void tst_HSPluginDate::layout()
{
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, theme);
    QFETCH(QStringList, plugins);
    QFETCH(int, gapAboveSoftKeys);
    QFETCH(int, x);

    // Written even when empty, so every row replaces the device's settings file.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), settings));
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/skins/default/homescreen.cfg"), theme));
    // Loaded straight from the library with no host, so only the plugin's geometry answer is under
    // test.
    HSPluginLibrary library(QStringLiteral(VYN_TEST_LIB_DIR "/libdate_plugin.so"));
    QVERIFY2(library.isLoaded(), qPrintable(library.errorString()));
    FakePluginSite site(QStringLiteral("Date"));
    // The site reports these names as the plugins present; the player and clock rows depend on
    // them.
    site.setPluginNames(plugins);
    HSPlugin *date = library.createInstance(&site);
    QVERIFY(date);
    const QRect before = site.containerWidget()->geometry();
    // Asked once, with the area the fake site offers.
    const QRect rect = date->geometry(FakePluginSite::offeredArea());
    // Before the first show the rectangle is only an answer.
    QCOMPARE(site.containerWidget()->geometry(), before);
    // Destroyed before the checks, since a failing QCOMPARE returns at once and would skip this
    // call.
    library.destroyInstance(date);

    if (gapAboveSoftKeys == -2) {
        QCOMPARE(rect, QRect(0, 0, 0, 0));
        return;
    }
    const DateLayout::Theme read = DateLayout::read();
    // The expected box is the text width of init's date "2024-06-01" by the font's height plus 2.
    const QSize box(DateLayout::textWidth(read.font, QStringLiteral("2024-06-01")), QFontMetrics(read.font).height() + 2);
    QCOMPARE(rect.size(), box);
    if (gapAboveSoftKeys == -3) {
        QCOMPARE(rect.topLeft(), QPoint(0, 0));
        return;
    }
    QCOMPARE(rect.left() + rect.width(), 320 - x);
    if (gapAboveSoftKeys == -1) {
        const int clockHeight = QFontMetrics(HomeScreenTheme::skinFont(ClockLayout::boxFontInfo())).height();
        QCOMPARE(rect.top(), 20 + clockHeight + 2);
        return;
    }
    // The bottom edge sits gapAboveSoftKeys pixels above the top of the rectangle
    // ZGlobal::getCstR() gives.
    QCOMPARE(rect.top() + rect.height(), ZGlobal::getCstR().top() - gapAboveSoftKeys);
}

void tst_HSPluginDate::underTheClock()
{
    // Azaan is loaded too, but shownPlugins below lists only Clock and Date.
    QVERIFY(startHost({ QStringLiteral("libclock_plugin.so"), QStringLiteral("libdate_plugin.so"),
                        QStringLiteral("libazaan_plugin.so") }));
    const QRect clock = m_host->container(QStringLiteral("Clock"))->geometry();
    const QRect date = container()->geometry();
    QVERIFY(!clock.intersects(date));
    QVERIFY(date.top() > clock.top());
    // The right edges are aligned: the date sits under the clock and below it, without overlap.
    QCOMPARE(date.left() + date.width(), clock.left() + clock.width());
    QCOMPARE(m_host->shownPlugins(), QStringList({ "Clock", "Date" }));
}

void tst_HSPluginDate::readingSide_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("english") << QByteArray("en-us") << false;
    QTest::newRow("arabic") << QByteArray("ar") << true;
}

void tst_HSPluginDate::readingSide()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, rightToLeft);

    // A right-to-left screen is mirrored whole: the status lines at the right edge, the clock
    // and the date under it at the left.
    QVERIFY(m_device->writeFile("/tmp/vyn_system.cfg", "[SYS_SYSTEM_SET]\nLanguageType=" + language + "\n"));
    QVERIFY(startHost({ QStringLiteral("libclock_plugin.so"), QStringLiteral("libdate_plugin.so"),
                        QStringLiteral("libstatustext_plugin.so") }));
    const QRect clock = m_host->container(QStringLiteral("Clock"))->geometry();
    const QRect date = container()->geometry();
    const QRect status = m_host->container(QStringLiteral("Statustext"))->geometry();
    const int screen = ZGlobal::screenWidth();
    QVERIFY(!clock.intersects(date));
    if (rightToLeft) {
        // Mirrored: the clock and the date start 3 pixels from the left edge, and the status text
        // ends 3 pixels from the right.
        QCOMPARE(clock.left(), 3);
        QCOMPARE(date.left(), clock.left());
        QCOMPARE(status.left() + status.width(), screen - 3);
    } else {
        QCOMPARE(clock.left() + clock.width(), screen - 3);
        QCOMPARE(date.left() + date.width(), clock.left() + clock.width());
        QCOMPARE(status.left(), 3);
    }
}

void tst_HSPluginDate::readingWritesNothing()
{
    // The host path, so QFileInfo sees the real file and its modification time.
    const QString idle = m_device->hostPath(QStringLiteral("/setup/vyn_idle.cfg"));
    HSPluginLibrary date(QStringLiteral(VYN_TEST_LIB_DIR "/libdate_plugin.so"));
    HSPluginLibrary clock(QStringLiteral(VYN_TEST_LIB_DIR "/libclock_plugin.so"));
    QVERIFY(date.isLoaded() && clock.isLoaded());
    // With no settings file, both libraries report 1.
    QCOMPARE(date.isActivated(), 1);
    QCOMPARE(clock.isActivated(), 1);
    QVERIFY(!QFileInfo::exists(idle));

    // idle_date_mode=1 turns the date's answer to 0, while the clock still reports 1.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), "[idle_date]\nidle_date_mode=1\n"));
    const QDateTime written = QFileInfo(idle).lastModified();
    const QByteArray content = m_device->readFile(QStringLiteral("/setup/vyn_idle.cfg"));
    // A pause, so that a rewrite by the reads below would give a later modification time.
    QTest::qWait(20);
    // Repeated reads; none of them may change the file's time or content, or leave a lock file
    // beside it.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(date.isActivated(), 0);
        QCOMPARE(clock.isActivated(), 1);
    }
    QCOMPARE(QFileInfo(idle).lastModified(), written);
    QCOMPARE(m_device->readFile(QStringLiteral("/setup/vyn_idle.cfg")), content);
    QVERIFY(!QFileInfo::exists(idle + QStringLiteral(".lock")));
}

void tst_HSPluginDate::callsInAnyOrder()
{
    HSPluginLibrary library(QStringLiteral(VYN_TEST_LIB_DIR "/libdate_plugin.so"));
    QVERIFY(library.isLoaded());
    FakePluginSite site(QStringLiteral("Date"));
    HSPlugin *date = library.createInstance(&site);
    QVERIFY(date);
    // Deactivate, suspend and a time change all come before initialize, and none of them may add
    // anything to the container.
    date->deactivate();
    date->suspend(true);
    date->suspend(false);
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::TimeInfoChanged));
    QVERIFY(site.containerWidget()->children().isEmpty());
    date->activate();
    date->activate();
    // Two activations followed by initialize must still make exactly two timers, with no
    // duplicates.
    date->initialize();
    // dynamic_cast reaches the QObject side of the instance, where findChildren counts its timers.
    auto *object = dynamic_cast<QObject *>(date);
    QCOMPARE(object->findChildren<QTimer *>().size(), 2);
    library.destroyInstance(date);
}

QTEST_MAIN(tst_HSPluginDate)
#include "tst_hsplugindate.moc"
