/*
 * Decides the two idle status lines from the phone library's signals, the telephony client's
 * call-cost events and several QCop channels. Every event updates State, then refreshLineOne or
 * refreshLineTwo rebuilds the whole line from State and live queries and emits a signal. The view
 * then reads lineOne() and lineTwo(). Line one comes from the radio and network state; line two
 * takes the first matching item of a priority chain. A single-shot timer ends a cell broadcast
 * after CellBroadcastSeconds and is re-armed on each line-two rebuild.
 */
#include "statustextinfoengine.h"

#include <am_activeport.h>
#include <hs_idle_frame.h>
#include <phone_asyncmsgreceiver.h>
#include <res_icon_reader.h>
#include <setup_set_manager.h>
#include <setup_utility.h>
#include <tapi_client.h>
#include <tapi_cs.h>
#include <util_phone.h>
#include <vynchannels.h>
#include <vyntext.h>
#include <zresource.h>
#include <zsystemclock.h>

#include <QDataStream>
#include <QIODevice>
#include <QTimer>

#include <cstdlib>
#include <cstring>

const char *const StatusTextInfoEngine::NetworkNameMarker = "<NetworkName>";

namespace {

// Flex bit read once in the constructor to set State::stkIconInPayload.
const unsigned int stkIconFlag = 482;
const char stkIconFile[] = "/tmp/getstkpixmap.png";
const char operatorLogoIcon[] = "carrier_std.g";
// Settings application whose SYS_SYSTEM_SET group holds the Auto-Answer switch.
const int systemSettingsApplication = 77;
// Alert style under which the auto-answer text is never shown.
const int alertStyleSilent = 4;

// The accessory ports that make auto-answer apply: headsets, car kits, ...
bool isAccessoryPort(int port)
{
    // True only for a single bit from 4 to 2048: 16 gives true; 12, 2 and 0 give false.
    for (int bit = 4; bit <= 2048; bit <<= 1) {
        if (port == bit)
            return true;
    }
    return false;
}

// UTF-8 of a filled name buffer: at most its size less the last byte, up to the first zero,
// without a character cut in half at the end.
QString nameFromBuffer(const char *buffer, int size)
{
    // Only the last character is checked. Buffer C3 A9 stays "é": lead backs to 0, needs 2 bytes,
    // 0+2 is not above 2. Buffer 41 C3 00 gives length 2, lead 1 needs 2, 1+2>2, so only "A" is
    // kept.
    int length = int(qstrnlen(buffer, size_t(size)));
    int lead = length - 1;
    while (lead >= 0 && (uchar(buffer[lead]) & 0xc0) == 0x80)
        --lead;
    if (lead >= 0) {
        const uchar first = uchar(buffer[lead]);
        const int needed = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 1;
        if (lead + needed > length)
            length = lead;
    }
    return QString::fromUtf8(buffer, length);
}

typedef int (*NameQuery)(char *buffer);

QString queryName(NameQuery query)
{
    // Zeroed first, so a query that writes nothing yields an empty name; the query's return value
    // is not read.
    char buffer[UTIL_PROVIDER_NAME_SIZE];
    std::memset(buffer, 0, sizeof buffer);
    query(buffer);
    // Forces a terminator in case the query filled the whole buffer.
    buffer[sizeof buffer - 1] = '\0';
    return VynText::fromOutside(nameFromBuffer(buffer, int(sizeof buffer)));
}

// A QString of a payload from another program: false when its length runs past the payload,
// so a garbled length never turns into a huge allocation.
bool readString(QDataStream &stream, QString *text)
{
    // Reads the QString form of QDataStream: a 32-bit byte count (0xffffffff for a null string),
    // then UTF-16 units decoded here as big-endian. A count of 4 with 00 41 00 42 gives "AB"; an
    // odd count is refused.
    quint32 bytes = 0;
    stream >> bytes;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (bytes == 0xffffffffu) {
        *text = QString();
        return true;
    }
    if (bytes % 2 != 0 || qint64(bytes) > stream.device()->bytesAvailable())
        return false;
    QByteArray raw(int(bytes), Qt::Uninitialized);
    if (stream.readRawData(raw.data(), int(bytes)) != int(bytes))
        return false;
    QString result(int(bytes / 2), Qt::Uninitialized);
    for (int i = 0; i < result.size(); ++i)
        result[i] = QChar(ushort((uchar(raw.at(2 * i)) << 8) | uchar(raw.at(2 * i + 1))));
    *text = result;
    return true;
}

} // namespace

