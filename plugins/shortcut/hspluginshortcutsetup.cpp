/*
 * Holds the applications of the four shortcut keys in one reference-counted instance shared by all
 * shortcut plugins. getInstance() creates it on first use, and releaseInstance() deletes it when
 * the last user lets go. loadShortcuts() reads the idle settings file and the application
 * registry. Each position gets its configured application or, when that one is not registered, the
 * position's default. The setters commit to the file, update the entry and broadcast
 * ShortcutUpdate on the SimpleIdle channel. That message, and registry changes that concern a
 * shown or configured application, return through the slots to reload() and sigStateChange.
 */
#include "hspluginshortcutsetup.h"

#include <am_appregistry.h>
#include <homescreentheme.h>
#include <setup_set_manager.h>
#include <setup_utility.h>
#include <vynchannels.h>
#include <zlog.h>
#include <zresource.h>


namespace {

const char group[] = "NaviKeyPlugin";
const char showIconsKey[] = "ShowIcons";
// Registry updates for this application reload the shortcuts whether or not a key names it.
const char stkAppId[] = "bacc9585-ae26-4cf9-8e72-fb520709b4b0";
const char musicIcon[] = "music_id_std.g";

HSPluginShortcutSetup *sharedSetup = nullptr;
// The number of getInstance() calls not yet matched by releaseInstance().
int sharedUsers = 0;

// Stored identifiers may carry braces or capitals, or name a system application by its
// desktop-file id; the registry's are in one form.
QString canonicalId(const QString &text)
{
    return AM_AppRegistry::canonicalId(text);
}

} // namespace

HSPluginShortcutSetup *HSPluginShortcutSetup::getInstance()
{
    if (!sharedSetup)
        sharedSetup = new HSPluginShortcutSetup;
    ++sharedUsers;
    return sharedSetup;
}

void HSPluginShortcutSetup::releaseInstance()
{
    // A release with the count already 0 is ignored, so the count never goes negative.
    if (sharedUsers == 0)
        return;
    if (--sharedUsers == 0) {
        delete sharedSetup;
        sharedSetup = nullptr;
    }
}

int HSPluginShortcutSetup::referenceCount()
{
    return sharedUsers;
}

HSPluginShortcutSetup::HSPluginShortcutSetup()
    : m_registry(new AM_AppRegistry(this))
    , m_channel(new QCopChannel(VynChannel::SimpleIdle, this))
{
    connect(m_channel, &QCopChannel::received, this, &HSPluginShortcutSetup::slotUpdateShortcut);
    connect(m_registry, &AM_AppRegistry::signalAppObjectAdded, this, &HSPluginShortcutSetup::slotUpdateShortcut_AM);
    connect(m_registry, &AM_AppRegistry::signalAppObjectRemoved, this, &HSPluginShortcutSetup::slotUpdateShortcut_AM);
    // The IM-icon and STK slots both hang on this one signal, and each filters by its own test.
    connect(m_registry, &AM_AppRegistry::signalRegistryObjectUpdated, this,
            &HSPluginShortcutSetup::slotUpdateShortcut_IMIconChange);
    connect(m_registry, &AM_AppRegistry::signalRegistryObjectUpdated, this,
            &HSPluginShortcutSetup::slotUpdateShortcut_STKChange);
    loadShortcuts();
}

HSPluginShortcutSetup::~HSPluginShortcutSetup() = default;

QString HSPluginShortcutSetup::title() const
{
    return ZResource::text("HSPluginShortcutSetup", "TXT_RID_IDLE_SHORTCUT_NAME", "Shortcut");
}

QString HSPluginShortcutSetup::settingTitle() const
{
    return ZResource::text("HSPluginShortcutSetup", "TXT_RID_SETTING_A_ICONS", "Icons");
}

