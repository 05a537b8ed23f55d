/*
 * Shows the engine's two status lines as a panel painted over the host's container widget.
 * activate attaches two marquee lines to the container and makes this object the container's event
 * filter. It also creates the engine once and connects its change signals and the launcher
 * channel. Each change only sets layoutPending, refreshes the texts and asks the container to
 * repaint. The filter takes the container's paint event, lays out again only if a layout is
 * pending, and draws through StatusTextPainter.
 */
#include "hspluginstatustext.h"

#include "statustextinfoengine.h"

#include <am_global.h>
#include <hspluginhost.h>
#include <hspluginlog.h>
#include <setup_utility.h>
#include <util_phone.h>
#include <vynchannels.h>
#include <zheader.h>
#include <zlog.h>
#include <zresource.h>

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

HSPluginLog libraryLog;

} // namespace

// layoutPending starts true so that the first paint lays out the lines.
HSPluginStatusText::HSPluginStatusText(HSPluginHost *site)
    : site(site)
    , engine(nullptr)
    , launcherChannel(nullptr)
    , theme(StatusTextTheme::read())
    , rightToLeft(false)
    , shownOnce(false)
    , layoutPending(true)
{
}

HSPluginStatusText::~HSPluginStatusText()
{
    // The container outlives the plugin: it must not call into a dead filter.
    if (QWidget *widget = container())
        widget->removeEventFilter(this);
}

// Null when the host is null or has no container; every caller checks for that.
QWidget *HSPluginStatusText::container() const
{
    return site ? site->containerWidget() : nullptr;
}

void HSPluginStatusText::initialize()
{
}

// activate may be called again: the engine and the channel are created only once, and
// Qt::UniqueConnection keeps repeated calls from connecting a slot twice.
void HSPluginStatusText::activate()
{
    QWidget *widget = container();
    if (!widget) {
        qCWarning(libraryLog.category()) << "statustext: no container, nothing to show";
        return;
    }
    // Parented to the plugin, so the engine is deleted with it.
    if (!engine)
        engine = new StatusTextInfoEngine(this);

    lineOneText.setParent(widget);
    lineTwoText.setParent(widget);
    // The panel paints the whole container, so nothing needs to be erased first.
    widget->setAutoFillBackground(false);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->installEventFilter(this);

    for (ZMarqueeText *line : { &lineOneText, &lineTwoText })
        line->start(StatusTextTheme::scrollStep, StatusTextTheme::scrollInterval, StatusTextTheme::scrollStartDelay,
                    StatusTextTheme::scrollEndDelay, true);
    // The first layout runs here, so its setLineTexts gives the lines the engine's current texts
    // before any change signal is connected.
    layoutLines();
    updateContainer();

    connect(engine, &StatusTextInfoEngine::sigLineOneTextChanged, this, &HSPluginStatusText::slotLineOneTextChanged,
            Qt::UniqueConnection);
    connect(engine, &StatusTextInfoEngine::sigLineTwoTextChanged, this, &HSPluginStatusText::slotLineTwoTextChanged,
            Qt::UniqueConnection);
    connect(engine, &StatusTextInfoEngine::sigOperatorIconChanged, this, &HSPluginStatusText::slotOperatorIconChanged,
            Qt::UniqueConnection);
    connect(engine, &StatusTextInfoEngine::sigShowStkIdleIcon, this, &HSPluginStatusText::slotShowStkIdleIcon,
            Qt::UniqueConnection);
    if (!launcherChannel) {
        launcherChannel = new QCopChannel(AM_Global::getLauncherChannel(), this);
        connect(launcherChannel, &QCopChannel::received, this, &HSPluginStatusText::slotWallPaperChanged);
    }
    // Set last: paintPanel draws nothing and geometry marks no layout until this is true.
    shownOnce = true;
}

void HSPluginStatusText::deactivate()
{
    // The lines stay on screen and keep following the phone.
}

QString HSPluginStatusText::name()
{
    return RES_TEXT("TXT_RID_IDLE_STATUSTEXT_NAME", "Status Text");
}

// Returns 1 for every key and phase; neither argument is read.
int HSPluginStatusText::keyEvent(int &, int)
{
    return 1;
}

// The offered area is ignored: the panel's place comes from the theme, the standard header's size
// and the reading direction.
QRect HSPluginStatusText::geometry(const QRect &)
{
    theme = StatusTextTheme::read();
    const QSize header = ZHeader::headerSize(ZHeader::Standard);
    const QRect rect = StatusTextTheme::panelGeometry(theme, header.height(), header.width(),
                                                      HomeScreenTheme::isRightToLeft());
    if (shownOnce) {
        layoutPending = true;
        updateContainer();
    }
    return rect;
}

void HSPluginStatusText::focusCenter()
{
}

