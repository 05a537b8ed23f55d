#include "azhijricalendarwgt.h"

#include "azsettingtexts.h"

#include <azaansettings.h>
#include <zlistbox.h>
#include <zresource.h>

using namespace AZSettingTexts;

namespace {

const char persianDateId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_PERSIAN_DATE");

QString persianDateLabel()
{
    return ZResource::text("AZSettingWgt", persianDateId, "Also show the Persian date");
}

QString calendarLabel()
{
    const Row *entry = rowForCode(HijriCalendarCode);
    return entry ? label(*entry) : QStringLiteral("Hijri Calendar");
}

ZSettingItem *addRow(ZListBox *list, const QString &title, const QString &value)
{
    auto *item = new ZSettingItem(list, QStringLiteral("%M"));
    item->appendSubItem(0, title, false, 0);
    item->appendSubItem(0, value, false, 1);
    list->insertItem(item);
    return item;
}

} // namespace

AZHijriCalendarWgt::AZHijriCalendarWgt(QWidget *parent)
    : AZListScreen(parent, "AZHijriCalendarWgt", "hijriCalendarList")
{
    setMainWidgetTitle(calendarLabel());
    const AzaanSettings *settings = AzaanSettings::instance();
    calendarRow = addRow(list, calendarLabel(), valueText(HijriCalendarCode, settings->getHijriCalendar()));
    persianRow = addRow(list, persianDateLabel(), settings->showsPersianDate() ? onText() : offText());
    list->setCurrentItem(0, false);
}

AZHijriCalendarWgt::~AZHijriCalendarWgt() = default;

void AZHijriCalendarWgt::slotSelected(int index)
{
    if (index == 0)
        chooseCalendar();
    else if (index == 1)
        choosePersianDate();
    activateWindow();
    list->setFocus();
}

void AZHijriCalendarWgt::chooseCalendar()
{
    AzaanSettings *settings = AzaanSettings::instance();
    const int chosen = azChooseOne(this, calendarLabel(), hijriCalendarNames(),
                                   choiceIndex(HijriCalendarCode, settings->getHijriCalendar()));
    if (chosen < 0)
        return;
    const QString stored = QString::number(chosen);
    if (settings->setHijriCalendar(stored))
        calendarRow->setSubItem(0, 1, valueText(HijriCalendarCode, stored));
}

void AZHijriCalendarWgt::choosePersianDate()
{
    AzaanSettings *settings = AzaanSettings::instance();
    // A choice once made is stored, so a later change of language keeps it.
    const int chosen = azChooseOne(this, persianDateLabel(), { onText(), offText() }, settings->showsPersianDate() ? 0 : 1);
    if (chosen < 0)
        return;
    if (settings->setPersianDate(chosen == 0 ? QStringLiteral("1") : QStringLiteral("0")))
        persianRow->setSubItem(0, 1, chosen == 0 ? onText() : offText());
}
