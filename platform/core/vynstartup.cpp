#include "vynstartup.h"

namespace {
VynStartup::PendingFunction pendingFunction = nullptr;
VynStartup::AfterFunction afterFunction = nullptr;
} // namespace

bool VynStartup::firstFramePending()
{
    return pendingFunction && pendingFunction();
}

void VynStartup::afterFirstFrame(QObject *context, std::function<void()> job)
{
    if (afterFunction)
        afterFunction(context, std::move(job));
    else if (job)
        job();
}

void VynStartup::setFirstFrameTracker(PendingFunction pending, AfterFunction after)
{
    pendingFunction = pending;
    afterFunction = after;
}
