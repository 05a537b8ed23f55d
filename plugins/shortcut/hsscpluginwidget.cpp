#include "hsscpluginwidget.h"

#include "shortcuticon.h"

#include <am_global.h>
#include <am_launcherclient.h>
#include <hsplugin.h>
#include <vynchannels.h>
#include <zglobal.h>
#include <zheadless.h>
#include <zlog.h>
#include <zscreen.h>
#include <ztouch.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const char *const positionNames[] = { "Left", "Right", "Up", "Down" };

int positionOfKey(int key)
{
    switch (key) {
    case HSKeyLeft:
        return HSPluginShortcutSetup::Left;
    case HSKeyRight:
        return HSPluginShortcutSetup::Right;
    case HSKeyUp:
        return HSPluginShortcutSetup::Up;
    case HSKeyDown:
        return HSPluginShortcutSetup::Down;
    default:
        return -1;
    }
}

} // namespace

HSSCPluginWidget::HSSCPluginWidget(QWidget *container)
    : QWidget(container)
    , setup(HSPluginShortcutSetup::getInstance())
    , launcherChannel(new QCopChannel(AM_Global::getLauncherChannel(), this))
{
    setObjectName(QStringLiteral("shortcutWidget"));
    // Only the icons are drawn: on a small screen the cross may lie over another plugin, which
    // then shows between the icons instead of a square of wallpaper.
    setAutoFillBackground(false);
    if (container) {
        setFixedSize(container->size());
        // The host may move and size the container again (a theme change): follow it.
        container->installEventFilter(this);
    }
    connect(launcherChannel, &QCopChannel::received, this, &HSSCPluginWidget::slotLauncherMessage);
}

HSSCPluginWidget::~HSSCPluginWidget()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    HSPluginShortcutSetup::releaseInstance();
}

bool HSSCPluginWidget::iconsVisible() const
{
    return setup->showIcons() || revealed;
}

void HSSCPluginWidget::reveal()
{
    if (iconsLoaded() && !setup->showIcons())
        revealed = true;
}

void HSSCPluginWidget::dropHighlight()
{
    if (!iconsLoaded() || (!revealed && m_selectedIcon == -1))
        return;
    revealed = false;
    m_selectedIcon = -1;
    slotRePaint();
}

void HSSCPluginWidget::paintEvent(QPaintEvent *)
{
    if (!iconsVisible() || buffer.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), buffer);
}

bool HSSCPluginWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        if (size() != parentWidget()->size())
            setFixedSize(parentWidget()->size());
        slotRePaint();
    }
    return QWidget::eventFilter(watched, event);
}

void HSSCPluginWidget::mousePressEvent(QMouseEvent *event)
{
    // Icons that are not shown cannot be hit; the press goes on to the home screen.
    if (!iconsVisible() || positionAt(event->position().toPoint()) < 0) {
        event->ignore();
        return;
    }
    m_tap.press(event->position().toPoint());
}

void HSSCPluginWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (!m_tap.release(at))
        return;
    const int position = positionAt(at);
    if (position >= 0 && position == positionAt(m_tap.pressedAt()))
        open(position);
}

void HSSCPluginWidget::slotLauncherMessage(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::ShowWallPaper)
        slotRePaint();
}

HSSCQuadStylePluginWidget::HSSCQuadStylePluginWidget(QWidget *container)
    : HSSCPluginWidget(container)
{
    // The icons are decoded when they first show: on "Hide" the home screen's first frame has
    // none of them.
    m_loaded = true;
}

HSSCQuadStylePluginWidget::~HSSCQuadStylePluginWidget() = default;

namespace {

// An entry's image at a size: its icon, a letter tile where it has none that can be read, and a
// marked tile for an application that is gone.
QPixmap entryImage(const ShortcutEntry &entry, int size)
{
    if (!entry.installed)
        return ShortcutIcon::missing(entry.name, size);
    QPixmap image = ShortcutIcon::load(entry.icon, size);
    // A missing icon or a file that is no image still leaves the key findable.
    if (image.isNull() && !entry.appId.isEmpty())
        image = ShortcutIcon::placeholder(entry.name, size);
    return image;
}

} // namespace

