/*
 * Computes the date plugin's theme, text and rectangle without touching any widget. read() gathers
 * the "Idle" layout values and the date font, puts the defaults in place of rejected values, and
 * measures the height of the clock font the date sits under. readPlacement() combines a Theme with
 * the layout settings, the screen and the header and soft-key heights. The caller fills in
 * liftingPlugins, then layoutRect() turns the Placement into a rectangle. Nothing is cached, so
 * each call reflects the current theme and settings.
 */
#include "datelayout.h"

#include <clocklayout.h>
#include <setup_utility.h>
#include <util_datetime.h>
#include <zglobal.h>
#include <zheader.h>
#include <zsystemclock.h>

#include <QFontMetrics>

namespace {

// Feature flag read by my5Font(). It picks the font group and the default date size.
const unsigned int my5FontFlag = 395;
// Beyond this the date no longer fits the screen: such a theme value counts as missing.
const int largestFontSize = 64;

// True only when the flag could be read and is set. A failed read gives false whatever `on` holds,
// because the && stops at the false return.
bool my5Font()
{
    bool on = false;
    return SETUP_Utility::getFlexBit(my5FontFlag, on) && on;
}

IdleReader idleReader()
{
    // The date reads the common keys and "Spacing_V4", with the shared defaults.
    return IdleReader(IdleReader::CommonKeys | IdleReader::SpacingV4);
}

// ClockLayout::saneThemeValue decides whether the value stands or the fallback replaces it, so the
// date and the clock judge theme values by one rule.
int sane(int value, int fallback)
{
    return ClockLayout::saneThemeValue(value, fallback);
}

} // namespace

// The flag is read at every call, so a changed flag takes effect at the next theme read.
QString DateLayout::fontGroup()
{
    return my5Font() ? QStringLiteral("My5_Font_DateStd") : QStringLiteral("Font_DateStd");
}

DateLayout::Theme DateLayout::read()
{
    Theme theme;
    const IdleReader reader = idleReader();
    const IdleLayout read = HomeScreenTheme::readIdleLayout(reader);
    const IdleLayout &d = reader.defaults;
    // Every field is copied first, then the checked ones are overwritten. paddingLeft is taken
    // unchecked. spacingH1 and spacingS1 are not among this reader's keys, so they keep their
    // defaults.
    theme.layout = read;
    theme.layout.paddingRight = sane(read.paddingRight, d.paddingRight);
    theme.layout.paddingTop = sane(read.paddingTop, d.paddingTop);
    theme.layout.paddingBottom = sane(read.paddingBottom, d.paddingBottom);
    theme.layout.spacingV1 = sane(read.spacingV1, d.spacingV1);
    theme.layout.spacingV2 = sane(read.spacingV2, d.spacingV2);
    theme.layout.spacingV3 = sane(read.spacingV3, d.spacingV3);
    theme.layout.spacingV4 = sane(read.spacingV4, d.spacingV4);

    IdleFontInfo defaults;
    // The shipped skin's values, so a damaged skin file looks as the shipped one.
    defaults.size = my5Font() ? 16 : 14;
    defaults.leading = 16;
    defaults.style = 1;
    defaults.color = 0xffffff;
    defaults.align = 2;
    defaults.outlineColor = 0;
    defaults.outlineSize = 1;
    // readFontInfo gives these defaults for keys the group lacks. A key that is present passes
    // through whatever its value, hence the two range checks below.
    theme.fontInfo = HomeScreenTheme::readFontInfo(fontGroup(), defaults);
    // A size of 0, a negative size or one above largestFontSize (for example 80) becomes 14, or 16
    // with the my5 font.
    if (theme.fontInfo.size <= 0 || theme.fontInfo.size > largestFontSize)
        theme.fontInfo.size = defaults.size;
    if (theme.fontInfo.leading <= 0 || theme.fontInfo.leading > largestFontSize)
        theme.fontInfo.leading = defaults.leading;
    theme.font = HomeScreenTheme::skinFont(theme.fontInfo);
    // The clock's box font is measured here so that layout 0 can place the date under the clock
    // without any clock object.
    theme.clockFontHeight = QFontMetrics(HomeScreenTheme::skinFont(ClockLayout::boxFontInfo())).height();
    return theme;
}

