/*
 * Tests a home screen host that loads plugin libraries named in a config file, places each
 * plugin's container on the screen, moves key focus between plugins and follows messages on the
 * framework channel. The test plugins report every call through logLine into the shared pluginLog
 * list, and most tests compare that list with an expected call sequence. initTestCase links the
 * libraries into a private plugin folder and opens the three real plugins itself. init then gives
 * each plugin its default behaviour through the exported testPluginSetup. Each test writes a
 * config and builds a host with startHost, or runs the host program as a separate process and
 * reads its screen dump.
 */
#include "homescreenhost.h"
#include "testplugin.h"

#include <hspluginhost.h>
#include <hspluginlibrary.h>
#include <qcopchannel.h>
#include <vynchannels.h>
#include <zglobal.h>
#include <zresource.h>

#include "screendump.h"
#include "testdevice.h"

#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <memory>

// Registers QList<int> so routesKeys_data can use it as a data column for its key sequences.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The list is a function-local static, so the callback handed to the plugins and the tests share
// one list for the whole run; init clears it before each test, and tests clear it again to compare
// only the calls after some point.
QStringList &pluginLog()
{
    static QStringList lines;
    return lines;
}

// Handed to every plugin as its log callback; each call appends one line, decoded as UTF-8.
void logLine(const char *line)
{
    pluginLog() << QString::fromUtf8(line);
}

// The host reads its config from this path; tests write it through the device, and the standalone
// runs pass it with --config.
const char configPath[] = "/usr/SYSqtapp/homescreen/test_hsframework.cfg";

// With the other fields left zero, behaviour(100) asks for the rectangle 0,100 160x40, which
// loadsInConfiguredOrder checks for TestTwo; activated decides whether the plugin reports itself
// switched on.
TestPluginBehaviour behaviour(int y, int activated = 1)
{
    return TestPluginBehaviour { logLine, activated, 0, 0, y, 160, 40, 0, 0, 0 };
}

// "AREA" in an expected call stands for the area the host offers.
QStringList withArea(QStringList calls, const QRect &area)
{
    // For QRect(0, 0, 320, 200) the text is "0,0 320x200", so "geometry AREA" becomes "geometry
    // 0,0 320x200".
    const QString text = QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    // Replaces only the substring, in every entry, so a list holding several AREA lines is
    // expanded in one pass.
    calls.replaceInStrings(QStringLiteral("AREA"), text);
    return calls;
}

// Serialises the name with QDataStream; the channel tests send activate and deactivate messages
// with payloads built this way.
QByteArray namePayload(const QString &name)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << name;
    return data;
}

} // namespace

// The host loads the test plugin libraries (libtestone_plugin.so and friends, which record
// every call) from a plugin folder of the test's own.
class tst_HomeScreenHost : public QObject
{
    Q_OBJECT

private slots:
    // Sets up the shared plugin folder and library handles once, before any test.
    void initTestCase();
    // Runs before each test: a fresh device, an empty log and default plugin rows.
    void init();
    void cleanup();
    void cleanupTestCase();

    void loadsInConfiguredOrder();
    void skipsBrokenEntries_data();
    void skipsBrokenEntries();
    void hidesPluginWithoutRectangle();
    void refusesLibraryPaths_data();
    void refusesLibraryPaths();
    void placesNonsenseGeometryNowhere_data();
    void placesNonsenseGeometryNowhere();
    void routesKeys_data();
    void routesKeys();
    void followsFrameworkChannel_data();
    void followsFrameworkChannel();
    void suspendsWhileHidden();
    void shutsDownLastFirst();
    void siteOperations();
    void passesOverPluginsWithoutFocus();
    void freeAreaLayer_data();
    void freeAreaLayer();
    void headlessRun();
    void followsLanguageChange();
    void firstStartInTheDisplayLanguage();
    void commandLine_data();
    void commandLine();

private:
    // Sets a plugin's behaviour through the test's own handle to that library.
    void setBehaviour(const char *library, const TestPluginBehaviour &behaviour);
    // Writes the given entries as the plugin list, followed by name sections for the three test
    // plugins.
    void writeConfig(const QStringList &libraries);
    // Builds a host on the test config and plugin folder and starts it.
    std::unique_ptr<HomeScreenHost> startHost();
    QString pluginDir() const { return m_pluginDir.path(); }

    // Temporary folder holding links to the test libraries and one junk file; it is deleted when
    // the test object goes away.
    QTemporaryDir m_pluginDir;
    // Keyed by library file name; only the three real plugins are opened here, and they stay open
    // until cleanupTestCase.
    std::map<QByteArray, std::unique_ptr<HSPluginLibrary>> m_handles;
    // Rebuilt in init and dropped in cleanup, so each test writes its config to a fresh device.
    std::unique_ptr<TestDevice> m_device;
};

// Under an emulator with other tests running, a redraw can take seconds.
constexpr int slowMachine = 30000;

