#include "alarmdaemon.h"
#include "wakeuptimer.h"

#include <am_alarmserver.h>
#include <am_launcherclient.h>
#include <qcopchannel.h>
#include <setup_set_manager.h>
#include <vynchannels.h>
#include <vyndevice.h>
#include <vynfolder.h>
#include <zlog.h>
#include <zmsg.h>
#include <zsystemclock.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>

namespace {

const char registryFile[] = "/setup/vyn_alarms.cfg";
const char clockFile[] = "/tmp/vyn_clock.cfg";
const char firedGroup[] = "Fired";

// One alarm as registered; registering the same alarm again gives the same key.
QString alarmKey(const AM_Alarm &alarm)
{
    return QStringLiteral("%1_%2_%3")
            .arg(alarm.appId.toString(QUuid::WithoutBraces))
            .arg(alarm.index)
            .arg(alarm.time.toMSecsSinceEpoch());
}

QString utcText(const AM_Alarm &alarm)
{
    return alarm.time.toUTC().toString(Qt::ISODate);
}

void announce(const char *message, const AM_Alarm &alarm)
{
    ZMsg msg(VynChannel::Alarm, message);
    msg << alarm.appId.toString(QUuid::WithoutBraces) << alarm.secondId.toString(QUuid::WithoutBraces)
        << alarm.index << alarm.time.toUTC();
    msg.send();
}

} // namespace

AlarmDaemon::AlarmDaemon(std::unique_ptr<WakeUpTimer> timer, QObject *parent)
    : QObject(parent)
    , wakeUp(std::move(timer))
{
    soon.setSingleShot(true);
    soon.setInterval(0);
    connect(&soon, &QTimer::timeout, this, &AlarmDaemon::check);
    connect(wakeUp.get(), &WakeUpTimer::timeout, this, &AlarmDaemon::checkSoon);
    connect(wakeUp.get(), &WakeUpTimer::changed, this, [this] {
        qCInfo(zlog("alarmd")) << "wall clock set: alarms re-armed";
        checkSoon();
    });
}

AlarmDaemon::~AlarmDaemon() = default;

QString AlarmDaemon::stateFile()
{
    return QStringLiteral("/setup/vyn_alarmd.cfg");
}

QString AlarmDaemon::launchArguments(const AM_Alarm &alarm, bool missed)
{
    return QStringLiteral("%1 %2 %3 %4")
            .arg(missed ? QStringLiteral("missed") : QStringLiteral("alarm"))
            .arg(alarm.secondId.toString(QUuid::WithoutBraces))
            .arg(alarm.index)
            .arg(utcText(alarm));
}

void AlarmDaemon::start()
{
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &AlarmDaemon::checkSoon);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &AlarmDaemon::checkSoon);
    systemChannel = new QCopChannel(VynChannel::System, this);
    connect(systemChannel, &QCopChannel::received, this, [this](const QCString &message, const QByteArray &) {
        if (message == VynMessage::TimeInfoChanged)
            checkSoon();
    });
    qCInfo(zlog("alarmd")) << "started; wake-up by" << wakeUp->kind();
    check();
}

void AlarmDaemon::checkSoon()
{
    // Several notices for one change (file, folder, channel) make one pass.
    if (!soon.isActive())
        soon.start();
}

void AlarmDaemon::watchFiles()
{
    if (!watcher)
        return;
    // Files are replaced atomically, which drops them from the watch: watch their folders
    // too, and take each file up again once it is back.
    QStringList paths;
    for (const char *file : { registryFile, clockFile }) {
        const QString host = VynDevice::hostPath(QString::fromLatin1(file));
        vynMakeFolder(QFileInfo(host).absolutePath());
        paths << QFileInfo(host).absolutePath();
        if (QFileInfo::exists(host))
            paths << host;
    }
    const QStringList watched = watcher->files() + watcher->directories();
    for (const QString &path : paths) {
        if (!watched.contains(path))
            watcher->addPath(path);
    }
}

