#ifndef ALARMDAEMON_H
#define ALARMDAEMON_H

#include <am_alarmserver.h>

#include <QObject>
#include <QTimer>

#include <memory>

class QCopChannel;
class QFileSystemWatcher;
class WakeUpTimer;

// Fires the alarms of the registry by the device clock: one wake-up armed for the next alarm,
// worked out again whenever the registry, the device clock or the wall clock changes. What has
// fired is written to "/setup/vyn_alarmd.cfg" before the application starts, so a daemon killed
// and started again fires nothing twice.
class AlarmDaemon : public QObject
{
    Q_OBJECT
public:
    // An alarm found late by more than this is dropped instead of fired.
    static constexpr qint64 lateLimitMsecs = AM_AlarmServer::lateLimitSeconds * 1000;
    // How long a fired alarm is remembered after it left the registry.
    static constexpr qint64 rememberMsecs = 2 * 24 * 3600 * 1000LL;

    explicit AlarmDaemon(std::unique_ptr<WakeUpTimer> wakeUp, QObject *parent = nullptr);
    ~AlarmDaemon() override;

    // Starts watching and fires what is due now.
    void start();
    // Fires what is due and arms the wake-up for the next alarm; the device-clock instant of
    // that alarm, or 0 when none is left.
    qint64 check();

    static QString stateFile();
    // The launcher's argument text for an alarm: "alarm <alarm id> <index> <UTC time>".
    // "alarm <id> <index> <UTC time>"; with missed, "missed ..." for one too late to ring.
    static QString launchArguments(const AM_Alarm &alarm, bool missed = false);

private:
    void checkSoon();
    void watchFiles();

    std::unique_ptr<WakeUpTimer> wakeUp;
    QFileSystemWatcher *watcher = nullptr;
    QCopChannel *systemChannel = nullptr;
    QTimer soon;
};

#endif
