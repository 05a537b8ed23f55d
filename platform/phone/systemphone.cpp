/*
 * Builds the phone's VynPhoneState from system D-Bus services: UPower for the battery, oFono or
 * else ModemManager for the modem, NetworkManager for Wi-Fi and timedated for the time zone. Each
 * service has its own record, which the fetch methods fill from method replies and busSignal
 * updates from change signals. Both go through the apply methods, which take only values of the
 * expected type and otherwise keep the last good one. Every apply schedules compose, which folds
 * the records into one state on a zero-delay timer and emits stateChanged only when that state
 * differs. A battery, modem or network service that answers with an error resets its record to
 * unknown; a time-zone change rewrites TZ and is announced on the local System channel.
 */
#include "systemphone.h"
#include "channelhub.h"
#include "tapi_types.h"
#include "vynchannels.h"
#include "zlog.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QTimeZone>
#include <QTimer>

#include <utility>

#include <ctime>

// These are the well-known bus names of the five services. The watcher follows their owners, and
// fetch() dispatches on them.
const char *const SystemPhone::PowerService = "org.freedesktop.UPower";
const char *const SystemPhone::ModemService = "org.ofono";
const char *const SystemPhone::ModemManagerService = "org.freedesktop.ModemManager1";
const char *const SystemPhone::NetworkService = "org.freedesktop.NetworkManager";
const char *const SystemPhone::TimeService = "org.freedesktop.timedate1";

namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString displayDevicePath = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString deviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
const QString ofonoManager = QStringLiteral("org.ofono.Manager");
const QString ofonoModem = QStringLiteral("org.ofono.Modem");
const QString ofonoRegistration = QStringLiteral("org.ofono.NetworkRegistration");
const QString ofonoSim = QStringLiteral("org.ofono.SimManager");
const QString ofonoBroadcast = QStringLiteral("org.ofono.CellBroadcast");
const QString ofonoMessages = QStringLiteral("org.ofono.MessageManager");
const QString mmPath = QStringLiteral("/org/freedesktop/ModemManager1");
const QString mmModemPrefix = QStringLiteral("/org/freedesktop/ModemManager1/Modem/");
const QString objectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString mmModem = QStringLiteral("org.freedesktop.ModemManager1.Modem");
const QString mm3gpp = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
const QString mmMessaging = QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging");
const QString mmSim = QStringLiteral("org.freedesktop.ModemManager1.Sim");
const QString networkPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString networkInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString activeInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString timePath = QStringLiteral("/org/freedesktop/timedate1");
const QString timeInterface = QStringLiteral("org.freedesktop.timedate1");

// Every method call gives up after this many milliseconds. A timeout arrives as an error reply and
// is handled like a service that did not answer.
const int callTimeout = 10000;
// A cell broadcast is at most 15 pages of 93 characters.
const int maximumBroadcast = 1395;

// UPower's device states and warning levels, NetworkManager's activated connection.
const uint upCharging = 1;
const uint upFullyCharged = 4;
const uint upPendingCharge = 5;
const uint upWarningLow = 3;
const uint nmActivated = 2;

// ModemManager's modem states, failure reasons, power states, locks and 3GPP registrations.
const int mmStateFailed = -1;
const int mmStateLocked = 2;
const int mmStateDisabled = 3;
const int mmStateDisabling = 4;
const uint mmFailedSimMissing = 2;
const uint mmPowerOff = 1;
const uint mmPowerLow = 2;
const uint mmLockSimPin = 2;
const uint mmLockSimPuk = 4;

