/*
 * Loads the status-text plugin library once per run and, for each test, builds a fresh simulated
 * device with the theme below and a new fake plugin site. Each test then checks one behaviour of
 * the plugin: its geometry, its mirroring for right-to-left languages, where the logo and text go,
 * or how often it repaints. Tests that render call startPlugin, which creates an instance, sizes
 * the container from the geometry the plugin asks for, then initializes, activates and shows the
 * screen. They then flush the channels and grab the container. Pixel checks find text and icons by
 * colour with a tolerance, so the wallpaper must hold neither colour. cleanup destroys the
 * instance through the library before tearing down the site and the device.
 */
#include <homescreentheme.h>
#include <hsplugin.h>
#include <hspluginlibrary.h>
#include <phone_asyncmsgreceiver.h>
#include <qcopchannel.h>
#include <statustextpainter.h>
#include <vynchannels.h>
#include <vynphone.h>
#include <zheader.h>
#include <zskinservice.h>

#include "fakepluginsite.h"
#include "screendump.h"
#include "testdevice.h"

#include <QBuffer>
#include <QDataStream>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The same colour as the theme's Color value, so any pixel near it in a grab is taken to be drawn
// status text.
const QRgb textColour = qRgb(255, 0, 255);
// Fill colour of the fake logo and toolkit icon images; a pixel near it marks where an icon was
// drawn.
const QRgb iconColour = qRgb(0, 255, 0);
// Width of those icon images. Layout checks add the 3-pixel spacing and the 2-pixel inset to it to
// find where text may begin.
const int iconWidth = 24;

// The default theme with a text colour that no wallpaper has.
const QByteArray theme = "[Idle]\nPadding_Left=3\nSpacing_H1=3\n"
                         "[Font_IdleStatusStd]\nSize=16\nLeading=18\nColor=16711935\n";

// Returns true once a message sent to a private test channel has come back, or false after 5
// seconds. Messages from this process reach its listeners in order, so by then everything sent
// earlier has been handled.
bool flush()
{
    // The listener must exist before the send, or the echo would arrive with nothing to record it.
    QCopChannel listener("vyn-test/flush");
    QSignalSpy spy(&listener, &QCopChannel::received);
    QCopChannel::send("vyn-test/flush", "flush");
    return spy.wait(5000);
}

// Encodes a solid-colour image of the given size as PNG bytes, used to place fake logo and icon
// files on the device.
QByteArray png(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Each channel must differ by less than 40, so antialiased or scaled pixels still count. For
// example, qRgb(230, 20, 240) is near textColour (25, 20, 15), but qRgb(200, 0, 255) is not (red
// is off by 55).
bool near(QRgb pixel, QRgb colour)
{
    return qAbs(qRed(pixel) - qRed(colour)) < 40 && qAbs(qGreen(pixel) - qGreen(colour)) < 40
            && qAbs(qBlue(pixel) - qBlue(colour)) < 40;
}

// Columns from first to last where a pixel of the colour shows, within rows [top, bottom).
QPair<int, int> columns(const QImage &image, QRgb colour, int top, int bottom)
{
    // Both stay -1 when no column in the band has the colour; callers test first >= 0 to mean text
    // was found.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        // The row loop also stops at the image height, so a bottom past the image only scans the
        // rows that exist.
        for (int y = top; y < bottom && y < image.height(); ++y) {
            if (near(image.pixel(x, y), colour)) {
                if (first < 0)
                    first = x;
                last = x;
                // One matching pixel is enough to count this column, so move on to the next x.
                break;
            }
        }
    }
    return { first, last };
}

// Counts paint events reaching the filtered object without consuming them.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event, paints included, reach the widget as usual.
        return false;
    }
};

} // namespace

// The plugin library loaded as the host loads it, on the fake site, driven through the
// simulated phone and the idle channels.
class tst_HSPluginStatusText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void panelFollowsReadingSide_data();
    void panelFollowsReadingSide();
    void readableScrollSpeed();
    void logoOrNetworkName_data();
    void logoOrNetworkName();
    void alignmentWithIcon_data();
    void alignmentWithIcon();
    void burstPaintsOnce();
    void textBoxesStayInside_data();
    void textBoxesStayInside();

