// The Azaan settings screen of the settings library, driven through scripted dialogs: what each
// row shows and stores, which rows are disabled, the framework messages, the closing rule, the
// alert-sound picker and the city row.
#include "testdevice.h"

#include <az_timezone.h>
#include <azaansettings.h>
#include <azadjusttimeswgt.h>
#include <azalertswgt.h>
#include <azhijricalendarwgt.h>
#include <aziqamahwgt.h>
#include <azsettingwgt.h>
#include <qcopchannel.h>
#include <util_uilocker.h>
#include <zapplication.h>
#include <zdialogscript.h>
#include <zjumpbox.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zsingleselectdlg.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

using Values = QMap<QString, QString>;

namespace {

const QStringList keys { "HGM_HSA", "HGM_HSA_PRAYER", "HGM_HSA_MSG", "HGM_HSA_CALENDER", "HGM_HSA_EVENT",
                         "HGM_HSA_MEDIA", "HGM_HSA_PRAYER_METHOD", "HGM_HSA_ALERT", "HGM_HSA_ALERT_PATH",
                         "HGM_HSA_CITY", "HGM_HSA_ASR_METHOD", "HGM_HSA_HIGH_LATITUDE", "HGM_HSA_HIJRI_ADJUST",
                         "HGM_HSA_HIJRI_CALENDAR", "HGM_HSA_ADJUST_DHUHR", "HGM_HSA_IMSAK", "HGM_HSA_JUMUAH",
                         "HGM_HSA_IQAMAH_FAJR", "HGM_HSA_IQAMAH_DHUHR", "HGM_HSA_IQAMAH_ASR" };

// Row positions on the screen.
enum { Custom, Prayer, Method, City, Alert, Sound, Asr, HighLatitude, Adjust, HijriAdjust, HijriCalendar, Message,
       Calendar, Event, Media, Imsak, Jumuah, Iqamah };

QByteArray settingsFile(const Values &values)
{
    QByteArray text = "[SETTINGS]\n";
    for (const QString &key : keys) {
        if (values.contains(key))
            text += key.toUtf8() + '=' + values.value(key).toUtf8() + '\n';
    }
    return text;
}

Values allOn()
{
    return { { "HGM_HSA", "1" }, { "HGM_HSA_PRAYER", "1" }, { "HGM_HSA_MSG", "1" }, { "HGM_HSA_CALENDER", "1" },
             { "HGM_HSA_EVENT", "1" }, { "HGM_HSA_MEDIA", "1" }, { "HGM_HSA_PRAYER_METHOD", "1" },
             { "HGM_HSA_ALERT", "0" }, { "HGM_HSA_ALERT_PATH", "/usr/data_resource/sound/ui_sounds/ui_countdown_sound_10.wav" },
             { "HGM_HSA_CITY", "Abu Dhabi" } };
}

// A listener in another process: the messages of a channel, one "message<TAB>payload" each.
class Listener
{
public:
    explicit Listener(const QString &channel)
    {
        m_process.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-ctl"), { "listen", channel, "--timeout", "20000" });
        if (m_process.waitForReadyRead(10000))
            m_ready = m_process.readLine().trimmed() == "listening";
    }
    ~Listener()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool isReady() const { return m_ready; }
    QStringList take(int count)
    {
        QStringList lines;
        QDeadlineTimer deadline(10000);
        while (lines.size() < count && !deadline.hasExpired()) {
            if (!m_process.canReadLine())
                m_process.waitForReadyRead(100);
            while (m_process.canReadLine())
                lines << QString::fromUtf8(m_process.readLine().trimmed()).section(QLatin1Char('\t'), 1);
        }
        return lines;
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

} // namespace

class tst_AZSettingWgt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownValues_data();
    void shownValues();
    void disabledRowsDoNothing();
    void onOffRows_data();
    void onOffRows();
    void choosersStoreOnlyAChange_data();
    void choosersStoreOnlyAChange();
    void frameworkMessagesAndClosingRule();
    void alertSound_data();
    void alertSound();
    void alertSoundExtensions();
    void screenAnswersKeysAfterAChooser();
    void cityFromTheScreensLoop();
    void adjustTimesScreen();
    void iqamahScreen();
    void hijriCalendarScreen();
    void alertTimeChooser_data();
    void alertTimeChooser();
    void eachTimesAlertScreen();
    void adjustmentChooserKeys_data();
    void adjustmentChooserKeys();
    void cityInDisplayLanguage();
    void moonsightingSetsTheHighLatitudeRule();
    void languageChangeWhileOpen();

private:
    void store(const Values &values);
    QByteArray file() const { return m_device->readFile(QStringLiteral("/setup/qd_azaan_hs.cfg")); }
    QString value(ZListBox *list, int row) const { return list->item(row)->subItemText(0, 1); }

