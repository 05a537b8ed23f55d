/*
 * Drives the status-text info engine through the inputs it has on a device: the simulated phone's
 * state file and announcements, telephony events, and messages on the idle, system, sync and
 * notification channels. It then reads back line one, line two, the toolkit icon state, the
 * operator logo and the change signals. The run helper turns short scenario strings into those
 * sends and flushes after each one, so the engine has handled it before the next step or check.
 * init builds a fresh device, refreshes the process-wide phone receiver and puts a telephony
 * client in a shared static pointer. cleanup destroys the engine before clearing that pointer.
 * Most tests write their configuration before creating the engine, which they do themselves.
 */
#include <hs_idle_frame.h>
#include <phone_asyncmsgreceiver.h>
#include <qcopchannel.h>
#include <statustextinfoengine.h>
#include <tapi_client.h>
#include <tapi_types.h>
#include <vynchannels.h>
#include <vynphone.h>
#include <zresource.h>
#include <zsystemclock.h>

#include "testdevice.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Waits until every listener of this process has had the messages sent so far: this process's
// own messages reach its listeners in the order they were sent, whatever the channel.
bool flushChannel(const QCString &)
{
    // The listener must exist before the send so the echo is recorded. The channel argument is not
    // needed, because ordering holds across channels.
    QCopChannel listener("vyn-test/flush");
    QSignalSpy spy(&listener, &QCopChannel::received);
    QCopChannel::send("vyn-test/flush", "flush");
    return spy.wait(5000);
}

// Sets one simulated phone field and logs why on failure, then flushes so the engine has seen the
// change before the caller checks anything.
bool setPhone(const QString &field, const QString &value)
{
    QString error;
    if (!VynPhone::set(field, value, &error)) {
        qWarning() << error;
        return false;
    }
    return flushChannel(VynPhone::channelName());
}

// Short-circuits: when the send fails there is no flush and false is returned.
bool send(const QCString &channel, const QCString &message, const QByteArray &payload = QByteArray())
{
    return QCopChannel::send(channel, message, payload) && flushChannel(channel);
}

// A payload written the way senders write theirs.
template<typename... Values>
QByteArray payload(const Values &...values)
{
    // The fold expression streams each value in order with QDataStream defaults;
    // payload(qint32(1), text) gives a 4-byte count followed by the serialized string.
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    (stream << ... << values);
    return data;
}

QByteArray stkPayload(const QString &text)
{
    // Toolkit idle text with count 1 and no icon byte.
    return payload(qint32(1), text);
}

// Steps of a scenario: "phone FIELD VALUE", "cb TEXT", "stk TEXT", "sync begin|end", "cost TEXT".
bool run(const QStringList &steps)
{
    for (const QString &step : steps) {
        // "phone service Sky Net" splits into the verb "phone", then the field "service" and the
        // value "Sky Net".
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        bool ok = false;
        // An unknown verb leaves ok false, which fails the whole run.
        if (verb == QLatin1String("phone"))
            ok = setPhone(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
        else if (verb == QLatin1String("cb"))
            ok = send(VynChannel::StatusText, VynMessage::CellBroadcast, payload(rest));
        else if (verb == QLatin1String("stk"))
            ok = send(VynChannel::StatusText, VynMessage::StkIdleText, stkPayload(rest));
        else if (verb == QLatin1String("sync"))
            ok = send(VynChannel::HomeScreenSyncing,
                      rest == QLatin1String("begin") ? VynMessage::BeginSyncing : VynMessage::EndSyncing);
        else if (verb == QLatin1String("cost"))
            ok = VynPhone::sendTapiEvent(UTIL_TAPI_EVENT_CALL_COST, rest.toLatin1())
                    && flushChannel(VynPhone::channelName());
        // The first failing step stops the scenario, so later checks never see a half-applied
        // state.
        if (!ok) {
            qWarning() << "step failed:" << step;
            return false;
        }
    }
    return true;
}

} // namespace

// The engine driven as on the phone: the simulated phone's state file and announcements, the
// telephony event source and the idle channels.
class tst_StatusTextInfoEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageChange();
    void lineOne_data();
    void lineOne();
    void damagedPhoneFile_data();
    void damagedPhoneFile();
    void lineTwo_data();
    void lineTwo();
    void stkIdleText_data();
    void stkIdleText();
    void startsFromPhoneState_data();
    void startsFromPhoneState();
    void cellBroadcastExpires();
    void callCost_data();
    void callCost();
    void refreshMessages_data();
    void refreshMessages();
    void operatorLogo_data();
    void operatorLogo();

