#include "channelhub.h"
#include "qcopchannel.h"
#include "zmsg.h"
#include "zlog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMetaObject>
#include <QThread>

#include <utility>

#include <dlfcn.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
const char busPath[] = "/vyn/channel";
const char busInterface[] = "org.vyn.Channel";
const char busSignal[] = "message";
const char channelConnectionName[] = "vyn-channels";
// Bus messages delivered before the event loop gets a turn again.
const int deliveryBatch = 32;

qsizetype entrySize(const ChannelBusReceiver::Entry &entry)
{
    return entry.channel.size() + entry.message.size() + entry.data.size();
}

// Once this much has passed through the queue, the memory a flood took is handed back when
// the queue runs empty: the allocator would keep it for the process's whole life otherwise.
const qsizetype trimAfterBytes = 4 * 1024 * 1024;

const char localPath[] = "/org/freedesktop/DBus/Local";
const char localInterface[] = "org.freedesktop.DBus.Local";
const char localDisconnected[] = "Disconnected";

// The largest bus message the channel connection takes: a payload at the limit with its names
// and header. The bus library reads a message's length first and drops the connection on a
// larger one before reading its body, so a huge message costs this process nothing but a new
// connection; Qt would otherwise unpack it whole before anyone could look at its size.
const long largestBusMessage = ChannelHub::MaximumPayload + 64 * 1024;
// Channel and message names longer than this are not ours.
const qsizetype longestNames = 16 * 1024;

void limitIncomingMessages(QDBusConnection &bus)
{
    // Qt does not offer the bus library's limit; the library is loaded with Qt's bus module.
    using SetMaxMessageSize = void (*)(void *, long);
    static const auto setMaxMessageSize
            = reinterpret_cast<SetMaxMessageSize>(dlsym(RTLD_DEFAULT, "dbus_connection_set_max_message_size"));
    if (setMaxMessageSize && bus.internalPointer())
        setMaxMessageSize(bus.internalPointer(), largestBusMessage);
    else
        qCWarning(zlog("platform")) << "cannot limit the size of incoming channel messages";
}

// A match rule names the channel between apostrophes, which Qt does not escape.
bool subscribable(const QByteArray &channel)
{
    return !channel.contains('\'') && !channel.contains('\0');
}
} // namespace

namespace {
// Goes with the application object, before the bus connection does.
QPointer<ChannelHub> hub;
}

ChannelHub *ChannelHub::existing()
{
    return hub;
}

ChannelHub *ChannelHub::instance()
{
    if (!hub) {
        hub = new ChannelHub;
        if (QCoreApplication::instance())
            hub->setParent(QCoreApplication::instance());
    }
    return hub;
}

// A connection of its own, not the default one: Qt holds back what the default connection
// receives until the event loop first runs, and then lets messages that arrive meanwhile
// overtake the held ones, so two messages sent in a row at a program's start could be heard
// the wrong way round.
ChannelHub::ChannelHub()
    : m_bus(QString())
{
    connectBus();
    if (!m_busConnected)
        qCWarning(zlog("platform")) << "no session bus: channel messages stay inside this process";
}

bool ChannelHub::connectBus()
{
    const QString name = QString::fromLatin1(channelConnectionName);
    m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    m_busConnected = false;
    if (!m_bus.isConnected())
        return false;
    limitIncomingMessages(m_bus);
    if (!m_receiver) {
        m_receiver = new ChannelBusReceiver(m_bus.baseService());
        // The connection's interface object lives in the thread that reads the connection.
        if (QDBusConnectionInterface *interface = m_bus.interface())
            m_receiver->moveToThread(interface->thread());
        connect(m_receiver, &ChannelBusReceiver::pending, this, &ChannelHub::deliverPending, Qt::QueuedConnection);
        connect(m_receiver, &ChannelBusReceiver::lost, this, &ChannelHub::reconnect, Qt::QueuedConnection);
    } else {
        m_receiver->setOwnName(m_bus.baseService());
    }
    m_busConnected = m_bus.connect(QString(), QString::fromLatin1(localPath), QString::fromLatin1(localInterface),
                                   QString::fromLatin1(localDisconnected), m_receiver, SLOT(busDisconnected()));
    // Each channel that has listeners here is a match rule of its own, so the bus hands this
    // process only the channels it listens to.
    const QList<QByteArray> channels = m_listeners.uniqueKeys();
    for (const QByteArray &channel : channels)
        subscribe(channel);
    return m_busConnected;
}

