#include <azaan_islamic_events.h>
#include <azaan_prayer_time.h>
#include <prayerrowitem.h>
#include <prayertimecalculator.h>

#include <setup_set_manager.h>
#include <testdevice.h>
#include <util_language.h>
#include <worldclock_service.h>
#include <zapplication.h>
#include <zdialogscript.h>
#include <zheadless.h>
#include <zresource.h>
#include <qcopchannel.h>
#include <zsoftkey.h>

#include <QProcess>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct Run
{
    int exitCode = -1;
    QStringList dump;
    QSize shotSize;
};

} // namespace

class tst_PrayerApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenChoice_data();
    void screenChoice();
    void calendarRows_data();
    void calendarRows();
    void prayerRows_data();
    void prayerRows();
    void missingTimes();
    void withoutTheWorldCities();
    void daylightSavingDays_data();
    void daylightSavingDays();
    void timeText_data();
    void timeText();
    void dayHeader_data();
    void dayHeader();
    void nextPrayer_data();
    void nextPrayer();
    void cityInAnotherZone();
    void afterIshaaTomorrowsFajr();
    void dayStaysInSight_data();
    void dayStaysInSight();
    void timesAcrossASwitch_data();
    void timesAcrossASwitch();
    void followsTheDay();
    void back_data();
    void back();
    void nightAndRamadan_data();
    void nightAndRamadan();
    void monthAtAGlance_data();
    void monthAtAGlance();
    void iqamahBesideThePrayers();
    void digitsOfTheLanguage_data();
    void digitsOfTheLanguage();
    void persianDate_data();
    void persianDate();

private:
    // The display language as the phone sets it: stored, its texts, its digits and direction.
    void useLanguage(const QString &code);
    void setSettings(const QString &city, const QString &timeFormat);
    // settleMs: how long the program runs before its screenshot (keys typed need their time).
    Run runProgram(const QStringList &arguments, int settleMs = 20);

    std::unique_ptr<TestDevice> m_device;
    QTemporaryDir m_out;
};

void tst_PrayerApp::init()
{
    m_device = std::make_unique<TestDevice>();
    QVERIFY(m_out.isValid());
}

void tst_PrayerApp::cleanup()
{
    WORLDCLOCK_Service::dispose();
    m_device.reset();
}

void tst_PrayerApp::setSettings(const QString &city, const QString &timeFormat)
{
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_CITY"), city);
    QVERIFY(azaan.commit());
    SETUP_SET_Manager formats(QStringLiteral("/setup/vyn_datetime.cfg"));
    formats.setSettingInfo(QStringLiteral("DateTime"), QStringLiteral("TimeFormat"), timeFormat);
    formats.setSettingInfo(QStringLiteral("DateTime"), QStringLiteral("DateFormat"), "dd/MM/yyyy");
    QVERIFY(formats.commit());
}

void tst_PrayerApp::useLanguage(const QString &code)
{
    QVERIFY(UTIL_Language::setSystemLanguageCode(code));
    qobject_cast<ZApplication *>(QCoreApplication::instance())->applyLanguage();
}

Run tst_PrayerApp::runProgram(const QStringList &arguments, int settleMs)
{
    static int runs = 0;
    const QString prefix = m_out.filePath(QStringLiteral("run%1").arg(++runs));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), prefix);
    environment.insert(QStringLiteral("VYN_HEADLESS_DELAY"), QString::number(settleMs));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(VYN_TEST_BIN_DIR "/prayer_app"), arguments);

    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    QFile text(prefix + QStringLiteral(".txt"));
    if (text.open(QIODevice::ReadOnly))
        run.dump = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.shotSize = QImage(prefix + QStringLiteral(".png")).size();
    return run;
}

void tst_PrayerApp::screenChoice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("calendar");

    QTest::newRow("no argument") << QStringList() << false;
    QTest::newRow("event") << QStringList({ QStringLiteral("event") }) << true;
    QTest::newRow("event x") << QStringList({ QStringLiteral("event"), QStringLiteral("x") }) << false;
    QTest::newRow("Event") << QStringList({ QStringLiteral("Event") }) << false;
    QTest::newRow("event with a blank") << QStringList({ QStringLiteral("event ") }) << false;
    QTest::newRow("empty argument") << QStringList({ QString() }) << false;
}

void tst_PrayerApp::screenChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, calendar);

    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.shotSize.width(), 320);
    QVERIFY(run.dump.size() >= 2);
    QCOMPARE(run.dump.first(), calendar ? QStringLiteral("Islamic Calendar") : QStringLiteral("Prayer Times"));
    QCOMPARE(run.dump.last(), calendar ? QStringLiteral("[] ... [Back]") : QStringLiteral("[Menu] ... [Back]"));
    // A row about today, then the list: the prayers and the night's times (Imsak and Iftar
    // only in Ramadan).
    const int rows = int(run.dump.size()) - 3;
    if (calendar)
        QCOMPARE(rows, 7);
    else
        QVERIFY(rows == 8 || rows == 10);
    QStringList names;
    for (int i = 2; i < 2 + rows; ++i)
        names << run.dump.at(i).section(QLatin1Char('\t'), 0, 0);
    if (!calendar) {
        // Friday's Dhuhr is Jumu'ah.
        QVERIFY(names.at(2) == QLatin1String("Dhuhr") || names.at(2) == QLatin1String("Jumu'ah"));
        names[2] = QStringLiteral("Dhuhr");
        QCOMPARE(names.mid(0, 8),
                 QStringList({ QStringLiteral("Fajr"), QStringLiteral("Sunrise"), QStringLiteral("Dhuhr"),
                               QStringLiteral("Asr"), QStringLiteral("Maghrib"), QStringLiteral("Ishaa"),
                               QStringLiteral("Middle of the night"), QStringLiteral("Last third of the night") }));
    }
}

