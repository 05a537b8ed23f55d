#include "vyndevice.h"
#include "vynfolder.h"
#include "startupthread.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString &currentRoot()
{
    static QString root;
    return root;
}

bool variableSetByPlatform = false;

void defaultWritePaths(const QString &root)
{
    // Both variables name the same folder, as on the device.
    bool setAny = false;
    for (const char *name : { "VYN_APP_WRITE_PATH", "VYN_LOCAL_APP_WRITE_PATH" }) {
        if (variableSetByPlatform || qEnvironmentVariableIsEmpty(name)) {
            qputenv(name, QFile::encodeName(root));
            setAny = true;
        }
    }
    variableSetByPlatform = variableSetByPlatform || setAny;
}

// The per-user default, only from a home that names an absolute folder: an empty HOME would
// put the root at "/.local/share".
QString defaultRoot()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return QString();
        base = home + QStringLiteral("/.local/share");
    }
    return base + QStringLiteral("/vyn-device");
}

// A folder another user can write to could hold planted links that the programs would follow
// onto this user's files. The user's own group (a group of one, on most systems) may write.
bool openToOthers(const QString &folder)
{
    struct stat info;
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & S_IWOTH)
            || ((info.st_mode & S_IWGRP) && info.st_gid != ::getgid());
}

QString initialRoot()
{
    QString root = qEnvironmentVariable("VYN_DEVICE_ROOT");
    if (root.isEmpty())
        root = defaultRoot();
    if (root.isEmpty()) {
        fprintf(stderr, "vyn: no device root: HOME is not set (set VYN_DEVICE_ROOT to a folder)\n");
        return QString();
    }
    root = QDir::cleanPath(QDir(root).absolutePath());
    for (const QString &folder : { root, root + QStringLiteral("/tmp") }) {
        if (openToOthers(folder)) {
            fprintf(stderr, "vyn: device root refused: %s is not a folder of this user's that only they can write to\n",
                    qPrintable(folder));
            return QString();
        }
    }
    return root;
}

bool rootChosen = false;

// The write-path variables must hold before any deliverable calls getenv. Nothing is made on
// disk here: a program that only prints its usage leaves no folder behind.
void initialiseDevice()
{
    rootChosen = true;
    currentRoot() = initialRoot();
    const bool appSet = !qEnvironmentVariableIsEmpty("VYN_APP_WRITE_PATH");
    const bool localSet = !qEnvironmentVariableIsEmpty("VYN_LOCAL_APP_WRITE_PATH");
    if (!appSet || !localSet)
        defaultWritePaths(currentRoot());
}

// Only its owner may enter the root: settings, calendar and alarms are private.
bool makeRoot(const QString &root)
{
    if (root.isEmpty())
        return false;
    if (QFileInfo(root).isDir())
        return true;
    QDir().mkpath(QFileInfo(root).absolutePath());
    return ::mkdir(QFile::encodeName(root).constData(), 0700) == 0 || QFileInfo(root).isDir();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(initialiseDevice)

QString VynDevice::root()
{
    if (!rootChosen)
        initialiseDevice();
    return currentRoot();
}

void VynDevice::setRoot(const QString &hostFolder)
{
    rootChosen = true;
    currentRoot() = QDir::cleanPath(QDir(hostFolder).absolutePath());
    makeRoot(currentRoot());
    qputenv("VYN_DEVICE_ROOT", QFile::encodeName(currentRoot()));
    defaultWritePaths(currentRoot());
}

bool vynReplaceFile(const QString &hostPath, const std::function<bool(QIODevice &)> &write)
{
    if (hostPath.isEmpty() || !vynMakeFolder(QFileInfo(hostPath).absolutePath()))
        return false;
    // QTemporaryFile creates with O_EXCL and mode 600: an existing name or link is never opened.
    QTemporaryFile file(hostPath + QStringLiteral(".XXXXXX"));
    // On the disk before it takes the name, so a power cut leaves the old file or the new one.
    if (!file.open() || !write(file) || !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    file.close();
    // rename() replaces the name itself, a link included, without following it.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(hostPath).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

bool vynMakeFolder(const QString &hostFolder)
{
    const QString base = VynDevice::root();
    const QString clean = QDir::cleanPath(hostFolder);
    if (!base.isEmpty() && (clean == base || clean.startsWith(base + QLatin1Char('/'))) && !makeRoot(base))
        return false;
    return !clean.isEmpty() && QDir().mkpath(clean);
}

QString VynDevice::hostPath(const QString &devicePath)
{
    if (devicePath.isEmpty() || !devicePath.startsWith(QLatin1Char('/')))
        return devicePath;
    const QString base = root();
    if (base.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(devicePath);
    if (clean == base || clean.startsWith(base + QLatin1Char('/')))
        return clean;
    return QDir::cleanPath(base + clean);
}

QStringList VynDevice::defaultImageFolders()
{
    const QString fromEnv = qEnvironmentVariable("VYN_IMAGE_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // An installed program finds the image installed beside it; a built one, the build's.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/" VYN_IMAGE_FROM_BIN));
    if (!programFolder.isEmpty() && QFileInfo(installed).isDir())
        return { installed };
    return { QStringLiteral(VYN_DEFAULT_IMAGE_DIR), QStringLiteral(VYN_BUILD_IMAGE_DIR) };
}

namespace {

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size())
        return false;
    return first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly) && first.readAll() == second.readAll();
}

// What the last install found, per file of the image: the image file's and the copy's size
// and time. A file that matches it on both sides is the same without reading either, so a
// start checks the whole image from a stat of each file.
const char manifestFile[] = "/tmp/vyn_image.lst";

// Size and modification time to the nanosecond, of both files; empty when either is missing.
// (stat itself: QFileInfo's times come as local times, converted through the zone each time; and
// printed in one go, since every program's start stamps each file of the image.)
QString stamp(const QByteArray &source, const struct stat &targetStat)
{
    struct stat sourceStat;
    if (::stat(source.constData(), &sourceStat) != 0)
        return QString();
    char text[128];
    std::snprintf(text, sizeof text, "%lld %lld.%lld %lld %lld.%lld", qlonglong(sourceStat.st_size),
                  qlonglong(sourceStat.st_mtim.tv_sec), qlonglong(sourceStat.st_mtim.tv_nsec),
                  qlonglong(targetStat.st_size), qlonglong(targetStat.st_mtim.tv_sec),
                  qlonglong(targetStat.st_mtim.tv_nsec));
    return QString::fromLatin1(text);
}

QString stamp(const QString &source, const QString &target)
{
    struct stat targetStat;
    if (::stat(QFile::encodeName(target).constData(), &targetStat) != 0)
        return QString();
    return stamp(QFile::encodeName(source), targetStat);
}

QHash<QString, QString> readManifest(const QString &path)
{
    QHash<QString, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return entries;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab > 0)
            entries.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)));
    }
    return entries;
}

