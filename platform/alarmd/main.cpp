// vyn-alarmd: fires the device's registered alarms by the device clock.
#include "alarmdaemon.h"
#include "wakeuptimer.h"

#include <vyndevice.h>
#include <vynfolder.h>
#include <zlog.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A log line to a closed pipe (its starter gone) must not end the daemon.
    ::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("vyn-alarmd"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Fires the alarms registered on the device at their time by the device clock: starts\n"
            "the alarm's application with \"alarm <alarm id> <index> <UTC time>\" and announces it\n"
            "on VYN/Alarm. An alarm found late by more than 10 minutes is dropped.\n"
            "VYN_ALARMD_WAKEUP=timer uses a Qt timer instead of a timerfd."));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("root"),
                       QStringLiteral("Device root folder (default: $VYN_DEVICE_ROOT or a per-user folder)."),
                       QStringLiteral("DIR") });
    parser.process(app);
    if (parser.isSet(QStringLiteral("root")))
        VynDevice::setRoot(parser.value(QStringLiteral("root")));
    ZLOG_Init("alarmd");

    // One daemon per device; the lock of a daemon that died is taken over.
    const QString lockPath = VynDevice::hostPath(QStringLiteral("/tmp/vyn-alarmd.lock"));
    vynMakeFolder(QFileInfo(lockPath).absolutePath());
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    // A daemon killed while starting an application leaves its lock held for a moment by the
    // child not yet started (seen under load): waited for, so the new daemon does not give up.
    if (!lock.tryLock(5000)) {
        fprintf(stderr, "vyn-alarmd: already running for %s\n", qPrintable(VynDevice::root()));
        return 0;
    }

    AlarmDaemon daemon(WakeUpTimer::create());
    daemon.start();
    return app.exec();
}