    std::unique_ptr<TestDevice> m_device;
};

void tst_AZSettingWgt::init()
{
    m_device = std::make_unique<TestDevice>();
    ZDialogScript::start();
}

void tst_AZSettingWgt::cleanup()
{
    ZDialogScript::stop();
    UTIL_UILocker::stopUILocker();
    AzaanSettings::release();
    m_device.reset();
}

void tst_AZSettingWgt::store(const Values &values)
{
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/qd_azaan_hs.cfg"), settingsFile(values)));
}

void tst_AZSettingWgt::shownValues_data()
{
    QTest::addColumn<Values>("stored");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("new file") << Values()
                              << QStringList { "Off", "Off", "Muslim World League", "Abu Dhabi", "Off",
                                               "ui_countdown_sound_10.wav", "Standard", "Middle of the night", "None",
                                               "0 days", "Tabular", "Off", "Off", "Off", "Off",
                                               "10 min before Fajr", "At Dhuhr", "Off" }
                              << "100000000000000000";
    Values set = allOn();
    set["HGM_HSA_PRAYER_METHOD"] = "5";
    set["HGM_HSA_ALERT"] = "3";
    set["HGM_HSA_ALERT_PATH"] = "/usr/data_resource/sound/alerts/soft_bell.wav";
    set["HGM_HSA_CITY"] = "Cairo";
    set["HGM_HSA_ASR_METHOD"] = "1";
    set["HGM_HSA_HIGH_LATITUDE"] = "3";
    set["HGM_HSA_ADJUST_DHUHR"] = "2";
    set["HGM_HSA_HIJRI_ADJUST"] = "-1";
    set["HGM_HSA_HIJRI_CALENDAR"] = "1";
    set["HGM_HSA_IMSAK"] = "15";
    set["HGM_HSA_JUMUAH"] = "13:15";
    set["HGM_HSA_IQAMAH_FAJR"] = "05:40";
    set["HGM_HSA_IQAMAH_DHUHR"] = "15";
    const QStringList mosque { "15 min before Fajr", "13:15", "Fajr 05:40, Dhuhr +15 min" };
    QTest::newRow("all on") << set
                            << QStringList { "On", "On", "Umm Al Qurah", "Cairo", "At prayer time", "soft_bell.wav",
                                             "Hanafi", "Angle only", "Dhuhr +2 min", "-1 day", "Umm al-Qura (official 1421-1450 AH)",
                                             "On", "On", "On", "On" } + mosque
                            << "111111111111111111";
    set["HGM_HSA_PRAYER"] = "0";
    set["HGM_HSA_MSG"] = "0";
    QTest::newRow("prayer off") << set
                                << QStringList { "On", "Off", "Umm Al Qurah", "Cairo", "At prayer time",
                                                 "soft_bell.wav", "Hanafi", "Angle only", "Dhuhr +2 min", "-1 day",
                                                 "Umm al-Qura (official 1421-1450 AH)", "Off", "On", "On", "On" } + mosque
                                << "110000000001111000";
    // What the view and the calculator apply to values out of range.
    set = allOn();
    set["HGM_HSA_PRAYER_METHOD"] = "16";
    set["HGM_HSA_ALERT"] = "x";
    set["HGM_HSA_MSG"] = "7";
    set["HGM_HSA_ALERT_PATH"] = "";
    set["HGM_HSA_ASR_METHOD"] = "2";
    set["HGM_HSA_HIGH_LATITUDE"] = "x";
    set["HGM_HSA_ADJUST_DHUHR"] = "99";
    set["HGM_HSA_HIJRI_ADJUST"] = "3";
    set["HGM_HSA_HIJRI_CALENDAR"] = "-1";
    set["HGM_HSA_IMSAK"] = "x";
    set["HGM_HSA_JUMUAH"] = "25:00";
    set["HGM_HSA_IQAMAH_DHUHR"] = "999";
    const QStringList defaults { "Standard", "Middle of the night", "None", "0 days", "Tabular" };
    const QStringList mosqueDefaults { "10 min before Fajr", "At Dhuhr", "Off" };
    QTest::newRow("out of range") << set
                                  << QStringList { "On", "On", "Muslim World League", "Abu Dhabi", "At prayer time",
                                                   "" } + defaults + QStringList { "On", "On", "On", "On" } + mosqueDefaults
                                  << "111111111111111111";
    set["HGM_HSA_PRAYER_METHOD"] = "";
    set["HGM_HSA_ALERT"] = "-1";
    set["HGM_HSA_ADJUST_DHUHR"] = "two";
    set["HGM_HSA_IMSAK"] = "-1";
    set["HGM_HSA_JUMUAH"] = "";
    set["HGM_HSA_IQAMAH_DHUHR"] = "-5";
    QTest::newRow("empty and negative") << set
                                        << QStringList { "On", "On", "Muslim World League", "Abu Dhabi",
                                                         "At prayer time", "" } + defaults
                                                   + QStringList { "On", "On", "On", "On" } + mosqueDefaults
                                        << "111111111111111111";
}

void tst_AZSettingWgt::shownValues()
{
    QFETCH(Values, stored);
    QFETCH(QStringList, values);
    QFETCH(QString, enabled);
    if (!stored.isEmpty())
        store(stored);
    const QByteArray before = file();
    AZSettingWgt screen;
    ZListBox *list = screen.listBox();
    QCOMPARE(list->count(), 18);
    QStringList shown;
    QString states;
    for (int row = 0; row < list->count(); ++row) {
        shown << value(list, row);
        states += list->item(row)->isEnabled() ? '1' : '0';
    }
    QCOMPARE(shown, values);
    QCOMPARE(states, enabled);
    QCOMPARE(list->item(Method)->subItemText(0, 0), QStringLiteral("Prayer Method"));
    // Showing never rewrites what is stored.
    if (!stored.isEmpty())
        QCOMPARE(file(), before);
}

void tst_AZSettingWgt::disabledRowsDoNothing()
{
    Values set = allOn();
    set["HGM_HSA"] = "0";
    store(set);
    const QByteArray before = file();
    AZSettingWgt screen;
    for (int row = Prayer; row <= Media; ++row) {
        ZDialogScript::accept(1);
        screen.slotCommandDispatcher(row);
    }
    QCOMPARE(ZDialogScript::shown().size(), 0);
    QCOMPARE(file(), before);
}

void tst_AZSettingWgt::onOffRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::newRow("custom home screen") << int(Custom) << "HGM_HSA";
    QTest::newRow("prayer time") << int(Prayer) << "HGM_HSA_PRAYER";
    QTest::newRow("message inbox") << int(Message) << "HGM_HSA_MSG";
    QTest::newRow("calendar") << int(Calendar) << "HGM_HSA_CALENDER";
    QTest::newRow("islamic calendar") << int(Event) << "HGM_HSA_EVENT";
    QTest::newRow("media finder") << int(Media) << "HGM_HSA_MEDIA";
}

