#include "azaanpainter.h"

#include "azaanrowmodel.h"

#include <homescreentheme.h>
#include <qwallpaper.h>
#include <zglobal.h>
#include <zmarqueetext.h>

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace {

// The shipped 280 on the 316-pixel panel of a 320-pixel screen; wider screens give more.
int rowWidth(const QWidget *container)
{
    return std::max(AzaanTheme::rowWidth, container->width() - AzaanTheme::rowX - 14);
}

int shownCount(const bool shown[AzaanRowModel::RowCount])
{
    return int(std::count(shown, shown + AzaanRowModel::RowCount, true));
}

} // namespace

void AzaanPainter::shownRows(const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme,
                             bool shown[AzaanRowModel::RowCount])
{
    // A panel the host had to cut keeps the first rows whole (the prayer row first) rather than
    // show the top one in part.
    int room = theme.rowPitch() > 0 ? container->height() / theme.rowPitch() : AzaanRowModel::RowCount;
    for (int row = 0; row < AzaanRowModel::RowCount; ++row) {
        shown[row] = model.isVisible(row) && room > 0;
        if (shown[row])
            --room;
    }
}

void AzaanPainter::layoutRows(QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows,
                              const AzaanTheme::Theme &theme)
{
    bool shown[AzaanRowModel::RowCount];
    shownRows(container, model, theme, shown);
    int top = container->height();
    for (int row = AzaanRowModel::RowCount - 1; row >= 0; --row) {
        rows[row].setVisible(shown[row]);
        if (!shown[row])
            continue;
        top -= theme.rowPitch();
        rows[row].setGeometry(QRect(AzaanTheme::rowX, top + theme.rowTextOffset(), rowWidth(container),
                                    AzaanTheme::fontSize + AzaanTheme::rowExtraHeight));
        rows[row].setFont(theme.font);
    }
}

void AzaanPainter::showRows(const QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows,
                            const AzaanTheme::Theme &theme)
{
    bool shown[AzaanRowModel::RowCount];
    shownRows(container, model, theme, shown);
    for (int row = 0; row < AzaanRowModel::RowCount; ++row)
        rows[row].setVisible(shown[row]);
}

int AzaanPainter::dayTop(const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme)
{
    if (!container || theme.dayRows() == 0 || !model.isVisible(AzaanRowModel::PrayerRow))
        return -1;
    bool shown[AzaanRowModel::RowCount];
    shownRows(container, model, theme, shown);
    const int top = container->height() - (shownCount(shown) + theme.dayRows()) * theme.rowPitch();
    return top >= 0 ? top : -1;
}

int AzaanPainter::rowAt(const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme, int y)
{
    bool shown[AzaanRowModel::RowCount];
    shownRows(container, model, theme, shown);
    const int day = dayTop(container, model, theme);
    if (day >= 0 && y >= day && y < day + theme.dayRows() * theme.rowPitch())
        return AzaanRowModel::PrayerRow;
    int bottom = container->height();
    for (int row = AzaanRowModel::RowCount - 1; row >= 0; --row) {
        if (!shown[row])
            continue;
        if (y < bottom && y >= bottom - theme.rowPitch())
            return row;
        bottom -= theme.rowPitch();
    }
    return -1;
}

void AzaanPainter::paint(QPainter &painter, QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows,
                         const AzaanTheme::Theme &theme, const QRect &exposed)
{
    // The idle screen's wallpaper is screen-sized at the top-level window's origin.
    const QPixmap wallpaper = QWallpaper::wallpaper();
    if (wallpaper.isNull()) {
        painter.fillRect(container->rect(), ZGlobal::backgroundColor());
    } else {
        const QPoint origin = container->mapTo(container->window(), QPoint(0, 0));
        QWallpaper::draw(painter, QPoint(0, 0), wallpaper, QRect(origin, container->size()));
    }

    const int height = container->height();
    const int width = container->width();
    const int pitch = theme.rowPitch();
    const QColor lineColor = ZGlobal::separatorColor();
    const int selected = model.selectedRow();
    bool shown[AzaanRowModel::RowCount];
    shownRows(container, model, theme, shown);

    int y = height - 1;
    for (int row = AzaanRowModel::RowCount - 1; row >= selected; --row) {
        if (shown[row])
            y -= pitch;
    }
    // A half-tone band: the wallpaper shows through the highlight.
    if (shown[selected])
        painter.fillRect(QRect(0, y, width, pitch), QBrush(lineColor, Qt::Dense4Pattern));

    painter.setPen(lineColor);
    painter.drawLine(0, height - 1, width, height - 1);

    const int alignment = HomeScreenTheme::isRightToLeft() ? AzaanTheme::alignRightCentre
                                                           : AzaanTheme::alignLeftCentre;
    const QPen textPen(QColor(QRgb(theme.fontInfo.color)), 0, Qt::SolidLine);
    y = height - 1;
    for (int row = AzaanRowModel::RowCount - 1; row >= 0; --row) {
        if (!shown[row])
            continue;
        y -= pitch;
        painter.setPen(textPen);
        rows[row].paint(&painter, alignment, QStringLiteral("..."), nullptr, true, Qt::black, 1);
        painter.setPen(lineColor);
        painter.drawLine(0, y, width, y);
    }
    paintDay(painter, container, model, theme, exposed);
}

void AzaanPainter::paintDay(QPainter &painter, const QWidget *container, const AzaanRowModel &model,
                            const AzaanTheme::Theme &theme, const QRect &exposed)
{
    const int top = dayTop(container, model, theme);
    // A row whose text scrolls asks for its own band only: the day's list is not drawn again.
    const QRect day(0, top, container->width(), theme.dayRows() * theme.rowPitch());
    if (top < 0 || (exposed.isValid() && !exposed.intersects(day)))
        return;
    // Each prayer with its time at the far end of its row, the next one in gold.
    const bool rtl = HomeScreenTheme::isRightToLeft();
    const int pitch = theme.rowPitch();
    const QColor lineColor = ZGlobal::separatorColor();
    const QColor textColor(QRgb(theme.fontInfo.color));
    const QColor nextColor(0xf2, 0xc1, 0x4e);
    QFont bold = theme.font;
    bold.setBold(true);
    for (int prayer = 0; prayer < AzaanRowModel::DayPrayers; ++prayer) {
        const QRect band(AzaanTheme::rowX, top + prayer * pitch, rowWidth(container), pitch);
        const bool next = prayer == model.dayNext();
        painter.setFont(next ? bold : theme.font);
        // Outlined in black as the rows' texts are, to read over any part of the wallpaper.
        for (const QPoint &offset : { QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1), QPoint(0, 0) }) {
            painter.setPen(offset.isNull() ? (next ? nextColor : textColor) : QColor(Qt::black));
            const QRect at = band.translated(offset);
            painter.drawText(at, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), model.dayName(prayer));
            painter.drawText(at, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight), model.dayTime(prayer));
        }
    }
    painter.setPen(lineColor);
    painter.drawLine(0, top, container->width(), top);
}
