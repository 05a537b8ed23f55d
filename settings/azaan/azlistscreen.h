#ifndef AZLISTSCREEN_H
#define AZLISTSCREEN_H

#include <zkbmainwidget.h>

#include <QStringList>

class ZListBox;

// The one-of-many chooser of the Azaan settings, with checked marked (-1: none): the row the user
// accepts when it is another than checked, else -1 (cancelled, accepted with none, unchanged).
int azChooseOne(QWidget *parent, const QString &title, const QStringList &items, int checked);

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