StatusTextInfoEngine::StatusTextInfoEngine(QObject *parent)
    : QObject(parent)
    , cellBroadcastTimer(new QTimer(this))
{
    // The timer only ends a broadcast; the rebuild's expireCellBroadcast clears the text once it
    // is old enough.
    cellBroadcastTimer->setSingleShot(true);
    connect(cellBroadcastTimer, &QTimer::timeout, this, [this] {
        if (!state.cellBroadcastText.isEmpty())
            refreshLineTwo();
    });

    bool flag = false;
    SETUP_Utility::getFlexBit(stkIconFlag, flag);
    // Read once: whether toolkit payloads carry an icon byte is fixed for the engine's lifetime.
    state.stkIconInPayload = flag;

    // Without VYN_APP_WRITE_PATH the path becomes "/setup/vyn_idle.cfg".
    const char *base = std::getenv("VYN_APP_WRITE_PATH");
    idleSettings = std::make_unique<SETUP_SET_Manager>(
            QStringLiteral("%1%2").arg(QString::fromLocal8Bit(base ? base : ""), QStringLiteral("/setup/vyn_idle.cfg")),
            false);

    PHONE_AsyncMsgReceiver *phone = PHONE_AsyncMsgReceiver::instance();
    connect(phone, &PHONE_AsyncMsgReceiver::signalHomeZoneName, this, &StatusTextInfoEngine::slotO2HomezoneText);
    connect(phone, &PHONE_AsyncMsgReceiver::signalServiceName, this, &StatusTextInfoEngine::slotServiceName);
    connect(phone, &PHONE_AsyncMsgReceiver::signalRegisted, this, &StatusTextInfoEngine::slotRegisted);
    connect(phone, &PHONE_AsyncMsgReceiver::signalSetRFModResult, this, &StatusTextInfoEngine::slotSetRFModResult);
    connect(phone, &PHONE_AsyncMsgReceiver::signalSpnNameExtend, this, &StatusTextInfoEngine::slotSpnNameExtend);
    connect(phone, &PHONE_AsyncMsgReceiver::signalNetworkStatus, this, &StatusTextInfoEngine::slotNetworkStatus);
    connect(phone, &PHONE_AsyncMsgReceiver::signalOperatorLogo, this, &StatusTextInfoEngine::slotOperatorLogo);
    connect(phone, &PHONE_AsyncMsgReceiver::signalBatteryStatus, this, &StatusTextInfoEngine::slotBatteryStatus);
    connect(phone, &PHONE_AsyncMsgReceiver::signalLowBattery, this, &StatusTextInfoEngine::slotLowBatteryStatus);
    connect(phone, &PHONE_AsyncMsgReceiver::signalChargeStatus, this, &StatusTextInfoEngine::slotChargeStatus);
    connect(phone, &PHONE_AsyncMsgReceiver::signalGprsActivated, this, &StatusTextInfoEngine::slotGprsActivated);
    connect(phone, &PHONE_AsyncMsgReceiver::signalGprsAttached, this, &StatusTextInfoEngine::slotGprsAttached);
    connect(phone, &PHONE_AsyncMsgReceiver::signalBatteryCapacity, this, &StatusTextInfoEngine::slotBatteryCapacity);
    connect(phone, &PHONE_AsyncMsgReceiver::signalChargeComleted, this, &StatusTextInfoEngine::slotUpdateTextLine2);
    connect(phone, &PHONE_AsyncMsgReceiver::signalLowBatteryStatusChanged, this,
            &StatusTextInfoEngine::slotUpdateTextLine2);
    connect(phone, &PHONE_AsyncMsgReceiver::signalCallForwardStatChanged, this,
            &StatusTextInfoEngine::slotUpdateTextLine2);
    connect(phone, &PHONE_AsyncMsgReceiver::signalCallbarringStatusChanged, this,
            &StatusTextInfoEngine::slotUpdateTextLine2);
    connect(phone, &PHONE_AsyncMsgReceiver::signalWifiProfileName, this, &StatusTextInfoEngine::slotWIFIProfileName);
    connect(phone, &PHONE_AsyncMsgReceiver::signalServiceAvailability, this,
            &StatusTextInfoEngine::slotServiceAvailability);

    listen(VynChannel::StatusText, &StatusTextInfoEngine::slotIdleText);
    listen(VynChannel::Bluetooth, &StatusTextInfoEngine::slotBlueTooth);
    listen(VynChannel::System, &StatusTextInfoEngine::slotSysNotice);
    listen(VynChannel::HomeScreenSyncing, &StatusTextInfoEngine::slotSyncState);
    listen(VynChannel::PhoneToIdle, &StatusTextInfoEngine::slotPhoneChannelMsg);
    listen(VynChannel::IdleMessage, &StatusTextInfoEngine::slotAutoAnswer);
    // Both channels go to slotAutoAnswer, which tells them apart by message name.
    listen(VynChannel::NotificationPath, &StatusTextInfoEngine::slotAutoAnswer);

    // The frame's telephony client may be null; then no call-cost events arrive and the
    // advice-of-charge text stays empty.
    state.tapiSource = HS_IDLE_Frame::pTapi;
    if (state.tapiSource)
        connect(state.tapiSource, &TAPI_Client::TAPI_SendEvent, this, &StatusTextInfoEngine::slotProcessTAPIEvent);

    // What the phone's signals said before this engine listened: a home screen started again
    // shows them at once, not only at their next change.
    state.homeZoneText = queryName(UTIL_GetHomeZoneName);
    state.wifiProfileName = queryName(UTIL_GetWifiProfileName);

    // The first computation emits nothing; the view reads the lines itself when it lays out.
    loadOperatorLogo();
    updateLineOne();
    updateLineTwo();
}

