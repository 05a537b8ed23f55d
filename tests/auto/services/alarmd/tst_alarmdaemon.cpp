/*
 * Drives AlarmDaemon::check under a fixed ZSystemClock against alarms registered through
 * AM_AlarmServer. It observes three things: what the daemon announces on the alarm channel, what
 * it sends to the launcher channel, and what it arms on a recording wake-up timer. Each case gets
 * a fresh TestDevice in init, and initTestCase turns on dry-run launching. The cases cover the
 * lateness window, firing once across restarts and re-registration, the clock being set back, an
 * unreadable registry, deliveries cut short and noted in the daemon's state file, and the real
 * vyn-alarmd process surviving a kill.
 */
#include <alarmdaemon.h>
#include <am_alarmserver.h>
#include <am_global.h>
#include <qcopchannel.h>
#include <setup_set_manager.h>
#include <vynchannels.h>
#include <wakeuptimer.h>
#include <zsystemclock.h>

#include "testdevice.h"

#include <inifile.h>

#include <QDataStream>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QUuid prayerApp(QStringLiteral("d7c961e1-43c2-4e34-aa93-360e6e83163d"));
const QUuid alarmId(QStringLiteral("b0cb22e0-645e-4242-a454-9c0bf4a99b54"));
// Every case's alarm time is given in UTC, so the expected event strings carry the time in ISO
// form ending in Z.
const QDateTime dhuhr(QDate(2024, 6, 1), QTime(12, 32), Qt::UTC);

// Records what the daemon arms instead of waking anyone.
class ManualWakeUp : public WakeUpTimer
{
public:
    // Holds wall-clock milliseconds; disarm resets it to 0, so 0 means nothing is armed.
    void arm(qint64 wallMsecs) override { armedAt = wallMsecs; }
    void disarm() override { armedAt = 0; }
    QString kind() const override { return QStringLiteral("manual"); }
    qint64 armedAt = 0;
};

// What the daemon announced on the alarm channel, as "fired 1 2024-06-01T12:32:00Z".
class AlarmListener
{
public:
    AlarmListener()
        : channel(VynChannel::Alarm)
        , spy(&channel, &QCopChannel::received)
    {
    }

    // Decodes every message the spy has caught so far into one line per message, so calling it
    // again returns the earlier lines too.
    QStringList events()
    {
        // Queued channel messages reach the spy only once the event loop runs, which lets
        // QTRY_COMPARE see new events.
        QCoreApplication::processEvents();
        QStringList result;
        for (const QList<QVariant> &signal : spy) {
            // The payload is read in the order app, id, index, time; app and id only advance the
            // stream. Any message other than AlarmFired is written as "dropped".
            QDataStream stream(signal.at(1).toByteArray());
            QString app;
            QString id;
            int index = -1;
            QDateTime time;
            stream >> app >> id >> index >> time;
            const QByteArray message = signal.at(0).toByteArray();
            result << QStringLiteral("%1 %2 %3")
                              .arg(message == VynMessage::AlarmFired ? QStringLiteral("fired") : QStringLiteral("dropped"))
                              .arg(index)
                              .arg(time.toUTC().toString(Qt::ISODate));
        }
        return result;
    }

    QCopChannel channel;
    // Declared after the channel, so the channel is built first and the spy can connect to its
    // received signal.
    QSignalSpy spy;
};

} // namespace

class tst_AlarmDaemon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dueAlarms_data();
    void dueAlarms();
    void firesOnceAcrossRestarts();
    void clockSetBackArmsAgain();
    void clockSetBackFiresOnce();
    void deliveryCutByAKillIsRepeated_data();
    void deliveryCutByAKillIsRepeated();
    void registryReadingEmptyForAMoment_data();
    void registryReadingEmptyForAMoment();
    void daemonProcessSurvivesKill();

private:
    // The daemon owns the timer; m_wakeUp is a raw view that stays valid only while that daemon
    // lives, and each call points it at the newest timer.
    std::unique_ptr<AlarmDaemon> makeDaemon();
    std::unique_ptr<TestDevice> m_device;
    ManualWakeUp *m_wakeUp = nullptr;
};

void tst_AlarmDaemon::initTestCase()
{
    // With dry run set, a due alarm is announced and handed to the launcher channel, and nothing
    // is actually run.
    qputenv("VYN_LAUNCH_DRY_RUN", "1");
}

void tst_AlarmDaemon::init()
{
    m_device = std::make_unique<TestDevice>();
}

void tst_AlarmDaemon::cleanup()
{
    m_device.reset();
}

std::unique_ptr<AlarmDaemon> tst_AlarmDaemon::makeDaemon()
{
    auto wakeUp = std::make_unique<ManualWakeUp>();
    m_wakeUp = wakeUp.get();
    return std::make_unique<AlarmDaemon>(std::move(wakeUp));
}

