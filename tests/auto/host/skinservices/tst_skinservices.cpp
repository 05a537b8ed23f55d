/*
 * Tests the platform's skin and drawing services against a fake device tree. Each test function
 * gets a fresh TestDevice in init, writes only the configuration and picture files its row needs,
 * then calls one service and compares the result with the row's expectation. The data functions
 * put normal values beside empty, out-of-range, damaged and path-escaping inputs, each paired with
 * the fallback it must give. The header tests fix the system clock or set phone state through
 * VynPhone before they build a header, and the language test switches the process-wide default
 * locale and puts it back.
 */
#include <qwallpaper.h>
#include <res_icon_reader.h>
#include <util_language.h>
#include <vynphone.h>
#include <zglobal.h>
#include <zheader.h>
#include <zheadless.h>
#include <zskinservice.h>

#include "testdevice.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Encodes a solid-colour RGB32 image as PNG bytes in memory, so a test can later tell which
// picture was used from the colour of a single pixel.
QByteArray png(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace

// The skin and drawing services of the platform: theme files, fonts, wallpaper, icons, screen
// areas, the status header and the display language.
class tst_SkinServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void themeFile_data();
    void themeFile();
    void skinFont_data();
    void skinFont();
    void wallpaper_data();
    void wallpaper();
    void wallpaperKeptBetweenStarts();
    void icons_data();
    void icons();
    void screenAreas_data();
    void screenAreas();
    void header();
    void headerFollowsPhoneState_data();
    void headerFollowsPhoneState();
    void headerFollowsLanguage();
    void languageCode_data();
    void languageCode();
    void rightToLeft_data();
    void rightToLeft();

private:
    std::unique_ptr<TestDevice> m_device;
};

// The device lives from here to cleanup, so nothing one test function writes reaches the next.
void tst_SkinServices::init()
{
    m_device = std::make_unique<TestDevice>();
}

void tst_SkinServices::cleanup()
{
    m_device.reset();
}

void tst_SkinServices::themeFile_data()
{
    QTest::addColumn<QByteArray>("themeSetting");
    QTest::addColumn<bool>("nightHasFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    // A theme without the file, or a theme name that climbs out of the skins folder with .., falls
    // back to the default skin even when the night file exists.
    const QString defaultFile = QStringLiteral("/usr/SYSqtapp/skins/default/homescreen.cfg");
    QTest::newRow("no setting") << QByteArray() << true << "homescreen" << defaultFile;
    QTest::newRow("current theme") << QByteArray("night") << true << "homescreen"
                                   << "/usr/SYSqtapp/skins/night/homescreen.cfg";
    QTest::newRow("theme without the file") << QByteArray("night") << false << "homescreen" << defaultFile;
    QTest::newRow("theme name leaving the folder") << QByteArray("../../setup") << true << "homescreen" << defaultFile;
    // An application name with .. keeps the chosen night theme but swaps in the service's own
    // name, homescreen, for the file.
    QTest::newRow("application name leaving the folder")
            << QByteArray("night") << true << "../../../setup/x" << "/usr/SYSqtapp/skins/night/homescreen.cfg";
}

void tst_SkinServices::themeFile()
{
    QFETCH(QByteArray, themeSetting);
    QFETCH(bool, nightHasFile);
    QFETCH(QString, name);
    QFETCH(QString, path);

    // This tests isNull, not isEmpty, so only the no-setting row leaves the theme file unwritten.
    if (!themeSetting.isNull())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_theme.cfg"), "[Theme]\nCurrent=" + themeSetting + "\n"));
    if (nightHasFile)
        QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/skins/night/homescreen.cfg"), "[Idle]\n"));
    // An unusable name falls back to the service's own application.
    QCOMPARE(ZSkinService("homescreen").getAppThemeSkinFile(name), path);
    // When both the service's own name and the requested name are unusable, there is nothing to
    // fall back to and the path is empty.
    QCOMPARE(ZSkinService("../x").getAppThemeSkinFile(QStringLiteral("../y")), QString());
}

void tst_SkinServices::skinFont_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // Style acts as bits: 1 is bold, 2 is italic, 3 is both. A size of zero or below becomes 16
    // pixels, and an oversized one is capped at 256.
    QTest::newRow("plain") << 16 << 0 << 16 << false << false;
    QTest::newRow("bold") << 22 << 1 << 22 << true << false;
    QTest::newRow("italic") << 12 << 2 << 12 << false << true;
    QTest::newRow("bold italic") << 12 << 3 << 12 << true << true;
    QTest::newRow("no size") << 0 << 0 << 16 << false << false;
    QTest::newRow("negative size") << -5 << 0 << 16 << false << false;
    QTest::newRow("absurd size") << 100000 << 0 << 256 << false << false;
}

