// alarm_kill: the alarm daemon killed (SIGKILL) around the moment an alarm falls due, then
// started again; prayer_app (started by the daemon) records what it plays. For each offset from
// the alarm moment, exactly one alert must sound: none lost between noting and starting, none
// twice when the delivery is repeated.
#include <am_alarmserver.h>
#include <azaansettings.h>
#include <vyndevice.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

const QUuid prayerApp(QStringLiteral("d7c961e1-43c2-4e34-aa93-360e6e83163d"));
const QUuid secondId(QStringLiteral("b0cb22e0-645e-4242-a454-9c0bf4a99b54"));

int playCount(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("play ")) : 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The daemon writes to a file, not a pipe: the programs it starts inherit its output and, on a
// pipe closed when the killed daemon is reaped, die of SIGPIPE at their first line.
bool startDaemon(QProcess &daemon, const QProcessEnvironment &environment, const QString &log)
{
    daemon.setProcessEnvironment(environment);
    daemon.setStandardOutputFile(log, QIODevice::Append);
    daemon.setStandardErrorFile(log, QIODevice::Append);
    const qint64 before = QFileInfo(log).size();
    daemon.start(QStringLiteral(VYN_STRESS_BIN_DIR "/vyn-alarmd"), QStringList());
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (readAll(log).mid(before).contains("started"))
            return true;
        QThread::msleep(5);
    }
    return false;
}

// One kill at an offset (milliseconds) from the alarm moment; the number of alerts that sounded.
int killAt(int offsetMs)
{
    QTemporaryDir root;
    VynDevice::setRoot(root.path());
    VynDevice::installImage();
    AzaanSettings::release();
    AzaanSettings *settings = AzaanSettings::instance();
    for (auto setter : { &AzaanSettings::setEnabled, &AzaanSettings::setPrayer })
        (settings->*setter)(QStringLiteral("1"));
    settings->setAlert(QStringLiteral("3"));
    const QString playerLog = root.filePath(QStringLiteral("player.log"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), root.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VYN_ALERT_PLAYER_LOG"), playerLog);
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), root.filePath(QStringLiteral("alert")));
    environment.insert(QStringLiteral("VYN_HEADLESS_DELAY"), QStringLiteral("50"));
    environment.remove(QStringLiteral("VYN_LAUNCH_DRY_RUN"));
    environment.remove(QStringLiteral("VYN_CLOCK"));

    const QString daemonLog = root.filePath(QStringLiteral("daemon.log"));
    // A daemon that never says it started: the root is kept for a look.
    const auto notStarted = [&](QProcess &process, const char *when) {
        root.setAutoRemove(false);
        fprintf(stderr, "alarm_kill: %d ms: the daemon did not start%s; kept %s\n", offsetMs, when,
                qPrintable(root.path()));
        process.kill();
        process.waitForFinished(10000);
        return -1;
    };
    QProcess daemon;
    if (!startDaemon(daemon, environment, daemonLog))
        return notStarted(daemon, "");
    // Due a little later on the real clock, whole seconds as the registry keeps them.
    const QDateTime due = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 2);
    AM_AlarmServer::addAlarm(prayerApp, due, 1, 8, QByteArray(), secondId);
    AM_AlarmServer::flush();
    const qint64 killMs = due.toMSecsSinceEpoch() + offsetMs;
    while (QDateTime::currentMSecsSinceEpoch() < killMs - 2)
        QThread::msleep(1);
    while (QDateTime::currentMSecsSinceEpoch() < killMs) {
    }
    ::kill(pid_t(daemon.processId()), SIGKILL);
    daemon.waitForFinished(10000);

    QProcess again;
    if (!startDaemon(again, environment, daemonLog))
        return notStarted(again, " again after the kill");
    // Until the alert has sounded (a program started under an emulator takes seconds), and a
    // moment more for a second one.
    QDeadlineTimer deadline(60000);
    while (playCount(playerLog) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
    QThread::msleep(3000);
    again.terminate();
    again.waitForFinished(10000);
    const int alerts = playCount(playerLog);
    if (alerts != 1) {
        // Kept for a look: the daemon's log, the registry and the settings of that kill.
        root.setAutoRemove(false);
        fprintf(stderr, "alarm_kill: %d ms: %d alerts; kept %s\n", offsetMs, alerts, qPrintable(root.path()));
    }
    return alerts;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Kills the alarm daemon around the moment an alarm falls due and starts it again;\n"
            "prints the alerts that sounded for each offset and exits 1 unless each is exactly one."));
    parser.addHelpOption();
    const QCommandLineOption offsetsOption(QStringLiteral("offsets"),
                                           QStringLiteral("Milliseconds from the alarm moment, FROM:TO or a list "
                                                          "(default -20:50)."),
                                           QStringLiteral("LIST"), QStringLiteral("-20:50"));
    parser.addOption(offsetsOption);
    parser.process(app);
    QList<int> offsets;
    const QString text = parser.value(offsetsOption);
    if (text.contains(QLatin1Char(':'))) {
        for (int ms = text.section(QLatin1Char(':'), 0, 0).toInt(); ms <= text.section(QLatin1Char(':'), 1).toInt(); ++ms)
            offsets << ms;
    } else {
        for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
            offsets << part.toInt();
    }
    QElapsedTimer clock;
    clock.start();
    int faults = 0;
    QStringList wrong;
    for (int offset : offsets) {
        const int alerts = killAt(offset);
        if (alerts != 1) {
            ++faults;
            wrong << QStringLiteral("%1 ms: %2").arg(offset).arg(alerts);
        }
    }
    printf("alarm_kill: %lld kills from %d to %d ms in %.0f s: %d with not exactly one alert%s%s\n",
           qint64(offsets.size()), offsets.isEmpty() ? 0 : offsets.first(), offsets.isEmpty() ? 0 : offsets.last(),
           clock.elapsed() / 1000.0, faults, wrong.isEmpty() ? "" : ": ", qPrintable(wrong.join(QLatin1String(", "))));
    return faults ? 1 : 0;
}