// Properties often arrive wrapped in a D-Bus variant. unwrap takes out the inner value and returns
// any other value unchanged, so callers can test its type directly.
QVariant unwrap(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

// An a{sv} argument; false for anything else.
bool toMap(const QVariant &value, QVariantMap *map)
{
    // A map Qt already converted is taken directly. A still-marshalled argument is read only when
    // its signature is exactly a{sv`, and each of its values is then unwrapped too.
    const QVariant plain = unwrap(value);
    if (plain.userType() == QMetaType::QVariantMap) {
        *map = plain.toMap();
        return true;
    }
    if (plain.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    const QDBusArgument argument = plain.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a{sv}"))
        return false;
    argument >> *map;
    for (auto it = map->begin(); it != map->end(); ++it)
        it.value() = unwrap(it.value());
    return true;
}

// Only a marshalled "ao" counts. On success the list is replaced by the paths as strings; on
// failure it is left as it was.
bool toPaths(const QVariant &value, QStringList *paths)
{
    const QVariant plain = unwrap(value);
    if (plain.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    const QDBusArgument argument = plain.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("ao"))
        return false;
    QList<QDBusObjectPath> list;
    argument >> list;
    paths->clear();
    for (const QDBusObjectPath &path : list)
        paths->append(path.path());
    return true;
}

// Accepts a string list Qt already converted, or a marshalled "as"; anything else leaves the list
// untouched and returns false.
bool toStrings(const QVariant &value, QStringList *strings)
{
    const QVariant plain = unwrap(value);
    if (plain.userType() == QMetaType::QStringList) {
        *strings = plain.toStringList();
        return true;
    }
    if (plain.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    const QDBusArgument argument = plain.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("as"))
        return false;
    argument >> *strings;
    return true;
}

// Only these numeric types count. A string such as "50" or a bool is rejected, so takeNumber logs
// it instead of converting it.
bool isNumber(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The oFono registration status (or ModemManager's, read as oFono's) as the phone library's
// network status.
int networkStatusOf(const QString &registration)
{
    if (registration == QLatin1String("emergency"))
        return TAPI_NETWORK_STATUS_EMERGENCY_ONLY;
    // Roaming and home registration both become REGISTERED.
    if (registration == QLatin1String("registered") || registration == QLatin1String("roaming"))
        return TAPI_NETWORK_STATUS_REGISTERED;
    if (registration == QLatin1String("searching"))
        return TAPI_NETWORK_STATUS_SEARCHING;
    if (registration == QLatin1String("unregistered"))
        return TAPI_NETWORK_STATUS_NO_SERVICE;
    // The network refused the SIM.
    if (registration == QLatin1String("denied"))
        return TAPI_NETWORK_STATUS_UNREGISTERED_SIM;
    // Unknown: no network the phone could use.
    return TAPI_NETWORK_STATUS_NO_SERVICE;
}

// ModemManager's 3GPP registration state in oFono's words.
QString registrationOf(uint state)
{
    // A state not listed here, 4 included, becomes "unknown", which networkStatusOf then turns
    // into no service.
    switch (state) {
    case 0: // idle: not searching
        return QStringLiteral("unregistered");
    case 1: // home
    case 6: // home, SMS only
    case 9: // home, CSFB not preferred
        return QStringLiteral("registered");
    case 2:
        return QStringLiteral("searching");
    case 3:
        return QStringLiteral("denied");
    case 5: // roaming
    case 7:
    case 10:
        return QStringLiteral("roaming");
    case 8:  // emergency only
    case 11: // attached for restricted local operator services
        return QStringLiteral("emergency");
    default:
        return QStringLiteral("unknown");
    }
}

QString currentZone()
{
    // TZ may start with ':', the POSIX form that names a zone file. The colon is dropped so the
    // name compares with timedated's. Without TZ, Qt's system zone is used.
    QString zone = QString::fromLocal8Bit(qgetenv("TZ"));
    if (zone.startsWith(QLatin1Char(':')))
        zone.remove(0, 1);
    return zone.isEmpty() ? QString::fromUtf8(QTimeZone::systemTimeZoneId()) : zone;
}

} // namespace

SystemPhone::SystemPhone(const QDBusConnection &bus, QObject *parent)
    : VynPhoneBackend(parent)
    , m_bus(bus)
    , m_watcher(new QDBusServiceWatcher(this))
    , m_composeTimer(new QTimer(this))
    , m_activeFetchTimer(new QTimer(this))
    , m_managedFetchTimer(new QTimer(this))
{
    // A burst of changes is folded into one state and one round of signals.
    m_composeTimer->setSingleShot(true);
    m_composeTimer->setInterval(0);
    connect(m_composeTimer, &QTimer::timeout, this, &SystemPhone::compose);
    // New active connections are gathered for 50 ms and then fetched once each. A path that left
    // the list in the meantime is skipped.
    m_activeFetchTimer->setSingleShot(true);
    m_activeFetchTimer->setInterval(50);
    connect(m_activeFetchTimer, &QTimer::timeout, this, [this] {
        // std::exchange empties the pending set before the loop, so paths added during these
        // fetches start a new batch.
        for (const QString &path : std::exchange(m_newActive, {})) {
            if (m_network.active.contains(path))
                fetchActiveConnection(path);
        }
    });

    // While this timer runs, further object-manager signals do not restart it, so a burst of them
    // brings one GetManagedObjects call 50 ms after the first signal.
    m_managedFetchTimer->setSingleShot(true);
    m_managedFetchTimer->setInterval(50);
    connect(m_managedFetchTimer, &QTimer::timeout, this, &SystemPhone::fetchManagedModems);

    const QStringList services { QString::fromLatin1(PowerService), QString::fromLatin1(ModemService),
                                 QString::fromLatin1(ModemManagerService), QString::fromLatin1(NetworkService),
                                 QString::fromLatin1(TimeService) };
    // The watcher reports owner changes of the five services, and ownerChanged refetches a service
    // whenever it gains an owner.
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_watcher->setWatchedServices(services);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &SystemPhone::ownerChanged);

    // Signals are taken whole and checked here, so a signal of an unexpected shape is dropped.
    const char *slot = SLOT(busSignal(QDBusMessage));
    // Only the display device's properties are followed: the combined battery that UPower
    // presents.
    m_bus.connect(QString::fromLatin1(PowerService), displayDevicePath, propertiesInterface,
                  QStringLiteral("PropertiesChanged"), this, slot);
    // oFono's PropertyChanged is taken from any object path; busSignal drops those that do not
    // come from the current modem.
    for (const QString &interface : { ofonoManager, ofonoModem, ofonoRegistration, ofonoSim }) {
        m_bus.connect(QString::fromLatin1(ModemService), QString(), interface, QStringLiteral("PropertyChanged"),
                      this, slot);
    }
    m_bus.connect(QString::fromLatin1(ModemService), QStringLiteral("/"), ofonoManager, QStringLiteral("ModemAdded"),
                  this, slot);
    m_bus.connect(QString::fromLatin1(ModemService), QStringLiteral("/"), ofonoManager,
                  QStringLiteral("ModemRemoved"), this, slot);
    m_bus.connect(QString::fromLatin1(ModemService), QString(), ofonoBroadcast, QStringLiteral("IncomingBroadcast"),
                  this, slot);
    m_bus.connect(QString::fromLatin1(ModemService), QString(), ofonoBroadcast,
                  QStringLiteral("EmergencyBroadcast"), this, slot);
    m_bus.connect(QString::fromLatin1(ModemService), QString(), ofonoMessages, QStringLiteral("IncomingMessage"), this,
                  slot);
    const QString manager = QString::fromLatin1(ModemManagerService);
    // Changes to ModemManager's object tree only trigger the debounced full refetch in busSignal.
    for (const char *member : { "InterfacesAdded", "InterfacesRemoved" })
        m_bus.connect(manager, mmPath, objectManager, QString::fromLatin1(member), this, slot);
    for (const QString &interface : { mmModem, mm3gpp, mmSim }) {
        // The argument match admits only PropertiesChanged whose first argument names this
        // interface, so no other ModemManager interface reaches busSignal.
        m_bus.connect(manager, QString(), propertiesInterface, QStringLiteral("PropertiesChanged"), { interface },
                      QString(), this, slot);
    }
    // Messaging's Added is taken from any modem; busSignal keeps only the current modem's.
    m_bus.connect(manager, QString(), mmMessaging, QStringLiteral("Added"), this, slot);
    // Only the manager's own properties and the active connections': the bus leaves out every
    // other object's (an access point's signal strength, a device's counters), which would wake
    // the program all day for nothing.
    m_bus.connect(QString::fromLatin1(NetworkService), networkPath, propertiesInterface,
                  QStringLiteral("PropertiesChanged"), { networkInterface }, QString(), this, slot);
    // Active connections are taken on any path; busSignal applies only those listed in
    // m_network.active.
    m_bus.connect(QString::fromLatin1(NetworkService), QString(), propertiesInterface,
                  QStringLiteral("PropertiesChanged"), { activeInterface }, QString(), this, slot);
    m_bus.connect(QString::fromLatin1(TimeService), timePath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                  this, slot);

    // Until the services answer, the phone knows nothing.
    compose();
    // A service absent at start answers with an error, which resets its record to unknown, and it
    // is fetched again when it appears.
    for (const QString &service : services)
        fetch(service);
}

SystemPhone::~SystemPhone() = default;

// This is the last composed state. Between an apply and the compose timer firing, it still shows
// the values before the change.
VynPhoneState SystemPhone::state()
{
    return m_state;
}

void SystemPhone::call(const QString &service, const QString &path, const QString &interface, const QString &method,
                       const QVariantList &arguments, const Reply &onReply)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // The watcher is a child of this object, so it goes away with it, and the context in connect
    // drops replies that arrive after that.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [onReply](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        // onReply always receives a message; on failure or timeout it is an error message, which
        // callers test with answered() or the message type.
        onReply(finished->reply());
    });
}

