/*
 * Answers screen-size questions from static state. A panel size set through setPanelSize switches
 * width and height from the fixed width and configured height to that size. panelScale and
 * devicePixelRatio give device pixels per logical pixel, and buffer uses the latter to make
 * pixmaps that stay sharp.
 */
#include "zscreen.h"
#include "zconfig.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <algorithm>

namespace {

QSize &panelSize()
{
    // Invalid until setPanelSize gets a non-empty size; isPanel tests exactly that.
    static QSize size;
    return size;
}

} // namespace

int ZScreen::width()
{
    return isPanel() ? panelSize().width() : Width;
}

int ZScreen::height()
{
    if (isPanel())
        return panelSize().height();
    // Read on every call, so a changed setting applies to the next caller.
    const int value = ZConfig(QStringLiteral("/setup/vyn_device.cfg"), true)
                              .readNumEntry(QStringLiteral("Screen"), QStringLiteral("Height"), DefaultHeight);
    // A damaged setting must not give a window no one can use.
    if (value < MinimumHeight || value > MaximumHeight)
        return DefaultHeight;
    return value;
}

QSize ZScreen::size()
{
    return QSize(width(), height());
}

QRect ZScreen::rect()
{
    return QRect(QPoint(0, 0), size());
}

int ZScreen::titleBarHeight()
{
    return 32;
}

int ZScreen::softKeyBarHeight()
{
    return 36;
}

bool ZScreen::panelRequested()
{
    const QByteArray value = qgetenv("VYN_PANEL");
    return !value.isEmpty() && value != "0";
}

bool ZScreen::isPanel()
{
    return panelSize().isValid();
}

void ZScreen::setPanelSize(const QSize &logicalSize)
{
    // Never smaller than the design's smallest screen: below it nothing fits.
    panelSize() = logicalSize.isEmpty() ? QSize() : logicalSize.expandedTo(QSize(MinimumHeight, MinimumHeight));
}

double ZScreen::panelScale(const QSize &pixels)
{
    bool ok = false;
    const double chosen = qEnvironmentVariable("VYN_SCALE").toDouble(&ok);
    if (ok && chosen >= 0.5 && chosen <= 8)
        return chosen;
    if (pixels.isEmpty())
        return 1;
    // The shorter side maps to the design's 320 (a 720-pixel one: 2.25), so text keeps its size
    // when the panel turns.
    const double scale = double(std::min(pixels.width(), pixels.height())) / Width;
    // A 1080 x 2400 panel gives 1080 / 320 = 3.375; a 240-pixel side gives 0.75, raised to 1.
    return std::clamp(scale, 1.0, 8.0);
}

double ZScreen::devicePixelRatio()
{
    // QGuiApplication::primaryScreen needs a GUI application.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

QPixmap ZScreen::buffer(const QSize &logicalSize)
{
    if (logicalSize.isEmpty())
        return QPixmap();
    const double ratio = devicePixelRatio();
    // Rounded to whole device pixels and at least 1 x 1: 100 x 50 at 1.5 gives 150 x 75.
    QPixmap pixmap((QSizeF(logicalSize) * ratio).toSize().expandedTo(QSize(1, 1)));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
