/*
 * Home-screen clock plugin. The host makes it through createInstance, drives it through
 * initialize, activate, deactivate, suspend and geometry, and frees it through destroyInstance.
 * initialize creates the single-shot minute timer and the QCop channels once. The widget lives
 * inside the host's container, and its channel connections are made whenever it is built, so
 * rebuilding in activate reconnects them. Each tick, resume, time change and activation re-arms
 * the timer and then redraws. A clock format change either resizes a visible widget or asks the
 * host to display the plugin.
 */
#include "hspluginclock.h"

#include "clockconfig.h"
#include "clocklayout.h"

#include <am_global.h>
#include <hspluginhost.h>
#include <hspluginlog.h>
#include <vynchannels.h>
#include <zlog.h>
#include <zresource.h>
#include <zsystemclock.h>

#include <QTimer>
#include <QWidget>

namespace {

HSPluginLog libraryLog;

} // namespace

HSPluginClock::HSPluginClock(HSPluginHost *site)
    : site(site)
    , minuteTimer(nullptr)
    , clockChannel(nullptr)
    , formatChannel(nullptr)
    , timeSetChannel(nullptr)
    , launcherChannel(nullptr)
    , themeChannel(nullptr)
    , myFavesChannel(nullptr)
    , systemNotices(VynChannel::System, this)
    , hiddenByHost(false)
{
}

HSPluginClock::~HSPluginClock()
{
    // The container may already have taken the widget with it.
    delete widget.data();
    // Ends the shared settings instance; any later user gets a fresh one.
    ClockConfig::discard();
}

QWidget *HSPluginClock::container() const
{
    return site ? site->containerWidget() : nullptr;
}

void HSPluginClock::initialize()
{
    // The timer doubles as the once-guard: a repeated initialize only rebuilds a missing widget.
    if (!minuteTimer) {
        minuteTimer = new QTimer(this);
        minuteTimer->setObjectName(QStringLiteral("minuteTimer"));
        minuteTimer->setSingleShot(true);
        // Connected once: elsewhere the timer is only stopped and started.
        connect(minuteTimer, &QTimer::timeout, this, &HSPluginClock::slotStartMinTimer);

        clockChannel = new QCopChannel(VynChannel::ClockPlugin, this);
        formatChannel = new QCopChannel(VynChannel::DateTimeFormat, this);
        // timeSetChannel, themeChannel and systemNotices all listen on the System channel; each
        // handler keeps only its own messages.
        timeSetChannel = new QCopChannel(VynChannel::System, this);
        launcherChannel = new QCopChannel(AM_Global::getLauncherChannel(), this);
        themeChannel = new QCopChannel(VynChannel::System, this);
        myFavesChannel = new QCopChannel(VynChannel::MyFaves, this);
        connect(&systemNotices, &QCopChannel::received, this, &HSPluginClock::slotSysNotice);
        connect(clockChannel, &QCopChannel::received, this, &HSPluginClock::slotHandleFormatChange);
        connect(timeSetChannel, &QCopChannel::received, this, &HSPluginClock::slotTimeSetChange);
    }
    if (!widget)
        buildWidget();
}

void HSPluginClock::buildWidget()
{
    QWidget *box = container();
    if (!box) {
        qCWarning(libraryLog.category()) << "clock: no container, nothing to show";
        return;
    }
    widget = new ClockWidget(site, box);
    widget->setGeometry(0, 0, box->width(), box->height());
    connectWidget();
}

void HSPluginClock::connectWidget()
{
    // A null formatChannel means initialize has not run, so there is nothing to connect yet.
    if (!widget || !formatChannel)
        return;
    // These connections go with the widget.
    connect(formatChannel, &QCopChannel::received, widget.data(), &ClockWidget::slotTimeFormatChange);
    connect(launcherChannel, &QCopChannel::received, widget.data(), &ClockWidget::slotUpdate);
    connect(themeChannel, &QCopChannel::received, widget.data(), &ClockWidget::slotThemeChanged);
    connect(myFavesChannel, &QCopChannel::received, widget.data(), &ClockWidget::slotMyFavesUpdateSetting);
}

void HSPluginClock::activate()
{
    // The host may activate without initializing first.
    if (!minuteTimer)
        initialize();
    // Deleting a null pointer does nothing. The rebuild gives the widget fresh font, size and
    // connections.
    delete widget.data();
    buildWidget();
    hiddenByHost = false;
    if (widget) {
        widget->show();
        widget->raise();
    }
    armMinuteTimer();
    redraw();
}

void HSPluginClock::deactivate()
{
    if (widget) {
        // hiddenByHost is set only when a widget existed, which is what slotHandleFormatChange
        // checks.
        widget->setGeometry(0, 0, 0, 0);
        widget->hide();
        hiddenByHost = true;
    }
    if (minuteTimer)
        minuteTimer->stop();
}

