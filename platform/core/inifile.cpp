#include "inifile.h"
#include "vyndevice.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <sys/stat.h>
#include <time.h>

namespace {

QString unescape(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar n = text.at(++i);
            if (n == QLatin1Char('n'))
                result += QLatin1Char('\n');
            else if (n == QLatin1Char('r'))
                result += QLatin1Char('\r');
            else
                result += n;
        } else {
            result += c;
        }
    }
    return result;
}

QString escape(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            result += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            result += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            result += QLatin1String("\\r");
        else
            result += c;
    }
    return result;
}

// A byte-order mark is dropped from the file's start; one leading a key or group name inside
// the file would be dropped there after a rewrite, changing the name. Such marks are taken as
// blanks everywhere, so a name reads the same before and after.
QString withoutByteOrderMarks(const QString &name)
{
    int start = 0;
    while (start < name.size() && (name.at(start) == QChar(0xFEFF) || name.at(start).isSpace()))
        ++start;
    return name.mid(start).trimmed();
}

} // namespace

IniFile IniFile::parse(const QByteArray &content, int options)
{
    IniFile ini;
    QString group;
    // A byte-order mark would hide the first line from the parser.
    const QList<QByteArray> lines = (content.startsWith("\xEF\xBB\xBF") ? content.mid(3) : content).split('\n');
    for (const QByteArray &rawLine : lines) {
        // Marks before a comment's ';' would otherwise make it a key, one that reads back as a
        // comment once written without them.
        const QString line = withoutByteOrderMarks(QString::fromUtf8(rawLine));
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = withoutByteOrderMarks(line.mid(1, line.size() - 2));
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = withoutByteOrderMarks(line.left(equals));
        if (key.isEmpty())
            continue;
        if ((options & FirstValueWins) && ini.value(group, key, nullptr))
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (!(options & RawValues)) {
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            value = unescape(value);
        }
        ini.setValue(group, key, value);
    }
    return ini;
}

QByteArray IniFile::serialise() const
{
    QByteArray out;
    for (const Group &group : m_groups) {
        if (group.entries.isEmpty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        // Keys without a group read back as such only above every group header.
        if (!group.name.isEmpty() || !out.isEmpty())
            out += '[' + group.name.toUtf8() + "]\n";
        for (const Entry &entry : group.entries) {
            QString value = escape(entry.second);
            // Keep surrounding blanks, which the parser would otherwise trim, and keep a line
            // such as "[a=b]" from reading back as a group header.
            if (value != value.trimmed() || (value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                || (entry.first.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']'))))
                value = QLatin1Char('"') + value + QLatin1Char('"');
            out += entry.first.toUtf8() + '=' + value.toUtf8() + '\n';
        }
    }
    return out;
}

IniFile::Group *IniFile::findGroup(const QString &name)
{
    const auto it = m_groupPositions.constFind(name);
    return it == m_groupPositions.cend() ? nullptr : &m_groups[*it];
}

const IniFile::Group *IniFile::findGroup(const QString &name) const
{
    const auto it = m_groupPositions.constFind(name);
    return it == m_groupPositions.cend() ? nullptr : &m_groups.at(*it);
}

namespace {

// Groups are mostly a handful of keys, looked through in order; a hash of positions (whose
// least size is kilobytes) is kept only for a group that grows past this.
const int indexedFrom = 16;

int keyPosition(const IniFile::Group &group, const QString &key)
{
    if (!group.positions.isEmpty())
        return group.positions.value(key, -1);
    for (int i = 0; i < group.entries.size(); ++i) {
        if (group.entries.at(i).first == key)
            return i;
    }
    return -1;
}

} // namespace

bool IniFile::value(const QString &group, const QString &key, QString *value) const
{
    const Group *g = findGroup(group);
    const int at = g ? keyPosition(*g, key) : -1;
    if (at < 0)
        return false;
    if (value)
        *value = g->entries.at(at).second;
    return true;
}