private:
    void startPlugin();
    QImage grabContainer();
    QWidget *container() { return m_site->containerWidget(); }
    int lineHeight();

    // Loaded once in initTestCase and kept for every test; instances are created and destroyed
    // through it.
    std::unique_ptr<HSPluginLibrary> m_library;
    // Recreated in init for each test, so each test starts from its own device files.
    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<FakePluginSite> m_site;
    // Set by startPlugin or by tests that create an instance directly; cleanup destroys it through
    // the library and resets it to null.
    HSPlugin *m_plugin = nullptr;
};

void tst_HSPluginStatusText::initTestCase()
{
    // The directory comes from the build-time VYN_TEST_LIB_DIR macro; a load failure reports the
    // loader's error string.
    m_library = std::make_unique<HSPluginLibrary>(QStringLiteral(VYN_TEST_LIB_DIR "/libstatustext_plugin.so"));
    QVERIFY2(m_library->isLoaded(), qPrintable(m_library->errorString()));
}

void tst_HSPluginStatusText::cleanupTestCase()
{
    // Deferred deletions left by plugin instances run before the library is unloaded, so their
    // destructors run while its code is still mapped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_library.reset();
}

void tst_HSPluginStatusText::init()
{
    m_device = std::make_unique<TestDevice>();
    // The receiver is process-wide; refresh makes it read the new device's phone state.
    PHONE_AsyncMsgReceiver::instance()->refresh();
    // Every test starts from this theme; tests that need another one overwrite or remove the file.
    QVERIFY(m_device->writeFile(HomeScreenTheme::path(), theme));
    m_site = std::make_unique<FakePluginSite>(QStringLiteral("StatusText"));
}

void tst_HSPluginStatusText::cleanup()
{
    // The instance goes first, through the library that created it, then the site it was placed
    // on.
    if (m_plugin) {
        m_library->destroyInstance(m_plugin);
        m_plugin = nullptr;
    }
    m_site.reset();
    // Deferred deletions run while the device still exists, before it is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_device.reset();
}

void tst_HSPluginStatusText::startPlugin()
{
    m_plugin = m_library->createInstance(m_site.get());
    QVERIFY(m_plugin);
    // The container takes the rectangle the plugin asks for within the offered area before
    // initialize and activate run.
    container()->setGeometry(m_plugin->geometry(FakePluginSite::offeredArea()));
    m_plugin->initialize();
    m_plugin->activate();
    m_site->screen()->show();
    // Grabs and paint counts are only meaningful once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_site->screen()));
}

