/*
 * Drives the home screen, built with VYN_PHONE=system, against phone services mocked on a private
 * system bus by the PhoneMocks fixture. Each mock command changes a property, emits a signal or
 * starts and stops a service, and the cases wait until the status lines and the header show the
 * result. The cases run in order and share one host. absentServicesShowNothing starts the host,
 * servicesArrive brings the services up, silentModemService silences oFono and the ModemManager
 * cases take over. init uses m_servicesUp and m_modemManagerUp to restore a known phone before
 * each case. Warnings logged under vyn.platform are collected so cases can count them.
 */
#include <homescreenhost.h>
#include <phone_asyncmsgreceiver.h>
#include <phonemocks.h>
#include <systemphone.h>
#include <vynphone.h>
#include <vynphonebackend.h>
#include <zheader.h>
#include <zsystemclock.h>

#include "idlehost.h"
#include "screendump.h"
#include "testdevice.h"

#include <QDataStream>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Each of these strings is a mock service, an object path and an interface, put in front of a
// property name in "set" commands.
const char displayDevice[] = "upower /org/freedesktop/UPower/devices/DisplayDevice org.freedesktop.UPower.Device";
const char manager[] = "networkmanager /org/freedesktop/NetworkManager org.freedesktop.NetworkManager";
const char mmModem[] = "modemmanager /org/freedesktop/ModemManager1/Modem/0 org.freedesktop.ModemManager1.Modem";
const char mm3gpp[] =
        "modemmanager /org/freedesktop/ModemManager1/Modem/0 org.freedesktop.ModemManager1.Modem.Modem3gpp";
// Ends in the D-Bus signature "ob" of the Added signal; the message arguments are appended after
// it.
const char mmAdded[] = "emit modemmanager /org/freedesktop/ModemManager1/Modem/0 "
                       "org.freedesktop.ModemManager1.Modem.Messaging Added ob";

// Warnings of the platform's log, kept to count them.
QStringList &warnings()
{
    // Lives for the whole run, so counts taken by one case include warnings from earlier cases;
    // the cases compare against a snapshot where that matters.
    static QStringList list;
    return list;
}

QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A message without a category is compared as an empty name rather than dereferenced.
    if (type == QtWarningMsg && QByteArray(context.category ? context.category : "") == "vyn.platform")
        warnings() << text;
    // Every message is passed on, so the test output still shows the log.
    previousHandler(type, context, text);
}

// Counts the kept warnings that contain part, one per warning however often part appears in it.
int warningsWith(const QString &part)
{
    int count = 0;
    for (const QString &line : std::as_const(warnings()))
        count += line.contains(part) ? 1 : 0;
    return count;
}

} // namespace

// The phone's services (UPower, oFono, NetworkManager, timedated) mocked on a private system
// bus by the fixture script, and the home screen on VYN_PHONE=system above them.
class tst_SystemPhone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void absentServicesShowNothing();
    void servicesArrive();
    void follows_data();
    void follows();
    void incomingMessageCounts();
    void cellBroadcast();
    void timeZone();
    void wrongTypesKeepLastGoodState();
    void vanishedServiceReturns();
    void flood();
    void quietForOtherNetworkObjects();
    void activeConnectionsFlood();
    // Leaves oFono silent: ModemManager's modem is the phone's after it.
    void silentModemService();
    void modemManagerWithoutModem();
    void modemManagerFollows_data();
    void modemManagerFollows();
    void modemManagerMessages();
    void modemManagerModemRemoved();

private:
    bool mock(const QString &command) { return m_mocks.command(command); }
    bool mocks(const QStringList &commands);
    QString statusLine(int line) const;
    ZHeader *header() const;
    QString screen() const;

    PhoneMocks m_mocks;
    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<HomeScreenHost> m_host;
    bool m_servicesUp = false;
    bool m_modemManagerUp = false;
};

// Stops at the first command the mock refuses, so later commands in the list are never sent.
bool tst_SystemPhone::mocks(const QStringList &commands)
{
    for (const QString &command : commands) {
        if (!mock(command))
            return false;
    }
    return true;
}

QString tst_SystemPhone::statusLine(int line) const
{
    // QList::value gives an empty QString for a line that does not exist, so an absent second line
    // compares equal to QString().
    return ScreenDump::childTexts(m_host->container(QStringLiteral("Statustext")), QStringLiteral("ZMarqueeText"))
            .value(line);
}