bool SystemPhone::answered(const QString &service, const QDBusMessage &reply)
{
    // Only a proper reply counts. The warning is logged once per service until the service
    // reappears, because ownerChanged removes the key.
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    const QString key = QStringLiteral("absent ") + service;
    if (!m_logged.contains(key)) {
        m_logged.insert(key);
        qCWarning(zlog("platform")).noquote()
                << QStringLiteral("phone: %1 did not answer (%2); what it tells stays unknown")
                           .arg(service, reply.errorName());
    }
    return false;
}

void SystemPhone::ownerChanged(const QString &service, const QString &, const QString &newOwner)
{
    // A service that leaves keeps its last values in the state. No reset happens until a later
    // fetch fails.
    if (newOwner.isEmpty()) {
        qCWarning(zlog("platform")).noquote()
                << QStringLiteral("phone: %1 left the bus; its last state stays").arg(service);
        return;
    }
    // A new owner, whether a restart or a late start, re-arms the absence warning and rereads
    // everything that service provides.
    m_logged.remove(QStringLiteral("absent ") + service);
    fetch(service);
}

void SystemPhone::fetch(const QString &service)
{
    // Any other service name falls through and does nothing.
    if (service == QLatin1String(PowerService))
        fetchBattery();
    else if (service == QLatin1String(ModemService))
        fetchModems();
    else if (service == QLatin1String(ModemManagerService))
        fetchManagedModems();
    else if (service == QLatin1String(NetworkService))
        fetchNetwork();
    else if (service == QLatin1String(TimeService))
        fetchTimeZone();
}

void SystemPhone::fetchAll(const QString &service, const QString &path, const QString &interface,
                           const std::function<void(const QVariantMap &)> &apply,
                           const std::function<void()> &unanswered)
{
    // GetAll reads every property of one interface. apply gets the plain a{sv} map, and
    // unanswered, when it is given, runs on an error reply.
    call(service, path, propertiesInterface, QStringLiteral("GetAll"), { interface },
         [this, service, apply, unanswered](const QDBusMessage &reply) {
             QVariantMap properties;
             if (!answered(service, reply)) {
                 if (unanswered)
                     unanswered();
                 return;
             }
             // An empty or malformed reply is logged once and leaves the record as it was, unlike
             // an error reply.
             if (reply.arguments().isEmpty() || !toMap(reply.arguments().constFirst(), &properties)) {
                 badValue(service, QStringLiteral("GetAll"), QVariant());
                 return;
             }
             apply(properties);
         });
}

void SystemPhone::fetchBattery()
{
    // A service on the bus that does not answer knows nothing: what an earlier one said goes.
    fetchAll(QString::fromLatin1(PowerService), displayDevicePath, deviceInterface,
             [this](const QVariantMap &properties) { applyBattery(properties); },
             [this] {
                 // A default Battery is unknown, so compose sets batteryShown to false and the
                 // battery disappears from the state.
                 m_battery = Battery();
                 scheduleCompose();
             });
}

void SystemPhone::fetchModems()
{
    const QString service = QString::fromLatin1(ModemService);
    // GetModems lists every modem with its properties; only the first one listed is followed.
    call(service, QStringLiteral("/"), ofonoManager, QStringLiteral("GetModems"), {},
         [this, service](const QDBusMessage &reply) {
             if (!answered(service, reply)) {
                 m_modem = Modem();
                 scheduleCompose();
                 return;
             }
             const QVariant first = reply.arguments().value(0);
             // The signature check comes before the array is read, because reading a different
             // shape would yield garbage.
             if (first.userType() != qMetaTypeId<QDBusArgument>()
                 || first.value<QDBusArgument>().currentSignature() != QLatin1String("a(oa{sv})")) {
                 badValue(service, QStringLiteral("GetModems"), first);
                 return;
             }
             const QDBusArgument argument = first.value<QDBusArgument>();
             QString firstModem;
             QVariantMap firstProperties;
             argument.beginArray();
             while (!argument.atEnd()) {
                 QDBusObjectPath path;
                 QVariantMap properties;
                 argument.beginStructure();
                 argument >> path >> properties;
                 argument.endStructure();
                 if (firstModem.isEmpty()) {
                     firstModem = path.path();
                     firstProperties = properties;
                 }
             }
             argument.endArray();
             m_modem.known = true;
             // A different first modem, or none at all (an empty path), starts a fresh record, so
             // the old modem's values do not leak into the new one. known is set again because a
             // default record is unknown.
             if (firstModem != m_modem.path) {
                 const Modem fresh;
                 m_modem = fresh;
                 m_modem.known = true;
                 m_modem.path = firstModem;
             }
             // Every interface is read afresh: oFono may have come back with another state.
             m_modem.interfaces.clear();
             // With no modem the path stays empty, and compose may then fall back to
             // ModemManager's modem.
             if (!firstModem.isEmpty())
                 fetchModem(firstModem);
             scheduleCompose();
         });
}

