/*
 * Tests the prayer alert, starting with how alarm argument strings are parsed. It then covers the
 * alert's text and sound, its soft keys and notification actions, and when nothing is shown
 * (settings off, repeated alarms, missed alarms). The largest tests start the app, home screen and
 * alarm daemon as child processes. init() gives each test function and data row a fresh TestDevice
 * and temporary directory, and the player writes each play and stop to the file named by
 * VYN_ALERT_PLAYER_LOG, which tests read back with readLines. Time is pinned with
 * ZSystemClock::setFixed in-process, or for child processes with an offset passed to
 * writeDeviceClock. Notification and feedback servers are python dbusmock processes on the session
 * bus whose log files record each call they get.
 */
#include <alertplayer.h>
#include <am_alarmserver.h>
#include <azaan_prayer_time.h>
#include <prayeralert.h>
#include <prayertimecalculator.h>
#include <setup_set_manager.h>
#include <vynchannels.h>
#include <zmsg.h>
#include <znotification.h>
#include <zresource.h>
#include <zsoftkey.h>

#include "screendump.h"
#include "testdevice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The fixed day whose prayer times dhuhr() and missedAlarmNoticedQuietly compute.
const QDate day(2024, 6, 1);
// Default stored alert sound; tests that expect it played look for the player log line "play "
// followed by this path.
const char storedSound[] = "/usr/data_resource/sound/alerts/azaan_chime.wav";

// Writes one full set of azaan settings: enabled, prayer and alert go to HGM_HSA, HGM_HSA_PRAYER
// and HGM_HSA_ALERT, and the sound to HGM_HSA_ALERT_PATH. The four other rows get "1" and the city
// is Abu Dhabi. The date-time settings get a 24-hour format, so clock texts in the tests read like
// "12:30".
void storeSettings(const QString &enabled, const QString &prayer, const QString &alert,
                   const QString &sound = QString::fromLatin1(storedSound))
{
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    const QString group = QStringLiteral("SETTINGS");
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA"), enabled);
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_PRAYER"), prayer);
    for (const char *row : { "HGM_HSA_MSG", "HGM_HSA_CALENDER", "HGM_HSA_EVENT", "HGM_HSA_MEDIA" })
        azaan.setSettingInfo(group, QString::fromLatin1(row), QStringLiteral("1"));
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_PRAYER_METHOD"), QStringLiteral("1"));
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_ALERT"), alert);
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_ALERT_PATH"), sound);
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_CITY"), QStringLiteral("Abu Dhabi"));
    // QVERIFY in a void helper returns only from the helper: a failed commit marks the test
    // failed, but the caller goes on running.
    QVERIFY(azaan.commit());
    SETUP_SET_Manager formats(QStringLiteral("/setup/vyn_datetime.cfg"));
    formats.setSettingInfo(QStringLiteral("DateTime"), QStringLiteral("TimeFormat"), QStringLiteral("24"));
    QVERIFY(formats.commit());
}

// Changes only the city row, leaving the rest of init()'s settings; returns the commit result so
// the caller can QVERIFY it.
bool storeCity(const QString &city)
{
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_CITY"), city);
    return azaan.commit();
}

// Today's Dhuhr in Abu Dhabi as the calculator gives it.
QDateTime dhuhr()
{
    // Pins the clock to 06:00 on the fixed day before loading settings, so calculator.day() is
    // that day whenever the test runs. The clock is reset afterwards, and callers fix it again
    // themselves.
    ZSystemClock::setFixed(QDateTime(day, QTime(6, 0)));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    // Index 1 is the same index argumentsFor uses by default, whose alert text reads "Dhuhr".
    const std::optional<HourMinute> time = calculator.day().times[fivePrayers[1]];
    ZSystemClock::reset();
    // Empty QDateTime when the calculator gives no time for that prayer; callers check isValid.
    // The time is built in local time from hour and minute only.
    return time ? QDateTime(day, QTime(time->hour, time->minute)) : QDateTime();
}

// An unreadable or missing file gives an empty list, which QTRY loops read as "nothing logged yet"
// and other checks use as proof that nothing happened. Empty lines are dropped, so a trailing
// newline adds no entry.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Builds the string the alarm daemon passes: "alarm", an id, the prayer index and the UTC instant
// in ISO form. For example, a local 12:32 in a UTC+4 zone ends in "T08:32:00Z". The id is fixed,
// so two calls with the same time and index give identical strings.
QString argumentsFor(const QDateTime &when, int prayer = 1)
{
    return QStringLiteral("alarm b0cb22e0-645e-4242-a454-9c0bf4a99b54 %1 %2")
            .arg(prayer)
            .arg(when.toUTC().toString(Qt::ISODate));
}

// A notification server from python3-dbusmock on the test's bus, logging the calls it gets.
bool startNotificationServer(QProcess &server, const QString &log)
{
    // The notification_daemon template makes the mock answer Notify itself; --logfile writes each
    // call it gets as a line, which tests filter for "Notify".
    server.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                   QStringLiteral("--template"), QStringLiteral("notification_daemon"), QStringLiteral("--logfile"), log });
    // Two waits: the process must start within 10 s, then ZNotification must see the server within
    // 20 s, polled every 50 ms while events keep being processed.
    if (!server.waitForStarted(10000))
        return false;
    QDeadlineTimer deadline(20000);
    while (!ZNotification::serverAvailable() && !deadline.hasExpired())
        QTest::qWait(50);
    return ZNotification::serverAvailable();
}

} // namespace