void tst_HomeScreenHost::initTestCase()
{
    QVERIFY(m_pluginDir.isValid());
    const QDir libs(QStringLiteral(VYN_TEST_LIB_DIR));
    // The working plugins and the library without exports come from the test library folder; init
    // later gives each working plugin its own screen row.
    for (const char *library : { "libtestone_plugin.so", "libtesttwo_plugin.so", "libtestthree_plugin.so",
                                 "libtest_noexports.so" }) {
        const QString name = QString::fromLatin1(library);
        QVERIFY2(QFile::link(libs.filePath(name), m_pluginDir.filePath(name)), library);
    }
    // Libraries with only some exports or with an unresolved symbol come from a separate folder
    // and are only linked, never opened by the test.
    for (const char *library : { "libhalf_exports.so", "libunresolved.so" }) {
        const QString name = QString::fromLatin1(library);
        QVERIFY2(QFile::link(QStringLiteral(VYN_BROKEN_LIB_DIR "/") + name, m_pluginDir.filePath(name)), library);
    }
    // A file with a plugin-like name but plain text contents, used by the "not a library" row of
    // skipsBrokenEntries.
    QFile junk(m_pluginDir.filePath(QStringLiteral("libjunk_plugin.so")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a shared library\n");
    junk.close();

    // The test's own handles: the host's dlopen gets the same library, so the behaviour set
    // here is what the host sees.
    for (const char *library : { "libtestone_plugin.so", "libtesttwo_plugin.so", "libtestthree_plugin.so" }) {
        // A load failure fails initTestCase with the loader's error text, so no test runs without
        // its handles.
        auto handle = std::make_unique<HSPluginLibrary>(m_pluginDir.filePath(QString::fromLatin1(library)));
        QVERIFY2(handle->isLoaded(), qPrintable(handle->errorString()));
        m_handles[library] = std::move(handle);
    }
}

void tst_HomeScreenHost::init()
{
    // The device is made before the behaviours are set, and writeConfig needs it later in the
    // test.
    m_device = std::make_unique<TestDevice>();
    pluginLog().clear();
    // Rows at y 40, 100 and 150 give the screen order TestOne, TestTwo, TestThree whatever the
    // config's order.
    setBehaviour("libtestone_plugin.so", behaviour(40));
    setBehaviour("libtesttwo_plugin.so", behaviour(100));
    setBehaviour("libtestthree_plugin.so", behaviour(150));
}

void tst_HomeScreenHost::cleanup()
{
    // Hands each library's setup a null pointer before the device is dropped; init sets fresh
    // behaviour before the next test.
    for (const auto &handle : m_handles)
        handle.second->function<TestPluginSetupFunction>("testPluginSetup")(nullptr);
    m_device.reset();
}

void tst_HomeScreenHost::cleanupTestCase()
{
    // Releases the test's own library handles once every test has run.
    m_handles.clear();
}

void tst_HomeScreenHost::setBehaviour(const char *library, const TestPluginBehaviour &behaviour)
{
    // Looks the library up by its file name, so only the three names opened in initTestCase can be
    // found.
    const auto handle = m_handles.find(library);
    QVERIFY(handle != m_handles.end());
    // testPluginSetup is resolved on each call rather than cached.
    auto setup = handle->second->function<TestPluginSetupFunction>("testPluginSetup");
    QVERIFY(setup);
    setup(&behaviour);
}

void tst_HomeScreenHost::writeConfig(const QStringList &libraries)
{
    // For { "libtestthree_plugin.so", "libtestone_plugin.so" } the first line is
    // "List=libtestthree_plugin.so;libtestone_plugin.so".
    QByteArray text = "[Plugins]\nList=" + libraries.join(QLatin1Char(';')).toUtf8() + "\n";
    // Name sections for all three plugins are written even when the list names fewer, so the names
    // never depend on which entries a test chose.
    for (const char *name : { "One", "Two", "Three" })
        text += QByteArray("[libtest") + QByteArray(name).toLower() + "_plugin.so]\nName=Test" + name + "\n";
    // A failed write fails the test here, before any host is built.
    QVERIFY(m_device->writeFile(QString::fromLatin1(configPath), text));
}

std::unique_ptr<HomeScreenHost> tst_HomeScreenHost::startHost()
{
    // The plugin folder is the test's temporary one, so the host sees only the libraries linked in
    // initTestCase.
    auto host = std::make_unique<HomeScreenHost>(
            HomeScreenHost::Options { QString::fromLatin1(configPath), pluginDir() });
    // Tests read the plugin log straight after this returns, so loading, placing and activating
    // all happen inside start.
    host->start();
    return host;
}

void tst_HomeScreenHost::loadsInConfiguredOrder()
{
    writeConfig({ "libtestthree_plugin.so", "libtestone_plugin.so", "libtesttwo_plugin.so" });
    auto host = startHost();

    // The offered area spans the full 320 pixel width and ends where the rectangle from
    // ZGlobal::getCstR begins.
    QCOMPARE(host->offeredArea(), QRect(0, 0, 320, ZGlobal::getCstR().top()));
    const QString area = QStringLiteral("geometry AREA");
    QStringList expected;
    for (const char *name : { "TestThree", "TestOne", "TestTwo" }) {
        const QString prefix = QString::fromLatin1(name) + QLatin1Char(' ');
        // Each plugin gets create, isActivated, geometry, initialize and activate, and finishes
        // all five before the next plugin in the config starts.
        expected << prefix + "create" << prefix + "isActivated" << prefix + area << prefix + "initialize"
                 << prefix + "activate";
    }
    QCOMPARE(pluginLog(), withArea(expected, host->offeredArea()));
    QCOMPARE(host->loadedPlugins(), QStringList({ "TestThree", "TestOne", "TestTwo" }));
    // Screen order, top to bottom, whatever the loading order.
    QCOMPARE(host->shownPlugins(), QStringList({ "TestOne", "TestTwo", "TestThree" }));
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestOne"));

    // The container is a direct child of the host and sits at the plugin's own rectangle, 0,100
    // 160x40 for TestTwo.
    QWidget *container = host->container(QStringLiteral("TestTwo"));
    QVERIFY(container);
    QCOMPARE(container->parentWidget(), host.get());
    QCOMPARE(container->geometry(), QRect(0, 100, 160, 40));
    QVERIFY(!container->isHidden());

    // The dump must hold both a plugin's own text and the soft-key line; on failure the whole dump
    // is printed, joined with bars.
    const QStringList dump = ScreenDump::lines(host.get());
    QVERIFY2(dump.contains(QStringLiteral("TestThree active")), qPrintable(dump.join(QLatin1Char('|'))));
    QVERIFY(dump.contains(QStringLiteral("[Menu] ... [Contacts]")));
}

void tst_HomeScreenHost::skipsBrokenEntries_data()
{
    // Each row puts a broken or unusual entry before TestOne; twoNull and twoActivated shape
    // TestTwo for the rows that list it.
    QTest::addColumn<QStringList>("libraries");
    QTest::addColumn<int>("twoNull");
    QTest::addColumn<int>("twoActivated");
    QTest::addColumn<QStringList>("loaded");

    const QString one = QStringLiteral("libtestone_plugin.so");
    const QStringList onlyOne { QStringLiteral("TestOne") };
    QTest::newRow("missing library") << QStringList { "libmissing_plugin.so", one } << 0 << 1 << onlyOne;
    QTest::newRow("library without exports") << QStringList { "libtest_noexports.so", one } << 0 << 1 << onlyOne;
    QTest::newRow("not a library") << QStringList { "libjunk_plugin.so", one } << 0 << 1 << onlyOne;
    // The file exists, but an entry with a folder in it is refused even when the folder is
    // relative.
    QTest::newRow("relative path instead of a name") << QStringList { "../lib/libtesttwo_plugin.so", one } << 0 << 1
                                                     << onlyOne;
    QTest::newRow("half the exports") << QStringList { "libhalf_exports.so", one } << 0 << 1 << onlyOne;
    QTest::newRow("unresolved symbol") << QStringList { "libunresolved.so", one } << 0 << 1 << onlyOne;
    // TestTwo's create returns a null instance, so it is loaded by no name at all.
    QTest::newRow("null instance") << QStringList { "libtesttwo_plugin.so", one } << 1 << 1 << onlyOne;
    // TestTwo is loaded but reports itself switched off, so it is listed as loaded yet not shown.
    QTest::newRow("switched off") << QStringList { "libtesttwo_plugin.so", one } << 0 << 0
                                  << QStringList { "TestTwo", "TestOne" };
}

void tst_HomeScreenHost::skipsBrokenEntries()
{
    QFETCH(QStringList, libraries);
    QFETCH(int, twoNull);
    QFETCH(int, twoActivated);
    QFETCH(QStringList, loaded);

    // Starts from the default row at y 100 so only the two flags differ between rows.
    TestPluginBehaviour two = behaviour(100, twoActivated);
    two.nullInstance = twoNull;
    setBehaviour("libtesttwo_plugin.so", two);
    writeConfig(libraries);
    auto host = startHost();

    QCOMPARE(host->loadedPlugins(), loaded);
    // Every row ends with TestOne as the only plugin on screen.
    QCOMPARE(host->shownPlugins(), QStringList { QStringLiteral("TestOne") });
    QVERIFY(pluginLog().contains(QStringLiteral("TestOne activate")));
    // Nothing of a plugin that is not shown is built.
    for (const QString &line : pluginLog()) {
        // The "create null" ending is accepted for the null-instance row, while geometry,
        // initialize and activate lines for TestTwo fail the test.
        QVERIFY2(!line.startsWith(QLatin1String("TestTwo")) || line.endsWith(QLatin1String("create"))
                         || line.endsWith(QLatin1String("create null"))
                         || line.endsWith(QLatin1String("isActivated")),
                 qPrintable(line));
    }
}

void tst_HomeScreenHost::hidesPluginWithoutRectangle()
{
    // A width of zero makes the requested rectangle empty.
    TestPluginBehaviour one = behaviour(40);
    one.width = 0;
    setBehaviour("libtestone_plugin.so", one);
    writeConfig({ "libtestone_plugin.so", "libtesttwo_plugin.so" });
    auto host = startHost();

    // The plugin is still activated; only its container stays hidden.
    QVERIFY(pluginLog().contains(QStringLiteral("TestOne activate")));
    QVERIFY(host->container(QStringLiteral("TestOne"))->isHidden());
    QCOMPARE(host->shownPlugins(), QStringList { QStringLiteral("TestTwo") });
    // Focus goes to the first plugin that is actually shown.
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestTwo"));
}

void tst_HomeScreenHost::refusesLibraryPaths_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("loads");

    // An absolute path inside the plugin folder is accepted.
    QTest::newRow("absolute, in the plugin folder") << pluginDir() + "/libtesttwo_plugin.so" << true;
    QTest::newRow("absolute, in the library folder") << QStringLiteral(VYN_TEST_LIB_DIR "/libtesttwo_plugin.so") << true;
    // The path leaves the plugin folder by .. and enters it again by its own name, so it resolves
    // to the same folder and loads.
    QTest::newRow("absolute, leaving the folder with ..")
            << pluginDir() + "/../" + QFileInfo(pluginDir()).fileName() + "/libtesttwo_plugin.so" << true;
    // A marker replaced in the test function by a copy in another temporary folder, because a
    // folder made in the _data function would be gone by then.
    QTest::newRow("absolute, elsewhere") << QStringLiteral("OUTSIDE") << false;
    QTest::newRow("absolute, missing") << pluginDir() + "/libmissing_plugin.so" << false;
    // A relative path with a folder part is refused even though it points into the working
    // directory.
    QTest::newRow("relative with a folder") << QStringLiteral("./libtesttwo_plugin.so") << false;
    QTest::newRow("parent folder") << QStringLiteral("..") << false;
}

void tst_HomeScreenHost::refusesLibraryPaths()
{
    QFETCH(QString, library);
    QFETCH(bool, loads);

    // A copy of a good plugin outside every trusted folder.
    QTemporaryDir elsewhere;
    // The copy lives only as long as elsewhere, which outlasts the host started below.
    if (library == QLatin1String("OUTSIDE")) {
        library = elsewhere.filePath(QStringLiteral("libtesttwo_plugin.so"));
        QVERIFY(QFile::copy(QStringLiteral(VYN_TEST_LIB_DIR "/libtesttwo_plugin.so"), library));
    }
    // writeConfig writes name sections only for the three standard file names, so the entry as
    // given gets its own Name=TestTwo section appended.
    writeConfig({ library, "libtestone_plugin.so" });
    QByteArray text = m_device->readFile(QString::fromLatin1(configPath));
    text += "[" + library.toUtf8() + "]\nName=TestTwo\n";
    QVERIFY(m_device->writeFile(QString::fromLatin1(configPath), text));
    // A refused entry must produce a warning starting with "skipping "; an expected message that
    // never comes fails the test.
    if (!loads)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^skipping ")));
    auto host = startHost();

    // TestOne must load in every row, so a refused entry never stops the rest of the list.
    QCOMPARE(host->loadedPlugins().contains(QStringLiteral("TestTwo")), loads);
    QVERIFY(host->loadedPlugins().contains(QStringLiteral("TestOne")));
}

void tst_HomeScreenHost::placesNonsenseGeometryNowhere_data()
{
    QTest::addColumn<QRect>("rect");

    // Each rectangle leaves the 320 pixel wide screen: x at -20, a size of 1 << 30 (1073741824)
    // both ways, y at 5000, or x 300 plus width 160 reaching 460.
    QTest::newRow("negative") << QRect(-20, 40, 160, 40);
    QTest::newRow("huge") << QRect(0, 40, 1 << 30, 1 << 30);
    QTest::newRow("below the screen") << QRect(0, 5000, 160, 40);
    QTest::newRow("partly off the right edge") << QRect(300, 40, 160, 40);
}

void tst_HomeScreenHost::placesNonsenseGeometryNowhere()
{
    QFETCH(QRect, rect);

    // The row's y goes through behaviour, and the other three values are set field by field.
    TestPluginBehaviour one = behaviour(rect.y());
    one.x = rect.x();
    one.width = rect.width();
    one.height = rect.height();
    setBehaviour("libtestone_plugin.so", one);
    writeConfig({ "libtestone_plugin.so", "libtesttwo_plugin.so" });
    // The host must warn with a message naming TestOne and saying "outside the screen"; without it
    // the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("TestOne.*outside the screen")));
    auto host = startHost();

    // The plugin with the refused rectangle stays hidden and the next shown plugin takes the
    // focus.
    QVERIFY(host->container(QStringLiteral("TestOne"))->isHidden());
    QCOMPARE(host->shownPlugins(), QStringList { QStringLiteral("TestTwo") });
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestTwo"));
}

void tst_HomeScreenHost::routesKeys_data()
{
    // oneConsumes is a mask of the keys TestOne keeps, and oneFocus the focus point it reports.
    QTest::addColumn<uint>("oneConsumes");
    QTest::addColumn<QPoint>("oneFocus");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("calls");

    // TestOne sits at y 40, TestTwo at y 100; TestTwo is loaded first.
    const QString one = QStringLiteral("TestOne");
    const QString two = QStringLiteral("TestTwo");
    // A consumed key is logged by TestOne and goes no further.
    QTest::newRow("consumed key stays") << uint(TestKeyDown) << QPoint() << QList<int> { Qt::Key_Down } << one
                                        << QStringList { "TestOne key 4117 0" };
    // An unconsumed Down gives TestOne focusOut and TestTwo focusCenter, in that order.
    QTest::newRow("passed down moves on")
            << 0u << QPoint() << QList<int> { Qt::Key_Down } << two
            << QStringList { "TestOne key 4117 0", "TestOne focusOut", "TestTwo focusCenter" };
    QTest::newRow("passed right moves on")
            << 0u << QPoint() << QList<int> { Qt::Key_Right } << two
            << QStringList { "TestOne key 4116 0", "TestOne focusOut", "TestTwo focusCenter" };
    // TestOne's point 10,50 is 10,90 on screen; measured from TestTwo's top at y 100 it becomes
    // 10,-10.
    QTest::newRow("focus point carried across")
            << 0u << QPoint(10, 50) << QList<int> { Qt::Key_Down } << two
            << QStringList { "TestOne key 4117 0", "TestOne focusOut", "TestTwo focusAt 10,-10" };
    // On the way back TestOne gets 80,80, which is TestTwo's centre 80,120 on screen measured from
    // TestOne's top at y 40.
    QTest::newRow("down then up")
            << 0u << QPoint() << QList<int> { Qt::Key_Down, Qt::Key_Up } << one
            << QStringList { "TestOne key 4117 0", "TestOne focusOut", "TestTwo focusCenter", "TestTwo key 4115 0",
                             "TestTwo focusOut", "TestOne focusAt 80,80" };
    // With no plugin above, an unconsumed Up leaves the focus where it is and sends no focusOut.
    QTest::newRow("up at the top stays") << 0u << QPoint() << QList<int> { Qt::Key_Up } << one
                                         << QStringList { "TestOne key 4115 0" };
    QTest::newRow("left at the top stays") << 0u << QPoint() << QList<int> { Qt::Key_Left } << one
                                           << QStringList { "TestOne key 4114 0" };
    QTest::newRow("down at the bottom stays")
            << 0u << QPoint() << QList<int> { Qt::Key_Down, Qt::Key_Down } << two
            << QStringList { "TestOne key 4117 0", "TestOne focusOut", "TestTwo focusCenter", "TestTwo key 4117 0" };
    // Return reaches the plugin but never moves the focus, consumed or not.
    QTest::newRow("select passed on does not move") << 0u << QPoint() << QList<int> { Qt::Key_Return } << one
                                                    << QStringList { "TestOne key 4100 0" };
    // Enter is logged with the same code as Return.
    QTest::newRow("enter is select") << uint(TestKeySelect) << QPoint() << QList<int> { Qt::Key_Enter } << one
                                     << QStringList { "TestOne key 4100 0" };
    // Letter and function keys reach no plugin, so the log stays empty.
    QTest::newRow("other keys stay with the host") << 0u << QPoint() << QList<int> { Qt::Key_A, Qt::Key_F1 }
                                                   << one << QStringList();
}

void tst_HomeScreenHost::routesKeys()
{
    QFETCH(uint, oneConsumes);
    QFETCH(QPoint, oneFocus);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focus);
    QFETCH(QStringList, calls);

    TestPluginBehaviour one = behaviour(40);
    one.consumedKeys = oneConsumes;
    one.focusX = oneFocus.x();
    one.focusY = oneFocus.y();
    setBehaviour("libtestone_plugin.so", one);
    // TestTwo is listed first, so the focus on TestOne shows that screen order wins over load
    // order.
    writeConfig({ "libtesttwo_plugin.so", "libtestone_plugin.so" });
    auto host = startHost();
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestOne"));

    // Clears the loading calls so only the calls caused by the keys are compared.
    pluginLog().clear();
    for (int key : std::as_const(keys))
        QTest::keyClick(host.get(), Qt::Key(key));
    QCOMPARE(pluginLog(), calls);
    QCOMPARE(host->focusedPlugin(), focus);
}