void tst_PrayerApp::calendarRows_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QStringList>("rows");
    // The stored Hijri choices: "" leaves the file as a new phone has it.
    QTest::addColumn<QString>("hijriAdjust");
    QTest::addColumn<QString>("hijriCalendar");

    QTest::newRow("1 January 2024") << "2024-01-01T10:00:00"
                                    << QStringList({
                                               QStringLiteral("Start of Ramadan\t11/03/2024"),
                                               QStringLiteral("Eid al Fitr\t10/04/2024"),
                                               QStringLiteral("Waqfat Arafa\t16/06/2024"),
                                               QStringLiteral("Eid al Adha\t17/06/2024"),
                                               QStringLiteral("Hijra New Year\t08/07/2024"),
                                               QStringLiteral("Ashura\t17/07/2024"),
                                               QStringLiteral("Mawlid an Nabi\t16/09/2024"),
                                       })
                                    << "" << "";
    // The moon sighted a day early: every event a day earlier.
    QTest::newRow("Hijri date a day later") << "2024-01-01T10:00:00"
                                            << QStringList({
                                                       QStringLiteral("Start of Ramadan\t10/03/2024"),
                                                       QStringLiteral("Eid al Fitr\t09/04/2024"),
                                                       QStringLiteral("Waqfat Arafa\t15/06/2024"),
                                                       QStringLiteral("Eid al Adha\t16/06/2024"),
                                                       QStringLiteral("Hijra New Year\t07/07/2024"),
                                                       QStringLiteral("Ashura\t16/07/2024"),
                                                       QStringLiteral("Mawlid an Nabi\t15/09/2024"),
                                               })
                                            << "1" << "0";
    QTest::newRow("Umm al-Qura") << "2024-01-01T10:00:00"
                                 << QStringList({
                                            QStringLiteral("Start of Ramadan\t11/03/2024"),
                                            QStringLiteral("Eid al Fitr\t10/04/2024"),
                                            QStringLiteral("Waqfat Arafa\t15/06/2024"),
                                            QStringLiteral("Eid al Adha\t16/06/2024"),
                                            QStringLiteral("Hijra New Year\t07/07/2024"),
                                            QStringLiteral("Ashura\t16/07/2024"),
                                            QStringLiteral("Mawlid an Nabi\t15/09/2024"),
                                    })
                                 << "0" << "1";
    const QStringList fromRamadan = {
        QStringLiteral("Eid al Fitr\t10/04/2024"),    QStringLiteral("Waqfat Arafa\t16/06/2024"),
        QStringLiteral("Eid al Adha\t17/06/2024"),    QStringLiteral("Hijra New Year\t08/07/2024"),
        QStringLiteral("Ashura\t17/07/2024"),         QStringLiteral("Mawlid an Nabi\t16/09/2024"),
        QStringLiteral("Start of Ramadan\t01/03/2025"),
    };
    // An event on today itself is not listed; the list wraps into the next year.
    QTest::newRow("day of an event") << "2024-03-11T10:00:00" << fromRamadan << "" << "";
    // Still 10 March in UTC, already 11 March on the phone's local clock.
    QTest::newRow("local date counts") << "2024-03-10T22:30:00Z" << fromRamadan << "" << "";
}

void tst_PrayerApp::calendarRows()
{
    QFETCH(QString, clock);
    QFETCH(QStringList, rows);
    QFETCH(QString, hijriAdjust);
    QFETCH(QString, hijriCalendar);

    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    if (!hijriAdjust.isEmpty()) {
        SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
        azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_HIJRI_ADJUST"), hijriAdjust);
        azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_HIJRI_CALENDAR"), hijriCalendar);
        QVERIFY(azaan.commit());
    }
    QVERIFY(ZSystemClock::writeDeviceClock(clock));
    const Run run = runProgram({ QStringLiteral("event") });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.dump.mid(2, 7), rows);
}

void tst_PrayerApp::prayerRows_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("timeFormat");

    QTest::newRow("Abu Dhabi, 24 hours") << "Abu Dhabi" << "2024-01-01T10:00:00" << "24";
    QTest::newRow("Abu Dhabi, 12 hours") << "Abu Dhabi" << "2024-06-21T10:00:00" << "12";
    QTest::newRow("London, 12 hours") << "London" << "2024-03-20T08:00:00" << "12";
    QTest::newRow("Tromso in the polar night") << "Tromso" << "2024-12-15T12:00:00" << "24";
    QTest::newRow("Oslo at midsummer") << "Oslo" << "2024-06-21T12:00:00" << "24";
}

