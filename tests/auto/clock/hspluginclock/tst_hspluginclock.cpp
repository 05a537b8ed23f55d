/*
 * Qt Test suite for the clock home-screen plugin built as libclock_plugin.so, covering its minute
 * timer, its time text, the size and place of its box, how it reacts to system notices, and
 * whether it survives calls in any order or the loss of its widget. Each test gets a fresh
 * TestDevice from init, with a 24-hour settings file and a clock fixed at 10:09:30 on one date.
 * Most tests call startHost, which writes the host config and starts IdleHost, and then reach the
 * plugin's container, widget and timer by name through small helpers. The layout and call-order
 * tests skip the host, load the library themselves and create the plugin against a FakePluginSite.
 * cleanup tears down the host before the device.
 */
#include <clocklayout.h>
#include <homescreenhost.h>
#include <hsplugin.h>
#include <hspluginlibrary.h>
#include <qcopchannel.h>
#include <util_datetime.h>
#include <vynchannels.h>
#include <zglobal.h>
#include <zsystemclock.h>

#include "fakepluginsite.h"
#include "idlehost.h"
#include "testdevice.h"

#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Every fixed time in the suite falls on this date, so only the time of day changes between steps.
const QDate day(2024, 6, 1);

// Builds a theme file with an [Idle] section holding the given lines and a clock font section; the
// default font gives size and leading 22, which the box tests treat as the normal size.
QByteArray themeWith(const QByteArray &idle, const QByteArray &font = "Size=22\nLeading=22\n")
{
    // Style and Color are always appended after the given font lines, so a test that passes an
    // empty font still gets a section that has no Size key.
    return "[Idle]\n" + idle + "\n[Font_DigitalClockStd]\n" + font + "Style=1\nColor=16777215\n";
}

} // namespace

// Each slot runs between init and cleanup, so every test starts from the same device files and the
// same fixed clock.
class tst_HSPluginClock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void minuteInterval_data();
    void minuteInterval();
    void advancesAtTheNextMinute();
    void timeChangeWhileStopped_data();
    void timeChangeWhileStopped();
    void noticesLeaveTheTimerAlone_data();
    void noticesLeaveTheTimerAlone();
    void clockText_data();
    void clockText();
    void boxHoldsEveryTime_data();
    void boxHoldsEveryTime();
    void layout_data();
    void layout();
    void styleChangesKeepThePlace();
    void clockFormatChange();
    void callsInAnyOrder();
    void containerGoesFirst();

private:
    // Returns false instead of failing, so that callers can wrap it in QVERIFY; by default only
    // the clock plugin is loaded.
    bool startHost(const QStringList &libraries = { QStringLiteral("libclock_plugin.so") });
    // Replaces the system clock with a fixed instant, so the timer intervals the plugin computes
    // are exact and can be compared.
    void setTime(const QTime &time) { ZSystemClock::setFixed(QDateTime(day, time)); }
    // The timer is found by the plugin's name and the object name "minuteTimer", so it is the
    // plugin's own timer and not a copy.
    QTimer *minuteTimer() { return IdleHost::timer(*m_host, QStringLiteral("Clock"), "minuteTimer"); }
    QWidget *container() { return m_host->container(QStringLiteral("Clock")); }
    // Yields nullptr when the container is gone, which keeps the helpers below from dereferencing
    // a missing widget.
    QWidget *widget() { return container() ? container()->findChild<QWidget *>(QStringLiteral("ClockWidget")) : nullptr; }
    // The text comes from the widget's "timeText" property, so tests read what the plugin set and
    // not the drawn pixels.
    QString shownTime() { return widget() ? widget()->property("timeText").toString() : QString(); }
    // Returns -1 when there is no widget, a value no real redraw count can take, so a comparison
    // fails instead of crashing.
    int redraws() { return widget() ? widget()->property("redrawCount").toInt() : -1; }
    HSPlugin *plugin() { return m_host->plugin(QStringLiteral("Clock")); }

    // Owns the fake device whose files the plugin and host read; it must outlive the host.
    std::unique_ptr<TestDevice> m_device;
    // Set only by startHost; tests that load the library themselves leave it empty.
    std::unique_ptr<HomeScreenHost> m_host;
};

