#include "am_appregistry.h"
#include "inifile.h"
#include "util_language.h"
#include "vyndevice.h"
#include "vynfolder.h"
#include "vynphonebackend.h"
#include "vynstartup.h"
#include "vyntext.h"
#include "zlog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

// "*.desktop" as a name filter would match it, without the regular expression such a filter
// compiles (its engine would weigh on every program's start).
bool isDesktopFile(const QString &path)
{
    return path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}

// Debian's name for the user's chosen terminal emulator.
const char terminalProgram[] = "x-terminal-emulator";

// Desktop entries are a few hundred bytes; a larger file is not one.
const qint64 maximumEntrySize = 64 * 1024;

QString canonicalId(const QString &text)
{
    const QUuid uuid = QUuid::fromString(QStringView(text).trimmed());
    return uuid.isNull() ? QString() : uuid.toString(QUuid::WithoutBraces);
}

// Value escapes of desktop entries (\s \n \t \r \\).
QString unescapeValue(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            result += c;
            continue;
        }
        const QChar n = value.at(++i);
        if (n == QLatin1Char('s'))
            result += QLatin1Char(' ');
        else if (n == QLatin1Char('n'))
            result += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            result += QLatin1Char('\t');
        else if (n == QLatin1Char('r'))
            result += QLatin1Char('\r');
        else if (n == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        else
            result += QLatin1Char('\\') + n;
    }
    return result;
}

// The session's desktop names ($XDG_CURRENT_DESKTOP), against an entry's OnlyShowIn and
// NotShowIn lists.
bool shownHere(const QString &onlyShowIn, const QString &notShowIn)
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const auto listed = [&desktops](const QString &list) {
        const QStringList names = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        return std::any_of(desktops.begin(), desktops.end(), [&names](const QString &desktop) {
            return names.contains(desktop, Qt::CaseInsensitive);
        });
    };
    if (!onlyShowIn.trimmed().isEmpty() && !listed(onlyShowIn))
        return false;
    return !listed(notShowIn);
}

