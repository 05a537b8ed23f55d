#ifndef AZIQAMAHWGT_H
#define AZIQAMAHWGT_H

#include "azlistscreen.h"

class ZSettingItem;

// "Iqamah": the five prayers, each with the congregation's time at the user's mosque (off, or
// minutes after the call; a clock time the settings file holds shows as it is); a row opens a
// chooser, stored at once. Back (or the clear key) leaves; exec returns when it does.
class AZIqamahWgt : public AZListScreen
{
    Q_OBJECT
public:
    explicit AZIqamahWgt(QWidget *parent = nullptr);
    ~AZIqamahWgt() override;

public slots:
    void slotSelected(int index) override;

private:
    ZSettingItem *rows[5] = {};
};

#endif