void tst_HSPluginClock::init()
{
    m_device = std::make_unique<TestDevice>();
    // 24-hour format is the baseline, so shownTime reads "10:09" unless a test rewrites this file.
    QVERIFY(m_device->writeFile(UTIL_DateTime::settingsFile(), "[DateTime]\nTimeFormat=24\n"));
    // 10:09:30 puts the first timer interval at 30 200 ms, which several tests take as their
    // starting value.
    setTime(QTime(10, 9, 30));
}

void tst_HSPluginClock::cleanup()
{
    // The host goes first because its plugins read the device's files.
    m_host.reset();
    // Flushes the deleteLater calls made during the host's teardown while the device still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_device.reset();
}

bool tst_HSPluginClock::startHost(const QStringList &libraries)
{
    // With no config written, starting the host would not load the requested libraries, so the
    // function stops here.
    if (!IdleHost::writeConfig(*m_device, libraries))
        return false;
    m_host = IdleHost::start();
    // Requires every helper to resolve, so a test that passes this check can dereference
    // container(), widget() and minuteTimer() directly.
    return m_host && plugin() && widget() && minuteTimer();
}

void tst_HSPluginClock::minuteInterval_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("interval");

    // The timer aims 200 ms past the next minute boundary: at second 0 that is 60 000 + 200 ms.
    QTest::newRow("hh:mm:00") << 0 << 60200;
    QTest::newRow("hh:mm:30") << 30 << 30200;
    // At second 59 only one second remains, so 1 000 + 200 ms.
    QTest::newRow("hh:mm:59") << 59 << 1200;
}

void tst_HSPluginClock::minuteInterval()
{
    QFETCH(int, second);
    QFETCH(int, interval);

    // The clock is fixed before the host starts, so the very first arming already uses this
    // second.
    setTime(QTime(10, 9, second));
    QVERIFY(startHost());
    QTimer *timer = minuteTimer();
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // The timer is single-shot and is re-armed on each firing rather than repeating at a fixed
    // rate.
    QCOMPARE(timer->interval(), interval);

    // Each firing re-arms from the clock, not from the last interval.
    setTime(QTime(10, 10, (second + 1) % 60));
    // fire triggers the timeout directly, so the test does not wait a real minute.
    QVERIFY(IdleHost::fire(timer));
    // The firing time is one second past the starting second, wrapping at 60. Starting at 30 it
    // fires at 10:10:31, and (59 − 30) × 1000 + 200 = 29 200 ms. Starting at 59 it fires at
    // 10:10:00, so the extra 60 000 gives 60 200 ms.
    QCOMPARE(timer->interval(), (59 - second % 60) * 1000 + 200 + (second == 59 ? 60000 : 0));
    // Whatever the starting second, the firing time is in minute 10:10.
    QCOMPARE(shownTime(), QStringLiteral("10:10"));
}

void tst_HSPluginClock::advancesAtTheNextMinute()
{
    // Real time, under a second before a minute ends: the timer alone brings the next minute.
    // The wait is generous because an emulated ARM build under load starts the host slowly.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime target(day, QTime(10, 9, 59));
    // A fixed offset instead of a fixed instant keeps the clock running, so the real timer has to
    // carry the display across the minute.
    ZSystemClock::setOffset(now.secsTo(target));
    QVERIFY(startHost());
    const QString before = shownTime();
    // Starting the host can take long enough to cross the minute, so both texts are accepted.
    QVERIFY(before == QLatin1String("10:09") || before == QLatin1String("10:10"));
    QTRY_COMPARE_WITH_TIMEOUT(shownTime(), QStringLiteral("10:10"), 15000);
    QVERIFY(minuteTimer()->isActive());
    // Once the minute has changed, the timer is re-armed for nearly a whole minute; the margin
    // allows for delivery lag.
    QVERIFY(minuteTimer()->interval() > 55000);
}

void tst_HSPluginClock::timeChangeWhileStopped_data()
{
    QTest::addColumn<bool>("suspended");

    // "hidden" stops the clock through the host hiding its plugin; "suspended" stops it through
    // the host suspending.
    QTest::newRow("hidden") << false;
    QTest::newRow("suspended") << true;
}