StatusTextInfoEngine::~StatusTextInfoEngine() = default;

QCopChannel *StatusTextInfoEngine::listen(const char *channel,
                                          void (StatusTextInfoEngine::*slot)(const QCString &, const QByteArray &))
{
    auto *listener = new QCopChannel(channel, this);
    connect(listener, &QCopChannel::received, this, slot);
    return listener;
}

QPixmap StatusTextInfoEngine::stkIcon()
{
    // Read from the file again on each call while shown; the copy in State is only the last
    // result.
    state.stkIcon = state.stkIconShown ? RES_ICON_Reader::getIcon(QString::fromLatin1(stkIconFile)) : QPixmap();
    return state.stkIcon;
}

int StatusTextInfoEngine::lineOneSwitch(const char *key) const
{
    int value = 1;
    // A missing key reads as 1, so each line-one item is shown unless its switch is 0.
    idleSettings->getSettingInfo(QStringLiteral("StatusLineOne"), QString::fromLatin1(key), value, 1);
    return value;
}

void StatusTextInfoEngine::updateLineOne()
{
    state.lineOne = QString();
    // Airplane mode, then RF mode 1, stop the checks: the network status is not consulted for
    // them.
    if (SETUP_Utility::isAirplaneModeOn()) {
        if (lineOneSwitch("ShowAirMode") != 0)
            state.lineOne = RES_TEXT("TXT_RID_HEADER_AIRPLANE_MODE", "Airplane Mode");
        return;
    }
    if (UTIL_GetRFMode() == 1) {
        if (lineOneSwitch("ShowNoService") != 0)
            state.lineOne = RES_TEXT("TXT_RID_IDLE_NO_SERVICE", "No Service");
        return;
    }
    switch (UTIL_GetNetworkStatus()) {
    case TAPI_NETWORK_STATUS_SEARCHING:
        if (lineOneSwitch("ShowSearch") != 0)
            state.lineOne = RES_TEXT("TXT_RID_HEADER_SEARCHING", "Searching...");
        break;
    case TAPI_NETWORK_STATUS_REGISTERING:
        if (lineOneSwitch("ShowRegister") != 0)
            state.lineOne = RES_TEXT("TXT_RID_HEADER_REGISTERING", "Registering...");
        break;
    case TAPI_NETWORK_STATUS_REGISTERED:
        if (lineOneSwitch("ShowNetwork") != 0) {
            // A displayed service name gets NetworkNameMarker in front; otherwise the plain SPN is
            // used. A status not listed below leaves line one empty.
            if (UTIL_GetSpnDisplayedStatus() != 0)
                state.lineOne = QLatin1String(NetworkNameMarker) + queryName(UTIL_GetServiceName);
            else
                state.lineOne = queryName(UTIL_GetOrgSpnName);
        }
        break;
    case TAPI_NETWORK_STATUS_NO_SERVICE:
        if (lineOneSwitch("ShowNoService") != 0)
            state.lineOne = RES_TEXT("TXT_RID_IDLE_NO_SERVICE", "No Service");
        break;
    case TAPI_NETWORK_STATUS_EMERGENCY_ONLY:
        if (lineOneSwitch("ShowEmergency") != 0)
            state.lineOne = RES_TEXT("TXT_RID_IDLE_EMERGENCY_ONLY", "Emergency Only");
        break;
    case TAPI_NETWORK_STATUS_UNREGISTERED_SIM:
        if (lineOneSwitch("ShowUnRegister") != 0)
            state.lineOne = RES_TEXT("TXT_RID_IDLE_UNREGISTERED_SIM", "Unregistered SIM");
        break;
    default:
        break;
    }
}

