/*
 * Checks the azaan settings store. It covers how its single instance creates or keeps the settings
 * file, how each setter writes one key straight to disk and announces the change on the system
 * setup broadcast channel, and how missing keys and unreadable files read as defaults. It also
 * covers how per-time alerts are read and how switching the alert off withdraws the prayer alarm.
 * init and cleanup call AzaanSettings::release, so each test builds a new instance over its own
 * TestDevice. Broadcast checks send a marker after the writes and wait for it, relying on messages
 * on the channel arriving in the order sent.
 */
#include <am_alarmserver.h>
#include <azaansettings.h>
#include <qcopchannel.h>
#include <vynchannels.h>
#include <setup_set_manager.h>

#include "testdevice.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Getter = QString (AzaanSettings::*)() const;
using Setter = bool (AzaanSettings::*)(const QString &);
// Registers the accessor pointer types with the meta-type system, so QTest data columns can hold
// them and each row can name the getter or setter to call through ->*.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

class tst_AzaanSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstUseCreatesTheFile();
    void existingFileIsLeftAlone();
    void writers_data();
    void writers();
    void broadcastsReachAnotherProcess();
    void missingKeysReadAsDefaults_data();
    void missingKeysReadAsDefaults();
    void badFilesReadAsDefaults_data();
    void badFilesReadAsDefaults();
    void readersSeeOtherWriters();
    void eachTimesAlert_data();
    void eachTimesAlert();
    void switchingOffWithdrawsTheAlert_data();
    void switchingOffWithdrawsTheAlert();

private:
    // Device-side path of the settings file; tests read and write it through m_device, and
    // hostPath gives its place on the host.
    static QString settingsPath() { return QStringLiteral("/setup/qd_azaan_hs.cfg"); }
    std::unique_ptr<TestDevice> m_device;
};

// These are the exact bytes a first instance writes when no file exists: one SETTINGS group of ten
// keys, every flag 0, method 1, and a default alert path and city. The later tests expect these
// same values as the defaults read for missing keys.
static const QByteArray newFile = "[SETTINGS]\n"
                                  "HGM_HSA=0\n"
                                  "HGM_HSA_PRAYER=0\n"
                                  "HGM_HSA_MSG=0\n"
                                  "HGM_HSA_CALENDER=0\n"
                                  "HGM_HSA_EVENT=0\n"
                                  "HGM_HSA_MEDIA=0\n"
                                  "HGM_HSA_PRAYER_METHOD=1\n"
                                  "HGM_HSA_ALERT=0\n"
                                  "HGM_HSA_ALERT_PATH=/usr/data_resource/sound/ui_sounds/ui_countdown_sound_10.wav\n"
                                  "HGM_HSA_CITY=Abu Dhabi\n";

void tst_AzaanSettings::init()
{
    // The store is released before the new device exists, so no instance from an earlier test
    // carries over into this one.
    AzaanSettings::release();
    m_device = std::make_unique<TestDevice>(false);
}

void tst_AzaanSettings::cleanup()
{
    // The store is released first, while the device and its files still exist, and the device
    // afterwards.
    AzaanSettings::release();
    m_device.reset();
}

void tst_AzaanSettings::firstUseCreatesTheFile()
{
    QCopChannel broadcast(VynChannel::SystemSetupBroadcast);
    QSignalSpy spy(&broadcast, &QCopChannel::received);
    // The file must be absent beforehand, so that instance() is what creates it.
    QVERIFY(!QFile::exists(m_device->hostPath(settingsPath())));

    AzaanSettings *settings = AzaanSettings::instance();
    // A second call to instance() returns the same object.
    QCOMPARE(AzaanSettings::instance(), settings);
    QCOMPARE(m_device->readFile(settingsPath()), newFile);
    QCOMPARE(settings->getCity(), QStringLiteral("Abu Dhabi"));

    // Creating the file announces nothing: a marker sent afterwards is all that arrives.
    QCopChannel::send(VynChannel::SystemSetupBroadcast, "marker");
    // Only one message arrives, and it is the marker, so creating the file sent no change
    // broadcast ahead of it.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("marker"));
}

