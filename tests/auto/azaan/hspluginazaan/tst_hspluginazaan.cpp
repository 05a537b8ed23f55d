/*
 * A Qt Test suite that loads the azaan home-screen plugin library once and runs each case against
 * a fresh test device root, settings store and fake plugin site, with the system clock fixed. Each
 * case writes settings, sets the clock and the time zone, and only then calls startPlugin. It then
 * reads the rows back through the headless screen dump, the pixels through a grab of the
 * container, launches from the launcher channel and the prayer alarms from the alarm server.
 * Settings are changed in two ways: through the store, or silently with an explicit broadcast sent
 * afterwards. cleanup destroys the plugin before the site and the device, and puts TZ back.
 */
#include <am_alarmserver.h>
#include <am_global.h>
#include <azaansettings.h>
#include <cal_eng_manager.h>
#include <homescreentheme.h>
#include <hsplugin.h>
#include <hspluginhost.h>
#include <msgctr_eng_statusapi.h>
#include <prayertimecalculator.h>
#include <qcopchannel.h>
#include <qwallpaper.h>
#include <setup_set_manager.h>
#include <zheader.h>
#include <zheadless.h>
#include <zresource.h>

#include "fakepluginsite.h"
#include "screendump.h"
#include "testdevice.h"

#include <hspluginlibrary.h>

#include <QDataStream>
#include <QImage>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Launches and alarms are matched against these ids. prayerAlarms keeps only the alarms of
// prayerAppId, and both the prayer row and the event row launch it.
const char prayerAppId[] = "d7c961e1-43c2-4e34-aa93-360e6e83163d";
const char messagesAppId[] = "220072c6-9008-468e-9968-11f3c50fa95e";
const char calendarAppId[] = "1e6b9963-24cc-41f8-bbee-a23ae761ff81";
const char mediaAppId[] = "df0581bc-7bb1-43be-98db-1940d7cb8746";
// Every prayer alarm the plugin registers must carry this secondId. dueAlertSurvivesAStart also
// uses it to register an alarm of the same shape as the plugin's own.
const char secondAlarmId[] = "b0cb22e0-645e-4242-a454-9c0bf4a99b54";

// Pixels of exactly this colour are counted as band and line dots in paintBandAndLines.
// rowAlignmentFollowsLanguage excludes them when it looks for text pixels.
const QRgb lineColour = qRgb(30, 30, 30);

// Texts of the five rows, in row order, as the headless dump sees them.
QStringList rowTexts(QWidget *container)
{
    // A hidden row still takes its own index and reads as an empty text. dumpShowsOnlyShownRows
    // relies on this: with "10101" it reads rows 1 and 3 as empty and row 4 as "Media Finder".
    return ScreenDump::childTexts(container, QStringLiteral("ZMarqueeText"));
}

QString rowText(QWidget *container, int row)
{
    // value() returns an empty string for an index past the end, so a missing row compares as
    // empty instead of asserting.
    return rowTexts(container).value(row);
}

// Sends a message and returns once every listener of this process has had it.
bool sendAndWait(const QCString &channel, const QCString &message)
{
    // This listener is opened before the send so its spy cannot miss the message. Its receipt is
    // taken as the sign that delivery has happened; wait gives false after five seconds without
    // it.
    QCopChannel listener(channel);
    QSignalSpy spy(&listener, &QCopChannel::received);
    QCopChannel::send(channel, message);
    return spy.wait(5000);
}

QList<AM_Alarm> prayerAlarms()
{
    QList<AM_Alarm> result;
    // The server's order is kept. Tests read first() and at(1) and expect the due alarm before the
    // next prayer's.
    const QList<AM_Alarm> all = AM_AlarmServer::alarms();
    for (const AM_Alarm &alarm : all) {
        if (alarm.appId == QUuid(QString::fromLatin1(prayerAppId)))
            result << alarm;
    }
    return result;
}

// Row switches as five characters, "1" on and "0" off, top row first.
void storeRows(const QString &rows)
{
    // Takes one character per row. A string shorter than five gives empty values for the remaining
    // rows, so callers always pass five.
    AzaanSettings *settings = AzaanSettings::instance();
    settings->setPrayer(rows.mid(0, 1));
    settings->setMessage(rows.mid(1, 1));
    settings->setCalendar(rows.mid(2, 1));
    settings->setEvent(rows.mid(3, 1));
    settings->setMedia(rows.mid(4, 1));
}

// Writes settings behind the view's back: no broadcast.
void storeSilently(const char *key, const QString &value)
{
    // The store's own file path, so later reads by the plugin or the store see the value. QVERIFY
    // inside a helper ends only the helper; the calling test goes on, with the failure recorded.
    SETUP_SET_Manager file(AzaanSettings::filePath(), false);
    file.setSettingInfo(QStringLiteral("SETTINGS"), QString::fromLatin1(key), value);
    QVERIFY(file.commit());
}

} // namespace

// The cases share one loaded library. Everything else (device, site, plugin, store) is created in
// init and torn down in cleanup, so no case sees another's files, alarms or time zone.
class tst_HSPluginAzaan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rowsFollowLanguageChange();

    void isActivated_data();
    void isActivated();
    void geometry_data();
    void geometry();
    void prayerRow_data();
    void prayerRow();
    void keysLaunchRows_data();
    void keysLaunchRows();
    void keyResults_data();
    void keyResults();
    void messageRow_data();
    void messageRow();
    void calendarRow_data();
    void calendarRow();
    void calendarRowAtStart();
    void calendarNoticeWhileHidden();
    void dumpShowsOnlyShownRows();
    void minuteTimer_data();
    void minuteTimer();
    void switchesFollowSettingsNotTime();
    void paintBandAndLines();
    void rowAlignmentFollowsLanguage_data();
    void rowAlignmentFollowsLanguage();
    void alarmCleanUp_data();
    void alarmCleanUp();
    void alertFollowsSwitches_data();
    void alertFollowsSwitches();
    void prayerAfterMidnight_data();
    void prayerAfterMidnight();
    void newDayRefreshesEveryRow();
    void unknownCity();
    void daylightSavingDays_data();
    void daylightSavingDays();
    void cityInAnotherZone();
    void storedChoicesReachTheRow();
    void iqamahOfTheNextPrayer();
    void eachTimesAlarm_data();
    void eachTimesAlarm();
    void dueAlertSurvivesAStart();
    void tallScreenListsTheDay();

private:
    // Creates the plugin in m_site and sets the container's geometry. It then initialises and
    // activates the plugin, returning null if the library made no instance.
    HSPlugin *startPlugin();
    QWidget *container() { return m_site->containerWidget(); }
    // The slots (slotUpdatePerMin, slotDateSetChange) and the minute timer are reached through
    // this QObject. invokeMethod and findChild need it.
    QObject *pluginObject() { return dynamic_cast<QObject *>(m_plugin); }
    // Phase 0 is a plain press and 2 a repeat, per keyResults_data. The result is 0 when the
    // plugin consumed the key.
    int press(int key, int phase = 0);
    QStringList launchSelected();
    void setTimeZone(const QByteArray &zone);

    // Loaded in initTestCase and unloaded in cleanupTestCase. Every instance must be destroyed
    // through it before the reset.
    std::unique_ptr<HSPluginLibrary> m_library;
    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<FakePluginSite> m_site;
    // Destroyed with m_library->destroyInstance. Tests that destroy it themselves set it to null
    // so cleanup does not do it twice.
    HSPlugin *m_plugin = nullptr;
    // TZ as the process started; setTimeZone brings it back after each case.
    QByteArray m_originalZone;
};

void tst_HSPluginAzaan::initTestCase()
{
    // Launches are only announced on the launcher channel.
    qputenv("VYN_LAUNCH_DRY_RUN", "1");
    // Saved before any case changes TZ, so cleanup can restore it.
    m_originalZone = qgetenv("TZ");
    const QString path = QStringLiteral(VYN_TEST_LIB_DIR "/libazaan_plugin.so");
    m_library = std::make_unique<HSPluginLibrary>(path);
    // Without the library no case can run; the error text says why it did not load.
    QVERIFY2(m_library->isLoaded(), qPrintable(m_library->errorString()));
}

void tst_HSPluginAzaan::cleanupTestCase()
{
    // Objects queued with deleteLater are deleted here, before m_library is reset and the library
    // unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_library.reset();
}

