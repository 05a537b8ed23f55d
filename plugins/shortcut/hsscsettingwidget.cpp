/*
 * Shows the "Icons" settings screen: a row for whether the shortcut icons show and a row per
 * direction key that has an application, each tagged with its own number. Every choice is stored
 * at once through the shared shortcut object, taken in the constructor and given back in the
 * destructor. show() runs a nested event loop that Back or Clear ends, then hides and deletes the
 * screen. Picking an application that another key holds swaps the two keys, and any change the
 * shared object announces rewrites the row values.
 */
#include "hsscsettingwidget.h"

#include "hspluginshortcutsetup.h"
#include "shortcuticon.h"

#include <am_appregistry.h>
#include <homescreentheme.h>
#include <zapplication.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zscrollpanel.h>
#include <zsingleselectdlg.h>
#include <zsoftkey.h>

#include <QVBoxLayout>

namespace {

const int pickerIconSize = 19;

// Every text is asked for by id under the "HSSCSettingWidget" context, with the English text given
// as its fallback.
#define SC_TEXT(id, fallback) ZResource::text("HSSCSettingWidget", id, fallback)

QString showText()
{
    return SC_TEXT("TXT_RID_SETTING_B_SHOW", "Show");
}

QString hideText()
{
    return SC_TEXT("TXT_RID_SETTING_B_HIDE", "Hide");
}

// Per position: the CustomizeSetting key that can leave its row out, the row label id, the picker
// header id, and one fallback text used for both.
struct PositionTexts
{
    const char *switchKey;
    const char *labelId;
    const char *headerId;
    const char *fallback;
};

// Indexed by position number, so the order must stay Left 0, Right 1, Up 2, Down 3;
// QT_TRANSLATE_NOOP only marks the ids and leaves them plain strings.
const PositionTexts positionTexts[] = {
    { "CrossStyleNaviKey.Left", QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_SETTING_A_LEFT"), QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_HEADER_LEFT"), "Left" },
    { "CrossStyleNaviKey.Right", QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_SETTING_A_RIGHT"), QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_HEADER_RIGHT"), "Right" },
    { "CrossStyleNaviKey.Up", QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_SETTING_A_UP"), QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_HEADER_UP"), "Up" },
    { "CrossStyleNaviKey.Down", QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_SETTING_A_DOWN"), QT_TRANSLATE_NOOP("HSSCSettingWidget", "TXT_RID_HEADER_DOWN"), "Down" },
};

} // namespace

HSSCSettingWidget::HSSCSettingWidget(QWidget *parent)
    : ZKbMainWidget(parent, "HSSCSettingWidget")
    , setup(HSPluginShortcutSetup::getInstance())
    , panel(new ZScrollPanel(this, "shortcutPanel"))
    , m_listBox(new ZListBox(QStringLiteral("%M"), panel->viewport(), 0, "shortcutList"))
{
    setAppTitle(SC_TEXT("TXT_RID_HEADER_ICONS", "Icons"));
    panel->enableClipper(false);
    setContentWidget(panel);
    auto *layout = new QVBoxLayout(panel->viewport());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listBox);

    buildRows();

    ZSoftKey *softKey = getSoftKey(true);
    softKey->setText(ZSoftKey::Left, QStringLiteral(" "));
    softKey->setText(ZSoftKey::Right, SC_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotRightSFKey()));
    connect(this, &ZKbMainWidget::clearKeyClicked, this, &HSSCSettingWidget::slotRightSFKey);
    connect(m_listBox, &ZListBox::selected, this, &HSSCSettingWidget::slotCommandDispatcher);
    // An application installed or removed while the screen is open: the rows say so at once.
    connect(setup, &HSPluginShortcutSetup::sigStateChange, this, &HSSCSettingWidget::refreshValues);
    m_listBox->setFocus();
}