private:
    void startEngine();

    // A fresh device each test; the engine and client are destroyed before it.
    std::unique_ptr<TestDevice> m_device;
    // Exposed to the engine through HS_IDLE_Frame::pTapi, so it must outlive the engine.
    std::unique_ptr<TAPI_Client> m_tapi;
    std::unique_ptr<StatusTextInfoEngine> m_engine;
};

void tst_StatusTextInfoEngine::init()
{
    m_device = std::make_unique<TestDevice>();
    // The receiver lives for the process: let it see this device's phone before the test.
    PHONE_AsyncMsgReceiver::instance()->refresh();
    m_tapi = std::make_unique<TAPI_Client>();
    // Static pointer shared with the code under test; cleanup clears it before the client is
    // destroyed.
    HS_IDLE_Frame::pTapi = m_tapi.get();
}

void tst_StatusTextInfoEngine::cleanup()
{
    // The engine goes first, while pTapi and the device it was built on still exist.
    m_engine.reset();
    HS_IDLE_Frame::pTapi = nullptr;
    m_tapi.reset();
    m_device.reset();
}

void tst_StatusTextInfoEngine::startEngine()
{
    // Each test calls this after writing its configuration, because the tests expect the state
    // present at construction to count.
    m_engine = std::make_unique<StatusTextInfoEngine>();
}

void tst_StatusTextInfoEngine::lineOne_data()
{
    QTest::addColumn<QByteArray>("switches");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    // The marker prefixes names that come from the network, so rows tell them apart from fixed
    // texts such as "No Service" and from the unmarked SIM provider name.
    const QString marked = QString::fromLatin1(StatusTextInfoEngine::NetworkNameMarker);
    // With no steps, the simulated phone's defaults give the registered network's default name.
    QTest::newRow("registered, defaults") << QByteArray() << QStringList() << marked + "Vyn Mobile";
    QTest::newRow("registered, another network")
            << QByteArray() << QStringList { "phone service Sky Net" } << marked + "Sky Net";
    // With provider-name display 0, line one shows the SIM provider name without the marker.
    QTest::newRow("registered, provider-name display off")
            << QByteArray() << QStringList { "phone spn Vyn SIM", "phone spn-display 0" } << "Vyn SIM";
    // ShowNetwork=0 hides the name. The signal step is only a trigger, and lineOne() does not
    // demand a change signal for it.
    QTest::newRow("registered, ShowNetwork 0") << QByteArray("ShowNetwork=0\n") << QStringList { "phone signal 3" }
                                               << "";
    QTest::newRow("airplane") << QByteArray() << QStringList { "phone airplane on" } << "Airplane Mode";
    QTest::newRow("airplane, ShowAirMode 0, registered")
            << QByteArray("ShowAirMode=0\n") << QStringList { "phone airplane on", "phone network 3" } << "";
    // Airplane mode wins even when the radio was switched off first.
    QTest::newRow("airplane before radio off")
            << QByteArray() << QStringList { "phone radio 1", "phone airplane on" } << "Airplane Mode";
    // Network status codes by row: 1 Searching, 2 Registering, 3 registered, 4 No Service, 5 and
    // unknown codes nothing, 6 Emergency Only, 7 Unregistered SIM. Each text has its own Show
    // switch in the config.
    QTest::newRow("radio off") << QByteArray() << QStringList { "phone radio 1" } << "No Service";
    QTest::newRow("radio off, ShowNoService 0") << QByteArray("ShowNoService=0\n") << QStringList { "phone radio 1" }
                                                << "";
    QTest::newRow("searching") << QByteArray() << QStringList { "phone network 1" } << "Searching...";
    QTest::newRow("searching, ShowSearch 0") << QByteArray("ShowSearch=0\n") << QStringList { "phone network 1" }
                                             << "";
    QTest::newRow("registering") << QByteArray() << QStringList { "phone network 2" } << "Registering...";
    QTest::newRow("registering, ShowRegister 0")
            << QByteArray("ShowRegister=0\n") << QStringList { "phone network 2" } << "";
    QTest::newRow("no service") << QByteArray() << QStringList { "phone network 4" } << "No Service";
    QTest::newRow("status 5") << QByteArray() << QStringList { "phone network 5" } << "";
    QTest::newRow("emergency only") << QByteArray() << QStringList { "phone network 6" } << "Emergency Only";
    QTest::newRow("emergency, ShowEmergency 0")
            << QByteArray("ShowEmergency=0\n") << QStringList { "phone network 6" } << "";
    QTest::newRow("unregistered SIM") << QByteArray() << QStringList { "phone network 7" } << "Unregistered SIM";
    QTest::newRow("unregistered, ShowUnRegister 0")
            << QByteArray("ShowUnRegister=0\n") << QStringList { "phone network 7" } << "";
    QTest::newRow("unknown status") << QByteArray() << QStringList { "phone network 42" } << "";
    QTest::newRow("back to registered")
            << QByteArray() << QStringList { "phone network 1", "phone network 3" } << marked + "Vyn Mobile";
    // A Show value that is not a number counts as on.
    QTest::newRow("garbled switch reads as on")
            << QByteArray("ShowSearch=maybe\n") << QStringList { "phone network 1" } << "Searching...";
    // A name from the network is drawn clean: no controls, no direction overrides; an Arabic one
    // keeps its direction to itself.
    QTest::newRow("name with controls and an override")
            << QByteArray() << QStringList { QString::fromUtf8("phone service Sky\u202eNet\tOne\x07") }
            << marked + "SkyNet One";
    // A right-to-left name is wrapped in the Unicode first-strong isolate and
    // pop-directional-isolate marks.
    QTest::newRow("name written right to left")
            << QByteArray() << QStringList { QString::fromUtf8("phone service \u0627\u062a\u0635\u0627\u0644\u0627\u062a") }
            << marked + QString::fromUtf8("\u2068\u0627\u062a\u0635\u0627\u0644\u0627\u062a\u2069");
    // The name buffer holds 60 bytes and a zero: longer names are cut, never a character in half.
    QTest::newRow("long ASCII name") << QByteArray() << QStringList { "phone service " + QString(70, 'N') }
                                     << marked + QString(60, 'N');
    // "a" plus two-byte UTF-8 characters: 1 + 29*2 = 59 bytes fit, and a 30th would make 61, so 29
    // are kept.
    QTest::newRow("long two-byte name") << QByteArray() << QStringList { "phone service a" + QString(40, QChar(0xc4)) }
                                        << marked + "a" + QString(29, QChar(0xc4));
}