void tst_HSPluginAzaan::init()
{
    // Each case gets its own device root; the store is released after it and created again below,
    // so it opens its file under this root.
    m_device = std::make_unique<TestDevice>();
    // The store keeps its file open: it must follow the new device root.
    AzaanSettings::release();
    // A 24-hour clock is the default, so the calendar texts read "10:00-11:00". calendarRow
    // rewrites this file for its 12-hour case.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_datetime.cfg"), "[DateTime]\nTimeFormat=24\n"));
    AzaanSettings *settings = AzaanSettings::instance();
    // The settings every case starts from: view on, Abu Dhabi, method 1, alert "0" (no prayer
    // alarm) and all five rows on.
    settings->setEnabled(QStringLiteral("1"));
    settings->setCity(QStringLiteral("Abu Dhabi"));
    settings->setPrayerMethod(QStringLiteral("1"));
    settings->setAlert(QStringLiteral("0"));
    storeRows(QStringLiteral("11111"));
    // Cases that never set the clock run at noon on 15 January 2024.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(12, 0)));
    // The broadcasts of the writes above reach nobody yet.
    QCoreApplication::processEvents();
    // The site is created after the setup writes have been handled, so it never receives their
    // broadcasts.
    m_site = std::make_unique<FakePluginSite>();
}

void tst_HSPluginAzaan::cleanup()
{
    // The plugin is deactivated and destroyed before the site, whose container it draws into, is
    // reset.
    if (m_plugin) {
        m_plugin->deactivate();
        m_library->destroyInstance(m_plugin);
        m_plugin = nullptr;
    }
    m_site.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Zone and store go back before the device is reset, so the next init starts from the original
    // TZ and a released store.
    setTimeZone(m_originalZone);
    AzaanSettings::release();
    m_device.reset();
}

void tst_HSPluginAzaan::setTimeZone(const QByteArray &zone)
{
    // Unchanged zones are skipped. tzset makes the C library read the new TZ for its local-time
    // conversions.
    if (qgetenv("TZ") == zone)
        return;
    qputenv("TZ", zone);
    tzset();
}

HSPlugin *tst_HSPluginAzaan::startPlugin()
{
    // Notices queued by the case's own settings writes are handled here, before the plugin exists
    // to receive them.
    QCoreApplication::processEvents();
    m_plugin = m_library->createInstance(m_site.get());
    if (!m_plugin)
        return nullptr;
    // The plugin gets the 320 by 214 area and answers with its geometry. The container takes that
    // geometry before initialize and activate, in that order.
    container()->setGeometry(m_plugin->geometry(QRect(0, 0, 320, 214)));
    m_plugin->initialize();
    m_plugin->activate();
    return m_plugin;
}

int tst_HSPluginAzaan::press(int key, int phase)
{
    // keyEvent takes the phase first and the key second, the reverse of this helper's parameters.
    return m_plugin->keyEvent(phase, key);
}

// Presses select; the application id and argument text of the launch it made.
QStringList tst_HSPluginAzaan::launchSelected()
{
    // Opened before select is pressed so the launch message cannot be missed.
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy spy(&launcher, &QCopChannel::received);
    if (press(HSKeySelect) != 0)
        return { QStringLiteral("select not consumed") };
    // Takes up to ten messages and skips those that are not "launched(QString)". Queued messages
    // are taken without waiting, and a five-second silence ends the search.
    for (int i = 0; i < 10; ++i) {
        if (spy.isEmpty() && !spy.wait(5000))
            break;
        const QList<QVariant> message = spy.takeFirst();
        if (message.at(0).toByteArray() != "launched(QString)")
            continue;
        // The payload holds the application id, then the argument text, both streamed as QString.
        QDataStream stream(message.at(1).toByteArray());
        QString id;
        QString arguments;
        stream >> id >> arguments;
        return { id, arguments };
    }
    // A failure returns one descriptive entry, so the comparison with the expected pair fails and
    // prints it.
    return { QStringLiteral("no launch") };
}

void tst_HSPluginAzaan::isActivated_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("expected");

    // Activation needs HGM_HSA exactly "1" and at least one row switched on. A master that reads
    // "maybe" counts as off, even with a row on.
    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("master on, every row off")
            << QByteArray("HGM_HSA=1\nHGM_HSA_PRAYER=0\nHGM_HSA_MSG=0\nHGM_HSA_CALENDER=0\nHGM_HSA_EVENT=0\n"
                          "HGM_HSA_MEDIA=0\n")
            << 0;
    QTest::newRow("a row on, master off") << QByteArray("HGM_HSA=0\nHGM_HSA_PRAYER=1\n") << 0;
    QTest::newRow("master on, media row only") << QByteArray("HGM_HSA=1\nHGM_HSA_MEDIA=1\n") << 1;
    QTest::newRow("master on, calendar row only") << QByteArray("HGM_HSA=1\nHGM_HSA_CALENDER=1\n") << 1;
    QTest::newRow("garbled master") << QByteArray("HGM_HSA=maybe\nHGM_HSA_PRAYER=1\n") << 0;
}

void tst_HSPluginAzaan::isActivated()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, expected);

    // The check reads the file under VYN_APP_WRITE_PATH, not through the store.
    QFile::remove(AzaanSettings::filePath());
    if (!settings.isEmpty()) {
        const QString path = qEnvironmentVariable("VYN_APP_WRITE_PATH") + QStringLiteral("/setup/qd_azaan_hs.cfg");
        // The settings sit under the SETTINGS group, the same group storeSilently writes.
        QVERIFY(m_device->writeFile(path, "[SETTINGS]\n" + settings));
    }
    QCOMPARE(m_library->isActivated(), expected);
}

void tst_HSPluginAzaan::geometry_data()
{
    QTest::addColumn<QByteArray>("theme");
    QTest::addColumn<QRect>("expected");

    // The right edge stays at x 319 in both rows: 3 + 316 and 7 + 312. Without a theme the height
    // is 110, five rows of 22. Spacing_V1=4 moves the top down by 4.
    const int header = ZHeader::headerSize(ZHeader::Standard).height();
    QTest::newRow("no theme file") << QByteArray() << QRect(3, header + 68, 316, 110);
    QTest::newRow("padding and spacing")
            << QByteArray("[Idle]\nPadding_Left=7\nSpacing_V1=4\nSpacing_V2=2\n[Font_IdleStatusStd]\nSize=30\n")
            << QRect(7, header + 4 + 68, 312, 5 * (16 + 6 + 2));
}

void tst_HSPluginAzaan::geometry()
{
    QFETCH(QByteArray, theme);
    QFETCH(QRect, expected);

    const QString themeFile = HomeScreenTheme::path();
    if (theme.isEmpty())
        QFile::remove(m_device->hostPath(themeFile));
    else
        QVERIFY(m_device->writeFile(themeFile, theme));

    // Created without startPlugin, so geometry can be asked before activation.
    m_plugin = m_library->createInstance(m_site.get());
    QCOMPARE(m_plugin->geometry(QRect(0, 0, 320, 214)), expected);
    // Before activation the call is a pure query.
    QVERIFY(container()->children().isEmpty());

    container()->setGeometry(expected);
    m_plugin->activate();
    QCOMPARE(container()->grab().size(), expected.size());
    // An empty area after activation returns the geometry already set.
    QCOMPARE(m_plugin->geometry(QRect()), expected);
}