void tst_HSPluginClock::timeChangeWhileStopped()
{
    QFETCH(bool, suspended);

    QVERIFY(startHost());
    QTimer *timer = minuteTimer();
    if (suspended)
        m_host->setSuspended(true);
    else
        QVERIFY(m_host->hidePlugin(QStringLiteral("Clock")));
    // Both ways of stopping must halt the timer, or the later isActive check would prove nothing.
    QVERIFY(!timer->isActive());

    setTime(QTime(18, 44, 59));
    // A time-change notice is handled even while the plugin is stopped.
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::TimeInfoChanged));
    // Redrawn and running again, hidden or not.
    QVERIFY(timer->isActive());
    // At 18:44:59 one second remains, so 1 000 + 200 = 1 200 ms.
    QCOMPARE(timer->interval(), 1200);
    QCOMPARE(shownTime(), QStringLiteral("18:44"));

    if (suspended)
        m_host->setSuspended(false);
    else
        QVERIFY(m_host->showPlugin(QStringLiteral("Clock")));
    // The firing time is 200 ms into the minute, matching where the timer aims.
    setTime(QTime(18, 45, 0, 200));
    // The timer is looked up again instead of reusing the earlier pointer.
    QVERIFY(IdleHost::fire(minuteTimer()));
    QCOMPARE(shownTime(), QStringLiteral("18:45"));
    // Re-armed from the clock to the millisecond: again 200 ms into the next minute.
    QCOMPARE(minuteTimer()->interval(), 60000);

    // Resuming or showing again re-arms from the wall clock, whatever ran before.
    m_host->setSuspended(true);
    // The clock moves while suspended, so no timer fires and the displayed text goes stale until
    // the resume.
    setTime(QTime(18, 50, 59));
    m_host->setSuspended(false);
    // The resume re-arms from 18:50:59, one second before the minute, giving 1 200 ms, and also
    // redraws the text.
    QCOMPARE(minuteTimer()->interval(), 1200);
    QCOMPARE(shownTime(), QStringLiteral("18:50"));
}

void tst_HSPluginClock::noticesLeaveTheTimerAlone_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("redrawn");

    QTest::newRow("LCDOn") << QByteArray(VynMessage::LcdOn) << QByteArray() << true;
    QTest::newRow("dimmed") << QByteArray(VynMessage::BacklightDimmed) << QByteArray() << true;
    // The payload is ignored here: this notice still redraws and does not re-arm.
    QTest::newRow("restored") << QByteArray(VynMessage::BacklightRestored) << QByteArray("\xff\x01garbage") << true;
    // A message the plugin does not know neither redraws nor touches the timer.
    QTest::newRow("unknown notice") << QByteArray("SomethingElse") << QByteArray() << false;
}

void tst_HSPluginClock::noticesLeaveTheTimerAlone()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, payload);
    QFETCH(bool, redrawn);

    QVERIFY(startHost());
    QTimer *timer = minuteTimer();
    // Started at 10:09:30, the timer is armed at 30 200 ms.
    QCOMPARE(timer->interval(), 30200);
    const int before = redraws();
    // A re-arm would now pick 1 200 ms.
    setTime(QTime(10, 9, 59));
    // The clock has moved to 10:09:59, so an unchanged interval afterwards shows the notice did
    // not re-arm the timer.
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, message, payload));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 30200);
    // Known notices add exactly one redraw and unknown ones add none.
    QCOMPARE(redraws(), before + (redrawn ? 1 : 0));

    // Nor do they start a stopped one.
    m_host->setSuspended(true);
    // Sent while suspended, the notice still must not start the timer.
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, message, payload));
    QVERIFY(!timer->isActive());
}

