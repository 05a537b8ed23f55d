/*
 * Tests SETUP_SET_Manager, ZConfig and IniFile on a fresh test device per test. Values set on a
 * manager reach disk only through commit, and a manager opened read-only (second argument true)
 * never writes. The tests check that commit merges with keys stored by other writers or by lines
 * it cannot parse, that it refuses files past IniFile::largestFile, and that it replaces a planted
 * link. Readers must see every rewrite. Two helper processes writing the same file at once must
 * lose nothing.
 */
#include <am_alarmserver.h>
#include <inifile.h>
#include <setup_set_manager.h>
#include <setup_utility.h>
#include <zconfig.h>

#include "testdevice.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SetupSetManager : public QObject
{
    Q_OBJECT

private slots:
    // A new device per test, so files from one test never reach the next.
    void init() { m_device = std::make_unique<TestDevice>(false); }
    void cleanup() { m_device.reset(); }

    void textsRoundTrip_data();
    void textsRoundTrip();
    void keepsWriteOrder();
    void numbersAndBooleans_data();
    void numbersAndBooleans();
    void badFilesReadAsDefaults_data();
    void badFilesReadAsDefaults();
    void commitMergesOtherWriters();
    void commitIfAbsentLetsOneWriterIn();
    void readsEveryRewrite();
    void commitReplacesAPlantedLink();
    void commitKeepsWhatItCannotParse();
    void oversizedFileIsNeverCut_data();
    void oversizedFileIsNeverCut();
    void registryRefusesAnAlarmPastItsLimit();
    void manyGroupsReadInLinearTime();
    void readOnlyManagerDoesNotWrite();
    void deviceRootMapping();
    void flexBits();
    void concurrentProcessesLoseNothing();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_SetupSetManager::textsRoundTrip_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "SETTINGS" << "Abu Dhabi";
    QTest::newRow("commas stay one text") << "SETTINGS" << "a, b,c";
    QTest::newRow("equals sign") << "SETTINGS" << "x=y";
    QTest::newRow("surrounding blanks") << "SETTINGS" << "  padded  ";
    QTest::newRow("quotes") << "SETTINGS" << "\"quoted\"";
    // A real line break and a backslash must survive the file's line-based format.
    QTest::newRow("line breaks") << "SETTINGS" << "one\ntwo\\three";
    QTest::newRow("unicode") << "SETTINGS" << QString::fromUtf8("أبو ظبي");
    QTest::newRow("empty") << "SETTINGS" << "";
    QTest::newRow("General group is a group like others") << "General" << "x";
}

void tst_SetupSetManager::textsRoundTrip()
{
    QFETCH(QString, group);
    QFETCH(QString, value);
    const QString path = QStringLiteral("/setup/roundtrip.cfg");
    SETUP_SET_Manager writer(path);
    writer.setSettingInfo(group, QStringLiteral("Key"), value);
    QVERIFY(writer.commit());

    // A read-only reader opened after the commit sees the value exactly, blanks and quotes
    // included.
    const SETUP_SET_Manager reader(path, true);
    QString read;
    QVERIFY(reader.getSettingInfo(group, QStringLiteral("Key"), read, QStringLiteral("default")));
    QCOMPARE(read, value);
    QCOMPARE(ZConfig(path, true).readEntry(group, QStringLiteral("Key")), value);
}

void tst_SetupSetManager::keepsWriteOrder()
{
    const QString path = QStringLiteral("/setup/order.cfg");
    SETUP_SET_Manager writer(path);
    const QStringList keys = { "Zulu", "Alpha", "Mike", "Bravo" };
    for (const QString &key : keys)
        writer.setSettingInfo(QStringLiteral("G"), key, key.toLower());
    QVERIFY(writer.commit());
    // Keys are written in the order they were set, not sorted.
    QCOMPARE(m_device->readFile(path), QByteArray("[G]\nZulu=zulu\nAlpha=alpha\nMike=mike\nBravo=bravo\n"));
    QCOMPARE(SETUP_SET_Manager(path, true).keys(QStringLiteral("G")), keys);
}

