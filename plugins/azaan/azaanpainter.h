#ifndef AZAANPAINTER_H
#define AZAANPAINTER_H

#include "azaantheme.h"

#include "azaanrowmodel.h"

class QPainter;
class QWidget;
class ZMarqueeText;

namespace AzaanPainter {

// The rows drawn: those the model shows, as many of them, first first, as fit the container
// whole.
void shownRows(const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme,
               bool shown[AzaanRowModel::RowCount]);

// Places the shown rows' marquees upwards from the container's bottom edge; hidden rows take
// no space.
void layoutRows(QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows, const AzaanTheme::Theme &theme);

// Shows the rows drawn and hides the others (the text dump follows at once).
void showRows(const QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows,
              const AzaanTheme::Theme &theme);

// The top of the day's prayers, drawn right above the shown rows on a tall screen; -1 when they
// are not drawn (a short screen, or a container with no room left for them).
int dayTop(const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme);

// The row drawn at a height of the container, or -1 where none is. The day's prayers count as
// the prayer row.
int rowAt(const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme, int y);

// Paints the whole container: the wallpaper under it, the half-tone band of the highlighted
// row, the rows and their separator lines.
// exposed: the part to be drawn (a scrolling row asks for its own); empty for all of it.
void paint(QPainter &painter, QWidget *container, const AzaanRowModel &model, ZMarqueeText *rows,
           const AzaanTheme::Theme &theme, const QRect &exposed = QRect());
// The day's prayers of a tall screen, above the rows.
void paintDay(QPainter &painter, const QWidget *container, const AzaanRowModel &model, const AzaanTheme::Theme &theme,
              const QRect &exposed = QRect());

} // namespace AzaanPainter

#endif
