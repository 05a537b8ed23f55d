#include "azadjusttimeswgt.h"

#include "azsettingtexts.h"

#include <azaansettings.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zsingleselectdlg.h>

#include <QElapsedTimer>
#include <QKeyEvent>

using namespace AZSettingTexts;

namespace {

const int largestAdjustment = 30;

int storedMinutes(int time)
{
    return AzaanSettings::boundedNumber(AzaanSettings::instance()->getAdjustment(time), -largestAdjustment,
                                        largestAdjustment, 0);
}

// Faster ways through the 61 minutes of a chooser than a press per minute: the number keys type
// the minutes (keeping the sign of the current row; "*" or "-" changes it) and a held Up or
// Down moves five minutes a step.
class MinuteKeys : public QObject
{
public:
    explicit MinuteKeys(ZListBox *list)
        : QObject(list)
        , m_list(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const int current = m_list->currentItem() - largestAdjustment;
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
            // Digits typed within a moment of each other make one number.
            const int digit = key->key() - Qt::Key_0;
            const bool continues = m_typing.isValid() && m_typing.elapsed() < typingPauseMs
                    && m_typed * 10 + digit <= largestAdjustment;
            m_typed = continues ? m_typed * 10 + digit : qMin(digit, largestAdjustment);
            m_typing.start();
            moveTo(current < 0 ? -m_typed : m_typed);
            return true;
        }
        m_typing.invalidate();
        if (key->key() == Qt::Key_Asterisk || key->key() == Qt::Key_Minus) {
            moveTo(-current);
            return true;
        }
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveTo(current + (key->key() == Qt::Key_Up ? -heldStep : heldStep));
            return true;
        }
        return false;
    }

private:
    static constexpr int typingPauseMs = 1500;
    static constexpr int heldStep = 5;

    void moveTo(int minutes)
    {
        m_list->setCurrentItem(qBound(-largestAdjustment, minutes, largestAdjustment) + largestAdjustment, false);
    }

    ZListBox *m_list;
    QElapsedTimer m_typing;
    int m_typed = 0;
};

} // namespace

AZAdjustTimesWgt::AZAdjustTimesWgt(QWidget *parent)
    : AZListScreen(parent, "AZAdjustTimesWgt", "adjustTimesList")
{
    setMainWidgetTitle(adjustScreenTitle());
    for (int time = 0; time < 6; ++time) {
        auto *item = new ZSettingItem(list, QStringLiteral("%M"));
        item->appendSubItem(0, timeNames().at(time), false, 0);
        item->appendSubItem(0, minutesText(storedMinutes(time)), false, 1);
        list->insertItem(item);
        rows[time] = item;
    }
    list->setCurrentItem(0, false);
}

AZAdjustTimesWgt::~AZAdjustTimesWgt() = default;

void AZAdjustTimesWgt::slotSelected(int index)
{
    if (index < 0 || index >= 6)
        return;
    QStringList choices;
    for (int minutes = -largestAdjustment; minutes <= largestAdjustment; ++minutes)
        choices << minutesText(minutes);
    const int checked = storedMinutes(index) + largestAdjustment;
    ZSingleSelectDlg dialog(timeNames().at(index), QString(), this);
    dialog.addItemsList(choices);
    dialog.setCheckedItem(checked);
    new MinuteKeys(dialog.getListBox());
    const int accepted = dialog.exec();
    // The keys come back to our list whatever the chooser did.
    activateWindow();
    list->setFocus();
    if (accepted != 1)
        return;
    const int chosen = dialog.getCheckedItemIndex();
    if (chosen < 0 || chosen >= choices.size() || chosen == checked)
        return;
    if (AzaanSettings::instance()->setAdjustment(index, QString::number(chosen - largestAdjustment)))
        rows[index]->setSubItem(0, 1, choices.at(chosen));
}