void tst_HSPluginAzaan::prayerRow_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QDate>("date");
    // The clock: minutes after prayer `anchor` (0 to 4), or after midnight when anchor is -1.
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("minutes");
    // The alert digit indexes the offsets {0, -10, -5, 0, 5, 10} used in prayerRow: "1" rings ten
    // minutes early, "5" ten minutes late, "3" on time. "0" means no alarm, which alarmPrayer -1
    // expects.
    QTest::addColumn<QString>("alert");
    // Prayers the calculator must find no time for. prayerRow checks this against its own
    // calculator before using the times.
    QTest::addColumn<QList<int>>("missing");
    // {n} stands for the time of prayer n.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("alarmPrayer");
    QTest::addColumn<bool>("alarmNextDay");

    const QByteArray dubai("Asia/Dubai");
    const QDate winter(2024, 1, 15);
    const QList<int> none;
    // Eight spaces separate the current prayer from the next one in the row.
    const QString gap(8, QLatin1Char(' '));

    // Before Fajr only Fajr's text is shown. From Fajr's own minute the row reads current then
    // next, and the alarm moves on to Dhuhr.
    QTest::newRow("a minute before Fajr")
            << dubai << "Abu Dhabi" << "1" << winter << 0 << -1 << "3" << none << "Fajr{0}" << 0 << false;
    QTest::newRow("at Fajr") << dubai << "Abu Dhabi" << "1" << winter << 0 << 0 << "3" << none
                             << "Fajr{0}" + gap + "Dhuhr{1}" << 1 << false;
    // The clock is at Asr minus 5. Asr's alarm would be at Asr minus 10, already past, so the
    // alarm goes to Maghrib (3).
    QTest::newRow("alert 10 minutes early skips a passed Asr")
            << dubai << "Abu Dhabi" << "1" << winter << 2 << -5 << "1" << none << "Dhuhr{1}" + gap + "Asr{2}" << 3
            << false;
    // The clock is at Asr plus 5. Asr's alarm at Asr plus 10 is still ahead, so Asr (2) keeps it.
    QTest::newRow("alert 10 minutes late still rings for Asr")
            << dubai << "Abu Dhabi" << "1" << winter << 2 << 5 << "5" << none << "Asr{2}" + gap + "Maghrib{3}" << 2
            << false;
    // After Ishaa the row ends in the gap with no next prayer, and the day has no alarm left.
    QTest::newRow("after Ishaa") << dubai << "Abu Dhabi" << "1" << winter << 4 << 1 << "3" << none << "Ishaa{4}" + gap
                                 << -1 << false;
    QTest::newRow("last minute of the day")
            << dubai << "Abu Dhabi" << "1" << winter << -1 << 23 * 60 + 59 << "2" << none << "Ishaa{4}" + gap << -1
            << false;
    // Alert "0": the row is unchanged and no alarm is registered.
    QTest::newRow("alert off") << dubai << "Abu Dhabi" << "1" << winter << 1 << 1 << "0" << none
                               << "Dhuhr{1}" + gap + "Asr{2}" << -1 << false;

    // Summer in Paris: Ishaa falls after midnight, so its clock time is earlier than Maghrib's.
    const QByteArray paris("Europe/Paris");
    const QDate june(2024, 6, 5);
    // Maghrib plus an hour, still 5 June. Ishaa's clock time lies after midnight, so its alarm is
    // dated 6 June.
    QTest::newRow("Paris: Ishaa after midnight is next after Maghrib")
            << paris << "Paris" << "3" << june << 3 << 60 << "3" << none << "Maghrib{3}" + gap + "Ishaa{4}" << 4
            << true;
    // Half an hour before Fajr the row shows only Fajr: the early-morning Ishaa of this date does
    // not count as current.
    QTest::newRow("Paris: Ishaa after midnight is not current at night")
            << paris << "Paris" << "3" << june << 0 << -30 << "3" << none << "Fajr{0}" << 0 << false;

    // Polar days: sunset itself may fall after midnight, or the calculator has no time for
    // some prayers.
    const QByteArray oslo("Europe/Oslo");
    // At 23:00 on 16 May, Maghrib falls after midnight, so it is next and its alarm is dated the
    // following day.
    QTest::newRow("Tromso: Maghrib after midnight is next after Asr")
            << oslo << "Tromso" << "1" << QDate(2024, 5, 16) << -1 << 23 * 60 << "3" << none
            << "Asr{2}" + gap + "Maghrib{3}" << 3 << true;
    // The next day the sun does not set: no Maghrib, rather than the previous evening's (its
    // morning still has the Fajr of the short night before).
    QTest::newRow("Tromso: first day of the midnight sun")
            << oslo << "Tromso" << "1" << QDate(2024, 5, 17) << -1 << 23 * 60 << "3" << QList<int> { 3, 4 }
            << "Asr{2}" + gap << -1 << false;
    // Dhuhr is still listed and Ishaa follows it directly, skipping the missing Asr and Maghrib.
    QTest::newRow("Tromso, polar night: Dhuhr at the transit, no Asr or Maghrib")
            << oslo << "Tromso" << "1" << QDate(2024, 12, 15) << -1 << 12 * 60 << "3" << QList<int> { 2, 3 }
            << "Dhuhr{1}" + gap + "Ishaa{4}" << 4 << false;
    QTest::newRow("Tromso, no Asr") << oslo << "Tromso" << "1" << QDate(2024, 1, 15) << -1 << 12 * 60 << "3"
                                    << QList<int> { 2 } << "Dhuhr{1}" + gap + "Maghrib{3}" << 3 << false;
    // Alert "5" at noon: Dhuhr's alarm ten minutes after Dhuhr is still ahead, so it is index 1 on
    // the same date.
    QTest::newRow("Reykjavik, sunset just after midnight")
            << QByteArray("Atlantic/Reykjavik") << "Reykjavik" << "1" << QDate(2024, 6, 15) << -1 << 12 * 60 << "5"
            << none << "Fajr{0}" + gap + "Dhuhr{1}" << 1 << false;
}

void tst_HSPluginAzaan::prayerRow()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, city);
    QFETCH(QString, method);
    QFETCH(QDate, date);
    QFETCH(int, anchor);
    QFETCH(int, minutes);
    QFETCH(QString, alert);
    QFETCH(QList<int>, missing);
    QFETCH(QString, expected);
    QFETCH(int, alarmPrayer);
    QFETCH(bool, alarmNextDay);

    setTimeZone(zone);
    AzaanSettings *settings = AzaanSettings::instance();
    settings->setCity(city);
    settings->setPrayerMethod(method);
    settings->setAlert(alert);

    // Today's times, from a calculator of our own.
    ZSystemClock::setFixed(QDateTime(date, QTime(12, 0)));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    HourMinute times[5];
    const bool found[5] = { calculator.getFajr(times[0]), calculator.getDhuhr(times[1]), calculator.getAsr(times[2]),
                            calculator.getMaghrib(times[3]), calculator.getIshaa(times[4]) };
    for (int prayer = 0; prayer < 5; ++prayer) {
        QCOMPARE(found[prayer], !missing.contains(prayer));
        // Each placeholder becomes a space and the time, so "Fajr{0}" reads "Fajr 05:49" on the
        // Abu Dhabi winter date.
        expected.replace(QStringLiteral("{%1}").arg(prayer),
                         QTime(times[prayer].hour, times[prayer].minute).toString(QStringLiteral(" HH:mm")));
    }
    // An after-midnight prayer has a clock time earlier than Dhuhr's. A case marked for the next
    // day that fails this is set up wrong, not a plugin fault.
    if (alarmNextDay)
        QVERIFY2(QTime(times[alarmPrayer].hour, times[alarmPrayer].minute) < QTime(times[1].hour, times[1].minute),
                 "the case needs an evening prayer after midnight");

    const QDateTime now = anchor < 0
            ? QDateTime(date, QTime(0, 0)).addSecs(minutes * 60)
            : QDateTime(date, QTime(times[anchor].hour, times[anchor].minute)).addSecs(minutes * 60);
    // A negative offset from a prayer just after midnight would land on the day before; this
    // guards the case's date.
    QCOMPARE(now.date(), date);
    ZSystemClock::setFixed(now);

    QVERIFY(startPlugin());
    QCOMPARE(rowText(container(), 0), expected);

    const QList<AM_Alarm> alarms = prayerAlarms();
    if (alarmPrayer < 0) {
        QVERIFY(alarms.isEmpty());
        return;
    }
    QCOMPARE(alarms.size(), 1);
    const AM_Alarm &alarm = alarms.first();
    // Worked example: alert "1" picks offset -10, so the expected alarm is 600 seconds before the
    // prayer's minute. The date moves one day on only for alarmNextDay.
    const QDateTime alarmTime = QDateTime(alarmNextDay ? date.addDays(1) : date,
                                          QTime(times[alarmPrayer].hour, times[alarmPrayer].minute))
                                        .addSecs(60 * QList<int> { 0, -10, -5, 0, 5, 10 }.at(alert.toInt()));
    QCOMPARE(alarm.time, alarmTime);
    QCOMPARE(alarm.index, alarmPrayer);
    QCOMPARE(alarm.type, 8);
    QVERIFY(alarm.data.isEmpty());
    QCOMPARE(alarm.secondId, QUuid(QString::fromLatin1(secondAlarmId)));
}