// TryExec: the program must be there (a path, or a name on $PATH) for the entry to count.
bool tryExecFound(const QString &program)
{
    if (program.trimmed().isEmpty())
        return true;
    if (program.startsWith(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Exec's own quoting, after the value's escapes: words part at blanks; in double quotes a
// backslash takes the next of " ` $ \ as it is, as GLib reads desktop entries.
QStringList splitExec(const QString &exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()
                && QStringLiteral("\"`$\\").contains(exec.at(i + 1))) {
                word += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// language: the display language's codes, most precise first ("fr-fr", "fr"). desktopId: set
// for a system entry, which needs no X-Vyn-AppId and may be hidden from menus.
bool readEntry(const QString &path, const QStringList &language, AM_AppRegistry::App &app,
               const QString &desktopId = QString(), QString *systemTarget = nullptr)
{
    // Open, one read, close: a folder of entries is read whenever a registry is made, and the
    // calls QFile adds (status twice, a read to find the end) were most of that time.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray text(maximumEntrySize + 1, Qt::Uninitialized);
    qsizetype length = 0;
    for (;;) {
        const size_t wanted = size_t(text.size() - length);
        const ssize_t got = ::read(fd, text.data() + length, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += got;
        // A short read of a regular file is its end; a full buffer is an entry too large.
        if (size_t(got) < wanted || length == text.size())
            break;
    }
    ::close(fd);
    if (length > maximumEntrySize)
        return false;
    text.truncate(length);
    const IniFile entry = IniFile::parse(text, IniFile::DesktopEntry);
    const auto value = [&entry](const char *key) {
        QString text;
        entry.value(QStringLiteral("Desktop Entry"), QString::fromLatin1(key), &text);
        return text;
    };
    if (value("Type") != QLatin1String("Application"))
        return false;
    if (value("Hidden") == QLatin1String("true"))
        return false;
    app.id = canonicalId(value("X-Vyn-AppId"));
    if (systemTarget)
        *systemTarget = value("X-Vyn-DesktopId").trimmed();
    if (!desktopId.isEmpty()) {
        if (value("NoDisplay") == QLatin1String("true") || !shownHere(value("OnlyShowIn"), value("NotShowIn"))
            || !tryExecFound(unescapeValue(value("TryExec"))))
            return false;
        // A program for a terminal needs one; without any, the entry cannot start.
        app.terminal = value("Terminal") == QLatin1String("true");
        if (app.terminal && QStandardPaths::findExecutable(QString::fromLatin1(terminalProgram)).isEmpty())
            return false;
        if (app.id.isEmpty())
            app.id = desktopId;
        app.desktopFile = path;
    }
    // Exec keeps its own quoting; it is split when the application starts.
    app.exec = value("Exec");
    app.name = VynText::fromOutside(unescapeValue(value("Name")));
    // The name in the display language: Name[fr-fr], then Name[fr], as desktop entries carry them.
    for (const QString &code : language) {
        const QString localized = value(QStringLiteral("Name[%1]").arg(code).toLatin1().constData());
        if (!localized.isEmpty()) {
            app.name = VynText::fromOutside(unescapeValue(localized));
            break;
        }
    }
    app.icon = unescapeValue(value("Icon"));
    return !app.id.isEmpty() && !app.exec.isEmpty();
}

QStringList systemFolders()
{
    QStringList folders;
    for (const QString &dataFolder : AM_AppRegistry::dataFolders())
        folders << QDir(dataFolder).filePath(QStringLiteral("applications"));
    return folders;
}

// The system's entries, the first folder of $XDG_DATA_DIRS winning; the image's own come first.
void scanSystem(const QStringList &language, QMap<QString, AM_AppRegistry::App> &result)
{
    // The first entry of an id decides, even one that says Hidden (deleted) or cannot be used.
    QSet<QString> seen;
    for (const QString &folder : systemFolders()) {
        QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (!isDesktopFile(path))
                continue;
            // Entries in subfolders are known as "folder-name.desktop".
            const QString desktopId = path.mid(folder.size() + 1).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (AM_AppRegistry::canonicalId(desktopId) != desktopId || result.contains(desktopId) || seen.contains(desktopId))
                continue;
            seen.insert(desktopId);
            AM_AppRegistry::App app;
            if (readEntry(path, language, app, desktopId) && !result.contains(app.id))
                result.insert(app.id, app);
        }
    }
}

QMap<QString, AM_AppRegistry::App> scan()
{
    QMap<QString, AM_AppRegistry::App> result;
    // Read once for the whole folder: the language lives in a settings file of its own.
    const QString code = UTIL_Language::getSystemLanguageCode().toLower();
    const QStringList language { code, code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0) };
    // The folder's own file types tell files apart: no status call per entry, and an
    // unreadable one fails at its opening like any other.
    QStringList files;
    QDirIterator entries(VynDevice::hostPath(AM_AppRegistry::registryFolder()), QDir::Files);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (isDesktopFile(path))
            files.append(path);
    }
    files.sort();
    const bool system = VynPhoneBackend::systemRequested();
    QHash<QString, QString> systemTargets;
    for (const QString &path : std::as_const(files)) {
        AM_AppRegistry::App app;
        QString systemTarget;
        const auto name = [&path] { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); };
        if (!readEntry(path, language, app, QString(), system ? &systemTarget : nullptr)) {
            qCDebug(zlog("platform")) << "registry: not an application entry:" << name();
            continue;
        }
        if (result.contains(app.id)) {
            qCWarning(zlog("platform")) << "registry: duplicate application id" << app.id << "in" << name();
            continue;
        }
        result.insert(app.id, app);
        if (!systemTarget.isEmpty())
            systemTargets.insert(app.id, AM_AppRegistry::canonicalId(systemTarget));
    }
    if (system) {
        scanSystem(language, result);
        // An image entry naming the phone's own application ("X-Vyn-DesktopId") starts that one,
        // under its own id, name and icon, so the rows and shortcuts reach it unchanged.
        for (auto it = systemTargets.cbegin(); it != systemTargets.cend(); ++it) {
            const auto target = result.constFind(it.value());
            if (it.value().isEmpty() || target == result.cend())
                continue;
            AM_AppRegistry::App &app = result[it.key()];
            app.exec = target->exec;
            app.desktopFile = target->desktopFile;
        }
    }
    return result;
}

} // namespace

AM_AppRegistry::AM_AppRegistry(QObject *parent)
    : QObject(parent)
    , m_known(scan())
    , m_settle(new QTimer(this))
{
    vynMakeFolder(VynDevice::hostPath(registryFolder()));
    // One write brings several events: they are read together, then the folder once.
    m_settle->setSingleShot(true);
    m_settle->setInterval(20);
    connect(m_settle, &QTimer::timeout, this, &AM_AppRegistry::rescan);
    // The home screen's shortcuts read the registry for their first frame; the watch, whose
    // set-up and end cost more than that frame's drawing, comes after it, with a second reading
    // for what changed in between.
    if (VynStartup::firstFramePending()) {
        VynStartup::afterFirstFrame(this, [this] {
            startWatching();
            rescan();
        });
        return;
    }
    startWatching();
}