void tst_PrayerApp::prayerRows()
{
    QFETCH(QString, city);
    QFETCH(QString, clock);
    QFETCH(QString, timeFormat);

    setSettings(city, timeFormat);
    QVERIFY(ZSystemClock::writeDeviceClock(clock));

    // Each row shows its own prayer's time from the calculator, or "--:--" when it has none.
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    using Getter = bool (PrayerTimeCalculator::*)(HourMinute &);
    const Getter getters[] = { &PrayerTimeCalculator::getFajr, &PrayerTimeCalculator::getDhuhr,
                               &PrayerTimeCalculator::getAsr, &PrayerTimeCalculator::getMaghrib,
                               &PrayerTimeCalculator::getIshaa };
    QStringList expected;
    for (Getter getter : getters) {
        HourMinute time;
        time.hour = 99;
        if (!(calculator.*getter)(time)) {
            expected << QStringLiteral("--:--");
        } else if (timeFormat == QLatin1String("24")) {
            expected << QString::asprintf("%02d:%02d", time.hour, time.minute);
        } else {
            const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
            expected << QString::asprintf("%02d:%02d %s", hour, time.minute, time.hour < 12 ? "AM" : "PM");
        }
    }

    const Run run = runProgram({});
    QCOMPARE(run.exitCode, 0);
    QStringList shown;
    for (int line : { 2, 4, 5, 6, 7 })
        shown << run.dump.value(line).section(QLatin1Char('\t'), 1, 1);
    QCOMPARE(shown, expected);
}

void tst_PrayerApp::daylightSavingDays_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QStringList>("times");

    // London's clocks go forward at 01:00 GMT on 31 March and back at 01:00 GMT on 27 October:
    // the program opened before the switch shows the same day as after it.
    const QStringList forward = { "04:39", "13:05", "16:37", "19:33", "21:24" };
    const QStringList back = { "04:53", "11:44", "14:12", "16:42", "18:28" };
    QTest::newRow("forward, 00:30") << "2024-03-31T00:30:00Z" << forward;
    QTest::newRow("forward, 10:00") << "2024-03-31T09:00:00Z" << forward;
    QTest::newRow("back, 00:30") << "2024-10-26T23:30:00Z" << back;
    QTest::newRow("back, 10:00") << "2024-10-27T10:00:00Z" << back;
}

void tst_PrayerApp::daylightSavingDays()
{
    QFETCH(QString, clock);
    QFETCH(QStringList, times);
    setSettings(QStringLiteral("London"), QStringLiteral("24"));
    QVERIFY(ZSystemClock::writeDeviceClock(clock));
    const Run run = runProgram({});
    QCOMPARE(run.exitCode, 0);
    const QString dump = run.dump.join(QLatin1Char('\n'));
    for (const QString &time : times)
        QVERIFY2(dump.contains(time), qPrintable(time + QStringLiteral(" missing from\n") + dump));
}