QImage tst_HSPluginStatusText::grabContainer()
{
    // Pending events are handled first so the grab shows the latest state; RGB32 keeps pixel()
    // comparisons free of alpha.
    QCoreApplication::processEvents();
    return container()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Height of one text band: the idle status font at size 16 plus 2. Line one is searched for within
// rows 0 to this height.
int tst_HSPluginStatusText::lineHeight()
{
    IdleFontInfo info = HomeScreenTheme::idleStatusFontDefaults();
    info.size = 16;
    return QFontMetrics(HomeScreenTheme::skinFont(info)).height() + 2;
}

void tst_HSPluginStatusText::geometry_data()
{
    QTest::addColumn<QByteArray>("themeFile");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QRect>("expected");   // height: the gap between lines; filled in below

    // Without a theme, the shipped theme's font.
    QTest::newRow("no theme file") << QByteArray() << QByteArray() << 16 << QRect(3, 0, 200, 0);
    // x is the left padding (3 here), y the offset added below the header, and height the extra
    // gap. geometry() adds two font lines and 4 to that height.
    QTest::newRow("theme font") << theme << QByteArray() << 16 << QRect(3, 0, 200, 0);
    // With Padding_Left=7, Spacing_V1=5, Spacing_V2=3 and a font height h, the expected rectangle
    // is x 7, y header+5, width 200, height 3 + 2h + 4.
    QTest::newRow("padding and spacing")
            << QByteArray("[Idle]\nPadding_Left=7\nSpacing_V1=5\nSpacing_V2=3\n") << QByteArray() << 16
            << QRect(7, 5, 200, 3);
    // Flexbit 395 is set but there is no theme file; the result is expected to match the no-theme
    // row.
    QTest::newRow("small-font build, group missing") << QByteArray() << QByteArray("395=1\n") << 16
                                                     << QRect(3, 0, 200, 0);
    // With 395 set, size 12 from the My5_ group is expected, not size 30 from the plain group.
    QTest::newRow("small-font build, its own group")
            << QByteArray("[My5_Font_IdleStatusStd]\nSize=12\n[Font_IdleStatusStd]\nSize=30\n")
            << QByteArray("395=1\n") << 12 << QRect(3, 0, 200, 0);
}

void tst_HSPluginStatusText::geometry()
{
    QFETCH(QByteArray, themeFile);
    QFETCH(QByteArray, flags);
    QFETCH(int, fontSize);
    QFETCH(QRect, expected);

    // Removing the host file gives the no-theme rows; the other rows write their own theme.
    QFile::remove(m_device->hostPath(HomeScreenTheme::path()));
    if (!themeFile.isEmpty())
        QVERIFY(m_device->writeFile(HomeScreenTheme::path(), themeFile));
    // The flexbit file is written for every row, with only the section header when flags is empty.
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/flexbit.cfg", "[FlexBit]\n" + flags));
    IdleFontInfo info = HomeScreenTheme::idleStatusFontDefaults();
    info.size = fontSize;
    // Font height from the idle status defaults with only the size replaced by the row's size.
    const int fontHeight = QFontMetrics(HomeScreenTheme::skinFont(info)).height();

    m_plugin = m_library->createInstance(m_site.get());
    QVERIFY(m_plugin);
    // Only geometry is checked, so the instance is neither initialized nor activated.
    const QRect rect = m_plugin->geometry(FakePluginSite::offeredArea());
    // Example with the default theme: y is the standard header height plus 0, and height is 0 +
    // 2*fontHeight + 4.
    QCOMPARE(rect, QRect(expected.x(), ZHeader::headerSize(ZHeader::Standard).height() + expected.y(), 200,
                         expected.height() + 2 * fontHeight + 4));
}

void tst_HSPluginStatusText::panelFollowsReadingSide_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("themeFile");
    QTest::addColumn<int>("x");

    QTest::newRow("left to right") << QByteArray("en-us") << theme << 3;
    // Mirrored x is 320 - padding - 200: with padding 3 the panel starts at 117 and ends 3 pixels
    // short of the right edge of the 320-wide offered area.
    QTest::newRow("right to left: mirrored") << QByteArray("ar") << theme << 320 - 3 - 200;
    QTest::newRow("right to left, wider padding")
            << QByteArray("ar") << QByteArray("[Idle]\nPadding_Left=10\n") << 320 - 10 - 200;
}

void tst_HSPluginStatusText::panelFollowsReadingSide()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, themeFile);
    QFETCH(int, x);

    // The language setting selects the reading direction: "ar" is right to left, "en-us" left to
    // right.
    QVERIFY(m_device->writeFile("/tmp/vyn_system.cfg", "[SYS_SYSTEM_SET]\nLanguageType=" + language + "\n"));
    QVERIFY(m_device->writeFile(HomeScreenTheme::path(), themeFile));
    m_plugin = m_library->createInstance(m_site.get());
    QVERIFY(m_plugin);
    const QRect rect = m_plugin->geometry(FakePluginSite::offeredArea());
    QCOMPARE(rect.x(), x);
    QCOMPARE(rect.width(), 200);
}

