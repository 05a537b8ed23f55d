#include "znotification.h"
#include "zlog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace {

const char service[] = "org.freedesktop.Notifications";
const char path[] = "/org/freedesktop/Notifications";
const char interface[] = "org.freedesktop.Notifications";
// A server that does not answer must not hold an alert up for long.
const int callTimeoutMs = 3000;

} // namespace

ZNotification::ZNotification(const QString &summary, const QString &body)
    : m_appName(QCoreApplication::applicationName())
    , m_summary(summary)
    , m_body(body)
{
}

void ZNotification::setAppName(const QString &name)
{
    m_appName = name;
}

void ZNotification::setIcon(const QString &icon)
{
    m_icon = icon;
}

void ZNotification::setSoundFile(const QString &soundPath)
{
    m_hints.insert(QStringLiteral("sound-file"), soundPath);
}

void ZNotification::setHint(const QString &name, const QVariant &value)
{
    m_hints.insert(name, value);
}

void ZNotification::setTimeout(int msecs)
{
    m_timeout = msecs;
}

void ZNotification::addAction(const QString &key, const QString &label)
{
    m_actions << key << label;
}

void ZNotification::setReplacesId(uint id)
{
    m_replacesId = id;
}

bool ZNotification::serverAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(QString::fromLatin1(service)).value();
}

QDBusMessage ZNotification::notifyCall() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                       QString::fromLatin1(interface), QStringLiteral("Notify"));
    call << m_appName << m_replacesId << m_icon << m_summary << m_body << m_actions << m_hints << m_timeout;
    return call;
}

void ZNotification::sendAsync(QObject *context, std::function<void(uint)> done) const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (done)
            done(0);
        return;
    }
    // No server: the bus answers at once that the name has no owner; a hung one: the timeout.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(notifyCall(), callTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        uint id = 0;
        if (!reply.isError())
            id = reply.value();
        else if (reply.error().type() != QDBusError::ServiceUnknown)
            qCWarning(zlog("platform")) << "notification not shown:" << reply.error().message();
        if (done)
            done(id);
    });
}

uint ZNotification::send() const
{
    if (!serverAvailable())
        return 0;
    const QDBusReply<uint> reply = QDBusConnection::sessionBus().call(notifyCall(), QDBus::Block, callTimeoutMs);
    if (!reply.isValid()) {
        qCWarning(zlog("platform")) << "notification not shown:" << reply.error().message();
        return 0;
    }
    return reply.value();
}

bool ZNotification::close(uint id)
{
    if (id == 0 || !serverAvailable())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                       QString::fromLatin1(interface),
                                                       QStringLiteral("CloseNotification"));
    call << id;
    return QDBusConnection::sessionBus().send(call);
}

ZNotificationActions::ZNotificationActions(QObject *parent)
    : QObject(parent)
{
    // Any owner of the name: the server may start after this program.
    QDBusConnection::sessionBus().connect(QString(), QString::fromLatin1(path), QString::fromLatin1(interface),
                                          QStringLiteral("ActionInvoked"), this,
                                          SLOT(onActionInvoked(uint, QString)));
}

void ZNotificationActions::onActionInvoked(uint id, const QString &key)
{
    emit invoked(id, key);
}
