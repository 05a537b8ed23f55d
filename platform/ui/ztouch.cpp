#include "ztouch.h"
#include "zscreen.h"

#include <QElapsedTimer>
#include <QInputDevice>
#include <QScroller>
#include <QScrollerProperties>
#include <QWidget>

#include <algorithm>

namespace ZTouch {

qint64 now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

bool isTap(const QPoint &pressedAt, qint64 pressedMs, const QPoint &releasedAt)
{
    return pressedMs >= 0 && now() - pressedMs < longPressMs
            && (releasedAt - pressedAt).manhattanLength() <= tapSlop;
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
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0);
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
}

} // namespace ZTouch
