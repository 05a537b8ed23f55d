/*
 * Turns an application's icon into a pixmap for the shortcuts. A named or path icon is read by the
 * platform icon reader and scaled at the screen's pixel ratio. Otherwise a tile is painted with
 * the name's first letter for an icon that cannot be read, or a dimmer dashed tile with a red "?"
 * badge for an application that is gone.
 */
#include "shortcuticon.h"

#include <res_icon_reader.h>
#include <zscreen.h>

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap read(const QString &icon)
{
    // A blank or whitespace-only name gives a null pixmap without asking the reader.
    return icon.trimmed().isEmpty() ? QPixmap() : RES_ICON_Reader::getIcon(icon);
}

// At the screen's pixels: an icon for a 2.25 panel is scaled once, from the file, not again
// from a small copy when drawn.
QPixmap scaled(const QPixmap &image, int size)
{
    // Size 19 at ratio 2.25 is qRound(42.75) = 43 pixels; an image already 43 by 43 only gets the
    // ratio set, and any other is stretched smoothly to 43 by 43 with its aspect ignored.
    const double ratio = ZScreen::devicePixelRatio();
    const int pixels = qRound(size * ratio);
    if (image.isNull() || (image.size() == QSize(pixels, pixels) && image.devicePixelRatio() == ratio))
        return image;
    QPixmap result = image.size() == QSize(pixels, pixels)
            ? image
            : image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(ratio);
    return result;
}

QPixmap tile(int size)
{
    QPixmap pixmap = ZScreen::buffer(QSize(size, size));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap ShortcutIcon::load(const QString &icon, int size)
{
    return scaled(read(icon), size);
}

namespace {

// A rounded tile with the name's first letter (or "?") in bold, on a transparent pixmap; a dashed
// border when one is given.
void paintLetterTile(QPainter &painter, const QString &name, int size, const QColor &fill, const QColor &border,
                     const QColor &letterColor)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Inset by one pixel so the antialiased edge and the 1-pixel dashed border stay inside; size
    // 40 gives a corner radius of 8.
    shape.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
    painter.fillPath(shape, fill);
    if (border.isValid()) {
        painter.setPen(QPen(border, 1, Qt::DashLine));
        painter.drawPath(shape);
    }
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size / 2);
    painter.setFont(font);
    painter.setPen(letterColor);
    const QString letter = name.trimmed().isEmpty() ? QStringLiteral("?") : name.trimmed().left(1).toUpper();
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letter);
}

} // namespace

QPixmap ShortcutIcon::placeholder(const QString &name, int size)
{
    QPixmap result = tile(size);
    QPainter painter(&result);
    paintLetterTile(painter, name, size, QColor(0x55, 0x5e, 0x68, 220), QColor(), Qt::white);
    return result;
}

QPixmap ShortcutIcon::missing(const QString &name, int size)
{
    QPixmap result = tile(size);
    QPainter painter(&result);
    paintLetterTile(painter, name, size, QColor(0x30, 0x30, 0x30, 200), QColor(0xc0, 0xc0, 0xc0),
                    QColor(0xb0, 0xb0, 0xb0));
    // Taken after paintLetterTile, so the badge's "?" is bold too; size 40 gives a 16-pixel badge
    // at (23, 1) and a 12-pixel letter.
    QFont font = painter.font();
    // The badge says the application is away.
    const int badge = size * 2 / 5;
    const QRectF corner(size - badge - 1, 1, badge, badge);
    painter.setBrush(QColor(0xd0, 0x40, 0x30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(corner);
    font.setPixelSize(badge * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(corner, Qt::AlignCenter, QStringLiteral("?"));
    return result;
}