void tst_HSPluginAzaan::keysLaunchRows_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("arguments");

    const int up = HSKeyUp;
    const int down = HSKeyDown;
    // Rows are given top first. Selection starts on the first shown row; up and down wrap round
    // and skip hidden rows.
    QTest::newRow("prayer row") << "11111" << QList<int>() << prayerAppId << "";
    QTest::newRow("messages row") << "11111" << QList<int> { down } << messagesAppId << "";
    // The calendar row's argument text begins with a space.
    QTest::newRow("calendar row") << "11111" << QList<int> { down, down } << calendarAppId << " --view=2";
    // The event row launches the prayer application with "event" as its argument.
    QTest::newRow("event row") << "11111" << QList<int> { down, down, down } << prayerAppId << "event";
    QTest::newRow("up wraps to the media row") << "11111" << QList<int> { up } << mediaAppId << "";
    QTest::newRow("down wraps to the prayer row")
            << "11111" << QList<int> { down, down, down, down, down } << prayerAppId << "";
    // With "10101", one down from the prayer row skips the hidden messages row and lands on the
    // calendar.
    QTest::newRow("hidden rows are skipped") << "10101" << QList<int> { down } << calendarAppId << " --view=2";
    QTest::newRow("only the calendar row: up stays") << "00100" << QList<int> { up } << calendarAppId << " --view=2";
    QTest::newRow("only the calendar row: down stays")
            << "00100" << QList<int> { down, down } << calendarAppId << " --view=2";
    // With "00010" the first shown row is the event row, so select launches it with no key
    // pressed.
    QTest::newRow("hidden first row: selection starts below") << "00010" << QList<int>() << prayerAppId << "event";
}

void tst_HSPluginAzaan::keysLaunchRows()
{
    QFETCH(QString, rows);
    QFETCH(QList<int>, keys);
    QFETCH(QString, appId);
    QFETCH(QString, arguments);

    storeRows(rows);
    QVERIFY(startPlugin());
    for (int key : keys)
        QCOMPARE(press(key), 0);
    QCOMPARE(launchSelected(), QStringList({ appId, arguments }));
}

void tst_HSPluginAzaan::keyResults_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // Phase 0 presses and phase 2 repeats of left, right and down are consumed (0). Other keys,
    // and phases 1 and 3, are passed on (1).
    QTest::newRow("left swallowed") << 0 << int(HSKeyLeft) << 0;
    QTest::newRow("right swallowed") << 0 << int(HSKeyRight) << 0;
    QTest::newRow("right on repeat") << 2 << int(HSKeyRight) << 0;
    QTest::newRow("down on repeat") << 2 << int(HSKeyDown) << 0;
    QTest::newRow("other key") << 0 << int(Qt::Key_Space) << 1;
    QTest::newRow("phase 1 select") << 1 << int(HSKeySelect) << 1;
    QTest::newRow("phase 1 down") << 1 << int(HSKeyDown) << 1;
    QTest::newRow("phase 3 left") << 3 << int(HSKeyLeft) << 1;
}

void tst_HSPluginAzaan::keyResults()
{
    QFETCH(int, phase);
    QFETCH(int, key);
    QFETCH(int, expected);

    QVERIFY(startPlugin());
    QCOMPARE(press(key, phase), expected);
    // Left, right and passed-on keys leave the selection alone.
    if (key != HSKeyDown || expected != 0)
        QCOMPARE(launchSelected(), QStringList({ prayerAppId, QString() }));
}

void tst_HSPluginAzaan::messageRow_data()
{
    QTest::addColumn<QByteArray>("unread");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no file") << QByteArray() << "0 New Messages";
    QTest::newRow("one SMS") << QByteArray("SMS=1\nMMS=0\n") << "1 New Message";
    // With SMSFail the SMS count of 4 is left out, so only the one MMS counts and the text is
    // singular.
    QTest::newRow("failed SMS query, one MMS") << QByteArray("SMS=4\nSMSFail=true\nMMS=1\n") << "1 New Message";
    // An MMS count that is not a number counts as nothing, leaving the one SMS.
    QTest::newRow("damaged MMS count") << QByteArray("SMS=1\nMMS=lots\n") << "1 New Message";
    QTest::newRow("both counted") << QByteArray("SMS=2\nMMS=3\n") << "5 New Messages";
}

void tst_HSPluginAzaan::rowsFollowLanguageChange()
{
    QVERIFY(startPlugin());
    QCOMPARE(rowText(container(), 4), QStringLiteral("Media Finder"));
    QVERIFY(rowText(container(), 3).endsWith(QStringLiteral("Start of Ramadan")));

    // The platform loads another language's texts: every row is written afresh, not only at
    // the rows' own next update.
    QVERIFY(ZResource::loadLanguage(QStringLiteral("ar")));
    QTRY_COMPARE(rowText(container(), 4), QString::fromUtf8("مستكشف الوسائط"));
    QVERIFY2(rowText(container(), 3).endsWith(QString::fromUtf8("بداية رمضان")), qPrintable(rowText(container(), 3)));
    QVERIFY(QString(rowTexts(container()).join(QLatin1Char('|'))).contains(QString::fromUtf8("الظهر")));
    // Back to the default language, so later cases read English texts.
    ZResource::loadLanguage(QString());
    QTRY_COMPARE(rowText(container(), 4), QStringLiteral("Media Finder"));
}

void tst_HSPluginAzaan::messageRow()
{
    QFETCH(QByteArray, unread);
    QFETCH(QString, expected);

    if (!unread.isEmpty())
        QVERIFY(m_device->writeFile(MSGCTR_ENG_StatusApi::statusFile(), "[Unread]\n" + unread));
    QVERIFY(startPlugin());
    // The count is there from the start, not only from the first minute tick.
    QCOMPARE(rowText(container(), 1), expected);
    // A minute tick must not change the count. invokeMethod fails if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotUpdatePerMin"));
    QCOMPARE(rowText(container(), 1), expected);
}

void tst_HSPluginAzaan::calendarRow_data()
{
    QTest::addColumn<QByteArray>("timeFormat");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QTime>("alarm");

    QTest::newRow("24-hour clock") << QByteArray("24") << QTime(10, 0) << QTime(11, 0) << "10:00-11:00   Meeting"
                                   << QTime(11, 0);
    QTest::newRow("12-hour clock") << QByteArray("12") << QTime(10, 0) << QTime(11, 0)
                                   << "10:00 AM-11:00 AM   Meeting" << QTime(11, 0);
    // An end already reached would be due at once and bring its notice straight back.
    QTest::newRow("entry ending now: no alarm")
            << QByteArray("24") << QTime(10, 30) << QTime(10, 30) << "10:30-10:30   Meeting" << QTime();
}

void tst_HSPluginAzaan::calendarRow()
{
    QFETCH(QByteArray, timeFormat);
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(QString, expected);
    QFETCH(QTime, alarm);

    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_datetime.cfg"), "[DateTime]\nTimeFormat=" + timeFormat));
    const QDate today(2024, 1, 15);
    ZSystemClock::setFixed(QDateTime(today, QTime(10, 30)));
    QVERIFY(startPlugin());
    // Before any entry the row shows the empty count, not a time.
    QCOMPARE(rowText(container(), 2), QStringLiteral("0 calendar events"));

    CAL_ENG_Manager calendar;
    QCOMPARE(calendar.addEntry(QStringLiteral("Meeting"), QDateTime(today, start), QDateTime(today, end)), 0);
    // Adding an entry changes the row without a tick, so QTRY polls until it does.
    QTRY_COMPARE(rowText(container(), 2), expected);
    // The home-screen alarm is at the entry's end (11:00) while that is ahead. An entry ending at
    // the current 10:30 gets none.
    QCOMPARE(calendar.hsaAlarmTime(), alarm.isValid() ? QDateTime(today, alarm) : QDateTime());

    // The view withdraws the calendar's home-screen alarm when it goes.
    m_plugin->deactivate();
    QVERIFY(!calendar.hsaAlarmTime().isValid());
}

void tst_HSPluginAzaan::calendarRowAtStart()
{
    const QDate today(2024, 1, 15);
    ZSystemClock::setFixed(QDateTime(today, QTime(10, 30)));
    QCOMPARE(CAL_ENG_Manager().addEntry(QStringLiteral("Meeting"), QDateTime(today, QTime(10, 0)),
                                        QDateTime(today, QTime(11, 0))),
             0);
    QVERIFY(startPlugin());
    QCOMPARE(rowText(container(), 2), QStringLiteral("10:00-11:00   Meeting"));
    QCOMPARE(CAL_ENG_Manager().hsaAlarmTime(), QDateTime(today, QTime(11, 0)));
}