void SystemPhone::fetchModem(const QString &path)
{
    const QString service = QString::fromLatin1(ModemService);
    call(service, path, ofonoModem, QStringLiteral("GetProperties"), {}, [this, service, path](const QDBusMessage &reply) {
        QVariantMap properties;
        // The path is checked before answered(), so a reply for a modem that is no longer current
        // is dropped without logging.
        if (path != m_modem.path || !answered(service, reply))
            return;
        if (!toMap(reply.arguments().value(0), &properties)) {
            badValue(service, QStringLiteral("Modem"), QVariant());
            return;
        }
        // fetchModems cleared the interface list, so the Interfaces property here makes applyModem
        // fetch registration and SIM afresh.
        applyModem(ofonoModem, properties);
    });
}

void SystemPhone::fetchModemInterface(const QString &interface)
{
    const QString service = QString::fromLatin1(ModemService);
    // The path is captured when the call is made, so a reply is applied only if the same modem is
    // still current.
    const QString path = m_modem.path;
    call(service, path, interface, QStringLiteral("GetProperties"), {},
         [this, service, path, interface](const QDBusMessage &reply) {
             QVariantMap properties;
             // An interface not there yet answers with an error; it is asked again once listed.
             if (path != m_modem.path || reply.type() != QDBusMessage::ReplyMessage)
                 return;
             if (!toMap(reply.arguments().value(0), &properties)) {
                 badValue(service, interface, QVariant());
                 return;
             }
             applyModem(interface, properties);
         });
}

void SystemPhone::fetchManagedModems()
{
    const QString service = QString::fromLatin1(ModemManagerService);
    call(service, mmPath, objectManager, QStringLiteral("GetManagedObjects"), {},
         [this, service](const QDBusMessage &reply) {
             if (!answered(service, reply)) {
                 // An error clears ModemManager's record to unknown, so compose falls back to
                 // oFono's record.
                 m_managed = ManagedModem();
                 scheduleCompose();
                 return;
             }
             const QVariant first = reply.arguments().value(0);
             // The whole tree is path → interface → properties. Any other shape is logged and the
             // record is left as it was.
             if (first.userType() != qMetaTypeId<QDBusArgument>()
                 || first.value<QDBusArgument>().currentSignature() != QLatin1String("a{oa{sa{sv}}}")) {
                 badValue(service, QStringLiteral("GetManagedObjects"), first);
                 return;
             }
             // Every modem's interfaces by path; the first modem in path order is the phone's.
             QMap<QString, QMap<QString, QVariantMap>> modems;
             const QDBusArgument argument = first.value<QDBusArgument>();
             argument.beginMap();
             while (!argument.atEnd()) {
                 QDBusObjectPath path;
                 QMap<QString, QVariantMap> interfaces;
                 argument.beginMapEntry();
                 argument >> path;
                 argument.beginMap();
                 while (!argument.atEnd()) {
                     QString interface;
                     QVariantMap properties;
                     argument.beginMapEntry();
                     argument >> interface >> properties;
                     argument.endMapEntry();
                     interfaces.insert(interface, properties);
                 }
                 argument.endMap();
                 argument.endMapEntry();
                 // Only objects under the Modem/ prefix that carry the modem interface count, so
                 // SIM and bearer objects are skipped.
                 if (path.path().startsWith(mmModemPrefix) && interfaces.contains(mmModem))
                     modems.insert(path.path(), interfaces);
             }
             argument.endMap();

             // QMap orders keys as strings, so ".../Modem/10" sorts before ".../Modem/2" and would
             // be chosen.
             const QString path = modems.isEmpty() ? QString() : modems.firstKey();
             // The record is reset when the modem changes, or when it was unknown after an error,
             // so no stale value survives.
             if (path != m_managed.path || !m_managed.known) {
                 m_managed = ManagedModem();
                 m_managed.path = path;
             }
             m_managed.known = true;
             if (!path.isEmpty()) {
                 const QString simBefore = m_managed.simPath;
                 const QMap<QString, QVariantMap> interfaces = modems.value(path);
                 for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it) {
                     QVariantMap properties = it.value();
                     // Values in this tree come wrapped, while applyManagedModem type-checks plain
                     // values, so they are unwrapped here.
                     for (auto value = properties.begin(); value != properties.end(); ++value)
                         value.value() = unwrap(value.value());
                     applyManagedModem(it.key(), properties);
                 }
                 // A changed SIM path was already fetched inside applyManagedModem. Only an
                 // unchanged path is fetched again here, so each refresh reads the SIM once.
                 if (m_managed.simPath == simBefore)
                     fetchManagedSim();
             }
             scheduleCompose();
         });
}

void SystemPhone::fetchManagedSim()
{
    const QString path = m_managed.simPath;
    // An empty path or "/" means there is no SIM object, so nothing is asked.
    if (path.isEmpty() || path == QLatin1String("/"))
        return;
    const QString service = QString::fromLatin1(ModemManagerService);
    call(service, path, propertiesInterface, QStringLiteral("GetAll"), { mmSim },
         [this, path](const QDBusMessage &reply) {
             QVariantMap properties;
             // The reply is dropped if the SIM changed meanwhile. Errors and odd shapes are
             // ignored without logging.
             if (path != m_managed.simPath || reply.type() != QDBusMessage::ReplyMessage
                 || !toMap(reply.arguments().value(0), &properties))
                 return;
             applyManagedModem(mmSim, properties);
         });
}

