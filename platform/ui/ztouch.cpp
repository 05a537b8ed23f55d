#include "ztouch.h"
#include "zscreen.h"

#include <QElapsedTimer>
#include <QInputDevice>
#include <QScroller>
#include <QScrollerProperties>
#include <QWidget>

#include <algorithm>

namespace ZTouch {

namespace {

qint64 now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

void Tap::press(const QPoint &at)
{
    m_pressedAt = at;
    m_pressedMs = now();
}

bool Tap::release(const QPoint &at)
{
    const bool tap = m_pressedMs >= 0 && now() - m_pressedMs < longPressMs
            && (at - m_pressedAt).manhattanLength() <= tapSlop;
    m_pressedMs = -1;
    return tap;
}

int targetHeight()
{
    return ZScreen::isPanel() ? panelTargetHeight : 0;
}

void enableFlick(QWidget *widget)
{
    // Only where a finger can flick: Qt registers a gesture recognizer for every widget that
    // grabs one (and keeps a few bytes of each to its end), which a window driven by keys or a
    // mouse has no use for.
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    const bool touch = std::any_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
    if (!widget || !touch)
        return;
    QScroller::grabGesture(widget, QScroller::TouchGesture);
    QScroller *scroller = QScroller::scroller(widget);
    QScrollerProperties properties = scroller->scrollerProperties();
    // Lists end where they end: no rubber band past the first or the last row.
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
}

} // namespace ZTouch
