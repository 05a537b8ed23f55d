#include "azaanpainter.h"

#include "azaanrowmodel.h"

#include <qwallpaper.h>
#include <zglobal.h>
#include <zmarqueetext.h>

#include <QPainter>
#include <QPixmap>
#include <QWidget>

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
        rows[row].setGeometry(QRect(AzaanTheme::rowX, top, AzaanTheme::rowWidth,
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

int AzaanPainter::rowAt(const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme, int y)
{
    bool shown[AzaanRowModel::RowCount];
    shownRows(container, model, theme, shown);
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
                         const AzaanTheme::Theme &theme)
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
}
