// hssetting_app: its list (order, titles, icons, entries left out), picking rows, the framework
// messages, and the program's arguments and exit statuses.
#include "testdevice.h"

#include <hsset_manager.h>
#include <qcopchannel.h>
#include <set_mainwidget.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zsoftkey.h>

#include <QProcess>
#include <QTemporaryFile>

namespace {

const char systemCatalogue[] = "/usr/SYSqtapp/homescreen/hssetting.xml";

// Builds one <Plugin> element. PluginPromptValue is always the name plus " title", which is why
// rows read "One title" and so on. An empty promptId gives an entry without a title id. extra is
// pasted as it stands just before </Plugin>, which is how flex and sub-prompt children are added.
QByteArray plugin(const QByteArray &name, const QByteArray &order, const QByteArray &path,
                  const QByteArray &promptId = "TXT_RID_TEST", const QByteArray &icon = QByteArray(),
                  const QByteArray &extra = QByteArray())
{
    return "<Plugin><PluginName>" + name + "</PluginName><PluginPromptID>" + promptId
            + "</PluginPromptID><PluginPromptValue>" + name + " title</PluginPromptValue><PluginIcon>" + icon
            + "</PluginIcon><Path>" + path + "</Path><DisplayOrder>" + order + "</DisplayOrder>" + extra + "</Plugin>";
}

// Reads the first sub-item text of each row in list order, so a test can compare every visible
// title in one QStringList.
QStringList titles(ZListBox *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->subItemText(0, 0);
    return result;
}

} // namespace

class tst_HSSetting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsAndPicking();
    void icons();
    void frameworkMessages();
    void emptyCatalogue();
    void clockRow();
    void languageChangeWhileOpen();
    void program_data();
    void program();

private:
    void writeCatalogue(const QByteArray &plugins);
    QStringList log() const;

    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<QTemporaryFile> m_log;
};

// The log file is named through VYN_TEST_SETTING_LOG; lines such as "show 1 Record Two" that log()
// reads back arrive in the file named there.
void tst_HSSetting::init()
{
    m_device = std::make_unique<TestDevice>();
    m_log = std::make_unique<QTemporaryFile>();
    // open() makes QTemporaryFile create the file and fix its name, and that name is what gets
    // exported.
    QVERIFY(m_log->open());
    qputenv("VYN_TEST_SETTING_LOG", QFile::encodeName(m_log->fileName()));
}

void tst_HSSetting::cleanup()
{
    // Called while the environment variable and the device still exist, so whatever the manager
    // still holds goes before they do.
    HSSET_Manager::release();
    qunsetenv("VYN_TEST_SETTING_LOG");
    m_log.reset();
    m_device.reset();
}

void tst_HSSetting::writeCatalogue(const QByteArray &plugins)
{
    // Wraps the plugins in a <HomescreenSetting> root with no XML declaration; the file is written
    // inside the TestDevice at the device path.
    QVERIFY(m_device->writeFile(QString::fromLatin1(systemCatalogue), "<HomescreenSetting>" + plugins + "</HomescreenSetting>"));
}

