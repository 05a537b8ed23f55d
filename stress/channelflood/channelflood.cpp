// channel_flood: floods a running home screen with channel messages and checks that it stays
// responsive and gives its memory back.
//
// Each burst: random, malformed, oversized and valid-but-expensive messages and plugin
// activate/deactivate toggles, then a run of "TimeInfoChanged". After the burst, once the host
// has gone quiet, it must answer a notice (the clock's "myFavesUIShow" -> "ClockFormatChange")
// within a second, and its resident memory must come back within the allowed growth of where it
// started. Prints one line of figures per burst; exits with 1 on the first failure.
#include <qcopchannel.h>
#include <vynchannels.h>
#include <vyndevice.h>
#include <zmsg.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// raw() sends its D-Bus signals under this path, interface and signal name, on the connection that
// QCopChannel::busConnectionName() names. The argument list goes out exactly as built, so any type
// and count can be sent.
const char busPath[] = "/vyn/channel";
const char busInterface[] = "org.vyn.Channel";
const char busSignal[] = "message";

// The -1 values mean the field was not found or the status file could not be read, for example
// once the process has ended. A cpuTicks of 0 means the same for the stat file.
struct ProcessFigures
{
    long residentKiB = -1;
    long peakKiB = -1; // since the last resetPeak()
    qulonglong cpuTicks = 0;
};

// Both sizes come from /proc/PID/status in kB. cpuTicks is the sum of user and system time, in
// clock ticks, read from /proc/PID/stat.
ProcessFigures figures(qint64 pid)
{
    ProcessFigures result;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        // /proc files report no size: read them whole.
        for (const QByteArray &line : status.readAll().split('\n')) {
            // "VmRSS:" is six characters, so mid(6) leaves the value and its unit. For example,
            // "VmRSS:\t  12345 kB" trims to "12345 kB", and its first space-separated token,
            // 12345, is taken.
            if (line.startsWith("VmRSS:"))
                result.residentKiB = line.mid(6).trimmed().split(' ').value(0).toLong();
            else if (line.startsWith("VmHWM:"))
                result.peakKiB = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // The command name may hold spaces: count the fields after its closing parenthesis.
        const QByteArray line = stat.readAll();
        // The +2 skips ") ", so fields[0] is the state field. In the proc(5) numbering, utime and
        // stime are fields 14 and 15, which land at indices 11 and 12 here.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        result.cpuTicks = fields.value(11).toULongLong() + fields.value(12).toULongLong();
    }
    return result;
}

// The do-while runs at least one pass of the event loop, even for 0 ms. The 2 ms sleep between
// passes keeps the wait from spinning the CPU, which waitQuiet would otherwise count against this
// process rather than the host.
void pump(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (timer.elapsed() < milliseconds)
            QThread::msleep(2);
    } while (timer.elapsed() < milliseconds);
}

// Waits until everything sent so far has left this process: the bus answers calls in order.
void flush()
{
    QCopChannel::syncWithBus();
}

// Each Flooder produces the same message sequence for the same seed. The public counters are read
// by main after each burst, and main builds a fresh Flooder for every burst, so the counters start
// at zero each time.
class Flooder
{
public:
    explicit Flooder(quint32 seed)
        : m_random(seed)
    {
    }