void AM_AppRegistry::startWatching()
{
    const QString folder = VynDevice::hostPath(registryFolder());
    // One watch on the folder sees entries added, removed, renamed and written in place; a
    // watch per entry (all Qt's watcher offers for edits) costs more than reading them all.
    const uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB;
    // The system's folders as well, where they exist (their subfolders are read, not watched).
    const QStringList systemWatched = VynPhoneBackend::systemRequested() ? systemFolders() : QStringList();
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0 && inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(), events) >= 0) {
        for (const QString &systemFolder : systemWatched)
            inotify_add_watch(m_inotify, QFile::encodeName(systemFolder).constData(), events);
        m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &AM_AppRegistry::readEvents);
        return;
    }
    qCWarning(zlog("platform")) << "registry: no folder watch, watching each entry instead";
    if (m_inotify >= 0)
        ::close(m_inotify);
    m_inotify = -1;
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPath(folder);
    for (const QString &systemFolder : systemWatched) {
        if (QFileInfo::exists(systemFolder))
            m_watcher->addPath(systemFolder);
    }
    watchEntries();
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &AM_AppRegistry::rescan);
    // Entries edited in place change no folder entry.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &AM_AppRegistry::rescan);
}

void AM_AppRegistry::readEvents()
{
    char buffer[4096];
    while (::read(m_inotify, buffer, sizeof buffer) > 0) {
    }
    m_settle->start();
}

void AM_AppRegistry::watchEntries()
{
    if (!m_watcher)
        return;
    const QDir folder(VynDevice::hostPath(registryFolder()));
    const QStringList watchedFiles = m_watcher->files();
    const QSet<QString> watched(watchedFiles.begin(), watchedFiles.end());
    const QStringList files = folder.entryList(QDir::Files);
    QStringList added;
    for (const QString &name : files) {
        if (!isDesktopFile(name))
            continue;
        const QString path = folder.filePath(name);
        if (!watched.contains(path))
            added.append(path);
    }
    // One call for the lot: the watcher sets up its watches in a single pass.
    if (!added.isEmpty())
        m_watcher->addPaths(added);
}

AM_AppRegistry::~AM_AppRegistry()
{
    delete m_notifier;
    if (m_inotify >= 0)
        ::close(m_inotify);
}

QStringList AM_AppRegistry::dataFolders()
{
    // The user's own first, then the system's.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() && !qEnvironmentVariableIsEmpty("HOME"))
        dataHome = qEnvironmentVariable("HOME") + QStringLiteral("/.local/share");
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders;
    if (!dataHome.isEmpty())
        folders << dataHome;
    folders += dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

QString AM_AppRegistry::registryFolder()
{
    return QStringLiteral("/usr/SYSqtapp/registry");
}

QList<AM_AppRegistry::App> AM_AppRegistry::apps()
{
    QList<App> result = scan().values();
    std::stable_sort(result.begin(), result.end(), [](const App &a, const App &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return result;
}

QString AM_AppRegistry::canonicalId(const QString &id)
{
    const QString uuid = ::canonicalId(id);
    if (!uuid.isEmpty())
        return uuid;
    QString name = id.trimmed();
    if (!name.endsWith(QLatin1String(".desktop")))
        name += QLatin1String(".desktop");
    return name.size() <= 255 && VynDevice::isPlainName(name) ? name : QString();
}

QStringList AM_AppRegistry::execCommand(const App &app)
{
    QStringList command;
    if (app.terminal)
        command << QString::fromLatin1(terminalProgram) << QStringLiteral("-e");
    for (const QString &argument : splitExec(unescapeValue(app.exec))) {
        // Codes standing alone: files and URLs (none are passed), the icon, name and entry.
        if (QStringList { "%f", "%F", "%u", "%U", "%d", "%D", "%n", "%N", "%v", "%m" }.contains(argument))
            continue;
        if (argument == QLatin1String("%i")) {
            if (!app.icon.isEmpty())
                command << QStringLiteral("--icon") << app.icon;
            continue;
        }
        QString expanded;
        for (int i = 0; i < argument.size(); ++i) {
            if (argument.at(i) != QLatin1Char('%') || i + 1 == argument.size()) {
                expanded += argument.at(i);
                continue;
            }
            const QChar code = argument.at(++i);
            if (code == QLatin1Char('%'))
                expanded += QLatin1Char('%');
            else if (code == QLatin1Char('c'))
                expanded += app.name;
            else if (code == QLatin1Char('k'))
                expanded += app.desktopFile;
            // Any other code inside an argument stands for nothing here.
        }
        command << expanded;
    }
    return command;
}

bool AM_AppRegistry::find(const QString &id, App &app)
{
    const QString wanted = canonicalId(id);
    if (wanted.isEmpty())
        return false;
    const QMap<QString, App> all = scan();
    const auto it = all.constFind(wanted);
    if (it == all.constEnd())
        return false;
    app = it.value();
    return true;
}

void AM_AppRegistry::rescan()
{
    watchEntries();
    const QMap<QString, App> now = scan();
    const QMap<QString, App> before = std::exchange(m_known, now);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()))
            emit signalAppObjectRemoved(it.key(), it->name);
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto old = before.constFind(it.key());
        if (old == before.cend()) {
            emit signalAppObjectAdded(it.key(), it->name);
        } else if (old->name != it->name || old->exec != it->exec || old->icon != it->icon) {
            emit signalRegistryObjectUpdated(it.key());
        }
    }
}