void tst_AZSettingWgt::onOffRows()
{
    QFETCH(int, row);
    QFETCH(QString, key);
    store(allOn());
    AZSettingWgt screen;
    QCopChannel broadcast("/systemsetup/broadcast");
    QSignalSpy changes(&broadcast, &QCopChannel::received);

    ZDialogScript::accept(1);
    screen.slotCommandDispatcher(row);
    const ZDialogScript::Shown dialog = ZDialogScript::shown().value(0);
    QCOMPARE(dialog.kind, QStringLiteral("ZSingleSelectDlg"));
    QCOMPARE(dialog.items, QStringList({ "On", "Off" }));
    QCOMPARE(dialog.checked, 0);
    QVERIFY(file().contains((key + "=0\n").toUtf8()));
    QCOMPARE(value(screen.listBox(), row), QStringLiteral("Off"));
    QTRY_COMPARE(changes.size(), 1);

    ZDialogScript::accept(0);
    screen.slotCommandDispatcher(row);
    QVERIFY(file().contains((key + "=1\n").toUtf8()));
    QCOMPARE(value(screen.listBox(), row), QStringLiteral("On"));
    QCOMPARE(ZDialogScript::shown().value(1).checked, 1);
    // One announcement per change, none left to reach the next case.
    QTRY_COMPARE(changes.size(), 2);
}

void tst_AZSettingWgt::choosersStoreOnlyAChange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("storedValue");
    QTest::addColumn<int>("answer"); // -1 cancel, -2 accepted without a choice
    QTest::addColumn<QString>("expected"); // empty: the file stays as it was
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("checked");

    const QStringList methods { "Muslim World League", "Egyptian General", "Islamic Sciences", "Islamic Society",
                                "Umm Al Qurah", "Kuwait", "Qatar", "Gulf (UAE)", "Singapore (MUIS)", "Malaysia (JAKIM)",
                                "Indonesia (Kemenag)", "Turkey (Diyanet)", "Tehran (Geophysics)", "France (UOIF)",
                                "Moonsighting Committee" };
    QTest::newRow("Umm Al Qurah stores 5") << int(Method) << "1" << 4 << "HGM_HSA_PRAYER_METHOD=5" << methods << 0;
    QTest::newRow("method cancelled") << int(Method) << "2" << -1 << "" << methods << 1;
    QTest::newRow("method unchanged") << int(Method) << "3" << 2 << "" << methods << 2;
    QTest::newRow("method accepted with none") << int(Method) << "3" << -2 << "" << methods << 2;
    QTest::newRow("Moonsighting Committee stores 15") << int(Method) << "1" << 14 << "HGM_HSA_PRAYER_METHOD=15"
                                                      << methods << 0;
    QTest::newRow("bad method kept unless chosen") << int(Method) << "16" << 0 << "" << methods << 0;
    QTest::newRow("bad method replaced when chosen") << int(Method) << "16" << 1 << "HGM_HSA_PRAYER_METHOD=2"
                                                     << methods << 0;
    QTest::newRow("on/off cancelled") << int(Message) << "1" << -1 << "" << QStringList { "On", "Off" } << 0;
    QTest::newRow("on/off accepted with none") << int(Message) << "1" << -2 << "" << QStringList { "On", "Off" } << 0;
    QTest::newRow("Hanafi stores 1") << int(Asr) << "0" << 1 << "HGM_HSA_ASR_METHOD=1" << QStringList { "Standard", "Hanafi" } << 0;
    const QStringList rules { "Middle of the night", "Seventh of the night", "Twilight angle", "Angle only" };
    QTest::newRow("angle only stores 3") << int(HighLatitude) << "0" << 3 << "HGM_HSA_HIGH_LATITUDE=3" << rules << 0;
    QTest::newRow("bad rule checks the default") << int(HighLatitude) << "9" << -1 << "" << rules << 0;
    const QStringList days { "-2 days", "-1 day", "0 days", "+1 day", "+2 days" };
    QTest::newRow("a day earlier stores -1") << int(HijriAdjust) << "0" << 1 << "HGM_HSA_HIJRI_ADJUST=-1" << days << 2;
    QTest::newRow("two days later stores 2") << int(HijriAdjust) << "-1" << 4 << "HGM_HSA_HIJRI_ADJUST=2" << days << 1;
    const QStringList imsak { "At Fajr", "5 min before Fajr", "10 min before Fajr", "15 min before Fajr",
                              "20 min before Fajr", "30 min before Fajr" };
    QTest::newRow("Imsak 20 minutes before") << int(Imsak) << "10" << 4 << "HGM_HSA_IMSAK=20" << imsak << 2;
    QTest::newRow("Imsak at Fajr") << int(Imsak) << "" << 0 << "HGM_HSA_IMSAK=0" << imsak << 2;
    QStringList jumuah { "At Dhuhr" };
    for (const char *time : { "12:00", "12:15", "12:30", "12:45", "13:00", "13:15", "13:30", "13:45", "14:00", "14:15",
                              "14:30" })
        jumuah << time;
    QTest::newRow("the mosque's Jumu'ah") << int(Jumuah) << "" << 6 << "HGM_HSA_JUMUAH=13:15" << jumuah << 0;
    QTest::newRow("Jumu'ah back at Dhuhr") << int(Jumuah) << "13:15" << 0 << "HGM_HSA_JUMUAH=" << jumuah << 6;
}