void tst_HomeScreenHost::followsFrameworkChannel_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("calls");

    // TestOne is shown, TestTwo is switched off.
    const QStringList onlyOne { QStringLiteral("TestOne") };
    // Each row sends one message naming a plugin; TestOne starts shown and TestTwo switched off.
    const QByteArray activate(VynMessage::ActivatePlugin);
    const QByteArray deactivate(VynMessage::DeactivatePlugin);
    QTest::newRow("deactivate a shown plugin")
            << deactivate << namePayload("TestOne") << QStringList() << QStringList { "TestOne deactivate" };
    // A switched-off plugin was created at start, so activating it runs geometry, initialize and
    // activate but not create.
    QTest::newRow("activate a switched-off plugin")
            << activate << namePayload("TestTwo") << QStringList { "TestOne", "TestTwo" }
            << QStringList { "TestTwo geometry AREA", "TestTwo initialize", "TestTwo activate" };
    // Activating a plugin that is already shown places it again and activates it, without a second
    // initialize.
    QTest::newRow("activate a shown plugin again")
            << activate << namePayload("TestOne") << onlyOne
            << QStringList { "TestOne geometry AREA", "TestOne activate" };
    QTest::newRow("deactivate a hidden plugin") << deactivate << namePayload("TestTwo") << onlyOne << QStringList();
    // An unknown name, a missing or unreadable payload and an unrelated message all leave the
    // screen unchanged.
    QTest::newRow("unknown plugin") << activate << namePayload("Clock") << onlyOne << QStringList();
    QTest::newRow("no payload") << deactivate << QByteArray() << onlyOne << QStringList();
    QTest::newRow("garbled payload") << deactivate << QByteArray("\x7f\xff\xff\xfe", 4) << onlyOne << QStringList();
    QTest::newRow("other message") << QByteArray("hidePlugIn()") << namePayload("TestOne") << onlyOne
                                   << QStringList();
}