void tst_StatusTextInfoEngine::lineOne()
{
    QFETCH(QByteArray, switches);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    // Switches go under [StatusLineOne] in the idle config, written before the engine starts.
    QVERIFY(m_device->writeFile("/setup/vyn_idle.cfg", "[StatusLineOne]\n" + switches));
    startEngine();
    QSignalSpy lineOneChanged(m_engine.get(), &StatusTextInfoEngine::sigLineOneTextChanged);
    QVERIFY(run(steps));
    QCOMPARE(m_engine->lineOne(), expected);
    // A first step of "phone signal" need not change line one; every other non-empty scenario must
    // emit at least once.
    if (!steps.isEmpty() && !steps.first().startsWith(QLatin1String("phone signal")))
        QVERIFY(!lineOneChanged.isEmpty());
}

void tst_StatusTextInfoEngine::languageChange()
{
    startEngine();
    // Low battery gives line two a text to retranslate as well.
    QVERIFY(run({ "phone airplane on", "phone battery low" }));
    QCOMPARE(m_engine->lineOne(), QStringLiteral("Airplane Mode"));
    QSignalSpy lineOneChanged(m_engine.get(), &StatusTextInfoEngine::sigLineOneTextChanged);
    QSignalSpy lineTwoChanged(m_engine.get(), &StatusTextInfoEngine::sigLineTwoTextChanged);
    // Resources switch to Arabic and the slot is called directly; each line must be rebuilt and
    // signalled exactly once.
    QVERIFY(ZResource::loadLanguage(QStringLiteral("ar")));
    m_engine->slotLanguageChanged();
    QCOMPARE(m_engine->lineOne(), QString::fromUtf8("وضع الطيران"));
    QCOMPARE(m_engine->lineTwo(), QString::fromUtf8("البطارية ضعيفة"));
    QCOMPARE(lineOneChanged.size(), 1);
    QCOMPARE(lineTwoChanged.size(), 1);
    // An empty language name restores the default for later tests.
    ZResource::loadLanguage(QString());
}