void ChannelHub::reconnect()
{
    if (m_bus.isConnected())
        return;
    QDBusConnection::disconnectFromBus(QString::fromLatin1(channelConnectionName));
    // Messages sent while it was down are lost; a sender that keeps sending oversized messages
    // only keeps this process reconnecting.
    if (connectBus())
        qCWarning(zlog("platform")) << "the channel connection closed (a message over" << largestBusMessage
                                    << "bytes?); connected again";
    else
        qCWarning(zlog("platform")) << "the channel connection closed: channel messages stay inside this process";
}

void ChannelHub::subscribe(const QByteArray &channel)
{
    if (!m_busConnected)
        return;
    if (!subscribable(channel)) {
        qCWarning(zlog("platform")) << "channel" << channel << "cannot be heard from other processes";
        return;
    }
    m_bus.connect(QString(), QString::fromLatin1(busPath), QString::fromLatin1(busInterface),
                  QString::fromLatin1(busSignal), QStringList { QString::fromUtf8(channel) }, QString(), m_receiver,
                  SLOT(busMessage(QDBusMessage)));
}

void ChannelHub::unsubscribe(const QByteArray &channel)
{
    if (!m_busConnected || !subscribable(channel))
        return;
    m_bus.disconnect(QString(), QString::fromLatin1(busPath), QString::fromLatin1(busInterface),
                     QString::fromLatin1(busSignal), QStringList { QString::fromUtf8(channel) }, QString(),
                     m_receiver, SLOT(busMessage(QDBusMessage)));
}

ChannelHub::~ChannelHub()
{
    if (!m_receiver)
        return;
    if (m_busConnected) {
        const QList<QByteArray> channels = m_listeners.uniqueKeys();
        for (const QByteArray &channel : channels)
            unsubscribe(channel);
        m_bus.disconnect(QString(), QString::fromLatin1(localPath), QString::fromLatin1(localInterface),
                         QString::fromLatin1(localDisconnected), m_receiver, SLOT(busDisconnected()));
    }
    disconnect(m_receiver, nullptr, this, nullptr);
    // Unhooked, with nothing left to deliver to it: deleted from here, since the connection
    // hears of the end of its receivers in its own thread and would wait for itself there.
    delete m_receiver;
}

void ChannelHub::attach(QCopChannel *listener)
{
    const bool first = !m_listeners.contains(listener->channel());
    m_listeners.insert(listener->channel(), listener);
    if (first)
        subscribe(listener->channel());
}

void ChannelHub::detach(QCopChannel *listener)
{
    m_listeners.remove(listener->channel(), listener);
    if (!m_listeners.contains(listener->channel()))
        unsubscribe(listener->channel());
}

bool ChannelHub::send(const QByteArray &channel, const QByteArray &message, const QByteArray &data)
{
    if (channel.isEmpty() || message.isEmpty())
        return false;
    if (data.size() > MaximumPayload || channel.size() + message.size() > longestNames) {
        qCWarning(zlog("platform")) << "channel message" << channel.left(64) << message.left(64) << "of"
                                    << data.size() << "bytes not sent: larger than receivers take";
        return false;
    }
    // Own listeners hear the message from the event loop, as they would from the bus.
    QMetaObject::invokeMethod(
            this, [this, channel, message, data] { deliver(channel, message, data); },
            Qt::QueuedConnection);
    if (!m_busConnected)
        return true;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(busPath),
                                                     QString::fromLatin1(busInterface),
                                                     QString::fromLatin1(busSignal));
    signal << QString::fromUtf8(channel) << QString::fromUtf8(message) << data;
    return m_bus.send(signal);
}

bool ChannelHub::syncWithBus()
{
    if (!m_busConnected)
        return false;
    // The daemon answers a connection's requests in order, so the subscription sent before
    // this call is in place once the answer is here.
    const QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    return m_bus.call(call).type() == QDBusMessage::ReplyMessage;
}

void ChannelHub::sendLocal(const QByteArray &channel, const QByteArray &message, const QByteArray &data)
{
    QMetaObject::invokeMethod(
            this, [this, channel, message, data] { deliver(channel, message, data); },
            Qt::QueuedConnection);
}

ChannelBusReceiver::ChannelBusReceiver(const QString &ownName)
    : m_ownName(ownName)
{
}

void ChannelBusReceiver::setOwnName(const QString &ownName)
{
    QMutexLocker lock(&m_mutex);
    m_ownName = ownName;
}

void ChannelBusReceiver::busDisconnected()
{
    emit lost();
}