ZHeader *tst_SystemPhone::header() const
{
    return m_host->findChild<ZHeader *>(QStringLiteral("header"));
}

QString tst_SystemPhone::screen() const
{
    return ScreenDump::lines(m_host.get()).join(QLatin1Char('\n'));
}

void tst_SystemPhone::initTestCase()
{
    // Installed first, so warnings raised while the mocks and the host start up are counted too.
    previousHandler = qInstallMessageHandler(keepWarnings);
    const QByteArray address = m_mocks.start(QStringLiteral(VYN_TEST_SOURCE_DIR "/phonemocks.py"));
    QVERIFY(!address.isEmpty());
    // Before the first use of the system bus in this process.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    qputenv("VYN_PHONE", "system");
    qputenv("VYN_LAUNCH_DRY_RUN", "1");

    // The device files are written before any host starts, because the home screen reads them at
    // start.
    m_device = std::make_unique<TestDevice>();
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/qd_azaan_hs.cfg"),
                                "[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_MSG=1\nHGM_HSA_CALENDER=1\n"
                                "HGM_HSA_EVENT=1\nHGM_HSA_MEDIA=1\nHGM_HSA_PRAYER_METHOD=1\nHGM_HSA_ALERT=0\n"
                                "HGM_HSA_CITY=Abu Dhabi\n"));
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_datetime.cfg"), "[DateTime]\nTimeFormat=24\n"));
    // 21:30 UTC: half past one the next morning in Dubai, half past eleven the same evening in Cairo.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(21, 30), Qt::UTC));
    // Only these plugins are loaded on the idle screen, among them the status text, clock, date
    // and azaan plugins that the cases read or navigate.
    QVERIFY(IdleHost::writeConfig(*m_device,
                                  { QStringLiteral("libstatusbar_plugin.so"), QStringLiteral("libstatustext_plugin.so"),
                                    QStringLiteral("libclock_plugin.so"), QStringLiteral("libdate_plugin.so"),
                                    QStringLiteral("libazaan_plugin.so") }));
}

void tst_SystemPhone::cleanupTestCase()
{
    // The host goes first, and its deferred deletions are run before the mocks stop and the device
    // is released.
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_mocks.stop();
    m_device.reset();
    qInstallMessageHandler(previousHandler);
}

void tst_SystemPhone::init()
{
    // Every case after the first starts from the same phone: charged, registered, no Wi-Fi.
    if (m_modemManagerUp) {
        // Puts the ModemManager modem back to its registered, unlocked state with full signal and
        // Wi-Fi enabled. oFono is left out because it has been silenced by then.
        QVERIFY(mocks({
                QStringLiteral("set %1 State dbus.Int32(8)").arg(mmModem),
                QStringLiteral("set %1 StateFailedReason dbus.UInt32(0)").arg(mmModem),
                QStringLiteral("set %1 PowerState dbus.UInt32(3)").arg(mmModem),
                QStringLiteral("set %1 UnlockRequired dbus.UInt32(1)").arg(mmModem),
                QStringLiteral("set %1 Sim 'dbus.ObjectPath(\"/org/freedesktop/ModemManager1/SIM/0\")'").arg(mmModem),
                QStringLiteral("set %1 SignalQuality 'dbus.Struct((dbus.UInt32(80), True), signature=\"ub\")'")
                        .arg(mmModem),
                QStringLiteral("set %1 RegistrationState dbus.UInt32(1)").arg(mm3gpp),
                QStringLiteral("set %1 OperatorName '\"mm.tel\"'").arg(mm3gpp),
                QStringLiteral("set %1 WirelessEnabled True").arg(manager),
        }));
        // The case begins only once the screen shows this state: operator mm.tel and four bars
        // from a signal quality of 80.
        QTRY_COMPARE(statusLine(0), QStringLiteral("mm.tel"));
        QTRY_COMPARE(header()->signalLevel(), 4);
        return;
    }
    // The first cases run before any service is up, so there is nothing to reset yet.
    if (!m_servicesUp)
        return;
    QVERIFY(mocks({
            QStringLiteral("set %1 Percentage dbus.Double(70.0)").arg(displayDevice),
            QStringLiteral("set %1 State dbus.UInt32(2)").arg(displayDevice),
            QStringLiteral("set %1 WarningLevel dbus.UInt32(1)").arg(displayDevice),
            QStringLiteral("set %1 IsPresent True").arg(displayDevice),
            QStringLiteral("modem org.ofono.Modem Online True"),
            QStringLiteral("modem org.ofono.NetworkRegistration Status '\"registered\"'"),
            QStringLiteral("modem org.ofono.NetworkRegistration Name '\"fake.tel\"'"),
            QStringLiteral("modem org.ofono.NetworkRegistration Strength dbus.Byte(80)"),
            QStringLiteral("modem org.ofono.SimManager Present True"),
            QStringLiteral("modem org.ofono.SimManager PinRequired '\"none\"'"),
            QStringLiteral("set %1 WirelessEnabled True").arg(manager),
            QStringLiteral("wifi -"),
    }));
    // A 70% battery shows as level 3; the second line is empty because the Wi-Fi is cleared and no
    // warning is active.
    QTRY_COMPARE(header()->batteryLevel(), 3);
    QTRY_COMPARE(statusLine(0), QStringLiteral("fake.tel"));
    QTRY_COMPARE(statusLine(1), QString());
}