class tst_PrayerAlert : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void alarmArguments_data();
    void alarmArguments();
    void alertText_data();
    void alertText();
    void soundFallsBack_data();
    void soundFallsBack();
    void alertOffShowsNothing_data();
    void alertOffShowsNothing();
    void softKeys();
    void stopOnTheNotification();
    void hungNotificationServer();
    void alertAsksForFeedback();
    void prayerWithoutTimeToday();
    void alertAcrossASwitch();
    void alarmAlertsOnce();
    void eachTimesOwnAlert();
    void missedAlarmNoticedQuietly();
    void alarmReachesARunningProgram_data();
    void alarmReachesARunningProgram();
    void wholePhone_data();
    void wholePhone();

private:
    // Created in init and destroyed in cleanup for each test function and data row; child
    // processes get its root through VYN_DEVICE_ROOT.
    std::unique_ptr<TestDevice> m_device;
    // Holds the player log, the mock servers' logs and headless output; removed with its contents
    // in cleanup.
    std::unique_ptr<QTemporaryDir> m_out;
    // Starts absent in the fresh directory, so QFile::exists on it shows whether the player wrote
    // anything at all.
    QString m_playerLog;
};

void tst_PrayerAlert::init()
{
    // The device is made before any settings are stored. Every test then starts with the home
    // screen, prayer time and alert all on (alert value "3").
    m_device = std::make_unique<TestDevice>();
    m_out = std::make_unique<QTemporaryDir>();
    m_playerLog = m_out->filePath(QStringLiteral("player.log"));
    // Set before any alert is made; child processes started from systemEnvironment() inherit it,
    // so plays in other processes land in the same log.
    qputenv("VYN_ALERT_PLAYER_LOG", m_playerLog.toLocal8Bit());
    storeSettings(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"));
}

void tst_PrayerAlert::cleanup()
{
    // Called with an empty name after alertText may have loaded fr or ar, so later tests compare
    // against their English texts.
    ZResource::loadLanguage(QString());
    qunsetenv("VYN_ALERT_PLAYER_LOG");
    // Directory first, then device; both are rebuilt by the next init().
    m_out.reset();
    m_device.reset();
}

// Valid forms are "alarm <id> <index> <UTC time>" with nothing more. Index 5 is accepted and 6
// refused, while 11 gives prayer 1 and 16 is refused, so a reminder's index is the prayer's index
// plus ten. -1 marks a string that must be invalid.
void tst_PrayerAlert::alarmArguments_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("prayer");

    QTest::newRow("alarm") << "alarm b0cb22e0-645e-4242-a454-9c0bf4a99b54 1 2024-06-01T08:32:00Z" << 1;
    QTest::newRow("Ishaa") << "alarm x 4 2024-06-01T15:40:00Z" << 4;
    QTest::newRow("event") << "event" << -1;
    QTest::newRow("no arguments") << "" << -1;
    QTest::newRow("sunrise") << "alarm x 5 2024-06-01T01:35:00Z" << 5;
    QTest::newRow("a reminder of Dhuhr") << "alarm x 11 2024-06-01T08:22:00Z" << 1;
    QTest::newRow("index out of range") << "alarm x 6 2024-06-01T08:32:00Z" << -1;
    QTest::newRow("reminder index out of range") << "alarm x 16 2024-06-01T08:32:00Z" << -1;
    QTest::newRow("negative index") << "alarm x -1 2024-06-01T08:32:00Z" << -1;
    QTest::newRow("index not a number") << "alarm x one 2024-06-01T08:32:00Z" << -1;
    QTest::newRow("bad time") << "alarm x 1 noon" << -1;
    QTest::newRow("missing time") << "alarm x 1" << -1;
    QTest::newRow("extra argument") << "alarm x 1 2024-06-01T08:32:00Z y" << -1;
    QTest::newRow("other word") << "alert x 1 2024-06-01T08:32:00Z" << -1;
}

void tst_PrayerAlert::alarmArguments()
{
    QFETCH(QString, arguments);
    QFETCH(int, prayer);
    // The prayer field is only compared for valid alarms.
    const PrayerAlarm alarm = PrayerAlarm::fromArguments(arguments);
    QCOMPARE(alarm.isValid(), prayer >= 0);
    if (prayer >= 0)
        QCOMPARE(alarm.prayer, prayer);
}