void tst_StatusTextInfoEngine::damagedPhoneFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedLineOne");

    // Every damaged file must leave the defaults: registered with the default name and line two
    // empty.
    const QString registered = QString::fromLatin1(StatusTextInfoEngine::NetworkNameMarker) + "Vyn Mobile";
    QTest::newRow("empty") << QByteArray() << registered;
    // The explicit length of 9 keeps the embedded zero bytes.
    QTest::newRow("binary") << QByteArray("\x00\xff\x01[\x80\n=\x00", 9) << registered;
    QTest::newRow("truncated") << QByteArray("[Network]\nStatus=") << registered;
    QTest::newRow("unknown values") << QByteArray("[Network]\nStatus=abc\nRFMode=off\n[Phone]\nAirplaneMode=x\n")
                                    << registered;
    // Spaces around the number are accepted: " 1 " reads as status 1.
    QTest::newRow("status as text of a number") << QByteArray("[Network]\nStatus= 1 \n") << "Searching...";
}

void tst_StatusTextInfoEngine::damagedPhoneFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedLineOne);

    startEngine();
    // The file is written after construction and then announced, so the engine must reread it on
    // notice.
    QVERIFY(m_device->writeFile(VynPhone::stateFile(), content));
    QVERIFY(VynPhone::announce() && flushChannel(VynPhone::channelName()));
    // A refresh asks every query the file answers.
    QVERIFY(send(VynChannel::PhoneToIdle, VynMessage::ShowIdleScreen));
    QCOMPARE(m_engine->lineOne(), expectedLineOne);
    QCOMPARE(m_engine->lineTwo(), QString());
}

void tst_StatusTextInfoEngine::lineTwo_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    // Row names read "A over B": when both are present A is expected, and B is set first in each
    // such row.
    QTest::newRow("nothing to say") << QStringList() << "";
    QTest::newRow("low battery over cell broadcast") << QStringList { "cb News", "phone battery low" }
                                                     << "Low Battery";
    QTest::newRow("invalid battery over low battery")
            << QStringList { "phone battery low", "phone battery invalid" } << "Invalid Battery";
    QTest::newRow("low battery over home zone") << QStringList { "phone homezone Home", "phone battery low" }
                                                << "Low Battery";
    QTest::newRow("home zone over toolkit text over cell broadcast")
            << QStringList { "cb News", "stk Menu", "phone homezone Home" } << "Home";
    QTest::newRow("toolkit text over cell broadcast") << QStringList { "cb News", "stk Menu" } << "Menu";
    QTest::newRow("cell broadcast over syncing") << QStringList { "sync begin", "cb News" } << "News";
    // An empty broadcast clears its text.
    QTest::newRow("cell broadcast emptied") << QStringList { "cb News", "cb " } << "";
    QTest::newRow("syncing") << QStringList { "sync begin" } << "Synchronizing";
    QTest::newRow("syncing ended") << QStringList { "sync begin", "sync end" } << "";
    QTest::newRow("syncing over Wi-Fi")
            << QStringList { "phone wifi-profile Office", "phone wifi on", "sync begin" } << "Synchronizing";
    QTest::newRow("Wi-Fi profile") << QStringList { "phone wifi-profile Office", "phone wifi on" } << "Office";
    QTest::newRow("Wi-Fi not camped") << QStringList { "phone wifi-profile Office" } << "";
    // At network status 4 the Wi-Fi profile is not shown, so the next text, call barring, appears.
    QTest::newRow("Wi-Fi hidden at network status 4")
            << QStringList { "phone wifi-profile Office", "phone wifi on", "phone barring on", "phone network 4" }
            << "Call Barring";
    QTest::newRow("Wi-Fi over call cost") << QStringList { "cost 1.20", "phone wifi-profile Office", "phone wifi on" }
                                          << "Office";
    // With no currency set, " Units" is appended to the cost.
    QTest::newRow("call cost over call barring") << QStringList { "phone barring on", "cost 1.20" } << "1.20 Units";
    QTest::newRow("call barring") << QStringList { "phone barring on" } << "Call Barring";
    // Auto-answer shows only with port 8 and not with alert style 4; port 3 or no accessory shows
    // nothing.
    QTest::newRow("auto-answer with a headset")
            << QStringList { "phone autoanswer on", "phone port 8" } << "AutoAnswer On";
    QTest::newRow("auto-answer, silent alert")
            << QStringList { "phone autoanswer on", "phone port 8", "phone alert-style 4" } << "";
    QTest::newRow("auto-answer, no accessory") << QStringList { "phone autoanswer on" } << "";
    QTest::newRow("auto-answer, unknown port") << QStringList { "phone autoanswer on", "phone port 3" } << "";
    QTest::newRow("auto-answer off") << QStringList { "phone port 16" } << "";
    QTest::newRow("SIM provider name") << QStringList { "phone spn Vyn SIM" } << "Vyn SIM";
    // Provider-name display 2 hides the SIM name on line two.
    QTest::newRow("SIM provider name, display 2") << QStringList { "phone spn Vyn SIM", "phone spn-display 2" } << "";
    QTest::newRow("provider name over charging") << QStringList { "phone charger charging", "phone spn Vyn SIM" }
                                                 << "Vyn SIM";
    QTest::newRow("charging") << QStringList { "phone charger charging" } << "Charging";
    QTest::newRow("charge complete") << QStringList { "phone charger complete" } << "Charge Complete";
    QTest::newRow("unable to charge") << QStringList { "phone charger unable" } << "Unable to Charge";
    QTest::newRow("charger unplugged") << QStringList { "phone charger charging", "phone charger off" } << "";
    QTest::newRow("invalid battery while charging")
            << QStringList { "phone charger charging", "phone battery invalid" } << "Invalid Battery";
    // Battery and charger are set apart: one never undoes the other.
    QTest::newRow("charging, then the battery set good")
            << QStringList { "phone charger charging", "phone battery good" } << "Charging";
    QTest::newRow("invalid battery, then the charger unplugged")
            << QStringList { "phone battery invalid", "phone charger off" } << "Invalid Battery";
    // Replacing an invalid battery while charging returns line two to the charger's text.
    QTest::newRow("invalid battery replaced while charging")
            << QStringList { "phone battery invalid", "phone charger charging", "phone battery good" } << "Charging";
}