bool StatusTextInfoEngine::lineTwoAlerts()
{
    // Returns true when it set line two, in this order: invalid battery, low battery, home zone
    // text, toolkit text. These come before every other line-two item.
    if (UTIL_GetBatteryStatus() == TAPI_BATTERY_STATUS_INVALID)
        state.lineTwo = RES_TEXT("TXT_RID_IDLE_INVALID_BATTERY", "Invalid Battery");
    else if (UTIL_GetLowBatteryStatus() == 1)
        state.lineTwo = RES_TEXT("TXT_RID_IDLE_LOW_BATTERY", "Low Battery");
    else if (!state.homeZoneText.isEmpty())
        state.lineTwo = state.homeZoneText;
    else if (!state.stkIdleText.isEmpty())
        state.lineTwo = state.stkIdleText;
    else
        return false;
    return true;
}

void StatusTextInfoEngine::expireCellBroadcast()
{
    // The timer is stopped first and restarted only with the time left, so each rebuild keeps
    // exactly one deadline. Since 1000 and now 1600 give age 600 and a restart of 1200 s
    // (1,200,000 ms).
    cellBroadcastTimer->stop();
    if (state.cellBroadcastText.isEmpty())
        return;
    const qint64 now = ZSystemClock::currentSecsSinceEpoch();
    // A clock set back makes the broadcast young again rather than keeping it for ever.
    if (now < state.cellBroadcastSince)
        state.cellBroadcastSince = now;
    const qint64 age = now - state.cellBroadcastSince;
    if (age >= CellBroadcastSeconds) {
        state.cellBroadcastText = QString();
        return;
    }
    cellBroadcastTimer->start(int(CellBroadcastSeconds - age) * 1000);
}

