/*
 * Implements the home-screen date plugin. It draws today's date into an off-screen pixmap and
 * paints that pixmap on the host's container through an event filter. On first use, activate()
 * creates the minute and second timers and three QCop channels, then sets up the marquee and
 * draws. geometry() re-reads the theme and, once the plugin has been shown, moves the container to
 * the computed rectangle. The minute tick redraws only when the date text changes. The second
 * timer runs only in the last minute of the day, and notices about formats, the clock, the
 * backlight and the wallpaper force a redraw.
 */
#include "hsplugindate.h"

#include "hsplugindatesetup.h"

#include <am_global.h>
#include <hspluginhost.h>
#include <hspluginlog.h>
#include <qwallpaper.h>
#include <vynchannels.h>
#include <zglobal.h>
#include <zlog.h>
#include <zresource.h>
#include <zscreen.h>
#include <zsystemclock.h>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

HSPluginLog libraryLog;

} // namespace

// Timers and channels stay null until the first activate(). The theme is loaded here so
// layoutRect() works before any activation.
HSPluginDate::HSPluginDate(HSPluginHost *site)
    : site(site)
    , minuteTimer(nullptr)
    , secondTimer(nullptr)
    , formatChannel(nullptr)
    , systemChannel(nullptr)
    , launcherChannel(nullptr)
    , shownOnce(false)
{
    loadTheme();
}

HSPluginDate::~HSPluginDate()
{
    // The container outlives the plugin: it must not call into a dead filter.
    if (QWidget *widget = container())
        widget->removeEventFilter(this);
}

QWidget *HSPluginDate::container() const
{
    // Null without a host or when the host has no container, and every user of the widget checks
    // for that.
    return site ? site->containerWidget() : nullptr;
}

void HSPluginDate::loadTheme()
{
    // Read afresh each time, so a theme change shows at initialize() or at the next geometry().
    theme = DateLayout::read();
    marquee.setFont(theme.font);
}

void HSPluginDate::initialize()
{
    loadTheme();
}

void HSPluginDate::activate()
{
    QWidget *widget = container();
    if (!widget) {
        qCWarning(libraryLog.category()) << "date: no container, nothing to show";
        return;
    }
    // The same height as the box layoutRect() measures: the font height plus 2.
    const int height = QFontMetrics(theme.font).height() + 2;
    // The marquee's width is the current text's measured width. draw() compares later texts with
    // it to decide when to re-place the container.
    marquee.setGeometry(QRect(0, 0, DateLayout::textWidth(theme.font, DateLayout::currentText()), height));
    marquee.setFont(theme.font);
    marquee.setParent(widget);

    if (!minuteTimer) {
        // Connected once, at creation: every later start reuses the connection.
        minuteTimer = new QTimer(this);
        minuteTimer->setObjectName(QStringLiteral("minuteTimer"));
        // Single-shot, so each tick must re-arm it. slotUpdatePerMin does that through
        // startMinuteTick.
        minuteTimer->setSingleShot(true);
        connect(minuteTimer, &QTimer::timeout, this, &HSPluginDate::slotUpdatePerMin);
        secondTimer = new QTimer(this);
        secondTimer->setObjectName(QStringLiteral("secondTimer"));
        connect(secondTimer, &QTimer::timeout, this, &HSPluginDate::slotUpdatePerSec);
    }
    // Armed on every activation. midnightCheck then starts the second timer when activation falls
    // in 23:59.
    ZSystemClock::startMinuteTick(minuteTimer);
    midnightCheck();

    // The container is painted wholly from the buffer by eventFilter, so Qt's own background
    // filling is turned off.
    widget->setAutoFillBackground(false);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->installEventFilter(this);
    buffer = ZScreen::buffer(widget->size());
    // shownOnce is still false here, so this first draw never re-places the container.
    draw();

    // Created once, like the timers. Later activations keep the existing channels and connections.
    if (!formatChannel) {
        formatChannel = new QCopChannel(VynChannel::DateTimeFormat, this);
        connect(formatChannel, &QCopChannel::received, this, &HSPluginDate::slotDateFormatChange);
        systemChannel = new QCopChannel(VynChannel::System, this);
        connect(systemChannel, &QCopChannel::received, this, &HSPluginDate::slotDateSetChange);
        launcherChannel = new QCopChannel(AM_Global::getLauncherChannel(), this);
        connect(launcherChannel, &QCopChannel::received, this, &HSPluginDate::slotWallPaperChange);
    }
    // From here on, geometry() and draw() may move and resize the container.
    shownOnce = true;
    widget->update();
}

