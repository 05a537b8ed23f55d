// The catalogue of settings libraries: order and filters, the feature switch, the libraries'
// failures, where libraries may come from, and when descriptors and libraries go.
#include "testdevice.h"

#include <hsset_pluginitem.h>

#include <QTemporaryDir>
#include <QTemporaryFile>

#include <dlfcn.h>

namespace {

// Device path of the catalogue every test but one writes.
const char systemCatalogue[] = "/usr/SYSqtapp/homescreen/hssetting.xml";
// Whenever this file exists, readCatalogue reads it in place of the system one, even when it is
// broken.
const char downloadCatalogue[] = "/vynlocal/download/appwrite/homescreen/hssetting.xml";

// Defaults to librecordone_setting.so and the title id TXT_RID_TEST_TITLE. The icon is always "/"
// + name + ".png", so Plain gives /Plain.png, as flexSwitch expects. extra goes just before
// </Plugin>, and an empty promptId makes an entry with no row.
QByteArray plugin(const QByteArray &name, const QByteArray &order, const QByteArray &path = "librecordone_setting.so",
                  const QByteArray &extra = QByteArray(), const QByteArray &promptId = "TXT_RID_TEST_TITLE")
{
    return "<Plugin><PluginName>" + name + "</PluginName><PluginPromptID>" + promptId
            + "</PluginPromptID><PluginPromptValue>" + name + " title</PluginPromptValue><PluginIcon>/" + name
            + ".png</PluginIcon><Path>" + path + "</Path><DisplayOrder>" + order + "</DisplayOrder>" + extra
            + "</Plugin>";
}

// Same wrapping as the application test, plus an XML declaration.
QByteArray catalogue(const QByteArray &plugins)
{
    return "<?xml version=\"1.0\"?><HomescreenSetting>" + plugins + "</HomescreenSetting>";
}

// pluginName() of each entry, in the order readCatalogue left them.
QStringList names(const HSSET_PluginList &list)
{
    QStringList result;
    for (const auto &entry : list)
        result << entry->pluginName();
    return result;
}

using ShowHook = void (*)(void (*)(void *), void *);

} // namespace

// init gives every test a fresh device and log file, and cleanup drops both.
class tst_SettingsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void order_data();
    void order();
    void downloadCatalogueComesFirst();
    void flexSwitch_data();
    void flexSwitch();
    void libraryWithoutDescriptor_data();
    void libraryWithoutDescriptor();
    void descriptorsGoBeforeTheirLibrary();
    void descriptorReplacedWhileShowingLives();
    void untrustedLibraryPaths_data();
    void untrustedLibraryPaths();

private:
    QStringList log() const;
    std::unique_ptr<HSSET_PluginItem> entry(const QByteArray &pluginXml) const;

    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<QTemporaryFile> m_log;
};

void tst_SettingsCatalogue::init()
{
    m_device = std::make_unique<TestDevice>();
    m_log = std::make_unique<QTemporaryFile>();
    QVERIFY(m_log->open());
    qputenv("VYN_TEST_SETTING_LOG", QFile::encodeName(m_log->fileName()));
}

void tst_SettingsCatalogue::cleanup()
{
    qunsetenv("VYN_TEST_SETTING_LOG");
    m_log.reset();
    m_device.reset();
}

