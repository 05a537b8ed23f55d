#ifndef QCOPCHANNEL_H
#define QCOPCHANNEL_H

#include <QByteArray>
#include <QObject>
#include <QString>

using QCString = QByteArray;

// A named channel between programs. Every message sent on the channel, by any process on the
// session bus or by this one, reaches every QCopChannel object listening to it.
class QCopChannel : public QObject
{
    Q_OBJECT
public:
    explicit QCopChannel(const QCString &channel, QObject *parent = nullptr);
    ~QCopChannel() override;

    QCString channel() const;

    static bool send(const QCString &channel, const QCString &message);
    static bool send(const QCString &channel, const QCString &message, const QByteArray &data);
    // True when messages travel between processes; false when they stay in this process.
    static bool isConnectedToBus();
    // Waits until the bus has taken this process's listeners: a message another process sends
    // afterwards reaches them. False when messages stay in this process.
    static bool syncWithBus();
    // The named session-bus connection the messages travel on. A tool that puts raw signals on
    // the bus sends them there, so they keep their order with this process's own messages and
    // its listeners pass over them as its own.
    static QString busConnectionName();

signals:
    // Payloads from other processes are untrusted: read them with a data stream and treat a
    // short or garbled payload as defaults.
    void received(const QCString &message, const QByteArray &data);

private:
    QCString m_channel;
};

#endif
