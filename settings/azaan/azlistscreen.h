#ifndef AZLISTSCREEN_H
#define AZLISTSCREEN_H

#include <zkbmainwidget.h>

class ZListBox;

// A screen of the Azaan settings that is one list of rows, opened from a row of the settings:
// "Back" on the right soft key (or the clear key) leaves it, and exec returns then. A row chosen
// calls slotSelected.
class AZListScreen : public ZKbMainWidget
{
    Q_OBJECT
public:
    AZListScreen(QWidget *parent, const char *name, const char *listName);
    ~AZListScreen() override;

    int exec();
    ZListBox *listBox() const { return list; }
    bool isInLoop() const { return inLoop; }

public slots:
    virtual void slotSelected(int index) = 0;
    void slotBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    ZListBox *list;

private:
    bool inLoop = false;
};

#endif