void HSPluginStatusText::focusAt(int, const QPoint &)
{
}

void HSPluginStatusText::focusOut(QPoint &)
{
}

QPoint HSPluginStatusText::focusPoint()
{
    return QPoint(0, 0);
}

void HSPluginStatusText::reserved()
{
}

void HSPluginStatusText::suspend(bool)
{
}

bool HSPluginStatusText::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *widget = container();
    // Several language notices are folded into one zero-delay timer; the flag drops the rest until
    // the timer fires. The event itself still goes on to the widget.
    if (widget && watched == widget && event->type() == QEvent::LanguageChange && engine && !languageRefreshPending) {
        // One notice per translation file: the lines afresh once they are all loaded.
        languageRefreshPending = true;
        QTimer::singleShot(0, this, [this] {
            languageRefreshPending = false;
            if (engine)
                engine->slotLanguageChanged();
        });
    }
    // Every event except the container's paint passes on. Paint is taken (true), so the container
    // never paints itself, even before the first activate.
    if (!widget || watched != widget || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    paintPanel(widget);
    return true;
}

void HSPluginStatusText::slotLineOneTextChanged()
{
    // Line one's text depends on whether the last layout kept an operator logo, so it is set from
    // the current scene.
    setLineTexts();
    layoutPending = true;
    updateContainer();
}

void HSPluginStatusText::slotLineTwoTextChanged()
{
    // A new line two also takes the toolkit icon away: the layout changes with it.
    setLineTexts();
    layoutPending = true;
    updateContainer();
}

void HSPluginStatusText::slotOperatorIconChanged()
{
    // The theme is read again, and the icons are taken again at the next paint's layout.
    fullRefresh();
}

void HSPluginStatusText::slotShowStkIdleIcon()
{
    fullRefresh();
}

void HSPluginStatusText::slotWallPaperChanged(const QCString &message, const QByteArray &)
{
    // Only the wallpaper message of the launcher channel triggers a refresh; the payload is not
    // read.
    if (message == VynMessage::ShowWallPaper)
        fullRefresh();
}

void HSPluginStatusText::fullRefresh()
{
    theme = StatusTextTheme::read();
    layoutPending = true;
    setLineTexts();
    updateContainer();
}

void HSPluginStatusText::setLineTexts()
{
    if (!engine)
        return;
    // With a logo in the scene, StatusTextPainter decides how line one is shown beside it.
    lineOneText.setText(StatusTextPainter::shownLineOne(engine->lineOne(), !scene.operatorLogo.isNull()));
    lineTwoText.setText(engine->lineTwo());
}

void HSPluginStatusText::layoutLines()
{
    layoutPending = false;
    rightToLeft = HomeScreenTheme::isRightToLeft();
    // The scene is rebuilt from empty, so an icon the engine no longer has is not drawn.
    scene = StatusTextPainter::Scene();
    scene.rightToLeft = rightToLeft;
    if (engine) {
        bool logos = false;
        SETUP_Utility::getFlexBit(StatusTextTheme::operatorLogoFlag, logos);
        // The logo needs both the flex bit and a logo status of exactly 1.
        if (logos && UTIL_GetOpeatorLogoStatus() == 1)
            scene.operatorLogo = engine->operatorLogo();
        if (engine->stkIconShown())
            scene.stkIcon = engine->stkIcon();
    }
    // A null pixmap has width 0, so with no icon the lines get the full width.
    const int iconWidth = qMax(scene.operatorLogo.width(), scene.stkIcon.width());
    const QWidget *widget = container();
    const StatusTextPainter::LineRects rects =
            StatusTextPainter::layoutLines(widget ? widget->width() : 0, iconWidth, rightToLeft, theme);
    lineOneText.setGeometry(rects.lineOne);
    lineTwoText.setGeometry(rects.lineTwo);
    lineOneText.setFont(theme.font);
    lineTwoText.setFont(theme.font);
    // Set last, because line one's text depends on the scene.operatorLogo chosen above.
    setLineTexts();
}

void HSPluginStatusText::paintPanel(QWidget *widget)
{
    if (!shownOnce)
        return;
    if (layoutPending)
        layoutLines();
    QPainter painter(widget);
    StatusTextPainter::paint(painter, widget, lineOneText, lineTwoText, scene, theme);
}

void HSPluginStatusText::updateContainer()
{
    if (QWidget *widget = container())
        widget->update();
}

// The host makes the plugin through this factory and frees it with destroyInstance.
HS_PLUGIN_EXPORT HSPlugin *createInstance(HSPluginHost *site)
{
    return new HSPluginStatusText(site);
}

HS_PLUGIN_EXPORT void destroyInstance(HSPlugin *plugin)
{
    delete plugin;
}

HS_PLUGIN_EXPORT int isActivated()
{
    return 1;
}