QStringList tst_SettingsCatalogue::log() const
{
    QFile file(m_log->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Parses one <Plugin> fragment and builds the entry from its root element. A fragment that does
// not parse gives nullptr.
std::unique_ptr<HSSET_PluginItem> tst_SettingsCatalogue::entry(const QByteArray &pluginXml) const
{
    QDomDocument document;
    if (!document.setContent(pluginXml))
        return nullptr;
    return std::make_unique<HSSET_PluginItem>(document.documentElement());
}

void tst_SettingsCatalogue::order_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("idleConfig");
    QTest::addColumn<QStringList>("expected");

    // B (order 1) comes first. A and C share order 3 and keep their catalogue order, so equal
    // orders are not reshuffled.
    QTest::newRow("orders 3, 1, 3") << catalogue(plugin("A", "3") + plugin("B", "1") + plugin("C", "3"))
                                    << QByteArray() << QStringList { "B", "A", "C" };
    QTest::newRow("Clock listed like the others") << catalogue(plugin("Clock", "1") + plugin("A", "2")) << QByteArray()
                                                  << QStringList { "Clock", "A" };
    // The [CustomizeSetting] group of vyn_idle.cfg is read by plugin name. A=false drops A, C=true
    // keeps C, and B, having no key, is kept.
    QTest::newRow("CustomizeSetting false drops, absent keeps")
            << catalogue(plugin("A", "1") + plugin("B", "2") + plugin("C", "3"))
            << QByteArray("[CustomizeSetting]\nA=false\nC=true\n") << QStringList { "B", "C" };
    // Plugin elements are found under any ancestors, not only as children of the root, and keep
    // document order.
    QTest::newRow("Plugin at any depth, in document order")
            << QByteArray("<r><g>" + plugin("A", "1") + "<h>" + plugin("B", "1") + "</h></g>" + plugin("C", "1") + "</r>")
            << QByteArray() << QStringList { "A", "B", "C" };
    // "x" and 99999999999, which lies beyond int, both count as 0, while -1 counts as -1. Sorted:
    // D (-1), B (0), C (0), A (1).
    QTest::newRow("order missing, text or too large counts as 0")
            << catalogue(plugin("A", "1") + plugin("B", "x") + plugin("C", "99999999999") + plugin("D", "-1"))
            << QByteArray() << QStringList { "D", "B", "C", "A" };
    QTest::newRow("empty file") << QByteArray() << QByteArray() << QStringList();
    // The first 120 bytes cut the document mid-element, so nothing at all is listed, not even A.
    QTest::newRow("truncated") << catalogue(plugin("A", "1") + plugin("B", "2")).left(120) << QByteArray()
                               << QStringList();
    // The explicit length of 22 keeps the embedded zero bytes, which a C string would cut off.
    QTest::newRow("not XML") << QByteArray("\x7f" "ELF\x01\x02 binary \0\0 data", 22) << QByteArray() << QStringList();
    // 100000 nested levels around a valid plugin must give no entries rather than be walked.
    QTest::newRow("deeply nested") << QByteArray(QByteArray("<a>").repeated(100000) + plugin("A", "1")
                                                 + QByteArray("</a>").repeated(100000))
                                   << QByteArray() << QStringList();
    // Though well formed and holding plugin A, a catalogue over 3 MiB must give no entries.
    QTest::newRow("huge") << catalogue(plugin("A", "1") + "<pad>" + QByteArray(3 * 1024 * 1024, 'x') + "</pad>")
                          << QByteArray() << QStringList();
}

void tst_SettingsCatalogue::order()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, idleConfig);
    QFETCH(QStringList, expected);
    QVERIFY(m_device->writeFile(QString::fromLatin1(systemCatalogue), content));
    if (!idleConfig.isEmpty())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), idleConfig));

    HSSET_PluginList list;
    // readCatalogue fills the list it is handed by reference.
    HSSET_PluginItem::readCatalogue(list);
    QCOMPARE(names(list), expected);
}

void tst_SettingsCatalogue::downloadCatalogueComesFirst()
{
    QVERIFY(m_device->writeFile(QString::fromLatin1(systemCatalogue), catalogue(plugin("System", "1"))));
    HSSET_PluginList list;
    HSSET_PluginItem::readCatalogue(list);
    QCOMPARE(names(list), QStringList { "System" });

    QVERIFY(m_device->writeFile(QString::fromLatin1(downloadCatalogue), catalogue(plugin("Download", "1"))));
    // Called again on the same list: it must hold only Download afterwards, so the old content is
    // replaced, not added to.
    HSSET_PluginItem::readCatalogue(list);
    QCOMPARE(names(list), QStringList { "Download" });

    // Present but broken: nothing, not the system's.
    QVERIFY(m_device->writeFile(QString::fromLatin1(downloadCatalogue), "<broken"));
    HSSET_PluginItem::readCatalogue(list);
    QCOMPARE(names(list), QStringList());
}