void tst_PrayerAlert::alertText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("minutesBefore");
    QTest::addColumn<QString>("pattern");
    // Minutes the alert comes after its alarm.
    QTest::addColumn<int>("late");

    // %1 stands for the prayer's clock time.
    QTest::newRow("at prayer time") << "" << 0 << "Dhuhr %1" << 0;
    // Clock 10 minutes before Dhuhr and alarm at the same instant, so the text counts 10 minutes.
    QTest::newRow("10 minutes before") << "" << 10 << "Dhuhr in 10 minutes" << 0;
    QTest::newRow("5 minutes before") << "" << 5 << "Dhuhr in 5 minutes" << 0;
    // qMax(0, -5) keeps the clock at prayer time while the alarm sits 5 minutes after it; the text
    // then shows the clock time, as at prayer time.
    QTest::newRow("5 minutes after") << "" << -5 << "Dhuhr %1" << 0;
    // A "10 minutes before" alert that comes 3 minutes late counts from now.
    QTest::newRow("10 minutes before, 3 late") << "" << 10 << "Dhuhr in 7 minutes" << 3;
    // Translated rows; the loaded language changes both the prayer name and the wording.
    QTest::newRow("fr, at prayer time") << "fr" << 0 << "Dohr %1" << 0;
    QTest::newRow("fr, 10 minutes before") << "fr" << 10 << "Dohr dans 10 minutes" << 0;
    QTest::newRow("ar, at prayer time") << "ar" << 0 << QString::fromUtf8("الظهر %1") << 0;
    QTest::newRow("ar, 10 minutes before") << "ar" << 10 << QString::fromUtf8("الظهر بعد 10 دقائق") << 0;
}

void tst_PrayerAlert::alertText()
{
    QFETCH(QString, language);
    QFETCH(int, minutesBefore);
    QFETCH(QString, pattern);
    QFETCH(int, late);

    // dhuhr() runs before the language is loaded and the clock fixed, since it sets and resets the
    // clock itself.
    const QDateTime prayer = dhuhr();
    QVERIFY(prayer.isValid());
    if (!language.isEmpty())
        QVERIFY(ZResource::loadLanguage(language));
    // Clock = prayer − 60·max(0, minutesBefore) + 60·late seconds. For the "3 late" row that is
    // prayer − 600 + 180 = 7 minutes before, while the alarm says 10 minutes before, giving "Dhuhr
    // in 7 minutes".
    ZSystemClock::setFixed(prayer.addSecs(-60 * qMax(0, minutesBefore) + 60 * late));
    Azaan_Prayer_Time screen;
    // The alarm time depends on minutesBefore only, never on late.
    PrayerAlert *alert = screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer.addSecs(-60 * minutesBefore))));
    QVERIFY(alert);
    HourMinute clock;
    clock.hour = prayer.time().hour();
    clock.minute = prayer.time().minute();
    // userClockText formats the prayer's clock time as the user sees it (24-hour from
    // storeSettings); rows without %1 are compared as they stand.
    const QString expected = pattern.contains(QLatin1String("%1")) ? pattern.arg(PrayerDay::userClockText(clock)) : pattern;
    QCOMPARE(alert->text(), expected);
    screen.show();
    // Once shown, the screen dump must carry the same text, so it is actually drawn and not only
    // held by the alert.
    QVERIFY(ScreenDump::lines(&screen).contains(alert->text()));
}

void tst_PrayerAlert::soundFallsBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("played");

    QTest::newRow("stored sound") << storedSound << storedSound;
    // A missing file, an empty path and a folder all make the player fall back to its default
    // sound.
    QTest::newRow("missing file") << "/vynlocal/sounds/gone.mp3" << AlertPlayer::defaultSound();
    QTest::newRow("empty path") << "" << AlertPlayer::defaultSound();
    QTest::newRow("a folder") << "/usr/data_resource/sound" << AlertPlayer::defaultSound();
    // Chosen when MIDI tones were still offered: the phone cannot play it.
    QTest::newRow("MIDI tone") << "/usr/data_resource/sound/alerts/two_tones.mid" << AlertPlayer::defaultSound();
}

void tst_PrayerAlert::soundFallsBack()
{
    QFETCH(QString, stored);
    QFETCH(QString, played);

    storeSettings(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"), stored);
    const QDateTime prayer = dhuhr();
    ZSystemClock::setFixed(prayer);
    Azaan_Prayer_Time screen;
    // Each fallback row expects one warning matching either phrase; QTest::ignoreMessage also
    // fails the test if that warning never comes.
    if (played != stored)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read|does not play")));
    QVERIFY(screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer))));
    // Exactly one log line: one play, with no stop or second play.
    QCOMPARE(readLines(m_playerLog), QStringList { QStringLiteral("play ") + played });
}

void tst_PrayerAlert::alertOffShowsNothing_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("prayer");
    QTest::addColumn<QString>("alert");

    // Each row switches off one of the three settings alone.
    QTest::newRow("alert off") << "1" << "1" << "0";
    QTest::newRow("prayer time off") << "1" << "0" << "3";
    QTest::newRow("custom home screen off") << "0" << "1" << "3";
}

void tst_PrayerAlert::alertOffShowsNothing()
{
    QFETCH(QString, enabled);
    QFETCH(QString, prayer);
    QFETCH(QString, alert);

    // An alarm registered before the alert was switched off, fired by the daemon anyway.
    storeSettings(enabled, prayer, alert);
    const QDateTime time = dhuhr();
    ZSystemClock::setFixed(time);
    Azaan_Prayer_Time screen;
    // showAlert gives null, no PrayerAlert child is created, and the player never writes its log.
    QVERIFY(!screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(time))));
    QVERIFY(!screen.findChild<PrayerAlert *>());
    QVERIFY(!QFile::exists(m_playerLog));

    // Started by the daemon for it, the program shows no screen at all and ends.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child process runs on the test's device, with no display, and with a headless output
    // prefix; a "<prefix>.txt" dump would mean it drew a screen.
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), m_device->root());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString prefix = m_out->filePath(QStringLiteral("off"));
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), prefix);
    QProcess program;
    program.setProcessEnvironment(environment);
    // The argument string split on spaces becomes argv, as the daemon would pass it.
    program.start(QStringLiteral(VYN_TEST_BIN_DIR "/prayer_app"), argumentsFor(time).split(QLatin1Char(' ')));
    QVERIFY(program.waitForFinished(20000));
    // A clean exit with no dump and no player log shows the program ended without alerting.
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFile::exists(prefix + QStringLiteral(".txt")));
    QVERIFY(!QFile::exists(m_playerLog));
}

