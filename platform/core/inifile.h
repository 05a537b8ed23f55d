#ifndef INIFILE_H
#define INIFILE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Ordered INI content: groups and keys keep the order they were first written in, and
// values are plain text (no list or type guessing), so files round-trip as written. Keys are
// taken whole, so desktop-entry keys such as "Name[ar]" stay apart from "Name".
class IniFile
{
public:
    enum ParseOption {
        RawValues = 0x1,       // values as written: no quotes taken off, no escapes decoded
        FirstValueWins = 0x2,  // a repeated key keeps its first value, not its last
    };
    // Desktop entries decode their own escapes (and Exec keeps its quoting).
    static constexpr int DesktopEntry = RawValues | FirstValueWins;
    // The largest file read or written whole. Settings files are a few kilobytes; a larger one
    // is damaged or not ours, and reading it whole would cost its size in memory at every
    // start. A file beyond it is never rewritten from a partial reading, and a commit that
    // would pass it is refused.
    static constexpr qint64 largestFile = 4 * 1024 * 1024;

    using Entry = QPair<QString, QString>;
    struct Group
    {
        QString name;
        QList<Entry> entries;
        // Position of each key in entries, for a group of many keys: a file of many keys
        // parses in linear time. Empty for a small group.
        QHash<QString, int> positions;
    };

    static IniFile parse(const QByteArray &content, int options = 0);
    QByteArray serialise() const;

    bool value(const QString &group, const QString &key, QString *value) const;
    void setValue(const QString &group, const QString &key, const QString &value);
    void remove(const QString &group, const QString &key);
    QStringList keys(const QString &group) const;
    QStringList groups() const;

private:
    Group *findGroup(const QString &name);
    const Group *findGroup(const QString &name) const;

    QList<Group> m_groups;
    QHash<QString, int> m_groupPositions;
};

// Reads a file that may be missing, unreadable or garbage; anything unusable reads as empty.
// whole is false when the file is larger than IniFile::largestFile and only its beginning was
// read: such a reading must not be written back.
IniFile readIniFile(const QString &hostPath, bool *whole = nullptr);

#endif