void tst_AZSettingWgt::choosersStoreOnlyAChange()
{
    QFETCH(int, row);
    QFETCH(QString, storedValue);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(QStringList, items);
    QFETCH(int, checked);
    Values set = allOn();
    const QMap<int, int> keyOfRow { { Method, 6 }, { Alert, 7 }, { Asr, 10 }, { HighLatitude, 11 },
                                    { HijriAdjust, 12 } };
    const QMap<int, QString> namedKeys { { Imsak, "HGM_HSA_IMSAK" }, { Jumuah, "HGM_HSA_JUMUAH" } };
    set[namedKeys.value(row, keys.value(keyOfRow.value(row, 2)))] = storedValue;
    store(set);
    const QByteArray before = file();
    AZSettingWgt screen;
    if (answer == -1)
        ZDialogScript::cancel();
    else if (answer == -2)
        ZDialogScript::acceptNone();
    else
        ZDialogScript::accept(answer);
    screen.slotCommandDispatcher(row);
    QCOMPARE(ZDialogScript::shown().value(0).items, items);
    QCOMPARE(ZDialogScript::shown().value(0).checked, checked);
    if (expected.isEmpty()) {
        QCOMPARE(file(), before);
    } else {
        QVERIFY2(file().contains(expected.toUtf8() + '\n'), file().constData());
        QCOMPARE(value(screen.listBox(), row), items.at(answer));
    }
}

void tst_AZSettingWgt::frameworkMessagesAndClosingRule()
{
    Values set = allOn();
    set["HGM_HSA_MSG"] = "0";
    set["HGM_HSA_CALENDER"] = "0";
    set["HGM_HSA_EVENT"] = "0";
    store(set);
    Listener listener(QStringLiteral("VYN/HSFRAMEWORK"));
    QVERIFY(listener.isReady());

    auto *screen = new AZSettingWgt;
    QPointer<AZSettingWgt> guard(screen);
    ZListBox *list = screen->listBox();
    QString statesAfterPrayerOff;
    QTimer::singleShot(0, screen, [&] {
        // Prayer off: its four rows go grey; the media row keeps the view wanted.
        ZDialogScript::accept(1);
        list->setCurrentItem(Prayer);
        list->selectCurrent();
        for (int row = 0; row < list->count(); ++row)
            statesAfterPrayerOff += list->item(row)->isEnabled() ? '1' : '0';
        // The last row off: the view is not wanted any more.
        ZDialogScript::accept(1);
        screen->slotCommandDispatcher(Media);
        screen->slotRightSFKey();
    });
    screen->show();
    QVERIFY(!guard);
    QCOMPARE(statesAfterPrayerOff, QStringLiteral("110000000001111000"));
    QCOMPARE(listener.take(2), QStringList({ "activePlugIn()\tAzaan", "deactivePlugIn()\tAzaan" }));
    // Leaving with nothing on switches the custom home screen off.
    QVERIFY(file().contains("HGM_HSA=0\n"));
}

void tst_AZSettingWgt::alertSound_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");
    QTest::newRow("shipped wave") << QByteArray() << true;
    QTest::newRow("midi") << QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18) << true;
    QTest::newRow("mp3 with ID3") << QByteArray("ID3\x04\0\0\0\0\0\x10", 10) + QByteArray(64, '\0') << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("truncated wave") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << false;
    QTest::newRow("text") << QByteArray("not a sound at all, just words in a file") << false;
}

