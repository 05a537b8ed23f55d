#ifndef ZGLOBAL_H
#define ZGLOBAL_H

#include <QColor>
#include <QRect>

#include "zscreen.h"

// Screen areas and colours of the idle screen, on the screen ZScreen describes (320 x 240 in the
// simulator's window by default; the whole panel on a phone).
class ZGlobal
{
public:
    static int screenWidth();
    static int screenHeight();
    static QRect getScreenR();
    // The soft-key area at the bottom of the screen.
    static QRect getCstR();
    // The status header at the top of the screen.
    static QRect getHeaderR();

    static QColor textColor();
    static QColor backgroundColor();
    static QColor highlightColor();
    static QColor separatorColor();
};

#endif
