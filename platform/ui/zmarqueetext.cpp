#include "zmarqueetext.h"
#include "zheadless.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {

const int fallbackInterval = 200;
// A faster timer would only burn the battery: the eye cannot follow it on this screen.
const int shortestInterval = 20;
const int longestPause = 10 * 60 * 1000;

// One line of text laid out once and drawn as QPainter::drawText(rect, flags, text) draws it
// (one line, clipped to the rectangle when it does not fit): the outline draws the same text at
// eight offsets, and shaping it for each was most of the cost of a paint.
class OneLineText
{
public:
    // Texts drawText changes first (tabs, breaks, length variants) or aligns by its leading
    // spaces are left to drawText.
    static bool handles(const QString &text, Qt::Alignment flags)
    {
        if (text.isEmpty() || !(flags & Qt::AlignAbsolute) || text.front().isSpace() || text.back().isSpace())
            return false;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '\t' || u == '\r' || u == '\n' || u == 0x9c || u == QChar::LineSeparator
                || u == QChar::ParagraphSeparator)
                return false;
        }
        return true;
    }

    OneLineText(QPainter *painter, const QString &text)
        : m_layout(text, painter->font())
    {
        QTextOption option = m_layout.textOption();
        option.setTextDirection(painter->layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        m_layout.beginLayout();
        QTextLine line = m_layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
            m_height = line.height();
            m_width = line.naturalTextWidth();
        }
        m_layout.endLayout();
    }

    void draw(QPainter *painter, const QRectF &r, Qt::Alignment flags) const
    {
        if (m_layout.lineCount() != 1)
            return;
        const QTransform transform = painter->transform();
        const bool roundable = transform.type() <= QTransform::TxScale;
        qreal yoff = 0;
        qreal xoff = 0;
        if (flags & Qt::AlignBottom) {
            yoff = r.height() - m_height;
        } else if (flags & Qt::AlignVCenter) {
            yoff = (r.height() - m_height) / 2;
            if (roundable && transform.m22() != 0)
                yoff = -qRound(-yoff * transform.m22()) / transform.m22();
        }
        if (flags & Qt::AlignRight) {
            xoff = r.width() - m_width;
        } else if (flags & Qt::AlignHCenter) {
            xoff = (r.width() - m_width) / 2;
            if (roundable && transform.m11() != 0)
                xoff = qRound(xoff * transform.m11()) / transform.m11();
        }
        const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, m_width, m_height));
        if (clip) {
            painter->save();
            painter->setClipRect(r, Qt::IntersectClip);
        }
        const QTextLine line = m_layout.lineAt(0);
        const qreal advance = line.horizontalAdvance();
        xoff = 0;
        if (flags & Qt::AlignRight)
            xoff = r.width() - advance;
        else if (flags & Qt::AlignHCenter)
            xoff = (r.width() - advance) / 2;
        line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
        if (clip)
            painter->restore();
    }

private:
    QTextLayout m_layout;
    qreal m_width = 0;
    qreal m_height = 0;
};

} // namespace

ZMarqueeText::ZMarqueeText()
    : m_timer(new QTimer(this))
{
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &ZMarqueeText::tick);
}

ZMarqueeText::~ZMarqueeText()
{
    // The proxy lives in the parent's tree; take it out unless the parent took it already.
    delete m_dumpProxy.data();
}

void ZMarqueeText::setParent(QWidget *parent)
{
    if (m_parent == parent)
        return;
    delete m_dumpProxy.data();
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = parent;
    if (parent) {
        // Scrolling sleeps while the widget is hidden and wakes when it shows again.
        parent->installEventFilter(this);
        m_dumpProxy = new QObject(parent);
        m_dumpProxy->setObjectName(QStringLiteral("ZMarqueeText"));
    }
    updateDumpText();
}

QWidget *ZMarqueeText::parentWidget() const
{
    return m_parent.data();
}

void ZMarqueeText::setGeometry(const QRect &rect)
{
    if (m_geometry == rect)
        return;
    m_geometry = rect;
    restartScrolling();
}