void tst_AZSettingWgt::alertSound()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);
    store(allOn());
    QString path = QStringLiteral("/usr/data_resource/sound/alerts/soft_bell.wav");
    if (!content.isNull()) {
        path = QStringLiteral("/vynlocal/download/audio/deep/er/candidate.wav");
        QVERIFY(m_device->writeFile(path, content));
    }
    AZSettingWgt screen;
    QCopChannel broadcast("/systemsetup/broadcast");
    QSignalSpy changes(&broadcast, &QCopChannel::received);
    // Announcements of earlier cases still on the bus arrive before this mark.
    const auto passMark = [&](const QCString &mark) {
        QCopChannel::send("/systemsetup/broadcast", mark);
        QTRY_VERIFY(!changes.isEmpty() && changes.last().at(0).toByteArray() == mark);
    };
    passMark("mark");
    changes.clear();
    const QByteArray before = file();

    // A refused file keeps the picker open for another choice, which here is a cancel.
    ZDialogScript::pick(path);
    ZDialogScript::cancel();
    screen.slotCommandDispatcher(Sound);
    const QList<ZDialogScript::Shown> shown = ZDialogScript::shown();
    QCOMPARE(shown.value(0).kind, QStringLiteral("MediaFilePicker"));
    QVERIFY(shown.value(0).items.contains(QStringLiteral("/usr/data_resource/sound/alerts/azaan_chime.wav")));
    // The stored tone is the marked one, where the list opens.
    const int stored = int(shown.value(0).items.indexOf(QStringLiteral("/usr/data_resource/sound/ui_sounds/ui_countdown_sound_10.wav")));
    QVERIFY(stored >= 0);
    QCOMPARE(shown.value(0).checked, stored);
    if (valid) {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(ZDialogScript::pending(), 1);
        QVERIFY(file().contains("HGM_HSA_ALERT_PATH=" + path.toUtf8() + '\n'));
        QCOMPARE(value(screen.listBox(), Sound), path.section(QLatin1Char('/'), -1));
    } else {
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).kind, QStringLiteral("ZMessageDlg"));
        QCOMPARE(shown.at(1).title, QStringLiteral("Invalid File"));
        QCOMPARE(shown.at(1).text,
                 QStringLiteral("Because this file is invalid: %1, it cannot be selected.").arg(path));
        QCOMPARE(file(), before);
        QCOMPARE(value(screen.listBox(), Sound), QStringLiteral("ui_countdown_sound_10.wav"));
    }
    QCOMPARE(screen.mainWidgetTitle(), QStringLiteral("Custom Home Screen"));
    // The alert sound is stored without an announcement.
    passMark("end");
    QCOMPARE(changes.size(), 1);
}

void tst_AZSettingWgt::alertSoundExtensions()
{
    store(allOn());
    AZSettingWgt screen;
    ZDialogScript::cancel();
    screen.slotCommandDispatcher(Sound);
    // Only tones the phone plays: no MIDI, no AMR.
    QCOMPARE(ZDialogScript::shown().value(0).extensions, QStringList({ "wav", "mp3" }));
    QVERIFY(!ZDialogScript::shown().value(0).items.contains(QStringLiteral("/usr/data_resource/sound/alerts/two_tones.mid")));

    // No answer from the platform: those of the fallback that play, in order.
    QVERIFY(QFile::remove(m_device->hostPath(QStringLiteral("/usr/SYSqtapp/mediaplayer.cfg"))));
    ZDialogScript::clearShown();
    ZDialogScript::cancel();
    screen.slotCommandDispatcher(Sound);
    QCOMPARE(ZDialogScript::shown().value(0).extensions, QStringList({ "mp3", "wav" }));
    QVERIFY(ZDialogScript::shown().value(0).items.contains(QStringLiteral("/usr/data_resource/sound/alerts/soft_bell.wav")));
}

void tst_AZSettingWgt::screenAnswersKeysAfterAChooser()
{
    store(allOn());
    AZSettingWgt screen;
    screen.QWidget::show();
    ZDialogScript::cancel();
    screen.slotCommandDispatcher(Method);
    QVERIFY(!UTIL_UILocker::isUILocked());
    screen.listBox()->setCurrentItem(0, false);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(screen.listBox(), &down);
    QCOMPARE(screen.listBox()->currentItem(), 1);
}

void tst_AZSettingWgt::cityFromTheScreensLoop()
{
    // The picker opens inside the screen's own nested loop and still waits for the user.
    store(allOn());
    auto *screen = new AZSettingWgt;
    QString pickerTitle;
    QTimer::singleShot(0, screen, [&] {
        QTimer::singleShot(0, [&] {
            AZ_TimeZone *picker = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *found = qobject_cast<AZ_TimeZone *>(window); found && found->isVisible())
                    picker = found;
            }
            if (!picker) {
                ZApplication::exit_loop();
                return;
            }
            pickerTitle = picker->mainWidgetTitle();
            // The first letter opens the find box, which takes the rest; its Return closes it
            // on the city found, the next one selects.
            QTest::keyClick(picker->listBox(), 'C');
            QTest::keyClicks(picker->jumpBox()->getLineEdit(), QStringLiteral("air"));
            QTest::keyClick(picker->jumpBox()->getLineEdit(), Qt::Key_Return);
            QTest::keyClick(picker->listBox(), Qt::Key_Return);
        });
        screen->slotCommandDispatcher(City);
        QCOMPARE(screen->rowForCode(21)->value(), QStringLiteral("Cairo"));
        screen->slotRightSFKey();
    });
    screen->show();
    QCOMPARE(pickerTitle, QStringLiteral("City"));
    QVERIFY(file().contains("HGM_HSA_CITY=Cairo\n"));
}