void tst_AlarmDaemon::dueAlarms_data()
{
    QTest::addColumn<int>("secondsAfter");
    QTest::addColumn<QString>("event");

    // Not yet due, so check returns the alarm time and arms the timer instead of announcing
    // anything.
    QTest::newRow("a second early: armed") << -1 << QString();
    QTest::newRow("on time") << 0 << "fired 1 2024-06-01T12:32:00Z";
    QTest::newRow("late, within 10 min") << 599 << "fired 1 2024-06-01T12:32:00Z";
    // The late limit includes 600 seconds; one second more, as in the next row, drops the alarm
    // instead.
    QTest::newRow("exactly 10 min late") << 600 << "fired 1 2024-06-01T12:32:00Z";
    QTest::newRow("too late: dropped") << 601 << "dropped 1 2024-06-01T12:32:00Z";
}

void tst_AlarmDaemon::dueAlarms()
{
    QFETCH(int, secondsAfter);
    QFETCH(QString, event);

    // A result of 0 means the registry accepted the alarm; the index is 1, which is the number in
    // the expected events.
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    ZSystemClock::setFixed(dhuhr.addSecs(secondsAfter));
    AlarmListener listener;
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy launches(&launcher, &QCopChannel::received);
    // A dropped alarm logs a warning, and ignoreMessage both expects it and keeps it from failing
    // the case.
    if (secondsAfter > 600)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("alarm dropped")));

    auto daemon = makeDaemon();
    // check returns the next due time in milliseconds since the epoch, or 0 when nothing is left
    // to wait for.
    const qint64 next = daemon->check();
    QTRY_COMPARE(listener.events(), event.isEmpty() ? QStringList() : QStringList { event });
    if (event.isEmpty()) {
        QCOMPARE(next, dhuhr.toMSecsSinceEpoch());
        // One wake-up, on the wall clock, as far ahead as the alarm is on the device clock.
        QVERIFY(qAbs(m_wakeUp->armedAt - (QDateTime::currentMSecsSinceEpoch() + 1000)) < 5000);
        return;
    }
    // Once its only alarm has fired or been dropped, the daemon has nothing to wait for, so it
    // returns 0 and disarms.
    QCOMPARE(next, 0);
    QCOMPARE(m_wakeUp->armedAt, 0);
    if (event.startsWith(QLatin1String("fired"))) {
        // The application, started with the alarm's id, index and time.
        QTRY_COMPARE(launches.count(), 1);
        QDataStream stream(launches.first().at(1).toByteArray());
        QString app;
        QString arguments;
        // The launcher message holds the application id and one argument string, here "alarm",
        // then the alarm id, index and ISO time.
        stream >> app >> arguments;
        QCOMPARE(QUuid(app), prayerApp);
        QCOMPARE(arguments, QStringLiteral("alarm b0cb22e0-645e-4242-a454-9c0bf4a99b54 1 2024-06-01T12:32:00Z"));
    } else {
        // Too late to ring: the application is told, to notice it quietly if it still matters.
        QTRY_COMPARE(launches.count(), 1);
        QDataStream stream(launches.first().at(1).toByteArray());
        QString app;
        QString arguments;
        stream >> app >> arguments;
        QCOMPARE(arguments, QStringLiteral("missed b0cb22e0-645e-4242-a454-9c0bf4a99b54 1 2024-06-01T12:32:00Z"));
    }
}

void tst_AlarmDaemon::firesOnceAcrossRestarts()
{
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    // A second alarm with the same id and index 2, three hours later, so that a restarted daemon
    // has something still ahead.
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr.addSecs(3 * 3600), 2, 8, QByteArray(), alarmId), 0);
    ZSystemClock::setFixed(dhuhr.addSecs(5));
    AlarmListener listener;
    {
        auto daemon = makeDaemon();
        daemon->check();
        // The second check in the same daemon must not fire the alarm again.
        daemon->check();
    }
    // Started again, and the same alarm registered again (the view does that every minute).
    AM_AlarmServer::removeAlarm(prayerApp);
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr.addSecs(3 * 3600), 2, 8, QByteArray(), alarmId), 0);
    auto daemon = makeDaemon();
    // The first alarm is already recorded as fired, so the restarted daemon waits for the one
    // three hours ahead.
    QCOMPARE(daemon->check(), dhuhr.addSecs(3 * 3600).toMSecsSinceEpoch());
    ZSystemClock::setFixed(dhuhr.addSecs(3 * 3600));
    daemon->check();
    // The listener outlives both daemons and collects every announcement, so exactly one line per
    // index shows that nothing repeated.
    QTRY_COMPARE(listener.events(), QStringList({ "fired 1 2024-06-01T12:32:00Z", "fired 2 2024-06-01T15:32:00Z" }));

    // What has left the registry is forgotten once its day is over.
    AM_AlarmServer::removeAlarm(prayerApp);
    AM_AlarmServer::flush();
    daemon->check();
    // Both fired entries stay in the state file's Fired group while their day is not over, even
    // though the registry no longer holds them.
    QCOMPARE(SETUP_SET_Manager(AlarmDaemon::stateFile(), true).keys(QStringLiteral("Fired")).size(), 2);
    ZSystemClock::setFixed(dhuhr.addDays(3));
    daemon->check();
    // Three days later the entries are pruned, because neither is in the registry any longer.
    QVERIFY(SETUP_SET_Manager(AlarmDaemon::stateFile(), true).keys(QStringLiteral("Fired")).isEmpty());
}