QRect ZMarqueeText::geometry() const
{
    return m_geometry;
}

void ZMarqueeText::setFont(const QFont &font)
{
    if (m_font == font)
        return;
    m_font = font;
    m_textWidth = -1;
    restartScrolling();
}

QFont ZMarqueeText::font() const
{
    return m_font;
}

void ZMarqueeText::setText(const QString &text)
{
    // Plugins set the same text on every refresh; that must not throw the scroll back.
    if (m_text == text)
        return;
    m_text = text;
    m_textWidth = -1;
    updateDumpText();
    restartScrolling();
}

QString ZMarqueeText::text() const
{
    return m_text;
}

void ZMarqueeText::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    updateDumpText();
    restartScrolling();
}

bool ZMarqueeText::isVisible() const
{
    return m_visible;
}

void ZMarqueeText::start(int step, int interval, int startDelay, int endDelay, bool loop)
{
    m_step = qMax(1, step);
    m_interval = interval <= 0 ? fallbackInterval : qMax(shortestInterval, interval);
    m_startDelay = qBound(0, startDelay, longestPause);
    m_endDelay = qBound(0, endDelay, longestPause);
    m_loop = loop;
    m_started = true;
    m_timer->setInterval(m_interval);
    restartScrolling();
}

void ZMarqueeText::stop()
{
    m_started = false;
    m_timer->stop();
    m_offset = 0;
    m_pause = 0;
}

bool ZMarqueeText::isStarted() const
{
    return m_started;
}

bool ZMarqueeText::isScrolling() const
{
    return m_timer->isActive();
}

int ZMarqueeText::offset() const
{
    return m_offset;
}

int ZMarqueeText::maximumOffset() const
{
    if (m_geometry.width() <= 0)
        return 0;
    return qMax(0, textWidth() - m_geometry.width());
}

int ZMarqueeText::textWidth() const
{
    if (m_textWidth < 0)
        m_textWidth = QFontMetrics(m_font).horizontalAdvance(m_text);
    return m_textWidth;
}

bool ZMarqueeText::fits() const
{
    return maximumOffset() == 0;
}

bool ZMarqueeText::advance()
{
    const int maximum = maximumOffset();
    if (!m_started || !m_visible || maximum == 0) {
        m_timer->stop();
        const bool changed = m_offset != 0;
        m_offset = 0;
        return changed;
    }
    if (m_pause > 0) {
        --m_pause;
        return false;
    }
    if (m_offset >= maximum) {
        // The end has been shown for its pause.
        if (!m_loop) {
            m_timer->stop();
            return false;
        }
        m_offset = 0;
        m_pause = ticksFor(m_startDelay);
        return true;
    }
    m_offset = qMin(m_offset + m_step, maximum);
    if (m_offset == maximum)
        m_pause = ticksFor(m_endDelay);
    return true;
}