void tst_AZSettingWgt::adjustTimesScreen()
{
    // The row opens a screen of six times; each chooser runs from -30 to +30 minutes and stores
    // the choice at once, announced; Back returns to the settings, whose row shows what moved.
    store(allOn());
    AZSettingWgt screen;
    QCopChannel broadcast("/systemsetup/broadcast");
    QSignalSpy changes(&broadcast, &QCopChannel::received);
    bool visited = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *adjust = qobject_cast<AZAdjustTimesWgt *>(widget);
            if (!adjust || !adjust->isInLoop())
                continue;
            visited = adjust->listBox()->count() == 6;
            ZDialogScript::accept(32);
            adjust->slotSelected(2);
            const ZDialogScript::Shown chooser = ZDialogScript::shown().value(0);
            visited = visited && chooser.items.size() == 61 && chooser.items.first() == QLatin1String("-30 min")
                    && chooser.checked == 30;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(adjust->listBox(), &escape);
        }
    });
    screen.slotCommandDispatcher(Adjust);
    QVERIFY(visited);
    QVERIFY2(file().contains("HGM_HSA_ADJUST_DHUHR=2\n"), file().constData());
    QCOMPARE(value(screen.listBox(), Adjust), QStringLiteral("Dhuhr +2 min"));
    QTRY_COMPARE(changes.size(), 1);
}

void tst_AZSettingWgt::iqamahScreen()
{
    // The row opens a screen of the five prayers; each chooser offers none or minutes after the
    // call and stores the choice at once; a clock time from the file shows as it is.
    Values set = allOn();
    set["HGM_HSA_IQAMAH_ASR"] = "16:00";
    store(set);
    AZSettingWgt screen;
    QCOMPARE(value(screen.listBox(), Iqamah), QStringLiteral("Asr 16:00"));
    bool visited = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *iqamah = qobject_cast<AZIqamahWgt *>(widget);
            if (!iqamah || !iqamah->isInLoop())
                continue;
            visited = iqamah->listBox()->count() == 5 && iqamah->listBox()->item(2)->subItemText(0, 1) == "16:00";
            ZDialogScript::accept(3);
            iqamah->slotSelected(1);
            const ZDialogScript::Shown chooser = ZDialogScript::shown().value(0);
            visited = visited && chooser.title == QLatin1String("Dhuhr")
                    && chooser.items == QStringList({ "Off", "+5 min", "+10 min", "+15 min", "+20 min", "+25 min",
                                                      "+30 min", "+45 min", "+60 min" })
                    && chooser.checked == 0;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(iqamah->listBox(), &escape);
        }
    });
    screen.slotCommandDispatcher(Iqamah);
    QVERIFY(visited);
    QVERIFY2(file().contains("HGM_HSA_IQAMAH_DHUHR=15\n"), file().constData());
    QCOMPARE(value(screen.listBox(), Iqamah), QStringLiteral("Dhuhr +15 min, Asr 16:00"));
}

void tst_AZSettingWgt::hijriCalendarScreen()
{
    // The row opens a screen: the calendar, then the Persian date beside it (off in English
    // until chosen); each chooser stores its choice at once.
    store(allOn());
    AZSettingWgt screen;
    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *calendar = qobject_cast<AZHijriCalendarWgt *>(widget);
            if (!calendar || !calendar->isInLoop())
                continue;
            ZListBox *list = calendar->listBox();
            ZDialogScript::accept(1);
            calendar->slotSelected(0);
            ZDialogScript::accept(0);
            calendar->slotSelected(1);
            for (const ZDialogScript::Shown &chooser : ZDialogScript::shown())
                seen << chooser.title + ": " + chooser.items.join(QLatin1Char('/')) + " " + QString::number(chooser.checked);
            for (int row = 0; row < list->count(); ++row)
                seen << list->item(row)->subItemText(0, 0) + " = " + list->item(row)->subItemText(0, 1);
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(list, &escape);
        }
    });
    screen.slotCommandDispatcher(HijriCalendar);
    QCOMPARE(seen, QStringList({ "Hijri Calendar: Tabular/Umm al-Qura 0", "Also show the Persian date: On/Off 1",
                                 "Hijri Calendar = Umm al-Qura (official 1421-1450 AH)",
                                 "Also show the Persian date = On" }));
    QVERIFY2(file().contains("HGM_HSA_HIJRI_CALENDAR=1\n") && file().contains("HGM_HSA_PERSIAN_DATE=1\n"),
             file().constData());
    QCOMPARE(value(screen.listBox(), HijriCalendar), QStringLiteral("Umm al-Qura (official 1421-1450 AH)"));
}

