#include "vynphonebackend.h"
#include "systemphone.h"
#include "zlog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QPointer>

namespace {

// The phone as the simulator keeps it: its file, changes announced on the phone channel.
class SimulatedPhone : public VynPhoneBackend
{
public:
    bool isSimulated() const override { return true; }
    VynPhoneState state() override { return VynPhone::readState(); }
};

QPointer<VynPhoneBackend> backend;

VynPhoneBackend *choose()
{
    const QByteArray choice = qgetenv("VYN_PHONE").trimmed().toLower();
    if (VynPhoneBackend::systemRequested()) {
        // Not the default connection: Qt holds back its signals until the event loop first runs
        // and lets later ones overtake them then, so a burst of changes at start could end on
        // an older state.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("vyn-phone"));
        // Without a bus the phone knows nothing, which is what it shows: never the simulation.
        if (!bus.isConnected())
            qCWarning(zlog("platform")).noquote() << "phone: no system bus (" << bus.lastError().message() << ")";
        return new SystemPhone(bus);
    } else if (!choice.isEmpty() && choice != "sim") {
        qCWarning(zlog("platform")) << "phone: VYN_PHONE" << choice << "is neither sim nor system; sim is used";
    }
    return new SimulatedPhone;
}

} // namespace

VynPhoneBackend::VynPhoneBackend(QObject *parent)
    : QObject(parent)
{
}

bool VynPhoneBackend::systemRequested()
{
    return qgetenv("VYN_PHONE").trimmed().toLower() == "system";
}

VynPhoneBackend *VynPhoneBackend::instance()
{
    if (!backend) {
        backend = choose();
        // Goes with the application, like the receiver that follows it.
        if (QCoreApplication::instance())
            backend->setParent(QCoreApplication::instance());
    }
    return backend;
}
