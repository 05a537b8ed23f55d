#ifndef OVERLAYSCREEN_H
#define OVERLAYSCREEN_H

#include <zkbmainwidget.h>

// A screen of prayer_app opened over another (the Qibla and the Month from the Prayer Times
// menu): exec shows it and returns when it leaves. Started on its own (prayer_app qibla), leaving
// it ends the program.
class OverlayScreen : public ZKbMainWidget
{
    Q_OBJECT
public:
    explicit OverlayScreen(QWidget *parent = nullptr, const char *name = nullptr);

    int exec();

    // Shown over the caller until it leaves; the caller has the keys again after.
    template <typename Screen>
    static void open(QWidget *caller)
    {
        Screen screen;
        screen.exec();
        if (caller) {
            caller->activateWindow();
            caller->setFocus();
        }
    }

public slots:
    void slotBack();

private:
    bool m_inLoop = false;
};

#endif