qint64 AlarmDaemon::check()
{
    watchFiles();
    const qint64 now = ZSystemClock::currentMSecsSinceEpoch();
    const QList<AM_Alarm> alarms = AM_AlarmServer::alarms();
    SETUP_SET_Manager state(stateFile());
    const QString group = QString::fromLatin1(firedGroup);
    const QStringList doneKeys = state.keys(group);
    const QSet<QString> done(doneKeys.cbegin(), doneKeys.cend());
    QSet<QString> registered;
    bool changed = false;
    qint64 next = 0;

    for (const AM_Alarm &alarm : alarms) {
        const QString key = alarmKey(alarm);
        registered.insert(key);
        // One being delivered when the daemon was killed is delivered again; the application
        // shows an alarm it has shown already only once.
        bool redeliver = false;
        if (done.contains(key)) {
            QString stateText;
            state.getSettingInfo(group, key, stateText, QString());
            redeliver = stateText.startsWith(QLatin1String("delivering"));
            if (!redeliver)
                continue;
        }
        const qint64 due = alarm.time.toMSecsSinceEpoch();
        if (due > now && !redeliver) {
            if (next == 0 || due < next)
                next = due;
            continue;
        }
        if (now - due > lateLimitMsecs) {
            qCWarning(zlog("alarmd")) << "alarm dropped, due" << (now - due) / 60000 << "min ago:"
                                      << alarm.appId.toString(QUuid::WithoutBraces) << alarm.index
                                      << utcText(alarm);
            // Written with the rest below: a drop repeated after a crash only logs again.
            state.setSettingInfo(group, key, QStringLiteral("dropped ") + utcText(alarm));
            changed = true;
            announce(VynMessage::AlarmDropped, alarm);
            // Too late to ring; the application may still tell the user quietly what was missed.
            AM_LauncherClient::launchAppObject(alarm.appId.toString(QUuid::WithoutBraces),
                                               launchArguments(alarm, true), 0, true, true);
            continue;
        }
        // On disk before the application starts: killed before it has the alarm, the next
        // daemon delivers it again; killed after, the application knows it has shown it.
        state.setSettingInfo(group, key, QStringLiteral("delivering ") + utcText(alarm));
        if (!state.commit())
            qCWarning(zlog("alarmd")) << "delivery state not written; a restart may miss or repeat this alarm";
        const QString arguments = launchArguments(alarm);
        const int result = AM_LauncherClient::launchAppObject(alarm.appId.toString(QUuid::WithoutBraces),
                                                              arguments, 0, true, true);
        state.setSettingInfo(group, key, QStringLiteral("fired ") + utcText(alarm));
        if (!state.commit())
            qCWarning(zlog("alarmd")) << "fired state not written; a restart delivers this alarm again";
        qCInfo(zlog("alarmd")) << "alarm fired" << (now - due) / 1000 << "s after its time:"
                               << alarm.appId.toString(QUuid::WithoutBraces) << arguments
                               << "launch" << result;
        announce(VynMessage::AlarmFired, alarm);
    }

    // Forget alarms that have left the registry once their time is two days gone, so the state
    // stays small. Not before: a clock set back a minute or two (a network-time correction)
    // has the application register the same alarm again, which must not fire twice.
    for (const QString &key : doneKeys) {
        if (registered.contains(key))
            continue;
        bool ok = false;
        const qint64 due = key.section(QLatin1Char('_'), -1).toLongLong(&ok);
        if (!ok || now - due > rememberMsecs) {
            state.removeSettingInfo(group, key);
            changed = true;
        }
    }
    if (changed && !state.commit())
        qCWarning(zlog("alarmd")) << "alarm state not written";

    if (next == 0) {
        wakeUp->disarm();
    } else {
        // The device clock may run apart from the wall clock by an offset; the wake-up is on
        // the wall clock.
        wakeUp->arm(QDateTime::currentMSecsSinceEpoch() + (next - now));
    }
    return next;
}
