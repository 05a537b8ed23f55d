#include "vyncompass.h"
#include "vynphonebackend.h"
#include "zlog.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <cmath>

namespace {

const char service[] = "net.hadess.SensorProxy";
const char compassInterface[] = "net.hadess.SensorProxy.Compass";
const char mainInterface[] = "net.hadess.SensorProxy";
const char propertiesInterface[] = "org.freedesktop.DBus.Properties";
// The service's own object for the compass, then its main object, where some versions and the
// test double keep it.
const char *const paths[] = { "/net/hadess/SensorProxy/Compass", "/net/hadess/SensorProxy" };
const int callTimeout = 5000;

} // namespace

VynCompass::VynCompass(QObject *parent)
    : QObject(parent)
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("vyn-compass")))
{
    if (!VynPhoneBackend::systemRequested() || !m_bus.isConnected())
        return;
    probe(0);
}

VynCompass::~VynCompass()
{
    if (m_claimed) {
        QDBusMessage release = QDBusMessage::createMethodCall(QString::fromLatin1(service), m_path, m_claimInterface,
                                                              QStringLiteral("ReleaseCompass"));
        m_bus.call(release, QDBus::NoBlock);
    }
}

void VynCompass::probe(int pathIndex)
{
    if (pathIndex >= int(std::size(paths)))
        return;
    const QString path = QString::fromLatin1(paths[pathIndex]);
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), path,
                                                       QString::fromLatin1(propertiesInterface), QStringLiteral("GetAll"));
    call << QString::fromLatin1(compassInterface);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, pathIndex, path](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        const QVariantMap properties = reply.type() == QDBusMessage::ReplyMessage
                ? qdbus_cast<QVariantMap>(reply.arguments().value(0))
                : QVariantMap();
        if (!properties.contains(QStringLiteral("HasCompass"))) {
            if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) {
                qCInfo(zlog("platform")) << "compass: no sensor service";
                return;
            }
            probe(pathIndex + 1);
            return;
        }
        if (!properties.value(QStringLiteral("HasCompass")).toBool()) {
            qCInfo(zlog("platform")) << "compass: the phone has none";
            return;
        }
        m_path = path;
        m_bus.connect(QString::fromLatin1(service), m_path, QString::fromLatin1(propertiesInterface),
                      QStringLiteral("PropertiesChanged"), this,
                      SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        claim(0);
    });
}

void VynCompass::claim(int interfaceIndex)
{
    // The compass's own interface, or the main one where the compass is kept on the main object.
    const QString interface = QString::fromLatin1(interfaceIndex == 0 ? compassInterface : mainInterface);
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), m_path, interface,
                                                       QStringLiteral("ClaimCompass"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, interfaceIndex, interface](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        if (done->reply().type() != QDBusMessage::ReplyMessage) {
            if (interfaceIndex == 0) {
                claim(1);
                return;
            }
            qCWarning(zlog("platform")).noquote() << "compass: not claimed:" << done->reply().errorName();
            return;
        }
        m_claimed = true;
        m_claimInterface = interface;
        // The heading as it stands once claimed; changes follow as signals.
        QDBusMessage get = QDBusMessage::createMethodCall(QString::fromLatin1(service), m_path,
                                                          QString::fromLatin1(propertiesInterface), QStringLiteral("GetAll"));
        get << QString::fromLatin1(compassInterface);
        auto *reading = new QDBusPendingCallWatcher(m_bus.asyncCall(get, callTimeout), this);
        connect(reading, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answer) {
            answer->deleteLater();
            if (answer->reply().type() == QDBusMessage::ReplyMessage)
                apply(qdbus_cast<QVariantMap>(answer->reply().arguments().value(0)));
            emit changed();
        });
    });
}

void VynCompass::propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
{
    if (interface == QLatin1String(compassInterface) && m_claimed)
        apply(changed);
}

void VynCompass::apply(const QVariantMap &properties)
{
    const auto it = properties.constFind(QStringLiteral("CompassHeading"));
    if (it == properties.constEnd())
        return;
    QVariant value = *it;
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const double degrees = value.toDouble(&ok);
    // The sensor says -1 while it does not know.
    std::optional<double> heading;
    if (ok && value.userType() == QMetaType::Double && std::isfinite(degrees) && degrees >= 0 && degrees < 360)
        heading = degrees;
    if (heading == m_heading)
        return;
    m_heading = heading;
    emit changed();
}
