#ifndef AZALERTSWGT_H
#define AZALERTSWGT_H

#include "azlistscreen.h"

#include <QList>

class ZSettingItem;

// "Prayer Alert": the alert's time (off, or minutes from the prayer: the switch of them all),
// then the six times of the day, each with its alert. A time's row opens the same screen for
// that time: its kind (off, a notification, the sound), its sound (the "Alert Sound" or a tone
// of the phone's) and a reminder before it. Every choice is stored at once. Back (or the clear
// key) leaves; exec returns when it does.
class AZAlertsWgt : public AZListScreen
{
    Q_OBJECT
public:
    // time -1: the list of the times; 0 to 5 (Fajr, sunrise, Dhuhr, Asr, Maghrib, Ishaa): one time.
    explicit AZAlertsWgt(QWidget *parent = nullptr, int time = -1);
    ~AZAlertsWgt() override;

    int time() const { return shownTime; }

    // The tones a time may ring with: the "Alert Sound" first (""), then the phone's own.
    static QStringList tones();

public slots:
    void slotSelected(int index) override;

private:
    void refresh();
    void chooseAlertTime();
    void chooseKind();
    void chooseSound();
    void chooseReminder();

    QList<ZSettingItem *> rows;
    int shownTime;
};

#endif
