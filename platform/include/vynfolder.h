#ifndef VYNFOLDER_H
#define VYNFOLDER_H

#include <QString>

// Makes a host folder with its parents. A device root missing on the way is made first, private
// to its owner (settings, calendar and alarms are nobody else's): the root is made when
// something is first written there, not when a program starts.
bool vynMakeFolder(const QString &hostFolder);

#endif