void tst_StatusTextInfoEngine::lineTwo()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    startEngine();
    QSignalSpy lineTwoChanged(m_engine.get(), &StatusTextInfoEngine::sigLineTwoTextChanged);
    QVERIFY(run(steps));
    QCOMPARE(m_engine->lineTwo(), expected);
    // Any non-empty scenario must emit at least once; the empty scenario must not emit.
    QCOMPARE(lineTwoChanged.isEmpty(), steps.isEmpty());
}

void tst_StatusTextInfoEngine::stkIdleText_data()
{
    QTest::addColumn<bool>("iconFlag");
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expectedLineTwo");
    QTest::addColumn<bool>("expectedIconShown");

    const QByteArray idle(VynChannel::StatusText);
    const QByteArray phone(VynChannel::PhoneToIdle);
    const QString text = QStringLiteral("New");
    // Payload layout: qint32 count, string, then an optional quint8 icon byte and qint32
    // qualifier. Count 0 clears the toolkit text.
    QTest::newRow("n = 0 clears") << false << idle << payload(qint32(0)) << "" << false;
    QTest::newRow("text, no icon byte") << false << idle << payload(qint32(1), text) << "New" << false;
    // The same message is accepted on the phone-to-idle channel.
    QTest::newRow("text on the phone channel") << false << phone << payload(qint32(1), text) << "New" << false;
    QTest::newRow("flag 482, no icon") << true << idle << payload(qint32(1), text, quint8(0)) << "New" << false;
    // The icon is shown only when flexbit 482 is on and the icon byte is 1.
    QTest::newRow("flag 482, icon, qualifier 1")
            << true << idle << payload(qint32(1), text, quint8(1), qint32(1)) << "New" << true;
    // The icon stands for the text: line two keeps what it had.
    QTest::newRow("flag 482, icon, qualifier 0")
            << true << idle << payload(qint32(1), text, quint8(1), qint32(0)) << "Old" << true;
    QTest::newRow("flag 482, sender without the icon byte")
            << true << idle << payload(qint32(1), text) << "New" << false;
    // An icon byte with the qualifier missing behaves like qualifier 0: the icon shows and line
    // two keeps "Old".
    QTest::newRow("flag 482, qualifier cut off") << true << idle << payload(qint32(1), text, quint8(1)) << "Old"
                                                 << true;
    QTest::newRow("no flag, sender with an icon")
            << false << idle << payload(qint32(1), text, quint8(1), qint32(1)) << "New" << false;
    // From here on every malformed payload is ignored: "Old" stays and no icon shows.
    QTest::newRow("empty payload") << true << idle << QByteArray() << "Old" << false;
    QTest::newRow("count cut short") << true << idle << QByteArray("\0\0", 2) << "Old" << false;
    QTest::newRow("text cut short") << true << idle << payload(qint32(1), text).left(9) << "Old" << false;
    // A string length claiming far more bytes than were sent must not be honoured.
    QTest::newRow("huge text length") << true << idle << payload(qint32(1), quint32(0x7ffffff0)) << "Old" << false;
    // QDataStream gives a QString's length in bytes of UTF-16, so an odd length of 3 cannot be a
    // valid string.
    QTest::newRow("odd text length") << false << idle << payload(qint32(1), quint32(3), quint8('a'), quint16(0))
                                     << "Old" << false;
    QTest::newRow("garbage") << true << idle << QByteArray("\x7f\xff\xff\xff\xfe\xfe\xfe\xfe\x01", 9) << "Old"
                             << false;
}