const ShortcutEntry *HSPluginShortcutSetup::entry(int position) const
{
    // Null for positions outside 0..3 and for a position without an application id, so callers
    // need not check appId.
    if (position < 0 || position >= PositionCount || m_entries[size_t(position)].appId.isEmpty())
        return nullptr;
    return &m_entries[size_t(position)];
}

QString HSPluginShortcutSetup::shortcutKey(int position)
{
    // Positions count from 0 and keys from 1, so position 0 reads "ShortcutID1".
    return QStringLiteral("ShortcutID%1").arg(position + 1);
}

const char HSPluginShortcutSetup::SettingsAppId[] = "626d3290-2ec3-4b34-88f8-a3641dbc5f85";

QString HSPluginShortcutSetup::displayName(const ShortcutEntry &entry)
{
    if (entry.installed)
        return entry.name;
    // A not-installed entry with no known name shows its id in the "(not installed)" text.
    const QString name = entry.name.isEmpty() ? entry.appId : entry.name;
    return ZResource::text("HSPluginShortcutSetup", "FMT_RID_SHORTCUT_NOT_INSTALLED", "%1 (not installed)").arg(name);
}

QString HSPluginShortcutSetup::positionName(int position)
{
    static const char *const names[] = { "Left", "Right", "Up", "Down" };
    // Indexed by position 0..3; any other position gives an empty string.
    return position >= 0 && position < PositionCount ? QString::fromLatin1(names[position]) : QString();
}

int HSPluginShortcutSetup::positionOfName(const QString &name)
{
    // Case-insensitive, so "up" gives 2. A name that matches nothing gives -1.
    for (int position = 0; position < PositionCount; ++position) {
        if (name.compare(positionName(position), Qt::CaseInsensitive) == 0)
            return position;
    }
    return -1;
}

void HSPluginShortcutSetup::rememberName(const QString &appId, const QString &name)
{
    // Empty ids or names are never stored, so a good name is not wiped; a newer name replaces an
    // older one.
    if (!appId.isEmpty() && !name.isEmpty())
        m_knownNames.insert(appId, name);
}

QString HSPluginShortcutSetup::knownName(const QString &appId) const
{
    // A name seen in the registry wins over the built-in table. An id found in neither gives an
    // empty string.
    const QString seen = m_knownNames.value(appId);
    if (!seen.isEmpty())
        return seen;
    // The applications of the default keys, named even when the device never had them.
    struct Known
    {
        const char *id;
        const char *textId;
        const char *fallback;
    };
    static const Known defaults[] = {
        { "ce59717d-fb23-4b7c-8800-25ce613f4042", QT_TRANSLATE_NOOP("HSPluginShortcutSetup", "TXT_RID_SHORTCUT_ISLAMIC_CALENDAR"), "Islamic Calendar" },
        { "a12e4b0a-188e-4a2f-88cd-39c71d9ff2f9", QT_TRANSLATE_NOOP("HSPluginShortcutSetup", "TXT_RID_SHORTCUT_RECENT_CALLS"), "Recent Calls" },
        { "220072c6-9008-468e-9968-11f3c50fa95e", QT_TRANSLATE_NOOP("HSPluginShortcutSetup", "TXT_RID_SHORTCUT_MESSAGES"), "Messages" },
        { "0a92f2c5-584d-440a-954c-1a155079d71a", QT_TRANSLATE_NOOP("HSPluginShortcutSetup", "TXT_RID_SHORTCUT_ALARM_CLOCK"), "Alarm Clock" },
        { "1b1c9eb0-d133-11dc-95ff-0800200c9a66", QT_TRANSLATE_NOOP("HSPluginShortcutSetup", "TXT_RID_SHORTCUT_MUSIC"), "Music" },
    };
    for (const Known &known : defaults) {
        if (appId == QLatin1String(known.id))
            return ZResource::text("HSPluginShortcutSetup", known.textId, known.fallback);
    }
    return QString();
}