void tst_SystemPhone::absentServicesShowNothing()
{
    // No service on the bus yet: the phone knows nothing, and says so, with one line for each.
    // Nothing comes from the simulated phone, whatever it holds.
    QVERIFY(!VynPhoneBackend::instance()->isSimulated());
    QVERIFY(VynPhone::set(QStringLiteral("battery"), QStringLiteral("low")));
    m_host = IdleHost::start();
    QVERIFY(m_host);
    QVERIFY(m_host->container(QStringLiteral("Statustext")) && header());
    for (const char *service : { "org.freedesktop.UPower", "org.ofono", "org.freedesktop.NetworkManager",
                                 "org.freedesktop.timedate1" })
        QTRY_COMPARE(warningsWith(QStringLiteral("%1 did not answer").arg(QLatin1String(service))), 1);
    QTRY_COMPARE(statusLine(0), QStringLiteral("No Service"));
    QCOMPARE(statusLine(1), QString());
    QCOMPARE(header()->operatorName(), QString());
    QCOMPARE(header()->signalLevel(), 0);
    QCOMPARE(header()->isBatteryShown(), false);
    QVERIFY(!screen().contains(QStringLiteral("Vyn Mobile")));
}

void tst_SystemPhone::servicesArrive()
{
    // All four services are started in one batch; the checks below then wait for the screen to
    // catch up.
    QVERIFY(mocks({ QStringLiteral("start upower"), QStringLiteral("start ofono"),
                    QStringLiteral("start networkmanager"), QStringLiteral("start timedated") }));
    // The services take over from the simulated phone as they come.
    QTRY_COMPARE(statusLine(0), QStringLiteral("fake.tel"));
    QTRY_COMPARE(header()->operatorName(), QStringLiteral("fake.tel"));
    QCOMPARE(header()->signalLevel(), 4);
    // The template's display device has no battery: mains power, no warning.
    QTRY_COMPARE(statusLine(1), QString());
    QCOMPARE(header()->batteryLevel(), 4);
    // From here on, init restores this state before each case.
    m_servicesUp = true;
}