    // Each byte is drawn uniformly from 0..255; a size of 0 gives an empty array.
    QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(m_random.bounded(256));
        return bytes;
    }

    // bounded's upper limit is exclusive, so each character is in 0x20..0x2FFF. The text has no
    // control characters below 0x20 and never reaches the surrogate range.
    QString randomText(int size)
    {
        QString text;
        for (int i = 0; i < size; ++i)
            text += QChar(char16_t(m_random.bounded(0x20, 0x3000)));
        return text;
    }

    // A failed send is reported on stderr but not counted, so the burst figures count messages
    // built, not messages delivered.
    static void raw(const QList<QVariant> &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(busPath), QString::fromLatin1(busInterface),
                                                         QString::fromLatin1(busSignal));
        signal.setArguments(arguments);
        if (!QDBusConnection(QCopChannel::busConnectionName()).send(signal))
            fprintf(stderr, "channel_flood: a message was not sent\n");
    }

    // The plugin name is serialised with QDataStream, the form the toggle payloads carry. An empty
    // name still gives a non-empty stream.
    static QByteArray name(const QString &plugin)
    {
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        stream << plugin;
        return data;
    }

    // One message of the mixed part of a burst.
    void mixed()
    {
        static const char *const channels[] = {
            VynChannel::HomeScreenFramework, VynChannel::System, VynChannel::DateTimeFormat,
            VynChannel::CalendarHomeScreen, VynChannel::Launcher, VynChannel::ClockPlugin,
            VynChannel::ClockCli, VynChannel::MyFaves, VynChannel::StatusText, VynChannel::PhoneToIdle,
            VynChannel::Phone, VynChannel::SystemSetupBroadcast, VynChannel::MessageCenter,
        };
        static const char *const messages[] = {
            VynMessage::ActivatePlugin, VynMessage::DeactivatePlugin, VynMessage::ApplyStyle,
            VynMessage::TimeInfoChanged, VynMessage::CellBroadcast, VynMessage::StkIdleText,
            VynMessage::KeypadLock, VynMessage::TapiEvent, VynMessage::PhoneStateChanged,
            VynMessage::ShowWallPaper, VynMessage::Digital, VynMessage::Analog,
            VynMessage::TimeFormatChanged, VynMessage::CalendarAlarm, VynMessage::AzaanSettingsChanged,
        };
        static const char *const plugins[] = { "Clock", "Date", "Azaan", "StatusText", "Shortcut", "" };
        // Channel and message are drawn independently, so most pairs are names that never go
        // together.
        const QString channel = QString::fromLatin1(channels[m_random.bounded(int(std::size(channels)))]);
        const QString message = QString::fromLatin1(messages[m_random.bounded(int(std::size(messages)))]);
        // With ten equal cases, the mix works out as follows: 10% malformed, 10% random names, 20%
        // garbage payloads, 10% toggles, 10% expensive and 0.5% oversized. The remaining 39.5% are
        // unknown messages: cases 7 to 9 plus the 19 in 20 of case 6 that fall through.
        switch (m_random.bounded(10)) {
        case 0: // wrong argument types and counts
            // The four shapes are: no payload; an integer where the channel name goes; text
            // instead of bytes; two payloads.
            switch (m_random.bounded(4)) {
            case 0:
                raw({ channel, message });
                break;
            case 1:
                raw({ m_random.bounded(1000), message, randomBytes(8) });
                break;
            case 2:
                raw({ channel, message, randomText(8) });
                break;
            default:
                raw({ channel, message, randomBytes(4), randomBytes(4) });
            }
            ++malformed;
            break;
        case 1: // random names
            // Name lengths are 1..63 characters; the payload is 0..63 bytes, so it can be empty.
            raw({ randomText(m_random.bounded(1, 64)), randomText(m_random.bounded(1, 64)),
                  randomBytes(m_random.bounded(64)) });
            ++randomCount;
            break;
        case 2: // known names, garbage payloads
        case 3:
            raw({ channel, message, randomBytes(m_random.bounded(256)) });
            ++randomCount;
            break;
        case 4: // plugin toggles
            raw({ QString::fromLatin1(VynChannel::HomeScreenFramework),
                  QString::fromLatin1(m_random.bounded(2) ? VynMessage::ActivatePlugin : VynMessage::DeactivatePlugin),
                  name(QString::fromLatin1(plugins[m_random.bounded(int(std::size(plugins)))])) });
            ++toggles;
            break;
        case 5: // valid and expensive: new theme, new formats, settings changed
            switch (m_random.bounded(4)) {
            case 0:
                // Each expensive message carries an empty payload; the work comes from the message
                // itself.
                raw({ QString::fromLatin1(VynChannel::System), QString::fromLatin1(VynMessage::ApplyStyle), QByteArray() });
                break;
            case 1:
                raw({ QString::fromLatin1(VynChannel::DateTimeFormat), QString::fromLatin1(VynMessage::TimeFormatChanged),
                      QByteArray() });
                break;
            case 2:
                raw({ QString::fromLatin1(VynChannel::SystemSetupBroadcast),
                      QString::fromLatin1(VynMessage::AzaanSettingsChanged), QByteArray() });
                break;
            default:
                raw({ QString::fromLatin1(VynChannel::Phone), QString::fromLatin1(VynMessage::PhoneStateChanged),
                      QByteArray() });
            }
            ++expensive;
            break;
        case 6: // rarely, payloads at and over the largest a receiver accepts
            // This happens in one of 20 draws of case 6. bounded(2) adds 0 or 1 byte, so the
            // payload is 1048576 or 1048577 bytes.
            if (m_random.bounded(20) == 0) {
                raw({ channel, message, randomBytes(1024 * 1024 + int(m_random.bounded(2))) });
                ++oversized;
                break;
            }
            // Draws that fall through are counted in randomCount, not in oversized.
            Q_FALLTHROUGH();
        default: // unknown messages on known channels
            // The unknown message names are 1..31 characters long.
            raw({ channel, randomText(m_random.bounded(1, 32)), QByteArray() });
            ++randomCount;
        }
    }

    static void valid()
    {
        // Unlike raw(), this uses the ordinary QCopChannel send path with no payload.
        QCopChannel::send(VynChannel::System, VynMessage::TimeInfoChanged);
    }

    static void activateAll()
    {
        // The toggles can leave plugins deactivated at the end of a burst. This sends an activate
        // for each of the five plugins, Clock included, before the probe expects the clock's
        // answer.
        for (const char *plugin : { "StatusText", "Clock", "Date", "Azaan", "Shortcut" })
            raw({ QString::fromLatin1(VynChannel::HomeScreenFramework), QString::fromLatin1(VynMessage::ActivatePlugin),
                  name(QString::fromLatin1(plugin)) });
    }

    int malformed = 0;
    int randomCount = 0;
    int toggles = 0;
    int expensive = 0;
    int oversized = 0;

