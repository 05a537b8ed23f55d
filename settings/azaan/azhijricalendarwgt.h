#ifndef AZHIJRICALENDARWGT_H
#define AZHIJRICALENDARWGT_H

#include "azlistscreen.h"

class ZSettingItem;

// "Hijri Calendar": the calendar the Hijri dates are read in, and whether the Solar Hijri
// (Persian) date shows beside them; a row opens a chooser, stored at once. Back (or the clear
// key) leaves; exec returns when it does.
class AZHijriCalendarWgt : public AZListScreen
{
    Q_OBJECT
public:
    explicit AZHijriCalendarWgt(QWidget *parent = nullptr);
    ~AZHijriCalendarWgt() override;

public slots:
    void slotSelected(int index) override;

private:
    void chooseCalendar();
    void choosePersianDate();

    ZSettingItem *calendarRow = nullptr;
    ZSettingItem *persianRow = nullptr;
};

#endif
