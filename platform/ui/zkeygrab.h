#ifndef ZKEYGRAB_H
#define ZKEYGRAB_H

#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, keys that reach another window of the program go to this window: a picker or
// a dialog opened by a key takes the keys typed right after it, before the window system has
// moved the keys to it (they would act on the screen behind, or be lost). The innermost grab
// wins; each screen that runs a loop of its own holds one while it runs.
class ZKeyGrab
{
public:
    explicit ZKeyGrab(QWidget *window);
    ~ZKeyGrab();

    ZKeyGrab(const ZKeyGrab &) = delete;
    ZKeyGrab &operator=(const ZKeyGrab &) = delete;

private:
    QPointer<QWidget> m_window;
};

#endif