void tst_HSPluginAzaan::calendarNoticeWhileHidden()
{
    // "11011" hides the calendar row.
    storeRows(QStringLiteral("11011"));
    const QDate today(2024, 1, 15);
    ZSystemClock::setFixed(QDateTime(today, QTime(10, 30)));
    QVERIFY(startPlugin());
    QCOMPARE(CAL_ENG_Manager().addEntry(QStringLiteral("Meeting"), QDateTime(today, QTime(10, 0)),
                                        QDateTime(today, QTime(11, 0))),
             0);
    // The row and the home-screen alarm must stay unset while the row is hidden, even after the
    // calendar's change notice.
    QVERIFY(sendAndWait(CAL_ENG_Manager::hsaChannel(), "entryChanged"));
    QCOMPARE(rowText(container(), 2), QString());
    QVERIFY(!CAL_ENG_Manager().hsaAlarmTime().isValid());
}

void tst_HSPluginAzaan::dumpShowsOnlyShownRows()
{
    storeRows(QStringLiteral("10101"));
    QVERIFY(startPlugin());
    QCOMPARE(rowText(container(), 1), QString());
    QCOMPARE(rowText(container(), 3), QString());
    QCOMPARE(rowText(container(), 4), QStringLiteral("Media Finder"));

    // Switched on again, the row is back in the dump.
    storeRows(QStringLiteral("11101"));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    QCOMPARE(rowText(container(), 1), QStringLiteral("0 New Messages"));
}

void tst_HSPluginAzaan::minuteTimer_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("interval");

    // After a tick at second s the interval is (60 - s) * 1000 + 200 ms: 60200 at 0, 30200 at 30,
    // 1200 at 59.
    QTest::newRow("second 0") << 0 << 60200;
    QTest::newRow("second 30") << 30 << 30200;
    QTest::newRow("second 59") << 59 << 1200;
}

void tst_HSPluginAzaan::minuteTimer()
{
    QFETCH(int, second);
    QFETCH(int, interval);

    QVERIFY(startPlugin());
    // The timer must be a direct child of the plugin object; a deeper one would not be found.
    auto *timer = pluginObject()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // Before the first tick the single-shot timer waits a fixed 30 seconds.
    QCOMPARE(timer->interval(), 30000);

    ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(13, 14, second)));
    QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotUpdatePerMin"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), interval);

    // A second activation keeps the running timer.
    m_plugin->deactivate();
    m_plugin->activate();
    QCOMPARE(timer->interval(), interval);
    // A second activation makes no second timer.
    QCOMPARE(pluginObject()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_HSPluginAzaan::switchesFollowSettingsNotTime()
{
    QVERIFY(startPlugin());
    // The messages switch is turned off in the file with no broadcast, so the plugin does not know
    // of it yet.
    storeSilently("HGM_HSA_MSG", QStringLiteral("0"));

    // The time notice refreshes the prayer row but keeps the switches it had.
    const QString before = rowText(container(), 0);
    ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(23, 0)));
    // At 23:00 the prayer row differs from noon's. Down still reaches the messages row, which
    // shows the switches were not read again.
    QVERIFY(sendAndWait("VYN/System", "TimeInfoChanged"));
    QVERIFY(rowText(container(), 0) != before);
    QCOMPARE(press(HSKeyDown), 0);
    QCOMPARE(launchSelected(), QStringList({ messagesAppId, QString() }));

    // Back to the prayer row first, so after the reload one down lands where the messages row used
    // to be, now skipped for the calendar.
    QCOMPARE(press(HSKeyUp), 0);
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    QCOMPARE(press(HSKeyDown), 0);
    QCOMPARE(launchSelected(), QStringList({ calendarAppId, QStringLiteral(" --view=2") }));
}

void tst_HSPluginAzaan::paintBandAndLines()
{
    QVERIFY(startPlugin());
    const QImage wallpaper = QWallpaper::wallpaper().toImage();
    const QPoint origin = container()->pos();
    const int height = container()->height();
    const int pitch = 22;

    // Left of the texts, inside the band of a row: half the dots are the band's, the others the
    // wallpaper's.
    auto bandDots = [&](int row, int &wallpaperDots) {
        const QImage image = container()->grab().toImage();
        // Rows sit at the bottom of the container, 22 pixels each: row r starts at height - (5 -
        // r) * 22.
        const int top = height - (5 - row) * pitch;
        int dots = 0;
        wallpaperDots = 0;
        // The sampled lines stay clear of a row's edge lines: 17 lines from top + 2 to top + 18.
        for (int y = top + 2; y < top + pitch - 3; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == lineColour)
                    ++dots;
                else if (pixel == wallpaper.pixel(origin + QPoint(x, y)))
                    ++wallpaperDots;
            }
        }
        return dots;
    };
    // 20 columns by 17 lines is 340 dots. The selected row's band covers half of them (170) and
    // the wallpaper shows through the other half.
    const int area = 20 * (pitch - 5);
    int wallpaperDots = 0;
    QCOMPARE(bandDots(0, wallpaperDots), area / 2);
    QCOMPARE(wallpaperDots, area / 2);
    // An unselected row shows only wallpaper in this area.
    QCOMPARE(bandDots(1, wallpaperDots), 0);
    QCOMPARE(wallpaperDots, area);

    QCOMPARE(press(HSKeyDown), 0);
    QCOMPARE(bandDots(0, wallpaperDots), 0);
    // After one down the band moves from row 0 to row 1.
    QCOMPARE(bandDots(1, wallpaperDots), area / 2);

    // A line under the panel and one above each row.
    const QImage image = container()->grab().toImage();
    for (int line = 0; line <= 4; ++line) {
        // With a height of 110 the lines are at y 109, 87, 65, 43 and 21. Each is checked at both
        // ends and at x 5.
        const int y = height - 1 - line * pitch;
        for (int x : { 0, 5, container()->width() - 1 })
            QCOMPARE(image.pixel(x, y), lineColour);
    }
}

void tst_HSPluginAzaan::rowAlignmentFollowsLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("English") << QByteArray("en-us") << false;
    QTest::newRow("Arabic") << QByteArray("ar") << true;
}

