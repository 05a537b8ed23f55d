#include "monthscreen.h"

#include <azaansettings.h>
#include <islamiccalendar.h>
#include <prayerlocation.h>
#include <prayertimecalculator.h>
#include <util_datetime.h>
#include <worldclock_service.h>
#include <zheadless.h>
#include <zresource.h>
#include <zscrollpanel.h>
#include <zsoftkey.h>
#include <zsystemclock.h>
#include <ztouch.h>

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#define SCREEN_TEXT(id, fallback) ZResource::text("MonthScreen", id, fallback)

namespace {

const int rowHeight = 20;

QFont tableFont(const QFont &base, bool bold)
{
    QFont font = base;
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// The columns' left edges over a width: day, Hijri day, then the five prayers.
QList<int> columnEdges(int width)
{
    const int prayers = 5;
    // Room for a long weekday name (Arabic's "الأربعاء"); the times need about 40 pixels each.
    const int dayWidth = qMax(44, width * 26 / 100);
    const int hijriWidth = qMax(20, width * 6 / 100);
    const int prayerWidth = (width - 6 - dayWidth - hijriWidth) / prayers;
    QList<int> edges { 4, 4 + dayWidth };
    for (int i = 0; i <= prayers; ++i)
        edges << 4 + dayWidth + hijriWidth + i * prayerWidth;
    return edges;
}

// A cell's rectangle, mirrored for a language written right to left.
QRect cell(const QWidget *widget, int column, int top, int height)
{
    const QList<int> edges = columnEdges(widget->width());
    QRect rect(edges.at(column), top, edges.at(column + 1) - edges.at(column), height);
    if (widget->layoutDirection() == Qt::RightToLeft)
        rect.moveLeft(widget->width() - rect.right() - 1);
    return rect;
}

} // namespace

struct MonthLine
{
    QString texts[7];
    bool today = false;
};

// The table of the month's days.
class MonthTable : public QWidget
{
public:
    explicit MonthTable(QWidget *parent)
        : QWidget(parent)
    {
    }

    void setLines(const QList<MonthLine> &lines)
    {
        m_lines = lines;
        QStringList dump;
        for (const MonthLine &line : lines) {
            QStringList texts;
            for (const QString &text : line.texts)
                texts << text;
            dump << (line.today ? QStringLiteral("> ") : QString()) + texts.join(QLatin1Char(' '));
        }
        ZHeadless::setDumpText(this, dump);
        setMinimumHeight(int(lines.size()) * rowHeight + 4);
        updateGeometry();
        update();
    }

    int todayTop() const
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            if (m_lines.at(i).today)
                return i * rowHeight;
        }
        return -1;
    }

    QSize sizeHint() const override { return { 320, int(m_lines.size()) * rowHeight + 4 }; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        for (int i = 0; i < m_lines.size(); ++i) {
            const int top = i * rowHeight;
            if (!event->rect().intersects(QRect(0, top, width(), rowHeight)))
                continue;
            const MonthLine &line = m_lines.at(i);
            if (line.today)
                painter.fillRect(QRect(0, top, width(), rowHeight), palette().color(QPalette::Highlight));
            else if (i % 2 == 1)
                painter.fillRect(QRect(0, top, width(), rowHeight), palette().color(QPalette::AlternateBase));
            // Today stands out by its band: bold times would not fit their columns.
            painter.setFont(tableFont(font(), false));
            painter.setPen(line.today ? palette().color(QPalette::HighlightedText) : ink);
            for (int column = 0; column < 7; ++column) {
                const Qt::Alignment align = column == 0 ? Qt::AlignLeading : Qt::AlignHCenter;
                const QRect rect = cell(this, column, top, rowHeight);
                // A long weekday name (Arabic's) is shortened rather than cut mid-glyph.
                painter.drawText(rect, int(align | Qt::AlignVCenter),
                                 painter.fontMetrics().elidedText(line.texts[column], Qt::ElideRight, rect.width() - 2));
            }
        }
    }

private:
    QList<MonthLine> m_lines;
};