void ChannelBusReceiver::busMessage(const QDBusMessage &message)
{
    {
        QMutexLocker lock(&m_mutex);
        if (message.service() == m_ownName)
            return;
    }
    const QList<QVariant> args = message.arguments();
    if (args.size() != 3 || args.at(0).typeId() != QMetaType::QString
        || args.at(1).typeId() != QMetaType::QString || args.at(2).typeId() != QMetaType::QByteArray)
        return;
    Entry entry { args.at(0).toString().toUtf8(), args.at(1).toString().toUtf8(), args.at(2).toByteArray() };
    if (entry.data.size() > ChannelHub::MaximumPayload || entry.channel.isEmpty() || entry.message.isEmpty()
        || entry.channel.size() + entry.message.size() > longestNames)
        return;
    bool wake = false;
    {
        QMutexLocker lock(&m_mutex);
        m_bytes += entrySize(entry);
        // Counted with what the bus library and Qt kept of it on the way.
        m_handledBytes += entrySize(entry) + 256;
        m_queue.push_back(std::move(entry));
        while (qsizetype(m_queue.size()) > MaximumPending || m_bytes > MaximumPendingBytes) {
            m_bytes -= entrySize(m_queue.front());
            m_queue.pop_front();
            ++m_dropped;
        }
        wake = !m_signalled;
        m_signalled = true;
    }
    if (wake)
        emit pending();
}

std::deque<ChannelBusReceiver::Entry> ChannelBusReceiver::take(int most, bool *more)
{
    QMutexLocker lock(&m_mutex);
    std::deque<Entry> batch;
    while (!m_queue.empty() && int(batch.size()) < most) {
        m_bytes -= entrySize(m_queue.front());
        batch.push_back(std::move(m_queue.front()));
        m_queue.pop_front();
    }
    *more = !m_queue.empty();
    // Emptied: the next message wakes the hub again.
    if (!*more)
        m_signalled = false;
    return batch;
}

qsizetype ChannelBusReceiver::takeHandledBytes()
{
    QMutexLocker lock(&m_mutex);
    if (!m_queue.empty())
        return 0;
    return std::exchange(m_handledBytes, 0);
}

qint64 ChannelBusReceiver::takeDropped()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_dropped, 0);
}

void ChannelHub::deliverPending()
{
    if (!m_receiver)
        return;
    bool more = false;
    const std::deque<ChannelBusReceiver::Entry> batch = m_receiver->take(deliveryBatch, &more);
    for (const ChannelBusReceiver::Entry &entry : batch)
        deliver(entry.channel, entry.message, entry.data);
    if (more) {
        // The rest after whatever else waits (paints, keys, timers).
        QMetaObject::invokeMethod(this, &ChannelHub::deliverPending, Qt::QueuedConnection);
        return;
    }
    if (const qint64 dropped = m_receiver->takeDropped())
        qCWarning(zlog("platform")) << "channel messages came faster than they were handled:" << dropped
                                    << "of the oldest dropped";
    if (m_receiver->takeHandledBytes() >= trimAfterBytes) {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

void ChannelHub::deliver(const QByteArray &channel, const QByteArray &message, const QByteArray &data)
{
    // A listener may delete others (or itself) while handling the message.
    QList<QPointer<QCopChannel>> targets;
    const auto listeners = m_listeners.values(channel);
    for (auto it = listeners.crbegin(); it != listeners.crend(); ++it)
        targets.append(*it);
    for (const QPointer<QCopChannel> &target : targets) {
        if (target)
            emit target->received(message, data);
    }
}

QCopChannel::QCopChannel(const QCString &channel, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
{
    ChannelHub::instance()->attach(this);
}

QCopChannel::~QCopChannel()
{
    if (ChannelHub *hub = ChannelHub::existing())
        hub->detach(this);
}

QCString QCopChannel::channel() const
{
    return m_channel;
}

bool QCopChannel::send(const QCString &channel, const QCString &message)
{
    return ChannelHub::instance()->send(channel, message, QByteArray());
}

bool QCopChannel::send(const QCString &channel, const QCString &message, const QByteArray &data)
{
    return ChannelHub::instance()->send(channel, message, data);
}

bool QCopChannel::isConnectedToBus()
{
    return ChannelHub::instance()->busConnected();
}

QString QCopChannel::busConnectionName()
{
    return QString::fromLatin1(channelConnectionName);
}

bool QCopChannel::syncWithBus()
{
    return ChannelHub::instance()->syncWithBus();
}

ZMsg::ZMsg(const QCString &channel, const QCString &message, bool)
    : m_channel(channel)
    , m_message(message)
    , m_stream(&m_data, QIODevice::WriteOnly)
{
}

bool ZMsg::send()
{
    return QCopChannel::send(m_channel, m_message, m_data);
}
