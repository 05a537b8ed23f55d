#ifndef VYNSTARTUP_H
#define VYNSTARTUP_H

#include <functional>

class QObject;

// Work the first frame does not need (file watches, second readings) waits until the program's
// first window has been drawn. The application object of a program with windows answers for
// it; in a program without one nothing is pending and the work runs at once. Services call
// these, so they need not know the widget toolkit.
namespace VynStartup {

bool firstFramePending();
// Runs job once the first frame is out, or at once when none is pending. Dropped when
// context goes first.
void afterFirstFrame(QObject *context, std::function<void()> job);

// For the application object, which tracks the first frame; null functions give the answers
// of a program without windows.
using PendingFunction = bool (*)();
using AfterFunction = void (*)(QObject *context, std::function<void()> job);
void setFirstFrameTracker(PendingFunction pending, AfterFunction after);

} // namespace VynStartup

#endif