void tst_PrayerAlert::softKeys()
{
    const QDateTime prayer = dhuhr();
    ZSystemClock::setFixed(prayer);
    Azaan_Prayer_Time screen;
    screen.show();
    // The screen is shown before the alert, so its soft keys are live when the alert takes them
    // over.
    PrayerAlert *alert = screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer)));
    QVERIFY(alert);
    QVERIFY(alert->player()->isPlaying());
    ZSoftKey *keys = screen.getSoftKey();
    QCOMPARE(keys->text(ZSoftKey::Left), QStringLiteral("Stop"));
    QCOMPARE(keys->text(ZSoftKey::Right), QStringLiteral("Close"));

    // Stop silences the sound and leaves the alert up; Close takes it away.
    QVERIFY(keys->click(ZSoftKey::Left));
    QVERIFY(!alert->player()->isPlaying());
    QVERIFY(alert->isVisible());
    QVERIFY(keys->click(ZSoftKey::Right));
    // QTRY because the alert may go away only after events are processed; afterwards the right key
    // reads "Back" again.
    QTRY_VERIFY(!screen.alert());
    QCOMPARE(screen.getSoftKey()->text(ZSoftKey::Right), QStringLiteral("Back"));
    // The log holds exactly the play of the stored sound followed by one stop.
    QCOMPARE(readLines(m_playerLog), QStringList({ QStringLiteral("play ") + storedSound, QStringLiteral("stop") }));
}

void tst_PrayerAlert::stopOnTheNotification()
{
    QProcess notifications;
    const QString notificationLog = m_out->filePath(QStringLiteral("stop.log"));
    QVERIFY(startNotificationServer(notifications, notificationLog));
    const QDateTime prayer = dhuhr();
    ZSystemClock::setFixed(prayer);
    Azaan_Prayer_Time screen;
    screen.show();
    PrayerAlert *alert = screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer)));
    QVERIFY(alert && alert->player()->isPlaying());
    // The server's id arrives after the alert is up.
    QTRY_VERIFY(alert->notificationId() != 0);
    QTRY_VERIFY(!readLines(notificationLog).filter(QStringLiteral("Notify")).isEmpty());
    // The Notify call carries the action pair "stop", "Stop" (key and label); on failure the whole
    // log is printed.
    QVERIFY2(readLines(notificationLog).filter(QStringLiteral("Notify")).first().contains(QStringLiteral("\"stop\", \"Stop\"")),
             qPrintable(readLines(notificationLog).join(QLatin1Char('\n'))));

    // The server's notice of a press: another notification's first, then this one's.
    auto press = [](uint id) {
        // Uses dbusmock's EmitSignal to make the server send ActionInvoked with signature "us":
        // the notification id as uint and the action key "stop". Returns true when the call got a
        // reply.
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                           QStringLiteral("/org/freedesktop/Notifications"),
                                                           QStringLiteral("org.freedesktop.DBus.Mock"),
                                                           QStringLiteral("EmitSignal"));
        call << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral("ActionInvoked") << QStringLiteral("us")
             << QVariantList { QVariant::fromValue(QDBusVariant(id)), QVariant::fromValue(QDBusVariant(QStringLiteral("stop"))) };
        return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
    };
    // A press on some other id (id + 1000) must leave the sound playing, checked after a 200 ms
    // wait.
    QVERIFY(press(alert->notificationId() + 1000));
    QTest::qWait(200);
    QVERIFY(alert->player()->isPlaying());
    QVERIFY(press(alert->notificationId()));
    QTRY_VERIFY(!alert->player()->isPlaying());
    // The sound stops; the alert stays until closed.
    QVERIFY(alert->isVisible());
    // Stops the mock server so it does not outlive the test.
    notifications.terminate();
    notifications.waitForFinished(10000);
}

void tst_PrayerAlert::prayerWithoutTimeToday()
{
    // Tromso in the polar night has no Asr: the alert names the prayer at the alarm's time.
    QVERIFY(storeCity(QStringLiteral("Tromso")));
    // A local 12:30 alarm for prayer index 2; the expected text takes its clock time from the
    // alarm, as the calculator gives no Asr that day.
    const QDateTime alarm(QDate(2024, 12, 15), QTime(12, 30));
    ZSystemClock::setFixed(alarm);
    Azaan_Prayer_Time screen;
    PrayerAlert *alert = screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(alarm, 2)));
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("Asr 12:30"));
}