void SystemPhone::fetchNetwork()
{
    fetchAll(QString::fromLatin1(NetworkService), networkPath, networkInterface,
             [this](const QVariantMap &properties) { applyNetwork(properties); },
             [this] {
                 m_network = Network();
                 scheduleCompose();
             });
}

void SystemPhone::fetchActiveConnection(const QString &path)
{
    const QString service = QString::fromLatin1(NetworkService);
    ++m_activeFetches;
    call(service, path, propertiesInterface, QStringLiteral("GetAll"), { activeInterface },
         [this, path](const QDBusMessage &reply) {
             QVariantMap properties;
             // The reply is dropped if the connection left the active list while the call was out.
             if (!m_network.active.contains(path) || reply.type() != QDBusMessage::ReplyMessage
                 || !toMap(reply.arguments().value(0), &properties))
                 return;
             applyActiveConnection(path, properties);
         });
}

void SystemPhone::fetchTimeZone()
{
    // There is no unanswered handler: without timedated, TZ stays as it is.
    fetchAll(QString::fromLatin1(TimeService), timePath, timeInterface,
             [this](const QVariantMap &properties) { applyTimeZone(properties); });
}

void SystemPhone::busSignal(const QDBusMessage &message)
{
    ++m_signalsReceived;
    const QString interface = message.interface();
    const QString member = message.member();
    const QList<QVariant> arguments = message.arguments();

    // PropertiesChanged carries the interface name, the changed values as a{sv} and the names of
    // invalidated properties as "as".
    if (member == QLatin1String("PropertiesChanged") && interface == propertiesInterface) {
        QVariantMap changed;
        if (arguments.size() < 2 || !toMap(arguments.at(1), &changed))
            return;
        const QString ofInterface = arguments.at(0).toString();
        QStringList invalidated;
        if (arguments.size() > 2)
            toStrings(arguments.at(2), &invalidated);
        if (ofInterface == deviceInterface) {
            applyBattery(changed);
        } else if (ofInterface == networkInterface && message.path() == networkPath) {
            applyNetwork(changed);
        } else if (ofInterface == activeInterface && m_network.active.contains(message.path())) {
            applyActiveConnection(message.path(), changed);
        } else if ((ofInterface == mmModem || ofInterface == mm3gpp) && !m_managed.path.isEmpty()
                   && message.path() == m_managed.path) {
            // The modem and 3GPP updates are taken only from the current ModemManager modem, and
            // SIM updates only from its current SIM.
            applyManagedModem(ofInterface, changed);
        } else if (ofInterface == mmSim && !m_managed.simPath.isEmpty() && message.path() == m_managed.simPath) {
            applyManagedModem(ofInterface, changed);
        } else if (ofInterface == timeInterface) {
            applyTimeZone(changed);
            // timedated may only name the property; then it is asked for.
            if (invalidated.contains(QLatin1String("Timezone")))
                fetchTimeZone();
        }
        return;
    }

    // InterfacesAdded and InterfacesRemoved are not applied as deltas. They only start the
    // debounce, after which the whole tree is read again.
    if (interface == objectManager) {
        if (!m_managedFetchTimer->isActive())
            m_managedFetchTimer->start();
        return;
    }
    if (interface == mmMessaging) {
        // Only messages of the current ModemManager modem count. Added with the received flag
        // false emits nothing.
        if (message.path() != m_managed.path || m_managed.path.isEmpty())
            return;
        // Added(o path, b received): one signal a message, at its first part.
        if (member != QLatin1String("Added") || arguments.size() != 2
            || arguments.at(1).userType() != QMetaType::Bool) {
            badValue(QString::fromLatin1(ModemManagerService), member, arguments.value(1));
            return;
        }
        if (arguments.at(1).toBool())
            emit incomingMessage();
        return;
    }
    // Any change in oFono's modem list rereads the list and possibly switches modems.
    if (member == QLatin1String("ModemAdded") || member == QLatin1String("ModemRemoved")) {
        fetchModems();
        return;
    }
    // The remaining oFono signals count only from the current modem.
    if (message.path() != m_modem.path || m_modem.path.isEmpty())
        return;
    if (member == QLatin1String("PropertyChanged")) {
        if (arguments.size() != 2 || arguments.at(0).userType() != QMetaType::QString)
            return;
        QVariantMap changed;
        // A single PropertyChanged becomes a one-entry map, so applyModem handles full and single
        // updates alike.
        changed.insert(arguments.at(0).toString(), unwrap(arguments.at(1)));
        applyModem(interface, changed);
    } else if (member == QLatin1String("IncomingBroadcast") || member == QLatin1String("EmergencyBroadcast")) {
        if (arguments.isEmpty() || arguments.at(0).userType() != QMetaType::QString) {
            badValue(QString::fromLatin1(ModemService), member, arguments.value(0));
            return;
        }
        // The text is capped at maximumBroadcast characters, serialised as a QString with
        // QDataStream and sent on the local StatusText channel.
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << arguments.at(0).toString().left(maximumBroadcast);
        ChannelHub::instance()->sendLocal(VynChannel::StatusText, VynMessage::CellBroadcast, payload);
    } else if (member == QLatin1String("IncomingMessage")) {
        if (arguments.isEmpty() || arguments.at(0).userType() != QMetaType::QString) {
            badValue(QString::fromLatin1(ModemService), member, arguments.value(0));
            return;
        }
        // The message content is not passed on; listeners learn only that a message arrived.
        emit incomingMessage();
    }
}