void tst_HSPluginStatusText::readableScrollSpeed()
{
    // A line scrolls at 30 to 40 pixels a second, one timer wake-up per step: a 600-pixel cell
    // broadcast passes in under 20 s.
    const int pixelsPerSecond = 1000 * StatusTextTheme::scrollStep / StatusTextTheme::scrollInterval;
    QVERIFY2(pixelsPerSecond >= 30 && pixelsPerSecond <= 40, qPrintable(QString::number(pixelsPerSecond)));
    // An interval of at least 20 ms keeps timer wake-ups to at most 50 a second.
    QVERIFY(StatusTextTheme::scrollInterval >= 20);
}

void tst_HSPluginStatusText::logoOrNetworkName_data()
{
    QTest::addColumn<bool>("logoFlag");
    QTest::addColumn<bool>("iconFile");
    QTest::addColumn<QStringList>("phone");
    QTest::addColumn<QString>("expectedLineOne");
    QTest::addColumn<bool>("expectedLogo");

    // Columns: whether flexbit 392 is set, whether the logo file exists, the phone steps, the
    // expected line one text, and whether the logo shows.
    QTest::newRow("network name") << true << true << QStringList() << "Vyn Mobile" << false;
    // Flag, file and "logo on" together show the logo and empty line one.
    QTest::newRow("logo takes the name's place") << true << true << QStringList { "logo on" } << "" << true;
    QTest::newRow("logo on a build without logos") << false << true << QStringList { "logo on" } << "Vyn Mobile"
                                                   << false;
    // Nothing to put in its place: the name stays.
    QTest::newRow("logo file missing") << true << false << QStringList { "logo on" } << "Vyn Mobile" << false;
    // With provider-name display 0, line one shows the SIM name and the logo still appears, so the
    // text must start to the right of the logo.
    QTest::newRow("SIM name is no network name")
            << true << true << QStringList { "spn Vyn SIM", "spn-display 0", "logo on" } << "Vyn SIM" << true;
}

void tst_HSPluginStatusText::logoOrNetworkName()
{
    QFETCH(bool, logoFlag);
    QFETCH(bool, iconFile);
    QFETCH(QStringList, phone);
    QFETCH(QString, expectedLineOne);
    QFETCH(bool, expectedLogo);

    // Flexbit 392 is either set or left out of an otherwise empty section.
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/flexbit.cfg", logoFlag ? "[FlexBit]\n392=1\n" : "[FlexBit]\n"));
    // In place of the logo the image ships.
    const QString logo = m_device->hostPath(QStringLiteral("/usr/SYSqtapp/icons/carrier_std.png"));
    // Any earlier file is removed so the missing-file row finds none.
    QFile::remove(logo);
    if (iconFile)
        QVERIFY(m_device->writeFile(logo, png(iconWidth, 12, iconColour)));
    startPlugin();
    // Each step is "FIELD VALUE": the first word is the field and the rest is the value, so "spn"
    // gets a two-word value.
    for (const QString &step : phone)
        QVERIFY(VynPhone::set(step.section(QLatin1Char(' '), 0, 0), step.section(QLatin1Char(' '), 1)));
    // The flush makes the engine and view handle every phone change before the grab.
    QVERIFY(flush());
    const QImage image = grabContainer();
    QCOMPARE(ScreenDump::childTexts(container(), QStringLiteral("ZMarqueeText")).value(0), expectedLineOne);
    // Point (2,2) lies inside a logo drawn at the container's top-left corner.
    QCOMPARE(near(image.pixel(2, 2), iconColour), expectedLogo);
    // A shown line one is drawn beside the logo, never under it.
    const QPair<int, int> text = columns(image, textColour, 0, lineHeight());
    // Text shows in the line-one band exactly when line one is non-empty.
    QCOMPARE(text.first >= 0, !expectedLineOne.isEmpty());
    if (expectedLogo && text.first >= 0)
        QVERIFY2(text.first >= iconWidth + 3 + 2, qPrintable(QString::number(text.first)));
}