void tst_HomeScreenHost::followsFrameworkChannel()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, calls);

    // TestTwo reports itself switched off, so the host loads it without showing it.
    setBehaviour("libtesttwo_plugin.so", behaviour(100, 0));
    writeConfig({ "libtestone_plugin.so", "libtesttwo_plugin.so" });
    auto host = startHost();
    // Clears the loading calls so only the calls caused by the message are compared.
    pluginLog().clear();

    // The host hears the message in the same delivery as this listener.
    QCopChannel listener(VynChannel::HomeScreenFramework);
    QSignalSpy heard(&listener, &QCopChannel::received);
    QVERIFY(QCopChannel::send(VynChannel::HomeScreenFramework, message, payload));
    // Waiting for the listener stands in for waiting on the host, since both are served in the
    // same delivery.
    QTRY_COMPARE_WITH_TIMEOUT(heard.count(), 1, slowMachine);

    QCOMPARE(pluginLog(), withArea(calls, host->offeredArea()));
    QCOMPARE(host->shownPlugins(), shown);
    // shown.value(0) is an empty string when nothing is shown, so after TestOne is deactivated no
    // plugin may hold the focus.
    QCOMPARE(host->focusedPlugin(), shown.value(0));
}

void tst_HomeScreenHost::suspendsWhileHidden()
{
    setBehaviour("libtesttwo_plugin.so", behaviour(100, 0));
    writeConfig({ "libtestone_plugin.so", "libtesttwo_plugin.so" });
    auto host = startHost();
    // The window must really be exposed before hiding it, or the hide would not be a change in
    // visibility.
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get(), slowMachine));
    pluginLog().clear();

    host->hide();
    // Only the shown plugin is suspended; the switched-off TestTwo gets no call.
    QCOMPARE(pluginLog(), QStringList { "TestOne suspend 1" });
    host->show();
    QCOMPARE(pluginLog(), QStringList({ "TestOne suspend 1", "TestOne suspend 0" }));
    // A plugin switched on while the screen is away starts suspended.
    host->hide();
    pluginLog().clear();
    // Only the last call is checked, as activating the plugin logs several lines before the
    // suspend.
    QVERIFY(host->showPlugin(QStringLiteral("TestTwo")));
    QCOMPARE(pluginLog().last(), QStringLiteral("TestTwo suspend 1"));
}