// Above the table: the month with arrows to either side, the Hijri months it spans, and the
// columns' names. A tap on either side moves a month.
class MonthHeader : public QWidget
{
public:
    explicit MonthHeader(MonthScreen *screen)
        : QWidget(screen)
        , m_screen(screen)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void set(const QString &month, const QString &hijri, const QStringList &columns)
    {
        m_month = month;
        m_hijri = hijri;
        m_columns = columns;
        ZHeadless::setDumpText(this, { QStringLiteral("< %1 >").arg(month), hijri, columns.join(QLatin1Char(' ')) });
        update();
    }

    QSize sizeHint() const override { return { 320, 3 * rowHeight + 4 }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        painter.setPen(ink);
        QFont bold = tableFont(font(), true);
        bold.setPixelSize(14);
        painter.setFont(bold);
        const QRect top(0, 0, width(), rowHeight + 2);
        painter.drawText(top, Qt::AlignCenter, m_month);
        // Earlier months to the left, later to the right (mirrored in a language written right to
        // left, as the keys and taps are).
        painter.drawText(top.adjusted(8, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), QStringLiteral("‹"));
        painter.drawText(top.adjusted(0, 0, -8, 0), int(Qt::AlignRight | Qt::AlignVCenter), QStringLiteral("›"));
        painter.setFont(tableFont(font(), false));
        painter.drawText(QRect(0, rowHeight + 2, width(), rowHeight), Qt::AlignCenter, m_hijri);
        QFont labels = tableFont(font(), false);
        labels.setPixelSize(10);
        painter.setFont(labels);
        for (int column = 0; column < 7 && column < m_columns.size(); ++column) {
            const Qt::Alignment align = column == 0 ? Qt::AlignLeading : Qt::AlignHCenter;
            const QRect rect = cell(this, column, 2 * rowHeight + 2, rowHeight);
            // A long name is shortened rather than cut mid-glyph.
            painter.drawText(rect, int(align | Qt::AlignVCenter),
                             painter.fontMetrics().elidedText(m_columns.at(column), Qt::ElideRight, rect.width()));
        }
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_tap.press(event->position().toPoint());
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || !m_tap.release(event->position().toPoint()))
            return;
        // The screen's left third goes back a month, its right third forward (mirrored).
        const int x = event->position().toPoint().x();
        int direction = x < width() / 3 ? -1 : x > width() * 2 / 3 ? 1 : 0;
        if (layoutDirection() == Qt::RightToLeft)
            direction = -direction;
        if (direction != 0)
            m_screen->step(direction);
    }

private:
    MonthScreen *m_screen;
    ZTouch::Tap m_tap;
    QString m_month;
    QString m_hijri;
    QStringList m_columns;
};

MonthScreen::MonthScreen(QWidget *parent, const char *name)
    : OverlayScreen(parent, name)
{
    setAppTitle(title());
    m_header = new MonthHeader(this);
    setContentHeader(m_header);
    ZScrollPanel *panel = getContentWidget(true);
    // The screen takes the arrow keys for the months; the panel would scroll sideways with them.
    panel->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(panel->viewport());
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new MonthTable(panel->viewport());
    layout->addWidget(m_table);
    layout->addStretch(1);

    auto *softKey = new ZSoftKey("CST_2A", this);
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotBack()));
    setSoftKey(softKey);
    showMonth(ZSystemClock::currentDateTime().date());
}

MonthScreen::~MonthScreen() = default;

QString MonthScreen::title()
{
    return SCREEN_TEXT("TXT_RID_HEADER_MONTH", "Month");
}

void MonthScreen::showMonth(const QDate &anyDay)
{
    if (!anyDay.isValid())
        return;
    m_month = QDate(anyDay.year(), anyDay.month(), 1);
    refresh();
}

void MonthScreen::step(int months)
{
    const QDate next = m_month.addMonths(months);
    // Within the calendar's own years.
    if (next.isValid() && next.year() >= 1900 && next.year() <= 2200)
        showMonth(next);
}