void ZMarqueeText::paint(QPainter *painter, int alignment, const QString &ellipsis, const QRect *clip,
                         bool outline, const QColor &outlineColor, int outlineWidth)
{
    if (!m_visible || !painter || !painter->isActive() || m_geometry.isEmpty() || m_text.isEmpty())
        return;
    QRect area = m_geometry;
    if (clip)
        area &= *clip;
    if (area.isEmpty())
        return;

    painter->save();
    painter->setClipRect(area, Qt::IntersectClip);
    painter->setFont(m_font);

    const Qt::Alignment align = toQtAlignment(alignment);
    QRect textRect = m_geometry;
    QString shown = m_text;
    Qt::Alignment flags = align;
    if (!fits()) {
        if (m_started && m_offset > 0) {
            // Scrolling: the whole text, cut by the clip. A left-to-right text starts at the
            // left and moves left; a right-to-left one starts at the right and moves right.
            const int width = textWidth();
            const int x = m_text.isRightToLeft() ? m_geometry.x() + m_geometry.width() - width + m_offset
                                                 : m_geometry.x() - m_offset;
            textRect = QRect(x, m_geometry.y(), width, m_geometry.height());
            flags = Qt::AlignAbsolute | Qt::AlignLeft | (align & Qt::AlignVertical_Mask);
        } else {
            shown = elided(ellipsis, m_geometry.width());
        }
    }
    const int textFlags = int(flags) | Qt::TextSingleLine;
    std::optional<OneLineText> laidOut;
    if (OneLineText::handles(shown, flags))
        laidOut.emplace(painter, shown);
    const auto drawAt = [&](const QRect &rect) {
        if (laidOut)
            laidOut->draw(painter, rect, flags);
        else
            painter->drawText(rect, textFlags, shown);
    };

    if (outline && outlineWidth > 0) {
        const QPen pen = painter->pen();
        painter->setPen(outlineColor);
        const int width = qMin(outlineWidth, 4);
        for (int dx = -width; dx <= width; ++dx) {
            for (int dy = -width; dy <= width; ++dy) {
                if (dx || dy)
                    drawAt(textRect.translated(dx, dy));
            }
        }
        painter->setPen(pen);
    }
    drawAt(textRect);
    painter->restore();
}

Qt::Alignment ZMarqueeText::toQtAlignment(int code)
{
    // Callers pick left or right from the language themselves: never mirror their choice.
    Qt::Alignment result = Qt::AlignAbsolute;
    if (code & 0x2)
        result |= Qt::AlignRight;
    else if (code & 0x4)
        result |= Qt::AlignHCenter;
    else
        result |= Qt::AlignLeft;
    if (code & 0x8)
        result |= Qt::AlignTop;
    else if (code & 0x10)
        result |= Qt::AlignBottom;
    else
        result |= Qt::AlignVCenter;
    return result;
}

void ZMarqueeText::restartScrolling()
{
    m_offset = 0;
    m_pause = ticksFor(m_startDelay);
    if (m_started && m_visible && !fits())
        scheduleNextWakeUp();
    else
        m_timer->stop();
}

void ZMarqueeText::scheduleNextWakeUp()
{
    // A whole pause is one wake-up; a step is one more.
    m_timer->start(m_pause > 0 ? m_pause * m_interval : m_interval);
}

bool ZMarqueeText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parent && event->type() == QEvent::Show && m_started && m_visible && !m_timer->isActive()
        && !fits())
        scheduleNextWakeUp();
    return QObject::eventFilter(watched, event);
}

void ZMarqueeText::updateDumpText()
{
    // The dump lists what the screen shows: nothing for a hidden text.
    const QString shown = m_visible ? m_text : QString();
    ZHeadless::setDumpText(this, shown);
    if (m_dumpProxy)
        ZHeadless::setDumpText(m_dumpProxy.data(), shown);
}

void ZMarqueeText::tick()
{
    // Nothing to see while the widget is hidden: sleep until it shows, then resume where it
    // stood.
    if (m_parent && !m_parent->isVisible()) {
        m_timer->stop();
        return;
    }
    // This wake-up ends any pause: the pause was slept through in one.
    m_pause = 0;
    const bool changed = advance();
    if (m_timer->isActive())
        scheduleNextWakeUp();
    if (changed && m_parent)
        m_parent->update(m_geometry);
}

QString ZMarqueeText::elided(const QString &ellipsis, int width) const
{
    const QFontMetrics metrics(m_font);
    if (textWidth() <= width)
        return m_text;
    if (metrics.horizontalAdvance(ellipsis) > width)
        return QString();
    // The longest head of the text that fits with the ellipsis; a binary search, as texts
    // from other programs may be long.
    int low = 0;
    int high = m_text.size();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(m_text.left(middle) + ellipsis) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    // Never cut a surrogate pair in half.
    if (low > 0 && low < m_text.size() && m_text.at(low).isLowSurrogate())
        --low;
    return m_text.left(low) + ellipsis;
}

int ZMarqueeText::ticksFor(int milliseconds) const
{
    return (milliseconds + m_interval - 1) / m_interval;
}