void tst_HSPluginAzaan::rowAlignmentFollowsLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, rightToLeft);

    // The language comes from the system file, not from the loaded language resources.
    QVERIFY(m_device->writeFile(QStringLiteral("/tmp/vyn_system.cfg"),
                                "[SYS_SYSTEM_SET]\nLanguageType=" + language + "\n"));
    // Only the media row is shown, so the bottom row holds the only text to find.
    storeRows(QStringLiteral("00001"));
    QVERIFY(startPlugin());
    QCOMPARE(rowText(container(), 4), QStringLiteral("Media Finder"));

    // Where "Media Finder" is drawn: the pixels of the row that are neither wallpaper nor band.
    const QImage image = container()->grab().toImage();
    const QImage wallpaper = QWallpaper::wallpaper().toImage();
    const QPoint origin = container()->pos();
    const int height = container()->height();
    int left = image.width();
    int right = -1;
    // Any pixel in the bottom row's band that is neither line colour nor wallpaper belongs to the
    // text; left and right take its extent.
    for (int y = height - 20; y < height - 3; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != lineColour && pixel != wallpaper.pixel(origin + QPoint(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(right > left);
    // Arabic text ends near the right edge and stays in the right half; English text starts near x
    // 19 to 26 and stays in the left half.
    if (rightToLeft) {
        QVERIFY2(right >= 295 && right <= 304, qPrintable(QString::number(right)));
        QVERIFY(left > 160);
    } else {
        QVERIFY2(left >= 19 && left <= 26, qPrintable(QString::number(left)));
        QVERIFY(right < 160);
    }
}

void tst_HSPluginAzaan::alarmCleanUp_data()
{
    QTest::addColumn<QString>("enabledAtEnd");
    QTest::addColumn<QString>("alertAtEnd");
    QTest::addColumn<bool>("alarmStays");

    // The prayer alarm must survive deactivation and destruction only when both the view and the
    // alert are still on in the file.
    QTest::newRow("view and alert on") << "1" << "3" << true;
    QTest::newRow("alert switched off") << "1" << "0" << false;
    QTest::newRow("view switched off") << "0" << "3" << false;
}

void tst_HSPluginAzaan::alarmCleanUp()
{
    QFETCH(QString, enabledAtEnd);
    QFETCH(QString, alertAtEnd);
    QFETCH(bool, alarmStays);

    AzaanSettings::instance()->setAlert(QStringLiteral("3"));
    QVERIFY(startPlugin());
    QCOMPARE(prayerAlarms().size(), 1);

    // Written silently: deactivation has to read the file itself to see the view or the alert
    // switched off.
    storeSilently("HGM_HSA", enabledAtEnd);
    storeSilently("HGM_HSA_ALERT", alertAtEnd);
    m_plugin->deactivate();
    QCOMPARE(prayerAlarms().size(), alarmStays ? 1 : 0);

    // The destructor cleans up the same way.
    m_plugin->activate();
    // The alarm is brought back with a tick, since no broadcast is sent.
    storeSilently("HGM_HSA", QStringLiteral("1"));
    storeSilently("HGM_HSA_ALERT", QStringLiteral("3"));
    QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotUpdatePerMin"));
    QCOMPARE(prayerAlarms().size(), 1);
    storeSilently("HGM_HSA", enabledAtEnd);
    storeSilently("HGM_HSA_ALERT", alertAtEnd);
    m_library->destroyInstance(m_plugin);
    // Null so cleanup does not destroy the plugin a second time.
    m_plugin = nullptr;
    QCOMPARE(prayerAlarms().size(), alarmStays ? 1 : 0);
}

void tst_HSPluginAzaan::alertFollowsSwitches_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("hostDeactivates");

    // The settings screen stores, broadcasts and (for the whole view) asks the host to
    // deactivate; the minute ticks go on regardless.
    QTest::newRow("custom home screen off") << QByteArray("HGM_HSA") << true;
    QTest::newRow("prayer time off") << QByteArray("HGM_HSA_PRAYER") << false;
    QTest::newRow("prayer alert off") << QByteArray("HGM_HSA_ALERT") << false;
    QTest::newRow("prayer alert off, view deactivated") << QByteArray("HGM_HSA_ALERT") << true;
}

void tst_HSPluginAzaan::alertFollowsSwitches()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, hostDeactivates);

    AzaanSettings::instance()->setAlert(QStringLiteral("3"));
    QVERIFY(startPlugin());
    QCOMPARE(prayerAlarms().size(), 1);

    storeSilently(key.constData(), QStringLiteral("0"));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    if (hostDeactivates)
        m_plugin->deactivate();
    QVERIFY(prayerAlarms().isEmpty());
    for (int minute = 1; minute <= 3; ++minute) {
        // Ticks at 12:01, 12:02 and 12:03 (plus 200 ms) must not register the alarm again.
        ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(12, minute, 0, 200)));
        QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotUpdatePerMin"));
        QVERIFY2(prayerAlarms().isEmpty(), qPrintable(QStringLiteral("minute %1").arg(minute)));
    }
    // A time change notice must not bring the alarm back either.
    QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotDateSetChange", Q_ARG(QCString, "TimeInfoChanged"),
                                      Q_ARG(QByteArray, QByteArray())));
    QVERIFY(prayerAlarms().isEmpty());

    // Switched on again, the alert comes back.
    storeSilently(key.constData(), key == "HGM_HSA_ALERT" ? QStringLiteral("3") : QStringLiteral("1"));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    if (hostDeactivates)
        m_plugin->activate();
    QCOMPARE(prayerAlarms().size(), 1);
}

void tst_HSPluginAzaan::prayerAfterMidnight_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QDateTime>("alarm");
    QTest::addColumn<int>("alarmPrayer");
    QTest::addColumn<int>("count");

    // Paris in early June (method 3): the evening's Ishaa falls at 01:13 the next morning (the
    // 01:09 of that morning belongs to the night before).
    const QString gap(8, QLatin1Char(' '));
    const QDate june6(2024, 6, 6);
    QTest::newRow("23:59:30") << QTime(23, 59, 30) << "Maghrib 21:50" + gap + "Ishaa 01:13"
                              << QDateTime(june6, QTime(1, 13)) << 4 << 1;
    QTest::newRow("00:00:30") << QTime(0, 0, 30) << "Maghrib 21:50" + gap + "Ishaa 01:13"
                              << QDateTime(june6, QTime(1, 13)) << 4 << 1;
    QTest::newRow("01:12:30") << QTime(1, 12, 30) << "Maghrib 21:50" + gap + "Ishaa 01:13"
                              << QDateTime(june6, QTime(1, 13)) << 4 << 1;
    // Ishaa's alarm stays for the daemon's late limit (ten minutes), Fajr's beside it.
    QTest::newRow("01:13:30") << QTime(1, 13, 30) << "Fajr 02:25" << QDateTime(june6, QTime(1, 13)) << 4 << 2;
    // Ten and a half minutes after Ishaa only Fajr's alarm is left.
    QTest::newRow("01:23:30") << QTime(1, 23, 30) << "Fajr 02:25" << QDateTime(june6, QTime(2, 25)) << 0 << 1;
}

void tst_HSPluginAzaan::prayerAfterMidnight()
{
    QFETCH(QTime, time);
    QFETCH(QString, row);
    QFETCH(QDateTime, alarm);
    QFETCH(int, alarmPrayer);
    QFETCH(int, count);

    setTimeZone("Europe/Paris");
    AzaanSettings *settings = AzaanSettings::instance();
    settings->setCity(QStringLiteral("Paris"));
    settings->setPrayerMethod(QStringLiteral("3"));
    settings->setAlert(QStringLiteral("3"));

    // The view runs from the evening before, and the minute ticks carry it across midnight.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 5), QTime(23, 59, 30)));
    QVERIFY(startPlugin());
    // Times before noon belong to 6 June; the others are the evening of 5 June.
    const QDateTime now(time.hour() < 12 ? QDate(2024, 6, 6) : QDate(2024, 6, 5), time);
    ZSystemClock::setFixed(now);
    // One tick takes the plugin from the starting minute to the case's time.
    QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotUpdatePerMin"));

    QCOMPARE(rowText(container(), 0), row);
    const QList<AM_Alarm> alarms = prayerAlarms();
    QCOMPARE(alarms.size(), count);
    if (count == 2)
        QCOMPARE(alarms.at(1).index, 0);
    // Built again in the zone now in force: a local time made under the test's starting zone
    // may keep that zone's offset (32-bit Qt caches it).
    QCOMPARE(alarms.first().time, QDateTime(alarm.date(), alarm.time()));
    QCOMPARE(alarms.first().index, alarmPrayer);
}

void tst_HSPluginAzaan::newDayRefreshesEveryRow()
{
    // Abu Dhabi, 16 June 2024: Eid al Adha is tomorrow; past midnight the next event is the
    // Hijra new year.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 16), QTime(23, 59, 45)));
    QVERIFY(startPlugin());
    // 23:59:45 on 16 June: the event row names tomorrow's Eid al Adha.
    QVERIFY2(rowText(container(), 3).endsWith(QLatin1String("Eid al Adha")), qPrintable(rowText(container(), 3)));

    // A tick in the same day keeps the event row; the first tick of the next day renews it.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 16), QTime(23, 59, 50)));
    QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotUpdatePerMin"));
    QVERIFY(rowText(container(), 3).endsWith(QLatin1String("Eid al Adha")));
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 17), QTime(0, 0, 30)));
    QVERIFY(QMetaObject::invokeMethod(pluginObject(), "slotUpdatePerMin"));
    QVERIFY2(rowText(container(), 3).endsWith(QLatin1String("Hijra New Year")), qPrintable(rowText(container(), 3)));
    // The counts of the other rows are read again too.
    QCOMPARE(rowText(container(), 1), QStringLiteral("0 New Messages"));
}

void tst_HSPluginAzaan::unknownCity()
{
    // A city the phone no longer knows: no made-up times and no alert for them, and the
    // stored text stays for the user to correct.
    AzaanSettings::instance()->setAlert(QStringLiteral("3"));
    QVERIFY(startPlugin());
    QCOMPARE(prayerAlarms().size(), 1);

    storeSilently("HGM_HSA_CITY", QStringLiteral("Atlantis"));
    // The test fails unless a warning naming the city is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Atlantis")));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    // The row says where a city is chosen.
    QCOMPARE(rowText(container(), 0), QStringLiteral("City not found: choose one in Homescreen Setting"));
    QVERIFY(prayerAlarms().isEmpty());
    // The unknown city is not overwritten in the store.
    QCOMPARE(AzaanSettings::instance()->getCity(), QStringLiteral("Atlantis"));
}