void tst_SkinServices::skinFont()
{
    QFETCH(int, size);
    QFETCH(int, style);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    ZFontInfo info;
    info.size = size;
    info.style = style;
    const QFont font = ZSkinService("homescreen").getSkinFont(info);
    // The family is the same for every row; only the pixel size and the style follow the info
    // passed in.
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

void tst_SkinServices::wallpaper_data()
{
    QTest::addColumn<QByteArray>("setting");   // null: no setting
    QTest::addColumn<QByteArray>("file");      // written at /pictures/mine.png when not null
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("centre");        // invalid: the shipped picture, any colour

    // The fallback rows expect the shipped path. They check only that the centre is not the red of
    // mine.png, because the shipped picture's colours are not fixed here.
    const QString shipped = QString::fromLatin1(QWallpaper::DefaultPath);
    const QString mine = QStringLiteral("/pictures/mine.png");
    const QByteArray red = png(QSize(100, 50), Qt::red);
    QTest::newRow("shipped") << QByteArray() << QByteArray() << 240 << shipped << QColor();
    // The 100x50 picture is stretched to fill the whole 320-wide screen, so the pixel at (160,
    // 120) is still red; the 300 row checks (160, 150).
    QTest::newRow("own picture, scaled up") << mine.toUtf8() << red << 240 << mine << QColor(Qt::red);
    QTest::newRow("taller screen") << mine.toUtf8() << red << 300 << mine << QColor(Qt::red);
    QTest::newRow("missing picture") << mine.toUtf8() << QByteArray() << 240 << shipped << QColor();
    QTest::newRow("broken picture") << mine.toUtf8() << QByteArray("not a picture") << 240 << shipped << QColor();
    // A path without a leading slash is not used, even though the file exists at
    // /pictures/mine.png.
    QTest::newRow("relative path") << QByteArray("pictures/mine.png") << red << 240 << shipped << QColor();
}

void tst_SkinServices::wallpaper()
{
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, file);
    QFETCH(int, screenHeight);
    QFETCH(QString, path);
    QFETCH(QColor, centre);

    if (!setting.isNull())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_theme.cfg"), "[Wallpaper]\nPath=" + setting + "\n"));
    if (!file.isNull())
        QVERIFY(m_device->writeFile(QStringLiteral("/pictures/mine.png"), file));
    // Every row sets the height, and the pixmap must be 320 by that height whichever picture is
    // chosen.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_device.cfg"),
                                "[Screen]\nHeight=" + QByteArray::number(screenHeight) + "\n"));

    QCOMPARE(QWallpaper::wallpaperPath(), path);
    const QPixmap pixmap = QWallpaper::wallpaper();
    QCOMPARE(pixmap.size(), QSize(320, screenHeight));
    const QImage image = pixmap.toImage();
    if (centre.isValid())
        QCOMPARE(image.pixelColor(160, screenHeight / 2), centre);
    else
        QVERIFY(image.pixelColor(160, screenHeight / 2) != QColor(Qt::red));
}

