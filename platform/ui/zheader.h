#ifndef ZHEADER_H
#define ZHEADER_H

#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;
class QTimer;

// The status header at the top of the screen: signal strength, operator name, time and
// battery. The phone state is VynPhone's, the one the status lines follow: the operator only
// while registered, no bars while the radio is off, searching or without service. The time
// comes from ZSystemClock.
// The standard header reads them again on the phone's change notice and when the clock or
// its format is set, not only at each minute.
class ZHeader : public QWidget
{
    Q_OBJECT
public:
    enum Type {
        Title = 1,
        Standard = 2,   // the idle screen's status header
    };

    explicit ZHeader(int type = Standard, QWidget *parent = nullptr, const char *name = nullptr, int flags = 0);
    ~ZHeader() override;

    int type() const;
    // Width and height of a header of the given type on this screen.
    static QSize headerSize(int type);

    QString operatorName() const;
    int signalLevel() const;
    int batteryLevel() const;
    // False while nothing is known of a battery (a phone's services without UPower).
    bool isBatteryShown() const;
    bool isCharging() const;
    QString timeText() const;

    QSize sizeHint() const override;

public slots:
    // Re-reads the phone state and the time, and repaints.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintBattery(QPainter &painter, const QRect &body, const QColor &on) const;
    void scheduleMinute();

    int m_type;
    QTimer *m_minuteTimer;
    QString m_operatorName;
    int m_signal = 0;
    int m_battery = 0;
    bool m_batteryShown = true;
    bool m_charging = false;
    QString m_time;
};

#endif