// Rewrites each row's value from its number: 0 takes Show or Hide, and 1 to 4 the display name of
// position number minus one; a position that now has no application keeps its old text.
void HSSCSettingWidget::refreshValues()
{
    for (int index = 0; index < m_listBox->count(); ++index) {
        auto *row = static_cast<ZSettingItem *>(m_listBox->item(index));
        const int data = int(row->getReservedData());
        if (data == 0) {
            row->setSubItem(0, 1, setup->showIcons() ? showText() : hideText());
        } else if (const ShortcutEntry *entry = setup->entry(data - 1)) {
            row->setSubItem(0, 1, HSPluginShortcutSetup::displayName(*entry));
        }
    }
}

HSSCSettingWidget::~HSSCSettingWidget()
{
    HSPluginShortcutSetup::releaseInstance();
}

void HSSCSettingWidget::buildRows()
{
    // A row is left out only when its CustomizeSetting switch reads false; true is passed as the
    // default.
    const auto shown = [](const char *key) {
        return HomeScreenTheme::readIdleConfigBool(HomeScreenTheme::AppWritePath, QStringLiteral("CustomizeSetting"),
                                                   QLatin1String(key), true);
    };
    if (shown("CrossStyleNaviKey.DisplayIcon")) {
        auto *row = new ZSettingItem(m_listBox);
        row->appendSubItem(0, SC_TEXT("TXT_RID_SETTING_A_ICON_DISPLAY", "Icon Display"), false, 0);
        row->appendSubItem(0, setup->showIcons() ? showText() : hideText(), false, 1);
        row->setReservedData(0);
        m_listBox->insertItem(row);
    }
    for (int position = 0; position < HSPluginShortcutSetup::PositionCount; ++position) {
        const ShortcutEntry *entry = setup->entry(position);
        if (!entry || !shown(positionTexts[position].switchKey))
            continue;
        auto *row = new ZSettingItem(m_listBox);
        row->appendSubItem(0, SC_TEXT(positionTexts[position].labelId, positionTexts[position].fallback), false, 0);
        row->appendSubItem(0, HSPluginShortcutSetup::displayName(*entry), false, 1);
        // Position plus one, so 0 stays the icon display's: Down (3) is stored as 4.
        row->setReservedData(unsigned(position + 1));
        m_listBox->insertItem(row);
    }
    // Opened for one key ("hssetting_app -p Shortcut Down", from a key whose application is gone).
    const int target = HSPluginShortcutSetup::positionOfName(qApp->property(TargetProperty).toString());
    // "Down" gives position 3 and selects the row numbered 4; a negative target skips the loop,
    // and a row left out leaves the selection where it was.
    for (int index = 0; target >= 0 && index < m_listBox->count(); ++index) {
        if (m_listBox->item(index)->getReservedData() == unsigned(target + 1))
            m_listBox->setCurrentItem(index, false);
    }
}

// Blocks in a nested loop until slotRightSFKey leaves it; the object is deleted before returning,
// so the caller must not touch it afterwards.
void HSSCSettingWidget::show()
{
    ZKbMainWidget::show();
    m_listBox->setFocus();
    m_running = true;
    ZApplication::enter_loop();
    m_running = false;
    hide();
    // Gone now, not later: the library that holds this code may be closed soon after.
    delete this;
}

void HSSCSettingWidget::slotRightSFKey()
{
    // Only the loop that show entered is left, and only once: a second Back or Clear does nothing.
    if (m_running) {
        m_running = false;
        ZApplication::exit_loop();
    }
}

void HSSCSettingWidget::slotCommandDispatcher(int index)
{
    auto *row = dynamic_cast<ZSettingItem *>(m_listBox->item(index));
    if (!row)
        return;
    // The row's own number, not its place: hidden rows shift the places.
    const unsigned number = row->getReservedData();
    if (number == 0)
        chooseIconDisplay(row);
    else if (number <= unsigned(HSPluginShortcutSetup::PositionCount))
        chooseApplication(row, int(number) - 1);
}

