#ifndef AZIQAMAHWGT_H
#define AZIQAMAHWGT_H

#include <zkbmainwidget.h>

class ZListBox;
class ZSettingItem;

// "Iqamah": the five prayers, each with the congregation's time at the user's mosque (off, or
// minutes after the call; a clock time the settings file holds shows as it is); a row opens a
// chooser, stored at once. Back (or the clear key) leaves; exec returns when it does.
class AZIqamahWgt : public ZKbMainWidget
{
    Q_OBJECT
public:
    explicit AZIqamahWgt(QWidget *parent = nullptr);
    ~AZIqamahWgt() override;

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
    ZSettingItem *rows[5] = {};
    bool inLoop = false;
};

#endif