// Bearings are negative for glyphs that overhang their advance. qAbs adds the overhang on either
// side, so the first and last glyphs are not clipped. For example, advance 50 with left bearing -1
// and right bearing 2 gives 50 + 2 + 1 + 2 = 55. An empty text gives 2.
int DateLayout::textWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(text) + 2;
    if (!text.isEmpty()) {
        width += qAbs(metrics.leftBearing(text.at(0)));
        width += qAbs(metrics.rightBearing(text.at(text.size() - 1)));
    }
    return width;
}

QString DateLayout::currentText()
{
    return UTIL_DateTime::toString(ZSystemClock::currentDateTime().date());
}

// Only layout 1 with clock position 0 stacks the date above other plugins, so only then must the
// caller count the host's plugins.
bool DateLayout::needsPluginList(const Placement &placement)
{
    return placement.layoutType == 1 && placement.clockPosition == 0;
}

QRect DateLayout::layoutRect(const Placement &p)
{
    const int w = p.box.width();
    const int h = p.box.height();
    const IdleLayout &l = p.layout;
    // Layout 0 keeps the box against the right edge, paddingRight in, below the header, the top
    // padding, the clock line and its spacings, plus 2. qMax keeps a box wider than the screen at
    // x 0. With screen width 240, paddingRight 3 and w 80, x is 157. With header 20, clock font 30
    // and zero paddings, y is 52.
    if (p.layoutType == 0) {
        const int x = qMax(0, p.screen.width() - l.paddingRight - w);
        const int y = qMax(0, p.headerHeight + l.paddingTop + l.spacingV1 + p.clockFontHeight + l.spacingV2 + 2);
        return QRect(x, y, w, h);
    }
    // Any layout type other than 0 or 1 gives the empty rectangle.
    if (p.layoutType != 1)
        return QRect(0, 0, 0, 0);
    // The bottom edge of the free area sits just above the soft keys.
    const int bottom = p.screen.height() - p.softKeyHeight;
    const int x = p.screen.width() - w - l.paddingRight;
    if (p.clockPosition == 0) {
        // Lifting plugins replace paddingBottom with pluginLift per plugin plus spacingV3. With
        // bottom 300, two plugins, V3 1 and h 20, y is 300 - 40 - 1 - 20 = 239.
        if (p.liftingPlugins > 0)
            return QRect(x, bottom - p.liftingPlugins * pluginLift - l.spacingV3 - h, w, h);
        return QRect(x, bottom - l.paddingBottom - h, w, h);
    }
    if (p.clockPosition == 1)
        return QRect(x, bottom - l.spacingV4 - h, w, h);
    // Any other clock position in layout 1 gives a box of the right size at the origin, not the
    // empty rectangle.
    return QRect(0, 0, w, h);
}

// Both settings default to 0, so a settings file without them yields layout 0 under the clock.
DateLayout::Placement DateLayout::readPlacement(const Theme &theme, const QSize &box)
{
    Placement p;
    p.layoutType = HomeScreenTheme::readIdleConfigInt(HomeScreenTheme::AppWritePath, QStringLiteral("Framework"),
                                                      QStringLiteral("LayoutMgrType"), 0);
    p.clockPosition = HomeScreenTheme::readIdleConfigInt(HomeScreenTheme::AppWritePath, QStringLiteral("ClockPlugin"),
                                                         QStringLiteral("Pos_Clock"), 0);
    p.layout = theme.layout;
    p.box = box;
    p.screen = ZGlobal::getScreenR();
    p.headerHeight = ZHeader::headerSize(ZHeader::Standard).height();
    p.softKeyHeight = ZGlobal::getCstR().height();
    p.clockFontHeight = theme.clockFontHeight;
    return p;
}

bool DateLayout::inLastMinute(const QTime &time)
{
    // True from 23:59:00.000 to 23:59:59.999; midnight itself is false.
    return time >= QTime(23, 59);
}