void tst_HomeScreenHost::shutsDownLastFirst()
{
    setBehaviour("libtesttwo_plugin.so", behaviour(100, 0));
    writeConfig({ "libtestone_plugin.so", "libtesttwo_plugin.so", "libtestthree_plugin.so" });
    auto host = startHost();
    // QPointer turns null when the container is deleted, which shows that shutdown frees the
    // containers.
    QPointer<QWidget> container = host->container(QStringLiteral("TestOne"));
    pluginLog().clear();

    host->shutdown();
    // Plugins go down in reverse load order; TestTwo was never shown, so it gets destroy but no
    // deactivate.
    QCOMPARE(pluginLog(), QStringList({ "TestThree deactivate", "TestThree destroy", "TestTwo destroy",
                                        "TestOne deactivate", "TestOne destroy" }));
    QVERIFY(host->loadedPlugins().isEmpty());
    QVERIFY(container.isNull());

    // A second shutdown and the host's destruction must add nothing, so the log keeps exactly five
    // lines.
    host->shutdown();
    host.reset();
    QCOMPARE(pluginLog().size(), 5);
}

void tst_HomeScreenHost::siteOperations()
{
    writeConfig({ "libtestone_plugin.so", "libtesttwo_plugin.so" });
    auto host = startHost();
    // The site is the host's interface for one plugin, looked up by the plugin's name.
    HSPluginHost *site = host->site(QStringLiteral("TestOne"));
    QVERIFY(site);
    QWidget *container = site->containerWidget();
    QCOMPARE(container, host->container(QStringLiteral("TestOne")));
    QCOMPARE(site->screenWidget(), host.get());
    QCOMPARE(site->frameworkName(), QStringLiteral("TestOne"));

    QStringList names { QStringLiteral("stale") };
    // listPlugins replaces the list's contents, so "stale" must be gone.
    site->listPlugins(names);
    QCOMPARE(names, QStringList({ "TestOne", "TestTwo" }));

    // A null rectangle, one reaching x 400 past the 320 pixel edge, and an empty one from 0,0 to
    // -1,-1 are each refused with 0.
    QCOMPARE(site->requestGeometry(nullptr), 0);
    QRect outside(200, 10, 200, 20);
    QCOMPARE(site->requestGeometry(&outside), 0);
    QRect invalid(QPoint(0, 0), QPoint(-1, -1));
    QCOMPARE(site->requestGeometry(&invalid), 0);
    QCOMPARE(container->geometry(), QRect(0, 40, 160, 40));
    // Never over another shown plugin (TestTwo holds 0,100 160x40).
    QRect overTwo(100, 130, 50, 30);
    QCOMPARE(site->requestGeometry(&overTwo), 0);
    QCOMPARE(container->geometry(), QRect(0, 40, 160, 40));
    // Rows 150 to 179 lie below TestTwo's bottom at 139 and on screen, so the request is granted
    // and taken as given.
    QRect inside(10, 150, 100, 30);
    QCOMPARE(site->requestGeometry(&inside), 1);
    QCOMPARE(container->geometry(), inside);

    QCOMPARE(site->requestHide(), 1);
    QCOMPARE(host->shownPlugins(), QStringList { QStringLiteral("TestTwo") });
    pluginLog().clear();
    // requestDisplay places the plugin again, and the container goes back to the plugin's own
    // rectangle rather than the one granted before.
    QCOMPARE(site->requestDisplay(), 1);
    QCOMPARE(pluginLog(), withArea({ "TestOne geometry AREA" }, host->offeredArea()));
    QCOMPARE(host->shownPlugins(), QStringList({ "TestOne", "TestTwo" }));
    QCOMPARE(container->geometry(), QRect(0, 40, 160, 40));

    // A plugin switched off does not bring itself back.
    QVERIFY(host->hidePlugin(QStringLiteral("TestOne")));
    // Once the host has switched the plugin off, requestDisplay is refused and the container stays
    // hidden.
    QCOMPARE(site->requestDisplay(), 0);
    QVERIFY(container->isHidden());
}