QRect HSPluginShortcutSetup::layout(const QRect &area)
{
    // The theme's Spacing_S1, 0 when missing, feeds the cross layout. The positions are kept for
    // later drawing.
    const ShortcutLayout cross = ShortcutLayout::compute(area, HomeScreenTheme::readIdleValue(QStringLiteral("Spacing_S1"), 0));
    m_positions = cross.positions;
    m_hasLayout = true;
    return cross.rect;
}

const QStringList &HSPluginShortcutSetup::excludedApps()
{
    static const QStringList ids {
        QStringLiteral("28ff7b93-0139-4c33-af5a-5a04ad5052f0"), QStringLiteral("5d73dbd1-a51a-4a46-b7ac-4a34a32ceb5e"),
        QStringLiteral("626d3290-2ec3-4b34-88f8-a3641dbc5f85"), QStringLiteral("a226e86a-0ba2-40bc-9636-56f466fde523"),
        QStringLiteral("c33e34d5-5de3-4c5a-aaa3-88a2c09da400"),
    };
    return ids;
}

bool HSPluginShortcutSetup::isExcluded(const QString &appId)
{
    // The id is canonicalised first, so braces or capitals still match the list.
    return excludedApps().contains(canonicalId(appId));
}

// loadShortcuts indexes the result by position, so each set holds exactly PositionCount ids in
// position order.
QStringList HSPluginShortcutSetup::defaultIds(bool flag174)
{
    if (flag174) {
        return { QStringLiteral("1b1c9eb0-d133-11dc-95ff-0800200c9a66"), QStringLiteral("220072c6-9008-468e-9968-11f3c50fa95e"),
                 QStringLiteral("ce59717d-fb23-4b7c-8800-25ce613f4042"), QStringLiteral("0a92f2c5-584d-440a-954c-1a155079d71a") };
    }
    return { QStringLiteral("ce59717d-fb23-4b7c-8800-25ce613f4042"), QStringLiteral("a12e4b0a-188e-4a2f-88cd-39c71d9ff2f9"),
             QStringLiteral("220072c6-9008-468e-9968-11f3c50fa95e"), QStringLiteral("0a92f2c5-584d-440a-954c-1a155079d71a") };
}

void HSPluginShortcutSetup::loadShortcuts()
{
    ++m_loads;
    bool flag174 = false;
    // A failed read leaves the flag off.
    if (!SETUP_Utility::getFlexBit(174, flag174))
        flag174 = false;

    // A manager of its own for every load: one kept open would show the file as it was.
    const SETUP_SET_Manager file(HomeScreenTheme::idleConfigPath(HomeScreenTheme::AppWritePath), false);
    // The current value is both the start value and the default, so a missing key keeps it.
    bool show = m_showIcons;
    file.getSettingInfo(QLatin1String(group), QLatin1String(showIconsKey), show, m_showIcons);
    m_showIcons = show;

    // The watched registry: reading every desktop entry again would cost more than the rest.
    const QMap<QString, AM_AppRegistry::App> &registered = m_registry->appObjects();

    const QStringList defaults = defaultIds(flag174);
    m_configuredIds.clear();
    for (int i = 0; i < PositionCount; ++i) {
        ShortcutEntry fallback;
        fallback.appId = defaults.at(i);
        // With the flag set, the Left default gets the music icon. A registered application's own
        // icon replaces it below.
        if (flag174 && i == Left)
            fallback.icon = QString::fromLatin1(musicIcon);
        const auto known = registered.constFind(fallback.appId);
        if (known != registered.cend()) {
            fallback.name = known->name;
            fallback.icon = known->icon;
            rememberName(known->id, known->name);
        } else {
            // An unregistered default is shown under its known name and marked as not installed.
            fallback.name = knownName(fallback.appId);
            fallback.installed = false;
        }

        QString stored;
        // A missing key yields the default id, so a file without these keys gives the defaults.
        file.getSettingInfo(QLatin1String(group), shortcutKey(i), stored, fallback.appId, false);
        const QString configured = canonicalId(stored);
        // The configured id is kept even when it is not installed, so concerns() notices when that
        // application comes back.
        m_configuredIds << configured;
        const auto app = registered.constFind(configured);
        if (app == registered.cend()) {
            // Not installed now (a removed memory card): the default stands in, the file keeps it.
            m_entries[size_t(i)] = fallback;
        } else {
            m_entries[size_t(i)] = ShortcutEntry { app->name, app->icon, app->id, true };
            rememberName(app->id, app->name);
        }
    }
}

