/*
 * Computes the handset time from the strongest valid clock source: this process's setting, then
 * the shared clock file, then VYN_CLOCK, then real time. Each source is a ClockSource holding
 * either a fixed instant or an offset in milliseconds. One mutex-guarded ClockState caches the
 * parsed file, keyed by its host path, modification time and size, and caches the parsed
 * environment until reset(). Every reader goes through currentMSecsSinceEpoch, so all derived
 * values follow the same source.
 */
#include "zsystemclock.h"
#include "setup_set_manager.h"
#include "vyndevice.h"

#include <QFileInfo>
#include <QMutex>
#include <QTimer>

namespace {

const char clockFile[] = "/tmp/vyn_clock.cfg";

struct ClockSource
{
    bool valid = false;
    bool fixed = false;
    qint64 msecs = 0; // the fixed instant, or the offset
};

// "2024-06-01T12:00:00" (local unless it names a zone), "@1700000000", "+3600" or "-60".
ClockSource parseSetting(const QString &text)
{
    ClockSource source;
    const QString setting = text.trimmed();
    // Empty text gives an invalid source, so the next source down applies.
    if (setting.isEmpty())
        return source;
    bool ok = false;
    // A leading sign means an offset in seconds: "+3600" becomes 3600000 ms added to real time,
    // and "-60" subtracts 60000 ms.
    if (setting.startsWith(QLatin1Char('+')) || setting.startsWith(QLatin1Char('-'))) {
        const qint64 seconds = setting.toLongLong(&ok);
        if (ok)
            source = { true, false, seconds * 1000 };
        return source;
    }
    if (setting.startsWith(QLatin1Char('@'))) {
        const qint64 seconds = setting.mid(1).toLongLong(&ok);
        if (ok)
            source = { true, true, seconds * 1000 };
        return source;
    }
    // Anything else must be an ISO date. If Qt cannot parse it, the source stays invalid.
    const QDateTime when = QDateTime::fromString(setting, Qt::ISODate);
    if (when.isValid())
        source = { true, true, when.toMSecsSinceEpoch() };
    return source;
}

struct ClockState
{
    QMutex mutex;
    ClockSource local;
    ClockSource environment;
    bool environmentRead = false;
    ClockSource file;
    QDateTime fileStamp;
    qint64 fileSize = -1;
    QString fileHostPath;
};

ClockState &state()
{
    static ClockState s;
    return s;
}

ClockSource activeSource()
{
    ClockState &s = state();
    QMutexLocker locker(&s.mutex);
    if (s.local.valid)
        return s.local;
    const QString path = VynDevice::hostPath(QString::fromLatin1(clockFile));
    const QFileInfo info(path);
    if (info.exists()) {
        // The file is parsed again only when its host path, modification time or size changes, so
        // most calls cost one file check.
        if (path != s.fileHostPath || info.lastModified() != s.fileStamp || info.size() != s.fileSize) {
            s.fileHostPath = path;
            s.fileStamp = info.lastModified();
            s.fileSize = info.size();
            QString setting;
            SETUP_SET_Manager(QString::fromLatin1(clockFile), true)
                    .getSettingInfo(QStringLiteral("Clock"), QStringLiteral("Time"), setting, QString());
            s.file = parseSetting(setting);
        }
        // An existing file whose setting is empty or invalid falls through to the environment.
        if (s.file.valid)
            return s.file;
    }
    // The environment is read once per process, and again only after reset().
    if (!s.environmentRead) {
        s.environment = parseSetting(qEnvironmentVariable("VYN_CLOCK"));
        s.environmentRead = true;
    }
    return s.environment;
}

} // namespace

qint64 ZSystemClock::currentMSecsSinceEpoch()
{
    const ClockSource source = activeSource();
    // With no valid source the clock is plain real time.
    if (!source.valid)
        return QDateTime::currentMSecsSinceEpoch();
    if (source.fixed)
        return source.msecs;
    return QDateTime::currentMSecsSinceEpoch() + source.msecs;
}

qint64 ZSystemClock::currentSecsSinceEpoch()
{
    const qint64 msecs = currentMSecsSinceEpoch();
    // This floors instead of truncating: -1 ms gives -1 s, and -1001 ms gives (-1001 - 999) / 1000
    // = -2 s.
    return msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000;
}

QDateTime ZSystemClock::currentDateTime()
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch());
}

int ZSystemClock::msecsToMinuteTick()
{
    // Example: at 12:00:45.300 local time this is 45300, so the timer is due in 60000 - 45300 +
    // 200 = 14900 ms.
    const int intoMinute = currentDateTime().time().msecsSinceStartOfDay() % 60000;
    return 60000 - intoMinute + MinuteTickDelayMs;
}

void ZSystemClock::startMinuteTick(QTimer *timer)
{
    if (!timer)
        return;
    // Coarse timers may fire early or late, so the minute tick uses a precise timer.
    timer->setTimerType(Qt::PreciseTimer);
    timer->start(msecsToMinuteTick());
}

QDateTime ZSystemClock::currentDateTimeUtc()
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch(), Qt::UTC);
}

void ZSystemClock::setFixed(const QDateTime &instant)
{
    QMutexLocker locker(&state().mutex);
    state().local = { true, true, instant.toMSecsSinceEpoch() };
}

void ZSystemClock::setOffset(qint64 seconds)
{
    QMutexLocker locker(&state().mutex);
    state().local = { true, false, seconds * 1000 };
}

void ZSystemClock::reset()
{
    QMutexLocker locker(&state().mutex);
    state().local = ClockSource();
    // Clearing the cached path forces the file to be parsed again on the next read.
    state().environmentRead = false;
    state().fileHostPath.clear();
}

bool ZSystemClock::storeDeviceClock(const QString &setting)
{
    // An empty setting is written as is. It parses as invalid, so every process then follows the
    // environment or real time. Any other setting must parse before it is stored.
    if (!setting.isEmpty() && !parseSetting(setting).valid)
        return false;
    SETUP_SET_Manager file(QString::fromLatin1(clockFile));
    file.setSettingInfo(QStringLiteral("Clock"), QStringLiteral("Time"), setting);
    return file.commit();
}