void tst_SettingsCatalogue::flexSwitch_data()
{
    QTest::addColumn<QByteArray>("flex");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("switchFile");
    QTest::addColumn<bool>("active");

    // FlexForPlugin 195 names key 195 in the [FlexBit] group of /usr/SYSqtapp/flexbit.cfg. The
    // entry is active only when that key is 1 and the FlexLibPath library gives a descriptor.
    const QByteArray flag195 = "<FlexForPlugin>195</FlexForPlugin><FlexLibPath>librecordtwo_setting.so</FlexLibPath>";
    const QByteArray byFile = "<FlexForPlugin>-1</FlexForPlugin><FlexLibPath>librecordtwo_setting.so</FlexLibPath>"
                              "<FlexFile>switch.cfg</FlexFile><FlexGroup>G</FlexGroup><FlexItem>On</FlexItem>";
    QTest::newRow("no switch") << QByteArray() << QByteArray("[FlexBit]\n195=1\n") << QByteArray() << false;
    QTest::newRow("flag on") << flag195 << QByteArray("[FlexBit]\n195=1\n") << QByteArray() << true;
    QTest::newRow("flag off") << flag195 << QByteArray("[FlexBit]\n195=0\n") << QByteArray() << false;
    QTest::newRow("flag unknown") << flag195 << QByteArray("[FlexBit]\n7=1\n") << QByteArray() << false;
    // "many" with key 0 set to 1 stays inactive, so a non-number is not read as bit 0.
    QTest::newRow("flag not a number") << QByteArray(flag195).replace("195", "many") << QByteArray("[FlexBit]\n0=1\n")
                                       << QByteArray() << false;
    QTest::newRow("flag on, library missing")
            << QByteArray(flag195).replace("librecordtwo", "libabsent") << QByteArray("[FlexBit]\n195=1\n")
            << QByteArray() << false;
    QTest::newRow("flag on, library gives none")
            << QByteArray(flag195).replace("librecordtwo", "libnull") << QByteArray("[FlexBit]\n195=1\n")
            << QByteArray() << false;
    QTest::newRow("file on") << byFile << QByteArray() << QByteArray("[G]\nOn=true\n") << true;
    QTest::newRow("file off") << byFile << QByteArray() << QByteArray("[G]\nOn=false\n") << false;
    QTest::newRow("file without the key") << byFile << QByteArray() << QByteArray("[G]\nOther=true\n") << false;
    // Without FlexItem there is no key to read, so On=true in the file does not matter.
    QTest::newRow("file entry without FlexItem") << QByteArray(byFile).replace("<FlexItem>On</FlexItem>", "")
                                                 << QByteArray() << QByteArray("[G]\nOn=true\n") << false;
    // FlexFile must be a bare name. "../setup/switch.cfg" is refused although it names the same
    // file that "file on" reads.
    QTest::newRow("FlexFile with a folder refused")
            << QByteArray(byFile).replace("switch.cfg", "../setup/switch.cfg") << QByteArray()
            << QByteArray("[G]\nOn=true\n") << false;
}

void tst_SettingsCatalogue::flexSwitch()
{
    QFETCH(QByteArray, flex);
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, switchFile);
    QFETCH(bool, active);
    if (!flags.isEmpty())
        QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/flexbit.cfg"), flags));
    if (!switchFile.isEmpty())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/switch.cfg"), switchFile));

    // The entry's own Path is always librecordone. When it is active, the title and descriptor
    // come from librecordtwo and the icon path is empty.
    auto item = entry(plugin("Plain", "1", "librecordone_setting.so", flex));
    QVERIFY(item);
    QCOMPARE(item->isFlexActive(nullptr), active);
    QCOMPARE(item->getPromptText(nullptr), active ? QStringLiteral("Record Two") : QStringLiteral("Plain title"));
    QCOMPARE(item->getIconPath(nullptr), active ? QString() : QStringLiteral("/Plain.png"));
    item->loadSettingInfo(nullptr);
    QVERIFY(item->descriptor());
    // The descriptor's title tells which library it came from: Record Two only when the switch is
    // active.
    QCOMPARE(item->descriptor()->getSettingTitle(), active ? QStringLiteral("Record Two") : QStringLiteral("Record One"));
}