// Only after a successful commit are the member and the notice updated, so a failed write leaves
// the old value.
bool HSPluginShortcutSetup::setShowIcons(bool show)
{
    SETUP_SET_Manager file(HomeScreenTheme::idleConfigPath(HomeScreenTheme::AppWritePath), false);
    file.setSettingInfo(QLatin1String(group), QLatin1String(showIconsKey), show);
    if (!file.commit()) {
        qCWarning(zlog("qd_idle")) << "shortcut: could not store ShowIcons";
        return false;
    }
    m_showIcons = show;
    notify();
    return true;
}

bool HSPluginShortcutSetup::setShortcut(int position, const QString &appId)
{
    const QString id = canonicalId(appId);
    // Out-of-range positions, empty ids and ids unknown to the registry are refused before the
    // file is touched.
    if (position < 0 || position >= PositionCount || id.isEmpty())
        return false;
    AM_AppRegistry::App app;
    if (!AM_AppRegistry::find(id, app))
        return false;
    // Only this position's key: the others may name applications that are away just now.
    SETUP_SET_Manager file(HomeScreenTheme::idleConfigPath(HomeScreenTheme::AppWritePath), false);
    file.setSettingInfo(QLatin1String(group), shortcutKey(position), id);
    if (!file.commit()) {
        qCWarning(zlog("qd_idle")) << "shortcut: could not store" << shortcutKey(position);
        return false;
    }
    m_entries[size_t(position)] = ShortcutEntry { app.name, app.icon, app.id, true };
    // loadShortcuts runs in the constructor and always fills one id per position, so this index is
    // in range.
    m_configuredIds[position] = id;
    notify();
    return true;
}

void HSPluginShortcutSetup::notify()
{
    // This object also listens on this channel, so every instance, this one included, reloads
    // through slotUpdateShortcut.
    QCopChannel::send(VynChannel::SimpleIdle, VynMessage::ShortcutUpdate);
}

bool HSPluginShortcutSetup::concerns(const QString &appId) const
{
    const QString id = canonicalId(appId);
    if (id.isEmpty())
        return false;
    for (const ShortcutEntry &entry : m_entries) {
        if (entry.appId == id)
            return true;
    }
    // Configured ids count too, even when a default stands in for them.
    return m_configuredIds.contains(id);
}

void HSPluginShortcutSetup::reload()
{
    loadShortcuts();
    emit sigStateChange();
}

void HSPluginShortcutSetup::slotUpdateShortcut(const QCString &message, const QByteArray &)
{
    // Besides ShortcutUpdate, any message whose text is the id of a shown or configured
    // application triggers a reload.
    if (message == VynMessage::ShortcutUpdate || concerns(QString::fromLatin1(message)))
        reload();
}

void HSPluginShortcutSetup::slotUpdateShortcut_AM(const QString &appId, const QString &name)
{
    if (!concerns(appId))
        return;
    // The registry's name is stored before reloading, so an application that goes away is still
    // shown by that name.
    rememberName(canonicalId(appId), name);
    reload();
}

void HSPluginShortcutSetup::slotUpdateShortcut_IMIconChange(const QString &appId)
{
    if (concerns(appId))
        reload();
}

void HSPluginShortcutSetup::slotUpdateShortcut_STKChange(const QString &appId)
{
    if (canonicalId(appId) == QLatin1String(stkAppId))
        reload();
}