void tst_HSPluginClock::clockText_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("showXM");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("12 h, marker shown") << QByteArray("12") << QByteArray("1") << QTime(22, 9) << "10:09 PM";
    QTest::newRow("12 h, marker hidden") << QByteArray("12") << QByteArray("0") << QTime(22, 9) << "10:09";
    // With the marker hidden, hour 0 is shown as 12 and not as 00.
    QTest::newRow("12 h, midnight, hidden") << QByteArray("12") << QByteArray("0") << QTime(0, 1) << "12:01";
    // With no ShowXM key the marker is shown, the same as for a value of "1".
    QTest::newRow("12 h, ShowXM missing") << QByteArray("12") << QByteArray() << QTime(9, 5) << "09:05 AM";
    // A value the plugin cannot read also shows the marker; only "0" hides it.
    QTest::newRow("12 h, ShowXM garbled") << QByteArray("12") << QByteArray("x") << QTime(9, 5) << "09:05 AM";
    QTest::newRow("24 h, marker hidden") << QByteArray("24") << QByteArray("0") << QTime(22, 9) << "22:09";
    // In 24-hour format ShowXM has no effect.
    QTest::newRow("24 h, marker shown") << QByteArray("24") << QByteArray("1") << QTime(22, 9) << "22:09";
}

void tst_HSPluginClock::clockText()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, showXM);
    QFETCH(QTime, time);
    QFETCH(QString, expected);

    QVERIFY(m_device->writeFile(UTIL_DateTime::settingsFile(), "[DateTime]\nTimeFormat=" + format + "\n"));
    // A null showXM leaves the idle config unwritten, which produces the "missing" case.
    if (!showXM.isNull())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), "[ClockPlugin]\nShowXM=" + showXM + "\n"));
    setTime(time);
    // The format is read from the settings file at call time, so it already reflects the file
    // written just above.
    QCOMPARE(ClockLayout::is12Hour(), format == "12");
    QVERIFY(startHost());
    QCOMPARE(shownTime(), expected);

    // The format notice redraws at once.
    const bool twelve = format == "12";
    // The format is flipped to the other value, so the redraw after the notice must differ from
    // the first text.
    QVERIFY(m_device->writeFile(UTIL_DateTime::settingsFile(),
                                QByteArray("[DateTime]\nTimeFormat=") + (twelve ? "24" : "12") + "\n"));
    // The format notice comes on its own channel, not on the system channel.
    QVERIFY(IdleHost::sendAndWait(VynChannel::DateTimeFormat, VynMessage::TimeFormatChanged));
    // The expected text comes from ClockLayout::clockText with the raw time string, the marker
    // flag and the new 12-hour flag, so the widget must use the same rule.
    QCOMPARE(shownTime(), ClockLayout::clockText(UTIL_DateTime::timeToString(time), showXM != "0", !twelve));
    // Redrawn in 24-hour format, or with ShowXM set to "0", the text carries no AM/PM marker.
    QCOMPARE(shownTime().contains(QLatin1String(" PM")) || shownTime().contains(QLatin1String(" AM")),
             !twelve && showXM != "0");

    // Nothing to cut without a ':'.
    QCOMPARE(ClockLayout::clockText(QStringLiteral("10h09 PM"), false, true), QStringLiteral("10h09 PM"));
    // An empty string stays empty.
    QCOMPARE(ClockLayout::clockText(QString(), false, true), QString());
}

void tst_HSPluginClock::boxHoldsEveryTime_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("showXM");
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<int>("fontSize");

    QTest::newRow("12 h, markers") << QByteArray("12") << QByteArray("1") << QByteArray("Size=22\nLeading=22\n") << 22;
    QTest::newRow("12 h, no markers") << QByteArray("12") << QByteArray("0") << QByteArray("Size=22\nLeading=22\n") << 22;
    QTest::newRow("24 h, no markers") << QByteArray("24") << QByteArray("0") << QByteArray("Size=30\nLeading=30\n") << 30;
    // With no Size key the box font falls back to 22.
    QTest::newRow("font missing") << QByteArray("12") << QByteArray("1") << QByteArray() << 22;
    // Sizes of 0 and 500 are both rejected and fall back to 22, so a usable range lies between
    // them.
    QTest::newRow("font size 0") << QByteArray("12") << QByteArray("1") << QByteArray("Size=0\nLeading=0\n") << 22;
    QTest::newRow("font size 500") << QByteArray("12") << QByteArray("1") << QByteArray("Size=500\nLeading=500\n") << 22;
    // A Size that is not a number also falls back to 22.
    QTest::newRow("font size text") << QByteArray("24") << QByteArray("0") << QByteArray("Size=big\n") << 22;
}