void tst_PrayerAlert::alarmAlertsOnce()
{
    // The daemon killed between starting the program and noting it: the alarm comes again, to
    // another run of the program; it alerts once. The next prayer's alarm alerts.
    const QDateTime prayer = dhuhr();
    ZSystemClock::setFixed(prayer);
    {
        // The first screen alerts and is destroyed at the end of the block, before the second
        // screen is made.
        Azaan_Prayer_Time first;
        QVERIFY(first.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer))));
    }
    Azaan_Prayer_Time again;
    // Same id, index and time as before: a new screen still refuses it, so what was alerted
    // outlives the screen object.
    QVERIFY(!again.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer))));
    // A different prayer (index 2, three hours later) does alert, so the log ends with two plays.
    QVERIFY(again.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer.addSecs(3 * 3600), 2))));
    QCOMPARE(readLines(m_playerLog).filter(QStringLiteral("play ")).size(), 2);
}

void tst_PrayerAlert::eachTimesOwnAlert()
{
    // Dhuhr rings with its own sound, after a quiet reminder ten minutes before; Asr's alert is
    // a notification alone; Maghrib's is switched off. Each once.
    QProcess notifications;
    const QString notificationLog = m_out->filePath(QStringLiteral("each.log"));
    QVERIFY(startNotificationServer(notifications, notificationLog));
    const QString ownSound = QStringLiteral("/usr/data_resource/sound/alerts/soft_bell.wav");
    // Writes per-prayer rows on top of init()'s settings: Dhuhr's own sound and a 10-minute
    // reminder, Asr's alert set to "1", Maghrib's to "0".
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    const QString group = QStringLiteral("SETTINGS");
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_ALERT_SOUND_DHUHR"), ownSound);
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_REMINDER_DHUHR"), QStringLiteral("10"));
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_ALERT_ASR"), QStringLiteral("1"));
    azaan.setSettingInfo(group, QStringLiteral("HGM_HSA_ALERT_MAGHRIB"), QStringLiteral("0"));
    QVERIFY(azaan.commit());
    const QDateTime prayer = dhuhr();
    // Rereads the log on each call, so QTRY loops see new lines.
    const auto notices = [&notificationLog] { return readLines(notificationLog).filter(QStringLiteral("Notify")); };

    // The reminder: a notice, no sound, no screen.
    ZSystemClock::setFixed(prayer.addSecs(-10 * 60));
    // Index 11 is Dhuhr's reminder, as alarmArguments shows; the parsed alarm must be flagged as a
    // reminder.
    const PrayerAlarm reminder = PrayerAlarm::fromArguments(argumentsFor(prayer.addSecs(-10 * 60), 11));
    QVERIFY(reminder.isValid() && reminder.reminder);
    {
        Azaan_Prayer_Time screen;
        // notifyOnly posts once and refuses the same reminder a second time; no PrayerAlert is
        // ever created.
        QVERIFY(screen.notifyOnly(reminder));
        QVERIFY(!screen.notifyOnly(reminder));
        QVERIFY(!screen.findChild<PrayerAlert *>());
    }
    QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 1, 10000);
    // The reminder's notice carries the text, asks for no sound through "suppress-sound", and
    // names no "sound-file"; the player log stays absent.
    QVERIFY2(notices().first().contains(QStringLiteral("Dhuhr in 10 minutes"))
                     && notices().first().contains(QStringLiteral("suppress-sound"))
                     && !notices().first().contains(QStringLiteral("sound-file")),
             qPrintable(notices().first()));
    QVERIFY(!QFile::exists(m_playerLog));

    // The prayer itself, with its own sound.
    ZSystemClock::setFixed(prayer);
    {
        Azaan_Prayer_Time screen;
        // Dhuhr's alert plays the per-prayer sound instead of the stored default path.
        QVERIFY(screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer))));
    }
    QCOMPARE(readLines(m_playerLog).filter(QStringLiteral("play ")), QStringList { QStringLiteral("play ") + ownSound });

    // Asr: a notification alone; Maghrib: nothing at all.
    ZSystemClock::setFixed(prayer.addSecs(3 * 3600));
    {
        Azaan_Prayer_Time screen;
        // Maghrib (index 3, five hours after Dhuhr) gets neither an alert nor a notification.
        QVERIFY(!screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer.addSecs(5 * 3600), 3))));
        QVERIFY(!screen.notifyOnly(PrayerAlarm::fromArguments(argumentsFor(prayer.addSecs(5 * 3600), 3))));
        // Asr (index 2) only posts a notification.
        QVERIFY(screen.notifyOnly(PrayerAlarm::fromArguments(argumentsFor(prayer.addSecs(3 * 3600), 2))));
    }
    // Three notices in all: Dhuhr's reminder, the one posted with Dhuhr's alert, and Asr's.
    QTRY_COMPARE_WITH_TIMEOUT(notices().size(), 3, 10000);
    QVERIFY2(notices().last().contains(QStringLiteral("Asr")) && !notices().last().contains(QStringLiteral("sound-file")),
             qPrintable(notices().last()));
    // Still one play, from Dhuhr; Asr's notice made no sound.
    QCOMPARE(readLines(m_playerLog).filter(QStringLiteral("play ")).size(), 1);
    notifications.terminate();
    notifications.waitForFinished(10000);
}