void tst_AlarmDaemon::clockSetBackFiresOnce()
{
    // Dhuhr fires and the view moves on to Asr; then the clock is set back two minutes (a
    // network-time correction) and the view registers Dhuhr again: no second alert.
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    ZSystemClock::setFixed(dhuhr.addSecs(5));
    AlarmListener listener;
    auto daemon = makeDaemon();
    daemon->check();
    QTRY_COMPARE(listener.events(), QStringList { "fired 1 2024-06-01T12:32:00Z" });
    AM_AlarmServer::removeAlarm(prayerApp);
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr.addSecs(3 * 3600), 2, 8, QByteArray(), alarmId), 0);
    daemon->check();

    // The clock goes back 120 seconds and the same alarm is registered again; checks before and
    // after its time must not announce it a second time.
    ZSystemClock::setFixed(dhuhr.addSecs(-120));
    AM_AlarmServer::removeAlarm(prayerApp);
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    daemon->check();
    ZSystemClock::setFixed(dhuhr.addSecs(5));
    daemon->check();
    // A new daemon reads the same state.
    daemon = makeDaemon();
    daemon->check();
    // QCOMPARE checks only once, so the wait lets any late announcement arrive before the exact
    // list is compared.
    QTest::qWait(100);
    QCOMPARE(listener.events(), QStringList { "fired 1 2024-06-01T12:32:00Z" });
}

void tst_AlarmDaemon::registryReadingEmptyForAMoment_data()
{
    QTest::addColumn<QByteArray>("meanwhile");

    // Between two checks the registry reads as holding no alarm: damaged, replaced by hand,
    // or an empty file on its way to being written.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a registry\n", 19);
    // Longer than IniFile::largestFile, so the reader refuses the file and sees no alarms.
    QTest::newRow("past the read limit") << QByteArray("[Big]\nV=") + QByteArray(IniFile::largestFile + 10, 'x');
}

void tst_AlarmDaemon::registryReadingEmptyForAMoment()
{
    QFETCH(QByteArray, meanwhile);

    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    ZSystemClock::setFixed(dhuhr.addSecs(5));
    AlarmListener listener;
    auto daemon = makeDaemon();
    daemon->check();
    QTRY_COMPARE(listener.events(), QStringList { "fired 1 2024-06-01T12:32:00Z" });

    const QString registry = m_device->hostPath(QStringLiteral("/setup/vyn_alarms.cfg"));
    QFile file(registry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The registry is saved so the same content can be written back after the check that reads the
    // replacement.
    const QByteArray saved = file.readAll();
    file.close();
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_alarms.cfg"), meanwhile));
    ZSystemClock::setFixed(dhuhr.addSecs(20));
    // This check sees an empty registry, and the daemon's record of the fired alarm must survive
    // it.
    daemon->check();
    // The registry as it was: the fired alarm is known and does not fire again.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_alarms.cfg"), saved));
    ZSystemClock::setFixed(dhuhr.addSecs(40));
    daemon->check();
    daemon = makeDaemon();
    daemon->check();
    QTest::qWait(100);
    QCOMPARE(listener.events(), QStringList { "fired 1 2024-06-01T12:32:00Z" });
}

void tst_AlarmDaemon::deliveryCutByAKillIsRepeated_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("secondsAfter");
    QTest::addColumn<QString>("event");
    // Killed after noting the delivery, before or after starting the application: delivered
    // again (the application alerts once); a finished delivery is not repeated.
    QTest::newRow("delivering") << "delivering" << 3 << "fired 1 2024-06-01T12:32:00Z";
    // Still marked delivering when restarted 601 seconds late, the alarm is past the limit and is
    // dropped rather than fired.
    QTest::newRow("delivering, restarted late") << "delivering" << 601 << "dropped 1 2024-06-01T12:32:00Z";
    // A delivery noted as finished produces no event and no launch.
    QTest::newRow("fired") << "fired" << 3 << QString();
}

