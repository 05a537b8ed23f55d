#include "aziqamahwgt.h"

#include "azsettingtexts.h"

#include <azaansettings.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zsingleselectdlg.h>

using namespace AZSettingTexts;

AZIqamahWgt::AZIqamahWgt(QWidget *parent)
    : AZListScreen(parent, "AZIqamahWgt", "iqamahList")
{
    const Row *entry = rowForCode(IqamahCode);
    setMainWidgetTitle(entry ? label(*entry) : QStringLiteral("Iqamah"));
    const QStringList names = prayerNames();
    for (int prayer = 0; prayer < 5; ++prayer) {
        auto *item = new ZSettingItem(list, QStringLiteral("%M"));
        item->appendSubItem(0, names.at(prayer), false, 0);
        item->appendSubItem(0, iqamahText(AzaanSettings::instance()->getIqamah(prayer)), false, 1);
        list->insertItem(item);
        rows[prayer] = item;
    }
    list->setCurrentItem(0, false);
}

AZIqamahWgt::~AZIqamahWgt() = default;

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