void tst_PrayerAlert::missedAlarmNoticedQuietly()
{
    // The phone was off at Dhuhr past the late limit: no sound, a quiet notification while
    // Dhuhr is still the current prayer (once), nothing once Asr has come.
    QProcess notifications;
    const QString notificationLog = m_out->filePath(QStringLiteral("missed.log"));
    QVERIFY(startNotificationServer(notifications, notificationLog));

    // Dhuhr's instant in Abu Dhabi, whatever zone the test runs in.
    ZSystemClock::setFixed(QDateTime(day, QTime(6, 0), QTimeZone("Asia/Dubai")));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const QDateTime prayer = QDateTime::fromSecsSinceEpoch(calculator.day().instantOf(Dhuhr), Qt::UTC);
    // mid(5) drops the five letters of "alarm", so the string becomes "missed <id> 1 <time>".
    const PrayerAlarm missed = PrayerAlarm::fromArguments(QStringLiteral("missed") + argumentsFor(prayer).mid(5));
    QVERIFY(missed.isValid() && missed.missed);
    // Twenty minutes after Dhuhr, past the late limit that the test name relies on, and still
    // before Asr.
    ZSystemClock::setFixed(prayer.addSecs(20 * 60));
    {
        Azaan_Prayer_Time screen;
        // A missed alarm never alerts or rings; it only leads to one notice naming Dhuhr and
        // "Missed", with no sound file and no player log.
        QVERIFY(!screen.showAlert(missed));
        QVERIFY(!screen.findChild<PrayerAlert *>());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!readLines(notificationLog).filter(QStringLiteral("Notify")).isEmpty(), 10000);
    const QString notice = readLines(notificationLog).filter(QStringLiteral("Notify")).first();
    QVERIFY2(notice.contains(QStringLiteral("Dhuhr")) && notice.contains(QStringLiteral("Missed")), qPrintable(notice));
    QVERIFY2(!notice.contains(QStringLiteral("sound-file")), qPrintable(notice));
    QVERIFY(!QFile::exists(m_playerLog));
    {
        Azaan_Prayer_Time again;
        // A second screen refuses the same missed alarm, so it is noticed only once.
        QVERIFY(!again.notifyMissed(missed));
    }
    // After Asr has come, Dhuhr's missed alarm is not worth a word.
    const PrayerAlarm earlier = PrayerAlarm::fromArguments(QStringLiteral("missed") + argumentsFor(prayer.addSecs(-86400)).mid(5));
    // Six hours after Dhuhr, which the test treats as after Asr has come.
    ZSystemClock::setFixed(prayer.addSecs(6 * 3600));
    Azaan_Prayer_Time late;
    // A changed id makes this a different alarm than the one already noticed, so it is refused for
    // the hour and not as a repeat.
    QVERIFY(!late.notifyMissed(PrayerAlarm::fromArguments(QStringLiteral("missed") + argumentsFor(prayer).mid(5).replace(
                                       QStringLiteral("b0cb22e0"), QStringLiteral("c0cb22e0")))));
    QVERIFY(!late.notifyMissed(earlier));
    QTest::qWait(200);
    // After a 200 ms wait the log still holds only the first notice.
    QCOMPARE(readLines(notificationLog).filter(QStringLiteral("Notify")).size(), 1);
    notifications.terminate();
    notifications.waitForFinished(10000);
}

void tst_PrayerAlert::alertAcrossASwitch()
{
    // Nuuk's clocks go from 23:00 to 00:00 late on 30 March 2024; that evening's Ishaa comes at
    // 01:15 GMT, which the clock then reads as 00:15.
    storeSettings(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"));
    QVERIFY(storeCity(QStringLiteral("Nuuk")));
    // The instant is given in UTC; the expected text "Ishaa 00:15" is the local reading after the
    // switch.
    const QDateTime ishaa(QDate(2024, 3, 31), QTime(1, 15), Qt::UTC);
    ZSystemClock::setFixed(ishaa);
    Azaan_Prayer_Time screen;
    PrayerAlert *alert = screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(ishaa, 4)));
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("Ishaa 00:15"));
}

void tst_PrayerAlert::alarmReachesARunningProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Rows start the program either with no arguments or with "event", both without an alarm.
    QTest::newRow("Prayer Times open") << QStringList();
    QTest::newRow("Islamic Calendar open") << QStringList { QStringLiteral("event") };
}