void MonthScreen::refresh()
{
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const PrayerLocation location = calculator.location();
    IslamicCalendar calendar;
    applyStoredHijriCalendar(calendar);
    const QLocale locale;
    const QDate today = calculator.day().date.isValid() ? calculator.day().date : ZSystemClock::currentDateTime().date();

    QList<MonthLine> lines;
    int firstHijriMonth = 0;
    int lastHijriMonth = 0;
    int firstHijriYear = 0;
    int lastHijriYear = 0;
    for (QDate date = m_month; date.month() == m_month.month(); date = date.addDays(1)) {
        MonthLine line;
        const HijriDate hijri = calendar.hijriDateOf(date);
        if (date == m_month) {
            firstHijriMonth = hijri.month;
            firstHijriYear = hijri.year;
        }
        lastHijriMonth = hijri.month;
        lastHijriYear = hijri.year;
        line.texts[0] = UTIL_DateTime::localeDigits(QStringLiteral("%1 %2").arg(date.day(), 2, 10, QLatin1Char('0'))
                                                            .arg(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)));
        line.texts[1] = UTIL_DateTime::localeDigits(QString::number(hijri.day));
        const PrayerDay day = location.known ? PrayerTimeCalculator::computeDay(location, date) : PrayerDay();
        int column = 2;
        for (const PrayerTime prayer : fivePrayers)
            line.texts[column++] = UTIL_DateTime::localeDigits(day.clockText(prayer));
        line.today = date == today;
        lines << line;
    }
    m_table->setLines(lines);

    const QString hijriMonths = firstHijriMonth == lastHijriMonth
            ? QStringLiteral("%1 %2").arg(IslamicCalendar::hijriMonthName(firstHijriMonth)).arg(firstHijriYear)
            : firstHijriYear == lastHijriYear
            ? QStringLiteral("%1 – %2 %3").arg(IslamicCalendar::hijriMonthName(firstHijriMonth),
                                                IslamicCalendar::hijriMonthName(lastHijriMonth))
                      .arg(lastHijriYear)
            : QStringLiteral("%1 %2 – %3 %4").arg(IslamicCalendar::hijriMonthName(firstHijriMonth))
                      .arg(firstHijriYear)
                      .arg(IslamicCalendar::hijriMonthName(lastHijriMonth))
                      .arg(lastHijriYear);
    const QString month = UTIL_DateTime::localeDigits(QStringLiteral("%1 %2")
                                                              .arg(locale.standaloneMonthName(m_month.month()))
                                                              .arg(m_month.year()));
    m_header->set(month, UTIL_DateTime::localeDigits(hijriMonths),
                  { SCREEN_TEXT("TXT_RID_COLUMN_DAY", "Day"), SCREEN_TEXT("TXT_RID_COLUMN_HIJRI", "AH"),
                    ZResource::text("Azaan_Prayer_Time", "TXT_RID_LIST_A_FAJR", "Fajr"),
                    ZResource::text("Azaan_Prayer_Time", "TXT_RID_LIST_A_DHOHR", "Dhuhr"),
                    ZResource::text("Azaan_Prayer_Time", "TXT_RID_LIST_A_ASR", "Asr"),
                    ZResource::text("Azaan_Prayer_Time", "TXT_RID_LIST_A_MAGHREB", "Maghrib"),
                    ZResource::text("Azaan_Prayer_Time", "TXT_RID_LIST_A_ESHAA", "Ishaa") });
    setAppTitle(title());
    // Today in sight in its own month; the top of the month otherwise.
    if (ZScrollPanel *panel = getContentWidget()) {
        const int top = m_table->todayTop();
        QTimer::singleShot(0, panel, [panel, top] {
            panel->verticalScrollBar()->setValue(top < 0 ? 0 : qMax(0, top - 2 * rowHeight));
        });
    }
}

void MonthScreen::keyPressEvent(QKeyEvent *event)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
        step(rtl ? 1 : -1);
        return;
    case Qt::Key_Right:
        step(rtl ? -1 : 1);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (ZScrollPanel *panel = getContentWidget())
            panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->value()
                                                 + (event->key() == Qt::Key_Up ? -rowHeight : rowHeight));
        return;
    case Qt::Key_Escape:
        slotBack();
        return;
    default:
        ZKbMainWidget::keyPressEvent(event);
    }
}

void MonthScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_table)
        refresh();
    ZKbMainWidget::changeEvent(event);
}