void tst_SystemPhone::follows_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("lineOne");
    QTest::addColumn<QString>("lineTwo");
    QTest::addColumn<int>("battery");
    QTest::addColumn<bool>("charging");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("operatorName");

    // Each row starts from the state init restored, so it lists only the properties it changes.
    // The levels follow the percentage or strength: 6% gives battery 0, 70% gives 3 and 100% gives
    // 4, while strength 41 gives 3 bars and 80 gives 4.
    const QString registered = QStringLiteral("fake.tel");
    const QString fake = QStringLiteral("fake.tel");
    QTest::newRow("battery low")
            << QStringList { QStringLiteral("set %1 Percentage dbus.Double(6.0)").arg(displayDevice),
                             QStringLiteral("set %1 WarningLevel dbus.UInt32(3)").arg(displayDevice) }
            << registered << "Low Battery" << 0 << false << 4 << fake;
    QTest::newRow("charging") << QStringList { QStringLiteral("set %1 State dbus.UInt32(1)").arg(displayDevice) }
                              << registered << "Charging" << 3 << true << 4 << fake;
    QTest::newRow("charged")
            << QStringList { QStringLiteral("set %1 State dbus.UInt32(4)").arg(displayDevice),
                             QStringLiteral("set %1 Percentage dbus.Double(100.0)").arg(displayDevice) }
            << registered << "Charge Complete" << 4 << false << 4 << fake;
    QTest::newRow("operator and signal")
            << QStringList { QStringLiteral("modem org.ofono.NetworkRegistration Name '\"Etisalat\"'"),
                             QStringLiteral("modem org.ofono.NetworkRegistration Strength dbus.Byte(41)") }
            << "Etisalat" << QString() << 3 << false << 3 << "Etisalat";
    QTest::newRow("roaming") << QStringList { QStringLiteral("modem org.ofono.NetworkRegistration Status '\"roaming\"'") }
                             << registered << QString() << 3 << false << 4 << fake;
    // Without registration, the header drops the operator and the bars as well as changing the
    // line.
    QTest::newRow("registration lost")
            << QStringList { QStringLiteral("modem org.ofono.NetworkRegistration Status '\"searching\"'") }
            << "Searching..." << QString() << 3 << false << 0 << QString();
    // Only with both the radio off and Wi-Fi disabled does the line read Airplane Mode; the next
    // row keeps Wi-Fi on and shows No Service.
    QTest::newRow("modem offline, Wi-Fi off")
            << QStringList { QStringLiteral("set %1 WirelessEnabled False").arg(manager),
                             QStringLiteral("modem org.ofono.Modem Online False") }
            << "Airplane Mode" << QString() << 3 << false << 0 << QString();
    // The header follows the same phone state as the lines: no operator and no bars unless
    // registered with the radio on.
    QTest::newRow("modem offline, Wi-Fi on") << QStringList { QStringLiteral("modem org.ofono.Modem Online False") }
                                             << "No Service" << QString() << 3 << false << 0 << QString();
    QTest::newRow("no SIM") << QStringList { QStringLiteral("modem org.ofono.SimManager Present False") }
                            << "Emergency Only" << QString() << 3 << false << 0 << QString();
    QTest::newRow("SIM locked") << QStringList { QStringLiteral("modem org.ofono.SimManager PinRequired '\"pin\"'") }
                                << "Emergency Only" << QString() << 3 << false << 0 << QString();
    // A connected Wi-Fi network takes the second line and leaves the operator and the bars as they
    // were.
    QTest::newRow("Wi-Fi") << QStringList { QStringLiteral("wifi 'Home Net'") } << registered << "Home Net" << 3
                           << false << 4 << fake;
}

void tst_SystemPhone::follows()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, lineOne);
    QFETCH(QString, lineTwo);
    QFETCH(int, battery);
    QFETCH(bool, charging);
    QFETCH(int, signal);
    QFETCH(QString, operatorName);

    QVERIFY(mocks(commands));
    QTRY_COMPARE(statusLine(0), lineOne);
    QTRY_COMPARE(statusLine(1), lineTwo);
    // Each service's change arrives on its own: wait for every field, not only the first.
    QTRY_COMPARE(header()->batteryLevel(), battery);
    QTRY_COMPARE(header()->isCharging(), charging);
    QTRY_COMPARE(header()->signalLevel(), signal);
    QTRY_COMPARE(header()->operatorName(), operatorName);
}

void tst_SystemPhone::incomingMessageCounts()
{
    const QString incoming = QStringLiteral(
            "emit ofono /ril_0 org.ofono.MessageManager IncomingMessage sa{sv} "
            "'[\"Salaam\", dbus.Dictionary({\"Sender\": \"+9715\"}, signature=\"sv\")]'");
    // Each IncomingMessage adds one to the unread count, and the text switches to the plural at
    // two.
    QVERIFY(mock(incoming));
    QTRY_VERIFY2(screen().contains(QStringLiteral("1 New Message")), qPrintable(screen()));
    QVERIFY(mock(incoming));
    QTRY_VERIFY2(screen().contains(QStringLiteral("2 New Messages")), qPrintable(screen()));
    // A class-0 message is shown at once, not kept; a malformed one is dropped.
    QVERIFY(mock(QStringLiteral("emit ofono /ril_0 org.ofono.MessageManager ImmediateMessage sa{sv} "
                                "'[\"Flash\", dbus.Dictionary({}, signature=\"sv\")]'")));
    QVERIFY(mock(QStringLiteral("emit ofono /ril_0 org.ofono.MessageManager IncomingMessage u '[7]'")));
    // Read in the message centre, which writes its counts: the arrivals are no longer unread.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_messages.cfg"), "[Unread]\nSMS=0\nMMS=0\n"));
    // The host rereads the counts only when told through this channel, after the file has been
    // written.
    QVERIFY(IdleHost::sendAndWait("VYN/MessageCenter", "countsChanged"));
    QTRY_VERIFY2(screen().contains(QStringLiteral("0 New Messages")), qPrintable(screen()));
}