void tst_PrayerAlert::alarmReachesARunningProgram()
{
    // prayer_app runs already (the last alert still on screen, or the user reading the times):
    // the launcher starts no second copy but passes the alarm on, and the alert comes as from
    // a fresh start. The same alarm passed on again alerts once; the next prayer's alerts too.
    QFETCH(QStringList, arguments);
    const QDateTime prayer = dhuhr();
    // Seconds from the real now to Dhuhr, written as a signed offset: 3600 becomes "+3600" and
    // -120 becomes "-120", since arg() already writes the minus.
    const qint64 offset = prayer.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
    QVERIFY(ZSystemClock::writeDeviceClock(QStringLiteral("%1%2").arg(offset < 0 ? "" : "+").arg(offset)));
    const QString appId = QStringLiteral("d7c961e1-43c2-4e34-aa93-360e6e83163d");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), m_device->root());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The launcher finds the running program by this id, which the Raise messages carry.
    environment.insert(QStringLiteral("VYN_APP_ID"), appId);
    // Kept out so the program stays running; its state is checked at the end.
    environment.remove(QStringLiteral("VYN_HEADLESS_OUTPUT"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VYN_TEST_BIN_DIR "/prayer_app"), arguments);
    QVERIFY(program.waitForStarted(10000));

    const auto passOn = [&appId](const QDateTime &when, int index) {
        ZMsg raise(VynChannel::Launcher, VynMessage::Raise);
        // The Raise message carries the app id and the same argument string the daemon would pass
        // at start.
        raise << appId << argumentsFor(when, index);
        raise.send();
    };
    // Until the program listens, the message finds nobody: passed on until it is heard.
    const auto plays = [this] { return readLines(m_playerLog).filter(QRegularExpression(QStringLiteral("^play "))); };
    QDeadlineTimer deadline(30000);
    // Resends every 200 ms for up to 30 s until a play shows the program heard one.
    while (plays().isEmpty() && !deadline.hasExpired()) {
        passOn(prayer, 1);
        QTest::qWait(200);
    }
    QTest::qWait(300);
    // After 300 ms more there is still exactly one play, though several raises may have been sent
    // before the program listened.
    QCOMPARE(plays(), QStringList { QStringLiteral("play ") + storedSound });
    // The same alarm again must not alert; Asr three hours later must, making two plays.
    passOn(prayer, 1);
    const QDateTime asr = prayer.addSecs(3 * 3600);
    passOn(asr, 2);
    QTRY_COMPARE_WITH_TIMEOUT(plays().size(), 2, 10000);
    QTest::qWait(300);
    // Still two after a further wait, and the program has not ended.
    QCOMPARE(plays().size(), 2);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

void tst_PrayerAlert::wholePhone_data()
{
    QTest::addColumn<QString>("alert");
    QTest::addColumn<int>("minutesBefore");

    // Rows pair alert value "3" with an alarm at prayer time and "1" with one 10 minutes before.
    QTest::newRow("at prayer time") << "3" << 0;
    QTest::newRow("10 minutes before") << "1" << 10;
}

void tst_PrayerAlert::wholePhone()
{
    QFETCH(QString, alert);
    QFETCH(int, minutesBefore);

    storeSettings(QStringLiteral("1"), QStringLiteral("1"), alert);
    const QDateTime alarmTime = dhuhr().addSecs(-60 * minutesBefore);
    // The device clock runs from the time given.
    auto setClock = [](const QDateTime &deviceTime) {
        // Same signed offset as in alarmReachesARunningProgram, from the real now to deviceTime.
        const qint64 offset = deviceTime.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
        return ZSystemClock::writeDeviceClock(QStringLiteral("%1%2").arg(offset < 0 ? "" : "+").arg(offset));
    };
    // Well before the alert while the phone starts, however long that takes.
    QVERIFY(setClock(alarmTime.addSecs(-600)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), m_device->root());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Removed so the launcher really starts programs.
    environment.remove(QStringLiteral("VYN_LAUNCH_DRY_RUN"));
    environment.remove(QStringLiteral("VYN_HEADLESS_OUTPUT"));

    QProcess notifications;
    const QString notificationLog = m_out->filePath(QStringLiteral("notifications.log"));
    notifications.setProcessChannelMode(QProcess::ForwardedChannels);
    QVERIFY(startNotificationServer(notifications, notificationLog));

    QProcess host;
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::ForwardedChannels);
    host.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-homescreen"), QStringList());
    QVERIFY(host.waitForStarted(10000));

    // prayer_app, started by the daemon, leaves a screenshot and a text dump and ends.
    const QString prefix = m_out->filePath(QStringLiteral("alert"));
    // Inserted only after the home screen started, so only the daemon and the programs it starts
    // get the output prefix.
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), prefix);
    QProcess daemon;
    daemon.setProcessEnvironment(environment);
    daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    daemon.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-alarmd"), QStringList());
    QVERIFY(daemon.waitForStarted(10000));

    // Once the view has registered the alert, the clock goes to 20 s before it.
    QTRY_VERIFY_WITH_TIMEOUT(AM_AlarmServer::alarms().size() == 1 && AM_AlarmServer::alarms().first().time == alarmTime,
                             60000);
    QVERIFY(setClock(alarmTime.addSecs(-20)));

    // With minutesBefore 0, alarmTime is Dhuhr itself, so the text is "Dhuhr " plus its HH:mm in
    // the 24-hour format from storeSettings.
    const QString expected = minutesBefore ? QStringLiteral("Dhuhr in 10 minutes")
                                           : QStringLiteral("Dhuhr ") + alarmTime.toString(QStringLiteral("HH:mm"));
    // Up to 40 s for the daemon to fire and prayer_app to start and write its dump.
    QTRY_VERIFY_WITH_TIMEOUT(readLines(prefix + QStringLiteral(".txt")).contains(expected), 40000);
    QTRY_VERIFY_WITH_TIMEOUT(!readLines(m_playerLog).isEmpty(), 10000);
    QCOMPARE(readLines(m_playerLog).first(), QStringLiteral("play ") + storedSound);
    QTRY_VERIFY_WITH_TIMEOUT(!readLines(notificationLog).filter(QStringLiteral("Notify")).isEmpty(), 10000);
    const QStringList notified = readLines(notificationLog).filter(QStringLiteral("Notify"));
    // Exactly one Notify, whose text matches the dump.
    QCOMPARE(notified.size(), 1);
    QVERIFY2(notified.first().contains(expected), qPrintable(notified.first()));

    // Daemon first, then home screen, then server; each is killed if it has not ended within 10 s.
    for (QProcess *process : { &daemon, &host, &notifications }) {
        process->terminate();
        if (!process->waitForFinished(10000)) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
}