void tst_SetupSetManager::numbersAndBooleans_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("boolean");
    QTest::newRow("one") << QByteArray("1") << 1 << true;
    QTest::newRow("zero") << QByteArray("0") << 0 << false;
    // -7 is the default, so it shows for every text that is not an integer: "true", "False", "x1"
    // and the empty text.
    QTest::newRow("true") << QByteArray("true") << -7 << true;
    QTest::newRow("False") << QByteArray("False") << -7 << false;
    // "-3" reads as true and only "0" as false, while "False" is matched regardless of case.
    QTest::newRow("negative") << QByteArray("-3") << -3 << true;
    QTest::newRow("garbage") << QByteArray("x1") << -7 << true;
    QTest::newRow("empty") << QByteArray("") << -7 << true;
}

void tst_SetupSetManager::numbersAndBooleans()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, number);
    QFETCH(bool, boolean);
    QVERIFY(m_device->writeFile("/setup/n.cfg", "[G]\nK=" + stored + "\n"));
    const SETUP_SET_Manager manager(QStringLiteral("/setup/n.cfg"), true);
    int readNumber = 0;
    manager.getSettingInfo(QStringLiteral("G"), QStringLiteral("K"), readNumber, -7);
    QCOMPARE(readNumber, number);
    bool readBool = false;
    // Texts that are no boolean fall back to the default (true here).
    manager.getSettingInfo(QStringLiteral("G"), QStringLiteral("K"), readBool, true);
    QCOMPARE(readBool, boolean);
}

void tst_SetupSetManager::badFilesReadAsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x7f", 9);
    QTest::newRow("truncated") << QByteArray("[SETTINGS]\nHGM_HSA_CI");
    QTest::newRow("no group") << QByteArray("Key=orphan\n");
    QTest::newRow("unterminated group") << QByteArray("[SETTINGS\nKey=x\n");
}

void tst_SetupSetManager::badFilesReadAsDefaults()
{
    QFETCH(QByteArray, content);
    const QString path = QStringLiteral("/setup/bad.cfg");
    QVERIFY(m_device->writeFile(path, content));
    const SETUP_SET_Manager manager(path, true);
    QString value;
    // A group that cannot be read returns false and yields the default.
    QVERIFY(!manager.getSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("Key"), value,
                                    QStringLiteral("fallback")));
    QCOMPARE(value, QStringLiteral("fallback"));

    // A missing file too.
    const SETUP_SET_Manager missing(QStringLiteral("/setup/none.cfg"), true);
    QVERIFY(!missing.getSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("Key"), value, QString()));
    QVERIFY(value.isEmpty());
}

void tst_SetupSetManager::commitMergesOtherWriters()
{
    const QString path = QStringLiteral("/setup/merge.cfg");
    SETUP_SET_Manager first(path);
    SETUP_SET_Manager second(path);
    first.setSettingInfo(QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("1"));
    second.setSettingInfo(QStringLiteral("G"), QStringLiteral("B"), QStringLiteral("2"));
    // Both managers were opened before either wrote, yet the second commit keeps A from the first.
    QVERIFY(first.commit());
    QVERIFY(second.commit());

    const ZConfig config(path, true);
    QCOMPARE(config.readEntry(QStringLiteral("G"), QStringLiteral("A")), QStringLiteral("1"));
    QCOMPARE(config.readEntry(QStringLiteral("G"), QStringLiteral("B")), QStringLiteral("2"));
}

void tst_SetupSetManager::commitReplacesAPlantedLink()
{
    // A link where a settings file is kept, pointing at a file of the user's: the commit
    // writes a private file of its own in the link's place and leaves that file alone.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("precious"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[G]\nA=mine\n");
    }
    const QString path = QStringLiteral("/setup/linked.cfg");
    const QString hostPath = m_device->hostPath(path);
    QVERIFY(QDir().mkpath(QFileInfo(hostPath).absolutePath()));
    // The device's settings path is now a link to the file outside it.
    QVERIFY(QFile::link(victim, hostPath));

    SETUP_SET_Manager manager(path);
    manager.setSettingInfo(QStringLiteral("G"), QStringLiteral("B"), QStringLiteral("2"));
    QVERIFY(manager.commit());
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[G]\nA=mine\n"));
    QVERIFY(!QFileInfo(hostPath).isSymLink());
    // The new file grants neither group nor others any read permission.
    QCOMPARE(QFileInfo(hostPath).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(ZConfig(path, true).readEntry(QStringLiteral("G"), QStringLiteral("B")), QStringLiteral("2"));
}