void tst_HSPluginClock::boxHoldsEveryTime()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, showXM);
    QFETCH(QByteArray, font);
    QFETCH(int, fontSize);

    QVERIFY(m_device->writeFile(UTIL_DateTime::settingsFile(), "[DateTime]\nTimeFormat=" + format + "\n"));
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), "[ClockPlugin]\nShowXM=" + showXM + "\n"));
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/skins/default/homescreen.cfg"), themeWith("", font)));

    // The font size is read from the theme file written just above, with no host running.
    QCOMPARE(ClockLayout::boxFontInfo().size, fontSize);
    const QSize box = ClockLayout::currentBoxSize();
    const QFont boxFont = HomeScreenTheme::skinFont(ClockLayout::boxFontInfo());
    // The height is the box font's line height plus 2 pixels.
    QCOMPARE(box.height(), QFontMetrics(boxFont).height() + 2);
    // Every hour with minutes that put each digit in each place, as drawn, fits inside the box:
    // never cut, never an ellipsis.
    const QFontMetrics drawn(HomeScreenTheme::skinFont(ClockLayout::drawFontInfo()));
    // All 24 hours are checked, so both one- and two-digit hours in 12-hour format are covered.
    for (int hour = 0; hour < 24; ++hour) {
        // The minute tens cover 0 to 5 and the units cover 0 to 9, so each digit is measured in
        // each minute position.
        for (int minute : { 0, 11, 22, 33, 44, 55, 6, 17, 28, 39, 48, 59 }) {
            const QString text = ClockLayout::clockText(UTIL_DateTime::timeToString(QTime(hour, minute)),
                                                        showXM != "0", format == "12");
            // The text is measured with the draw font and the box is sized with the box font, so
            // this checks that the two agree, with 2 pixels to spare.
            QVERIFY2(drawn.horizontalAdvance(text) <= box.width() - 2, qPrintable(text));
        }
    }
    // Without markers the box is no wider than the digits need.
    if (showXM == "0")
        QCOMPARE(box.width(), QFontMetrics(boxFont).horizontalAdvance(QStringLiteral("00:00")) + 2);

    // The host gives the clock exactly that box.
    QVERIFY(startHost());
    // Both the host's container and the plugin's widget take the box size exactly.
    QCOMPARE(container()->size(), box);
    QCOMPARE(widget()->size(), box);
}