// The scaled wallpaper pixels are kept in a cache file between starts. This test checks that the
// cache replaces a link instead of writing through it, and that a cache for another picture, or a
// damaged cache, is not used.
void tst_SkinServices::wallpaperKeptBetweenStarts()
{
    const QString cache = QStringLiteral("/tmp/vyn_wallpaper.cache");
    const QString mine = QStringLiteral("/pictures/mine.png");
    // Samples (160, 120), the centre of a 320x240 screen, which is the height screenAreas shows
    // when no device file sets one.
    const auto centre = [] { return QWallpaper::wallpaper().toImage().pixelColor(160, 120); };
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_theme.cfg"), "[Wallpaper]\nPath=/pictures/mine.png\n"));
    QVERIFY(m_device->writeFile(mine, png(QSize(100, 50), Qt::red)));
    // A link planted where the pixels are kept is replaced, never written through.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("precious"));
    QVERIFY(QDir().mkpath(QFileInfo(m_device->hostPath(cache)).absolutePath()));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    }
    // The cache path becomes a link to a file outside the device before the first wallpaper is
    // built.
    QVERIFY(QFile::link(victim, m_device->hostPath(cache)));
    QCOMPARE(centre(), QColor(Qt::red));
    // More than 320 * 240 * 4 = 307200 bytes, so the device's cache now holds at least a full
    // 32-bit frame, not the four bytes of the linked file.
    QVERIFY(m_device->readFile(cache).size() > 320 * 240 * 4);
    QVERIFY(!QFileInfo(m_device->hostPath(cache)).isSymLink());
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("mine"));
    }

    // Another picture at the same path: the kept pixels are of the old one and are not used.
    QVERIFY(m_device->writeFile(mine, png(QSize(60, 40), Qt::blue)));
    // Blue at the centre shows that the cached red frame was checked against the picture now on
    // disk and thrown away.
    QCOMPARE(centre(), QColor(Qt::blue));

    // Damaged kept pixels are no wallpaper: the picture is read again.
    const QByteArray damages[] = { QByteArray("VYNWALL2 and then nothing"), QByteArray(), QByteArray(4096, '\xff') };
    // The three damaged caches are a header-like text with nothing after it, an empty file, and
    // 4096 bytes of 0xff. Each is paired with a new colour that only a fresh read can produce.
    const QColor colours[] = { Qt::yellow, Qt::green, Qt::magenta };
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_device->writeFile(cache, damages[i]));
        // A picture of its own size each time, so nothing kept in the process answers either.
        QVERIFY(m_device->writeFile(mine, png(QSize(80 + i, 40), colours[i])));
        QCOMPARE(centre(), colours[i]);
    }
}

void tst_SkinServices::icons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    // Names are looked up in the system icons folder, and an absolute device path is used as
    // given. star.g resolves to the existing star.png, while broken.g, which exists under its own
    // name, keeps it.
    QTest::newRow("plain name") << "star.png" << "/usr/SYSqtapp/icons/star.png";
    QTest::newRow("platform name") << "star.g" << "/usr/SYSqtapp/icons/star.png";
    QTest::newRow("device path") << "/pictures/own.png" << "/pictures/own.png";
    // Missing, empty and escaping names all give an empty path and a null pixmap.
    QTest::newRow("missing") << "nosuchicon.g" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("leaving the folder") << "../icons/star.png" << QString();
    // A file that exists but does not decode still returns its path, yet getIcon gives a null
    // pixmap for it.
    QTest::newRow("not a picture") << "broken.g" << "/usr/SYSqtapp/icons/broken.g";
    // Read by their content when their names tell the wrong format or none.
    QTest::newRow("misnamed picture") << "/pictures/photo.jpg" << "/pictures/photo.jpg";
    QTest::newRow("picture without a format") << "/pictures/photo.g" << "/pictures/photo.g";
}

void tst_SkinServices::icons()
{
    QFETCH(QString, name);
    QFETCH(QString, path);

    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/icons/star.png"), png(QSize(34, 34), Qt::yellow)));
    QVERIFY(m_device->writeFile(QStringLiteral("/pictures/own.png"), png(QSize(10, 10), Qt::green)));
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/icons/broken.g"), "garbage"));
    // Both photo files hold PNG data, one under a .jpg name and one under the .g name.
    QVERIFY(m_device->writeFile(QStringLiteral("/pictures/photo.jpg"), png(QSize(12, 12), Qt::blue)));
    QVERIFY(m_device->writeFile(QStringLiteral("/pictures/photo.g"), png(QSize(12, 12), Qt::blue)));

    QCOMPARE(RES_ICON_Reader::iconPath(name), path);
    const QPixmap icon = RES_ICON_Reader::getIcon(name);
    // A pixmap is expected wherever a path comes back, except for broken.g, whose content is not
    // an image.
    const bool readable = !path.isEmpty() && !path.endsWith(QLatin1String("broken.g"));
    QCOMPARE(icon.isNull(), !readable);
    // For the photo rows, the centre (6, 6) of the 12x12 picture must be the blue that was
    // written, which shows the content itself was decoded.
    if (path.startsWith(QLatin1String("/pictures/photo")))
        QCOMPARE(icon.toImage().pixelColor(6, 6), QColor(Qt::blue));
}

void tst_SkinServices::screenAreas_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<int>("height");

    // Only 320 is taken from the setting. Text, negative and oversized heights all fall back to
    // the default of 240.
    QTest::newRow("default") << QByteArray() << 240;
    QTest::newRow("taller") << QByteArray("320") << 320;
    QTest::newRow("not a number") << QByteArray("tall") << 240;
    QTest::newRow("negative") << QByteArray("-5") << 240;
    QTest::newRow("absurd") << QByteArray("99999") << 240;
}

