#include "aziqamahwgt.h"

#include "azsettingtexts.h"

#include <azaansettings.h>
#include <zapplication.h>
#include <zkeygrab.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zsingleselectdlg.h>
#include <zsoftkey.h>

#include <QKeyEvent>

using namespace AZSettingTexts;

AZIqamahWgt::AZIqamahWgt(QWidget *parent)
    : ZKbMainWidget(parent, "AZIqamahWgt")
    , list(new ZListBox(QStringLiteral("%M"), this, 40, "iqamahList"))
{
    const Row *entry = rowForCode(IqamahCode);
    setMainWidgetTitle(entry ? label(*entry) : QStringLiteral("Iqamah"));
    setContentWidget(list);
    const QStringList names = prayerNames();
    for (int prayer = 0; prayer < 5; ++prayer) {
        auto *item = new ZSettingItem(list, QStringLiteral("%M"));
        item->appendSubItem(0, names.at(prayer), false, 0);
        item->appendSubItem(0, iqamahText(AzaanSettings::instance()->getIqamah(prayer)), false, 1);
        list->insertItem(item);
        rows[prayer] = item;
    }
    list->installEventFilter(this);
    connect(list, &ZListBox::selected, this, &AZIqamahWgt::slotSelected);

    auto *softKey = new ZSoftKey("CST_2", this);
    softKey->setText(ZSoftKey::Left, QStringLiteral(" "));
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotBack()));
    setSoftKey(softKey);
    list->setCurrentItem(0, false);
}

AZIqamahWgt::~AZIqamahWgt() = default;

ZListBox *AZIqamahWgt::listBox() const
{
    return list;
}

int AZIqamahWgt::exec()
{
    show();
    raise();
    activateWindow();
    list->setFocus();
    if (!inLoop) {
        inLoop = true;
        const ZKeyGrab keys(this);
        ZApplication::enter_loop();
        inLoop = false;
    }
    return 1;
}

void AZIqamahWgt::slotSelected(int index)
{
    if (index < 0 || index >= 5)
        return;
    const QString stored = AzaanSettings::instance()->getIqamah(index);
    const QList<int> &choices = iqamahMinutes();
    // A stored clock time, or minutes the list does not offer, is no entry: none is checked.
    const int minutes = stored.trimmed().isEmpty() ? 0 : AzaanSettings::boundedNumber(stored, 0, 180, -1);
    const int checked = int(choices.indexOf(minutes));
    ZSingleSelectDlg dialog(prayerNames().at(index), QString(), this);
    dialog.addItemsList(iqamahNames());
    if (checked >= 0)
        dialog.setCheckedItem(checked);
    const int accepted = dialog.exec();
    activateWindow();
    list->setFocus();
    if (accepted != 1)
        return;
    const int chosen = dialog.getCheckedItemIndex();
    if (chosen < 0 || chosen >= choices.size() || chosen == checked)
        return;
    const QString value = choices.at(chosen) == 0 ? QString() : QString::number(choices.at(chosen));
    if (AzaanSettings::instance()->setIqamah(index, value))
        rows[index]->setSubItem(0, 1, iqamahText(value));
}

void AZIqamahWgt::slotBack()
{
    hide();
    if (inLoop) {
        inLoop = false;
        ZApplication::exit_loop();
    }
}

bool AZIqamahWgt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        slotBack();
        return true;
    }
    return ZKbMainWidget::eventFilter(watched, event);
}
