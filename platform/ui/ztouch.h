#ifndef ZTOUCH_H
#define ZTOUCH_H

#include <QPoint>
#include <QtGlobal>

class QWidget;

// Touch on the phone's panel: what counts as a tap and a long press, how tall a target must be,
// and flicking. A tap acts on release, so that a finger that scrolls or holds opens nothing.
namespace ZTouch {

// A finger that moves further than this (logical pixels) scrolls, it does not tap.
constexpr int tapSlop = 12;
// Held this long, a press is a long press and no longer a tap.
constexpr int longPressMs = 500;
// 7 mm on the panels of today's Linux phones (270 to 280 pixels per inch) at their 2.25 scale:
// 7 mm is 74 to 78 panel pixels, 33 to 35 logical ones.
constexpr int panelTargetHeight = 35;

// A press that may become a tap: where and when it came down.
class Tap
{
public:
    void press(const QPoint &at);
    // True when a release there makes the press a tap; the press is over either way.
    bool release(const QPoint &at);
    // The finger scrolled or held: its release is no tap.
    void cancel() { m_pressedMs = -1; }
    QPoint pressedAt() const { return m_pressedAt; }

private:
    QPoint m_pressedAt;
    qint64 m_pressedMs = -1;
};
// The least height of a row or key a finger must hit: panelTargetHeight on a panel, else 0
// (the simulator's window keeps its rows as the keypad phone drew them).
int targetHeight();
// A vertical flick of a finger scrolls the widget with inertia (Qt's scroller); the widget
// handles QScrollPrepareEvent and QScrollEvent, or is a scroll area's viewport. Nothing where
// the application has no touch screen.
void enableFlick(QWidget *widget);

} // namespace ZTouch

#endif
