/*
 * While locked, an application-wide event filter swallows key and mouse-button events aimed at any
 * window that was visible when the lock started; other events and other windows pass. A generation
 * counter lets a timed unlock act only when no later start or stop has happened since it was
 * armed.
 */
#include "util_uilocker.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class Locker : public QObject
{
public:
    // QPointer turns a window deleted during the lock into null, which then matches no event's
    // window.
    QList<QPointer<QWidget>> windows;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        // A child widget's event is matched by its top-level window.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        for (const QPointer<QWidget> &locked : std::as_const(windows)) {
            if (locked == window)
                return true;
        }
        return false;
    }
};

Locker *theLocker = nullptr;
unsigned int generation = 0;

} // namespace

void UTIL_UILocker::startUILocker(int timeout)
{
    if (!qApp)
        return;
    // The filter is installed once; a later start only refreshes the list of locked windows.
    if (!theLocker) {
        theLocker = new Locker;
        qApp->installEventFilter(theLocker);
    }
    theLocker->windows.clear();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            theLocker->windows.append(window);
    }
    // start(500) then start(0) within 500 ms gives generations 1 and 2; the timer then sees 1 ≠ 2
    // and leaves the lock on.
    const unsigned int lock = ++generation;
    if (timeout > 0) {
        QTimer::singleShot(timeout, qApp, [lock] {
            if (lock == generation)
                UTIL_UILocker::stopUILocker();
        });
    }
}

void UTIL_UILocker::stopUILocker()
{
    // Bumping the generation cancels any pending timeout; deleting the filter object also removes
    // it from the application.
    ++generation;
    delete theLocker;
    theLocker = nullptr;
}

bool UTIL_UILocker::isUILocked()
{
    return theLocker != nullptr;
}