void StatusTextInfoEngine::updateLineTwo()
{
    // Cleared first: when nothing in the chain matches, line two is empty.
    state.lineTwo = QString();
    expireCellBroadcast();
    // Read before the chain and used only by the charging texts at the end.
    const int batteryStatus = UTIL_GetBatteryStatus();
    if (lineTwoAlerts())
        return;
    if (!state.cellBroadcastText.isEmpty()) {
        state.lineTwo = state.cellBroadcastText;
        return;
    }
    if (state.syncing) {
        state.lineTwo = RES_TEXT("TXT_RID_IDLE_SYNCHRONIZING", "Synchronizing");
        return;
    }
    // The Wi-Fi profile shows only while camped on Wi-Fi, with a known name, and not in the
    // no-service network state.
    if (UTIL_GetWifiCampStatus() != 0 && !state.wifiProfileName.isEmpty()
        && UTIL_GetNetworkStatus() != TAPI_NETWORK_STATUS_NO_SERVICE) {
        state.lineTwo = state.wifiProfileName;
        return;
    }
    if (!state.adviceOfChargeText.isEmpty()) {
        state.lineTwo = state.adviceOfChargeText;
        return;
    }
    if (UTIL_GetCallBarringStatus() == 1) {
        state.lineTwo = RES_TEXT("TXT_RID_IDLE_CALL_BARRING", "Call Barring");
        return;
    }
    if (SETUP_Utility::getAlertStyle() != alertStyleSilent) {
        const SETUP_SET_Manager system(systemSettingsApplication);
        bool autoAnswer = false;
        system.getSettingInfo(QStringLiteral("SYS_SYSTEM_SET"), QStringLiteral("Auto-Answer"), autoAnswer, false);
        int port = 0;
        // Needs the setting on, a successful port query (0) and a single accessory bit as the
        // active port.
        if (autoAnswer && AM_GetActivePort(&port) == 0 && isAccessoryPort(port)) {
            state.lineTwo = RES_TEXT("TXT_RID_IDLE_AUTOANSWER_ON", "AutoAnswer On");
            return;
        }
    }
    // Here the SPN status must be exactly 1, unlike line one's non-zero test; an empty SPN falls
    // through to the charger checks.
    if (UTIL_GetSpnDisplayedStatus() == 1) {
        const QString spn = queryName(UTIL_GetOrgSpnName);
        if (!spn.isEmpty()) {
            state.lineTwo = spn;
            return;
        }
    }
    // While charging with none of the three states below, line two stays empty.
    if (UTIL_GetChargeStatus() != 0) {
        if (UTIL_GetChargeCompletedStatus() == 1)
            state.lineTwo = RES_TEXT("TXT_RID_IDLE_CHARGE_COMPLETE", "Charge Complete");
        else if (batteryStatus == TAPI_BATTERY_STATUS_CHARGING)
            state.lineTwo = RES_TEXT("TXT_RID_IDLE_CHARGING", "Charging");
        else if (batteryStatus == TAPI_BATTERY_STATUS_CHARGE_ERROR)
            state.lineTwo = RES_TEXT("TXT_RID_IDLE_UNABLE_TO_CHARGE", "Unable to Charge");
    }
}

void StatusTextInfoEngine::refreshLineOne()
{
    updateLineOne();
    emit sigLineOneTextChanged();
}

void StatusTextInfoEngine::refreshLineTwo()
{
    updateLineTwo();
    // The toolkit's icon goes with its text: it stays while line two shows that text.
    state.stkIconShown = state.stkIconWanted && !state.stkIdleText.isEmpty() && state.lineTwo == state.stkIdleText;
    emit sigLineTwoTextChanged();
}

void StatusTextInfoEngine::loadOperatorLogo()
{
    // Any non-zero status loads the logo; the view draws it only for status 1 and with the flex
    // bit set.
    state.operatorLogo = UTIL_GetOpeatorLogoStatus() != 0 ? RES_ICON_Reader::getIcon(QString::fromLatin1(operatorLogoIcon))
                                                          : QPixmap();
}

void StatusTextInfoEngine::slotO2HomezoneText(QString text)
{
    state.homeZoneText = text;
    refreshLineTwo();
}

void StatusTextInfoEngine::slotServiceName(QString)
{
    refreshLineOne();
}

void StatusTextInfoEngine::slotRegisted(QString)
{
    refreshLineOne();
}

void StatusTextInfoEngine::slotSetRFModResult(bool)
{
    refreshLineOne();
}