void tst_SkinServices::screenAreas()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, height);

    if (!setting.isNull())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_device.cfg"), "[Screen]\nHeight=" + setting + "\n"));
    // The width stays 320 at every height. The soft-key area ends on the screen's last row (height
    // - 1, e.g. 239), and the header keeps 320x20.
    QCOMPARE(ZGlobal::getScreenR(), QRect(0, 0, 320, height));
    const QRect softKeys = ZGlobal::getCstR();
    QCOMPARE(softKeys.bottom(), height - 1);
    QCOMPARE(softKeys.width(), 320);
    QVERIFY(softKeys.height() > 0);
    QCOMPARE(ZGlobal::getHeaderR(), QRect(0, 0, 320, 20));
    QCOMPARE(ZHeader::headerSize(ZHeader::Standard), QSize(320, 20));
}

void tst_SkinServices::header()
{
    // A fixed clock makes the time text predictable; the seconds are dropped, so 17:40:30 shows as
    // 17:40.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(17, 40, 30)));
    // Signal 9 and battery -1 lie outside what the header can show, which the clamping checks
    // below rely on.
    QVERIFY(m_device->writeFile(QStringLiteral("/tmp/vyn_phone.cfg"),
                                "[Network]\nOperatorName=Etisalat\nSignal=9\n[Battery]\nLevel=-1\nCharger=1\nChargeState=2\n"));
    ZHeader header(ZHeader::Standard, nullptr, "header");
    QCOMPARE(header.objectName(), QStringLiteral("header"));
    QCOMPARE(header.size(), QSize(320, 20));
    QCOMPARE(header.operatorName(), QStringLiteral("Etisalat"));
    // Out-of-range levels are clamped to what the glyphs can show.
    QCOMPARE(header.signalLevel(), 5);
    QCOMPARE(header.batteryLevel(), 0);
    QVERIFY(header.isCharging());
    QCOMPARE(header.timeText(), QStringLiteral("17:40"));
    // The headless dump gives the visible texts in order: the operator name, then the time.
    QCOMPARE(ZHeadless::dump(&header), QStringList({ "Etisalat", "17:40" }));

    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(17, 41, 0)));
    // Once the phone file is removed, refresh falls back to the default operator name and shows
    // the new minute.
    QVERIFY(QFile::remove(m_device->hostPath(QStringLiteral("/tmp/vyn_phone.cfg"))));
    header.refresh();
    QCOMPARE(header.timeText(), QStringLiteral("17:41"));
    QCOMPARE(header.operatorName(), QStringLiteral("Vyn Mobile"));

    const QImage shot = header.grab().toImage();
    QCOMPARE(shot.size(), QSize(320, 20));
    // The two ends of the header differ in colour, so the grab shows more than one uniform fill.
    QVERIFY(shot.pixelColor(2, 10) != shot.pixelColor(300, 10));
}

void tst_SkinServices::headerFollowsPhoneState_data()
{
    QTest::addColumn<QStringList>("phone");   // field, value, field, value, ...
    QTest::addColumn<QString>("operatorName");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("charging");

    QTest::newRow("registered") << QStringList() << "Vyn Mobile" << 4 << false;
    // Airplane mode, radio off, searching and no service all clear the name and drop the signal to
    // 0. Emergency-only also clears the name but keeps signal 4.
    QTest::newRow("airplane mode") << QStringList { "airplane", "on" } << "" << 0 << false;
    QTest::newRow("radio off") << QStringList { "radio", "1" } << "" << 0 << false;
    QTest::newRow("searching") << QStringList { "network", "searching" } << "" << 0 << false;
    QTest::newRow("no service") << QStringList { "network", "no-service" } << "" << 0 << false;
    QTest::newRow("emergency only") << QStringList { "network", "emergency" } << "" << 4 << false;
    // Even with spn-display set to 0, the SIM's own name replaces the network's.
    QTest::newRow("SIM's own name") << QStringList { "spn", "Vyn SIM", "spn-display", "0" } << "Vyn SIM" << 4
                                    << false;
    // Charging still reads as true when the battery is set after the charger. A complete charge
    // reads as not charging.
    QTest::newRow("charging, then the battery set") << QStringList { "charger", "charging", "battery", "good" }
                                                    << "Vyn Mobile" << 4 << true;
    QTest::newRow("charge complete") << QStringList { "charger", "complete" } << "Vyn Mobile" << 4 << false;
}