void tst_HSPluginClock::layout_data()
{
    QTest::addColumn<QByteArray>("idleSettings");
    QTest::addColumn<QByteArray>("localSettings");
    QTest::addColumn<QByteArray>("themeIdle");
    QTest::addColumn<QStringList>("plugins");
    // Gap between the clock's right edge and the screen's, and its top; with fromBottom, y is
    // where its bottom edge ends relative to the soft keys (absolute) or the offered area.
    QTest::addColumn<int>("rightGap");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("fromBottom");
    QTest::addColumn<bool>("empty");

    // The theme values used for most rows: right padding 3, Spacing_V1 0 and Spacing_V3 1.
    const QByteArray shipped = "Padding_Right=3\nSpacing_V1=0\nSpacing_V3=1\n";
    const QByteArray absolute = "[Framework]\nLayoutMgrType=absolute\n";
    const QByteArray rectangle = "[Framework]\nLayoutMgrType=rectangle\n";
    const QStringList none;

    // Absolute layout with the clock at the top: a right gap of 3 from Padding_Right and a top of
    // 20 with Spacing_V1 0.
    QTest::newRow("absolute, top") << absolute << QByteArray("[ClockPlugin]\nIconPositon=0\n") << shipped << none << 3 << 20 << false << false;
    // In absolute layout a missing Spacing_V1 gives a top of 23, three more than with Spacing_V1
    // 0.
    QTest::newRow("absolute, top, no Spacing_V1") << absolute << QByteArray() << QByteArray("Padding_Right=5\n") << none << 5 << 23 << false << false;
    // In rectangle layout the top is 20 even without Spacing_V1, and a missing Padding_Right gives
    // a gap of 3.
    QTest::newRow("rectangle, top, no Spacing_V1") << rectangle << QByteArray() << QByteArray() << none << 3 << 20 << false << false;
    // With no layout type set, the clock is placed as in the absolute top case.
    QTest::newRow("no layout type, top") << QByteArray() << QByteArray() << shipped << none << 3 << 20 << false << false;
    // 27 pixels above what the soft keys and Spacing_V3 alone give.
    QTest::newRow("absolute, bottom") << absolute << QByteArray("[ClockPlugin]\nIconPositon=1\n") << shipped << none << 3 << -(1 + 27) << true << false;
    // A missing Spacing_V3 adds 3 in place of 1, so the bottom edge ends 30 pixels above the soft
    // keys.
    QTest::newRow("absolute, bottom, no Spacing_V3") << absolute << QByteArray("[ClockPlugin]\nIconPositon=1\n") << QByteArray() << none << 3 << -(3 + 27) << true << false;
    // In rectangle layout at the bottom, with Clock and Azaan listed, the bottom edge meets the
    // offered area's bottom.
    QTest::newRow("rectangle, bottom") << rectangle << QByteArray("[ClockPlugin]\nIconPositon=1\n") << shipped << QStringList { "Clock", "Azaan" } << 3 << 0 << true << false;
    // With IdleMusicPlayer listed, the clock ends 1 pixel above the offered area's bottom.
    QTest::newRow("rectangle, bottom, music player") << rectangle << QByteArray("[ClockPlugin]\nIconPositon=1\n") << shipped << QStringList { "IdleMusicPlayer" } << 3 << -1 << true << false;
    // Spacing_V3=6 puts the bottom edge 6 pixels above the area's bottom when Screen3 is listed.
    QTest::newRow("rectangle, bottom, third screen") << rectangle << QByteArray("[ClockPlugin]\nIconPositon=1\n") << QByteArray("Spacing_V3=6\n") << QStringList { "Azaan", "Screen3" } << 3 << -6 << true << false;
    // An unknown layout type, and corners 2 or -1, give an empty rectangle.
    QTest::newRow("unknown layout type") << QByteArray("[Framework]\nLayoutMgrType=grid\n") << QByteArray() << shipped << none << 0 << 0 << false << true;
    QTest::newRow("corner 2") << absolute << QByteArray("[ClockPlugin]\nIconPositon=2\n") << shipped << none << 0 << 0 << false << true;
    QTest::newRow("corner -1") << rectangle << QByteArray("[ClockPlugin]\nIconPositon=-1\n") << shipped << none << 0 << 0 << false << true;
    // An IconPositon that is not a number places the clock as corner 0, at the top.
    QTest::newRow("corner not a number") << rectangle << QByteArray("[ClockPlugin]\nIconPositon=left\n") << shipped << none << 3 << 20 << false << false;
    // A negative Padding_Right falls back to 3, and a negative Spacing_V1 gives the same top, 23,
    // as a missing one.
    QTest::newRow("negative padding") << absolute << QByteArray() << QByteArray("Padding_Right=-40\nSpacing_V1=-7\n") << none << 3 << 23 << false << false;
    // Values too large to use fall back to the same 3 and 20 as an empty rectangle-layout theme.
    QTest::newRow("huge padding") << rectangle << QByteArray() << QByteArray("Padding_Right=2000000000\nSpacing_V1=99999999999\n") << none << 3 << 20 << false << false;
}

