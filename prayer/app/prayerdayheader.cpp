#include "prayerdayheader.h"

#include <zheadless.h>

#include <QPainter>
#include <QStyle>

namespace {

const int horizontalMargin = 12;
const int verticalMargin = 4;
const int columnGap = 12;

} // namespace

PrayerDayHeader::PrayerDayHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("prayerDayHeader"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PrayerDayHeader::setDay(const QString &city, const QString &date, const QString &hijriDate,
                             const QString &method, const QString &persianDate)
{
    m_city = city;
    m_date = date;
    m_hijriDate = hijriDate;
    m_method = method;
    m_persianDate = persianDate;
    contentChanged();
}

void PrayerDayHeader::setNotes(const QStringList &notes)
{
    m_notes = notes;
    contentChanged();
}

void PrayerDayHeader::contentChanged()
{
    QStringList line { m_city, m_date, m_hijriDate, m_method };
    if (!m_persianDate.isEmpty())
        line << m_persianDate;
    line += m_notes;
    ZHeadless::setDumpText(this, line.join(QLatin1Char('\t')));
    updateGeometry();
    update();
}

QFont PrayerDayHeader::boldFont() const
{
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    return bold;
}

QFont PrayerDayHeader::smallFont() const
{
    QFont small = font();
    small.setPixelSize(qMax(9, font().pixelSize() - 2));
    return small;
}

int PrayerDayHeader::heightForWidth(int width) const
{
    const QFontMetrics bold(boldFont());
    const QFontMetrics small(smallFont());
    int height = 2 * verticalMargin + bold.height() + small.height();
    if (!m_persianDate.isEmpty())
        height += small.height();
    const int available = qMax(1, width - 2 * horizontalMargin);
    for (const QString &note : m_notes)
        height += small.boundingRect(QRect(0, 0, available, 10000), Qt::TextWordWrap, note).height();
    // The line under it.
    return height + 1;
}

QSize PrayerDayHeader::sizeHint() const
{
    const int width = parentWidget() ? parentWidget()->width() : 320;
    return QSize(width, heightForWidth(width));
}

QSize PrayerDayHeader::minimumSizeHint() const
{
    return QSize(0, heightForWidth(width() > 0 ? width() : 320));
}

void PrayerDayHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    // Absolute: a name in Latin letters on a right-to-left screen stays on the leading side.
    const Qt::Alignment leading = QStyle::visualAlignment(direction, Qt::AlignLeading) | Qt::AlignVCenter | Qt::AlignAbsolute;
    const Qt::Alignment trailing = QStyle::visualAlignment(direction, Qt::AlignTrailing) | Qt::AlignVCenter | Qt::AlignAbsolute;
    const QRect inner = rect().adjusted(horizontalMargin, verticalMargin, -horizontalMargin, -verticalMargin);
    const QPalette colours = palette();

    // Each line: its leading text whole, the trailing one in what is left (elided when the
    // method's name is long), never over each other.
    auto drawLine = [&](int top, const QFont &font, const QString &first, const QString &second, const QColor &colour) {
        painter.setFont(font);
        painter.setPen(colour);
        const QFontMetrics metrics(font);
        const int firstWidth = qMin(inner.width(), metrics.horizontalAdvance(first));
        const QRect line(inner.left(), top, inner.width(), metrics.height());
        painter.drawText(line, leading, metrics.elidedText(first, Qt::ElideRight, inner.width()));
        const int room = inner.width() - firstWidth - columnGap;
        if (room > 0 && !second.isEmpty())
            painter.drawText(line, trailing, metrics.elidedText(second, Qt::ElideRight, room));
        return top + metrics.height();
    };
    const QColor text = colours.color(QPalette::WindowText);
    const QColor accent(0x1f, 0x4e, 0x79);
    int y = drawLine(inner.top(), boldFont(), m_city, m_date, accent);
    y = drawLine(y, smallFont(), m_hijriDate, m_method, text);
    if (!m_persianDate.isEmpty())
        y = drawLine(y, smallFont(), m_persianDate, QString(), text);

    painter.setFont(smallFont());
    painter.setPen(text);
    for (const QString &note : m_notes) {
        const QRect bounds = painter.boundingRect(QRect(inner.left(), y, inner.width(), 10000),
                                                  int(leading) | Qt::TextWordWrap, note);
        painter.drawText(QRect(inner.left(), y, inner.width(), bounds.height()), int(leading) | Qt::TextWordWrap, note);
        y += bounds.height();
    }
    painter.setPen(QColor(0xc8, 0xcc, 0xd0));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