void HSSCQuadStylePluginWidget::loadIcons()
{
    // The normal images now; a highlighted one only when its position is highlighted (one at a
    // time, and on a panel each is some 25 KB).
    const auto &entries = setup->entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ShortcutEntry &entry = entries[i];
        if (m_loaded && entry.appId == shown[i].appId && entry.icon == shown[i].icon && entry.name == shown[i].name
            && entry.installed == shown[i].installed)
            continue;
        shown[i] = entry;
        normalImages[i] = entryImage(entry, ShortcutLayout::IconSize);
        highlightedImages[i] = QPixmap();
    }
    for (size_t i = 0; i < highlightedImages.size(); ++i) {
        if (int(i) != m_selectedIcon)
            highlightedImages[i] = QPixmap();
        else if (highlightedImages[i].isNull() && !normalImages[i].isNull())
            highlightedImages[i] = entryImage(shown[i], ShortcutLayout::HighlightSize);
    }
}

void HSSCQuadStylePluginWidget::slotRePaint()
{
    ++m_repaints;
    if (!iconsVisible()) {
        // Nothing shows: drawn when the icons are revealed or switched on.
        buffer = QPixmap();
        updateDumpText();
        update();
        return;
    }
    loadIcons();
    buffer = ZScreen::buffer(size().isEmpty() ? QSize(1, 1) : size());
    buffer.fill(Qt::transparent);
    if (setup->hasLayout()) {
        QPainter painter(&buffer);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto &positions = setup->positions();
        for (size_t i = 0; i < positions.size(); ++i) {
            if (normalImages[i].isNull())
                continue;
            if (int(i) == m_selectedIcon && !highlightedImages[i].isNull()) {
                const QRect rect = positions[i].highlighted;
                QPainterPath halo;
                halo.addRoundedRect(QRectF(rect).adjusted(-1, -1, 1, 1), 7, 7);
                QColor colour = ZGlobal::highlightColor();
                colour.setAlpha(170);
                painter.fillPath(halo, colour);
                painter.drawPixmap(rect.topLeft(), highlightedImages[i]);
            } else {
                painter.drawPixmap(positions[i].normal.topLeft(), normalImages[i]);
            }
        }
    }
    updateDumpText();
    update();
}

void HSSCQuadStylePluginWidget::updateDumpText()
{
    QStringList lines;
    if (iconsVisible()) {
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].appId.isEmpty())
                continue;
            lines << QStringLiteral("%1%2: %3")
                             .arg(int(i) == m_selectedIcon ? QStringLiteral("[") : QString())
                             .arg(QString::fromLatin1(positionNames[i]))
                             .arg(shown[i].name.isEmpty() ? shown[i].appId : HSPluginShortcutSetup::displayName(shown[i]))
                     + (int(i) == m_selectedIcon ? QStringLiteral("]") : QString());
        }
    }
    ZHeadless::setDumpText(this, lines);
}

int HSSCQuadStylePluginWidget::positionAt(const QPoint &point) const
{
    if (!m_loaded || !setup->hasLayout())
        return -1;
    const auto &positions = setup->positions();
    const int least = qMax(ZTouch::targetHeight(), ShortcutLayout::HighlightSize);
    for (size_t i = 0; i < positions.size(); ++i) {
        // The icon's square, grown to a finger's size where it is smaller, within the cross.
        QRect target = positions[i].highlighted;
        const int grow = qMax(0, least - target.height() + 1) / 2;
        target.adjust(-grow, -grow, grow, grow);
        if (target.contains(point) && !normalImages[i].isNull())
            return int(i);
    }
    return -1;
}

void HSSCQuadStylePluginWidget::open(int position)
{
    int phase = 0;
    const int keys[] = { HSKeyLeft, HSKeyRight, HSKeyUp, HSKeyDown };
    if (position >= 0 && position < 4)
        keyEvent(phase, keys[position]);
}

int HSSCQuadStylePluginWidget::keyEvent(int &phase, int key)
{
    if ((phase != 0 && phase != 2) || !m_loaded)
        return 1;
    const int position = positionOfKey(key);
    if (position < 0)
        return 1;
    m_selectedIcon = position;
    const ShortcutEntry *entry = setup->entry(position);
    if (!entry)
        return 0;
    if (!setup->showIcons())
        revealed = true;
    slotRePaint();
    // A held key repeats as phase 2: it keeps the highlight, the press alone starts the application.
    if (phase == 2)
        return 0;
    // A key whose application is gone opens the Icons settings on it, to choose another.
    const QString appId = entry->installed ? entry->appId : QString::fromLatin1(HSPluginShortcutSetup::SettingsAppId);
    const QString arguments = entry->installed ? QString() : HSPluginShortcutSetup::positionName(position);
    const int result = AM_LauncherClient::launchAppObject(appId, arguments, 2, true, true);
    if (result != 0)
        qCWarning(zlog("qd_idle")) << "shortcut: could not start" << appId << result;
    return 0;
}