void IniFile::setValue(const QString &group, const QString &key, const QString &value)
{
    Group *g = findGroup(group);
    if (!g) {
        m_groupPositions.insert(group, int(m_groups.size()));
        m_groups.append({ group, {}, {} });
        g = &m_groups.last();
    }
    const int at = keyPosition(*g, key);
    if (at >= 0) {
        g->entries[at].second = value;
        return;
    }
    g->entries.append({ key, value });
    if (!g->positions.isEmpty()) {
        g->positions.insert(key, int(g->entries.size()) - 1);
    } else if (g->entries.size() >= indexedFrom) {
        for (int i = 0; i < g->entries.size(); ++i)
            g->positions.insert(g->entries.at(i).first, i);
    }
}

void IniFile::remove(const QString &group, const QString &key)
{
    Group *g = findGroup(group);
    const int at = g ? keyPosition(*g, key) : -1;
    if (at < 0)
        return;
    g->entries.removeAt(at);
    if (g->positions.isEmpty())
        return;
    g->positions.remove(key);
    for (auto p = g->positions.begin(); p != g->positions.end(); ++p) {
        if (*p > at)
            --*p;
    }
}

QStringList IniFile::keys(const QString &group) const
{
    QStringList result;
    if (const Group *g = findGroup(group)) {
        for (const Entry &entry : g->entries)
            result.append(entry.first);
    }
    return result;
}

QStringList IniFile::groups() const
{
    QStringList result;
    for (const Group &g : m_groups) {
        if (!g.entries.isEmpty())
            result.append(g.name);
    }
    return result;
}

namespace {

// What identifies one version of a file: any write, rename over it or change of its
// attributes moves its change time, which nobody can set back.
struct FileVersion
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};

    explicit FileVersion(const struct stat &info)
        : device(info.st_dev)
        , inode(info.st_ino)
        , size(info.st_size)
        , modified(info.st_mtim)
        , changed(info.st_ctim)
    {
    }
    FileVersion() = default;

    bool operator==(const FileVersion &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Settings and theme files are read again and again (a home-screen start opened the same few
// files some thirty times); a file unchanged since its last reading is not read and parsed
// again. File times have a coarse step, so a file written again within one step can keep its
// times: only a reading of a file last changed well before that reading is kept.
struct ReadCache
{
    struct Entry
    {
        FileVersion version;
        IniFile content;
    };
    QMutex mutex;
    QHash<QString, Entry> entries;
};

ReadCache &readCache()
{
    static ReadCache cache;
    return cache;
}

const int settledSeconds = 2;

bool settledBefore(const FileVersion &version, const timespec &readAt)
{
    return version.modified.tv_sec + settledSeconds < readAt.tv_sec
           && version.changed.tv_sec + settledSeconds < readAt.tv_sec;
}

} // namespace

IniFile readIniFile(const QString &hostPath, bool *whole)
{
    if (whole)
        *whole = true;
    ReadCache &cache = readCache();
    const QByteArray encoded = QFile::encodeName(hostPath);
    struct stat info;
    if (::stat(encoded.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        QMutexLocker lock(&cache.mutex);
        const auto it = cache.entries.constFind(hostPath);
        // Only whole readings are kept.
        if (it != cache.entries.cend() && it->version == FileVersion(info))
            return it->content;
    }

    timespec readAt {};
    clock_gettime(CLOCK_REALTIME, &readAt);
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly))
        return IniFile();
    const bool versioned = ::fstat(file.handle(), &info) == 0 && S_ISREG(info.st_mode);
    const QByteArray bytes = VynDevice::readCapped(file, IniFile::largestFile);
    const bool complete = bytes.size() <= IniFile::largestFile;
    if (whole)
        *whole = complete;
    // Of a larger file, its beginning: enough to read its settings by, never to write back.
    IniFile content = IniFile::parse(complete ? bytes : bytes.left(IniFile::largestFile));
    const FileVersion version = versioned ? FileVersion(info) : FileVersion();
    QMutexLocker lock(&cache.mutex);
    if (complete && versioned && settledBefore(version, readAt))
        cache.entries.insert(hostPath, { version, content });
    else
        cache.entries.remove(hostPath);
    return content;
}