private:
    // All randomness in a burst comes from this generator, which is what makes a seed
    // reproducible.
    QRandomGenerator m_random;
};

// Starts the process's peak resident memory afresh from its present size.
void resetPeak(qint64 pid)
{
    // Writing "5" to clear_refs is the Linux request to reset VmHWM to the current RSS. If the
    // file cannot be opened, nothing happens, and peakKiB stays the peak since the process
    // started.
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Sends the notice and waits for the clock's answer; the time it took, or -1.
qint64 probe(QCopChannel &answers, int timeoutMs)
{
    // The flag is a local captured by reference. The connection is therefore removed before
    // returning, so no later message can touch it.
    bool answered = false;
    const QMetaObject::Connection connection
            = QObject::connect(&answers, &QCopChannel::received, [&answered](const QCString &message) {
                  if (message == VynMessage::ClockFormatChange)
                      answered = true;
              });
    QElapsedTimer timer;
    timer.start();
    // The caller's answers channel must already be listening on the clock channel, or a quick
    // reply could be missed.
    QCopChannel::send(VynChannel::MyFaves, VynMessage::MyFavesShown);
    // Each pass handles events for up to 5 ms and then sleeps 1 ms. The result is the elapsed
    // milliseconds up to the answer, or -1 if timeoutMs passes without one (for example, with 500
    // ms).
    while (!answered && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!answered)
            QThread::msleep(1);
    }
    QObject::disconnect(connection);
    return answered ? timer.elapsed() : -1;
}

