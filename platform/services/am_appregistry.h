#ifndef AM_APPREGISTRY_H
#define AM_APPREGISTRY_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

// The installed applications: desktop-entry files in "/usr/SYSqtapp/registry/*.desktop"
// (group "Desktop Entry": Type=Application, Name, Exec, Icon, X-Vyn-AppId=<uuid>).
// With VYN_PHONE=system also the system's entries ($XDG_DATA_DIRS/applications), known by
// their desktop-file id ("org.example.App.desktop") unless they carry an X-Vyn-AppId, and an
// image entry with "X-Vyn-DesktopId" starts that system application when the system has it.
// The static calls read the folders afresh; an instance watches the folders and reports
// changes.
class AM_AppRegistry : public QObject
{
    Q_OBJECT
public:
    struct App
    {
        QString id;     // lower-case UUID without braces
        QString name;
        QString exec;   // program name or path, then fixed arguments, split like a shell
        QString icon;
        QString desktopFile;   // a system entry: its file, and Exec takes field codes
        bool terminal = false; // a system entry to run in a terminal (Terminal=true)
    };

    explicit AM_AppRegistry(QObject *parent = nullptr);
    ~AM_AppRegistry() override;

    // Ordered by name. Entries without a valid id, an Exec line or Type=Application are left out.
    static QList<App> apps();
    static QList<App> getAllAppObjects() { return apps(); }
    // The id may carry braces and any letter case; a desktop-file id may leave out ".desktop".
    static bool find(const QString &id, App &app);
    static QString registryFolder();
    // The folders of the system's shared data ($XDG_DATA_HOME, then $XDG_DATA_DIRS), where its
    // applications and icons are.
    static QStringList dataFolders();
    // A UUID without braces in lower case, a desktop-file id with ".desktop", or empty.
    static QString canonicalId(const QString &id);
    // Exec of a system entry as a program and its arguments, the field codes replaced.
    static QStringList execCommand(const App &app);

    // The applications as this instance last read them, by id: kept in step by its folder
    // watch, so asking costs no file reads.
    const QMap<QString, App> &appObjects() const { return m_known; }

signals:
    void signalAppObjectAdded(const QString &appId, const QString &name);
    void signalAppObjectRemoved(const QString &appId, const QString &name);
    void signalRegistryObjectUpdated(const QString &appId);

private slots:
    void rescan();
    void readEvents();

private:
    void startWatching();
    void watchEntries();

    QMap<QString, App> m_known;
    int m_inotify = -1;
    QSocketNotifier *m_notifier = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;  // only when the folder watch is not available
    QTimer *m_settle;
};

#endif
