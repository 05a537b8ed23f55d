#include "overlayscreen.h"

#include <zapplication.h>
#include <zkeygrab.h>

#include <QCoreApplication>

OverlayScreen::OverlayScreen(QWidget *parent, const char *name)
    : ZKbMainWidget(parent, name)
{
}

int OverlayScreen::exec()
{
    show();
    raise();
    activateWindow();
    setFocus();
    m_inLoop = true;
    {
        const ZKeyGrab keys(this);
        ZApplication::enter_loop();
    }
    m_inLoop = false;
    return 1;
}

void OverlayScreen::slotBack()
{
    if (m_inLoop) {
        hide();
        ZApplication::exit_loop();
    } else {
        QCoreApplication::quit();
    }
}