// Stops both timers but keeps them. The channels stay connected, so their notices still redraw
// while the plugin is deactivated.
void HSPluginDate::deactivate()
{
    if (minuteTimer)
        minuteTimer->stop();
    if (secondTimer)
        secondTimer->stop();
}

QString HSPluginDate::name()
{
    return ZResource::text("HSPluginDate", "TXT_RID_IDLE_DATE_NAME", "DATE");
}

int HSPluginDate::keyEvent(int &, int)
{
    // The date takes no keys: the same value is returned for every phase and key.
    return 1;
}

QRect HSPluginDate::layoutRect()
{
    const QSize box(DateLayout::textWidth(theme.font, DateLayout::currentText()),
                    QFontMetrics(theme.font).height() + 2);
    DateLayout::Placement placement = DateLayout::readPlacement(theme, box);
    // The host's plugin list is fetched only when it matters and there is a host; otherwise
    // liftingPlugins stays 0.
    if (DateLayout::needsPluginList(placement) && site) {
        QStringList names;
        site->listPlugins(names);
        // Every occurrence of each name is counted, so two music players lift the date twice.
        placement.liftingPlugins = int(names.count(QStringLiteral("Screen3")) + names.count(QStringLiteral("IdleMusicPlayer")));
    }
    // The theme's corners are the reading side's: a right-to-left screen is mirrored.
    const QRect rect = DateLayout::layoutRect(placement);
    return HomeScreenTheme::isRightToLeft() ? HomeScreenTheme::mirroredForRightToLeft(rect, ZGlobal::screenWidth())
                                            : rect;
}

// The offered area is ignored because the theme decides the rectangle. Before the first activation
// the rectangle is only reported, since there is no buffer to draw into yet.
QRect HSPluginDate::geometry(const QRect &)
{
    loadTheme();
    const QRect rect = layoutRect();
    if (shownOnce) {
        place(rect);
        draw();
        if (QWidget *widget = container())
            widget->update();
    }
    return rect;
}

// Resizes the container, makes a fresh buffer of the new size and fits the marquee to it. The old
// drawing is lost, so every caller follows with a draw().
void HSPluginDate::place(const QRect &rect)
{
    QWidget *widget = container();
    if (!widget)
        return;
    widget->setGeometry(rect);
    buffer = ZScreen::buffer(rect.size());
    marquee.setGeometry(QRect(QPoint(0, 0), rect.size()));
}

// The date never takes focus, so the focus calls do nothing and focusPoint() reports the origin.
void HSPluginDate::focusCenter()
{
}

void HSPluginDate::focusAt(int, const QPoint &)
{
}

void HSPluginDate::focusOut(QPoint &)
{
}

QPoint HSPluginDate::focusPoint()
{
    return QPoint(0, 0);
}

void HSPluginDate::reserved()
{
}

// Suspending stops both timers. Resuming does nothing before the first activation, because the
// timers do not exist yet.
void HSPluginDate::suspend(bool on)
{
    if (on) {
        deactivate();
        return;
    }
    if (!minuteTimer)
        return;
    // Armed before the date is read, so a draw that crosses a minute is followed by a tick.
    if (!minuteTimer->isActive())
        ZSystemClock::startMinuteTick(minuteTimer);
    midnightCheck();
    redraw();
}

// Only paint events on the container are handled: the buffer is copied and the event is consumed,
// so the container's own painting never runs. With a null buffer nothing is drawn, but the event
// is still consumed.
bool HSPluginDate::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *widget = container();
    if (!widget || watched != widget || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    if (!buffer.isNull()) {
        QPainter painter(widget);
        painter.drawPixmap(QPoint(0, 0), buffer);
    }
    return true;
}

void HSPluginDate::midnightCheck()
{
    if (!secondTimer)
        return;
    // Outside 23:59 the second timer stops. Inside it, the timer starts at one second unless
    // already running, so repeated calls do not restart its phase.
    if (!DateLayout::inLastMinute(ZSystemClock::currentDateTime().time())) {
        secondTimer->stop();
        return;
    }
    if (!secondTimer->isActive())
        secondTimer->start(DateLayout::secondIntervalMs);
}

