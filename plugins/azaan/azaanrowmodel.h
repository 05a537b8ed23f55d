#ifndef AZAANROWMODEL_H
#define AZAANROWMODEL_H

#include <prayerday.h>

#include <QDate>
#include <QString>

class QTime;

// The rows of the Azaan panel without any widget: their texts, which are shown, and the
// highlighted one.
class AzaanRowModel
{
public:
    // Rows from top to bottom.
    enum Row {
        PrayerRow = 0,
        MessageRow = 1,
        CalendarRow = 2,
        EventRow = 3,
        MediaRow = 4,
        RowCount = 5,
    };

    AzaanRowModel();

    // Shows the rows switched on; a hidden highlight moves forward to the next shown row.
    void setVisibility(const bool visible[RowCount]);
    bool isVisible(int row) const { return m_visible[row]; }
    int selectedRow() const { return m_selectedRow; }
    void resetSelection() { m_selectedRow = PrayerRow; }
    // Up (-1) or down (+1), wrapping, to the next shown row; five steps at most.
    void moveSelection(int step);
    // Highlights a shown row (a tap on it); false for a hidden or unknown one.
    bool select(int row);

    QString text(int row) const { return m_texts[row]; }
    void setText(int row, const QString &text) { m_texts[row] = text; }

    // The day's five prayers (name and time, no time when it has none) and the next of them
    // (-1 when today's have all passed), for the list of a tall screen.
    static constexpr int DayPrayers = 5;
    void setDay(const PrayerTimeline &timeline, int nowMinutes);
    QString dayName(int prayer) const { return m_dayNames[prayer]; }
    QString dayTime(int prayer) const { return m_dayTimes[prayer]; }
    int dayNext() const { return m_dayNext; }

    // Current and next prayer at a minute of today; "Prayer time not found" when neither.
    // iqamah: the stored congregation times of the five prayers, shown for the next one.
    static QString prayerText(const PrayerTimeline &timeline, int nowMinutes, const QStringList &iqamah = {});
    // The row for a stored city the phone does not know.
    static QString unknownCityText();
    static QString messageText(int unread);
    static QString emptyCalendarText();
    static QString calendarText(const QTime &start, const QTime &end, const QString &subject);
    static QString eventText(const QDate &date, const QString &name);
    static QString mediaText();
    // A prayer's time as the user formats times, without the seconds, after a blank.
    static QString prayerTimeText(const HourMinute &time);
    static QString prayerName(int prayer);

private:
    bool m_visible[RowCount];
    QString m_texts[RowCount];
    int m_selectedRow = PrayerRow;
    QString m_dayNames[DayPrayers];
    QString m_dayTimes[DayPrayers];
    int m_dayNext = -1;
};

#endif