void HSSCSettingWidget::chooseIconDisplay(ZSettingItem *row)
{
    ZSingleSelectDlg popup(SC_TEXT("TXT_RID_HEADER_ICON_DISPLAY", "Icon Display"), QString(), this);
    popup.addItemsList({ SC_TEXT("TXT_RID_LIST_A_SHOW", "Show"), SC_TEXT("TXT_RID_LIST_A_HIDE", "Hide") });
    popup.setCheckedItem(setup->showIcons() ? 0 : 1);
    popup.getListBox()->setFocus();
    // Only an exec result of 1 goes on; any other result leaves the setting as it was.
    if (popup.exec() != 1)
        return;
    const int chosen = popup.getCheckedItemIndex();
    // Item 0 is Show and item 1 is Hide; any other index stores nothing.
    if (chosen != 0 && chosen != 1)
        return;
    const bool show = chosen == 0;
    if (show == setup->showIcons())
        return;
    // The row changes only if the write succeeded, so after a failed write the old value stays
    // shown.
    if (setup->setShowIcons(show))
        row->setSubItem(0, 1, show ? showText() : hideText());
}

void HSSCSettingWidget::chooseApplication(ZSettingItem *row, int position)
{
    const ShortcutEntry *current = setup->entry(position);
    ZSingleSelectDlg popup(SC_TEXT(positionTexts[position].headerId, positionTexts[position].fallback), QString(), this,
                           "shortcutPicker", QStringLiteral("%R%I%M"));
    QList<AM_AppRegistry::App> offered;
    // offered grows in step with the list, and excluded applications are skipped in both, so list
    // index i is offered[i]; the current application is checked as the item just added.
    for (const AM_AppRegistry::App &app : AM_AppRegistry::getAllAppObjects()) {
        if (HSPluginShortcutSetup::isExcluded(app.id))
            continue;
        offered << app;
        auto *item = new ZListBoxItem(popup.getListBox());
        item->setPixmap(0, ShortcutIcon::load(app.icon, pickerIconSize));
        item->appendSubItem(0, app.name);
        popup.getListBox()->insertItem(item);
        if (current && app.id == current->appId)
            popup.setCheckedItem(int(offered.size()) - 1);
    }
    popup.getListBox()->setFocus();
    if (popup.exec() != 1)
        return;
    // Accepted with nothing chosen (every application excluded): nothing to store.
    const int chosen = popup.getCheckedItemIndex();
    if (chosen < 0 || chosen >= offered.size())
        return;
    const QString chosenId = offered.at(chosen).id;
    const QString previousId = current ? current->appId : QString();
    if (chosenId == previousId)
        return;
    // An application on another key trades places with this key's: one application a key,
    // and the other row shows the change.
    int other = -1;
    // Finds the other key that already holds the chosen application, or the last one if several
    // do.
    for (int position2 = 0; position2 < HSPluginShortcutSetup::PositionCount; ++position2) {
        const ShortcutEntry *entry = setup->entry(position2);
        if (position2 != position && entry && entry->appId == chosenId)
            other = position2;
    }
    // A failed write stores nothing and leaves both rows as they were.
    if (!setup->setShortcut(position, chosenId))
        return;
    const ShortcutEntry *entry = setup->entry(position);
    row->setSubItem(0, 1, entry ? HSPluginShortcutSetup::displayName(*entry) : offered.at(chosen).name);
    // Swap example: Left has A and Up has B; choosing B for Left gives Up A. When this key had no
    // application, the other key keeps the chosen one too. If the second write fails, this key has
    // still changed but the other row is left alone.
    if (other < 0 || previousId.isEmpty() || !setup->setShortcut(other, previousId))
        return;
    // Only the row numbered other plus one is rewritten, and only if CustomizeSetting left it
    // shown.
    for (int index = 0; index < m_listBox->count(); ++index) {
        auto *otherRow = static_cast<ZSettingItem *>(m_listBox->item(index));
        const ShortcutEntry *moved = setup->entry(other);
        if (otherRow->getReservedData() == unsigned(other + 1) && moved)
            otherRow->setSubItem(0, 1, HSPluginShortcutSetup::displayName(*moved));
    }
}