void SystemPhone::badValue(const QString &service, const QString &name, const QVariant &value)
{
    // Each service and name pair is logged once for the life of the object. applyTimeZone puts the
    // zone in the name, so each distinct bad zone is logged once.
    const QString key = service + QLatin1Char(' ') + name;
    if (m_logged.contains(key))
        return;
    m_logged.insert(key);
    qCWarning(zlog("platform")).noquote()
            << QStringLiteral("phone: %1 sent %2 as %3; its last good value stays")
                       .arg(service, name, QString::fromLatin1(value.typeName() ? value.typeName() : "nothing"));
}

bool SystemPhone::takeNumber(const QString &service, const QVariantMap &map, const QString &name, double *value)
{
    // An absent key returns false silently. A wrong type or a non-finite number is logged. On
    // false, the target keeps its value.
    const auto it = map.constFind(name);
    if (it == map.constEnd())
        return false;
    if (!isNumber(*it)) {
        badValue(service, name, *it);
        return false;
    }
    const double number = it->toDouble();
    if (!qIsFinite(number)) {
        badValue(service, name, *it);
        return false;
    }
    *value = number;
    return true;
}

bool SystemPhone::takeBool(const QString &service, const QVariantMap &map, const QString &name, bool *value)
{
    const auto it = map.constFind(name);
    if (it == map.constEnd())
        return false;
    // The type check is strict: a number 0 or 1 is rejected, not read as a bool.
    if (it->userType() != QMetaType::Bool) {
        badValue(service, name, *it);
        return false;
    }
    *value = it->toBool();
    return true;
}

bool SystemPhone::takeText(const QString &service, const QVariantMap &map, const QString &name, QString *value)
{
    const auto it = map.constFind(name);
    if (it == map.constEnd())
        return false;
    if (it->userType() != QMetaType::QString) {
        badValue(service, name, *it);
        return false;
    }
    *value = it->toString();
    return true;
}

void SystemPhone::applyBattery(const QVariantMap &properties)
{
    const QString service = QString::fromLatin1(PowerService);
    double number = 0;
    // Updates are partial: only the keys present change. A Percentage of 150 is stored as 100.
    if (takeNumber(service, properties, QStringLiteral("Percentage"), &number))
        m_battery.percentage = qBound(0.0, number, 100.0);
    if (takeNumber(service, properties, QStringLiteral("WarningLevel"), &number))
        m_battery.warningLevel = uint(qBound(0.0, number, 100.0));
    if (takeNumber(service, properties, QStringLiteral("State"), &number))
        m_battery.state = uint(qBound(0.0, number, 100.0));
    takeBool(service, properties, QStringLiteral("IsPresent"), &m_battery.present);
    // The battery counts as known after any answer or signal, even one that carried no usable key.
    m_battery.known = true;
    scheduleCompose();
}

void SystemPhone::applyModem(const QString &interface, const QVariantMap &properties)
{
    const QString service = QString::fromLatin1(ModemService);
    if (interface == ofonoModem) {
        takeBool(service, properties, QStringLiteral("Online"), &m_modem.online);
        takeBool(service, properties, QStringLiteral("Powered"), &m_modem.powered);
        const auto listed = properties.constFind(QStringLiteral("Interfaces"));
        QStringList interfaces;
        if (listed != properties.constEnd()) {
            if (!toStrings(*listed, &interfaces)) {
                badValue(service, QStringLiteral("Interfaces"), *listed);
            } else {
                // Interfaces come and go as the modem powers up; a new one is read at once.
                for (const QString &name : { ofonoRegistration, ofonoSim }) {
                    // Interfaces come and go as the modem powers up. Only registration and SIM
                    // interfaces that are newly listed are fetched.
                    if (interfaces.contains(name) && !m_modem.interfaces.contains(name))
                        fetchModemInterface(name);
                }
                // The list is replaced whole, so an interface that drops off and comes back is
                // fetched again.
                m_modem.interfaces = interfaces;
            }
        }
    } else if (interface == ofonoRegistration) {
        takeText(service, properties, QStringLiteral("Status"), &m_modem.registration);
        takeText(service, properties, QStringLiteral("Name"), &m_modem.operatorName);
        double strength = 0;
        if (takeNumber(service, properties, QStringLiteral("Strength"), &strength))
            m_modem.strength = int(qBound(0.0, strength, 100.0));
    } else if (interface == ofonoSim) {
        takeBool(service, properties, QStringLiteral("Present"), &m_modem.simPresent);
        takeText(service, properties, QStringLiteral("PinRequired"), &m_modem.pinRequired);
        takeText(service, properties, QStringLiteral("ServiceProviderName"), &m_modem.providerName);
    } else {
        // Other oFono interfaces leave the state alone and schedule no compose.
        return;
    }
    scheduleCompose();
}