void tst_HomeScreenHost::passesOverPluginsWithoutFocus()
{
    // Focus=false marks TestOne as not taking focus; the other two have default sections.
    QVERIFY(m_device->writeFile(QString::fromLatin1(configPath),
                                "[Plugins]\nList=libtestone_plugin.so;libtesttwo_plugin.so;libtestthree_plugin.so\n"
                                "[libtestone_plugin.so]\nName=TestOne\nFocus=false\n"
                                "[libtesttwo_plugin.so]\nName=TestTwo\n[libtestthree_plugin.so]\nName=TestThree\n"));
    auto host = startHost();
    // Shown, but the focus starts at the first plugin that takes it.
    QCOMPARE(host->shownPlugins(), QStringList({ "TestOne", "TestTwo", "TestThree" }));
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestTwo"));
    // Up from TestTwo finds only TestOne above, which does not take focus, so the focus stays and
    // the call returns 1.
    QCOMPARE(host->handleKey(HSKeyUp), 1);
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestTwo"));
    // Down moves the focus to TestThree, and the call returns 0.
    QCOMPARE(host->handleKey(HSKeyDown), 0);
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestThree"));
    // A plugin without focus cannot take the focus by asking either.
    QCOMPARE(host->site(QStringLiteral("TestOne"))->requestFocus(), 0);
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestThree"));
}