void tst_AzaanSettings::existingFileIsLeftAlone()
{
    // This file holds only the city key, and nothing is added to it.
    const QByteArray existing = "[SETTINGS]\nHGM_HSA_CITY=Cairo\n";
    QVERIFY(m_device->writeFile(settingsPath(), existing));
    AzaanSettings *settings = AzaanSettings::instance();
    QCOMPARE(m_device->readFile(settingsPath()), existing);
    QCOMPARE(settings->getCity(), QStringLiteral("Cairo"));
    // The method key is missing from the file and reads as its default, 1.
    QCOMPARE(settings->getPrayerMethod(), QStringLiteral("1"));

    // A second store in a later run does not touch it either.
    AzaanSettings::release();
    AzaanSettings::instance();
    QCOMPARE(m_device->readFile(settingsPath()), existing);
}

void tst_AzaanSettings::writers_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("broadcasts");
    // Each row names a setter, its matching getter and the key it writes. Every setter broadcasts
    // once except setAlertPath, which writes silently. The alert path contains a comma and a
    // space, and the city a dot and a space, to check that such values come back whole.
    QTest::newRow("enabled") << Setter(&AzaanSettings::setEnabled) << Getter(&AzaanSettings::getEnabled) << "HGM_HSA" << "1" << 1;
    QTest::newRow("prayer") << Setter(&AzaanSettings::setPrayer) << Getter(&AzaanSettings::getPrayer) << "HGM_HSA_PRAYER" << "1" << 1;
    QTest::newRow("message") << Setter(&AzaanSettings::setMessage) << Getter(&AzaanSettings::getMessage) << "HGM_HSA_MSG" << "1" << 1;
    QTest::newRow("calendar") << Setter(&AzaanSettings::setCalendar) << Getter(&AzaanSettings::getCalendar) << "HGM_HSA_CALENDER" << "1" << 1;
    QTest::newRow("event") << Setter(&AzaanSettings::setEvent) << Getter(&AzaanSettings::getEvent) << "HGM_HSA_EVENT" << "1" << 1;
    QTest::newRow("media") << Setter(&AzaanSettings::setMedia) << Getter(&AzaanSettings::getMedia) << "HGM_HSA_MEDIA" << "1" << 1;
    QTest::newRow("method") << Setter(&AzaanSettings::setPrayerMethod) << Getter(&AzaanSettings::getPrayerMethod) << "HGM_HSA_PRAYER_METHOD" << "5" << 1;
    QTest::newRow("alert") << Setter(&AzaanSettings::setAlert) << Getter(&AzaanSettings::getAlert) << "HGM_HSA_ALERT" << "3" << 1;
    QTest::newRow("alert path, silent") << Setter(&AzaanSettings::setAlertPath) << Getter(&AzaanSettings::getAlertPath) << "HGM_HSA_ALERT_PATH" << "/usr/data_resource/sound/a, b.wav" << 0;
    QTest::newRow("city") << Setter(&AzaanSettings::setCity) << Getter(&AzaanSettings::getCity) << "HGM_HSA_CITY" << "Washington D.C." << 1;
}

void tst_AzaanSettings::writers()
{
    QFETCH(Setter, setter);
    QFETCH(Getter, getter);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, broadcasts);

    AzaanSettings *settings = AzaanSettings::instance();
    QCopChannel broadcast(VynChannel::SystemSetupBroadcast);
    // The spy is created after instance(), so it counts only the setter's messages and the marker.
    QSignalSpy spy(&broadcast, &QCopChannel::received);
    QVERIFY((settings->*setter)(value));

    // On disk at once, read back by a fresh reader.
    const SETUP_SET_Manager disk(qEnvironmentVariable("VYN_LOCAL_APP_WRITE_PATH") + settingsPath(), true);
    QString stored;
    QVERIFY(disk.getSettingInfo(QStringLiteral("SETTINGS"), key, stored, QString()));
    QCOMPARE(stored, value);
    QCOMPARE((settings->*getter)(), value);
    // Writing one key leaves the group at exactly the ten keys of newFile, so setters neither drop
    // nor add keys.
    QCOMPARE(disk.keys(QStringLiteral("SETTINGS")).size(), 10);

    QCopChannel::send(VynChannel::SystemSetupBroadcast, "marker");
    // The wait ends once the marker is the last message seen. With ordered delivery, every
    // broadcast the setter sent has arrived by then, so the count can be checked exactly.
    QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).toByteArray() == "marker");
    // The count is 2 for a broadcasting setter, the change message followed by the marker, and 1
    // for the silent path setter.
    QCOMPARE(spy.count(), broadcasts + 1);
    if (broadcasts)
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray(VynMessage::AzaanSettingsChanged));
}

