// alert_soak: a week of prayer alerts through the whole phone in minutes. For each city and
// alert offset, the home-screen host (with the Azaan view), the alarm daemon and prayer_app
// (started by the daemon for each alert) run on a device root of their own, and the device
// clock jumps to a few seconds before each alert. Checked: every alert fires once, in its
// minute, for the right prayer, and prayer_app plays its sound once; none fires while the alert
// or the view is off; the host's and the daemon's memory (RSS) stay flat. With --open,
// prayer_app stays open from one alert to the next (the alert left on screen): each later alarm
// reaches the running program.
//
// Each city runs in a child process of this program with the city's time zone as the phone's.
#include <am_alarmserver.h>
#include <azaansettings.h>
#include <prayertimecalculator.h>
#include <qcopchannel.h>
#include <setup_set_manager.h>
#include <vynchannels.h>
#include <vyndevice.h>
#include <zmsg.h>
#include <zsystemclock.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

struct City
{
    const char *name;
    const char *zone;
};

// March: every prayer of both cities falls inside its day.
const City cities[] = { { "Abu Dhabi", "Asia/Dubai" }, { "London", "Europe/London" } };
// Stored alert values: "At prayer time" and "10 minutes before".
const char *const offsets[] = { "3", "1" };
const QDate firstDay(2024, 3, 4);
// How far before each alert the clock jumps.
const int leadSeconds = 3;
// A memory growth beyond this over the run counts as a leak.
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory in quarantine (up to 256 MB), so RSS climbs without a
// leak; the normal build judges flatness, this one only a runaway.
const qint64 rssSlackKb = 96 * 1024;
#else
const qint64 rssSlackKb = 8 * 1024;
#endif

qint64 rssKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool setClock(const QDateTime &deviceTime)
{
    const qint64 offset = (deviceTime.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()) / 1000;
    return ZSystemClock::writeDeviceClock(QStringLiteral("%1%2").arg(offset < 0 ? "" : "+").arg(offset));
}