void tst_HomeScreenHost::freeAreaLayer_data()
{
    QTest::addColumn<int>("twoY");
    QTest::addColumn<bool>("layered");

    // TestOne covers y 40 to 79 and keeps every key; TestTwo (Area=free) asks for 40 rows at twoY.
    QTest::newRow("under the others") << 100 << false;
    QTest::newRow("above, no overlap") << 0 << false;
    QTest::newRow("over the others") << 60 << true;
}

void tst_HomeScreenHost::freeAreaLayer()
{
    QFETCH(int, twoY);
    QFETCH(bool, layered);

    TestPluginBehaviour one = behaviour(40);
    // TestOne keeps all four direction keys, so only the clear key can move the focus away.
    one.consumedKeys = TestKeyUp | TestKeyDown | TestKeyLeft | TestKeyRight;
    setBehaviour("libtestone_plugin.so", one);
    setBehaviour("libtesttwo_plugin.so", behaviour(twoY));
    // Area=free marks TestTwo; it is listed first, yet TestOne still gets the focus.
    QVERIFY(m_device->writeFile(QString::fromLatin1(configPath),
                                "[Plugins]\nList=libtesttwo_plugin.so;libtestone_plugin.so\n"
                                "[libtestone_plugin.so]\nName=TestOne\n"
                                "[libtesttwo_plugin.so]\nName=TestTwo\nArea=free\n"));
    auto host = startHost();
    QWidget *two = host->container(QStringLiteral("TestTwo"));
    QVERIFY(two);
    // The free-area plugin keeps its own rectangle even when that overlaps TestOne.
    QCOMPARE(two->geometry(), QRect(0, twoY, 160, 40));
    // The free-area plugin comes last, wherever it lies; as a layer it waits hidden.
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestOne"));
    QVERIFY(host->shownPlugins().contains(QStringLiteral("TestTwo")));
    QCOMPARE(two->isHidden(), layered);

    // The plugin with the focus keeps the direction keys: only the clear key moves on.
    QTest::keyClick(host.get(), Qt::Key_Down);
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestOne"));
    // Escape moves the focus to the free-area plugin and shows its container even as a layer.
    QTest::keyClick(host.get(), Qt::Key_Escape);
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestTwo"));
    QVERIFY(!two->isHidden());
    pluginLog().clear();
    // A second Escape brings the focus back and hides a layer again; exactly two calls are logged,
    // TestTwo's focusOut first.
    QTest::keyClick(host.get(), Qt::Key_Escape);
    QCOMPARE(host->focusedPlugin(), QStringLiteral("TestOne"));
    QCOMPARE(two->isHidden(), layered);
    QCOMPARE(pluginLog().size(), 2);
    QCOMPARE(pluginLog().first(), QStringLiteral("TestTwo focusOut"));
    QVERIFY(pluginLog().last().startsWith(QStringLiteral("TestOne focus")));

    // Switching TestOne off leaves the room to TestTwo, shown without the focus round.
    QVERIFY(QCopChannel::send(VynChannel::HomeScreenFramework, VynMessage::DeactivatePlugin,
                              namePayload(QStringLiteral("TestOne"))));
    // Channel messages are delivered asynchronously, so the focus is polled until it changes.
    QTRY_COMPARE_WITH_TIMEOUT(host->focusedPlugin(), QStringLiteral("TestTwo"), slowMachine);
    QVERIFY(!two->isHidden());
    // Switched on again, it takes the focus back and a layer waits hidden again.
    QVERIFY(QCopChannel::send(VynChannel::HomeScreenFramework, VynMessage::ActivatePlugin,
                              namePayload(QStringLiteral("TestOne"))));
    QTRY_COMPARE_WITH_TIMEOUT(host->focusedPlugin(), QStringLiteral("TestOne"), slowMachine);
    QCOMPARE(two->isHidden(), layered);
    // A child widget named "veil" must be hidden once the layer is back in its waiting state.
    QVERIFY(host->findChild<QWidget *>(QStringLiteral("veil"))->isHidden());
}