void tst_SettingsCatalogue::libraryWithoutDescriptor_data()
{
    QTest::addColumn<QByteArray>("path");
    // Four ways for a library to give no descriptor: no file, a file that is not a library, no
    // getSettingInfo export, and an export that returns null.
    QTest::newRow("cannot be opened") << QByteArray("libabsent_setting.so");
    QTest::newRow("not a library") << QByteArray("/etc/hostname");
    QTest::newRow("lacks the export") << QByteArray("libnoexport_setting.so");
    QTest::newRow("returns null") << QByteArray("libnull_setting.so");
}

void tst_SettingsCatalogue::libraryWithoutDescriptor()
{
    QFETCH(QByteArray, path);
    auto item = entry(plugin("Broken", "1", path));
    // The prompt text still comes from the catalogue, so the row stays. Loading and reloading
    // leave no descriptor, and showing returns false.
    QCOMPARE(item->getPromptText(nullptr), QStringLiteral("Broken title"));
    item->loadSettingInfo(nullptr);
    QVERIFY(!item->descriptor());
    item->reloadSettingInfo(nullptr);
    QVERIFY(!item->descriptor());
    QVERIFY(!item->showSettingWidget(nullptr));
    // Without a title id the entry has no row.
    auto untitled = entry(plugin("Broken", "1", path, QByteArray(), QByteArray()));
    QCOMPARE(untitled->getPromptText(nullptr), QString());
}

void tst_SettingsCatalogue::descriptorsGoBeforeTheirLibrary()
{
    // The log shows the second load doing nothing, since only "created 1" follows it. Each reload
    // deletes the old descriptor before making the next one. The show uses descriptor 3.
    // Destroying the item deletes descriptor 3 before the library is unloaded.
    auto item = entry(plugin("One", "1"));
    item->loadSettingInfo(nullptr);
    item->loadSettingInfo(nullptr);
    item->reloadSettingInfo(nullptr);
    item->reloadSettingInfo(nullptr);
    QVERIFY(item->showSettingWidget(nullptr));
    item.reset();
    QCOMPARE(log(), QStringList({ "loaded Record One", "created 1 Record One", "deleted 1 Record One",
                                  "created 2 Record One", "deleted 2 Record One", "created 3 Record One",
                                  "show 3 Record One", "shown 3 Record One", "deleted 3 Record One",
                                  "unloaded Record One" }));
}

void tst_SettingsCatalogue::descriptorReplacedWhileShowingLives()
{
    // A framework message rebuilds the list while a screen runs: the switched entry fetches a
    // fresh descriptor for its title; the one showing must outlive its screen.
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/flexbit.cfg"), "[FlexBit]\n195=1\n"));
    // libnull alone would give nothing, but flag 195 is on and FlexLibPath names librecordone, so
    // the entry is active and its descriptor comes from librecordone.
    auto item = entry(plugin("Switched", "1", "libnull_setting.so",
                             "<FlexForPlugin>195</FlexForPlugin><FlexLibPath>librecordone_setting.so</FlexLibPath>"));
    item->loadSettingInfo(nullptr);
    QVERIFY(item->descriptor());

    // RTLD_NOLOAD returns a handle only for a library already loaded, here by loadSettingInfo. The
    // dlclose below drops only this extra reference.
    void *handle = dlopen(VYN_TEST_LIB_DIR "/librecordone_setting.so", RTLD_LAZY | RTLD_NOLOAD);
    QVERIFY(handle);
    auto setHook = reinterpret_cast<ShowHook>(dlsym(handle, "testSettingSetShowHook"));
    QVERIFY(setHook);
    // While descriptor 1 is showing, the hook calls getPromptText on the item, and the log shows
    // "created 2" at that point. Descriptor 1 still logs "shown" and is deleted only afterwards,
    // then 2 is deleted, then the library is unloaded.
    setHook([](void *data) { static_cast<HSSET_PluginItem *>(data)->getPromptText(nullptr); }, item.get());
    QVERIFY(item->showSettingWidget(nullptr));
    // Cleared before the item is destroyed, so the library no longer holds a pointer to it.
    setHook(nullptr, nullptr);
    dlclose(handle);
    item.reset();

    QCOMPARE(log(), QStringList({ "loaded Record One", "created 1 Record One", "show 1 Record One",
                                  "created 2 Record One", "shown 1 Record One", "deleted 1 Record One",
                                  "deleted 2 Record One", "unloaded Record One" }));
}

