#ifndef WAKEUPTIMER_H
#define WAKEUPTIMER_H

#include <QObject>

#include <memory>

// How the alarm daemon is woken at an instant of the wall clock. The daemon arms one deadline
// at a time; `changed` tells it that the wall clock was set, so every deadline must be worked
// out again.
class WakeUpTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Wakes at this wall-clock instant (milliseconds since the epoch, real time).
    virtual void arm(qint64 wallMsecs) = 0;
    virtual void disarm() = 0;
    virtual QString kind() const = 0;

    // A timerfd where the kernel has one, else a plain Qt timer.
    static std::unique_ptr<WakeUpTimer> create(QObject *parent = nullptr);

signals:
    void timeout();
    void changed();
};

#endif