void tst_SystemPhone::cellBroadcast()
{
    QVERIFY(mock(QStringLiteral("emit ofono /ril_0 org.ofono.CellBroadcast IncomingBroadcast sq "
                                "'[\"Sandstorm warning\", dbus.UInt16(50)]'")));
    QTRY_COMPARE(statusLine(1), QStringLiteral("Sandstorm warning"));
    // A battery alarm outranks it, as on the simulated phone.
    QVERIFY(mock(QStringLiteral("set %1 WarningLevel dbus.UInt32(4)").arg(displayDevice)));
    QTRY_COMPARE(statusLine(1), QStringLiteral("Low Battery"));
    QByteArray cleared;
    QDataStream stream(&cleared, QIODevice::WriteOnly);
    stream << QString();
    // Sends an empty text on the broadcast channel, serialised as a QString, so no broadcast is
    // left for later cases.
    QVERIFY(IdleHost::sendAndWait("/phone/idle/statustext/chn", "CELLSMSMESSAGE", cleared));
}

void tst_SystemPhone::timeZone()
{
    const QString before = screen();
    // At the fixed 21:30 UTC on 15 January, the clock shows 01:30 and the date is 16 Jan 2024, the
    // next day.
    QVERIFY2(before.contains(QStringLiteral("01:30")) && before.contains(QStringLiteral("16 Jan 2024")),
             qPrintable(before));
    QVERIFY(mock(QStringLiteral("call timedated /org/freedesktop/timedate1 org.freedesktop.timedate1 SetTimezone "
                                "'[\"Africa/Cairo\", False]'")));
    // The change reaches the process through the TZ environment variable.
    QTRY_COMPARE(qgetenv("TZ"), QByteArray("Africa/Cairo"));
    // The clock and the header show Cairo's time, the date its day.
    QTRY_VERIFY2(screen().contains(QStringLiteral("23:30")), qPrintable(screen()));
    QVERIFY2(!screen().contains(QStringLiteral("01:30")), qPrintable(screen()));
    QVERIFY2(screen().contains(QStringLiteral("15 Jan 2024")), qPrintable(screen()));
    QCOMPARE(header()->timeText(), QStringLiteral("23:30"));
    const QString followed = screen();

    // The same screen as a home screen started in Cairo.
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_host = IdleHost::start();
    QVERIFY(m_host);
    QTRY_COMPARE(screen(), followed);

    // A zone that does not exist keeps the one in use.
    QVERIFY(mock(QStringLiteral("call timedated /org/freedesktop/timedate1 org.freedesktop.timedate1 SetTimezone "
                                "'[\"Mars/Olympus\", False]'")));
    // The unknown zone is logged exactly once, and TZ keeps Cairo.
    QTRY_COMPARE(warningsWith(QStringLiteral("Mars/Olympus")), 1);
    QCOMPARE(qgetenv("TZ"), QByteArray("Africa/Cairo"));
}

void tst_SystemPhone::wrongTypesKeepLastGoodState()
{
    PHONE_AsyncMsgReceiver *receiver = PHONE_AsyncMsgReceiver::instance();
    QSignalSpy capacity(receiver, &PHONE_AsyncMsgReceiver::signalBatteryCapacity);
    // Every bad value is sent three times, so the checks below can show that each one is logged
    // only once.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(mocks({ QStringLiteral("set %1 Percentage '\"full\"'").arg(displayDevice),
                        QStringLiteral("set %1 State True").arg(displayDevice),
                        QStringLiteral("modem org.ofono.NetworkRegistration Strength '\"strong\"'"),
                        QStringLiteral("modem org.ofono.NetworkRegistration Name dbus.UInt32(7)"),
                        QStringLiteral("set %1 WirelessEnabled '\"yes\"'").arg(manager) }));
    }
    // A good value after them still counts.
    QVERIFY(mock(QStringLiteral("modem org.ofono.NetworkRegistration Status '\"searching\"'")));
    QTRY_COMPARE(statusLine(0), QStringLiteral("Searching..."));
    // The battery keeps the level 3 from init's 70%, since the string "full" was refused.
    QCOMPARE(header()->batteryLevel(), 3);
    // Registered again, the operator's last good name is back.
    QVERIFY(mock(QStringLiteral("modem org.ofono.NetworkRegistration Status '\"registered\"'")));
    QTRY_COMPARE(header()->operatorName(), QStringLiteral("fake.tel"));
    // None of the wrong types reached the receiver as a battery capacity.
    QVERIFY(capacity.isEmpty());
    // Logged once each, however often they came.
    for (const char *name : { "Percentage", "State", "Strength", "Name", "WirelessEnabled" })
        QCOMPARE(warningsWith(QStringLiteral("sent %1 as").arg(QLatin1String(name))), 1);
}