void tst_SkinServices::headerFollowsPhoneState()
{
    QFETCH(QStringList, phone);
    QFETCH(QString, operatorName);
    QFETCH(int, signal);
    QFETCH(bool, charging);

    // Pairs are applied in order; the i + 1 < size bound skips an odd element left at the end.
    for (int i = 0; i + 1 < phone.size(); i += 2)
        QVERIFY(VynPhone::set(phone.at(i), phone.at(i + 1)));
    ZHeader header(ZHeader::Standard, nullptr, "header");
    QCOMPARE(header.operatorName(), operatorName);
    QCOMPARE(header.signalLevel(), signal);
    QCOMPARE(header.isCharging(), charging);
}

void tst_SkinServices::headerFollowsLanguage()
{
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(17, 40, 30)));
    ZHeader header(ZHeader::Standard, nullptr, "header");
    QCOMPARE(header.timeText(), QStringLiteral("17:40"));
    // Switched while running: the time takes the new locale's digits, as the clock beside it.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("ar")));
    QEvent change(QEvent::LanguageChange);
    // The LanguageChange event makes the header read the locale again. QTRY_COMPARE waits through
    // the event loop in case the update is posted.
    QCoreApplication::sendEvent(&header, &change);
    QTRY_COMPARE(header.timeText(), QString::fromUtf8("١٧:٤٠"));
    // The default locale is process-wide, so the one in effect before is restored for the tests
    // that follow.
    QLocale::setDefault(before);
}

void tst_SkinServices::languageCode_data()
{
    QTest::addColumn<QByteArray>("stored");   // null: no file
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QString>("systemCode");

    QTest::newRow("english") << QByteArray("en-us") << 1 << QByteArray("en-us") << "en-us";
    QTest::newRow("arabic") << QByteArray("ar") << 1 << QByteArray("ar") << "ar";
    // Ten characters plus the terminator fill the buffer exactly. At eleven the call returns 0,
    // the buffer stays zeroed, and the system code falls back to en-us.
    QTest::newRow("ten characters fit") << QByteArray("zh-hant-tw") << 1 << QByteArray("zh-hant-tw") << "zh-hant-tw";
    QTest::newRow("eleven do not") << QByteArray("zh-hant-twx") << 0 << QByteArray() << "en-us";
    // A value with characters such as slashes or dots is refused in the same way as a missing
    // file.
    QTest::newRow("not a code") << QByteArray("a/../b") << 0 << QByteArray() << "en-us";
    QTest::newRow("nothing stored") << QByteArray() << 0 << QByteArray() << "en-us";
}

void tst_SkinServices::languageCode()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, result);
    QFETCH(QByteArray, buffer);
    QFETCH(QString, systemCode);

    if (!stored.isNull())
        QVERIFY(m_device->writeFile(QStringLiteral("/tmp/vyn_system.cfg"),
                                    "[SYS_SYSTEM_SET]\nLanguageType=" + stored + "\n"));
    // A guard byte after the 11-byte buffer must stay untouched.
    char bytes[UTIL_Language::CodeBufferSize + 1];
    // Zeroing first makes an untouched buffer compare equal to an empty QByteArray.
    std::memset(bytes, 0, sizeof bytes);
    bytes[UTIL_Language::CodeBufferSize] = 'G';
    QCOMPARE(UTIL_GetLanguageCode(bytes), result);
    QCOMPARE(QByteArray(bytes), buffer);
    QCOMPARE(bytes[UTIL_Language::CodeBufferSize], 'G');
    QCOMPARE(UTIL_Language::getSystemLanguageCode(), systemCode);
    // A null buffer is answered with 0.
    QCOMPARE(UTIL_GetLanguageCode(nullptr), 0);
}

void tst_SkinServices::rightToLeft_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("ar-ae") << "ar-ae" << true;
    QTest::newRow("he") << "he" << true;
    QTest::newRow("fa") << "fa" << true;
    QTest::newRow("ur_PK") << "ur_PK" << true;
    // The rows show that matching uses the language part before any - or _ and ignores case. arn
    // shares the prefix ar but is not right-to-left, and an empty code is not either.
    QTest::newRow("AR upper case") << "AR" << true;
    QTest::newRow("en-us") << "en-us" << false;
    QTest::newRow("fr") << "fr" << false;
    QTest::newRow("arn, not Arabic") << "arn" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_SkinServices::rightToLeft()
{
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    QCOMPARE(UTIL_Language::isRtlLanguage(code), rightToLeft);
}

QTEST_MAIN(tst_SkinServices)
#include "tst_skinservices.moc"