void HSPluginDate::draw()
{
    QWidget *widget = container();
    // Before activate() there is no buffer, so nothing is drawn.
    if (!widget || buffer.isNull())
        return;
    ++m_redraws;
    const QString text = DateLayout::currentText();
    // A longer or shorter date ("Sep 9" to "Sep 10", another format) gets a box of its own
    // size, still against the right edge, instead of an ellipsis.
    if (shownOnce && DateLayout::textWidth(theme.font, text) != marquee.geometry().width()) {
        place(layoutRect());
        // If place() leaves a null buffer, drawing stops here.
        if (buffer.isNull())
            return;
    }

    QPainter painter(&buffer);
    const QPixmap wallpaper = QWallpaper::wallpaper();
    if (wallpaper.isNull()) {
        painter.fillRect(buffer.rect(), ZGlobal::backgroundColor());
    } else {
        // With a wallpaper, only the part behind this widget is drawn. The widget's origin in its
        // window picks the source rectangle, so the date blends with the wallpaper around it.
        const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
        QWallpaper::draw(painter, QPoint(0, 0), wallpaper, QRect(origin, buffer.deviceIndependentSize().toSize()));
    }
    // Set before painting. slotUpdatePerMin compares the next minute's text with this one.
    marquee.setText(text);
    // The theme colour is a 0xRRGGBB number. QColor(QRgb) ignores the top byte, so 0xffffff is
    // opaque white.
    painter.setPen(QPen(QColor(QRgb(theme.fontInfo.color)), 0, Qt::SolidLine));
    // Left-aligned and vertically centred, with "..." as the marquee's ellipsis and the theme's
    // outline colour.
    marquee.paint(&painter, DateLayout::alignLeftCentre, QStringLiteral("..."), nullptr, true,
                  QColor(QRgb(theme.fontInfo.outlineColor)), 1);
}

void HSPluginDate::redraw()
{
    // Draws into the buffer, then asks for a paint, which eventFilter serves from that buffer.
    draw();
    if (QWidget *widget = container())
        widget->update();
}

void HSPluginDate::slotUpdatePerMin()
{
    // With the other views' minute ticks: one wake-up a minute for all of them.
    ZSystemClock::startMinuteTick(minuteTimer);
    midnightCheck();
    // An idle minute costs nothing: the date is drawn again only when its text changes. Notices
    // (wallpaper, backlight, formats) still redraw whatever the text.
    if (DateLayout::currentText() != marquee.text())
        redraw();
}

void HSPluginDate::slotUpdatePerSec()
{
    // Redraws every second without comparing texts, so the date turns within about a second of
    // midnight. The next minute tick's midnightCheck then stops this timer.
    redraw();
}

void HSPluginDate::slotDateFormatChange(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::DateFormatChanged)
        redraw();
}

void HSPluginDate::slotDateSetChange(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::TimeInfoChanged) {
        // A clock set into (or out of) the last minute of the day switches the second timer now,
        // not at the next minute tick; a hidden or suspended date keeps both timers stopped.
        if (minuteTimer && minuteTimer->isActive())
            midnightCheck();
        redraw();
    } else if (message == VynMessage::LcdOn || message == VynMessage::BacklightDimmed
               || message == VynMessage::BacklightRestored) {
        // Backlight and LCD notices only redraw; they leave the timers alone.
        redraw();
    }
}

void HSPluginDate::slotWallPaperChange(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::ShowWallPaper)
        redraw();
}

HS_PLUGIN_EXPORT HSPlugin *createInstance(HSPluginHost *site)
{
    // The host deletes the plugin through destroyInstance.
    return new HSPluginDate(site);
}

HS_PLUGIN_EXPORT void destroyInstance(HSPlugin *plugin)
{
    delete plugin;
}

HS_PLUGIN_EXPORT int isActivated()
{
    // The setup singleton is discarded right after reading the mode. The plugin reports 1 only for
    // mode 0.
    const int mode = HSPluginDateSetup::instance()->dateMode();
    HSPluginDateSetup::discard();
    return mode == 0 ? 1 : 0;
}