void tst_HSPluginAzaan::daylightSavingDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("opened");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("alarmPrayer");
    // The alarm's instant on the phone's clock, compared in the case's own zone.
    QTest::addColumn<QDateTime>("alarmTime");

    QTest::addColumn<QString>("city");
    QTest::addColumn<QByteArray>("zone");

    // Each day's times whether the view starts before or after the switch, each shown as the
    // clock reads at its instant; the alarm at that instant on the phone's clock.
    const QDate forward(2024, 3, 31);
    const QDate back(2024, 10, 27);
    const QString london = QStringLiteral("London");
    // London switches forward on 31 March. At 00:30 the next prayer is Fajr at 04:39; at 10:00 it
    // is Dhuhr at 13:05.
    QTest::newRow("forward, 00:30") << forward << QTime(0, 30) << "Fajr 04:39" << 0 << QDateTime(forward, QTime(4, 39)) << london << QByteArray("Europe/London");
    QTest::newRow("forward, 10:00") << forward << QTime(10, 0) << "Dhuhr 13:05" << 1 << QDateTime(forward, QTime(13, 5)) << london << QByteArray("Europe/London");
    QTest::newRow("back, 00:30") << back << QTime(0, 30) << "Fajr 04:53" << 0 << QDateTime(back, QTime(4, 53)) << london << QByteArray("Europe/London");
    QTest::newRow("back, 10:00") << back << QTime(10, 0) << "Dhuhr 11:44" << 1 << QDateTime(back, QTime(11, 44)) << london << QByteArray("Europe/London");
    // Nuuk's clocks go from 23:00 to 00:00 late on 30 March 2024, before that evening's Ishaa;
    // Helsinki's from 03:00 to 04:00 on 31 March, after that morning's Egyptian Fajr.
    const QDate nuuk(2024, 3, 30);
    // Opened at 21:00 on 30 March, Ishaa's 00:15 falls on 31 March, after the clocks have gone
    // forward.
    QTest::newRow("Nuuk, Ishaa after the switch") << nuuk << QTime(21, 0) << "Ishaa 00:15" << 4 << QDateTime(nuuk.addDays(1), QTime(0, 15))
                                                  << "Nuuk" << QByteArray("America/Nuuk");
    QTest::newRow("Helsinki, Egyptian Fajr before the switch") << forward << QTime(1, 0) << "Fajr 02:51" << 0
                                                               << QDateTime(forward, QTime(2, 51)) << "Helsinki"
                                                               << QByteArray("Europe/Helsinki");
}

void tst_HSPluginAzaan::daylightSavingDays()
{
    QFETCH(QDate, date);
    QFETCH(QTime, opened);
    QFETCH(QString, shown);
    QFETCH(int, alarmPrayer);
    QFETCH(QDateTime, alarmTime);
    QFETCH(QString, city);
    QFETCH(QByteArray, zone);

    setTimeZone(zone);
    AzaanSettings *settings = AzaanSettings::instance();
    settings->setCity(city);
    // Egyptian at Helsinki: a Fajr before its switch.
    settings->setPrayerMethod(city == QLatin1String("Helsinki") ? QStringLiteral("2") : QStringLiteral("1"));
    settings->setAlert(QStringLiteral("3"));
    ZSystemClock::setFixed(QDateTime(date, opened));
    QVERIFY(startPlugin());
    QVERIFY2(rowText(container(), 0).contains(shown), qPrintable(rowText(container(), 0)));
    const QList<AM_Alarm> alarms = prayerAlarms();
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms.first().index, alarmPrayer);
    // The expected time is read on the test zone's clock: a local time built before the zone
    // was set may keep the offset of the zone it was built in.
    QCOMPARE(alarms.first().time, QDateTime(alarmTime.date(), alarmTime.time(), QTimeZone(zone)));
}

void tst_HSPluginAzaan::cityInAnotherZone()
{
    // Cairo's times on a phone in Dubai: Cairo's clock decides what is current and next, and
    // the alert rings at Cairo's Dhuhr, two hours later on the Dubai clock in winter.
    setTimeZone("Asia/Dubai");
    AzaanSettings *settings = AzaanSettings::instance();
    settings->setCity(QStringLiteral("Cairo"));
    settings->setAlert(QStringLiteral("3"));
    const QTimeZone cairo("Africa/Cairo");
    const QDate date(2024, 1, 15);
    // Noon in Cairo puts the calculator on Cairo's 15 January.
    ZSystemClock::setFixed(QDateTime(date, QTime(12, 0), cairo));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    HourMinute dhuhr;
    QVERIFY(calculator.getDhuhr(dhuhr));
    // Dhuhr at 12 on Cairo's clock.
    QCOMPARE(dhuhr.hour, 12);

    // 11:00 in Cairo is 13:00 in Dubai, past Dhuhr's clock time but before its instant.
    ZSystemClock::setFixed(QDateTime(date, QTime(11, 0), cairo));
    QVERIFY(startPlugin());
    QVERIFY2(rowText(container(), 0).startsWith(QStringLiteral("Fajr")), qPrintable(rowText(container(), 0)));
    QVERIFY2(rowText(container(), 0).contains(QStringLiteral("Dhuhr")), qPrintable(rowText(container(), 0)));
    const QList<AM_Alarm> alarms = prayerAlarms();
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms.first().index, 1);
    const QDateTime cairoDhuhr(date, QTime(dhuhr.hour, dhuhr.minute), cairo);
    QCOMPARE(alarms.first().time, cairoDhuhr.toLocalTime());
    // Cairo's Dhuhr hour 12 becomes 14 on the Dubai clock.
    QCOMPARE(alarms.first().time.time().hour(), dhuhr.hour + 2);
}

void tst_HSPluginAzaan::storedChoicesReachTheRow()
{
    // The Hanafi Asr and a minute adjustment chosen in the settings: the row follows the notice.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(13, 0)));
    QVERIFY(startPlugin());
    PrayerTimeCalculator standard;
    standard.loadSettings();
    HourMinute asr;
    QVERIFY(standard.getAsr(asr));
    // At 13:00 the next prayer is Asr, at the row's end. Zero-padded "HH:mm" texts compare as
    // times within a day, which the check further down relies on.
    const QString before = QTime(asr.hour, asr.minute).toString(QStringLiteral("HH:mm"));
    QVERIFY2(rowText(container(), 0).endsWith(QStringLiteral("Asr ") + before), qPrintable(rowText(container(), 0)));

    // The Asr method and the adjustment are stored silently; only the broadcast below brings them
    // to the plugin.
    storeSilently("HGM_HSA_ASR_METHOD", QStringLiteral("1"));
    storeSilently("HGM_HSA_ADJUST_ASR", QStringLiteral("2"));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    PrayerTimeCalculator hanafi;
    hanafi.loadSettings();
    QVERIFY(hanafi.getAsr(asr));
    const QString after = QTime(asr.hour, asr.minute).toString(QStringLiteral("HH:mm"));
    QVERIFY(after > before);
    QVERIFY2(rowText(container(), 0).endsWith(QStringLiteral("Asr ") + after), qPrintable(rowText(container(), 0)));
}

void tst_HSPluginAzaan::dueAlertSurvivesAStart()
{
    // The phone was off at Dhuhr and starts three minutes later, the home screen before the
    // alarm daemon: Dhuhr's alarm stays registered for the daemon to fire late, until the late
    // limit has passed, and the next prayer's comes beside it.
    AzaanSettings::instance()->setAlert(QStringLiteral("3"));
    const QDate date(2024, 1, 15);
    ZSystemClock::setFixed(QDateTime(date, QTime(12, 0)));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    HourMinute dhuhr;
    QVERIFY(calculator.getDhuhr(dhuhr));
    const QDateTime due(date, QTime(dhuhr.hour, dhuhr.minute));
    // An alarm of the plugin's own shape for Dhuhr: prayer app id, index 1, type 8, no data,
    // secondId. It stands for one registered before the phone went off.
    QCOMPARE(AM_AlarmServer::addAlarm(QUuid(QString::fromLatin1(prayerAppId)), due, 1, 8, QByteArray(),
                                      QUuid(QString::fromLatin1(secondAlarmId))),
             0);
    ZSystemClock::setFixed(due.addSecs(3 * 60));
    QVERIFY(startPlugin());
    QList<AM_Alarm> alarms = prayerAlarms();
    // The due Dhuhr alarm stays first; Asr's (index 2) is added beside it.
    QCOMPARE(alarms.size(), 2);
    QCOMPARE(alarms.first().time, due);
    QCOMPARE(alarms.at(1).index, 2);

    // Past the late limit only Asr's is left.
    ZSystemClock::setFixed(due.addSecs(11 * 60));
    auto *timer = pluginObject()->findChild<QTimer *>(QStringLiteral("minuteTimer"));
    QVERIFY(timer);
    // Starting the timer with 0 makes the tick run at once; QTRY waits for it.
    timer->start(0);
    QTRY_VERIFY(prayerAlarms().size() == 1 && prayerAlarms().first().index == 2);
}

