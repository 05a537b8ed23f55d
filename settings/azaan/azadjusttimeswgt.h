#ifndef AZADJUSTTIMESWGT_H
#define AZADJUSTTIMESWGT_H

#include <zkbmainwidget.h>

class ZListBox;
class ZSettingItem;

// "Adjust Times": six rows (Fajr, sunrise, Dhuhr, Asr, Maghrib, Ishaa), each with its minutes;
// a row opens a chooser of -30 to +30 minutes, stored at once. Back (or the clear key) leaves;
// exec returns when it does.
class AZAdjustTimesWgt : public ZKbMainWidget
{
    Q_OBJECT
public:
    explicit AZAdjustTimesWgt(QWidget *parent = nullptr);
    ~AZAdjustTimesWgt() override;

    int exec();
    ZListBox *listBox() const;
    bool isInLoop() const { return inLoop; }

public slots:
    void slotSelected(int index);
    void slotBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZListBox *list;
    ZSettingItem *rows[6] = {};
    bool inLoop = false;
};

#endif
