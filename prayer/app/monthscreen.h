#ifndef MONTHSCREEN_H
#define MONTHSCREEN_H

#include "overlayscreen.h"

#include <QDate>

class MonthHeader;
class MonthTable;

// A month at a glance: one line a day (the day, its Hijri day, the five prayers), today marked,
// the Hijri months it spans above. Left and right (or a tap on either side of the header) move
// between months; up and down scroll.
class MonthScreen : public OverlayScreen
{
    Q_OBJECT
public:
    explicit MonthScreen(QWidget *parent = nullptr, const char *name = nullptr);
    ~MonthScreen() override;

    static QString title();

    QDate month() const { return m_month; }
    void showMonth(const QDate &anyDay);
    // +1 the next month, -1 the previous one.
    void step(int months);

public slots:
    void refresh();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    MonthHeader *m_header = nullptr;
    MonthTable *m_table = nullptr;
    QDate m_month;
};

#endif
