#ifndef VYNFOLDER_H
#define VYNFOLDER_H

#include <QString>

#include <functional>

class QIODevice;

// Makes a host folder with its parents. A device root missing on the way is made first, private
// to its owner (settings, calendar and alarms are nobody else's): the root is made when
// something is first written there, not when a program starts.
bool vynMakeFolder(const QString &hostFolder);

// Writes a file anew through write() into a fresh private file beside it (created, never
// opened through a link) that then takes its name: a link planted at that name is replaced,
// never followed onto the file it points at. False, with nothing changed, when any step fails.
bool vynReplaceFile(const QString &hostPath, const std::function<bool(QIODevice &)> &write);

#endif