QStringList tst_HSSetting::log() const
{
    // Opens the file again by name on each call, so every line written so far by any writer is
    // seen. A file that cannot be opened gives an empty list, and empty lines are dropped.
    QFile file(m_log->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void tst_HSSetting::rowsAndPicking()
{
    // Untitled has no title id and NotInstalled names a library that is not there, so neither gets
    // a row. Null's library loads but offers nothing, and its row stays. By DisplayOrder the rows
    // are One (1), Two (2), Three (3), Null (4); the two dropped entries also had order 2.
    writeCatalogue(plugin("Two", "2", "librecordtwo_setting.so") + plugin("One", "1", "librecordone_setting.so")
                   + plugin("Untitled", "2", "librecordone_setting.so", QByteArray())
                   + plugin("NotInstalled", "2", "libabsent_setting.so")
                   + plugin("Three", "3", "librecordone_setting.so") + plugin("Null", "4", "libnull_setting.so"));
    SET_MainWidget screen;
    ZListBox *list = screen.listBox();
    QCOMPARE(titles(list), QStringList({ "One title", "Two title", "Three title", "Null title" }));

    // Row 1 is Two. The number after "show" is the library's count of descriptors made so far, so
    // the first opening logs 1.
    screen.slotListItemClicked(1);
    QVERIFY(log().contains(QStringLiteral("show 1 Record Two")));
    // Past the untitled and the missing entries, rows still open their own.
    screen.slotListItemClicked(2);
    QVERIFY(log().contains(QStringLiteral("show 1 Record One")));
    // A library that offers nothing opens nothing; bad rows are ignored.
    const int shows = log().filter(QStringLiteral("show")).size();
    // Row 3 is Null; -1 and 99 lie outside the four rows, so the count taken just above must not
    // change.
    screen.slotListItemClicked(3);
    screen.slotListItemClicked(-1);
    screen.slotListItemClicked(99);
    QCOMPARE(log().filter(QStringLiteral("show")).size(), shows);
    // Each opening works on a fresh descriptor.
    screen.slotListItemClicked(1);
    QVERIFY(log().contains(QStringLiteral("deleted 1 Record Two")));
    QVERIFY(log().contains(QStringLiteral("show 2 Record Two")));
}

void tst_HSSetting::icons()
{
    // Three icon values: a resource name, a one-character name and an absolute path to no file.
    // Only the first row may carry a pixmap.
    writeCatalogue(plugin("Icon", "1", "librecordone_setting.so", "TXT_RID_TEST", "hsset_azaan.g")
                   + plugin("Short", "2", "librecordone_setting.so", "TXT_RID_TEST", "x")
                   + plugin("Missing", "3", "librecordone_setting.so", "TXT_RID_TEST", "/nowhere.png"));
    SET_MainWidget screen;
    QCOMPARE(screen.listBox()->count(), 3);
    QVERIFY(!screen.listBox()->item(0)->pixmap(0).isNull());
    QVERIFY(screen.listBox()->item(1)->pixmap(0).isNull());
    QVERIFY(screen.listBox()->item(2)->pixmap(0).isNull());
}

void tst_HSSetting::frameworkMessages()
{
    // With FlexForPlugin -1 the switch is the key On in group G of /setup/switch.cfg. When it is
    // true the entry uses librecordtwo_setting.so and its title becomes Record Two.
    const QByteArray switched = "<FlexForPlugin>-1</FlexForPlugin><FlexLibPath>librecordtwo_setting.so</FlexLibPath>"
                                "<FlexFile>switch.cfg</FlexFile><FlexGroup>G</FlexGroup><FlexItem>On</FlexItem>";
    writeCatalogue(plugin("Plain", "1", "librecordone_setting.so")
                   + plugin("Switched", "2", "librecordone_setting.so", "TXT_RID_TEST", QByteArray(), switched));
    SET_MainWidget screen;
    ZListBox *list = screen.listBox();
    QCOMPARE(titles(list), QStringList({ "Plain title", "Switched title" }));

    // Row 1 is made current before the messages. Only row 1's second sub-text takes Analog or
    // Digital; row 0 stays empty.
    list->setCurrentItem(1);
    QCopChannel::send("VYN/HSFRAMEWORK", "analog");
    // QTRY_COMPARE waits because the QCop message is delivered through the event loop, not during
    // send().
    QTRY_COMPARE(list->item(1)->subItemText(1, 1), QStringLiteral("Analog"));
    QCopChannel::send("VYN/HSFRAMEWORK", "digital");
    QTRY_COMPARE(list->item(1)->subItemText(1, 1), QStringLiteral("Digital"));
    QCOMPARE(list->item(0)->subItemText(1, 1), QString());

    // A settings screen switched the entry: the list is filled again.
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/switch.cfg"), "[G]\nOn=true\n"));
    // switch.cfg is rewritten first so the rebuild reads On=true and the Switched row shows Record
    // Two.
    QCopChannel::send("VYN/HSFRAMEWORK", "activePlugIn()");
    QTRY_COMPARE(titles(list), QStringList({ "Plain title", "Record Two" }));
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/switch.cfg"), "[G]\nOn=false\n"));
    // An unknown message comes before deactivePlugIn() and must not stop the rebuild that follows.
    // That rebuild reads On=false, so the catalogue title comes back.
    QCopChannel::send("VYN/HSFRAMEWORK", "somethingElse");
    QCopChannel::send("VYN/HSFRAMEWORK", "deactivePlugIn()");
    QTRY_COMPARE(titles(list), QStringList({ "Plain title", "Switched title" }));
}

void tst_HSSetting::emptyCatalogue()
{
    // hostPath maps the device path to the host file, so removing it leaves the screen with no
    // catalogue at all.
    QVERIFY(QFile::remove(m_device->hostPath(QString::fromLatin1(systemCatalogue))));
    SET_MainWidget screen;
    screen.QWidget::show();
    QCOMPARE(screen.listBox()->count(), 0);
    QPointer<SET_MainWidget> guard(&screen);
    // F2 is pressed as Back; the screen must hide even with no rows.
    QTest::keyClick(&screen, Qt::Key_F2);
    QVERIFY(!screen.isVisible());
}

void tst_HSSetting::clockRow()
{
    // The catalogue's sub-prompt says digital, but vyn_idle.cfg has ClockMode=Analog, and row 1
    // must show Analog. The file's value wins.
    const QByteArray style = "<PluginSubPromptValue>digital</PluginSubPromptValue>";
    writeCatalogue(plugin("Azaan", "1", "librecordone_setting.so") + plugin("Clock", "2", "librecordtwo_setting.so",
                                                                              "TXT_RID_TEST", QByteArray(), style));
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), "[ClockPlugin]\nClockMode=Analog\n"));
    SET_MainWidget screen;
    ZListBox *list = screen.listBox();
    // Second row: Down and Return from the list open it.
    QCOMPARE(titles(list), QStringList({ "Azaan title", "Clock title" }));
    QCOMPARE(list->item(1)->subItemText(1, 1), QStringLiteral("Analog"));
    QCOMPARE(list->item(0)->subItemText(1, 1), QString());
    // Row 1 is the Clock entry on librecordtwo_setting.so, so its first descriptor is shown.
    screen.slotListItemClicked(1);
    QVERIFY(log().contains(QStringLiteral("show 1 Record Two")));
}

