/*
 * Reads the host configuration into a list of plugin entries and a header flag, and derives
 * default framework names from library file names. read() takes the library list, looks up each
 * library's own group for Name, Focus and Area, and falls back to defaultName() when no name is
 * given. isLibraryName() tests one library entry on its own, and read() does not call it.
 */
#include "hsframeworkconfig.h"

#include <setup_set_manager.h>


const char *const HSFrameworkConfig::DefaultPath = "/usr/SYSqtapp/homescreen/hsframework.cfg";

HSFrameworkConfig HSFrameworkConfig::read(const QString &path)
{
    HSFrameworkConfig config;
    const SETUP_SET_Manager file(path, true);
    QString list;
    file.getSettingInfo(QStringLiteral("Plugins"), QStringLiteral("List"), list, QString());
    // Entries separated by ';' or ','.
    const QStringList libraries = QString(list).replace(QLatin1Char(','), QLatin1Char(';'))
                                          .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : libraries) {
        const QString library = entry.trimmed();
        // Entries of spaces only, as in "a; ;b", are dropped here after trimming, because
        // SkipEmptyParts only drops truly empty ones such as "a;;b".
        if (library.isEmpty())
            continue;
        QString name;
        file.getSettingInfo(library, QStringLiteral("Name"), name, QString());
        name = name.trimmed();
        bool focus = true;
        file.getSettingInfo(library, QStringLiteral("Focus"), focus, true);
        QString area;
        file.getSettingInfo(library, QStringLiteral("Area"), area, QString());
        // Area counts as free only for "free" in any letter case, with spaces around it ignored;
        // any other value, or none, leaves the plugin in the normal layout.
        config.plugins.append({ library, name.isEmpty() ? defaultName(library) : name, focus,
                                area.trimmed().compare(QLatin1String("free"), Qt::CaseInsensitive) == 0 });
    }
    file.getSettingInfo(QStringLiteral("Frame"), QStringLiteral("ShowHeader"), config.showHeader, true);
    return config;
}

QString HSFrameworkConfig::defaultName(const QString &library)
{
    QString name = library;
    if (name.startsWith(QLatin1String("lib")))
        name.remove(0, 3);
    // The first ".so" cuts the name, so "libclock_plugin.so" gives "clock_plugin", then "clock",
    // then "Clock", and "libfoo.so.1" gives "Foo".
    const int dot = name.indexOf(QLatin1String(".so"));
    if (dot >= 0)
        name.truncate(dot);
    if (name.endsWith(QLatin1String("_plugin")))
        name.chop(7);
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

bool HSFrameworkConfig::isLibraryName(const QString &library)
{
    // Rejecting '/', "." and ".." means the name, joined to a folder, stays a file directly inside
    // that folder.
    return !library.isEmpty() && !library.contains(QLatin1Char('/')) && library != QLatin1String(".")
            && library != QLatin1String("..");
}