void tst_HomeScreenHost::headlessRun()
{
    // The missing library in the list must not keep the program from finishing normally.
    writeConfig({ "libtestone_plugin.so", "libmissing_plugin.so" });
    QTemporaryDir output;
    QVERIFY(output.isValid());
    const QString prefix = output.filePath(QStringLiteral("idle"));

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program reads the device root and the dump prefix from these variables and draws with
    // the offscreen platform.
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), m_device->root());
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), prefix);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-homescreen"),
               { QStringLiteral("--config"), QString::fromLatin1(configPath), QStringLiteral("--plugin-dir"),
                 pluginDir() });
    // Waits up to a minute for the program to finish on its own.
    QVERIFY(host.waitForFinished(60000));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());

    // The dump image must be 320x240, the size of the screen the program draws.
    QCOMPARE(ScreenDump::readImage(prefix).size(), QSize(320, 240));
    const QStringList lines = ScreenDump::readLines(prefix);
    QVERIFY2(lines.contains(QStringLiteral("TestOne active")), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(lines.contains(QStringLiteral("Vyn Mobile")));
    QVERIFY(lines.contains(QStringLiteral("[Menu] ... [Contacts]")));

    // Started with its output on a pipe whose reader has gone (a killed daemon's, a closed
    // terminal's; here "true" ends at once): the program runs on and ends as it would.
    QVERIFY(QFile::remove(prefix + QStringLiteral(".txt")));
    // Turns on debug messages under the vyn categories so the program writes output into the dead
    // pipe.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vyn.*.debug=true"));
    QProcess orphan;
    orphan.setProcessEnvironment(environment);
    // bash runs the words after "bash" as the command; both its output streams go into true, which
    // ends at once, and PIPESTATUS[0] returns the program's exit code rather than true's.
    orphan.start(QStringLiteral("/bin/bash"),
                 { QStringLiteral("-c"), QStringLiteral("\"$@\" 2>&1 | true; exit ${PIPESTATUS[0]}"), QStringLiteral("bash"),
                   QStringLiteral(VYN_TEST_BIN_DIR "/vyn-homescreen"), QStringLiteral("--config"),
                   QString::fromLatin1(configPath), QStringLiteral("--plugin-dir"), pluginDir() });
    QVERIFY(orphan.waitForFinished(60000));
    // Exit code 0 means the program ran to its end despite writes to a pipe with no reader.
    QCOMPARE(orphan.exitCode(), 0);
    QVERIFY(ScreenDump::readLines(prefix).contains(QStringLiteral("TestOne active")));
}

void tst_HomeScreenHost::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    // --help exits with 0 and mentions --plugin-dir; an unknown option exits with 1 and a stray
    // argument with 2, each naming the offending word.
    QTest::newRow("help") << QStringList { "--help" } << 0 << "--plugin-dir";
    QTest::newRow("unknown option") << QStringList { "--bogus" } << 1 << "bogus";
    QTest::newRow("stray argument") << QStringList { "extra" } << 2 << "extra";
}

void tst_HomeScreenHost::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), m_device->root());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-homescreen"), arguments);
    QVERIFY(host.waitForFinished(60000));
    QCOMPARE(host.exitCode(), exitCode);
    // Standard output and error are checked together, so the text may come on either.
    const QString text = QString::fromLocal8Bit(host.readAllStandardOutput() + host.readAllStandardError());
    QVERIFY2(text.contains(output), qPrintable(text));
}

void tst_HomeScreenHost::followsLanguageChange()
{
    writeConfig({ "libtestone_plugin.so" });
    auto host = startHost();
    // Before the change the soft keys read in English.
    QVERIFY(ScreenDump::lines(host.get()).contains(QStringLiteral("[Menu] ... [Contacts]")));
    pluginLog().clear();

    // The platform loads the new language's texts (ZApplication does it on the notice).
    QVERIFY(ZResource::loadLanguage(QStringLiteral("ar")));
    const QString arabicKeys = QString::fromUtf8("[القائمة] ... [الأسماء]");
    // The soft-key line is polled until it changes, printing the last dump on timeout.
    QTRY_VERIFY2_WITH_TIMEOUT(ScreenDump::lines(host.get()).contains(arabicKeys),
                 qPrintable(ScreenDump::lines(host.get()).join(QLatin1Char('|'))), slowMachine);
    // The plugins are placed afresh, once for the whole change, so they take the new direction.
    QCOMPARE(pluginLog().filter(QStringLiteral("TestOne geometry")).size(), 1);

    // The wait below holds the test until the English soft-key line is back, so later tests start
    // from it.
    ZResource::loadLanguage(QString());
    QTRY_VERIFY_WITH_TIMEOUT(ScreenDump::lines(host.get()).contains(QStringLiteral("[Menu] ... [Contacts]")), slowMachine);
}

void tst_HomeScreenHost::firstStartInTheDisplayLanguage()
{
    // A device root that has only the language setting: the host fills it from the image, the
    // translations with it, and shows its texts in that language from the start.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The device root holds only the language file under tmp, which sets LanguageType to ar.
    QDir().mkpath(root.filePath(QStringLiteral("tmp")));
    QFile language(root.filePath(QStringLiteral("tmp/vyn_system.cfg")));
    QVERIFY(language.open(QIODevice::WriteOnly));
    language.write("[SYS_SYSTEM_SET]\nLanguageType=ar\n");
    language.close();
    const QString prefix = root.filePath(QStringLiteral("idle"));

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), root.path());
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), prefix);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(environment);
    // No --config is given, so the program finds its config on its own; only the plugin folder is
    // passed.
    host.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-homescreen"), { QStringLiteral("--plugin-dir"), pluginDir() });
    QVERIFY(host.waitForFinished(60000));
    QCOMPARE(host.exitCode(), 0);
    const QStringList lines = ScreenDump::readLines(prefix);
    // The dump must show the soft keys in the configured language from the first frame.
    QVERIFY2(lines.contains(QString::fromUtf8("[القائمة] ... [الأسماء]")), qPrintable(lines.join(QLatin1Char('|'))));
}

// Runs every private slot with an application object, and the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_HomeScreenHost)
#include "tst_homescreenhost.moc"