void tst_SystemPhone::vanishedServiceReturns()
{
    QVERIFY(mock(QStringLiteral("set %1 Percentage dbus.Double(45.0)").arg(displayDevice)));
    QTRY_COMPARE(header()->batteryLevel(), 2);
    // Snapshot of the warnings so far; only the departure of UPower may add one.
    const int lines = warnings().size();
    QVERIFY(mock(QStringLiteral("stop upower")));
    QTRY_COMPARE(warningsWith(QStringLiteral("org.freedesktop.UPower left the bus")), 1);
    // The last state stays while it is away.
    QCOMPARE(header()->batteryLevel(), 2);
    QCOMPARE(statusLine(1), QString());

    QVERIFY(mock(QStringLiteral("start upower")));
    QVERIFY(mocks({ QStringLiteral("set %1 IsPresent True").arg(displayDevice),
                    QStringLiteral("set %1 Percentage dbus.Double(8.0)").arg(displayDevice),
                    QStringLiteral("set %1 WarningLevel dbus.UInt32(3)").arg(displayDevice) }));
    // After the restart the new values are shown. 8% is level 0, and WarningLevel 3 brings back
    // the Low Battery line.
    QTRY_COMPARE(statusLine(1), QStringLiteral("Low Battery"));
    QCOMPARE(header()->batteryLevel(), 0);
    // Exactly one new warning: the service's departure, and nothing for its return or for the good
    // values.
    QCOMPARE(warnings().size(), lines + 1);
}

void tst_SystemPhone::flood()
{
    PHONE_AsyncMsgReceiver *receiver = PHONE_AsyncMsgReceiver::instance();
    QSignalSpy capacity(receiver, &PHONE_AsyncMsgReceiver::signalBatteryCapacity);
    const int lines = warnings().size();
    // 2000 changes between two levels, the last one the full battery.
    QVERIFY(mock(QStringLiteral("flood 2000 %1 Percentage dbus.Double(10.0),dbus.Double(90.0)").arg(displayDevice)));
    QTRY_COMPARE(header()->batteryLevel(), 4);
    // The receiver saw at least one capacity change, so the flood was delivered and not dropped as
    // a whole.
    QVERIFY(!capacity.isEmpty());
    // Good values leave nothing in the log, however many.
    QCOMPARE(warnings().size(), lines);
}

void tst_SystemPhone::quietForOtherNetworkObjects()
{
    // An access point's signal strength changes all day: none of it reaches the home screen.
    auto *phone = qobject_cast<SystemPhone *>(VynPhoneBackend::instance());
    QVERIFY(phone);
    const int before = phone->signalsReceived();
    // The mock changes 200 access point objects, which the phone is expected to mostly not
    // subscribe to.
    QVERIFY(mock(QStringLiteral("ap 200")));
    // A change the phone wants, after them: once it is shown, the others have been delivered.
    QVERIFY(mock(QStringLiteral("wifi 'After Net'")));
    QTRY_COMPARE(statusLine(1), QStringLiteral("After Net"));
    // Fewer than 10 signals for 200 changes means the access point updates were not delivered to
    // the phone one by one.
    QVERIFY2(phone->signalsReceived() - before < 10, qPrintable(QString::number(phone->signalsReceived() - before)));
}

void tst_SystemPhone::activeConnectionsFlood()
{
    // 2000 changes of the active connections, alternating none and one: the connection is
    // asked about a few times, not a thousand, and shown in the end.
    auto *phone = qobject_cast<SystemPhone *>(VynPhoneBackend::instance());
    QVERIFY(phone);
    QVERIFY(mock(QStringLiteral("wifi 'Flood Net'")));
    QTRY_COMPARE(statusLine(1), QStringLiteral("Flood Net"));
    const int before = phone->activeConnectionFetches();
    QVERIFY(mock(QStringLiteral("activeflood 2000")));
    // The flood still arrives after the mock has sent it (slowly under an emulator): its end is
    // when no more signals come.
    for (int seen = -1; seen != phone->signalsReceived();) {
        seen = phone->signalsReceived();
        QTest::qWait(500);
    }
    QTRY_COMPARE(statusLine(1), QStringLiteral("Flood Net"));
    // Fewer than 200 fetches for 2000 changes: the fetches of the active connection are grouped
    // rather than made once per signal.
    QVERIFY2(phone->activeConnectionFetches() - before < 200,
             qPrintable(QString::number(phone->activeConnectionFetches() - before)));
}