void tst_PrayerApp::missingTimes()
{
    // No sunrise in Tromso in mid-December: Dhuhr is the sun's transit, there is no Asr or
    // Maghrib, and no stand-in time.
    setSettings(QStringLiteral("Tromso"), QStringLiteral("24"));
    QVERIFY(ZSystemClock::writeDeviceClock(QStringLiteral("2024-12-15T12:00:00")));
    {
        Azaan_Prayer_Time screen(nullptr, "");
        const QStringList dump = ZHeadless::dump(&screen);
        QCOMPARE(dump.size(), 9);
        QVERIFY(!dump.at(2).section(QLatin1Char('\t'), 1, 1).endsWith(QLatin1String("--:--")));
        QCOMPARE(dump.at(3), QStringLiteral("Sunrise\t--:--"));
        QCOMPARE(dump.at(4).section(QLatin1Char('\t'), 0, 1), QStringLiteral("Dhuhr\t11:39"));
        QCOMPARE(dump.at(5), QStringLiteral("Asr\t--:--"));
        QCOMPARE(dump.at(6), QStringLiteral("Maghrib\t--:--"));
        QVERIFY(!dump.at(7).section(QLatin1Char('\t'), 1, 1).endsWith(QLatin1String("--:--")));
    }

    // A stored city that no longer exists anywhere: no times, rather than made-up ones.
    setSettings(QStringLiteral("Atlantis"), QStringLiteral("24"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Atlantis")));
    Azaan_Prayer_Time screen(nullptr, "");
    const QStringList dump = ZHeadless::dump(&screen);
    QCOMPARE(dump.mid(2, 6), QStringList({ "Fajr\t--:--", "Sunrise\t--:--", "Dhuhr\t--:--", "Asr\t--:--",
                                           "Maghrib\t--:--", "Ishaa\t--:--" }));
    // The screen says why, and where a city is chosen.
    QVERIFY2(dump.value(1).contains(QLatin1String("City not found: Atlantis"))
                     && dump.value(1).contains(QLatin1String("Choose a city")),
             qPrintable(dump.value(1)));
}

void tst_PrayerApp::withoutTheWorldCities()
{
    // The world-city file gone: the city table's own zone column, never a made-up offset.
    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    QVERIFY(ZSystemClock::writeDeviceClock(QStringLiteral("2024-03-11T10:00:00")));
    WORLDCLOCK_Service::dispose();
    QVERIFY(QFile::remove(m_device->hostPath(QStringLiteral("/usr/SYSqtapp/worldclock/worldcities.tsv"))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("world-city data missing")));
    Azaan_Prayer_Time screen(nullptr, "");
    const QStringList dump = ZHeadless::dump(&screen);
    QCOMPARE(dump.value(2).section(QLatin1Char('\t'), 0, 1), QStringLiteral("Fajr\t05:20"));
    QCOMPARE(dump.value(4).section(QLatin1Char('\t'), 0, 1), QStringLiteral("Dhuhr\t12:32"));
}

void tst_PrayerApp::timeText_data()
{
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("expected");

    QTest::newRow("12h morning") << "12" << true << 5 << 12 << "05:12 AM";
    QTest::newRow("12h evening") << "12" << true << 17 << 40 << "05:40 PM";
    QTest::newRow("12h midnight") << "12" << true << 0 << 0 << "12:00 AM";
    QTest::newRow("24h evening") << "24" << true << 17 << 40 << "17:40";
    QTest::newRow("24h midnight") << "24" << true << 0 << 0 << "00:00";
    QTest::newRow("not found") << "24" << false << 0 << 0 << "--:--";
    QTest::newRow("out of range") << "12" << true << 24 << 0 << "--:--";
}

void tst_PrayerApp::timeText()
{
    QFETCH(QString, timeFormat);
    QFETCH(bool, found);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, expected);

    setSettings(QStringLiteral("Abu Dhabi"), timeFormat);
    QCOMPARE(Azaan_Prayer_Time::timeText(found, hour, minute), expected);
}

void tst_PrayerApp::dayHeader_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("header");

    QTest::newRow("Muslim World League")
            << "" << "1" << "Abu Dhabi\t01/06/2024\t24 Thw al-Qi'dah 1445 AH\tMuslim World League";
    QTest::newRow("Umm Al Qurah") << "" << "5" << "Abu Dhabi\t01/06/2024\t24 Thw al-Qi'dah 1445 AH\tUmm Al Qurah";
    QTest::newRow("a method the store does not know") << "" << "16"
                                                      << "Abu Dhabi\t01/06/2024\t24 Thw al-Qi'dah 1445 AH\tMuslim World League";
    QTest::newRow("fr") << "fr" << "5" << "Abu Dhabi\t01/06/2024\t24 Dhou al-qi'da 1445 H\tUmm al-Qura";
    QTest::newRow("a method of another authority") << "" << "15"
                                                   << "Abu Dhabi\t01/06/2024\t24 Thw al-Qi'dah 1445 AH\tMoonsighting Committee";
}

void tst_PrayerApp::dayHeader()
{
    QFETCH(QString, language);
    QFETCH(QString, method);
    QFETCH(QString, header);

    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_PRAYER_METHOD"), method);
    QVERIFY(azaan.commit());
    if (!language.isEmpty())
        QVERIFY(ZResource::loadLanguage(language));
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    Azaan_Prayer_Time screen(nullptr, "");
    const QString shown = ZHeadless::dump(&screen).value(1);
    ZResource::loadLanguage(QString());
    QCOMPARE(shown, header);
}

void tst_PrayerApp::nextPrayer_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("minutesAfter");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("timeLeft");

    // Rows: 0 Fajr, 1 Sunrise (never the next prayer), 2 Dhuhr, 3 Asr, 4 Maghrib, 5 Ishaa.
    QTest::newRow("before Dhuhr") << int(Dhuhr) << -72 << 2 << "in 1 h 12 min";
    QTest::newRow("an hour before Dhuhr") << int(Dhuhr) << -60 << 2 << "in 1 h";
    QTest::newRow("before Fajr") << int(Fajr) << -7 << 0 << "in 7 min";
    QTest::newRow("after Sunrise: Dhuhr") << int(Sunrise) << 1 << 2 << "";
    QTest::newRow("at the minute of Dhuhr: Asr") << int(Dhuhr) << 0 << 3 << "";
    QTest::newRow("after Ishaa: tomorrow's Fajr") << int(Ishaa) << 30 << 0 << "";
}

void tst_PrayerApp::nextPrayer()
{
    QFETCH(int, reference);
    QFETCH(int, minutesAfter);
    QFETCH(int, row);
    QFETCH(QString, timeLeft);

    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    const QDate day(2024, 6, 1);
    ZSystemClock::setFixed(QDateTime(day, QTime(10, 0)));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const HourMinute at = *calculator.day().times[reference];
    ZSystemClock::setFixed(QDateTime(day, QTime(at.hour, at.minute)).addSecs(60 * minutesAfter + 30));

    Azaan_Prayer_Time screen(nullptr, "");
    QCOMPARE(screen.highlightedRow(), row);
    const QStringList dump = ZHeadless::dump(&screen);
    const QStringList texts = dump.value(2 + row).split(QLatin1Char('\t'));
    QCOMPARE(texts.size(), 3);
    if (timeLeft.isEmpty())
        QVERIFY2(texts.last().startsWith(QLatin1String("in ")), qPrintable(texts.last()));
    else
        QCOMPARE(texts.last(), timeLeft);
    // Only that row tells the time left.
    for (int other = 0; other < 6; ++other) {
        if (other != row)
            QCOMPARE(dump.value(2 + other).count(QLatin1Char('\t')), 1);
    }
}