void tst_AzaanSettings::broadcastsReachAnotherProcess()
{
    AzaanSettings *settings = AzaanSettings::instance();
    QProcess listener;
    // vyn-ctl listen exits after 10 messages or 20000 ms. The ten messages are nine change
    // broadcasts, one per setter except the silent alert path, plus the marker.
    listener.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-ctl"),
                   { "listen", VynChannel::SystemSetupBroadcast, "--count", "10", "--timeout", "20000" });
    // Waiting for the listening line before any write means no broadcast goes out before the other
    // process has subscribed.
    QVERIFY(listener.waitForReadyRead(10000));
    QCOMPARE(listener.readLine().trimmed(), QByteArray("listening"));

    settings->setEnabled("1");
    settings->setPrayer("1");
    settings->setMessage("1");
    settings->setCalendar("1");
    settings->setEvent("1");
    settings->setMedia("1");
    settings->setPrayerMethod("2");
    settings->setAlert("1");
    settings->setAlertPath("/tmp/x.wav");
    settings->setCity("Cairo");
    QCopChannel::send(VynChannel::SystemSetupBroadcast, "marker");

    QVERIFY(listener.waitForFinished(20000));
    // chopped(1) drops the final newline, so split yields no empty last element. Each line is the
    // channel, a tab, the message and a tab.
    const QList<QByteArray> lines = listener.readAll().chopped(1).split('\n');
    QCOMPARE(lines.size(), 10);
    // Nine identical lines show that each setter is announced separately and that none of the
    // announcements is merged.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(lines.at(i), QByteArray("/systemsetup/broadcast\tazaansettingschange\t"));
    QCOMPARE(lines.at(9), QByteArray("/systemsetup/broadcast\tmarker\t"));
}

void tst_AzaanSettings::missingKeysReadAsDefaults_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("method") << Getter(&AzaanSettings::getPrayerMethod) << "HGM_HSA_PRAYER_METHOD" << "1";
    QTest::newRow("city") << Getter(&AzaanSettings::getCity) << "HGM_HSA_CITY" << "Abu Dhabi";
    QTest::newRow("enabled") << Getter(&AzaanSettings::getEnabled) << "HGM_HSA" << "0";
    QTest::newRow("alert path") << Getter(&AzaanSettings::getAlertPath) << "HGM_HSA_ALERT_PATH"
                                << "/usr/data_resource/sound/ui_sounds/ui_countdown_sound_10.wav";
}

void tst_AzaanSettings::missingKeysReadAsDefaults()
{
    QFETCH(Getter, getter);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    AzaanSettings *settings = AzaanSettings::instance();
    // Non-default values are written first, so a default read afterwards can come only from the
    // removed key, not from the value that was already stored.
    settings->setPrayerMethod("3");
    settings->setCity("Cairo");
    settings->setEnabled("1");
    // A second editor on the same file stands for another program, and its commit must succeed
    // before the getter is asked.
    SETUP_SET_Manager editor(AzaanSettings::filePath());
    editor.removeSettingInfo(QStringLiteral("SETTINGS"), key);
    QVERIFY(editor.commit());
    // The getter sees the removal at once and reads the default in its place.
    QCOMPARE((settings->*getter)(), expected);
}

void tst_AzaanSettings::badFilesReadAsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // left(40) cuts mid-line. The 11-byte group header, the 10-byte HGM_HSA line and the 17-byte
    // HGM_HSA_PRAYER line make 38 bytes, leaving two bytes of the next key name.
    QTest::newRow("truncated") << newFile.left(40);
    // Sixteen bytes that include zero bytes. The explicit length keeps all of them, since the
    // char-pointer constructor alone would stop at the first zero.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
}