void tst_SystemPhone::silentModemService()
{
    // An oFono on the bus that answers nothing: no operator and no bars, never the simulation's.
    QVERIFY(mock(QStringLiteral("silent ofono")));
    // A service that answers nothing is given up only after its calls time out, so this waits up
    // to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(statusLine(0), QStringLiteral("No Service"), 30000);
    QCOMPARE(header()->operatorName(), QString());
    QCOMPARE(header()->signalLevel(), 0);
    QVERIFY(!screen().contains(QStringLiteral("Vyn Mobile")));
    // The battery still comes from UPower.
    QVERIFY(header()->isBatteryShown());
    // From now on init skips the oFono reset, which would get no answer.
    m_servicesUp = false;
}

void tst_SystemPhone::modemManagerWithoutModem()
{
    // ModemManager on the bus with no modem: still no network, and nothing invented.
    QVERIFY(mock(QStringLiteral("start modemmanager")));
    // A fixed wait, since the check below is for a state that should not change, which QTRY cannot
    // wait for.
    QTest::qWait(200);
    QCOMPARE(statusLine(0), QStringLiteral("No Service"));
    QCOMPARE(header()->signalLevel(), 0);
    // The modem appears: its network is shown.
    QVERIFY(mock(QStringLiteral("mmmodem")));
    QTRY_COMPARE(statusLine(0), QStringLiteral("mm.tel"));
    QTRY_COMPARE(header()->operatorName(), QStringLiteral("mm.tel"));
    QCOMPARE(header()->signalLevel(), 4);
    // From now on init restores the ModemManager modem instead of oFono.
    m_modemManagerUp = true;
}

void tst_SystemPhone::modemManagerFollows_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("lineOne");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("operatorName");

    // Builds a "set" command for a property of the ModemManager modem object.
    const auto modem = [](const char *name, const char *value) {
        return QStringLiteral("set %1 %2 %3").arg(QLatin1String(mmModem), QLatin1String(name), QLatin1String(value));
    };
    // A change of the 3GPP RegistrationState only, given as its number; the row names give the
    // state each number is expected to mean.
    const auto registration = [](int state) {
        return QStringList { QStringLiteral("set %1 RegistrationState dbus.UInt32(%2)").arg(mm3gpp).arg(state) };
    };
    const QString home = QStringLiteral("mm.tel");
    QTest::newRow("operator and signal")
            << QStringList { QStringLiteral("set %1 OperatorName '\"Du\"'").arg(mm3gpp),
                             modem("SignalQuality", "'dbus.Struct((dbus.UInt32(41), True), signature=\"ub\")'") }
            << "Du" << 3 << "Du";
    QTest::newRow("operator by its code only")
            << QStringList { QStringLiteral("set %1 OperatorName '\"\"'").arg(mm3gpp) } << "42402" << 4 << "42402";
    QTest::newRow("roaming") << registration(5) << home << 4 << home;
    QTest::newRow("home, SMS only") << registration(6) << home << 4 << home;
    QTest::newRow("searching") << registration(2) << "Searching..." << 0 << QString();
    QTest::newRow("idle") << registration(0) << "No Service" << 0 << QString();
    QTest::newRow("emergency only") << registration(8) << "Emergency Only" << 0 << QString();
    QTest::newRow("unknown") << registration(4) << "No Service" << 0 << QString();
    // A SIM path of "/" means no SIM object, together with the failed state.
    QTest::newRow("SIM missing")
            << QStringList { modem("StateFailedReason", "dbus.UInt32(2)"), modem("Sim", "'dbus.ObjectPath(\"/\")'"),
                             modem("State", "dbus.Int32(-1)") }
            << "Emergency Only" << 0 << QString();
    QTest::newRow("SIM locked") << QStringList { modem("UnlockRequired", "dbus.UInt32(2)"),
                                                 modem("State", "dbus.Int32(2)") }
                                << "Emergency Only" << 0 << QString();
    // As with oFono, Airplane Mode needs Wi-Fi disabled as well as the modem disabled or in low
    // power.
    QTest::newRow("disabled, Wi-Fi off")
            << QStringList { QStringLiteral("set %1 WirelessEnabled False").arg(manager),
                             modem("State", "dbus.Int32(3)") }
            << "Airplane Mode" << 0 << QString();
    QTest::newRow("low power, Wi-Fi off")
            << QStringList { QStringLiteral("set %1 WirelessEnabled False").arg(manager),
                             modem("PowerState", "dbus.UInt32(2)") }
            << "Airplane Mode" << 0 << QString();
    QTest::newRow("disabled, Wi-Fi on") << QStringList { modem("State", "dbus.Int32(3)") } << "No Service" << 0
                                        << QString();
}

