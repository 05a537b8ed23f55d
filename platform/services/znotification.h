#ifndef ZNOTIFICATION_H
#define ZNOTIFICATION_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QDBusMessage;

// A desktop notification through org.freedesktop.Notifications on the session bus, so an
// alert shows even while the program's window is hidden. Without a notification server
// nothing is sent and the caller goes on.
class ZNotification
{
public:
    ZNotification(const QString &summary, const QString &body);

    void setAppName(const QString &name);
    void setIcon(const QString &icon);
    // Played by the server where it plays sounds ("sound-file" hint).
    void setSoundFile(const QString &path);
    // "category", "urgency" (0 to 2), ...: passed to the server as they are.
    void setHint(const QString &name, const QVariant &value);
    // Milliseconds; -1 leaves it to the server, 0 keeps it until closed.
    void setTimeout(int msecs);
    // A button on the notification; its key comes back through ZNotificationActions.
    void addAction(const QString &key, const QString &label);
    // Sent as a change of that notification instead of a new one.
    void setReplacesId(uint id);

    // The server's id of the notification, 0 when none was shown. It waits for the server's
    // answer (at most 3 s): for a program that has nothing on the screen meanwhile.
    uint send() const;
    // The same without waiting: done gets the id (0 when none was shown) once the server
    // answers, on the context's thread, unless the context is gone by then.
    void sendAsync(QObject *context, std::function<void(uint)> done) const;
    // Asks the server to take it away, without waiting for its answer.
    static bool close(uint id);
    static bool serverAvailable();

private:
    QDBusMessage notifyCall() const;

    QString m_appName;
    QString m_icon;
    QString m_summary;
    QString m_body;
    QStringList m_actions;
    QVariantMap m_hints;
    int m_timeout = -1;
    uint m_replacesId = 0;
};

// The server's notices of the buttons the user pressed on this program's notifications.
class ZNotificationActions : public QObject
{
    Q_OBJECT
public:
    explicit ZNotificationActions(QObject *parent = nullptr);

signals:
    void invoked(uint id, const QString &key);

private slots:
    void onActionInvoked(uint id, const QString &key);
};

#endif