void tst_HSPluginClock::layout()
{
    QFETCH(QByteArray, idleSettings);
    QFETCH(QByteArray, localSettings);
    QFETCH(QByteArray, themeIdle);
    QFETCH(QStringList, plugins);
    QFETCH(int, rightGap);
    QFETCH(int, y);
    QFETCH(bool, fromBottom);
    QFETCH(bool, empty);

    // Both idle files are the same file in a test root; the local one is written last.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), idleSettings + localSettings));
    // themeIdle fills the theme's [Idle] section, with the default clock font.
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/skins/default/homescreen.cfg"), themeWith(themeIdle)));

    // The library is loaded without a host, so geometry is computed against the fake site alone.
    HSPluginLibrary library(QStringLiteral(VYN_TEST_LIB_DIR "/libclock_plugin.so"));
    QVERIFY2(library.isLoaded(), qPrintable(library.errorString()));
    FakePluginSite site(QStringLiteral("Clock"));
    // The plugin names the site reports decide the bottom offset in rectangle layout.
    site.setPluginNames(plugins);
    HSPlugin *clock = library.createInstance(&site);
    QVERIFY(clock);
    const QRect area = FakePluginSite::offeredArea();
    // geometry is called with the site's offered area, and the instance is destroyed straight
    // afterwards.
    const QRect rect = clock->geometry(area);
    library.destroyInstance(clock);

    // An empty result is all zeros, not just any invalid rectangle.
    if (empty) {
        QCOMPARE(rect, QRect(0, 0, 0, 0));
        return;
    }
    const QSize box = ClockLayout::currentBoxSize();
    QCOMPARE(rect.size(), box);
    // left plus width is the first column past the box, so 320 − 3 means a 3-pixel gap at the
    // right of a 320-pixel width.
    QCOMPARE(rect.left() + rect.width(), 320 - rightGap);
    // Top placement is checked against an absolute y, not against the offered area.
    if (!fromBottom) {
        QCOMPARE(rect.top(), y);
        return;
    }
    // From the bottom: the offered area ends where the soft keys start.
    const bool absoluteLayout = idleSettings.contains("absolute");
    // Absolute layout measures from 240 minus the height of ZGlobal::getCstR(); rectangle layout
    // measures from the offered area's bottom.
    const int bottom = absoluteLayout ? 240 - ZGlobal::getCstR().height() : area.top() + area.height();
    QCOMPARE(rect.top() + rect.height(), bottom + y);
    // Only rectangle layout asks the site to list the plugins; absolute layout never needs them.
    QCOMPARE(site.requests().contains(QStringLiteral("listPlugins")), !absoluteLayout);
}

void tst_HSPluginClock::styleChangesKeepThePlace()
{
    // The date plugin is loaded too, so the test can check that the two boxes do not overlap.
    QVERIFY(startHost({ QStringLiteral("libclock_plugin.so"), QStringLiteral("libdate_plugin.so") }));
    const QRect place = container()->geometry();
    // The right edge is at 317, 3 pixels from 320.
    QCOMPARE(place.left() + place.width(), 317);
    for (int i = 0; i < 20; ++i)
        QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::ApplyStyle));
    // Twenty style notices must not move the box, so re-applying the same style keeps the place.
    QCOMPARE(container()->geometry(), place);
    // The widget fills its container, starting at the container's own origin.
    QCOMPARE(widget()->geometry(), QRect(QPoint(0, 0), place.size()));

    // A theme with a larger clock font: the box grows leftwards, the right edge stays, and the
    // date under it makes room.
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/skins/default/homescreen.cfg"),
                                themeWith("Padding_Right=3\n", "Size=30\nLeading=30\n")));
    // The same notice now picks up the larger font from the rewritten theme.
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::ApplyStyle));
    const QSize grown = ClockLayout::currentBoxSize();
    QVERIFY(grown.width() > place.width());
    // The right edge stays at 317 and the top stays put, so the left edge moves by the amount the
    // box widened.
    QCOMPARE(container()->geometry(), QRect(QPoint(317 - grown.width(), place.top()), grown));
    QCOMPARE(widget()->size(), grown);
    const QRect date = m_host->container(QStringLiteral("Date"))->geometry();
    QVERIFY(!date.intersects(container()->geometry()));
    // QRect::bottom is the last row inside the box, so +1 puts the date on the row just below the
    // clock.
    QCOMPARE(date.top(), container()->geometry().bottom() + 1);
    QCOMPARE(shownTime(), QStringLiteral("10:09"));
    const QFontMetrics drawn(HomeScreenTheme::skinFont(ClockLayout::drawFontInfo()));
    // The text drawn in the larger font still fits the grown widget.
    QVERIFY(drawn.horizontalAdvance(shownTime()) <= widget()->width());
}

