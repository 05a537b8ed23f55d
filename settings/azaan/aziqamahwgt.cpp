#include "aziqamahwgt.h"

#include "azsettingtexts.h"

#include <azaansettings.h>
#include <zlistbox.h>
#include <zresource.h>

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
    const int chosen = azChooseOne(this, prayerNames().at(index), iqamahNames(), checked);
    activateWindow();
    list->setFocus();
    if (chosen < 0)
        return;
    const QString value = choices.at(chosen) == 0 ? QString() : QString::number(choices.at(chosen));
    if (AzaanSettings::instance()->setIqamah(index, value))
        rows[index]->setSubItem(0, 1, iqamahText(value));
}