void tst_PrayerApp::cityInAnotherZone()
{
    // Cairo's times on a phone in Dubai: at 11:00 in Cairo (13:00 in Dubai) Dhuhr is still next.
    setSettings(QStringLiteral("Cairo"), QStringLiteral("24"));
    const QTimeZone cairo("Africa/Cairo");
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(11, 0, 30), cairo));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const HourMinute dhuhr = *calculator.day().times[Dhuhr];
    QCOMPARE(dhuhr.hour, 12);
    Azaan_Prayer_Time screen(nullptr, "");
    QCOMPARE(screen.highlightedRow(), 2);
    const QStringList texts = ZHeadless::dump(&screen).value(4).split(QLatin1Char('\t'));
    QCOMPARE(texts.last(), QStringLiteral("in 1 h %1 min").arg(dhuhr.minute));
}

void tst_PrayerApp::afterIshaaTomorrowsFajr()
{
    // London in March, where Fajr comes two minutes earlier each day: after Ishaa the Fajr row
    // shows tomorrow's time, the one its countdown runs to.
    setSettings(QStringLiteral("London"), QStringLiteral("24"));
    const QTimeZone london("Europe/London");
    const QDate today(2024, 3, 10);
    ZSystemClock::setFixed(QDateTime(today, QTime(12, 0), london));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const PrayerDay day = calculator.day();
    const PrayerDay tomorrow = PrayerTimeCalculator::computeDay(calculator.location(), today.addDays(1));
    QVERIFY(day.clockText(Fajr) != tomorrow.clockText(Fajr));

    ZSystemClock::setFixed(QDateTime::fromSecsSinceEpoch(day.instantOf(Ishaa) + 30 * 60, london));
    Azaan_Prayer_Time screen(nullptr, "");
    QCOMPARE(screen.highlightedRow(), 0);
    const QStringList texts = ZHeadless::dump(&screen).value(2).split(QLatin1Char('\t'));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(1), tomorrow.clockText(Fajr));
    const int left = int((tomorrow.instantOf(Fajr) - ZSystemClock::currentSecsSinceEpoch()) / 60);
    QCOMPARE(texts.at(2), QStringLiteral("in %1 h %2 min").arg(left / 60).arg(left % 60));
}

void tst_PrayerApp::dayStaysInSight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QTime>("opened");
    for (const char *language : { "en-us", "ar", "fa", "bn", "id" }) {
        for (const QTime &time : { QTime(4, 0), QTime(10, 0), QTime(14, 0), QTime(19, 0), QTime(23, 0) })
            QTest::addRow("%s %s", language, qPrintable(time.toString(QStringLiteral("HH:mm"))))
                    << QString::fromLatin1(language) << time;
    }
}

void tst_PrayerApp::dayStaysInSight()
{
    // At any hour the city and the dates stay on the 320x240 screen, whole, while the list
    // shows the next prayer's row whole, and no row is cut at the top of the list.
    QFETCH(QString, language);
    QFETCH(QTime, opened);
    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    // Persian adds the Solar Hijri date as a third line.
    useLanguage(language);
    ZSystemClock::setFixed(QDateTime(QDate(2024, 3, 11), opened, QTimeZone("Asia/Dubai")));
    Azaan_Prayer_Time screen(nullptr, "");
    screen.resize(320, 240);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTest::qWait(50);
    const auto whole = [](const QWidget *widget) {
        return !widget->visibleRegion().isEmpty() && widget->visibleRegion().boundingRect() == widget->rect();
    };
    QWidget *header = screen.findChild<QWidget *>(QStringLiteral("prayerDayHeader"));
    QVERIFY(header);
    QVERIFY2(whole(header), qPrintable(QStringLiteral("%1 of the day's header in sight")
                                               .arg(header->visibleRegion().boundingRect().height())));
    QWidget *next = nullptr;
    QWidget *firstShown = nullptr;
    for (PrayerRowItem *row : screen.findChildren<PrayerRowItem *>()) {
        if (row->isHighlighted())
            next = row;
        if (!firstShown && !row->visibleRegion().isEmpty())
            firstShown = row;
    }
    QVERIFY(next && whole(next));
    QVERIFY(firstShown && whole(firstShown));
    useLanguage(QStringLiteral("en-us"));
}