// Waits until the host used no CPU for a while (it has read and handled everything), at most
// the given time; the milliseconds it took.
qint64 waitQuiet(qint64 pid, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    qulonglong last = figures(pid).cpuTicks;
    int quiet = 0;
    // The CPU ticks are sampled about every 100 ms, and three unchanged samples in a row count as
    // quiet. For example, with ticks 40, 41, 41, 41, 41, the counter goes 0, 1, 2, 3 and the loop
    // exits after about 400 ms. On timeout the loop also ends, and the caller cannot tell the two
    // outcomes apart.
    while (timer.elapsed() < timeoutMs && quiet < 3) {
        pump(100);
        const qulonglong now = figures(pid).cpuTicks;
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    return timer.elapsed();
}

// One huge message on each channel in turn; the peak memory of the host and the daemon while
// each is handled, and whether the host still answers afterwards.
int huge(int megabytes, QProcess &host, const QString &daemonPath, const QProcessEnvironment &environment,
         QCopChannel &answers)
{
    // The daemon is started only in --huge mode. It gets the same environment as the host, and so
    // the same device root.
    QProcess daemon;
    daemon.setProcessEnvironment(environment);
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.setStandardOutputFile(QProcess::nullDevice());
    daemon.start(daemonPath, {});
    if (!daemon.waitForStarted()) {
        fprintf(stderr, "channel_flood: cannot start %s\n", qPrintable(daemonPath));
        return 2;
    }
    // Index 0 is the host and index 1 the daemon, matching before[] and peak[].
    const qint64 pids[] = { host.processId(), daemon.processId() };
    for (qint64 pid : pids)
        waitQuiet(pid, 10000);
    printf("message-MB  channel                    host-before  host-peak  daemon-before  daemon-peak  answer-ms\n");
    // The payload is megabytes MiB of 'x'. A non-numeric --huge value gives 0 through toInt, and
    // so an empty payload.
    const QByteArray payload(megabytes * 1024 * 1024, 'x');
    int failures = 0;
    for (const char *channel : { "Test/Nobody", VynChannel::HomeScreenFramework, VynChannel::System }) {
        long before[2];
        for (int i = 0; i < 2; ++i) {
            // The peak is reset just before the message is sent, so peakKiB covers only the
            // handling of this one message.
            resetPeak(pids[i]);
            before[i] = figures(pids[i]).residentKiB;
        }
        Flooder::raw({ QString::fromLatin1(channel), QStringLiteral("Huge"), payload });
        // The flush makes sure the message has left this process before the quiet wait begins;
        // otherwise the host could look quiet before it had received anything.
        flush();
        for (qint64 pid : pids)
            waitQuiet(pid, 60000);
        long peak[2];
        for (int i = 0; i < 2; ++i)
            peak[i] = figures(pids[i]).peakKiB;
        qint64 answer = -1;
        // There are up to ten probes of 500 ms each, so the host has about 5 s to answer after a
        // huge message.
        for (int attempt = 0; attempt < 10 && answer < 0; ++attempt)
            answer = probe(answers, 500);
        printf("%10d  %-25s  %11.1f  %9.1f  %13.1f  %11.1f  %9lld\n", megabytes, channel, before[0] / 1024.0,
               peak[0] / 1024.0, before[1] / 1024.0, peak[1] / 1024.0, qlonglong(answer));
        // If either program has ended, the run stops at once. A missing answer is counted instead,
        // and the remaining channels still run.
        if (host.state() != QProcess::Running || daemon.state() != QProcess::Running) {
            printf("FAIL: a program ended\n");
            return 1;
        }
        if (answer < 0) {
            printf("FAIL: the host stopped answering\n");
            ++failures;
        }
    }
    // Only the host gets a kill if terminate does not end it within 5 s.
    daemon.terminate();
    daemon.waitForFinished(5000);
    host.terminate();
    if (!host.waitForFinished(5000))
        host.kill();
    printf("%s\n", failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("channel_flood"));
    // Figures appear as they come, also when a pipe reads them.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Floods vyn-homescreen with channel messages; prints figures per burst."));
    parser.addHelpOption();
    const QCommandLineOption burstsOption(QStringLiteral("bursts"), QStringLiteral("Number of bursts."), QStringLiteral("N"),
                                          QStringLiteral("4"));
    const QCommandLineOption mixedOption(QStringLiteral("mixed"), QStringLiteral("Random, malformed and expensive messages per burst."),
                                         QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption validOption(QStringLiteral("valid"), QStringLiteral("\"TimeInfoChanged\" messages per burst."),
                                         QStringLiteral("N"), QStringLiteral("5000"));
    const QCommandLineOption memoryOption(QStringLiteral("memory-slack"),
                                          QStringLiteral("Allowed growth of the host's memory after a burst, in MB."),
                                          QStringLiteral("MB"), QStringLiteral("10"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("N"),
                                        QStringLiteral("1"));
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("The host program."), QStringLiteral("PATH"),
                                        QStringLiteral(VYN_STRESS_BIN_DIR "/vyn-homescreen"));
    const QCommandLineOption hugeOption(
            QStringLiteral("huge"),
            QStringLiteral("Instead of bursts: one message of this many MB on each of three channels (nobody's, the "
                           "host's, one the host and the alarm daemon share); prints both programs' peak memory."),
            QStringLiteral("MB"));
    const QCommandLineOption daemonOption(QStringLiteral("daemon"), QStringLiteral("The alarm daemon, with --huge."),
                                          QStringLiteral("PATH"), QStringLiteral(VYN_STRESS_BIN_DIR "/vyn-alarmd"));
    parser.addOptions({ burstsOption, mixedOption, validOption, memoryOption, seedOption, hostOption, hugeOption,
                        daemonOption });
    parser.process(app);

    // Setup problems exit with 2, while test failures exit with 1.
    if (!QDBusConnection::sessionBus().isConnected()) {
        fprintf(stderr, "channel_flood: no session bus (run under dbus-run-session)\n");
        return 2;
    }
    // The host finds this root through VYN_DEVICE_ROOT. QTemporaryDir removes the directory when
    // main returns.
    QTemporaryDir root;
    VynDevice::setRoot(root.path());
    VynDevice::installImage();

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), root.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("VYN_HEADLESS_OUTPUT"));
    // Every rejected message is logged: that is the host's business, not this program's output.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.warning=false"));
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.setStandardOutputFile(QProcess::nullDevice());
    host.start(parser.value(hostOption), {});
    if (!host.waitForStarted()) {
        fprintf(stderr, "channel_flood: cannot start %s\n", qPrintable(parser.value(hostOption)));
        return 2;
    }
    const qint64 pid = host.processId();
    // The listener is created before the first probe, so that an early answer is not lost.
    QCopChannel answers(VynChannel::ClockPlugin);
    // Up when the clock answers.
    qint64 started = -1;
    // There are up to 60 probes of 500 ms each, which gives the host about 30 s to come up.
    for (int attempt = 0; attempt < 60 && started < 0; ++attempt)
        started = probe(answers, 500);
    if (started < 0) {
        fprintf(stderr, "channel_flood: the host never answered\n");
        host.kill();
        return 2;
    }
    // The baseline is taken only after the host has gone quiet, so start-up work does not count as
    // growth.
    waitQuiet(pid, 10000);
    const long baseline = figures(pid).residentKiB;
    printf("host pid %lld, resident %.1f MB at start\n", qlonglong(pid), baseline / 1024.0);
    if (parser.isSet(hugeOption))
        return huge(parser.value(hugeOption).toInt(), host, parser.value(daemonOption), environment, answers);
    printf("burst  mixed  malformed  toggles  expensive  oversized  valid  send-ms  peak-MB  quiet-ms  answer-ms  after-MB\n");

    // This first Flooder is replaced at the start of every burst, before it is used.
    Flooder flooder(parser.value(seedOption).toUInt());
    const int bursts = parser.value(burstsOption).toInt();
    const int mixed = parser.value(mixedOption).toInt();
    const int valid = parser.value(validOption).toInt();
    // The default of 10 MB gives 10240 KiB of allowed growth.
    const long slackKiB = parser.value(memoryOption).toLong() * 1024;
    int failures = 0;
    for (int burst = 1; burst <= bursts; ++burst) {
        // Burst n uses seed plus n; with seed 1, burst 3 runs on seed 4. So any single burst can
        // be reproduced on its own.
        flooder = Flooder(parser.value(seedOption).toUInt() + quint32(burst));
        long peak = baseline;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < mixed; ++i) {
            flooder.mixed();
            // Every 1000th message, the program flushes and samples the resident size. With the
            // default 20000 mixed messages that is 20 samples, plus 5 during the 5000 valid ones.
            if (i % 1000 == 999) {
                flush();
                peak = std::max(peak, figures(pid).residentKiB);
            }
        }
        for (int i = 0; i < valid; ++i) {
            Flooder::valid();
            if (i % 1000 == 999) {
                flush();
                peak = std::max(peak, figures(pid).residentKiB);
            }
        }
        Flooder::activateAll();
        flush();
        // sendMs includes the periodic flushes, so it measures how long the bus took to take the
        // whole burst.
        const qint64 sendMs = timer.elapsed();
        // Whatever the host still has to read and handle: wait until it is done, watching its memory.
        QElapsedTimer quietTimer;
        quietTimer.start();
        waitQuiet(pid, 120000);
        const qint64 quietMs = quietTimer.elapsed();
        peak = std::max(peak, figures(pid).residentKiB);
        // The probe runs only after the quiet wait, so the one-second limit measures
        // responsiveness rather than the backlog.
        const qint64 answer = probe(answers, 1000);
        // Memory given back may take the host a moment (its allocator, deferred deletions).
        long after = figures(pid).residentKiB;
        // This allows up to 20 extra pumps of 100 ms (about 2 s), and only while the growth is
        // still over the slack.
        for (int i = 0; i < 20 && after - baseline > slackKiB; ++i) {
            pump(100);
            after = figures(pid).residentKiB;
        }
        printf("%5d  %5d  %9d  %7d  %9d  %9d  %5d  %7lld  %7.1f  %8lld  %9lld  %8.1f\n", burst,
               flooder.randomCount, flooder.malformed, flooder.toggles, flooder.expensive, flooder.oversized, valid,
               qlonglong(sendMs), peak / 1024.0, qlonglong(quietMs), qlonglong(answer), after / 1024.0);
        fflush(stdout);
        // A host that has ended stops the run before any further checks. The two other failures
        // are each printed, and then the loop breaks after the burst's line.
        if (host.state() != QProcess::Running) {
            printf("FAIL: the host %s (exit code %d)\n",
                   host.exitStatus() == QProcess::CrashExit ? "crashed" : "ended", host.exitCode());
            return 1;
        }
        if (answer < 0) {
            printf("FAIL: the host did not answer within a second after burst %d\n", burst);
            ++failures;
        }
        if (after - baseline > slackKiB) {
            printf("FAIL: the host kept %.1f MB after burst %d\n", (after - baseline) / 1024.0, burst);
            ++failures;
        }
        if (failures)
            break;
    }
    host.terminate();
    if (!host.waitForFinished(5000))
        host.kill();
    printf("%s\n", failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
