#ifndef PRAYERDAYHEADER_H
#define PRAYERDAYHEADER_H

#include <QStringList>
#include <QWidget>

// The day above the Prayer Times list, in lines that stay while the list scrolls: the city and
// the date, the Hijri date and the method, the Persian date when chosen; notes (a city not found)
// on lines below.
class PrayerDayHeader : public QWidget
{
    Q_OBJECT
public:
    explicit PrayerDayHeader(QWidget *parent = nullptr);

    void setDay(const QString &city, const QString &date, const QString &hijriDate, const QString &method,
                const QString &persianDate = QString());
    void setNotes(const QStringList &notes);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void contentChanged();
    QFont boldFont() const;
    QFont smallFont() const;

    QString m_city;
    QString m_date;
    QString m_hijriDate;
    QString m_method;
    QString m_persianDate;
    QStringList m_notes;
};

#endif