void SystemPhone::applyManagedModem(const QString &interface, const QVariantMap &properties)
{
    const QString service = QString::fromLatin1(ModemManagerService);
    double number = 0;
    if (interface == mmModem) {
        // The lower bound is -1 so that the failed state survives the bounding.
        if (takeNumber(service, properties, QStringLiteral("State"), &number))
            m_managed.state = int(qBound(-1.0, number, 100.0));
        if (takeNumber(service, properties, QStringLiteral("StateFailedReason"), &number))
            m_managed.failedReason = uint(qBound(0.0, number, 100.0));
        if (takeNumber(service, properties, QStringLiteral("PowerState"), &number))
            m_managed.powerState = uint(qBound(0.0, number, 100.0));
        if (takeNumber(service, properties, QStringLiteral("UnlockRequired"), &number))
            m_managed.unlockRequired = uint(qBound(0.0, number, 100.0));
        const auto quality = properties.constFind(QStringLiteral("SignalQuality"));
        if (quality != properties.constEnd()) {
            // (ub): the percentage, and whether it is recent.
            const QVariant plain = unwrap(*quality);
            // SignalQuality is a (ub) pair; only the percentage is used, capped at 100.
            if (plain.userType() == qMetaTypeId<QDBusArgument>()
                && plain.value<QDBusArgument>().currentSignature() == QLatin1String("(ub)")) {
                const QDBusArgument argument = plain.value<QDBusArgument>();
                uint percent = 0;
                bool recent = false;
                argument.beginStructure();
                argument >> percent >> recent;
                argument.endStructure();
                m_managed.quality = int(qMin(percent, 100u));
            } else {
                badValue(service, QStringLiteral("SignalQuality"), plain);
            }
        }
        const auto sim = properties.constFind(QStringLiteral("Sim"));
        if (sim != properties.constEnd()) {
            const QVariant plain = unwrap(*sim);
            // A new SIM path clears the previous SIM's operator name and fetches the new SIM. The
            // same path changes nothing.
            if (plain.userType() != qMetaTypeId<QDBusObjectPath>()) {
                badValue(service, QStringLiteral("Sim"), plain);
            } else if (plain.value<QDBusObjectPath>().path() != m_managed.simPath) {
                m_managed.simPath = plain.value<QDBusObjectPath>().path();
                m_managed.simOperatorName.clear();
                fetchManagedSim();
            }
        }
    } else if (interface == mm3gpp) {
        if (takeNumber(service, properties, QStringLiteral("RegistrationState"), &number))
            m_managed.registration = uint(qBound(0.0, number, 100.0));
        takeText(service, properties, QStringLiteral("OperatorName"), &m_managed.operatorName);
        takeText(service, properties, QStringLiteral("OperatorCode"), &m_managed.operatorCode);
    } else if (interface == mmSim) {
        takeText(service, properties, QStringLiteral("OperatorName"), &m_managed.simOperatorName);
    } else {
        return;
    }
    scheduleCompose();
}

SystemPhone::Modem SystemPhone::modemOfManager() const
{
    // Turns ModemManager's record into an oFono-shaped Modem, so compose can treat both services
    // alike.
    Modem modem;
    modem.known = m_managed.known;
    modem.path = m_managed.path;
    // Disabled by the user or in low power: the radio is off (airplane mode when Wi-Fi is off too).
    modem.online = m_managed.state != mmStateDisabled && m_managed.state != mmStateDisabling
            && m_managed.powerState != mmPowerOff && m_managed.powerState != mmPowerLow;
    // powered is always true here; online alone carries the radio-off states.
    modem.powered = true;
    // For example, 3GPP state 1 gives "registered", which compose turns into REGISTERED.
    modem.registration = registrationOf(m_managed.registration);
    // A network without a name of its own is named by its code (MCC and MNC).
    modem.operatorName = m_managed.operatorName.isEmpty() ? m_managed.operatorCode : m_managed.operatorName;
    modem.strength = m_managed.quality;
    // The SIM counts as present unless the modem failed for a missing SIM or the SIM path is "/".
    modem.simPresent = !(m_managed.state == mmStateFailed && m_managed.failedReason == mmFailedSimMissing)
            && m_managed.simPath != QLatin1String("/");
    // A modem that is locked, or needs a PIN or PUK, reports "pin". compose treats any value other
    // than "none" as emergency only.
    const bool locked = m_managed.state == mmStateLocked || m_managed.unlockRequired == mmLockSimPin
            || m_managed.unlockRequired == mmLockSimPuk;
    modem.pinRequired = locked ? QStringLiteral("pin") : QStringLiteral("none");
    modem.providerName = m_managed.simOperatorName;
    return modem;
}

void SystemPhone::applyNetwork(const QVariantMap &properties)
{
    const QString service = QString::fromLatin1(NetworkService);
    takeBool(service, properties, QStringLiteral("WirelessEnabled"), &m_network.wirelessEnabled);
    const auto listed = properties.constFind(QStringLiteral("ActiveConnections"));
    if (listed != properties.constEnd()) {
        QStringList paths;
        // A malformed list is logged, and the known connections stay as they were.
        if (!toPaths(*listed, &paths)) {
            badValue(service, QStringLiteral("ActiveConnections"), *listed);
        } else {
            // Only a connection not known yet is asked about: the others follow their own
            // signals, so a flood of changes to the list costs no more calls than new entries.
            QHash<QString, ActiveConnection> kept;
            QStringList added;
            for (const QString &path : paths) {
                const auto known = m_network.active.constFind(path);
                if (known == m_network.active.constEnd())
                    added << path;
                // Listed connections keep their values, new ones start empty until fetched, and
                // those no longer listed are dropped.
                kept.insert(path, known == m_network.active.constEnd() ? ActiveConnection() : *known);
            }
            m_network.active = kept;
            for (const QString &path : std::as_const(added))
                m_newActive.insert(path);
            // The timer is started only when it is idle, so additions within 50 ms share one
            // batch.
            if (!m_newActive.isEmpty() && !m_activeFetchTimer->isActive())
                m_activeFetchTimer->start();
        }
    }
    m_network.known = true;
    scheduleCompose();
}

void SystemPhone::applyActiveConnection(const QString &path, const QVariantMap &properties)
{
    const QString service = QString::fromLatin1(NetworkService);
    // operator[] would create an entry, but both callers pass only paths already in the list.
    ActiveConnection &connection = m_network.active[path];
    takeText(service, properties, QStringLiteral("Type"), &connection.type);
    takeText(service, properties, QStringLiteral("Id"), &connection.id);
    double state = 0;
    if (takeNumber(service, properties, QStringLiteral("State"), &state))
        connection.state = uint(qBound(0.0, state, 100.0));
    scheduleCompose();
}

void SystemPhone::applyTimeZone(const QVariantMap &properties)
{
    QString zone;
    // A change that does not carry the zone is ignored here; busSignal then fetches it if it was
    // invalidated.
    if (!takeText(QString::fromLatin1(TimeService), properties, QStringLiteral("Timezone"), &zone))
        return;
    zone = zone.trimmed();
    // An empty zone, or one Qt does not know, is logged and not applied.
    if (zone.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(zone.toUtf8())) {
        badValue(QString::fromLatin1(TimeService), QStringLiteral("Timezone ") + zone.left(64), zone);
        return;
    }
    // An unchanged zone is neither set nor announced again.
    if (zone == currentZone())
        return;
    // The zone of this process, as TZ gives it at the start.
    qputenv("TZ", zone.toUtf8());
    // tzset makes the C library's local time follow the new TZ at once.
    tzset();
    // The local announcement tells this process's clients to reread time and zone.
    ChannelHub::instance()->sendLocal(VynChannel::System, VynMessage::TimeInfoChanged, QByteArray());
}

