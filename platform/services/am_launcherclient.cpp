#include "am_launcherclient.h"
#include "am_appregistry.h"
#include "am_global.h"
#include "vynchannels.h"
#include "vyndevice.h"
#include "vynfolder.h"
#include "zlog.h"
#include "zmsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// A launcher outside the graphical session (the alarm daemon of the user's unit, started before
// the session) starts applications on the session's display, with its choices: the session
// leaves them in $XDG_RUNTIME_DIR/vyn-session.env. Only names missing here are taken, and only
// from the session of this device root.
void addSessionEnvironment(QProcessEnvironment *environment)
{
    if (environment->contains(QStringLiteral("WAYLAND_DISPLAY")) || environment->contains(QStringLiteral("DISPLAY")))
        return;
    const QString runtime = environment->value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty())
        return;
    QFile file(runtime + QStringLiteral("/vyn-session.env"));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096)
        return;
    static const QStringList taken { QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("DISPLAY"),
                                     QStringLiteral("QT_QPA_PLATFORM"),
                                     QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"),
                                     QStringLiteral("VYN_PANEL"), QStringLiteral("VYN_SCALE"),
                                     QStringLiteral("VYN_PHONE"), QStringLiteral("XDG_CURRENT_DESKTOP") };
    QProcessEnvironment session;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            session.insert(line.left(equals), line.mid(equals + 1));
    }
    const QString sessionRoot = session.value(QStringLiteral("VYN_DEVICE_ROOT"));
    if (!sessionRoot.isEmpty()
        && QFileInfo(sessionRoot).canonicalFilePath() != QFileInfo(VynDevice::root()).canonicalFilePath())
        return;
    for (const QString &name : taken) {
        if (session.contains(name) && !environment->contains(name))
            environment->insert(name, session.value(name));
    }
}

QString resolveProgram(const QString &program)
{
    if (program.contains(QLatin1Char('/'))) {
        if (isExecutableFile(program))
            return program;
        // A device path ("/usr/bin/...") lives under the device root.
        const QString onDevice = VynDevice::hostPath(program);
        return isExecutableFile(onDevice) ? onDevice : QString();
    }
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    const QString binDir = qEnvironmentVariable("VYN_BIN_DIR");
    if (!binDir.isEmpty())
        folders << binDir;
    QString found = QStandardPaths::findExecutable(program, folders);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(program);
    return found;
}

bool isScript(const QString &program)
{
    QFile file(program);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
}

// Where the launcher notes the process it started for an application, so that every program on
// the phone that launches it finds the running copy.
QString runningFile(const QString &appId)
{
    return VynDevice::hostPath(QStringLiteral("/tmp/am_running/") + appId);
}

// The process noted for the application still runs the same program (a dead one's number may
// have been given to another process since).
bool isRunning(const QString &appId, const QString &program)
{
    QFile noted(runningFile(appId));
    if (!noted.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const qint64 pid = noted.read(32).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!commandLine.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> words = commandLine.read(64 * 1024).split('\0');
    return words.contains(QFile::encodeName(program));
}

void noteRunning(const QString &appId, qint64 pid)
{
    const QByteArray content = QByteArray::number(pid) + '\n';
    vynReplaceFile(runningFile(appId), [&content](QIODevice &file) { return file.write(content) == content.size(); });
}

// Monotonic milliseconds of the last start this process made; 0 for none pending.
qint64 pendingSince = 0;

qint64 monotonicMsecs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // Never 0, which means none.
    return clock.elapsed() + 1;
}

} // namespace

bool AM_LauncherClient::startPending()
{
    if (pendingSince == 0)
        return false;
    if (monotonicMsecs() - pendingSince < startPendingMsecs)
        return true;
    pendingSince = 0;
    return false;
}

void AM_LauncherClient::clearStartPending()
{
    pendingSince = 0;
}

int AM_LauncherClient::launchAppObject(const QString &appId, const QString &arguments, int initiator, bool, bool)
{
    AM_AppRegistry::App app;
    if (!AM_AppRegistry::find(appId, app)) {
        qCWarning(zlog("platform")) << "launcher: unknown application" << appId;
        return 1;
    }
    const bool dryRun = !qEnvironmentVariableIsEmpty("VYN_LAUNCH_DRY_RUN");
    if (!dryRun) {
        // A system entry's Exec carries field codes; none goes through a shell.
        QStringList command = app.desktopFile.isEmpty() ? QProcess::splitCommand(app.exec)
                                                        : AM_AppRegistry::execCommand(app);
        const QString program = command.isEmpty() ? QString() : resolveProgram(command.takeFirst());
        if (program.isEmpty()) {
            qCWarning(zlog("platform")) << "launcher: no program for" << app.id << app.exec;
            return 2;
        }
        // The argument texts are the image's applications' own; a system one would not know them.
        if (app.desktopFile.isEmpty())
            command += QProcess::splitCommand(arguments);
        // A cross-built image under emulation starts its programs through the emulator; scripts
        // run as they are.
        QStringList wrapper = QProcess::splitCommand(qEnvironmentVariable("VYN_EXEC_WRAPPER"));
        QString executable = program;
        if (!wrapper.isEmpty() && !isScript(program)) {
            executable = wrapper.takeFirst();
            command = wrapper + QStringList(program) + command;
        }
        // One copy of an application: a running one comes to the front instead.
        if (isRunning(app.id, program)) {
            qCDebug(zlog("platform")) << "launcher: bringing" << app.id << app.name << "to the front";
            ZMsg raise(AM_Global::getLauncherChannel(), VynMessage::Raise);
            raise << app.id << arguments;
            raise.send();
            pendingSince = monotonicMsecs();
            return 0;
        }
        QProcess process;
        process.setProgram(executable);
        process.setArguments(command);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VYN_APP_ID"), app.id);
        addSessionEnvironment(&environment);
        process.setProcessEnvironment(environment);
        qint64 pid = 0;
        if (!process.startDetached(&pid)) {
            qCWarning(zlog("platform")) << "launcher: cannot start" << program << command;
            return 3;
        }
        noteRunning(app.id, pid);
        pendingSince = monotonicMsecs();
    }
    qCDebug(zlog("platform")) << "launcher:" << (dryRun ? "announced" : "started") << app.id << app.name
                              << arguments << "initiator" << initiator;
    ZMsg message(AM_Global::getLauncherChannel(), VynMessage::Launched);
    message << app.id << arguments;
    message.send();
    return 0;
}