void tst_PrayerApp::timesAcrossASwitch_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QDateTime>("opened");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("timeLeft");

    // Nuuk's clocks go from 23:00 to 00:00 late on 30 March 2024, after Maghrib and before
    // Ishaa; Helsinki's from 03:00 to 04:00 on 31 March, after the Egyptian Fajr. Each row reads as the clock
    // will at that prayer, and agrees with the countdown.
    QTest::newRow("Nuuk, Ishaa") << "Nuuk" << "1"
                                 << QDateTime(QDate(2024, 3, 30), QTime(21, 0, 30), QTimeZone("America/Nuuk")) << 5
                                 << "00:15" << "in 2 h 15 min";
    QTest::newRow("Helsinki, Egyptian Fajr") << "Helsinki" << "2"
                                             << QDateTime(QDate(2024, 3, 31), QTime(1, 0, 30), QTimeZone("Europe/Helsinki"))
                                             << 0 << "02:51" << "in 1 h 51 min";
}

void tst_PrayerApp::timesAcrossASwitch()
{
    QFETCH(QString, city);
    QFETCH(QString, method);
    QFETCH(QDateTime, opened);
    QFETCH(int, row);
    QFETCH(QString, time);
    QFETCH(QString, timeLeft);
    setSettings(city, QStringLiteral("24"));
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_PRAYER_METHOD"), method);
    QVERIFY(azaan.commit());
    ZSystemClock::setFixed(opened);
    Azaan_Prayer_Time screen(nullptr, "");
    QCOMPARE(screen.highlightedRow(), row);
    const QStringList texts = ZHeadless::dump(&screen).value(2 + row).split(QLatin1Char('\t'));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(1), time);
    QCOMPARE(texts.at(2), timeLeft);
}

void tst_PrayerApp::followsTheDay()
{
    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(23, 59, 10)));
    Azaan_Prayer_Time screen(nullptr, "");
    auto *timer = screen.findChild<QTimer *>(QStringLiteral("minuteTimer"));
    QVERIFY(timer && timer->isActive());
    // Armed for just after the minute turns.
    QCOMPARE(timer->interval(), 50 * 1000 + 200);
    QVERIFY(ZHeadless::dump(&screen).value(1).contains(QLatin1String("01/06/2024")));

    // Midnight: the next day's dates and times, and Fajr is the next prayer.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 6, 2), QTime(0, 0, 0, 200)));
    timer->start(0);
    QTRY_VERIFY(ZHeadless::dump(&screen).value(1).contains(QLatin1String("02/06/2024\t25 ")));
    QVERIFY(timer->isActive());
    QCOMPARE(screen.highlightedRow(), 0);

    // A settings change from another program.
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_CITY"), QStringLiteral("Paris"));
    QVERIFY(azaan.commit());
    QCopChannel::send("/systemsetup/broadcast", "azaansettingschange");
    QTRY_VERIFY(ZHeadless::dump(&screen).value(1).startsWith(QLatin1String("Paris\t")));

    // The display language.
    QVERIFY(ZResource::loadLanguage(QStringLiteral("fr")));
    QTRY_COMPARE(ZHeadless::dump(&screen).value(3).section(QLatin1Char('\t'), 0, 0), QStringLiteral("Lever du soleil"));
    ZResource::loadLanguage(QString());
    QTRY_COMPARE(ZHeadless::dump(&screen).value(3).section(QLatin1Char('\t'), 0, 0), QStringLiteral("Sunrise"));
}

void tst_PrayerApp::back_data()
{
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<bool>("tap");

    QTest::newRow("prayer times, F2") << false << false;
    QTest::newRow("prayer times, tap") << false << true;
    QTest::newRow("calendar, F2") << true << false;
    QTest::newRow("calendar, tap") << true << true;
}

void tst_PrayerApp::back()
{
    QFETCH(bool, calendar);
    QFETCH(bool, tap);

    auto *app = qobject_cast<ZApplication *>(qApp);
    QVERIFY(app);
    std::unique_ptr<ZKbMainWidget> screen;
    if (calendar)
        screen = std::make_unique<Azaan_Islamic_Events>(nullptr, "event");
    else
        screen = std::make_unique<Azaan_Prayer_Time>(nullptr, "");
    app->setMainWidget(screen.get());
    screen->show();

    // The calendar's left key has no action, the prayer times' opens their menu (cancelled
    // here): F1 leaves the screen open and the loop ends only later, with its own result;
    // "Back" ends it with the quit result.
    ZDialogScript::start();
    QTimer::singleShot(0, this, [&] { QTest::keyClick(screen.get(), Qt::Key_F1); });
    QTimer::singleShot(10, this, [] { QCoreApplication::exit(7); });
    QCOMPARE(app->exec(), 7);
    const QList<ZDialogScript::Shown> menus = ZDialogScript::shown();
    ZDialogScript::stop();
    QCOMPARE(menus.size(), calendar ? 0 : 1);
    if (!calendar)
        QCOMPARE(menus.at(0).items, QStringList({ QStringLiteral("Qibla"), QStringLiteral("Month") }));

    QTimer::singleShot(0, this, [&] {
        if (tap)
            QTest::mouseClick(screen->getSoftKey()->findChild<QPushButton *>(QStringLiteral("rightSoftKey")),
                              Qt::LeftButton);
        else
            QTest::keyClick(screen.get(), Qt::Key_F2);
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(9); });
    guard.start(5000);
    QCOMPARE(app->exec(), 0);
    app->setMainWidget(nullptr);
}