void waitFor(int msecs, const std::function<bool()> &done)
{
    QDeadlineTimer deadline(msecs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

struct Fired
{
    int index = -1;
    QDateTime time;
    QDateTime heardAt;   // device clock
};

int playCount(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("play ")) : 0;
}

// One city and one offset, in this process (the child).
int runCity(const QString &cityName, const QString &alert, int days, bool keepOpen)
{
    QTemporaryDir root;
    VynDevice::setRoot(root.path());
    VynDevice::installImage();
    const QString playerLog = root.filePath(QStringLiteral("player.log"));
    SETUP_SET_Manager formats(QStringLiteral("/setup/vyn_datetime.cfg"));
    formats.setSettingInfo(QStringLiteral("DateTime"), QStringLiteral("TimeFormat"), QStringLiteral("24"));
    formats.commit();
    AzaanSettings *settings = AzaanSettings::instance();
    settings->setCity(cityName);
    settings->setPrayerMethod(QStringLiteral("1"));
    settings->setAlert(alert);
    for (auto setter : { &AzaanSettings::setEnabled, &AzaanSettings::setPrayer, &AzaanSettings::setMessage,
                         &AzaanSettings::setCalendar, &AzaanSettings::setEvent, &AzaanSettings::setMedia })
        (settings->*setter)(QStringLiteral("1"));
    setClock(QDateTime(firstDay, QTime(0, 30)));

    // The alerts to come, from the calculator the view uses.
    const int offsetMinutes = alert == QLatin1String("1") ? -10 : 0;
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    QList<QPair<int, QDateTime>> expected;
    for (int day = 0; day < days + 2; ++day) {
        const PrayerDay prayers = PrayerTimeCalculator::computeDay(calculator.location(), firstDay.addDays(day));
        for (int prayer = 0; prayer < 5; ++prayer) {
            const std::optional<HourMinute> &time = prayers.times[fivePrayers[prayer]];
            if (time)
                expected.append({ prayer, QDateTime(prayers.date, QTime(time->hour, time->minute)).addSecs(60 * offsetMinutes) });
        }
    }

    QList<Fired> fired;
    QCopChannel alarms(VynChannel::Alarm);
    QObject::connect(&alarms, &QCopChannel::received, [&fired](const QCString &message, const QByteArray &data) {
        if (message != VynMessage::AlarmFired)
            return;
        QDataStream stream(data);
        QString app;
        QString id;
        Fired one;
        stream >> app >> id >> one.index >> one.time;
        one.heardAt = ZSystemClock::currentDateTime();
        fired.append(one);
    });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), root.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("VYN_HEADLESS_OUTPUT"));
    environment.remove(QStringLiteral("VYN_LAUNCH_DRY_RUN"));
    QProcess host;
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.setStandardOutputFile(QProcess::nullDevice());
    host.start(QStringLiteral(VYN_SOAK_BIN_DIR "/vyn-homescreen"), QStringList());
    // prayer_app, started by the daemon, records what it plays, saves its screen and ends.
    environment.insert(QStringLiteral("VYN_ALERT_PLAYER_LOG"), playerLog);
    if (!keepOpen) {
        environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), root.filePath(QStringLiteral("alert")));
        environment.insert(QStringLiteral("VYN_HEADLESS_DELAY"), QStringLiteral("50"));
    }
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vyn.*.info=false"));
    QProcess daemon;
    daemon.setProcessEnvironment(environment);
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.setStandardOutputFile(QProcess::nullDevice());
    daemon.start(QStringLiteral(VYN_SOAK_BIN_DIR "/vyn-alarmd"), QStringList());
    if (!host.waitForStarted(10000) || !daemon.waitForStarted(10000)) {
        fprintf(stderr, "alert_soak: the phone did not start\n");
        return 2;
    }
    // The view registers its first alert once it runs.
    waitFor(20000, [] { return !AM_AlarmServer::alarms().isEmpty(); });

    int missed = 0;
    int wrong = 0;
    int late = 0;
    int notShown = 0;
    qint64 hostRssStart = 0;
    qint64 daemonRssStart = 0;
    const int alertsInWeek = 5 * days;
    for (int i = 0; i < alertsInWeek && i < expected.size(); ++i) {
        const int index = expected.at(i).first;
        const QDateTime when = expected.at(i).second;
        const int before = int(fired.size());
        const int shown = playCount(playerLog);
        setClock(when.addSecs(-leadSeconds));
        waitFor(20000, [&] { return fired.size() > before; });
        if (fired.size() == before) {
            ++missed;
            fprintf(stderr, "alert_soak: %s: no alert for prayer %d at %s\n", qPrintable(cityName), index,
                    qPrintable(when.toString(Qt::ISODate)));
            continue;
        }
        const Fired &one = fired.at(before);
        if (one.index != index || one.time != when)
            ++wrong;
        else if (one.heardAt.secsTo(when) > 0 || when.secsTo(one.heardAt) >= 60)
            ++late;
        waitFor(20000, [&] { return playCount(playerLog) > shown; });
        if (playCount(playerLog) == shown)
            ++notShown;
        if (i == 0) {
            hostRssStart = rssKb(host.processId());
            daemonRssStart = rssKb(daemon.processId());
        }
    }

    // A day with the alert off, then one with the whole view off: nothing may fire.
    const int beforeOff = int(fired.size());
    auto quietDay = [&](int day) {
        for (int prayer : { 0, 1 }) {
            const int at = 5 * day + prayer;
            if (at >= expected.size())
                return;
            setClock(expected.at(at).second.addSecs(-leadSeconds));
            waitFor(2 * leadSeconds * 1000, [] { return false; });
        }
    };
    settings->setAlert(QStringLiteral("0"));
    waitFor(5000, [] { return AM_AlarmServer::alarms().isEmpty(); });
    quietDay(days);
    settings->setAlert(alert);
    // Back on, the view registers the next alert; then the whole view goes off.
    waitFor(5000, [] { return !AM_AlarmServer::alarms().isEmpty(); });
    settings->setEnabled(QStringLiteral("0"));
    ZMsg deactivate(VynChannel::HomeScreenFramework, VynMessage::DeactivatePlugin);
    deactivate << QStringLiteral("Azaan");
    deactivate.send();
    // The switch is the store's and the host's business; the clock moves once they are done.
    waitFor(5000, [] { return AM_AlarmServer::alarms().isEmpty(); });
    quietDay(days + 1);
    const int firedWhileOff = int(fired.size()) - beforeOff;

    QHash<QString, int> seen;
    int duplicated = 0;
    for (const Fired &one : fired) {
        if (++seen[QStringLiteral("%1 %2").arg(one.index).arg(one.time.toString(Qt::ISODate))] == 2)
            ++duplicated;
    }
    // Each alert sounded once: a second delivery of one alarm plays nothing.
    const int plays = playCount(playerLog);
    const qint64 hostRssEnd = rssKb(host.processId());
    const qint64 daemonRssEnd = rssKb(daemon.processId());
    // The prayer_app left open ends with the phone.
    QFile running(VynDevice::hostPath(QStringLiteral("/tmp/am_running/d7c961e1-43c2-4e34-aa93-360e6e83163d")));
    if (keepOpen && running.open(QIODevice::ReadOnly)) {
        const qint64 pid = running.readAll().trimmed().toLongLong();
        if (pid > 0)
            QProcess::execute(QStringLiteral("kill"), { QString::number(pid) });
    }
    for (QProcess *process : { &daemon, &host }) {
        process->terminate();
        if (!process->waitForFinished(10000))
            process->kill();
        process->waitForFinished(10000);
    }

    const int firedCount = int(fired.size()) - firedWhileOff;
    printf("%-10s alert %s%s: expected %d, fired %d, late %d, wrong prayer %d, missed %d, duplicated %d, "
           "not shown %d, sounded %d, fired while off %d, RSS host %lld -> %lld kB, daemon %lld -> %lld kB\n",
           qPrintable(cityName), qPrintable(alert), keepOpen ? " (prayer_app open)" : "", alertsInWeek, firedCount,
           late, wrong, missed, duplicated, notShown, plays, firedWhileOff, hostRssStart, hostRssEnd, daemonRssStart,
           daemonRssEnd);
    fflush(stdout);
    const bool grew = hostRssEnd - hostRssStart > rssSlackKb || daemonRssEnd - daemonRssStart > rssSlackKb;
    const bool ok = firedCount == alertsInWeek && !late && !wrong && !missed && !duplicated && !notShown
            && plays == alertsInWeek && !firedWhileOff && !grew;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "A week of prayer alerts through the home-screen host, the alarm daemon and prayer_app,\n"
            "with the device clock jumping to just before each alert. Prints the figures; exits 1\n"
            "on a missed, late, wrong, duplicated or unshown alert, an alert while switched off,\n"
            "or memory growth of the host or the daemon."));
    parser.addHelpOption();
    const QCommandLineOption daysOption(QStringLiteral("days"), QStringLiteral("Days to run (default 7)."),
                                        QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption citiesOption(QStringLiteral("cities"), QStringLiteral("Cities, 1 or 2 (default 2)."),
                                          QStringLiteral("N"), QStringLiteral("2"));
    const QCommandLineOption offsetsOption(QStringLiteral("offsets"),
                                           QStringLiteral("Alert offsets, 1 or 2 (default 2)."), QStringLiteral("N"),
                                           QStringLiteral("2"));
    const QCommandLineOption childOption(QStringLiteral("child"), QStringLiteral("(internal) CITY:ALERT"),
                                         QStringLiteral("RUN"));
    const QCommandLineOption openOption(QStringLiteral("open"),
                                        QStringLiteral("Keep prayer_app open from one alert to the next."));
    parser.addOptions({ daysOption, citiesOption, offsetsOption, childOption, openOption });
    parser.process(app);
    const int days = qBound(1, parser.value(daysOption).toInt(), 60);

    if (parser.isSet(childOption)) {
        const QStringList run = parser.value(childOption).split(QLatin1Char(':'));
        return runCity(run.value(0), run.value(1), days, parser.isSet(openOption));
    }

    const int cityCount = qBound(1, parser.value(citiesOption).toInt(), 2);
    const int offsetCount = qBound(1, parser.value(offsetsOption).toInt(), 2);
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    for (int city = 0; city < cityCount; ++city) {
        for (int offset = 0; offset < offsetCount; ++offset) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("TZ"), QString::fromLatin1(cities[city].zone));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            // By the build's program folder: on a cross build that runs it through the emulator.
            QStringList arguments { QStringLiteral("--days"), QString::number(days), QStringLiteral("--child"),
                                    QStringLiteral("%1:%2").arg(QString::fromLatin1(cities[city].name),
                                                                QString::fromLatin1(offsets[offset])) };
            if (parser.isSet(openOption))
                arguments << QStringLiteral("--open");
            child.start(QStringLiteral(VYN_SOAK_BIN_DIR "/alert_soak"), arguments);
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                status = 1;
        }
    }
    printf("alert_soak: %d day(s), %d city(ies), %d offset(s) in %.0f s: %s\n", days, cityCount, offsetCount,
           clock.elapsed() / 1000.0, status ? "FAULT" : "ok");
    return status;
}
