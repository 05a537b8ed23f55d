#ifndef ZSYSTEMCLOCK_H
#define ZSYSTEMCLOCK_H

#include <QDateTime>

class QTimer;

// The handset clock. Everything in the system reads time here, so tests and the simulator can
// freeze it or shift it. Sources, strongest first: a setting made in this process, the
// clock file "/tmp/vyn_clock.cfg" (written by the control tool, followed by every process),
// the environment variable VYN_CLOCK ("2024-06-01T12:00:00" fixes, "+3600" shifts), real time.
class ZSystemClock
{
public:
    static qint64 currentSecsSinceEpoch();
    static qint64 currentMSecsSinceEpoch();
    static QDateTime currentDateTime();       // local time
    static QDateTime currentDateTimeUtc();

    static void setFixed(const QDateTime &instant);
    static void setOffset(qint64 seconds);
    static void reset();                       // back to the file, environment or real time

    // Writes the clock file that every process on the device follows.
    static bool storeDeviceClock(const QString &setting);
    // The same, and announces "TimeInfoChanged" on "VYN/System" so that every process reads it
    // at once. Built with the channels (deviceclock.cpp): a program without them stores only.
    static bool writeDeviceClock(const QString &setting);

    // Every view that follows the minute starts its single-shot timer here: due this long after
    // the next minute starts by the device clock, to the millisecond, and precise (Qt moves
    // coarse timers of a minute by up to a second), so all of a process's views wake together,
    // once a minute.
    static const int MinuteTickDelayMs = 200;
    static int msecsToMinuteTick();
    static void startMinuteTick(QTimer *timer);
};

#endif
