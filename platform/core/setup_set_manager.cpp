/*
 * Keeps one settings file in memory for a program and writes its changes back safely beside other
 * processes. The manager reads the file once when opened. Each set or remove changes that copy and
 * is also logged as a change. A commit takes the cross-process writer lock and reads the file
 * again. It replays the log onto that reading, refuses a result too large to read back whole, and
 * swaps the new file in. It then adopts the merged content. ZConfig forwards reads and writes to
 * one manager, and vynParseBool turns setting text into booleans.
 */
#include "setup_set_manager.h"
#include "zconfig.h"
#include "inifile.h"
#include "vyndevice.h"
#include "vynfolder.h"
#include "zlog.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Cross-process writer lock on "<file>.lock". flock waits in the kernel, so a busy writer
// cannot starve another one, and the lock goes away with a process that dies holding it.
class WriterLock
{
public:
    // The lock file is created with mode 0600 when missing. Any failure to open or lock leaves
    // m_fd at -1, so isLocked() is false and nothing is released later. The lock is held until
    // this object is destroyed.
    explicit WriterLock(const QString &path)
    {
        // Never through a link: one planted there would make this create or lock a file elsewhere.
        m_fd = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0)
            return;
        // A child's end (SIGCHLD) may interrupt the wait; under qemu even with SA_RESTART.
        int rc;
        do
            rc = ::flock(m_fd, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~WriterLock()
    {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace

// content is what readers see: the opening reading with this manager's own changes applied. The
// changes are kept in order, so a set followed by a remove of the same key still ends removed when
// replayed.
struct SETUP_SET_Manager::Private
{
    QString devicePath;
    QString hostPath;
    bool readOnly = false;
    IniFile content;
    // Changes since opening, replayed onto the disk content at commit.
    struct Change
    {
        QString group;
        QString key;
        QString value;
        bool remove;
    };
    QList<Change> changes;
};

SETUP_SET_Manager::SETUP_SET_Manager(const QString &path, bool readOnly)
    : d(new Private)
{
    d->devicePath = path;
    // May be empty with no device root. Reads then see an empty file, and commit refuses to write.
    d->hostPath = VynDevice::hostPath(path);
    d->readOnly = readOnly;
    // Whether the reading was whole is not asked here. A file over IniFile::largestFile still
    // gives reads its beginning, and commit later refuses to rewrite it.
    d->content = readIniFile(d->hostPath);
}

// For example, 7 opens "/setup/app_7.cfg".
SETUP_SET_Manager::SETUP_SET_Manager(int applicationNumber)
    : SETUP_SET_Manager(QStringLiteral("/setup/app_%1.cfg").arg(applicationNumber))
{
}

SETUP_SET_Manager::~SETUP_SET_Manager() = default;

QString SETUP_SET_Manager::path() const
{
    return d->devicePath;
}

// The trailing flag is ignored: the stored text is returned as written.
bool SETUP_SET_Manager::getSettingInfo(const QString &group, const QString &key, QString &value,
                                       const QString &defaultValue, bool) const
{
    if (d->content.value(group, key, &value))
        return true;
    value = defaultValue;
    return false;
}

// Returns whether a number was parsed, not whether the key exists. " 42 " gives 42 and true, while
// a present "abc" gives the default and false.
bool SETUP_SET_Manager::getSettingInfo(const QString &group, const QString &key, int &value,
                                       int defaultValue) const
{
    QString text;
    bool ok = false;
    if (d->content.value(group, key, &text))
        value = text.trimmed().toInt(&ok);
    if (!ok)
        value = defaultValue;
    return ok;
}

// Negative text such as "-1" does not parse, so it yields the default.
bool SETUP_SET_Manager::getSettingInfo(const QString &group, const QString &key, unsigned int &value,
                                       unsigned int defaultValue) const
{
    QString text;
    bool ok = false;
    if (d->content.value(group, key, &text))
        value = text.trimmed().toUInt(&ok);
    if (!ok)
        value = defaultValue;
    return ok;
}

// Unlike the numeric forms, a present key with unrecognised text returns true, with vynParseBool's
// fallback to defaultValue.
bool SETUP_SET_Manager::getSettingInfo(const QString &group, const QString &key, bool &value,
                                       bool defaultValue) const
{
    QString text;
    if (!d->content.value(group, key, &text)) {
        value = defaultValue;
        return false;
    }
    value = vynParseBool(text, defaultValue);
    return true;
}

void SETUP_SET_Manager::setSettingInfo(const QString &group, const QString &key, const QString &value)
{
    d->content.setValue(group, key, value);
    d->changes.append({ group, key, value, false });
}

void SETUP_SET_Manager::setSettingInfo(const QString &group, const QString &key, const char *value)
{
    setSettingInfo(group, key, QString::fromUtf8(value));
}

void SETUP_SET_Manager::setSettingInfo(const QString &group, const QString &key, int value)
{
    setSettingInfo(group, key, QString::number(value));
}

void SETUP_SET_Manager::setSettingInfo(const QString &group, const QString &key, bool value)
{
    // Written as "true" or "false", which vynParseBool reads back.
    setSettingInfo(group, key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// The removal is logged even when the key is not in this copy, because another process may have
// added it on disk.
void SETUP_SET_Manager::removeSettingInfo(const QString &group, const QString &key)
{
    d->content.remove(group, key);
    d->changes.append({ group, key, QString(), true });
}

QStringList SETUP_SET_Manager::groups() const
{
    return d->content.groups();
}

QStringList SETUP_SET_Manager::keys(const QString &group) const
{
    return d->content.keys(group);
}

bool SETUP_SET_Manager::commit()
{
    return commitUnder(nullptr, nullptr, nullptr);
}

bool SETUP_SET_Manager::commitIfAbsent(const QString &group, const QString &key, bool *present)
{
    return commitUnder(&group, &key, present);
}

// Both absent pointers are null for a plain commit. present is cleared first, so every refusal
// except a found key leaves it false.
bool SETUP_SET_Manager::commitUnder(const QString *absentGroup, const QString *absentKey, bool *present)
{
    if (present)
        *present = false;
    if (d->readOnly) {
        qCWarning(zlog("platform")) << "commit on a read-only settings manager:" << d->devicePath;
        return false;
    }
    if (d->hostPath.isEmpty()) {
        qCWarning(zlog("platform")) << "no device root: settings not written:" << d->devicePath;
        return false;
    }
    // Nothing to write onto an existing file. A missing file is still created, and a conditional
    // commit must still consult the disk.
    if (d->changes.isEmpty() && QFileInfo::exists(d->hostPath) && !absentKey)
        return true;

    const QFileInfo info(d->hostPath);
    if (!vynMakeFolder(info.absolutePath()))
        return false;
    // Taken before reading, so no other writer can commit between this reading and the
    // replacement.
    const WriterLock lock(d->hostPath);
    if (!lock.isLocked()) {
        qCWarning(zlog("platform")) << "cannot lock settings file:" << d->devicePath << std::strerror(errno);
        return false;
    }
    // Merge onto what other processes committed since this manager was opened.
    bool whole = true;
    IniFile onDisk = readIniFile(d->hostPath, &whole);
    // The log is kept on every refusal below, so a later commit may try again.
    if (!whole) {
        // Written back from a partial reading, the file would lose its end.
        qCWarning(zlog("platform")) << "settings file larger than" << IniFile::largestFile
                                    << "bytes, not rewritten:" << d->devicePath;
        return false;
    }
    // The key is on disk, so nothing is written and the pending changes remain.
    if (absentKey && onDisk.value(*absentGroup, *absentKey, nullptr)) {
        if (present)
            *present = true;
        return false;
    }
    for (const Private::Change &change : std::as_const(d->changes)) {
        if (change.remove)
            onDisk.remove(change.group, change.key);
        else
            onDisk.setValue(change.group, change.key, change.value);
    }
    const QByteArray content = onDisk.serialise();
    // A file this size would be read partially and then refused by every later commit.
    if (content.size() > IniFile::largestFile) {
        // It could not be read back whole.
        qCWarning(zlog("platform")) << "settings change refused: the file would pass" << IniFile::largestFile
                                    << "bytes:" << d->devicePath;
        return false;
    }
    // A new private file renamed over the name: a link planted there is replaced, never followed.
    if (!vynReplaceFile(d->hostPath, [&content](QIODevice &file) { return file.write(content) == content.size(); })) {
        qCWarning(zlog("platform")) << "cannot write settings file:" << d->devicePath;
        return false;
    }
    // Adopting the merged reading lets later reads see what other processes committed as well.
    d->content = onDisk;
    d->changes.clear();
    return true;
}

// Case and surrounding blanks are ignored. " Yes " gives true, "2" gives true through the number
// test, "00" gives false, and "maybe" gives defaultValue.
bool vynParseBool(const QString &text, bool defaultValue)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off"))
        return false;
    bool ok = false;
    const int number = t.toInt(&ok);
    return ok ? number != 0 : defaultValue;
}

// Writes stay pending in the manager until flush() commits them.
ZConfig::ZConfig(const QString &path, bool readOnly)
    : m_manager(path, readOnly)
{
}

QString ZConfig::readEntry(const QString &group, const QString &key, const QString &defaultValue) const
{
    QString value;
    m_manager.getSettingInfo(group, key, value, defaultValue);
    return value;
}

bool ZConfig::readBoolEntry(const QString &group, const QString &key, bool defaultValue) const
{
    bool value = defaultValue;
    m_manager.getSettingInfo(group, key, value, defaultValue);
    return value;
}

int ZConfig::readNumEntry(const QString &group, const QString &key, int defaultValue) const
{
    int value = defaultValue;
    m_manager.getSettingInfo(group, key, value, defaultValue);
    return value;
}

void ZConfig::writeEntry(const QString &group, const QString &key, const QString &value)
{
    m_manager.setSettingInfo(group, key, value);
}

void ZConfig::writeEntry(const QString &group, const QString &key, bool value)
{
    m_manager.setSettingInfo(group, key, value);
}

void ZConfig::writeEntry(const QString &group, const QString &key, int value)
{
    m_manager.setSettingInfo(group, key, value);
}

bool ZConfig::flush()
{
    return m_manager.commit();
}
