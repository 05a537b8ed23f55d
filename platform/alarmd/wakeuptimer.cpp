#include "wakeuptimer.h"

#include <zlog.h>

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

// Follows the wall clock through a Qt timer; a clock change is only seen through the
// daemon's own notices.
class QtWakeUpTimer : public WakeUpTimer
{
public:
    explicit QtWakeUpTimer(QObject *parent)
        : WakeUpTimer(parent)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, &WakeUpTimer::timeout);
    }

    void arm(qint64 wallMsecs) override
    {
        const qint64 delay = wallMsecs - QDateTime::currentMSecsSinceEpoch();
        // Qt timers take an int: a far deadline wakes early and is simply armed again.
        timer.start(int(qBound(qint64(0), delay, qint64(24 * 3600 * 1000))));
    }

    void disarm() override { timer.stop(); }
    QString kind() const override { return QStringLiteral("timer"); }

private:
    QTimer timer;
};

#ifdef __linux__
// An absolute timerfd that the kernel cancels when the wall clock is set, so a change of the
// clock re-arms the daemon at once without polling.
class TimerFdWakeUpTimer : public WakeUpTimer
{
public:
    TimerFdWakeUpTimer(int fd, const char *clockName, QObject *parent)
        : WakeUpTimer(parent)
        , fd(fd)
        , clockName(clockName)
        , notifier(fd, QSocketNotifier::Read)
    {
        connect(&notifier, &QSocketNotifier::activated, this, [this] { readExpiry(); });
    }

    ~TimerFdWakeUpTimer() override { ::close(fd); }

    void arm(qint64 wallMsecs) override
    {
        itimerspec deadline {};
        deadline.it_value.tv_sec = time_t(qMax<qint64>(wallMsecs, 1) / 1000);
        deadline.it_value.tv_nsec = long(qMax<qint64>(wallMsecs, 1) % 1000) * 1000000L;
        if (::timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadline, nullptr) == 0)
            return;
        // Emulators may not know the cancel flag; the daemon's clock notices still re-arm it.
        if (::timerfd_settime(fd, TFD_TIMER_ABSTIME, &deadline, nullptr) != 0)
            qCWarning(zlog("alarmd")) << "timerfd not armed:" << strerror(errno);
    }

    void disarm() override
    {
        // A zero expiry stops the timer.
        const itimerspec never {};
        ::timerfd_settime(fd, 0, &never, nullptr);
    }

    QString kind() const override { return QString::fromLatin1(clockName); }

private:
    void readExpiry()
    {
        quint64 expirations = 0;
        const ssize_t got = ::read(fd, &expirations, sizeof expirations);
        if (got == ssize_t(sizeof expirations)) {
            emit timeout();
        } else if (got < 0 && errno == ECANCELED) {
            emit changed();
        }
    }

    int fd;
    const char *clockName;
    QSocketNotifier notifier;
};
#endif

} // namespace

std::unique_ptr<WakeUpTimer> WakeUpTimer::create(QObject *parent)
{
#ifdef __linux__
    if (qEnvironmentVariable("VYN_ALARMD_WAKEUP") != QLatin1String("timer")) {
        // The alarm clock wakes a suspended device, but only for a process allowed to.
        int fd = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd >= 0)
            return std::make_unique<TimerFdWakeUpTimer>(fd, "CLOCK_REALTIME_ALARM", parent);
        fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd >= 0)
            return std::make_unique<TimerFdWakeUpTimer>(fd, "CLOCK_REALTIME", parent);
    }
#endif
    return std::make_unique<QtWakeUpTimer>(parent);
}