void tst_HSSetting::languageChangeWhileOpen()
{
    // A lone entry with DisplayOrder 2 still lands at row 0, which the checks below index.
    writeCatalogue(plugin("Clock", "2", "librecordtwo_setting.so", "TXT_RID_TEST", QByteArray(),
                          "<PluginSubPromptValue>digital</PluginSubPromptValue>"));
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), "[ClockPlugin]\nClockMode=Analog\n"));
    SET_MainWidget screen;
    screen.show();
    QCOMPARE(screen.mainWidgetTitle(), QStringLiteral("Homescreen Setting"));
    QCOMPARE(screen.listBox()->item(0)->subItemText(1, 1), QStringLiteral("Analog"));

    // The open screen's title, keys and rows all take the new language.
    QVERIFY(ZResource::loadLanguage(QStringLiteral("ar")));
    QTRY_COMPARE(screen.mainWidgetTitle(), QString::fromUtf8("إعدادات الشاشة الرئيسية"));
    QCOMPARE(screen.listBox()->item(0)->subItemText(1, 1), QString::fromUtf8("بعقارب"));
    QCOMPARE(screen.getSoftKey()->text(ZSoftKey::Right), QString::fromUtf8("رجوع"));
    // An empty language name brings back the default texts, so the English title returns.
    ZResource::loadLanguage(QString());
    QTRY_COMPARE(screen.mainWidgetTitle(), QStringLiteral("Homescreen Setting"));
}

// Each row gives the program's arguments, its exit code and a log line that must appear, or "" for
// no show at all. Every argument form exits with 255. Only a run with no arguments exits with 0.
void tst_HSSetting::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-p with a present name") << QStringList { "-p", "Two" } << 255 << "show 1 Record Two";
    QTest::newRow("-P with a present name") << QStringList { "-P", "Two" } << 255 << "show 1 Record Two";
    // In program()'s catalogue Clock also uses librecordtwo_setting.so, so it logs Record Two like
    // Two does.
    QTest::newRow("-p Clock") << QStringList { "-p", "Clock" } << 255 << "show 1 Record Two";
    QTest::newRow("-p with a missing name") << QStringList { "-p", "Nobody" } << 255 << "";
    QTest::newRow("-p without a name") << QStringList { "-p" } << 255 << "";
    QTest::newRow("another argument") << QStringList { "Two" } << 255 << "";
    QTest::newRow("the list") << QStringList() << 0 << "";
}

void tst_HSSetting::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, shown);
    writeCatalogue(plugin("One", "1", "librecordone_setting.so") + plugin("Two", "2", "librecordtwo_setting.so")
                   + plugin("Clock", "3", "librecordtwo_setting.so"));
    // The child gets VYN_HEADLESS_OUTPUT as a file prefix and VYN_HEADLESS_DELAY set to 50. The
    // list run's dump is read from prefix + ".txt".
    const QString prefix = m_device->root() + QStringLiteral("/shot");
    QProcess process;
    // systemEnvironment() includes VYN_TEST_SETTING_LOG set by qputenv in init, so the child's
    // libraries write to this test's log.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), prefix);
    environment.insert(QStringLiteral("VYN_HEADLESS_DELAY"), QStringLiteral("50"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VYN_TEST_BIN_DIR "/hssetting_app"), arguments);
    // Waits up to 30 seconds; a child still running fails the test.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QStringList lines = log();
    if (!shown.isEmpty()) {
        // On failure the message shows every log line joined by '|'.
        QVERIFY2(lines.contains(shown), qPrintable(lines.join(QLatin1Char('|'))));
        // The program deletes its descriptors before the libraries go.
        QCOMPARE(lines.last(), QStringLiteral("unloaded Record Two"));
    } else {
        // With no expected line, no log line may contain "show".
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("show")));
    }
    // Only the run without arguments leaves a dump. It must hold the screen title and the first
    // two row titles.
    if (arguments.isEmpty()) {
        QFile dump(prefix + QStringLiteral(".txt"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray text = dump.readAll();
        QVERIFY2(text.contains("Homescreen Setting") && text.contains("One title") && text.contains("Two title"),
                 text.constData());
    }
}

QTEST_MAIN(tst_HSSetting)
#include "tst_hssetting.moc"
