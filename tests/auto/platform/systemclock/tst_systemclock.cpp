/*
 * Exercises ZSystemClock, the clock callers read instead of Qt's own. It covers a fixed time, an
 * offset from real time, a device-wide setting written by the vyn-ctl tool in another process, and
 * the minute tick timer. Each case that fixes or shifts the clock ends with ZSystemClock::reset(),
 * so the next case reads real time again. Comparisons with QDateTime's clock allow one second for
 * the time the calls take.
 */
#include <zsystemclock.h>

#include "testdevice.h"

#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <memory>

class tst_SystemClock : public QObject
{
    Q_OBJECT

private slots:
    // Each case gets a new TestDevice, destroyed in cleanup, so no case shares a device with the
    // one before.
    void init() { m_device = std::make_unique<TestDevice>(false); }
    void cleanup() { m_device.reset(); }

    void fixedAndShifted();
    void deviceClockFollowsOtherProcesses();
    void badSettingsAreRefused();
    void beyond2038();
    void minuteTick_data();
    void minuteTick();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_SystemClock::fixedAndShifted()
{
    const QDateTime when(QDate(2024, 6, 1), QTime(4, 59), Qt::UTC);
    ZSystemClock::setFixed(when);
    QCOMPARE(ZSystemClock::currentDateTimeUtc(), when);
    QCOMPARE(ZSystemClock::currentSecsSinceEpoch(), when.toSecsSinceEpoch());

    ZSystemClock::setOffset(-3600);
    const qint64 shifted = ZSystemClock::currentSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
    // Shifted by -3600, the difference from real time is about -3600, so adding 3600 must leave at
    // most one second.
    QVERIFY(qAbs(shifted + 3600) <= 1);
    ZSystemClock::reset();
    QVERIFY(qAbs(ZSystemClock::currentSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()) <= 1);
}

void tst_SystemClock::deviceClockFollowsOtherProcesses()
{
    // The control tool sets the clock of the whole device.
    QCOMPARE(QProcess::execute(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-ctl"), { "clock", "@2000000000" }), 0);
    // The @ form gives seconds since the epoch and is matched exactly, so the device clock is held
    // there rather than running on.
    QCOMPARE(ZSystemClock::currentSecsSinceEpoch(), Q_INT64_C(2000000000));
    QCOMPARE(QProcess::execute(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-ctl"), { "clock", "2024-01-01T10:00:00Z" }), 0);
    QCOMPARE(ZSystemClock::currentDateTimeUtc(), QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC));
    // A setting in this process is stronger.
    ZSystemClock::setFixed(QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(ZSystemClock::currentDateTimeUtc().date(), QDate(2030, 1, 1));
    ZSystemClock::reset();
    // Seconds back and forth, as the README's examples write them, without "--".
    for (const char *setting : { "-100", "+100" }) {
        QCOMPARE(QProcess::execute(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-ctl"), { "clock", setting }), 0);
        const qint64 moved = ZSystemClock::currentSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
        // toLongLong reads the leading sign, so "-100" expects a shift of -100 s and "+100" one of
        // +100 s.
        QVERIFY2(qAbs(moved - QByteArray(setting).toLongLong()) <= 1, setting);
    }
    QCOMPARE(QProcess::execute(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-ctl"), { "clock" }), 0);
    QVERIFY(qAbs(ZSystemClock::currentSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()) <= 1);
}

void tst_SystemClock::badSettingsAreRefused()
{
    QVERIFY(!ZSystemClock::writeDeviceClock(QStringLiteral("yesterday")));
    // The explicit length keeps the bytes after the leading zero byte; the clock must ignore this
    // unreadable file and stay on real time.
    QVERIFY(m_device->writeFile("/tmp/vyn_clock.cfg", QByteArray("\x00\xff garbage", 10)));
    QVERIFY(qAbs(ZSystemClock::currentSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()) <= 1);
}

void tst_SystemClock::beyond2038()
{
    const QDateTime when(QDate(2040, 3, 1), QTime(12, 0), Qt::UTC);
    ZSystemClock::setFixed(when);
    // 2147483647 is the largest signed 32-bit value, so these seconds need 64 bits.
    QVERIFY(ZSystemClock::currentSecsSinceEpoch() > Q_INT64_C(2147483647));
    QCOMPARE(ZSystemClock::currentDateTimeUtc(), when);
    ZSystemClock::reset();
}

void tst_SystemClock::minuteTick_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("interval");

    // Every expected interval puts the tick 200 ms past a minute: from 10:09:30.250 the next tick
    // is 10:10:00.200, which is 29950 ms away.
    QTest::newRow("minute start") << QTime(10, 9, 0) << 60200;
    QTest::newRow("mid-minute, to the millisecond") << QTime(10, 9, 30, 250) << 29950;
    QTest::newRow("last moment") << QTime(10, 9, 59, 999) << 201;
    // Exactly on a tick, the wait is a whole minute to the next one, not zero.
    QTest::newRow("on the tick itself") << QTime(10, 9, 0, 200) << 60000;
    // The next tick, at 00:00:00.200, falls on the following day, 300 ms ahead.
    QTest::newRow("before midnight") << QTime(23, 59, 59, 900) << 300;
}

void tst_SystemClock::minuteTick()
{
    QFETCH(QTime, now);
    QFETCH(int, interval);

    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), now));
    QCOMPARE(ZSystemClock::msecsToMinuteTick(), interval);
    QTimer timer;
    timer.setSingleShot(true);
    ZSystemClock::startMinuteTick(&timer);
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), interval);
    // A coarse timer of a minute would be moved to a whole second of Qt's own clock.
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    ZSystemClock::startMinuteTick(nullptr);
    ZSystemClock::reset();
}

QTEST_GUILESS_MAIN(tst_SystemClock)
#include "tst_systemclock.moc"