void writeManifest(const QString &path, const QHash<QString, QString> &entries)
{
    QByteArray content;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        content += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
    // Only a hint: a lost list means one reading of the files more.
    vynReplaceFile(path, [&content](QIODevice &file) { return file.write(content) == content.size(); });
}

} // namespace

bool VynDevice::installImage(const QString &imageFolders)
{
    const QStringList sources = imageFolders.isEmpty() ? defaultImageFolders()
                                                       : imageFolders.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    if (sources.isEmpty())
        return false;
    bool ok = true;
    const QString manifestPath = hostPath(QString::fromLatin1(manifestFile));
    const QHash<QString, QString> known = readManifest(manifestPath);
    QHash<QString, QString> found;
    const QString rootPath = root();
    for (const QString &source : sources) {
        const QDir sourceDir(source);
        if (!sourceDir.exists()) {
            ok = false;
            continue;
        }
        QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = sourceDir.relativeFilePath(file);
            const QString target = rootPath + QLatin1Char('/') + relative;
            struct stat targetStat;
            if (::stat(QFile::encodeName(target).constData(), &targetStat) == 0) {
                // Settings and user files stay; the system part ("/usr") follows the image, so a
                // newer build's texts and city data reach a root made by an older one.
                if (!relative.startsWith(QLatin1String("usr/")))
                    continue;
                const QString now = stamp(QFile::encodeName(file), targetStat);
                if ((!now.isEmpty() && known.value(target) == now) || sameContent(file, target)) {
                    found.insert(target, now);
                    continue;
                }
                QFile::remove(target);
            }
            vynMakeFolder(QFileInfo(target).absolutePath());
            const bool copied = QFile::copy(file, target);
            ok = copied && ok;
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
            if (copied && relative.startsWith(QLatin1String("usr/")))
                found.insert(target, stamp(file, target));
        }
    }
    if (found != known)
        writeManifest(manifestPath, found);
    return ok;
}

namespace {

struct ImageCheck
{
    bool result = false;
    StartupThread thread; // last: joined before the result goes
};

ImageCheck &imageCheck()
{
    static ImageCheck check;
    return check;
}

} // namespace

void VynDevice::startImageInstall()
{
    // Qt takes the first thread that uses an object of its own for the main one: this one,
    // before the check's thread (which reads and writes files through QFile) can.
    QThread::currentThread();
    ImageCheck &check = imageCheck();
    check.thread.start([&check] { check.result = installImage(); });
}

bool VynDevice::finishImageInstall()
{
    ImageCheck &check = imageCheck();
    if (!check.thread.isStarted())
        return installImage();
    check.thread.wait();
    return check.result;
}

QByteArray VynDevice::readCapped(QFile &file, qint64 limit)
{
    // Files that report no size (pipes, /proc) are read in small steps up to the limit.
    const qint64 size = file.size();
    if (size <= 0) {
        QByteArray result;
        while (result.size() <= limit) {
            const QByteArray chunk = file.read(std::min<qint64>(64 * 1024, limit + 1 - result.size()));
            if (chunk.isEmpty())
                break;
            result += chunk;
        }
        return result;
    }
    return file.read(std::min(size, limit) + 1);
}

bool VynDevice::isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!word && (i == 0 || (c != '.' && c != '-')))
            return false;
    }
    return true;
}
