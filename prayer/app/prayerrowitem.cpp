#include "prayerrowitem.h"

#include <QPainter>

PrayerRowItem::PrayerRowItem(ZDetailView *parent)
    : ZDetailItem(TitleAndText, parent)
{
}

void PrayerRowItem::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void PrayerRowItem::paintEvent(QPaintEvent *event)
{
    if (m_highlighted) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xd9, 0xec, 0xdc));
        const int edge = layoutDirection() == Qt::RightToLeft ? width() - 4 : 0;
        painter.fillRect(QRect(edge, 0, 4, height()), QColor(0x1f, 0x7a, 0x3d));
    }
    ZDetailItem::paintEvent(event);
}