void tst_AlarmDaemon::deliveryCutByAKillIsRepeated()
{
    QFETCH(QString, state);
    QFETCH(int, secondsAfter);
    QFETCH(QString, event);
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    // The state key is the application id without braces, the index and the alarm time in
    // milliseconds, joined by underscores, for example "<id>_1_<ms>".
    const QString key = QStringLiteral("%1_1_%2").arg(prayerApp.toString(QUuid::WithoutBraces)).arg(dhuhr.toMSecsSinceEpoch());
    {
        SETUP_SET_Manager saved(AlarmDaemon::stateFile());
        // The stored value is the delivery state followed by the alarm's ISO time.
        saved.setSettingInfo(QStringLiteral("Fired"), key, state + QStringLiteral(" 2024-06-01T12:32:00Z"));
        QVERIFY(saved.commit());
    }
    ZSystemClock::setFixed(dhuhr.addSecs(secondsAfter));
    AlarmListener listener;
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy launches(&launcher, &QCopChannel::received);
    if (secondsAfter > 600)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("alarm dropped")));
    auto daemon = makeDaemon();
    daemon->check();
    // Two checks show that a resumed delivery happens at most once.
    daemon->check();
    QTest::qWait(100);
    QCOMPARE(listener.events(), event.isEmpty() ? QStringList() : QStringList { event });
    // A fired alarm starts the application; a dropped one tells it what was missed.
    QCOMPARE(launches.count(), event.isEmpty() ? 0 : 1);
    QString now;
    SETUP_SET_Manager(AlarmDaemon::stateFile(), true).getSettingInfo(QStringLiteral("Fired"), key, now, QString());
    // Whatever the outcome, the entry no longer reads as delivering after the checks.
    QVERIFY2(!now.startsWith(QLatin1String("delivering")), qPrintable(now));
}

void tst_AlarmDaemon::clockSetBackArmsAgain()
{
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    ZSystemClock::setFixed(dhuhr.addSecs(-3600));
    auto daemon = makeDaemon();
    QCOMPARE(daemon->check(), dhuhr.toMSecsSinceEpoch());
    // Forward past the alarm by more than the late limit, then back before it.
    ZSystemClock::setFixed(dhuhr.addSecs(-7200));
    QCOMPARE(daemon->check(), dhuhr.toMSecsSinceEpoch());
    // The clock is two hours before the alarm, so the timer is armed near wall-now + 7200 × 1000
    // ms.
    QVERIFY(qAbs(m_wakeUp->armedAt - (QDateTime::currentMSecsSinceEpoch() + 7200 * 1000)) < 5000);
}

void tst_AlarmDaemon::daemonProcessSurvivesKill()
{
    // The real daemon, told of clock changes the way vyn-ctl tells every program.
    QVERIFY(ZSystemClock::writeDeviceClock(dhuhr.addSecs(-20).toString(Qt::ISODate)));
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr, 1, 8, QByteArray(), alarmId), 0);
    AlarmListener listener;
    // Starts vyn-alarmd on this device root with dry run set and output merged, then reads until
    // it prints "started" or "already running". It returns false if no output arrives within 20 s
    // or the process ends first.
    auto start = [this](QProcess &process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), m_device->root());
        environment.insert(QStringLiteral("VYN_LAUNCH_DRY_RUN"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-alarmd"), QStringList());
        // Ready once it says so (or gone, when another daemon holds the device).
        QByteArray output;
        while (process.waitForReadyRead(20000)) {
            output += process.readAll();
            if (output.contains("started") || output.contains("already running"))
                return true;
        }
        return false;
    };
    QProcess first;
    QVERIFY(start(first));
    // A second daemon for the same device leaves.
    QProcess second;
    // The second daemon reports "already running", and must then exit on its own with code 0.
    QVERIFY(start(second));
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);

    // Moving the device clock one second past the alarm is the only trigger here; the running
    // daemon must notice the change.
    QVERIFY(ZSystemClock::writeDeviceClock(dhuhr.addSecs(1).toString(Qt::ISODate)));
    QTRY_COMPARE_WITH_TIMEOUT(listener.events(), QStringList { "fired 1 2024-06-01T12:32:00Z" }, 20000);

    first.kill();
    QVERIFY(first.waitForFinished(10000));
    // The killed daemon is replaced by a new one, which must fire index 2 at +60 s while keeping
    // index 1 as already fired.
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, dhuhr.addSecs(60), 2, 8, QByteArray(), alarmId), 0);
    QProcess again;
    QVERIFY(start(again));
    QVERIFY(ZSystemClock::writeDeviceClock(dhuhr.addSecs(61).toString(Qt::ISODate)));
    QTRY_COMPARE_WITH_TIMEOUT(listener.events(),
                              QStringList({ "fired 1 2024-06-01T12:32:00Z", "fired 2 2024-06-01T12:33:00Z" }), 20000);
    again.kill();
    QVERIFY(again.waitForFinished(10000));
}

QTEST_MAIN(tst_AlarmDaemon)
#include "tst_alarmdaemon.moc"