void tst_SetupSetManager::commitIfAbsentLetsOneWriterIn()
{
    // Both opened before either wrote: each sees the key missing, the file decides.
    const QString path = QStringLiteral("/setup/once.cfg");
    SETUP_SET_Manager first(path);
    SETUP_SET_Manager second(path);
    first.setSettingInfo(QStringLiteral("Shown"), QStringLiteral("k"), QStringLiteral("first"));
    second.setSettingInfo(QStringLiteral("Shown"), QStringLiteral("k"), QStringLiteral("second"));
    bool present = true;
    // The first commit finds the key missing on disk, writes it and reports present as false.
    QVERIFY(first.commitIfAbsent(QStringLiteral("Shown"), QStringLiteral("k"), &present));
    QVERIFY(!present);
    // The second sees the key that the first wrote, so it writes nothing and the value stays
    // "first".
    QVERIFY(!second.commitIfAbsent(QStringLiteral("Shown"), QStringLiteral("k"), &present));
    QVERIFY(present);
    QCOMPARE(ZConfig(path, true).readEntry(QStringLiteral("Shown"), QStringLiteral("k")), QStringLiteral("first"));
}

void tst_SetupSetManager::readsEveryRewrite()
{
    // Readings are kept only for files that have not changed for a while, so a file rewritten in
    // place with the same size, possibly within one step of the file clock, is read afresh; and
    // a kept reading is dropped by a rewrite, whose change time nobody can set back.
    const QString path = QStringLiteral("/setup/reread.cfg");
    // Rewrites in place with the same length and restores the old modification time, so size and
    // time stay the same and only the content differs.
    auto rewrite = [this, &path](const QByteArray &value) {
        QFile file(m_device->hostPath(path));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        QVERIFY(file.resize(0));
        // "[G]\nK=" is 6 bytes and the closing "\n" is 1, which gives 7 plus the value.
        QCOMPARE(file.write("[G]\nK=" + value + "\n"), qint64(7 + value.size()));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    auto read = [&path] { return ZConfig(path, true).readEntry(QStringLiteral("G"), QStringLiteral("K")); };

    QVERIFY(m_device->writeFile(path, "[G]\nK=aaaa\n"));
    QCOMPARE(read(), QStringLiteral("aaaa"));
    rewrite("bbbb");
    QCOMPARE(read(), QStringLiteral("bbbb"));

    // Settled: this reading is kept, and the next rewrite still shows.
    QTest::qWait(3100);
    QCOMPARE(read(), QStringLiteral("bbbb"));
    QCOMPARE(read(), QStringLiteral("bbbb"));
    rewrite("cccc");
    QCOMPARE(read(), QStringLiteral("cccc"));
    SETUP_SET_Manager writer(path);
    writer.setSettingInfo(QStringLiteral("G"), QStringLiteral("K"), QStringLiteral("dddd"));
    QVERIFY(writer.commit());
    QCOMPARE(read(), QStringLiteral("dddd"));
    QVERIFY(QFile::remove(m_device->hostPath(path)));
    // Once the file is removed, the read yields an empty value.
    QCOMPARE(read(), QString());
}

void tst_SetupSetManager::commitKeepsWhatItCannotParse()
{
    // Keys another writer stored stay, even around lines that make no sense.
    const QString path = QStringLiteral("/setup/partial.cfg");
    QVERIFY(m_device->writeFile(path, "[SETTINGS]\nKeep=me\n\x01\x02 junk\n"));
    SETUP_SET_Manager writer(path);
    writer.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("New"), QStringLiteral("x"));
    QVERIFY(writer.commit());
    const ZConfig config(path, true);
    QCOMPARE(config.readEntry(QStringLiteral("SETTINGS"), QStringLiteral("Keep")), QStringLiteral("me"));
    QCOMPARE(config.readEntry(QStringLiteral("SETTINGS"), QStringLiteral("New")), QStringLiteral("x"));
}

void tst_SetupSetManager::oversizedFileIsNeverCut_data()
{
    QTest::addColumn<int>("valueBytes");
    QTest::addColumn<bool>("committed");

    // A file past the limit is not rewritten from its beginning; a change that would take a
    // file past it is refused; below it, all as before.
    QTest::newRow("file already past the limit") << int(IniFile::largestFile + 1000) << false;
    // The file is just under the limit, and the 200-character TimeFormat would carry it past.
    QTest::newRow("change would pass the limit") << int(IniFile::largestFile - 100) << false;
    QTest::newRow("well below") << 1000 << true;
}