void tst_HSPluginAzaan::tallScreenListsTheDay()
{
    // A screen of 640: the day's prayers above the rows, the next one marked; a tap on them
    // opens the prayer times.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_device.cfg"), "[Screen]\nHeight=640\n"));
    ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(13, 0)));
    QVERIFY(startPlugin());
    // A 640-pixel screen gives the container ten 22-pixel rows, 220 pixels in all.
    QCOMPARE(container()->height(), 10 * 22);
    const QStringList day = ScreenDump::childTexts(container(), QStringLiteral("azaanDay")).value(0).split(QLatin1Char('\n'));
    QCOMPARE(day.size(), 5);
    QVERIFY2(day.at(0).startsWith(QLatin1String("Fajr ")), qPrintable(day.join(QLatin1Char('|'))));
    // At 13:00 the next prayer, Asr, is the third line and starts with "> ".
    QVERIFY2(day.at(2).startsWith(QLatin1String("> Asr ")), qPrintable(day.join(QLatin1Char('|'))));
    QCOMPARE(rowText(container(), 0).isEmpty(), false);

    // Only the prayer row shown: the day still sits right above it.
    storeRows(QStringLiteral("10000"));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    // Four line breaks mean the five prayers are still listed.
    QCOMPARE(ScreenDump::childTexts(container(), QStringLiteral("azaanDay")).value(0).count(QLatin1Char('\n')), 4);
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy spy(&launcher, &QCopChannel::received);
    // Five pixels below the top of the sixth 22-pixel row from the bottom: y 93 when the height is
    // 220.
    const QPoint onFajr(60, container()->height() - 6 * 22 + 5);
    QTest::mouseClick(container(), Qt::LeftButton, Qt::NoModifier, onFajr);
    QVERIFY(spy.wait(5000));
    // The first message on the launcher channel is read as a launch without checking its name,
    // unlike launchSelected.
    QDataStream stream(spy.first().at(1).toByteArray());
    QString id;
    stream >> id;
    QCOMPARE(id, QString::fromLatin1(prayerAppId));

    // The prayer row switched off: no day list either.
    storeRows(QStringLiteral("01000"));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    QCOMPARE(ScreenDump::childTexts(container(), QStringLiteral("azaanDay")).value(0), QString());
}

void tst_HSPluginAzaan::iqamahOfTheNextPrayer()
{
    // The mosque's congregation time beside the next prayer, minutes after the call or its own
    // clock time; one before the call is another season's and is left out.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(13, 0)));
    // A plain number is minutes after the call: on this date Asr is 15:35, so the row shows Iqamah
    // 15:50.
    storeSilently("HGM_HSA_IQAMAH_ASR", QStringLiteral("15"));
    QVERIFY(startPlugin());
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    HourMinute asr;
    QVERIFY(calculator.getAsr(asr));
    const QTime call(asr.hour, asr.minute);
    const QString row = rowText(container(), 0);
    QVERIFY2(row.endsWith(QStringLiteral("Asr %1 · Iqamah %2")
                                  .arg(call.toString(QStringLiteral("HH:mm")),
                                       call.addSecs(15 * 60).toString(QStringLiteral("HH:mm")))),
             qPrintable(row));

    // A clock time 20 minutes after the call, 15:55 with Asr at 15:35, is shown as it stands.
    storeSilently("HGM_HSA_IQAMAH_ASR", call.addSecs(20 * 60).toString(QStringLiteral("HH:mm")));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    QVERIFY2(rowText(container(), 0).endsWith(QStringLiteral(" · Iqamah ") + call.addSecs(20 * 60).toString(QStringLiteral("HH:mm"))),
             qPrintable(rowText(container(), 0)));

    // A clock time before the call (15:25) is dropped, and the row ends at Asr's time.
    storeSilently("HGM_HSA_IQAMAH_ASR", call.addSecs(-10 * 60).toString(QStringLiteral("HH:mm")));
    QVERIFY(sendAndWait("/systemsetup/broadcast", "azaansettingschange"));
    QVERIFY2(rowText(container(), 0).endsWith(QStringLiteral("Asr ") + call.toString(QStringLiteral("HH:mm"))),
             qPrintable(rowText(container(), 0)));
}

void tst_HSPluginAzaan::eachTimesAlarm_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("time");     // of the six
    QTest::addColumn<int>("minutes");  // from it
    // Alarm index: each prayer's own number, plus 10 for its reminder. Dhuhr is 1 and its reminder
    // 11; sunrise is 5 and its reminder 15.
    QTest::addColumn<int>("index");
    // Abu Dhabi on 15 January 2024: Fajr 05:49, sunrise 07:08, Dhuhr 12:32, Asr 15:35.
    QTest::newRow("a file written before") << QTime(12, 0) << QStringList() << int(Dhuhr) << 0 << 1;
    QTest::newRow("Dhuhr switched off") << QTime(12, 0) << QStringList { "HGM_HSA_ALERT_DHUHR=0" } << int(Asr) << 0 << 2;
    // At 12:00 Dhuhr's ten-minute reminder at 12:22 comes before Dhuhr at 12:32, so index 11 is
    // registered.
    QTest::newRow("Dhuhr's reminder first") << QTime(12, 0) << QStringList { "HGM_HSA_REMINDER_DHUHR=10" } << int(Dhuhr)
                                            << -10 << 11;
    // At 12:25 the reminder time 12:22 has passed, so Dhuhr itself (index 1) is next.
    QTest::newRow("a reminder already past") << QTime(12, 25) << QStringList { "HGM_HSA_REMINDER_DHUHR=10" }
                                             << int(Dhuhr) << 0 << 1;
    QTest::newRow("notification only counts") << QTime(12, 0) << QStringList { "HGM_HSA_ALERT_DHUHR=1" } << int(Dhuhr)
                                              << 0 << 1;
    QTest::newRow("sunrise when asked for") << QTime(6, 0) << QStringList { "HGM_HSA_ALERT_SUNRISE=2" } << int(Sunrise)
                                            << 0 << 5;
    // At 06:00 Fajr (05:49) has passed and sunrise has no alert by default, so the alarm is
    // Dhuhr's.
    QTest::newRow("sunrise off by default") << QTime(6, 0) << QStringList() << int(Dhuhr) << 0 << 1;
    // Sunrise 07:08 less 30 minutes gives 06:38, index 15.
    QTest::newRow("sunrise's reminder") << QTime(6, 0)
                                        << QStringList { "HGM_HSA_ALERT_SUNRISE=2", "HGM_HSA_REMINDER_SUNRISE=30" }
                                        << int(Sunrise) << -30 << 15;
}

void tst_HSPluginAzaan::eachTimesAlarm()
{
    QFETCH(QTime, now);
    QFETCH(QStringList, settings);
    QFETCH(int, time);
    QFETCH(int, minutes);
    QFETCH(int, index);
    AzaanSettings::instance()->setAlert(QStringLiteral("3"));
    for (const QString &setting : std::as_const(settings))
        storeSilently(setting.section(QLatin1Char('='), 0, 0).toLatin1().constData(), setting.section(QLatin1Char('='), 1));
    const QDate date(2024, 1, 15);
    ZSystemClock::setFixed(QDateTime(date, now));
    QVERIFY(startPlugin());
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    // time indexes the six times the calculator gives for the day; the chosen one must have a
    // value.
    const std::optional<HourMinute> clock = calculator.day().times[time];
    QVERIFY(clock);
    const QList<AM_Alarm> alarms = prayerAlarms();
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms.first().index, index);
    // The expected alarm is that time on the case's date plus the minutes, which are negative for
    // a reminder.
    QCOMPARE(alarms.first().time, QDateTime(date, QTime(clock->hour, clock->minute)).addSecs(minutes * 60));
}

QTEST_MAIN(tst_HSPluginAzaan)
#include "tst_hspluginazaan.moc"