void tst_HSPluginClock::clockFormatChange()
{
    QVERIFY(startHost());
    const QRect place = container()->geometry();
    // The redraw count is taken before the notice, so exactly one redraw can be counted.
    const int before = redraws();
    // Shown: re-laid out at the same place and redrawn.
    QVERIFY(IdleHost::sendAndWait(VynChannel::ClockPlugin, VynMessage::ClockFormatChange, "junk"));
    // Any payload is accepted, and the box is laid out again at the same place.
    QCOMPARE(container()->geometry(), place);
    // Exactly one redraw results from the notice.
    QCOMPARE(redraws(), before + 1);
    // The carrier's favourites bar asks for the same through the clock's own channel.
    QVERIFY(IdleHost::sendAndWait(VynChannel::MyFaves, VynMessage::MyFavesShown));
    // This redraw is polled because it can land after sendAndWait returns.
    QTRY_COMPARE(redraws(), before + 2);

    // Switched off by the framework, the host keeps it off.
    QVERIFY(m_host->hidePlugin(QStringLiteral("Clock")));
    // A format change while hidden must not show the container again.
    QVERIFY(IdleHost::sendAndWait(VynChannel::ClockPlugin, VynMessage::ClockFormatChange));
    QVERIFY(container()->isHidden());
    // Only showPlugin makes the container visible again.
    QVERIFY(m_host->showPlugin(QStringLiteral("Clock")));
    QVERIFY(!container()->isHidden());
    // The box comes back at the place it had before it was hidden, showing the fixed time.
    QCOMPARE(container()->geometry(), place);
    QCOMPARE(shownTime(), QStringLiteral("10:09"));
}

void tst_HSPluginClock::callsInAnyOrder()
{
    // Loaded directly so that calls can be made to the plugin in an order the host would not use.
    HSPluginLibrary library(QStringLiteral(VYN_TEST_LIB_DIR "/libclock_plugin.so"));
    QVERIFY(library.isLoaded());
    // No plugin names are set on the site for this test.
    FakePluginSite site(QStringLiteral("Clock"));
    HSPlugin *clock = library.createInstance(&site);
    QVERIFY(clock);
    // Before any widget exists.
    clock->deactivate();
    // Suspending and resuming before any widget exists must be accepted without creating anything.
    clock->suspend(true);
    clock->suspend(false);
    // Geometry is valid even before a widget exists, so placement does not depend on one.
    QVERIFY(clock->geometry(FakePluginSite::offeredArea()).isValid());
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::TimeInfoChanged));
    QVERIFY(IdleHost::sendAndWait(VynChannel::ClockPlugin, VynMessage::ClockFormatChange));
    // None of the calls above may create widgets in the container.
    QVERIFY(site.containerWidget()->children().isEmpty());
    // Activated without initialize, twice, then initialized late.
    clock->activate();
    // The second activate call must not create a second widget or timer.
    clock->activate();
    // initialize after activate creates the widget; the counts below show it happens exactly once.
    clock->initialize();
    // Exactly one clock widget exists despite the repeated calls.
    QCOMPARE(site.containerWidget()->findChildren<QWidget *>(QStringLiteral("ClockWidget")).size(), 1);
    auto *object = dynamic_cast<QObject *>(clock);
    // The plugin owns exactly one QTimer, so no extra timer was created along the way.
    QCOMPARE(object->findChildren<QTimer *>().size(), 1);
    library.destroyInstance(clock);
    // Destroying the instance leaves the container with no children.
    QVERIFY(site.containerWidget()->children().isEmpty());
}

void tst_HSPluginClock::containerGoesFirst()
{
    QVERIFY(startHost());
    // QPointer clears itself when the widget is destroyed, which is how its deletion is seen.
    QPointer<QWidget> clockWidget = widget();
    // Deleting the container also deletes the clock widget, because the widget is its child.
    delete container();
    // The widget was destroyed along with its container, so the plugin now holds no live widget.
    QVERIFY(clockWidget.isNull());
    // The plugin still gets notices and is destroyed afterwards without touching the widget.
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::TimeInfoChanged));
    QVERIFY(IdleHost::sendAndWait(VynChannel::System, VynMessage::ApplyStyle));
    // Resuming also has to work with no widget.
    plugin()->suspend(false);
    // The host shuts down while the plugin's widget is already gone.
    m_host->shutdown();
}

// Generates main for the suite; the included moc file supplies the meta-object code that the
// Q_OBJECT class in this file needs.
QTEST_MAIN(tst_HSPluginClock)
#include "tst_hspluginclock.moc"