void StatusTextInfoEngine::slotSpnNameExtend(PHONE_SERVICE_PROVIDER_DATA_S)
{
    refreshLineOne();
    refreshLineTwo();
}

void StatusTextInfoEngine::slotNetworkStatus(TAPI_NETWORK_STATUS_E)
{
    refreshLineOne();
    refreshLineTwo();
}

void StatusTextInfoEngine::slotOperatorLogo(bool changed)
{
    // A report of no change keeps the present logo and emits nothing.
    if (!changed)
        return;
    loadOperatorLogo();
    emit sigOperatorIconChanged();
}

void StatusTextInfoEngine::slotBatteryStatus(TAPI_BATTERY_STATUS_E)
{
    refreshLineTwo();
}

void StatusTextInfoEngine::slotLowBatteryStatus()
{
    refreshLineTwo();
}

void StatusTextInfoEngine::slotChargeStatus(TAPI_CHARGER_STATUS_E)
{
    refreshLineTwo();
}

void StatusTextInfoEngine::slotGprsActivated(bool)
{
    refreshLineTwo();
}

void StatusTextInfoEngine::slotGprsAttached(bool)
{
    refreshLineTwo();
}

void StatusTextInfoEngine::slotBatteryCapacity(UINT8)
{
    refreshLineTwo();
}

void StatusTextInfoEngine::slotLanguageChanged()
{
    // Both lines are rebuilt before either signal, so the view sees both new texts; stkIconShown
    // is not recomputed here.
    updateLineOne();
    updateLineTwo();
    emit sigLineOneTextChanged();
    emit sigLineTwoTextChanged();
}

void StatusTextInfoEngine::slotUpdateTextLine2()
{
    refreshLineTwo();
}

void StatusTextInfoEngine::slotWIFIProfileName(QString name)
{
    state.wifiProfileName = name;
    refreshLineTwo();
}

void StatusTextInfoEngine::slotServiceAvailability(bool)
{
    refreshLineOne();
    refreshLineTwo();
}

void StatusTextInfoEngine::slotProcessTAPIEvent(UTIL_TAPI_Event *event)
{
    // Only call-cost events with data are used; the length is capped at 100 here and at
    // UTIL_TAPI_RAW_DATA_SIZE in setAdviceOfCharge.
    if (!event || event->eventType != UTIL_TAPI_EVENT_CALL_COST || !event->pRawData)
        return;
    setAdviceOfCharge(static_cast<const char *>(event->pRawData), int(qMin(event->rawDataLength, 100u)));
    refreshLineTwo();
}

void StatusTextInfoEngine::setAdviceOfCharge(const char *rawData, int length)
{
    if (!rawData)
        return;
    // No terminator is promised: never read past the data or its 100 bytes.
    const int size = int(qstrnlen(rawData, size_t(qBound(0, length, UTIL_TAPI_RAW_DATA_SIZE))));
    // Empty data clears the text. A failed charge-type or price-unit query, or an unknown type,
    // leaves the old text as it was.
    if (size == 0) {
        state.adviceOfChargeText = QString();
        return;
    }
    const QString value = QString::fromLatin1(rawData, size);
    int type = -1;
    if (TAPI_CS_GetChargeType(&type) != 0)
        return;
    QString unit;
    if (type == 0) {
        unit = QStringLiteral("Units");
    } else if (type == 1) {
        char buffer[TAPI_CS_PRICE_UNIT_SIZE];
        std::memset(buffer, 0, sizeof buffer);
        if (TAPI_CS_GetPriceUnit(buffer) != 0)
            return;
        buffer[sizeof buffer - 1] = '\0';
        unit = QString::fromLatin1(buffer, int(qstrnlen(buffer, sizeof buffer)));
    } else {
        return;
    }
    // Data "12" with charge type 0 gives "12 Units".
    state.adviceOfChargeText = value + QLatin1Char(' ') + unit;
}