void tst_HSPluginStatusText::alignmentWithIcon_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("alignMode");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("expected");   // where line one's text stands: start, end or centre

    // Columns: language, AlignMode value, whether a toolkit icon is sent, and where line one's
    // text is expected.
    QTest::newRow("left to right, icon") << QByteArray("en-us") << QByteArray() << true << "start";
    QTest::newRow("right to left, icon") << QByteArray("ar") << QByteArray() << true << "end";
    QTest::newRow("right to left, no icon") << QByteArray("ar") << QByteArray() << false << "end";
    QTest::newRow("right to left, centred") << QByteArray("ar") << QByteArray("Center") << true << "centre";
    QTest::newRow("left to right, centred") << QByteArray("en-us") << QByteArray("Center") << false << "centre";
}

void tst_HSPluginStatusText::alignmentWithIcon()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, alignMode);
    QFETCH(bool, icon);
    QFETCH(QString, expected);

    QVERIFY(m_device->writeFile("/tmp/vyn_system.cfg", "[SYS_SYSTEM_SET]\nLanguageType=" + language + "\n"));
    // An empty AlignMode leaves the default; "Center" is expected to centre the text.
    QVERIFY(m_device->writeFile("/setup/vyn_idle.cfg", "[StatusTextPlugin]\nAlignMode=" + alignMode + "\n"));
    // Flexbit 482 and the icon image are written for every row; whether the icon shows depends on
    // the toolkit message below.
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/flexbit.cfg", "[FlexBit]\n482=1\n"));
    QVERIFY(m_device->writeFile("/tmp/getstkpixmap.png", png(iconWidth, 16, iconColour)));
    startPlugin();
    QVERIFY(VynPhone::set(QStringLiteral("service"), QStringLiteral("Vyn")));
    if (icon) {
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        // Payload: count 1, the text, icon byte 1 and qualifier 1. The engine tests show that
        // qualifier 1 puts the text on line two and shows the icon.
        stream << qint32(1) << QStringLiteral("Menu") << quint8(1) << qint32(1);
        QCopChannel::send(VynChannel::StatusText, VynMessage::StkIdleText, data);
    }
    QVERIFY(flush());
    const QImage image = grabContainer();
    const bool rightToLeft = language == "ar";
    const int width = container()->width();
    // Icon plus 3 pixels of spacing: 27 with an icon, 0 without.
    const int iconSpace = icon ? iconWidth + 3 : 0;

    // The icon sits at the reading-side edge: x 0 for left to right, width - 24 for right to left.
    const int iconX = rightToLeft ? width - iconWidth : 0;
    QCOMPARE(near(image.pixel(iconX + 1, 1), iconColour), icon);
    // The opposite corner must never show the icon colour.
    QCOMPARE(near(image.pixel(rightToLeft ? 1 : width - 2, 1), iconColour), false);

    // The text box: the column beside the icon, moved in by 2 and narrowed as much.
    const int boxLeft = (rightToLeft ? 0 : iconSpace) + 2;
    const int boxRight = (rightToLeft ? width - iconSpace : width) - 1;
    const QPair<int, int> text = columns(image, textColour, 0, lineHeight());
    QVERIFY2(text.first >= boxLeft && text.second <= boxRight,
             qPrintable(QStringLiteral("text %1..%2, box %3..%4").arg(text.first).arg(text.second).arg(boxLeft).arg(boxRight)));
    // start and end allow 3 pixels of slack; centre compares sums, so the text's midpoint must lie
    // within 3 pixels of the box's.
    if (expected == QLatin1String("start"))
        QVERIFY(text.first <= boxLeft + 3);
    else if (expected == QLatin1String("end"))
        QVERIFY2(text.second >= boxRight - 3, qPrintable(QString::number(text.second)));
    else
        QVERIFY(qAbs((text.first + text.second) - (boxLeft + boxRight)) <= 6);
    if (icon)
        QCOMPARE(ScreenDump::childTexts(container(), QStringLiteral("ZMarqueeText")).value(1), QStringLiteral("Menu"));
}