void tst_PrayerApp::nightAndRamadan_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("imsak");
    QTest::addColumn<QString>("jumuah");
    QTest::addColumn<QStringList>("rows");
    // Mecca, method 1: a Friday in Ramadan 1445, a Friday before it, a Thursday in it; the phone
    // at 10:00 in Dubai, 09:00 in Mecca.
    QTest::newRow("Friday in Ramadan")
            << "2024-03-15T10:00:00" << QString() << QString()
            << QStringList { "Jumu'ah\t12:30\tin 3 h 30 min", "Middle of the night\t23:52",
                             "Last third of the night\t01:40", "Imsak\t05:06", "Iftar\t18:30" };
    QTest::newRow("the mosque's own times")
            << "2024-03-15T10:00:00" << "20" << "13:15"
            << QStringList { "Jumu'ah\t13:15\tin 3 h 30 min", "Middle of the night\t23:52",
                             "Last third of the night\t01:40", "Imsak\t04:56", "Iftar\t18:30" };
    QTest::newRow("Friday before Ramadan") << "2024-03-08T10:00:00" << QString() << QString()
                                           << QStringList { "Jumu'ah\t12:31\tin 3 h 31 min",
                                                            "Middle of the night\t23:54",
                                                            "Last third of the night\t01:43" };
    QTest::newRow("Thursday in Ramadan")
            << "2024-03-14T10:00:00" << QString() << QString()
            << QStringList { "Dhuhr\t12:30\tin 3 h 30 min", "Middle of the night\t23:53",
                             "Last third of the night\t01:40", "Imsak\t05:06", "Iftar\t18:30" };
}

void tst_PrayerApp::nightAndRamadan()
{
    QFETCH(QString, clock);
    QFETCH(QString, imsak);
    QFETCH(QString, jumuah);
    QFETCH(QStringList, rows);
    setSettings(QStringLiteral("Mecca"), QStringLiteral("24"));
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_IMSAK"), imsak);
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_JUMUAH"), jumuah);
    QVERIFY(azaan.commit());
    QVERIFY(ZSystemClock::writeDeviceClock(clock));
    const Run run = runProgram({});
    QCOMPARE(run.exitCode, 0);
    // From the noon prayer on, without the soft keys.
    QStringList shown;
    for (int line = 4; line < 6; ++line)
        shown << run.dump.value(line);
    for (int line = 8; line < run.dump.size() - 1; ++line)
        shown << run.dump.value(line);
    QStringList expected = rows;
    expected.insert(1, run.dump.value(5));
    QCOMPARE(shown, expected);
}

void tst_PrayerApp::monthAtAGlance_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("hijri");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("marked");
    QTest::newRow("this month") << QString() << "< March 2024 >" << "Sha'ban – Ramadan 1445" << 31
                                << "> 15 Fri 5 05:16 12:30 15:54 18:30 19:40";
    QTest::newRow("the next") << "Right" << "< April 2024 >" << "Ramadan – Shawwal 1445" << 30 << QString();
    QTest::newRow("back across the year") << "Left Left Left" << "< December 2023 >"
                                          << "Jumada I – Jumada II 1445" << 31 << QString();
}

void tst_PrayerApp::monthAtAGlance()
{
    QFETCH(QString, keys);
    QFETCH(QString, month);
    QFETCH(QString, hijri);
    QFETCH(int, days);
    QFETCH(QString, marked);
    setSettings(QStringLiteral("Mecca"), QStringLiteral("24"));
    QVERIFY(ZSystemClock::writeDeviceClock(QStringLiteral("2024-03-15T10:00:00")));
    qputenv("VYN_KEYS", keys.toUtf8());
    const Run run = runProgram({ QStringLiteral("month") }, keys.isEmpty() ? 20 : 1500);
    qunsetenv("VYN_KEYS");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.dump.value(1), month);
    QCOMPARE(run.dump.value(2), hijri);
    QCOMPARE(run.dump.value(3), QStringLiteral("Day AH Fajr Dhuhr Asr Maghrib Ishaa"));
    const QStringList lines = run.dump.mid(4, days);
    QCOMPARE(lines.size(), days);
    QStringList today;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("> ")))
            today << line;
        // Every day has its five times.
        QCOMPARE(line.count(QLatin1Char(':')), 5);
    }
    QCOMPARE(today, marked.isEmpty() ? QStringList() : QStringList { marked });
    QVERIFY2(lines.last().contains(QStringLiteral("%1 ").arg(days)), qPrintable(lines.last()));
}