void tst_AzaanSettings::badFilesReadAsDefaults()
{
    QFETCH(QByteArray, content);
    QVERIFY(m_device->writeFile(settingsPath(), content));
    AzaanSettings *settings = AzaanSettings::instance();
    // All three contents read as the newFile defaults for the keys asked here.
    QCOMPARE(settings->getCity(), QStringLiteral("Abu Dhabi"));
    QCOMPARE(settings->getPrayerMethod(), QStringLiteral("1"));
    QCOMPARE(settings->getMedia(), QStringLiteral("0"));
    // Writing still works and keeps what the file did hold.
    QVERIFY(settings->setCity("Oslo"));
    QCOMPARE(settings->getCity(), QStringLiteral("Oslo"));
    // Only the truncated row starts with an intact HGM_HSA line. For that row, writing the city
    // leaves HGM_HSA first in the group, so a write keeps the keys the file already held.
    if (content.startsWith("[SETTINGS]\nHGM_HSA=0"))
        QCOMPARE(SETUP_SET_Manager(AzaanSettings::filePath(), true).keys("SETTINGS").first(), QStringLiteral("HGM_HSA"));
}

void tst_AzaanSettings::readersSeeOtherWriters()
{
    AzaanSettings *settings = AzaanSettings::instance();
    // The first instance creates the default file, hence the default city.
    QCOMPARE(settings->getCity(), QStringLiteral("Abu Dhabi"));
    // Another program changes the file behind the store's back.
    SETUP_SET_Manager other(AzaanSettings::filePath());
    other.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_CITY"), QStringLiteral("Mecca"));
    QVERIFY(other.commit());
    // The getter sees the other writer's value at once, so reads go to the file rather than to a
    // value the store cached.
    QCOMPARE(settings->getCity(), QStringLiteral("Mecca"));
    // And the store's own writes do not undo it.
    QVERIFY(settings->setAlert("2"));
    // setAlert writes only its own key and does not write back an older city.
    QCOMPARE(settings->getCity(), QStringLiteral("Mecca"));
}

QTEST_GUILESS_MAIN(tst_AzaanSettings)
#include "tst_azaansettings.moc"

void tst_AzaanSettings::eachTimesAlert_data()
{
    // Each row gives the expected kind, sound path and reminder minutes for times 0 to 5.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QList<int>>("reminders");
    const QString stored = QStringLiteral("/usr/data_resource/sound/alerts/soft_bell.wav");
    const QString own = QStringLiteral("/usr/data_resource/sound/alerts/azaan_chime.wav");
    // A file written before: its one choice rings the five prayers with the "Alert Sound".
    QTest::newRow("a file written before")
            << QByteArray("[SETTINGS]\nHGM_HSA_ALERT=3\nHGM_HSA_ALERT_PATH=" + stored.toUtf8() + "\n")
            << QList<int> { 2, 0, 2, 2, 2, 2 } << QStringList(6, stored) << QList<int>(6, 0);
    // With the old alert off, every kind is 0. With no HGM_HSA_ALERT_PATH in the file, every sound
    // is the default path from newFile.
    QTest::newRow("alert off before") << QByteArray("[SETTINGS]\nHGM_HSA_ALERT=0\n") << QList<int>(6, 0)
                                      << QStringList(6, QStringLiteral("/usr/data_resource/sound/ui_sounds/ui_countdown_sound_10.wav"))
                                      << QList<int>(6, 0);
    // Time indexes follow the key order FAJR, SUNRISE, DHUHR, ASR, MAGHRIB, ISHAA. Valid keys of a
    // time override the old single setting: FAJR 2 with its own sound, SUNRISE and DHUHR 1, ASR 0,
    // and DHUHR's 15-minute reminder. MAGHRIB's 7 is not taken and falls back to 2, the kind that
    // HGM_HSA_ALERT=3 gives. ISHAA's 99-minute reminder stays 0. Times without their own sound use
    // the stored alert path.
    QTest::newRow("each its own")
            << QByteArray("[SETTINGS]\nHGM_HSA_ALERT=3\nHGM_HSA_ALERT_PATH=" + stored.toUtf8()
                          + "\nHGM_HSA_ALERT_FAJR=2\nHGM_HSA_ALERT_SOUND_FAJR=" + own.toUtf8()
                          + "\nHGM_HSA_ALERT_SUNRISE=1\nHGM_HSA_ALERT_DHUHR=1\nHGM_HSA_ALERT_ASR=0"
                            "\nHGM_HSA_REMINDER_DHUHR=15\nHGM_HSA_REMINDER_ISHAA=99\nHGM_HSA_ALERT_MAGHRIB=7\n")
            << QList<int> { 2, 1, 1, 0, 2, 2 } << QStringList { own, stored, stored, stored, stored, stored }
            << QList<int> { 0, 0, 15, 0, 0, 0 };
}

