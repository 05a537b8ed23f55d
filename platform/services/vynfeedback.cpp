#include "vynfeedback.h"
#include "vynphonebackend.h"
#include "zlog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>

const char *const VynFeedback::AlarmEvent = "alarm-clock-elapsed";

namespace {

const char service[] = "org.sigxcpu.Feedback";
const char path[] = "/org/sigxcpu/Feedback";
// The event's own length from the daemon's theme.
const int themeTimeout = -1;
const int callTimeout = 5000;

} // namespace

VynFeedback::VynFeedback(QObject *parent)
    : QObject(parent)
{
}

bool VynFeedback::trigger(const QString &event)
{
    if (!VynPhoneBackend::systemRequested() || event.isEmpty())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = QStringLiteral("vyn");
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                       QString::fromLatin1(service),
                                                       QStringLiteral("TriggerFeedback"));
    call << application << event << QVariantMap() << themeTimeout;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, event](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusMessage reply = finished->reply();
        const QVariant id = reply.arguments().value(0);
        if (reply.type() == QDBusMessage::ReplyMessage && id.userType() == QMetaType::UInt) {
            emit triggered(id.toUInt());
            return;
        }
        const QString reason = reply.type() == QDBusMessage::ErrorMessage ? reply.errorName()
                                                                          : QStringLiteral("an unexpected answer");
        qCWarning(zlog("platform")).noquote() << QStringLiteral("feedback: %1 not given: %2").arg(event, reason);
        emit failed(reason);
    });
    return true;
}