void tst_PrayerApp::iqamahBesideThePrayers()
{
    // Minutes after the call, the mosque's clock time, one before the call (another season's)
    // and one too far after it: only the first two are shown.
    setSettings(QStringLiteral("Mecca"), QStringLiteral("24"));
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_IQAMAH_FAJR"), QStringLiteral("05:40"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_IQAMAH_DHUHR"), QStringLiteral("15"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_IQAMAH_ASR"), QStringLiteral("14:00"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_IQAMAH_MAGHRIB"), QStringLiteral("200"));
    QVERIFY(azaan.commit());
    QVERIFY(ZSystemClock::writeDeviceClock(QStringLiteral("2024-03-14T10:00:00")));
    const Run run = runProgram({});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.dump.mid(2, 6), QStringList({ "Fajr\t05:16\tIqamah 05:40", "Sunrise\t06:30",
                                               "Dhuhr\t12:30\tIqamah 12:45\tin 3 h 30 min", "Asr\t15:54",
                                               "Maghrib\t18:30", "Ishaa\t19:40" }));
}

void tst_PrayerApp::digitsOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("zero"); // the one digit style of the screen ("" any one)
    QTest::addColumn<QStringList>("words");

    QTest::newRow("fa: Extended Arabic-Indic") << "fa" << QString::fromUtf8("\u06f0") << QStringList();
    QTest::newRow("bn: Bengali") << "bn" << QString::fromUtf8("\u09e6") << QStringList();
    QTest::newRow("ur: one style") << "ur" << QString() << QStringList();
    QTest::newRow("ar: Arabic-Indic") << "ar" << QString::fromUtf8("\u0660") << QStringList();
    // Turkish capitals keep their dot: İmsak (Fajr), İkindi (Asr), never "Ikindi".
    QTest::newRow("tr: dotted capital I") << "tr" << QStringLiteral("0")
                                          << QStringList { QString::fromUtf8("İmsak"), QString::fromUtf8("İkindi") };
}

void tst_PrayerApp::digitsOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, zero);
    QFETCH(QStringList, words);
    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    useLanguage(language);
    // A Friday in Ramadan: every kind of row (Imsak, Iftar, Jumu'ah, the night) and a countdown.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 47), QTimeZone("Asia/Dubai")));
    QString shown;
    {
        Azaan_Prayer_Time screen(nullptr, "");
        shown = ZHeadless::dump(&screen).join(QLatin1Char('\n'));
    }
    useLanguage(QStringLiteral("en-us"));

    QSet<QChar> zeros;
    int digits = 0;
    for (const QChar c : std::as_const(shown)) {
        if (c.category() != QChar::Number_DecimalDigit)
            continue;
        ++digits;
        zeros.insert(QChar(char16_t(c.unicode() - c.digitValue())));
    }
    QVERIFY2(digits > 40, qPrintable(shown));
    QVERIFY2(zeros.size() == 1, qPrintable(QStringLiteral("digit styles mixed:\n") + shown));
    if (!zero.isEmpty())
        QCOMPARE(*zeros.cbegin(), zero.at(0));
    for (const QString &word : std::as_const(words))
        QVERIFY2(shown.contains(word), qPrintable(word + QStringLiteral(" not in:\n") + shown));
    if (language == QLatin1String("tr"))
        QVERIFY2(!shown.contains(QLatin1String("Ik")) && !shown.contains(QLatin1String("Im")), qPrintable(shown));
}

void tst_PrayerApp::persianDate_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");   // HGM_HSA_PERSIAN_DATE; "-" no key
    QTest::addColumn<QString>("expected"); // "" not shown

    // 11 March 2024 is 21 Esfand 1402.
    QTest::newRow("fa, no key: shown") << "fa" << "-" << QString::fromUtf8("۲۱ اسفند ۱۴۰۲");
    QTest::newRow("fa, switched off") << "fa" << "0" << "";
    QTest::newRow("en, no key: not shown") << "en-us" << "-" << "";
    QTest::newRow("en, switched on") << "en-us" << "1" << "21 Esfand 1402 SH";
    QTest::newRow("a damaged value: the language decides") << "en-us" << "yes" << "";
}

void tst_PrayerApp::persianDate()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    setSettings(QStringLiteral("Abu Dhabi"), QStringLiteral("24"));
    if (stored != QLatin1String("-")) {
        SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
        azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_PERSIAN_DATE"), stored);
        QVERIFY(azaan.commit());
    }
    useLanguage(language);
    ZSystemClock::setFixed(QDateTime(QDate(2024, 3, 11), QTime(10, 0), QTimeZone("Asia/Dubai")));
    QStringList header;
    QString today;
    {
        Azaan_Prayer_Time screen(nullptr, "");
        header = ZHeadless::dump(&screen).value(1).split(QLatin1Char('\t'));
    }
    {
        Azaan_Islamic_Events screen(nullptr, "event");
        today = ZHeadless::dump(&screen).value(1);
    }
    useLanguage(QStringLiteral("en-us"));
    // City, date, Hijri date, method, then the Persian date when shown.
    QCOMPARE(header.size(), expected.isEmpty() ? 4 : 5);
    QCOMPARE(header.value(4), expected);
    QVERIFY2(expected.isEmpty() ? today.count(QLatin1Char('\t')) == 1 : today.endsWith(QLatin1Char('\t') + expected),
             qPrintable(today));
}

int main(int argc, char **argv)
{
    ZApplication app(argc, argv);
    tst_PrayerApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prayer_app.moc"