QString HSPluginClock::name()
{
    return ZResource::text("HSPluginClock", "TEMP_HOMESCREEN", "Clock");
}

int HSPluginClock::keyEvent(int &, int)
{
    // Every key gets 1, and the key argument is left unchanged.
    return 1;
}

QRect HSPluginClock::clockLayoutRect(const QRect &area)
{
    ClockLayout::Placement placement = ClockLayout::readPlacement();
    placement.area = area;
    // The host's list is read only for the rectangle layout's bottom corner and only when there is
    // a host.
    if (ClockLayout::needsPluginList(placement) && site) {
        QStringList names;
        site->listPlugins(names);
        placement.lifted = names.contains(QStringLiteral("Screen3")) || names.contains(QStringLiteral("IdleMusicPlayer"));
    }
    // The theme's corners are the reading side's: a right-to-left screen is mirrored.
    const QRect rect = ClockLayout::layoutRect(placement);
    // Mirroring keeps y and size: on a 240 screen, x 195 with width 42 becomes x 3.
    return HomeScreenTheme::isRightToLeft() ? HomeScreenTheme::mirroredForRightToLeft(rect, placement.screen.width())
                                            : rect;
}

QRect HSPluginClock::geometry(const QRect &area)
{
    const QRect rect = clockLayoutRect(area);
    // The widget fills the container at its origin, while the host receives the screen rectangle
    // to place it.
    if (widget)
        widget->setGeometry(0, 0, rect.width(), rect.height());
    return rect;
}

void HSPluginClock::focusCenter()
{
}

void HSPluginClock::focusAt(int, const QPoint &)
{
}

void HSPluginClock::focusOut(QPoint &)
{
}

QPoint HSPluginClock::focusPoint()
{
    return QPoint(0, 0);
}

void HSPluginClock::reserved()
{
}

void HSPluginClock::suspend(bool on)
{
    // Suspending only stops the timer; nothing is drawn until the resume.
    if (on) {
        if (minuteTimer)
            minuteTimer->stop();
        return;
    }
    // Back from a suspend the last interval means nothing: the wall clock may have moved.
    armMinuteTimer();
    redraw();
}

// Armed before the time is read for drawing: a draw that ends in the next minute must not
// push the tick a whole minute past the time it shows.
void HSPluginClock::armMinuteTimer()
{
    if (!minuteTimer)
        return;
    // Stopped first so that a pending shot cannot fire on top of the new one.
    minuteTimer->stop();
    ZSystemClock::startMinuteTick(minuteTimer);
}

void HSPluginClock::redraw()
{
    if (widget)
        widget->drawClock();
}

void HSPluginClock::slotStartMinTimer()
{
    // Single-shot, so each tick must re-arm it or the clock stops advancing.
    armMinuteTimer();
    redraw();
}

void HSPluginClock::slotTimeSetChange(const QCString &message, const QByteArray &)
{
    if (message != VynMessage::TimeInfoChanged)
        return;
    armMinuteTimer();
    redraw();
}

void HSPluginClock::slotSysNotice(const QCString &message, const QByteArray &)
{
    // The backlight only asks for a fresh picture; the timer keeps its course.
    if (message == VynMessage::LcdOn || message == VynMessage::BacklightDimmed
        || message == VynMessage::BacklightRestored)
        redraw();
}

void HSPluginClock::slotHandleFormatChange(const QCString &message, const QByteArray &)
{
    // Nothing happens without a host, and every other clock-channel message is ignored.
    if (message != VynMessage::ClockFormatChange || !site)
        return;
    // Visible: redraw only if the host accepts the new box. Hidden by deactivate: ask for display
    // and reshow the whole container. Otherwise: ask for display only.
    if (widget && widget->isVisible()) {
        if (widget->adjustGeometry())
            widget->drawClock();
    } else if (widget && hiddenByHost) {
        site->requestDisplay();
        widget->slotClockFormatChange("requestShow", QByteArray());
    } else {
        site->requestDisplay();
    }
}

HS_PLUGIN_EXPORT HSPlugin *createInstance(HSPluginHost *site)
{
    return new HSPluginClock(site);
}

HS_PLUGIN_EXPORT void destroyInstance(HSPlugin *plugin)
{
    delete plugin;
}

HS_PLUGIN_EXPORT int isActivated()
{
    // The style only matters to the external display: the home-screen clock always shows.
    ClockConfig::instance()->clockMode();
    ClockConfig::discard();
    // Answers 1 whatever the stored style is, after dropping the instance it made.
    return 1;
}
