#ifndef AZAANPAINTER_H
#define AZAANPAINTER_H

#include "azaantheme.h"

class AzaanRowModel;
class QPainter;
class QWidget;
class ZMarqueeText;

namespace AzaanPainter {

// Places the shown rows' marquees upwards from the container's bottom edge; hidden rows take
// no space.
void layoutRows(QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows, const AzaanTheme::Theme &theme);

// Shows the rows the model shows and hides the others (the text dump follows at once).
void showRows(const AzaanRowModel &model, ZMarqueeText *rows);

// Paints the whole container: the wallpaper under it, the half-tone band of the highlighted
// row, the rows and their separator lines.
void paint(QPainter &painter, QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows,
           const AzaanTheme::Theme &theme);

} // namespace AzaanPainter

#endif