void tst_AZSettingWgt::alertTimeChooser_data()
{
    QTest::addColumn<QString>("storedValue");
    QTest::addColumn<int>("answer"); // -2 accepted without a choice
    QTest::addColumn<QString>("expected"); // empty: the file stays as it was
    QTest::addColumn<int>("checked");
    QTest::newRow("At prayer time stores 3") << "0" << 3 << "HGM_HSA_ALERT=3" << 0;
    QTest::newRow("alert off stores 0") << "5" << 0 << "HGM_HSA_ALERT=0" << 5;
    QTest::newRow("alert accepted with none") << "2" << -2 << "" << 2;
    QTest::newRow("bad alert checks at prayer time") << "abc" << 3 << "" << 3;
}

void tst_AZSettingWgt::alertTimeChooser()
{
    // "Prayer Alert" opens its screen; its first row chooses the alert's time, as the row did.
    QFETCH(QString, storedValue);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(int, checked);
    const QStringList alerts { "Off", "10 minutes before", "5 minutes before", "At prayer time", "5 minutes after",
                               "10 minutes after" };
    Values set = allOn();
    set["HGM_HSA_ALERT"] = storedValue;
    store(set);
    const QByteArray before = file();
    AZSettingWgt screen;
    ZDialogScript::Shown chooser;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *alertsScreen = qobject_cast<AZAlertsWgt *>(widget);
            if (!alertsScreen || !alertsScreen->isInLoop())
                continue;
            if (answer == -2)
                ZDialogScript::acceptNone();
            else
                ZDialogScript::accept(answer);
            alertsScreen->slotSelected(0);
            chooser = ZDialogScript::shown().value(0);
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(alertsScreen->listBox(), &escape);
        }
    });
    screen.slotCommandDispatcher(Alert);
    QCOMPARE(chooser.items, alerts);
    QCOMPARE(chooser.checked, checked);
    if (expected.isEmpty()) {
        QCOMPARE(file(), before);
    } else {
        QVERIFY2(file().contains(expected.toUtf8() + '\n'), file().constData());
        QCOMPARE(value(screen.listBox(), Alert), alerts.at(answer));
    }
}

void tst_AZSettingWgt::eachTimesAlertScreen()
{
    // The six times with their alerts (a file written before: the five prayers ring, sunrise
    // is silent); Dhuhr's row opens its own screen: a tone of the phone's, a reminder, then a
    // notification alone, whose sound row goes grey.
    Values set = allOn();
    set["HGM_HSA_ALERT"] = "3";
    store(set);
    AZSettingWgt screen;
    QStringList top;
    QStringList dhuhr;
    QStringList topAfter;
    bool soundRowOff = false;
    const auto rowsOf = [](ZListBox *list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->subItemText(0, 0) + QLatin1Char('=') + list->item(row)->subItemText(0, 1);
        return texts;
    };
    QTimer::singleShot(0, this, [&] {
        AZAlertsWgt *alertsScreen = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *candidate = qobject_cast<AZAlertsWgt *>(widget);
            if (candidate && candidate->isInLoop() && candidate->time() < 0)
                alertsScreen = candidate;
        }
        if (!alertsScreen)
            return;
        top = rowsOf(alertsScreen->listBox());
        QTimer::singleShot(0, this, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *time = qobject_cast<AZAlertsWgt *>(widget);
                if (!time || !time->isInLoop() || time->time() != 2)
                    continue;
                ZDialogScript::accept(2);
                time->slotSelected(1);
                ZDialogScript::accept(2);
                time->slotSelected(2);
                dhuhr = rowsOf(time->listBox());
                ZDialogScript::accept(1);
                time->slotSelected(0);
                soundRowOff = !time->listBox()->item(1)->isEnabled();
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(time->listBox(), &escape);
            }
        });
        alertsScreen->slotSelected(3);
        topAfter = rowsOf(alertsScreen->listBox());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(alertsScreen->listBox(), &escape);
    });
    screen.slotCommandDispatcher(Alert);
    QCOMPARE(top, QStringList({ "Alert Time=At prayer time", "Fajr=Sound", "Sunrise=Off", "Dhuhr=Sound", "Asr=Sound",
                                "Maghrib=Sound", "Ishaa=Sound" }));
    QCOMPARE(dhuhr, QStringList({ "Prayer Alert=Sound", "Sound=soft_bell.wav", "Reminder=10 min before" }));
    QVERIFY(soundRowOff);
    QCOMPARE(topAfter.value(3), QStringLiteral("Dhuhr=Notification only, reminder 10 min"));
    for (const char *line : { "HGM_HSA_ALERT_SOUND_DHUHR=/usr/data_resource/sound/alerts/soft_bell.wav",
                              "HGM_HSA_REMINDER_DHUHR=10", "HGM_HSA_ALERT_DHUHR=1" })
        QVERIFY2(file().contains(QByteArray(line) + '\n'), file().constData());
}