void tst_SetupSetManager::oversizedFileIsNeverCut()
{
    QFETCH(int, valueBytes);
    QFETCH(bool, committed);

    const QString path = QStringLiteral("/setup/vyn_datetime.cfg");
    const QByteArray before = "[Big]\nValue=" + QByteArray(valueBytes, 'x') + "\n[Kept]\nKey=end\n";
    QVERIFY(m_device->writeFile(path, before));
    SETUP_SET_Manager writer(path);
    writer.setSettingInfo(QStringLiteral("DateTime"), QStringLiteral("TimeFormat"), QString(200, QLatin1Char('1')));
    if (!committed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not rewritten|refused")));
    QCOMPARE(writer.commit(), committed);
    QFile file(m_device->hostPath(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    if (!committed) {
        QVERIFY(after == before);
        return;
    }
    // Below the limit the big group, the last group and the new key all stay.
    QVERIFY(after.contains("[Big]\nValue=" + QByteArray(valueBytes, 'x') + '\n'));
    QVERIFY(after.contains("[Kept]\nKey=end\n"));
    QVERIFY(after.contains("TimeFormat=" + QByteArray(200, '1')));
}

void tst_SetupSetManager::registryRefusesAnAlarmPastItsLimit()
{
    // 64 KiB of data an alarm: past what the registry file holds, the next alarm is refused
    // (an error to the caller) and every alarm stored before keeps its data whole.
    const QUuid app = QUuid::createUuid();
    const QByteArray data(64 * 1024, 'd');
    int stored = 0;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    // At most 80 alarms, each one second apart and a day ahead, stopping at the first addAlarm
    // that returns nonzero.
    for (int i = 0; i < 80; ++i) {
        const QUuid owner = QUuid::createUuid();
        if (AM_AlarmServer::addAlarm(owner, QDateTime::currentDateTimeUtc().addDays(1).addSecs(i), i, 0, data, app) != 0)
            break;
        ++stored;
    }
    // Some alarms must fit and some must be refused: between 11 and 79 stored.
    QVERIFY2(stored > 10 && stored < 80, qPrintable(QString::number(stored)));
    const QList<AM_Alarm> alarms = AM_AlarmServer::alarms();
    QCOMPARE(alarms.size(), stored);
    for (const AM_Alarm &alarm : alarms) {
        QCOMPARE(alarm.data, data);
        QCOMPARE(alarm.secondId, app);
    }
}

void tst_SetupSetManager::manyGroupsReadInLinearTime()
{
    // 400,000 one-key groups and a group of 100,000 keys: each line looked up among all
    // groups (and keys) before, a 1 MB registry of 80,000 groups took 35 s and this would take
    // a quarter of an hour, past the test's time limit; read in one pass it takes a moment.
    QByteArray text;
    for (int i = 0; i < 400000; ++i)
        text += "[Alarm-" + QByteArray::number(i) + "]\nAppId=x\n";
    text += "[Wide]\n";
    for (int i = 0; i < 100000; ++i)
        text += "Key" + QByteArray::number(i) + '=' + QByteArray::number(i) + '\n';
    const IniFile ini = IniFile::parse(text);
    // 400,000 alarm groups plus "Wide".
    QCOMPARE(ini.groups().size(), 400001);
    QString value;
    QVERIFY(ini.value(QStringLiteral("Alarm-399999"), QStringLiteral("AppId"), &value) && value == QLatin1String("x"));
    QCOMPARE(ini.keys(QStringLiteral("Wide")).size(), 100000);
    QVERIFY(ini.value(QStringLiteral("Wide"), QStringLiteral("Key99999"), &value) && value == QLatin1String("99999"));
    // Removing keeps the others found.
    IniFile edited = ini;
    edited.remove(QStringLiteral("Wide"), QStringLiteral("Key5"));
    // The out-pointer may be nullptr when only presence matters.
    QVERIFY(!edited.value(QStringLiteral("Wide"), QStringLiteral("Key5"), nullptr));
    QVERIFY(edited.value(QStringLiteral("Wide"), QStringLiteral("Key6"), &value) && value == QLatin1String("6"));
    QCOMPARE(edited.keys(QStringLiteral("Wide")).size(), 99999);
}

void tst_SetupSetManager::readOnlyManagerDoesNotWrite()
{
    SETUP_SET_Manager manager(QStringLiteral("/setup/ro.cfg"), true);
    manager.setSettingInfo(QStringLiteral("G"), QStringLiteral("K"), QStringLiteral("v"));
    // A read-only manager's commit fails and creates no file.
    QVERIFY(!manager.commit());
    QVERIFY(!QFile::exists(m_device->hostPath("/setup/ro.cfg")));
}

void tst_SetupSetManager::deviceRootMapping()
{
    const QString root = VynDevice::root();
    QCOMPARE(VynDevice::hostPath("/setup/x.cfg"), root + "/setup/x.cfg");
    // Idempotent: a host path inside the root stays as it is.
    QCOMPARE(VynDevice::hostPath(root + "/setup/x.cfg"), root + "/setup/x.cfg");
    QCOMPARE(VynDevice::hostPath("relative/x.cfg"), QStringLiteral("relative/x.cfg"));
    // The write-path variables name the root, never the host's real "/setup".
    QCOMPARE(qEnvironmentVariable("VYN_APP_WRITE_PATH"), root);
    QCOMPARE(qEnvironmentVariable("VYN_LOCAL_APP_WRITE_PATH"), root);
    // The variable already names the root, and the test expects the file there, not under a
    // doubled root.
    SETUP_SET_Manager manager(qEnvironmentVariable("VYN_LOCAL_APP_WRITE_PATH") + "/setup/mapped.cfg");
    manager.setSettingInfo(QStringLiteral("G"), QStringLiteral("K"), 5);
    QVERIFY(manager.commit());
    QVERIFY(QFile::exists(root + "/setup/mapped.cfg"));
}

void tst_SetupSetManager::flexBits()
{
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/flexbit.cfg", "[FlexBit]\n195=1\n395=0\n"));
    bool value = false;
    QVERIFY(SETUP_Utility::getFlexBit(195, value));
    QVERIFY(value);
    QVERIFY(SETUP_Utility::getFlexBit(395, value));
    QVERIFY(!value);
    value = true;
    // A bit missing from the file returns false and also sets the value to false.
    QVERIFY(!SETUP_Utility::getFlexBit(482, value));
    QVERIFY(!value);
}

void tst_SetupSetManager::concurrentProcessesLoseNothing()
{
    const int count = 200;
    const QString path = QStringLiteral("/setup/shared.cfg");
    SETUP_SET_Manager seed(path);
    seed.setSettingInfo(QStringLiteral("Seed"), QStringLiteral("Sentinel"), QStringLiteral("present"));
    QVERIFY(seed.commit());

    const QString program = QStringLiteral(VYN_TEST_BIN_DIR "/settings_hammer");
    QProcess first;
    QProcess second;
    // Each helper gets the file, a name and a count, and writes that many keys under that name.
    first.start(program, { path, QStringLiteral("first"), QString::number(count) });
    second.start(program, { path, QStringLiteral("second"), QString::number(count) });
    QVERIFY(first.waitForStarted());
    QVERIFY(second.waitForStarted());

    // Meanwhile a reader never sees a half-written file.
    int reads = 0;
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        const ZConfig config(path, true);
        QCOMPARE(config.readEntry(QStringLiteral("Seed"), QStringLiteral("Sentinel")), QStringLiteral("present"));
        ++reads;
        // The short waits keep the loop reading the file again and again until both processes
        // exit.
        first.waitForFinished(5);
        second.waitForFinished(1);
    }
    QVERIFY(reads > 0);
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    const SETUP_SET_Manager result(path, true);
    for (const QString &name : { QStringLiteral("first"), QStringLiteral("second") }) {
        int last = 0;
        // "Writers" holds the last index each helper reached, which must be 200.
        result.getSettingInfo(QStringLiteral("Writers"), name, last, 0);
        QCOMPARE(last, count);
        for (int i = 1; i <= count; ++i) {
            QString value;
            // Every key from both helpers is still present, with the comma kept inside the value.
            QVERIFY2(result.getSettingInfo(QStringLiteral("Keys"), QStringLiteral("%1_%2").arg(name).arg(i), value, QString()),
                     qPrintable(QStringLiteral("lost %1_%2").arg(name).arg(i)));
            QCOMPARE(value, QStringLiteral("value, with a comma"));
        }
    }
}

QTEST_GUILESS_MAIN(tst_SetupSetManager)
#include "tst_setupsetmanager.moc"