void tst_StatusTextInfoEngine::stkIdleText()
{
    QFETCH(bool, iconFlag);
    QFETCH(QByteArray, channel);
    QFETCH(QByteArray, data);
    QFETCH(QString, expectedLineTwo);
    QFETCH(bool, expectedIconShown);

    // Flexbit 482 is written explicitly on or off for each row.
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/flexbit.cfg", iconFlag ? "[FlexBit]\n482=1\n" : "[FlexBit]\n482=0\n"));
    startEngine();
    // Line two starts as "Old", so rows whose message must be ignored show it unchanged.
    QVERIFY(run({ "stk Old" }));
    QCOMPARE(m_engine->lineTwo(), QStringLiteral("Old"));
    QSignalSpy iconShown(m_engine.get(), &StatusTextInfoEngine::sigShowStkIdleIcon);
    QVERIFY(send(channel, VynMessage::StkIdleText, data));
    QCOMPARE(m_engine->lineTwo(), expectedLineTwo);
    QCOMPARE(m_engine->stkIconShown(), expectedIconShown);
    QCOMPARE(iconShown.count(), expectedIconShown ? 1 : 0);

    // The icon goes with its text: a refresh of line two keeps it, a text that outranks the
    // toolkit's hides it, and clearing the toolkit text takes it away.
    QVERIFY(send(VynChannel::StatusText, VynMessage::KeypadLock));
    QCOMPARE(m_engine->stkIconShown(), expectedIconShown);
    // Home zone outranks the toolkit text and hides the icon; clearing the home zone brings the
    // icon back as it was.
    QVERIFY(run({ "phone homezone Home" }));
    QVERIFY(!m_engine->stkIconShown());
    QVERIFY(run({ "phone homezone " }));
    QCOMPARE(m_engine->stkIconShown(), expectedIconShown);
    // Count 0 clears the toolkit text and its icon.
    QVERIFY(send(VynChannel::StatusText, VynMessage::StkIdleText, payload(qint32(0))));
    QVERIFY(!m_engine->stkIconShown());
}

void tst_StatusTextInfoEngine::startsFromPhoneState_data()
{
    QTest::addColumn<QStringList>("steps");   // before the engine starts
    QTest::addColumn<QString>("expected");

    QTest::newRow("home zone") << QStringList { "phone homezone Home" } << "Home";
    QTest::newRow("Wi-Fi profile") << QStringList { "phone wifi-profile Office", "phone wifi on" } << "Office";
    QTest::newRow("Wi-Fi profile, not camped") << QStringList { "phone wifi-profile Office" } << "";
}

void tst_StatusTextInfoEngine::startsFromPhoneState()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    // The steps run before the engine exists, so it must read them from the phone state when it is
    // built.
    QVERIFY(run(steps));
    startEngine();
    QCOMPARE(m_engine->lineTwo(), expected);
}

void tst_StatusTextInfoEngine::cellBroadcastExpires()
{
    const QDateTime start(QDate(2024, 1, 15), QTime(12, 0));
    // A fixed clock lets the test move time by hand; the engine checks a broadcast's age when the
    // LCD turns on.
    ZSystemClock::setFixed(start);
    startEngine();
    QVERIFY(run({ "cb News" }));
    QCOMPARE(m_engine->lineTwo(), QStringLiteral("News"));

    // Another broadcast replaces it and starts its time afresh.
    ZSystemClock::setFixed(start.addSecs(20 * 60));
    // The replacement arrives at +20 min. At +49 min, 29 minutes later, it stays; at +50 min, 30
    // minutes later, it is gone. So a broadcast lasts under 30 minutes from its own arrival.
    QVERIFY(run({ "cb Weather" }));
    ZSystemClock::setFixed(start.addSecs(49 * 60));
    QVERIFY(send(VynChannel::System, VynMessage::LcdOn));
    QCOMPARE(m_engine->lineTwo(), QStringLiteral("Weather"));

    ZSystemClock::setFixed(start.addSecs(50 * 60));
    QVERIFY(send(VynChannel::System, VynMessage::LcdOn));
    QCOMPARE(m_engine->lineTwo(), QString());
}