void tst_PrayerAlert::hungNotificationServer()
{
    // A server whose Notify answers only when the test lets it: the alert shows and rings
    // before the answer, and takes the id when it comes.
    const QString release = m_out->filePath(QStringLiteral("release"));
    QProcess server;
    // A plain dbusmock object with no template, so Notify exists only once added below.
    server.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                   QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                   QStringLiteral("org.freedesktop.Notifications") });
    QVERIFY(server.waitForStarted(10000));
    QDeadlineTimer deadline(20000);
    while (!ZNotification::serverAvailable() && !deadline.hasExpired())
        QTest::qWait(50);
    QDBusMessage add = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                      QStringLiteral("/org/freedesktop/Notifications"),
                                                      QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"));
    // An empty interface name adds the method to the object's main interface. The body polls for
    // the release file up to 1200 × 0.05 s = 60 s, then returns id 42.
    add << QString() << QStringLiteral("Notify") << QStringLiteral("susssasa{sv}i") << QStringLiteral("u")
        << QStringLiteral("import os, time\n"
                          "for _ in range(1200):\n"
                          "    if os.path.exists('%1'): break\n"
                          "    time.sleep(0.05)\n"
                          "ret = 42").arg(release);
    QCOMPARE(QDBusConnection::sessionBus().call(add).type(), QDBusMessage::ReplyMessage);

    const QDateTime prayer = dhuhr();
    ZSystemClock::setFixed(prayer);
    Azaan_Prayer_Time screen;
    screen.show();
    // showAlert returns before Notify is answered: the alert is visible and ringing with id 0.
    PrayerAlert *alert = screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer)));
    QVERIFY(alert && alert->isVisible() && alert->player()->isPlaying());
    QCOMPARE(alert->notificationId(), 0u);

    // Creating the file lets the mock's Notify return; the alert then takes id 42.
    QFile(release).open(QIODevice::WriteOnly);
    QTRY_COMPARE_WITH_TIMEOUT(alert->notificationId(), 42u, 10000);
    server.terminate();
    server.waitForFinished(10000);
}

void tst_PrayerAlert::alertAsksForFeedback()
{
    // On a phone's own services the alert asks its feedback daemon for the alarm's event, once.
    const QString log = m_out->filePath(QStringLiteral("feedback.log"));
    QProcess daemon;
    // The mock feedback daemon is on the session bus, with its calls logged.
    daemon.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--logfile"), log,
                   QStringLiteral("org.sigxcpu.Feedback"), QStringLiteral("/org/sigxcpu/Feedback"),
                   QStringLiteral("org.sigxcpu.Feedback") });
    QVERIFY(daemon.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                     QStringLiteral("org.sigxcpu.Feedback")),
                             30000);
    QDBusMessage add = QDBusMessage::createMethodCall(QStringLiteral("org.sigxcpu.Feedback"),
                                                      QStringLiteral("/org/sigxcpu/Feedback"),
                                                      QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"));
    // Adds TriggerFeedback with signature "ssa{sv}i", answering 5.
    add << QStringLiteral("org.sigxcpu.Feedback") << QStringLiteral("TriggerFeedback") << QStringLiteral("ssa{sv}i")
        << QStringLiteral("u") << QStringLiteral("ret = 5");
    QCOMPARE(QDBusConnection::sessionBus().call(add).type(), QDBusMessage::ReplyMessage);

    // Set only around showAlert, so the phone's own services are used for this alert alone.
    qputenv("VYN_PHONE", "system");
    const QDateTime prayer = dhuhr();
    ZSystemClock::setFixed(prayer);
    Azaan_Prayer_Time screen;
    screen.show();
    PrayerAlert *alert = screen.showAlert(PrayerAlarm::fromArguments(argumentsFor(prayer)));
    qunsetenv("VYN_PHONE");
    QVERIFY(alert && alert->isVisible());
    // Exactly one TriggerFeedback, asking for "alarm-clock-elapsed", and still one after 200 ms
    // more.
    QTRY_COMPARE(readLines(log).filter(QStringLiteral("TriggerFeedback")).size(), 1);
    QVERIFY(readLines(log).filter(QStringLiteral("TriggerFeedback")).first().contains(QStringLiteral("alarm-clock-elapsed")));
    QTest::qWait(200);
    QCOMPARE(readLines(log).filter(QStringLiteral("TriggerFeedback")).size(), 1);
    daemon.terminate();
    daemon.waitForFinished(10000);
}

// Creates the application object and runs each private slot as a test, with data slots feeding
// their rows.
QTEST_MAIN(tst_PrayerAlert)
#include "tst_prayeralert.moc"
