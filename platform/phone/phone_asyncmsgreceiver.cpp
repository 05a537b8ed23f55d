/*
 * Keeps one receiver per process that turns changes of the phone state into the phone library's
 * signals. Both the phone channel's ChangedMessage and the backend's stateChanged lead to
 * refresh(). refresh() compares the backend's state with m_seen and emits one signal per changed
 * part. When there is no difference nothing is emitted, so two notices of the same change give a
 * single round of signals.
 */
#include "phone_asyncmsgreceiver.h"
#include "vynchannels.h"
#include "vynphonebackend.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstring>

namespace {
// The QPointer turns null once the receiver is deleted with the application, so a later instance()
// call builds a new one.
QPointer<PHONE_AsyncMsgReceiver> receiver;
}

PHONE_AsyncMsgReceiver *PHONE_AsyncMsgReceiver::instance()
{
    if (!receiver) {
        // The receiver is created on first use, so its constructor and subscriptions run only when
        // some code asks for it.
        receiver = new PHONE_AsyncMsgReceiver;
        // Goes with the application, like the channels it listens on.
        if (QCoreApplication::instance())
            receiver->setParent(QCoreApplication::instance());
    }
    return receiver;
}

// m_seen starts from the state at construction, so the first refresh reports only changes made
// after that.
PHONE_AsyncMsgReceiver::PHONE_AsyncMsgReceiver()
    : m_seen(VynPhoneBackend::instance()->state())
{
    // Registered so that these argument types can travel through queued connections.
    qRegisterMetaType<TAPI_NETWORK_STATUS_E>();
    qRegisterMetaType<TAPI_BATTERY_STATUS_E>();
    qRegisterMetaType<TAPI_CHARGER_STATUS_E>();
    qRegisterMetaType<PHONE_SERVICE_PROVIDER_DATA_S>();
    auto *channel = new QCopChannel(VynPhone::channelName(), this);
    connect(channel, &QCopChannel::received, this, &PHONE_AsyncMsgReceiver::channelMessage);
    connect(VynPhoneBackend::instance(), &VynPhoneBackend::stateChanged, this, &PHONE_AsyncMsgReceiver::refresh);
}

void PHONE_AsyncMsgReceiver::channelMessage(const QCString &message, const QByteArray &)
{
    if (message == VynPhone::ChangedMessage)
        refresh();
}

void PHONE_AsyncMsgReceiver::refresh()
{
    const VynPhoneState now = VynPhoneBackend::instance()->state();
    const VynPhoneState was = m_seen;
    // Comparing the whole state first skips the field-by-field checks when nothing changed.
    if (now == was)
        return;
    // Listeners may query the phone from their slots: they must see the new state.
    m_seen = now;

    // A change of either radio flag is reported as a successful RF-mode result.
    if (now.airplaneMode != was.airplaneMode || now.rfMode != was.rfMode)
        emit signalSetRFModResult(true);
    if (now.networkStatus != was.networkStatus) {
        emit signalNetworkStatus(TAPI_NETWORK_STATUS_E(now.networkStatus));
        // Registration is announced with the service name, and only on the change into the
        // registered status.
        if (now.networkStatus == TAPI_NETWORK_STATUS_REGISTERED)
            emit signalRegisted(now.serviceName);
    }
    if (now.serviceName != was.serviceName)
        emit signalServiceName(now.serviceName);
    if (now.spnName != was.spnName || now.spnDisplay != was.spnDisplay) {
        PHONE_SERVICE_PROVIDER_DATA_S data;
        data.displayCondition = now.spnDisplay;
        const QByteArray name = now.spnName.toUtf8();
        // The name is copied as UTF-8 bytes, at most UTIL_PROVIDER_NAME_SIZE - 1 of them. A longer
        // name is cut.
        std::memcpy(data.spnName, name.constData(), size_t(qMin(name.size(), UTIL_PROVIDER_NAME_SIZE - 1)));
        emit signalSpnNameExtend(data);
    }
    if (now.serviceAvailable != was.serviceAvailable)
        emit signalServiceAvailability(now.serviceAvailable);
    if (now.operatorLogo != was.operatorLogo)
        emit signalOperatorLogo(true);
    if (now.homeZone != was.homeZone)
        emit signalHomeZoneName(now.homeZone);
    if (now.tapiBatteryStatus() != was.tapiBatteryStatus())
        emit signalBatteryStatus(TAPI_BATTERY_STATUS_E(now.tapiBatteryStatus()));
    if (now.lowBattery != was.lowBattery) {
        // signalLowBattery fires only when the flag turns to 1, while the status-changed signal
        // fires on every change of the flag.
        if (now.lowBattery == 1)
            emit signalLowBattery();
        emit signalLowBatteryStatusChanged();
    }
    if (now.chargerStatus != was.chargerStatus)
        emit signalChargeStatus(TAPI_CHARGER_STATUS_E(now.chargerStatus));
    if (now.chargeCompleted != was.chargeCompleted)
        emit signalChargeComleted();
    // The level is clamped into the UINT8 range before the cast, so 300 would be sent as 255 and
    // -5 as 0.
    if (now.batteryLevel != was.batteryLevel)
        emit signalBatteryCapacity(UINT8(qBound(0, now.batteryLevel, 255)));
    if (now.callBarring != was.callBarring)
        emit signalCallbarringStatusChanged();
    if (now.callForward != was.callForward)
        emit signalCallForwardStatChanged();
    if (now.gprsAttached != was.gprsAttached)
        emit signalGprsAttached(now.gprsAttached);
    if (now.gprsActivated != was.gprsActivated)
        emit signalGprsActivated(now.gprsActivated);
    // A change of the camp flag alone also re-sends the profile name.
    if (now.wifiCamp != was.wifiCamp || now.wifiProfile != was.wifiProfile)
        emit signalWifiProfileName(now.wifiProfile);
}
