#ifndef AZADJUSTTIMESWGT_H
#define AZADJUSTTIMESWGT_H

#include "azlistscreen.h"

class ZSettingItem;

// "Adjust Times": six rows (Fajr, sunrise, Dhuhr, Asr, Maghrib, Ishaa), each with its minutes;
// a row opens a chooser of -30 to +30 minutes, stored at once. Back (or the clear key) leaves;
// exec returns when it does.
class AZAdjustTimesWgt : public AZListScreen
{
    Q_OBJECT
public:
    explicit AZAdjustTimesWgt(QWidget *parent = nullptr);
    ~AZAdjustTimesWgt() override;

public slots:
    void slotSelected(int index) override;

private:
    ZSettingItem *rows[6] = {};
};

#endif