void tst_StatusTextInfoEngine::callCost_data()
{
    QTest::addColumn<QStringList>("phone");
    QTest::addColumn<unsigned int>("type");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("expected");

    // Rows give phone steps for charge type and price unit, the event type, the raw bytes and the
    // expected line two; each row starts from "9 Units".
    const unsigned int cost = UTIL_TAPI_EVENT_CALL_COST;
    QTest::newRow("units") << QStringList() << cost << QByteArray("12.5") << "12.5 Units";
    QTest::newRow("currency") << QStringList { "charge-type 1", "price-unit AED" } << cost << QByteArray("3.20")
                              << "3.20 AED";
    // Failed currency or charge-type queries, unknown charge type 7, missing data or another event
    // type all leave "9 Units".
    QTest::newRow("currency query fails")
            << QStringList { "charge-type 1", "price-unit-fail on" } << cost << QByteArray("3.20") << "9 Units";
    QTest::newRow("charge type query fails") << QStringList { "charge-type fail" } << cost << QByteArray("3.20")
                                             << "9 Units";
    QTest::newRow("unknown charge type") << QStringList { "charge-type 7" } << cost << QByteArray("3.20")
                                         << "9 Units";
    // A lone zero byte gives empty text and clears line two.
    QTest::newRow("empty text") << QStringList() << cost << QByteArray(1, '\0') << "";
    QTest::newRow("no data") << QStringList() << cost << QByteArray() << "9 Units";
    QTest::newRow("other event") << QStringList() << 0x1601u << QByteArray("5") << "9 Units";
    // Reading stops at the first zero byte, so "12" is kept and the rest is dropped.
    QTest::newRow("stops at the zero") << QStringList() << cost << QByteArray("12\0garbage", 10) << "12 Units";
    // No terminator: exactly the bytes sent, at most 100 of them.
    QTest::newRow("short, unterminated") << QStringList() << cost << QByteArray("12345") << "12345 Units";
    QTest::newRow("100 bytes, unterminated") << QStringList() << cost << QByteArray(100, '7')
                                             << QString(100, '7') + " Units";
    // At most 100 bytes are read, so 150 are cut to 100.
    QTest::newRow("150 bytes") << QStringList() << cost << QByteArray(150, '7') << QString(100, '7') + " Units";
    // Bytes are read as Latin-1, one character each.
    QTest::newRow("Latin-1 text") << QStringList() << cost << QByteArray("\xa3" "2") << QString::fromLatin1("\xa3" "2 Units");
    // A 90-character price unit comes back as its first 70.
    QTest::newRow("unit fills its buffer") << QStringList { "charge-type 1", "price-unit " + QString(90, 'u') } << cost
                                           << QByteArray("1") << "1 " + QString(70, 'u');
}

void tst_StatusTextInfoEngine::callCost()
{
    QFETCH(QStringList, phone);
    QFETCH(unsigned int, type);
    QFETCH(QByteArray, raw);
    QFETCH(QString, expected);

    startEngine();
    // Line two starts as "9 Units", so a rejected event shows up as no change.
    QVERIFY(run({ "cost 9" }));
    QCOMPARE(m_engine->lineTwo(), QStringLiteral("9 Units"));
    // Each phone step is prefixed with "phone" and flushed on its own.
    for (const QString &step : phone)
        QVERIFY(run({ "phone " + step }));
    QVERIFY(VynPhone::sendTapiEvent(type, raw));
    QVERIFY(flushChannel(VynPhone::channelName()));
    QCOMPARE(m_engine->lineTwo(), expected);
}