void StatusTextInfoEngine::stkIdleText(const QByteArray &data)
{
    // Payload: qint32 count; if non-zero, a QString, then an icon byte only when stkIconInPayload
    // is set, then a qint32 qualifier when the byte is non-zero.
    QDataStream stream(data);
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    // A count of 0 clears the text and the icon and rebuilds line two.
    if (count == 0) {
        state.stkIdleText = QStringLiteral("");
        state.stkIconWanted = false;
        refreshLineTwo();
        return;
    }
    QString text;
    // A text that cannot be read leaves the line as it was.
    if (!readString(stream, &text))
        return;
    state.stkIdleText = VynText::fromOutside(text);
    // Both icon flags drop until this payload is known to carry an icon.
    state.stkIconShown = false;
    state.stkIconWanted = false;
    // Whether the icon byte is there is the build's choice; a payload that stops early has none.
    quint8 icon = 0;
    if (state.stkIconInPayload) {
        stream >> icon;
        if (stream.status() != QDataStream::Ok)
            icon = 0;
    }
    if (icon == 0) {
        refreshLineTwo();
        return;
    }
    qint32 qualifier = 0;
    stream >> qualifier;
    state.stkIconQualifier = stream.status() == QDataStream::Ok ? qualifier : 0;
    // Only qualifier 1 rebuilds line two, without a signal; with any other qualifier line two
    // stays as last computed.
    if (state.stkIconQualifier == 1)
        updateLineTwo();
    state.stkIconWanted = true;
    // Shown is set directly here, not by refreshLineTwo; the view answers sigShowStkIdleIcon with
    // a full refresh, reading both lines and the icon again.
    state.stkIconShown = true;
    emit sigShowStkIdleIcon();
}

void StatusTextInfoEngine::slotIdleText(const QCString &message, const QByteArray &data)
{
    // The keypad-lock message carries no payload to read; it only rebuilds line two.
    if (message == VynMessage::KeypadLock) {
        refreshLineTwo();
    } else if (message == VynMessage::CellBroadcast) {
        QDataStream stream(data);
        QString text;
        // An unreadable broadcast is dropped and leaves the current one in place.
        if (!readString(stream, &text))
            return;
        // A new broadcast replaces the last one and starts its time afresh.
        state.cellBroadcastText = VynText::fromOutside(text);
        state.cellBroadcastSince = ZSystemClock::currentSecsSinceEpoch();
        refreshLineTwo();
    } else if (message == VynMessage::StkIdleText) {
        stkIdleText(data);
    }
}

void StatusTextInfoEngine::slotPhoneChannelMsg(const QCString &message, const QByteArray &data)
{
    if (message == VynMessage::StkIdleText) {
        stkIdleText(data);
    } else if (message == VynMessage::ChargeOnly || message == VynMessage::NormalPowerOn
               || message == VynMessage::HeadsetStatus) {
        refreshLineTwo();
    } else if (message == VynMessage::ShowIdleScreen) {
        refreshLineOne();
        refreshLineTwo();
    }
}

void StatusTextInfoEngine::slotBlueTooth(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::BluetoothState)
        refreshLineTwo();
}

void StatusTextInfoEngine::slotAutoAnswer(const QCString &message, const QByteArray &data)
{
    if (message == VynMessage::AutoAnswerState) {
        refreshLineTwo();
    } else if (message == VynMessage::NotificationMessage) {
        QDataStream stream(data);
        // Only a readable leading value of 0 rebuilds line two; other values and short payloads
        // are ignored.
        qint32 value = -1;
        stream >> value;
        if (stream.status() == QDataStream::Ok && value == 0)
            refreshLineTwo();
    }
}

void StatusTextInfoEngine::slotSysNotice(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::TimeInfoChanged || message == VynMessage::LcdOn)
        refreshLineTwo();
}

void StatusTextInfoEngine::slotSyncState(const QCString &message, const QByteArray &)
{
    // Any other message on this channel still rebuilds line two, with the syncing flag unchanged.
    if (message == VynMessage::BeginSyncing)
        state.syncing = true;
    else if (message == VynMessage::EndSyncing)
        state.syncing = false;
    refreshLineTwo();
}
