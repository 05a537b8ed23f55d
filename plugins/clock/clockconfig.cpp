/*
 * Reads and writes the clock plugin's settings in the idle config files through one shared, lazily
 * made instance. instance() builds it on first call, and discard() destroys it so that the next
 * instance() builds a new one. Each getter opens its file anew through HomeScreenTheme and passes
 * a fallback default. setClockMode writes through SETUP_SET_Manager and reports the commit's
 * result.
 */
#include "clockconfig.h"

#include <homescreentheme.h>
#include <setup_set_manager.h>

#include <memory>

namespace {

const char clockGroup[] = "ClockPlugin";

std::unique_ptr<ClockConfig> &holder()
{
    // A function-local static, so instance() and discard() share one owner that exists from the
    // first call on.
    static std::unique_ptr<ClockConfig> config;
    return config;
}

QString localIdlePath()
{
    return HomeScreenTheme::idleConfigPath(HomeScreenTheme::LocalAppWritePath);
}

} // namespace

ClockConfig *ClockConfig::instance()
{
    std::unique_ptr<ClockConfig> &config = holder();
    // Empty on first use and after discard(). A pointer obtained before discard() must not be used
    // after it.
    if (!config)
        config.reset(new ClockConfig);
    return config.get();
}

void ClockConfig::discard()
{
    holder().reset();
}

QString ClockConfig::clockModeText() const
{
    return HomeScreenTheme::readIdleConfig(HomeScreenTheme::LocalAppWritePath, QLatin1String(clockGroup),
                                           QStringLiteral("ClockMode"), QStringLiteral("Digital"));
}

int ClockConfig::clockMode() const
{
    return modeFromText(clockModeText());
}

// Exact, case-sensitive match: "digital", "" or any unknown text gives Off (2).
int ClockConfig::modeFromText(const QString &text)
{
    if (text == QLatin1String("Digital"))
        return Digital;
    if (text == QLatin1String("Analog"))
        return Analog;
    if (text == QLatin1String("Stylish"))
        return Stylish;
    return Off;
}

bool ClockConfig::setClockMode(int mode)
{
    // Off and Stylish are refused without touching the file, so only "Digital" or "Analog" is ever
    // written here.
    if (mode != Digital && mode != Analog)
        return false;
    SETUP_SET_Manager file(localIdlePath(), false);
    file.setSettingInfo(QLatin1String(clockGroup), QStringLiteral("ClockMode"),
                        mode == Digital ? QStringLiteral("Digital") : QStringLiteral("Analog"));
    // The write only counts once committed; its result is the caller's answer.
    return file.commit();
}

int ClockConfig::showXM() const
{
    return HomeScreenTheme::readIdleConfigInt(HomeScreenTheme::LocalAppWritePath, QLatin1String(clockGroup),
                                              QStringLiteral("ShowXM"), 1);
}

int ClockConfig::iconPosition() const
{
    return HomeScreenTheme::readIdleConfigInt(HomeScreenTheme::LocalAppWritePath, QLatin1String(clockGroup),
                                              QStringLiteral("IconPositon"), 0);
}

QString ClockConfig::layoutType() const
{
    // Reads the device file (AppWritePath), unlike the other getters, which read the local one.
    const QString type = HomeScreenTheme::readIdleConfig(HomeScreenTheme::AppWritePath, QStringLiteral("Framework"),
                                                         QStringLiteral("LayoutMgrType"), QStringLiteral("rectangle"));
    // The date and the status text read the same key as a number: 0 and 1 name the same two layouts.
    if (type.trimmed() == QLatin1String("0"))
        return QStringLiteral("rectangle");
    if (type.trimmed() == QLatin1String("1"))
        return QStringLiteral("absolute");
    return type;
}