void tst_StatusTextInfoEngine::refreshMessages_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("lineOneSignals");
    QTest::addColumn<int>("lineTwoSignals");

    const QByteArray notification(VynChannel::NotificationPath);
    const QByteArray notice(VynMessage::NotificationMessage);
    // Notification payload 0 refreshes line two; 1 or a missing payload does nothing.
    QTest::newRow("notification 0") << notification << notice << payload(qint32(0)) << 0 << 1;
    QTest::newRow("notification 1") << notification << notice << payload(qint32(1)) << 0 << 0;
    QTest::newRow("notification without payload") << notification << notice << QByteArray() << 0 << 0;
    QTest::newRow("notification on /idle/message")
            << QByteArray(VynChannel::IdleMessage) << notice << payload(qint32(0)) << 0 << 1;
    QTest::newRow("auto-answer state") << notification << QByteArray(VynMessage::AutoAnswerState) << QByteArray() << 0
                                       << 1;
    QTest::newRow("keypad lock") << QByteArray(VynChannel::StatusText) << QByteArray(VynMessage::KeypadLock)
                                 << QByteArray() << 0 << 1;
    QTest::newRow("headset") << QByteArray(VynChannel::PhoneToIdle) << QByteArray(VynMessage::HeadsetStatus)
                             << QByteArray() << 0 << 1;
    // Show idle screen refreshes both lines.
    QTest::newRow("show idle screen") << QByteArray(VynChannel::PhoneToIdle) << QByteArray(VynMessage::ShowIdleScreen)
                                      << QByteArray() << 1 << 1;
    QTest::newRow("bluetooth") << QByteArray(VynChannel::Bluetooth) << QByteArray(VynMessage::BluetoothState)
                               << QByteArray() << 0 << 1;
    QTest::newRow("LCD on") << QByteArray(VynChannel::System) << QByteArray(VynMessage::LcdOn) << QByteArray() << 0
                            << 1;
    // Other system messages and unknown messages emit nothing, while any message on the syncing
    // channel refreshes line two.
    QTest::newRow("other system notice") << QByteArray(VynChannel::System) << QByteArray(VynMessage::BacklightDimmed)
                                         << QByteArray() << 0 << 0;
    QTest::newRow("any syncing message") << QByteArray(VynChannel::HomeScreenSyncing) << QByteArray("progress")
                                         << QByteArray() << 0 << 1;
    QTest::newRow("unknown message") << QByteArray(VynChannel::StatusText) << QByteArray("SOMETHING") << QByteArray()
                                     << 0 << 0;
    // A cell broadcast whose payload is a qint32 instead of a string is ignored.
    QTest::newRow("cell broadcast of the wrong type")
            << QByteArray(VynChannel::StatusText) << QByteArray(VynMessage::CellBroadcast) << payload(qint32(5)) << 0
            << 0;
}

void tst_StatusTextInfoEngine::refreshMessages()
{
    QFETCH(QByteArray, channel);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, data);
    QFETCH(int, lineOneSignals);
    QFETCH(int, lineTwoSignals);

    startEngine();
    QSignalSpy lineOneChanged(m_engine.get(), &StatusTextInfoEngine::sigLineOneTextChanged);
    QSignalSpy lineTwoChanged(m_engine.get(), &StatusTextInfoEngine::sigLineTwoTextChanged);
    QVERIFY(send(channel, message, data));
    // Counts are compared exactly, so one extra emission fails the row.
    QCOMPARE(lineOneChanged.count(), lineOneSignals);
    QCOMPARE(lineTwoChanged.count(), lineTwoSignals);
}

void tst_StatusTextInfoEngine::operatorLogo_data()
{
    QTest::addColumn<QByteArray>("iconFile");
    QTest::addColumn<bool>("expectedLogo");

    // A valid 30x12 PNG is built once for the data rows.
    QByteArray png;
    {
        QImage image(30, 12, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QTest::newRow("logo") << png << true;
    // A null array means no file. QByteArray("") is not null, so it writes an empty file; isNull
    // tells the two apart below.
    QTest::newRow("missing icon") << QByteArray() << false;
    QTest::newRow("empty icon") << QByteArray("") << false;
    QTest::newRow("not an image") << QByteArray("GIF89a but not really") << false;
}

void tst_StatusTextInfoEngine::operatorLogo()
{
    QFETCH(QByteArray, iconFile);
    QFETCH(bool, expectedLogo);

    const QString icon = QStringLiteral("/usr/SYSqtapp/icons/carrier_std.png");
    QFile::remove(m_device->hostPath(icon));
    if (!iconFile.isNull())
        QVERIFY(m_device->writeFile(icon, iconFile));
    startEngine();
    // No logo before the phone turns it on.
    QVERIFY(m_engine->operatorLogo().isNull());
    QSignalSpy iconChanged(m_engine.get(), &StatusTextInfoEngine::sigOperatorIconChanged);
    // Turning the logo on signals once whether or not the file loads; turning it off signals again
    // and clears it.
    QVERIFY(setPhone("logo", "on"));
    QCOMPARE(iconChanged.count(), 1);
    QCOMPARE(!m_engine->operatorLogo().isNull(), expectedLogo);
    QVERIFY(setPhone("logo", "off"));
    QCOMPARE(iconChanged.count(), 2);
    QVERIFY(m_engine->operatorLogo().isNull());
}

QTEST_MAIN(tst_StatusTextInfoEngine)
#include "tst_statustextinfoengine.moc"
