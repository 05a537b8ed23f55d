/*
 * Adapts the shortcut keys to the home-screen plugin interface. A quad-style widget draws in the
 * host's container, and a shared setup object holds the entries. The setup is taken lazily through
 * takeSetup() and released in the destructor, and its state-change signal repaints the widget. The
 * focus calls keep a focus point for the host's navigation, moving it inside the widget's bounds.
 */
#include "hspluginshortcut.h"

#include "hspluginshortcutsetup.h"
#include "hsscpluginwidget.h"

#include <hspluginhost.h>
#include <hspluginlog.h>
#include <zlog.h>

#include <QWidget>

namespace {

HSPluginLog libraryLog;

} // namespace

HSPluginShortcut::HSPluginShortcut(HSPluginHost *site)
    : site(site)
{
}

HSPluginShortcut::~HSPluginShortcut()
{
    // data() is null when no widget was made, and deleting null does nothing.
    delete m_widget.data();
    // Released only if this plugin took a reference, which balances the single take in
    // takeSetup().
    if (setup)
        HSPluginShortcutSetup::releaseInstance();
}

HSPluginShortcutSetup *HSPluginShortcut::takeSetup()
{
    // At most one reference per plugin: later calls return the held setup.
    if (!setup) {
        libraryLog.category();
        setup = HSPluginShortcutSetup::getInstance();
    }
    return setup;
}

void HSPluginShortcut::initialize()
{
    QWidget *container = site ? site->containerWidget() : nullptr;
    // Needs a container and the setup. A second call with a widget already made does nothing.
    if (!container || m_widget || !takeSetup())
        return;
    m_widget = new HSSCQuadStylePluginWidget(container);
    connect(setup, &HSPluginShortcutSetup::sigStateChange, m_widget.data(), &HSSCQuadStylePluginWidget::slotRePaint);
    // A QRect built from two corners includes both, so subtracting 1 gives exactly the container's
    // size.
    m_widget->setGeometry(QRect(QPoint(0, 0), QPoint(container->width() - 1, container->height() - 1)));
    m_widget->show();
    m_widget->slotRePaint();
}

void HSPluginShortcut::activate()
{
    if (m_widget)
        m_widget->slotRePaint();
}

void HSPluginShortcut::deactivate()
{
}

QString HSPluginShortcut::name()
{
    return takeSetup() ? setup->title() : QString();
}

int HSPluginShortcut::keyEvent(int &phase, int key)
{
    return m_widget ? m_widget->keyEvent(phase, key) : 1;
}

QRect HSPluginShortcut::geometry(const QRect &area)
{
    // Without a setup there are no entries to lay out, so an invalid rectangle is returned.
    if (!takeSetup())
        return hsInvalidRect();
    const QRect rect = setup->layout(area);
    if (m_widget)
        m_widget->slotRePaint();
    return rect;
}

void HSPluginShortcut::focusCenter()
{
    if (!m_widget)
        return;
    focusX = m_widget->x() + m_widget->width() / 2;
    focusY = m_widget->y() + m_widget->height() / 2;
    m_widget->reveal();
    m_widget->slotRePaint();
}

void HSPluginShortcut::focusAt(int, const QPoint &point)
{
    // A point inside both spans is kept. Inside only one span, that coordinate is kept and the
    // other is centred; outside both, focusCenter() recentres. For a widget at x 10, width 100, a
    // point at x 200 that is inside vertically gives focusX 60.
    if (!m_widget)
        return;
    const int x = m_widget->x();
    const int y = m_widget->y();
    const bool insideX = x <= point.x() && point.x() <= x + m_widget->width();
    const bool insideY = y <= point.y() && point.y() <= y + m_widget->height();
    // With the focus here the keys start these applications: the user sees them.
    m_widget->reveal();
    if (insideX && insideY) {
        focusX = point.x();
        focusY = point.y();
    } else if (insideY) {
        focusX = x + m_widget->width() / 2;
        focusY = point.y();
    } else if (insideX) {
        focusX = point.x();
        focusY = y + m_widget->height() / 2;
    }
    if (insideX || insideY) {
        m_widget->slotRePaint();
    } else {
        focusCenter();
    }
}

void HSPluginShortcut::focusOut(QPoint &point)
{
    // The host gets the last focus point, and the highlight is dropped.
    point = QPoint(focusX, focusY);
    if (m_widget)
        m_widget->dropHighlight();
}

QPoint HSPluginShortcut::focusPoint()
{
    return QPoint(focusX, focusY);
}

void HSPluginShortcut::reserved()
{
}

void HSPluginShortcut::suspend(bool)
{
}

HS_PLUGIN_EXPORT HSPlugin *createInstance(HSPluginHost *site)
{
    return new HSPluginShortcut(site);
}

HS_PLUGIN_EXPORT void destroyInstance(HSPlugin *plugin)
{
    delete plugin;
}

HS_PLUGIN_EXPORT int isActivated()
{
    return 1;
}