void tst_SettingsCatalogue::untrustedLibraryPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loads");
    // Only a bare name, or an absolute path that resolves inside VYN_TEST_LIB_DIR, loads. A
    // relative path with any folder is refused even when it would reach the library folder. So are
    // a bare name found only in the download folder, a link in the temporary folder, and the empty
    // path.
    QTest::newRow("bare name in the library folder") << "librecordone_setting.so" << true;
    QTest::newRow("absolute path inside the library folder") << VYN_TEST_LIB_DIR "/librecordone_setting.so" << true;
    QTest::newRow("inside, through ..") << VYN_TEST_LIB_DIR "/../lib/librecordone_setting.so" << true;
    QTest::newRow("in /tmp") << "@tmp/evil.so" << false;
    QTest::newRow("relative with ..") << "../x.so" << false;
    QTest::newRow("relative into the library folder") << "../lib/librecordone_setting.so" << false;
    QTest::newRow("relative with a folder") << "lib/librecordone_setting.so" << false;
    QTest::newRow("absolute in the download folder") << "@download/libevil_setting.so" << false;
    QTest::newRow("bare name only in the download folder") << "libevil_setting.so" << false;
    QTest::newRow("link in /tmp to a library outside") << "@tmp/link.so" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_SettingsCatalogue::untrustedLibraryPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, loads);
    // Copies of a real settings library where applications can write.
    const QString library = QStringLiteral(VYN_TEST_LIB_DIR "/librecordone_setting.so");
    // The XXXXXX is replaced by a unique suffix, and the folder is removed when tmp goes out of
    // scope.
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/vyn-evil-XXXXXX"));
    QVERIFY(QFile::copy(library, tmp.filePath(QStringLiteral("evil.so"))));
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("evil.so")), tmp.filePath(QStringLiteral("link.so"))));
    // The download copy is put in the host folder behind the device path, where a bare name might
    // otherwise be looked up.
    const QString download = m_device->hostPath(QStringLiteral("/vynlocal/download/appwrite/homescreen"));
    QVERIFY(QDir().mkpath(download));
    QVERIFY(QFile::copy(library, download + QStringLiteral("/libevil_setting.so")));
    // @tmp and @download in the row's path become the real folders made above.
    path.replace(QStringLiteral("@tmp"), tmp.path()).replace(QStringLiteral("@download"), download);

    // Each path is tried twice: once as the entry's Path, and once as FlexLibPath with flag 195 on
    // while Path names a missing library. Either way, whatever loads must come from the path under
    // test.
    for (const char *child : { "Path", "FlexLibPath" }) {
        QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/flexbit.cfg"), "[FlexBit]\n195=1\n"));
        const QByteArray flex = QByteArray(child) == "FlexLibPath"
                ? "<FlexForPlugin>195</FlexForPlugin><FlexLibPath>" + path.toUtf8() + "</FlexLibPath>"
                : QByteArray();
        auto item = entry(plugin("Hostile", "1", flex.isEmpty() ? path.toUtf8() : QByteArray("libabsent.so"), flex));
        item->loadSettingInfo(nullptr);
        QCOMPARE(item->descriptor() != nullptr, loads);
        // The item is destroyed before the log is read, so the unload has happened. resize(0)
        // empties the log for the next pass.
        item.reset();
        // Every copy is librecordone, so "loaded Record One" appears exactly when some copy was
        // loaded.
        QCOMPARE(log().contains(QStringLiteral("loaded Record One")), loads);
        QVERIFY(m_log->resize(0));
    }
}

QTEST_MAIN(tst_SettingsCatalogue)
#include "tst_settingscatalogue.moc"