void SystemPhone::scheduleCompose()
{
    // Every apply in one pass of the event loop ends in a single compose.
    if (!m_composeTimer->isActive())
        m_composeTimer->start();
}

void SystemPhone::compose()
{
    // Nothing comes from the simulated phone: what no service has told shows as unknown (no
    // operator, no bars, "No Service", no battery) until the service answers.
    VynPhoneState next;
    // Modem fields start as no service, so a state with no known modem shows no operator and no
    // bars.
    next.networkStatus = TAPI_NETWORK_STATUS_NO_SERVICE;
    next.serviceAvailable = false;
    next.serviceName.clear();
    next.signal = 0;
    // The battery is shown only once UPower has answered.
    next.batteryShown = m_battery.known;
    if (m_battery.known) {
        if (!m_battery.present) {
            // Mains only: nothing to warn about.
            next.batteryLevel = 4;
            // Without a battery the phone is on mains, so it shows full bars, is never low and is
            // always connected to a charger.
            next.lowBattery = 0;
            next.batteryStatus = TAPI_BATTERY_STATUS_NORMAL;
            next.chargerStatus = TAPI_CHARGER_CONNECTED;
            next.chargingStatus = 0;
            next.chargeCompleted = 0;
        } else {
            // The percentage is turned into 0 to 4 bars: 55% gives 2, 19% gives 0, and 100% gives
            // 5, which is bounded to 4.
            next.batteryLevel = qBound(0, int(m_battery.percentage) / 20, 4);
            // A UPower warning level of 3 or above marks the battery as low.
            next.lowBattery = m_battery.warningLevel >= upWarningLow ? 1 : 0;
            // The battery and the charger are two fields, as in the simulated phone.
            next.batteryStatus = TAPI_BATTERY_STATUS_NORMAL;
            // Charging is set only in UPower's charging state, while a charger counts as plugged
            // in when charging, fully charged or pending charge.
            next.chargingStatus = m_battery.state == upCharging ? TAPI_BATTERY_STATUS_CHARGING : 0;
            const bool plugged = m_battery.state == upCharging || m_battery.state == upFullyCharged
                    || m_battery.state == upPendingCharge;
            next.chargerStatus = plugged ? TAPI_CHARGER_CONNECTED : TAPI_CHARGER_DISCONNECTED;
            next.chargeCompleted = m_battery.state == upFullyCharged ? 1 : 0;
        }
    }
    // Without NetworkManager the Wi-Fi fields keep the values of a default VynPhoneState.
    if (m_network.known) {
        next.wifiCamp = 0;
        next.wifiProfile.clear();
        // The first activated wireless connection met names the profile. QHash order is
        // unspecified, so with two such connections either may be shown.
        for (const ActiveConnection &connection : std::as_const(m_network.active)) {
            if (connection.type == QLatin1String("802-11-wireless") && connection.state == nmActivated) {
                next.wifiCamp = 1;
                next.wifiProfile = connection.id;
                break;
            }
        }
    }
    // oFono's modem where it has one, else ModemManager's; either service answering without a
    // modem means there is none.
    const Modem managed = modemOfManager();
    // oFono's record is used when it has a modem or when ModemManager has not answered; otherwise
    // ModemManager's record is used. For example, with oFono absent and ModemManager listing a
    // modem, the managed modem is used.
    const Modem &modem = !m_modem.path.isEmpty() || !managed.known ? m_modem : managed;
    if (modem.known) {
        const bool hasModem = !modem.path.isEmpty();
        // A known record with an empty path means the service answered without a modem, which
        // counts as no service.
        const bool online = hasModem && modem.online && modem.powered;
        // Airplane mode is every radio off: the modem and, where NetworkManager says so, Wi-Fi.
        const bool wireless = m_network.known ? m_network.wirelessEnabled : next.wifiCamp != 0;
        // Airplane mode needs a modem that is offline and Wi-Fi that is off. Without
        // NetworkManager, Wi-Fi counts as on only if a wireless camp was found. A modem that is
        // offline while Wi-Fi is on gives rfMode 1.
        next.airplaneMode = hasModem && !online && !wireless;
        next.rfMode = hasModem && !online && !next.airplaneMode ? 1 : 0;
        int status = hasModem ? networkStatusOf(modem.registration) : int(TAPI_NETWORK_STATUS_NO_SERVICE);
        // Without a usable SIM only emergency calls go through.
        if (hasModem && (!modem.simPresent || modem.pinRequired != QLatin1String("none")))
            status = TAPI_NETWORK_STATUS_EMERGENCY_ONLY;
        // A missing SIM or a PIN request turns any registration into emergency only.
        next.networkStatus = status;
        next.serviceAvailable = status == TAPI_NETWORK_STATUS_REGISTERED;
        // Both names are cut to UTIL_PROVIDER_NAME_SIZE characters.
        next.serviceName = modem.operatorName.left(UTIL_PROVIDER_NAME_SIZE);
        next.spnName = modem.providerName.left(UTIL_PROVIDER_NAME_SIZE);
        next.spnDisplay = 1;
        // Bars are shown only when registered, rounding the strength up in steps of 20: 0 gives 0,
        // 1 gives 1, 21 gives 2, and 100 gives 5.
        next.signal = status == TAPI_NETWORK_STATUS_REGISTERED ? qBound(0, (modem.strength + 19) / 20, 5) : 0;
    }
    // An unchanged state emits nothing, so listeners react only to real differences.
    if (next == m_state)
        return;
    m_state = next;
    emit stateChanged();
}
