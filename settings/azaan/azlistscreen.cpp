#include "azlistscreen.h"

#include <zapplication.h>
#include <zkeygrab.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zsingleselectdlg.h>
#include <zsoftkey.h>

#include <QKeyEvent>

int azChooseOne(QWidget *parent, const QString &title, const QStringList &items, int checked)
{
    ZSingleSelectDlg dialog(title, QString(), parent);
    dialog.addItemsList(items);
    if (checked >= 0)
        dialog.setCheckedItem(checked);
    if (dialog.exec() != 1)
        return -1;
    const int chosen = dialog.getCheckedItemIndex();
    return chosen < 0 || chosen >= items.size() || chosen == checked ? -1 : chosen;
}

AZListScreen::AZListScreen(QWidget *parent, const char *name, const char *listName)
    : ZKbMainWidget(parent, name)
    , list(new ZListBox(QStringLiteral("%M"), this, 40, listName))
{
    setContentWidget(list);
    list->installEventFilter(this);
    connect(list, &ZListBox::selected, this, &AZListScreen::slotSelected);
    auto *softKey = new ZSoftKey("CST_2", this);
    softKey->setText(ZSoftKey::Left, QStringLiteral(" "));
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotBack()));
    setSoftKey(softKey);
}

AZListScreen::~AZListScreen() = default;

int AZListScreen::exec()
{
    show();
    raise();
    activateWindow();
    list->setFocus();
    // Our own loop: the settings screen that opens us runs a nested loop of its own.
    if (!inLoop) {
        inLoop = true;
        const ZKeyGrab keys(this);
        ZApplication::enter_loop();
        inLoop = false;
    }
    return 1;
}

void AZListScreen::slotBack()
{
    hide();
    if (inLoop) {
        inLoop = false;
        ZApplication::exit_loop();
    }
}

bool AZListScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        slotBack();
        return true;
    }
    return ZKbMainWidget::eventFilter(watched, event);
}