void tst_HSPluginStatusText::burstPaintsOnce()
{
    startPlugin();
    PaintCounter counter;
    container()->installEventFilter(&counter);
    QVERIFY(flush());
    QCoreApplication::processEvents();
    // Paints caused by showing the plugin are counted out before the burst.
    counter.paints = 0;

    // Every change reaches the engine and the view; the view draws when the pass is over.
    const int changes = 40;
    // Forty alternating network 1/3 and level 0–4 changes are sent without a flush between them.
    for (int i = 0; i < changes; ++i) {
        QVERIFY(VynPhone::set(QStringLiteral("network"), QString::number(i % 2 ? 3 : 1)));
        QVERIFY(VynPhone::set(QStringLiteral("level"), QString::number(i % 5)));
    }
    QVERIFY(flush());
    QCoreApplication::processEvents();
    // All forty changes must end in one or two paints, not one paint per change.
    QVERIFY2(counter.paints >= 1 && counter.paints <= 2, qPrintable(QString::number(counter.paints)));
    // The last pass has i = 39, which is odd, so network is 3 and line one shows the registered
    // network's name.
    QCOMPARE(ScreenDump::childTexts(container(), QStringLiteral("ZMarqueeText")).value(0), QStringLiteral("Vyn Mobile"));
    container()->removeEventFilter(&counter);
}

void tst_HSPluginStatusText::textBoxesStayInside_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("spacingV2");
    QTest::addColumn<QRect>("expectedLineOne");   // height filled in below

    // Columns: icon width, direction, Spacing_V2, and the expected line-one rectangle, whose
    // height comes from the theme.
    QTest::newRow("no icon") << 0 << false << 0 << QRect(2, 0, 198, 0);
    QTest::newRow("no icon, right to left") << 0 << true << 0 << QRect(2, 0, 198, 0);
    // Left = 24 + 3 + 2 = 29, and width = 200 - 29 = 171.
    QTest::newRow("icon") << 24 << false << 0 << QRect(29, 0, 171, 0);
    // Right to left the icon takes the right side, so the box starts at 2 with the same width 171;
    // line two moves down by 3 plus one line height.
    QTest::newRow("icon, right to left") << 24 << true << 3 << QRect(2, 0, 171, 0);
    // An icon wider than the panel pushes left to 250 + 3 + 2 = 255 with width 0, so the inside
    // checks below are skipped.
    QTest::newRow("icon wider than the panel") << 250 << false << 0 << QRect(255, 0, 0, 0);
}

// The boxes start 2 pixels into their column and end where it ends: a right-aligned line or
// the ellipsis of a long one is never cut at the container's edge or under the icon.
void tst_HSPluginStatusText::textBoxesStayInside()
{
    QFETCH(int, icon);
    QFETCH(bool, rightToLeft);
    QFETCH(int, spacingV2);
    QFETCH(QRect, expectedLineOne);

    StatusTextTheme::Theme theme = StatusTextTheme::defaults();
    theme.layout.spacingV2 = spacingV2;
    const int height = theme.lineHeight();
    // A pure layout call: no plugin instance or device file is involved.
    const StatusTextPainter::LineRects rects = StatusTextPainter::layoutLines(200, icon, rightToLeft, theme);
    expectedLineOne.setHeight(height);
    QCOMPARE(rects.lineOne, expectedLineOne);
    // Line two is the same box moved down by Spacing_V2 plus one line height.
    QCOMPARE(rects.lineTwo, expectedLineOne.translated(0, spacingV2 + height));
    const int iconSpace = icon > 0 ? icon + theme.layout.spacingH1 : 0;
    if (rects.lineOne.width() > 0) {
        QVERIFY(rects.lineOne.right() < (rightToLeft ? 200 - iconSpace : 200));
        QVERIFY(rects.lineOne.left() >= (rightToLeft ? 0 : iconSpace));
    }
}

QTEST_MAIN(tst_HSPluginStatusText)
#include "tst_hspluginstatustext.moc"
