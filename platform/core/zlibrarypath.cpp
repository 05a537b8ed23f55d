/*
 * Finds the folders that plugin and settings libraries may be loaded from, and turns a library
 * name taken from untrusted data into a canonical file path inside one of them. folders() gathers
 * the folder beside the program and $VYN_LIBRARY_DIR, resolved and without duplicates. resolve()
 * calls it on every request, finds or accepts a candidate, resolves its links, and returns it only
 * when the result lies inside a resolved folder; otherwise fail() sets the reason.
 */
#include "zlibrarypath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool inside(const QString &file, const QString &folder)
{
    // The separator after the folder keeps a sibling such as "/opt/lib2/x.so" from counting as
    // inside "/opt/lib". Both paths must already be canonical for the test to mean anything.
    return file.startsWith(folder + QLatin1Char('/'));
}

void fail(QString *reason, const QString &text)
{
    // reason is optional. With a null pointer the text is dropped and the caller sees only the
    // empty result.
    if (reason)
        *reason = text;
}

} // namespace

QStringList ZLibraryPath::folders()
{
    QStringList candidates;
    // Without an application object there is no program folder, so only $VYN_LIBRARY_DIR can
    // supply a folder.
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        // Installed: the private library folder; built: <build>/lib beside <build>/bin.
        const QString installed = programFolder + QStringLiteral("/" VYN_LIBRARY_FROM_BIN);
        candidates << (QFileInfo(installed).isDir() ? installed : programFolder + QStringLiteral("/../lib"));
    }
    const QString extra = qEnvironmentVariable("VYN_LIBRARY_DIR");
    if (!extra.isEmpty())
        candidates << extra;
    QStringList result;
    for (const QString &candidate : std::as_const(candidates)) {
        // Compared in resolved form, so a link into a folder is judged by where it leads.
        const QString canonical = QFileInfo(candidate).canonicalFilePath();
        // A folder that does not exist resolves to an empty path and is skipped. The same folder
        // reached twice, for example through a link, is kept once.
        if (!canonical.isEmpty() && QFileInfo(canonical).isDir() && !result.contains(canonical))
            result << canonical;
    }
    return result;
}

QString ZLibraryPath::resolve(const QString &name, QString *reason)
{
    if (name.isEmpty()) {
        fail(reason, QStringLiteral("no library named"));
        return QString();
    }
    if (name.contains(QChar(0))) {
        fail(reason, QStringLiteral("a name with a null character"));
        return QString();
    }
    const QStringList trusted = folders();
    if (trusted.isEmpty()) {
        fail(reason, QStringLiteral("no library folder"));
        return QString();
    }
    QString candidate;
    // A bare name is looked up only in the folders, in their order, and the first folder that
    // holds it wins.
    if (!name.contains(QLatin1Char('/'))) {
        // "." and ".." contain no "/" but name folders, so they are refused here.
        if (name == QLatin1String(".") || name == QLatin1String("..")) {
            fail(reason, QStringLiteral("not a file name"));
            return QString();
        }
        for (const QString &folder : trusted) {
            const QString path = folder + QLatin1Char('/') + name;
            if (QFileInfo::exists(path)) {
                candidate = path;
                break;
            }
        }
        if (candidate.isEmpty()) {
            fail(reason, QStringLiteral("not in the library folders"));
            return QString();
        }
    } else if (QDir::isAbsolutePath(name)) {
        candidate = name;
    } else {
        fail(reason, QStringLiteral("a relative path"));
        return QString();
    }
    // Links are resolved after the lookup, so a link inside a library folder that leads elsewhere
    // is still refused by the check below.
    const QString canonical = QFileInfo(candidate).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile()) {
        fail(reason, QStringLiteral("no such file"));
        return QString();
    }
    for (const QString &folder : trusted) {
        if (inside(canonical, folder))
            return canonical;
    }
    fail(reason, QStringLiteral("outside the library folders"));
    return QString();
}