void tst_AzaanSettings::eachTimesAlert()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, sounds);
    QFETCH(QList<int>, reminders);
    // The file is written before instance() is first called here, so the store reads this content.
    QVERIFY(m_device->writeFile(AzaanSettings::filePath(), file));
    for (int time = 0; time < 6; ++time) {
        const AzaanSettings::TimeAlert alert = AzaanSettings::instance()->timeAlert(time);
        QCOMPARE(alert.kind, kinds.at(time));
        QCOMPARE(alert.soundPath, sounds.at(time));
        QCOMPARE(alert.reminderMinutes, reminders.at(time));
    }
    // Reading never writes.
    QCOMPARE(m_device->readFile(AzaanSettings::filePath()), file);
}

void tst_AzaanSettings::switchingOffWithdrawsTheAlert_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("alertStays");

    QTest::newRow("alert off") << Setter(&AzaanSettings::setAlert) << "0" << false;
    QTest::newRow("prayer time off") << Setter(&AzaanSettings::setPrayer) << "0" << false;
    QTest::newRow("custom home screen off") << Setter(&AzaanSettings::setEnabled) << "0" << false;
    QTest::newRow("alert moved earlier") << Setter(&AzaanSettings::setAlert) << "1" << true;
    QTest::newRow("another row off") << Setter(&AzaanSettings::setMessage) << "0" << true;
}

void tst_AzaanSettings::switchingOffWithdrawsTheAlert()
{
    QFETCH(Setter, setter);
    QFETCH(QString, value);
    QFETCH(bool, alertStays);

    // Without the home screen running nobody else would withdraw the alert.
    AzaanSettings *settings = AzaanSettings::instance();
    // All three switches are turned on first, so that the prayer alert is live before the change
    // under test.
    settings->setEnabled(QStringLiteral("1"));
    settings->setPrayer(QStringLiteral("1"));
    settings->setAlert(QStringLiteral("3"));
    // Alarms of the first id are the prayer alerts that may be withdrawn; the one alarm of the
    // second id must survive every row.
    const QUuid prayerApp(QStringLiteral("d7c961e1-43c2-4e34-aa93-360e6e83163d"));
    const QUuid otherApp(QStringLiteral("1e6b9963-24cc-41f8-bbee-a23ae761ff81"));
    const QDateTime when(QDate(2024, 6, 1), QTime(12, 32));
    // Both adds must return 0, so the counts below start from one alarm per id.
    QCOMPARE(AM_AlarmServer::addAlarm(prayerApp, when, 1, 8, QByteArray(), QUuid()), 0);
    QCOMPARE(AM_AlarmServer::addAlarm(otherApp, when, 0, 0, QByteArray(), QUuid()), 0);

    QVERIFY((settings->*setter)(value));
    int prayerAlarms = 0;
    int otherAlarms = 0;
    for (const AM_Alarm &alarm : AM_AlarmServer::alarms())
        ++(alarm.appId == prayerApp ? prayerAlarms : otherAlarms);
    QCOMPARE(prayerAlarms, alertStays ? 1 : 0);
    QCOMPARE(otherAlarms, 1);
}
