#include "qcopchannel.h"
#include "vynchannels.h"
#include "zsystemclock.h"

bool ZSystemClock::writeDeviceClock(const QString &setting)
{
    if (!storeDeviceClock(setting))
        return false;
    // Every program that shows or schedules by the clock re-reads it now.
    QCopChannel::send(VynChannel::System, VynMessage::TimeInfoChanged);
    return true;
}
