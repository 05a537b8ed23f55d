#ifndef SYSTEMPHONE_H
#define SYSTEMPHONE_H

#include "vynphonebackend.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

class QDBusMessage;
class QDBusServiceWatcher;
class QTimer;

// The phone of a Linux handset: UPower's display device for the battery and charger; the first
// modem of oFono or, where oFono has none, of ModemManager for the radio, registration,
// operator, signal, SIM and incoming messages (and oFono's cell broadcasts); NetworkManager
// for Wi-Fi; timedated for the time zone. Every call is asynchronous.
// A value of the wrong type, or missing, keeps the last good one (logged once per property);
// a service that leaves the bus keeps its last state until it returns. Nothing comes from the
// simulated phone: a service that never answered leaves its part unknown (no operator, no
// bars, "No Service", no battery), as is what none of them knows (call barring, home zone).
class SystemPhone : public VynPhoneBackend
{
    Q_OBJECT
public:
    explicit SystemPhone(const QDBusConnection &bus, QObject *parent = nullptr);
    ~SystemPhone() override;

    bool isSimulated() const override { return false; }
    VynPhoneState state() override;

    static const char *const PowerService;
    static const char *const ModemService;
    static const char *const ModemManagerService;
    static const char *const NetworkService;
    static const char *const TimeService;

    // What reached this program from the services so far: their signals, and the active
    // connections it asked NetworkManager about (for tests and measurements).
    int signalsReceived() const { return m_signalsReceived; }
    int activeConnectionFetches() const { return m_activeFetches; }

private slots:
    void busSignal(const QDBusMessage &message);
    void ownerChanged(const QString &service, const QString &oldOwner, const QString &newOwner);

private:
    struct Battery
    {
        bool known = false;
        double percentage = 100;
        uint warningLevel = 1;
        uint state = 0;
        bool present = true;
    };
    struct Modem
    {
        bool known = false;       // the manager answered
        QString path;             // empty: no modem
        bool online = true;
        bool powered = true;
        QStringList interfaces;
        QString registration = QStringLiteral("unknown");
        QString operatorName;
        int strength = 0;
        bool simPresent = true;
        QString pinRequired = QStringLiteral("none");
        QString providerName;
    };
    // ModemManager's modem as it tells it; read as a Modem by modemOfManager().
    struct ManagedModem
    {
        bool known = false;
        QString path;
        int state = 0;             // MMModemState
        uint failedReason = 0;     // MMModemStateFailedReason
        uint powerState = 0;       // MMModemPowerState
        uint unlockRequired = 0;   // MMModemLock
        int quality = 0;           // percent
        QString simPath;
        uint registration = 4;     // MMModem3gppRegistrationState
        QString operatorName;
        QString operatorCode;
        QString simOperatorName;
    };
    struct ActiveConnection
    {
        QString type;
        QString id;
        uint state = 0;
    };
    struct Network
    {
        bool known = false;
        bool wirelessEnabled = true;
        QHash<QString, ActiveConnection> active;
    };

    using Reply = std::function<void(const QDBusMessage &reply)>;
    void call(const QString &service, const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments, const Reply &onReply);
    // False (and one log line) when the service is not there.
    bool answered(const QString &service, const QDBusMessage &reply);

    void fetch(const QString &service);
    // Every property of one interface, handed to apply; an absent service or a reply of the
    // wrong shape is logged and leaves the state as it was.
    void fetchAll(const QString &service, const QString &path, const QString &interface,
                  const std::function<void(const QVariantMap &)> &apply,
                  const std::function<void()> &unanswered = {});
    void fetchBattery();
    void fetchModems();
    void fetchModem(const QString &path);
    void fetchModemInterface(const QString &interface);
    void fetchManagedModems();
    void fetchManagedSim();
    void fetchNetwork();
    void fetchActiveConnection(const QString &path);
    void fetchTimeZone();

    void applyBattery(const QVariantMap &properties);
    void applyModem(const QString &interface, const QVariantMap &properties);
    void applyManagedModem(const QString &interface, const QVariantMap &properties);
    Modem modemOfManager() const;
    void applyNetwork(const QVariantMap &properties);
    void applyActiveConnection(const QString &path, const QVariantMap &properties);
    void applyTimeZone(const QVariantMap &properties);

    // A property of the wrong type: logged once, the value kept.
    void badValue(const QString &service, const QString &name, const QVariant &value);
    bool takeNumber(const QString &service, const QVariantMap &map, const QString &name, double *value);
    bool takeBool(const QString &service, const QVariantMap &map, const QString &name, bool *value);
    bool takeText(const QString &service, const QVariantMap &map, const QString &name, QString *value);

    void scheduleCompose();
    void compose();

    QDBusConnection m_bus;
    QDBusServiceWatcher *m_watcher;
    QTimer *m_composeTimer;
    // Active connections new to the list, asked about together a moment later: a flood of
    // changes to the list costs a call per connection that stays, not one per change.
    QTimer *m_activeFetchTimer;
    QSet<QString> m_newActive;
    VynPhoneState m_state;
    Battery m_battery;
    Modem m_modem;
    ManagedModem m_managed;
    // Interfaces added or removed come in bursts as a modem starts: read once after them.
    QTimer *m_managedFetchTimer;
    Network m_network;
    int m_signalsReceived = 0;
    int m_activeFetches = 0;
    QSet<QString> m_logged;
};

#endif
