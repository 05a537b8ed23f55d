#ifndef ZSCREEN_H
#define ZSCREEN_H

#include <QPixmap>
#include <QRect>
#include <QSize>

// Geometry of the handset display, in the design's logical pixels. In the simulator's window the
// width is fixed at 320 and the height of the area given to full-screen windows is a platform
// setting ("/setup/vyn_device.cfg", group "Screen", key "Height") so the simulator can stand in
// for handsets of other sizes. On a phone's panel (VYN_PANEL=1) every window takes the whole
// panel: its shorter side maps to the design's 320 pixels and the other is whatever remains
// (640 on a 720 x 1440 panel; 569 x 320 on a 1280 x 720 one).
class ZScreen
{
public:
    static constexpr int Width = 320;
    static constexpr int DefaultHeight = 240;
    static constexpr int MinimumHeight = 160;
    static constexpr int MaximumHeight = 1280;

    static int width();
    static int height();
    static QSize size();
    static QRect rect();

    // The phone's panel: set once by the application object from the screen it starts on.
    static bool panelRequested();
    static bool isPanel();
    static void setPanelSize(const QSize &logicalSize);
    // Device pixels per logical pixel for a panel of that many pixels: VYN_SCALE when set to a
    // number from 0.5 to 8, else the shorter side over 320, at least 1.
    static double panelScale(const QSize &pixels);
    // Device pixels per logical pixel of the screen (1 without a GUI application), and a
    // drawing buffer of a logical size at those pixels, so that what is drawn in it stays sharp.
    static double devicePixelRatio();
    static QPixmap buffer(const QSize &logicalSize);

    // Heights of the title bar and of the soft-key bar of a full-screen window.
    static int titleBarHeight();
    static int softKeyBarHeight();
};

#endif
