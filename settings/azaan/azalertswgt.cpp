#include "azalertswgt.h"

#include "azsettingtexts.h"

#include <azaansettings.h>
#include <vyndevice.h>
#include <zlistbox.h>
#include <zresource.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace AZSettingTexts;

namespace {

const char toneFolder[] = "/usr/data_resource/sound/alerts";

} // namespace

AZAlertsWgt::AZAlertsWgt(QWidget *parent, int time)
    : AZListScreen(parent, "AZAlertsWgt", "alertsList")
    , shownTime(time >= 0 && time < 6 ? time : -1)
{
    const Row *entry = rowForCode(AlertCode);
    setMainWidgetTitle(shownTime < 0 ? (entry ? label(*entry) : QStringLiteral("Prayer Alert"))
                                     : timeNames().at(shownTime));
    const int count = shownTime < 0 ? 7 : 3;
    for (int row = 0; row < count; ++row) {
        auto *item = new ZSettingItem(list, QStringLiteral("%M"));
        item->appendSubItem(0, QString(), false, 0);
        item->appendSubItem(0, QString(), false, 1);
        list->insertItem(item);
        rows << item;
    }
    refresh();
    list->setCurrentItem(0, false);
}

AZAlertsWgt::~AZAlertsWgt() = default;

QStringList AZAlertsWgt::tones()
{
    QStringList tones { QString() };
    const QDir folder(VynDevice::hostPath(QString::fromLatin1(toneFolder)));
    for (const QString &name : folder.entryList({ QStringLiteral("*.wav"), QStringLiteral("*.mp3"), QStringLiteral("*.mid") },
                                                QDir::Files, QDir::Name))
        tones << QString::fromLatin1(toneFolder) + QLatin1Char('/') + name;
    return tones;
}

void AZAlertsWgt::refresh()
{
    const AzaanSettings *settings = AzaanSettings::instance();
    if (shownTime < 0) {
        rows.at(0)->setSubItem(0, 0, alertTimeLabel());
        rows.at(0)->setSubItem(0, 1, valueText(AlertCode, settings->getAlert()));
        for (int time = 0; time < 6; ++time) {
            rows.at(time + 1)->setSubItem(0, 0, timeNames().at(time));
            rows.at(time + 1)->setSubItem(0, 1, timeAlertSummary(*settings, time));
        }
        return;
    }
    const AzaanSettings::TimeAlert alert = settings->timeAlert(shownTime);
    const Row *entry = rowForCode(AlertCode);
    rows.at(0)->setSubItem(0, 0, entry ? label(*entry) : QStringLiteral("Prayer Alert"));
    rows.at(0)->setSubItem(0, 1, alertKindNames().value(qBound(0, alert.kind, 2)));
    const QString own = settings->getTimeAlertSound(shownTime).trimmed();
    rows.at(1)->setSubItem(0, 0, soundLabel());
    rows.at(1)->setSubItem(0, 1, own.isEmpty() ? alertSoundName() : QFileInfo(own).fileName());
    rows.at(2)->setSubItem(0, 0, reminderLabel());
    rows.at(2)->setSubItem(0, 1, reminderNames().value(qMax(0, int(reminderMinutes().indexOf(alert.reminderMinutes)))));
    // Sound and reminder belong to an alert that is on.
    rows.at(1)->setEnabled(alert.kind == AzaanSettings::AlertSound);
    rows.at(2)->setEnabled(alert.kind != AzaanSettings::AlertOff);
}

void AZAlertsWgt::slotSelected(int index)
{
    if (index < 0 || index >= rows.size() || !rows.at(index)->isEnabled())
        return;
    if (shownTime < 0) {
        if (index == 0) {
            chooseAlertTime();
        } else {
            auto screen = std::make_unique<AZAlertsWgt>(nullptr, index - 1);
            screen->exec();
        }
    } else if (index == 0) {
        chooseKind();
    } else if (index == 1) {
        chooseSound();
    } else {
        chooseReminder();
    }
    activateWindow();
    list->setFocus();
    refresh();
}

void AZAlertsWgt::chooseAlertTime()
{
    const int checked = alertIndex(AzaanSettings::instance()->getAlert());
    // Accepted with nothing chosen stores nothing.
    const int chosen = azChooseOne(this, alertTimeLabel(), alertNames(), checked);
    if (chosen < 0)
        return;
    AzaanSettings::instance()->setAlert(QString::number(chosen));
}

void AZAlertsWgt::chooseKind()
{
    const int checked = AzaanSettings::instance()->timeAlert(shownTime).kind;
    const int chosen = azChooseOne(this, timeNames().at(shownTime), alertKindNames(), checked);
    if (chosen < 0)
        return;
    AzaanSettings::instance()->setTimeAlertKind(shownTime, QString::number(chosen));
}

void AZAlertsWgt::chooseSound()
{
    const QStringList paths = tones();
    QStringList names { alertSoundName() };
    for (int i = 1; i < paths.size(); ++i)
        names << QFileInfo(paths.at(i)).fileName();
    const int checked = qMax(0, int(paths.indexOf(AzaanSettings::instance()->getTimeAlertSound(shownTime).trimmed())));
    const int chosen = azChooseOne(this, soundLabel(), names, checked);
    if (chosen < 0)
        return;
    AzaanSettings::instance()->setTimeAlertSound(shownTime, paths.at(chosen));
}

void AZAlertsWgt::chooseReminder()
{
    const int stored = AzaanSettings::instance()->timeAlert(shownTime).reminderMinutes;
    const int checked = int(reminderMinutes().indexOf(stored));
    const int chosen = azChooseOne(this, reminderLabel(), reminderNames(), checked);
    if (chosen < 0)
        return;
    AzaanSettings::instance()->setTimeReminder(shownTime, QString::number(reminderMinutes().at(chosen)));
}