void tst_SystemPhone::modemManagerFollows()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, lineOne);
    QFETCH(int, signal);
    QFETCH(QString, operatorName);

    QVERIFY(mocks(commands));
    QTRY_COMPARE(statusLine(0), lineOne);
    QTRY_COMPARE(header()->signalLevel(), signal);
    QTRY_COMPARE(header()->operatorName(), operatorName);
    // No row may show the simulated phone's operator.
    QVERIFY(!screen().contains(QStringLiteral("Vyn Mobile")));
}

void tst_SystemPhone::modemManagerMessages()
{
    // The count is first set to zero so that the arrivals below are counted from nothing.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_messages.cfg"), "[Unread]\nSMS=0\nMMS=0\n"));
    QVERIFY(IdleHost::sendAndWait("VYN/MessageCenter", "countsChanged"));
    QTRY_VERIFY2(screen().contains(QStringLiteral("0 New Messages")), qPrintable(screen()));
    const QString received = QStringLiteral("%1 '[dbus.ObjectPath(\"/org/freedesktop/ModemManager1/SMS/%2\"), %3]'");
    // The last argument is the received flag: True counts as a new message.
    QVERIFY(mock(received.arg(QLatin1String(mmAdded)).arg(1).arg(QLatin1String("True"))));
    QTRY_VERIFY2(screen().contains(QStringLiteral("1 New Message")), qPrintable(screen()));
    // A message the user wrote is stored, not received; one of the wrong shape is dropped.
    QVERIFY(mock(received.arg(QLatin1String(mmAdded)).arg(2).arg(QLatin1String("False"))));
    // The signature becomes "os" and the second argument a string, so this Added signal has the
    // wrong shape and must be ignored.
    QVERIFY(mock(QStringLiteral("%1 '[dbus.ObjectPath(\"/x\"), \"yes\"]'").arg(mmAdded)
                         .replace(QLatin1String(" ob "), QLatin1String(" os "))));
    QVERIFY(mock(received.arg(QLatin1String(mmAdded)).arg(3).arg(QLatin1String("True"))));
    // Only messages 1 and 3 were received, so the count is 2.
    QTRY_VERIFY2(screen().contains(QStringLiteral("2 New Messages")), qPrintable(screen()));

    // The count outlives a restart of the home screen.
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_host = IdleHost::start();
    QVERIFY(m_host);
    QTRY_VERIFY2(screen().contains(QStringLiteral("2 New Messages")), qPrintable(screen()));

    // Opening the messages from their row reads them.
    for (int step = 0; step < 6 && m_host->focusedPlugin() != QLatin1String("Azaan"); ++step)
        QTest::keyClick(m_host.get(), Qt::Key_Escape);
    QCOMPARE(m_host->focusedPlugin(), QStringLiteral("Azaan"));
    // Down moves to the messages row, and Return opens it.
    QTest::keyClick(m_host.get(), Qt::Key_Down);
    QTest::keyClick(m_host.get(), Qt::Key_Return);
    QTRY_VERIFY2(screen().contains(QStringLiteral("0 New Messages")), qPrintable(screen()));
}

void tst_SystemPhone::modemManagerModemRemoved()
{
    // Runs last: it removes the modem, and no later case restores it.
    QVERIFY(mock(QStringLiteral("mmremove")));
    QTRY_COMPARE(statusLine(0), QStringLiteral("No Service"));
    QCOMPARE(header()->operatorName(), QString());
    QCOMPARE(header()->signalLevel(), 0);
}

QTEST_MAIN(tst_SystemPhone)
#include "tst_systemphone.moc"
