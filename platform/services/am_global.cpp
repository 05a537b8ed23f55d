/*
 * Returns the launcher's channel name as a QCString built from VynChannel::Launcher.
 */
#include "am_global.h"
#include "vynchannels.h"

QCString AM_Global::getLauncherChannel()
{
    return QCString(VynChannel::Launcher);
}
