/*
 * Builds the list screen of the settings program from the shared catalogue of entries, one row per
 * installed entry with a non-empty title. Each row stores its entry's catalogue index, so picking
 * a row finds the right entry even when skipped entries shift the row positions. Language changes
 * rebuild the rows through retranslate(). Activate and deactivate messages on the framework
 * channel also rebuild them, while clock style messages rewrite only the current row's value. The
 * Back soft key, the clear key and a return-to-idle request all close the screen and quit the
 * application.
 */
#include "set_mainwidget.h"
#include "hsset_manager.h"

#include <res_icon_reader.h>
#include <setup_set_manager.h>
#include <vynchannels.h>
#include <zapplication.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zretranslate.h>
#include <zsoftkey.h>

SET_MainWidget::SET_MainWidget(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : ZKbMainWidget(parent, name ? name : "SET_MainWidget", flags)
    , entries(&HSSET_Manager::instance()->entries())
    , list(new ZListBox(QStringLiteral("%I%M"), this, 40, "settingsList"))
    , channel(nullptr)
{
    setContentWidget(list);

    connect(list, &ZListBox::selected, this, &SET_MainWidget::slotListItemClicked);
    channel = new QCopChannel(VynChannel::HomeScreenFramework, this);
    connect(channel, &QCopChannel::received, this, &SET_MainWidget::processHSFrameWorkMsg);
    if (auto *app = qobject_cast<ZApplication *>(QCoreApplication::instance()))
        connect(app, &ZApplication::askReturnToIdle, this, &SET_MainWidget::slotRightSFKey);
    ZSoftKey *softKey = getSoftKey(true);
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotRightSFKey()));
    retranslate();
    // The open screen takes a new language whole.
    new ZRetranslate(this, [this] { retranslate(); });
    connect(this, &ZKbMainWidget::clearKeyClicked, this, &SET_MainWidget::slotRightSFKey);
    list->setFocus();
}

SET_MainWidget::~SET_MainWidget()
{
    delete channel;
}

void SET_MainWidget::retranslate()
{
    setMainWidgetTitle(RES_TEXT("TXT_RID_HEADER_HOME_SCREEN", "Homescreen Setting"));
    ZSoftKey *softKey = getSoftKey(true);
    softKey->setText(ZSoftKey::Left, QString());
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    fillList();
}

ZListBox *SET_MainWidget::listBox() const
{
    return list;
}

void SET_MainWidget::fillList()
{
    // An empty catalogue returns before clear(), so the rows already shown stay.
    if (entries->empty())
        return;
    // The current row is taken before clear() so the refresh can restore it below.
    const int current = list->currentItem();
    list->clear();
    for (size_t i = 0; i < entries->size(); ++i) {
        HSSET_PluginItem *entry = entries->at(i).get();
        if (!entry->isInstalled())
            continue;
        const QString title = entry->getPromptText(this);
        if (title.isEmpty())
            continue;
        auto *row = new ZSettingItem(list, QStringLiteral("%I%M"));
        const QString icon = entry->getIconPath(this);
        // Paths shorter than two characters leave the row without an icon.
        if (icon.size() > 1)
            row->setPixmap(0, RES_ICON_Reader::getIcon(icon));
        row->appendSubItem(0, title, false, 0);
        // The clock row says which style is chosen, as the clock settings' notices keep it.
        if (entry->pluginName() == QLatin1String("Clock") && !entry->getSubPromptText().isEmpty())
            row->appendSubItem(1, clockStyleText(), false, 1);
        // The catalogue index, not the row number: with entry 1 skipped, entry 2 becomes row 1 but
        // still stores 2.
        row->setReservedData(unsigned(i));
        list->insertItem(row);
    }
    // A refresh keeps the user's place.
    if (current >= 0)
        list->setCurrentItem(qMin(current, list->count() - 1), false);
}

QString SET_MainWidget::clockStyleText() const
{
    const SETUP_SET_Manager idle(
            QStringLiteral("%1%2").arg(qEnvironmentVariable("VYN_LOCAL_APP_WRITE_PATH"), QStringLiteral("/setup/vyn_idle.cfg")),
            true);
    QString mode;
    // The file is read again on each call, so the text follows changes made elsewhere. Any value
    // other than "Analog", including the "Digital" default for a missing key, shows Digital.
    idle.getSettingInfo(QStringLiteral("ClockPlugin"), QStringLiteral("ClockMode"), mode, QStringLiteral("Digital"), false);
    return mode == QLatin1String("Analog") ? RES_TEXT("TXT_RID_LIST_A_ANALOG", "Analog")
                                           : RES_TEXT("TXT_RID_LIST_A_DIGITAL", "Digital");
}

void SET_MainWidget::slotRightSFKey()
{
    // Marked for deletion on close before closing; quit() then ends the application's event loop.
    setAttribute(Qt::WA_DeleteOnClose, true);
    close();
    QCoreApplication::quit();
}

void SET_MainWidget::slotListItemClicked(int index)
{
    const ZListBoxItem *row = list->item(index);
    if (index < 0 || !row)
        return;
    // The row's stored catalogue index picks the entry. An index past the end, or an empty slot,
    // is ignored.
    const unsigned position = row->getReservedData();
    if (position >= entries->size() || !entries->at(position))
        return;
    HSSET_PluginItem *entry = entries->at(position).get();
    // The entry's settings are reloaded before its screen opens, each time the row is picked.
    entry->reloadSettingInfo(this);
    entry->showSettingWidget(nullptr);
    list->setFocus();
}

void SET_MainWidget::processHSFrameWorkMsg(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::ActivatePlugin || message == VynMessage::DeactivatePlugin) {
        // Rows are rebuilt whole, since the rows and titles come from the catalogue entries.
        fillList();
        return;
    }
    QString value;
    if (message == VynMessage::Digital)
        value = RES_TEXT("TXT_RID_LIST_A_DIGITAL", "Digital");
    else if (message == VynMessage::Analog)
        value = RES_TEXT("TXT_RID_LIST_A_ANALOG", "Analog");
    else
        return;
    // The style text goes into column 1 of the selected row, the column fillList gives the clock
    // row.
    if (ZListBoxItem *row = list->item(list->currentItem()))
        row->setSubItem(1, 1, value);
}