void tst_AZSettingWgt::adjustmentChooserKeys_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    // Keys: digits and "*" as typed; "U"/"D" a held Up/Down (auto-repeated), "u" one press.
    QTest::newRow("number keys type the minutes") << "0" << "15" << "15";
    QTest::newRow("star changes the sign") << "0" << "15*" << "-15";
    QTest::newRow("a negative row keeps its sign") << "-3" << "2" << "-2";
    QTest::newRow("past 30 starts a new number") << "0" << "35" << "5";
    QTest::newRow("held Up moves five a step") << "0" << "UU" << "-10";
    QTest::newRow("held Down stops at the end") << "25" << "DD" << "30";
    QTest::newRow("one press one minute, from the stored value") << "-7" << "u" << "-8";
}

void tst_AZSettingWgt::adjustmentChooserKeys()
{
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    store(allOn());
    QVERIFY(AzaanSettings::instance()->setAdjustment(1, stored));
    // The chooser itself, as a person drives it.
    ZDialogScript::stop();
    AZAdjustTimesWgt screen(nullptr);
    bool typed = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *chooser = qobject_cast<ZSingleSelectDlg *>(widget);
            if (!chooser || !chooser->isVisible())
                continue;
            ZListBox *list = chooser->getListBox();
            for (const QChar key : keys) {
                if (key == QLatin1Char('U') || key == QLatin1Char('D')) {
                    QKeyEvent held(QEvent::KeyPress, key == QLatin1Char('U') ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier,
                                   QString(), true);
                    QApplication::sendEvent(list, &held);
                } else if (key == QLatin1Char('u')) {
                    QTest::keyClick(list, Qt::Key_Up);
                } else {
                    QTest::keyClick(list, key.toLatin1());
                }
            }
            typed = true;
            QTest::keyClick(list, Qt::Key_Return);
        }
    });
    screen.slotSelected(1);
    QVERIFY(typed);
    QCOMPARE(AzaanSettings::instance()->getAdjustment(1), expected);
}

void tst_AZSettingWgt::cityInDisplayLanguage()
{
    store(allOn());
    QVERIFY(ZResource::loadLanguage(QStringLiteral("ar")));
    {
        AZSettingWgt screen;
        // The row names the city in the display language; the file keeps the English name.
        QCOMPARE(value(screen.listBox(), City), QString::fromUtf8("أبوظبي"));
    }
    QVERIFY(file().contains("HGM_HSA_CITY=Abu Dhabi\n"));
    ZResource::loadLanguage(QString());
    AZSettingWgt screen;
    QCOMPARE(value(screen.listBox(), City), QStringLiteral("Abu Dhabi"));
}

void tst_AZSettingWgt::moonsightingSetsTheHighLatitudeRule()
{
    // The Committee's seasonal limits are its own high-latitude rule: the row says so while the
    // method is chosen, and the user's stored rule is kept for the other methods.
    Values set = allOn();
    set["HGM_HSA_PRAYER_METHOD"] = "15";
    set["HGM_HSA_HIGH_LATITUDE"] = "1";
    store(set);
    AZSettingWgt screen;
    ZListBox *list = screen.listBox();
    QCOMPARE(value(list, HighLatitude), QStringLiteral("Set by the method"));
    QVERIFY(list->item(HighLatitude)->isEnabled());

    ZDialogScript::accept(0);
    screen.slotCommandDispatcher(Method);
    QVERIFY(file().contains("HGM_HSA_PRAYER_METHOD=1\n"));
    QCOMPARE(value(list, HighLatitude), QStringLiteral("Seventh of the night"));

    ZDialogScript::accept(14);
    screen.slotCommandDispatcher(Method);
    QCOMPARE(value(list, HighLatitude), QStringLiteral("Set by the method"));
    // A rule chosen meanwhile is stored, and the row still names the method's.
    ZDialogScript::accept(2);
    screen.slotCommandDispatcher(HighLatitude);
    QVERIFY(file().contains("HGM_HSA_HIGH_LATITUDE=2\n"));
    QCOMPARE(value(list, HighLatitude), QStringLiteral("Set by the method"));
}

void tst_AZSettingWgt::languageChangeWhileOpen()
{
    // The language switched while the screen is open: labels, values and title in the new
    // language at once, as a screen opened now; and back.
    store(allOn());
    AZSettingWgt screen;
    ZListBox *list = screen.listBox();
    QCOMPARE(value(list, Method), QStringLiteral("Muslim World League"));
    QVERIFY(ZResource::loadLanguage(QStringLiteral("ar")));
    QTRY_COMPARE(value(list, Method), QString::fromUtf8("رابطة العالم الإسلامي"));
    QCOMPARE(list->item(Method)->subItemText(0, 0), QString::fromUtf8("طريقة الحساب"));
    QVERIFY(screen.mainWidgetTitle() != QLatin1String("Custom Home Screen"));
    ZResource::loadLanguage(QString());
    QTRY_COMPARE(value(list, Method), QStringLiteral("Muslim World League"));
    QCOMPARE(list->item(Method)->subItemText(0, 0), QStringLiteral("Prayer Method"));
    QCOMPARE(screen.mainWidgetTitle(), QStringLiteral("Custom Home Screen"));
}

QTEST_MAIN(tst_AZSettingWgt)
#include "tst_azsettingwgt.moc"
