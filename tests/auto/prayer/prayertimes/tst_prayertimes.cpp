#include "testdevice.h"

#include <QProcess>
#include <QtTest>

#include <memory>

// The prayertimes developer tool, run as a separate process on a device root of its own.
class tst_PrayerTimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batch();
    void byCityInstallsTheImage();
    void hijri();
    void events();
    void choices_data();
    void choices();
    void badInput_data();
    void badInput();
    void cityTakesTheStoredChoices();
    void qibla_data();
    void qibla();
    void extra_data();
    void extra();

private:
    struct Result
    {
        int exitCode = -1;
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        QString out;
        QString err;
    };
    Result run(const QStringList &arguments, const QByteArray &input = QByteArray());

    std::unique_ptr<TestDevice> m_device;
};

tst_PrayerTimes::Result tst_PrayerTimes::run(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_DEVICE_ROOT"), m_device->root());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VYN_TEST_BIN_DIR "/prayertimes"), arguments);
    Result result;
    if (!process.waitForStarted())
        return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void tst_PrayerTimes::initTestCase()
{
    // No image: the tool must install it itself when it needs the city data.
    m_device = std::make_unique<TestDevice>(false);
}

void tst_PrayerTimes::batch()
{
    // Abu Dhabi on 11 March 2024 (league), 65 N in June (Umm al-Qurah, Fajr at the middle of
    // the night) and Tromso under the midnight sun (Dhuhr at the transit); expected times as
    // for the calculator's own test.
    const QByteArray input = "24.28N\t054.22E\t14400\t1\t1710144000\n"
                             "65.00N\t025.00E\t7200\t5\t1718964000\n"
                             "69.38N\t019.00E\t7200\t\t1718964000\n";
    const Result result = run({ QStringLiteral("--batch") }, input);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("05:20\t06:35\t12:32\t15:57\t18:30\t19:41\n"
                                        "00:22\t01:21\t12:22\t17:18\t23:23\t00:53\n"
                                        "--:--\t--:--\t12:46\t17:58\t--:--\t--:--\n"));
}

void tst_PrayerTimes::byCityInstallsTheImage()
{
    const Result result = run({ QStringLiteral("--city"), QStringLiteral("Abu Dhabi"), QStringLiteral("--date"),
                                QStringLiteral("2024-03-11") });
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains(QStringLiteral("2024-03-11 05:20   06:35   12:32   15:57   18:30   19:41   14400")),
             qPrintable(result.out));
    QVERIFY(QFile::exists(m_device->hostPath(QStringLiteral("/usr/SYSqtapp/worldclock/worldcities.tsv"))));
}

void tst_PrayerTimes::hijri()
{
    const Result result = run({ QStringLiteral("--hijri"), QStringLiteral("2024-03-11") });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("2024-03-11 1 Ramadan 1445\n"));
}

void tst_PrayerTimes::events()
{
    const Result result = run({ QStringLiteral("--events"), QStringLiteral("2024-06-16"), QStringLiteral("--count"),
                                QStringLiteral("3") });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("2024-06-17 Eid al Adha\n"
                                        "2024-07-08 Hijra New Year\n"
                                        "2024-07-17 Ashura\n"));
}

void tst_PrayerTimes::choices_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    // Without a city or a position: the phone's stored city (a new phone: Abu Dhabi, method 1).
    QTest::newRow("stored") << QStringList{ "--date", "2024-03-11" } << "2024-03-11 05:20 06:35 12:32 15:57 18:30 19:41 14400";
    QTest::newRow("stored, Hanafi and Dhuhr +2") << QStringList{ "--date", "2024-03-11", "--asr", "hanafi", "--adjust", "dhuhr=2" }
                                                  << "2024-03-11 05:20 06:35 12:34 16:50 18:30 19:41 14400";
    QTest::newRow("six minutes") << QStringList{ "--date", "2024-03-11", "--adjust", "-1,0,0,0,0,1" }
                                 << "2024-03-11 05:19 06:35 12:32 15:57 18:30 19:42 14400";
    QTest::newRow("method by name") << QStringList{ "--lat", "51.30N", "--lon", "000.07W", "--offset", "3600", "--method",
                                                    "moonsighting", "--asr", "hanafi", "--date", "2016-06-01" }
                                    << "2016-06-01 02:55 04:49 13:03 18:31 21:12 22:23";
    // Each time on the city's clock at its instant: Nuuk's Ishaa after its switch late on 30 March
    // 2024, Helsinki's Egyptian Fajr before its switch on 31 March.
    QTest::newRow("Nuuk, switch in the evening") << QStringList{ "--city", "Nuuk", "--date", "2024-03-30" }
                                                 << "2024-03-30 03:36 06:50 13:31 16:52 20:14 00:15 -7200";
    QTest::newRow("Helsinki, switch at night") << QStringList{ "--city", "Helsinki", "--date", "2024-03-31", "--method", "2" }
                                               << "2024-03-31 02:51 06:47 13:24 16:51 20:03 22:37 10800";
    QTest::newRow("Hijri by Umm al-Qura") << QStringList{ "--hijri", "2024-03-11", "--hijri-calendar", "umm-al-qura" }
                                          << "2024-03-11 1 Ramadan 1445";
    QTest::newRow("Hijri a day earlier") << QStringList{ "--hijri", "2024-03-11", "--hijri-adjust", "-1" }
                                         << "2024-03-11 29 Sha'ban 1445";
}

void tst_PrayerTimes::choices()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    QStringList lines;
    for (const QString &text : result.out.split(QLatin1Char('\n')))
        lines << text.simplified();
    QVERIFY2(lines.contains(line), qPrintable(result.out + result.err));
}

void tst_PrayerTimes::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList{ "--frobnicate" } << QByteArray() << 1 << "" << "frobnicate";
    QTest::newRow("bad date") << QStringList{ "--hijri", "2024-02-30" } << QByteArray() << 1 << "" << "bad date";
    QTest::newRow("unknown city") << QStringList{ "--city", "Atlantis" } << QByteArray() << 1 << "" << "unknown city";
    QTest::newRow("bad month") << QStringList{ "--city", "Mecca", "--month", "2024-13" } << QByteArray() << 1 << ""
                               << "bad --month";
    QTest::newRow("month and a date") << QStringList{ "--city", "Mecca", "--month", "2024-03", "2024-03-01" }
                                      << QByteArray() << 1 << "" << "either --month";
    QTest::newRow("unknown format") << QStringList{ "--city", "Mecca", "--format", "xml" } << QByteArray() << 1 << ""
                                    << "unknown --format";
    QTest::newRow("bad imsak") << QStringList{ "--city", "Mecca", "--extra", "--imsak", "90" } << QByteArray() << 1
                               << "" << "bad --imsak";
    QTest::newRow("bad jumuah") << QStringList{ "--city", "Mecca", "--extra", "--jumuah", "25:00" } << QByteArray()
                                << 1 << "" << "bad --jumuah";
    QTest::newRow("latitude out of range") << QStringList{ "--lat", "91.00N", "--lon", "000.00E", "--offset", "0" }
                                           << QByteArray() << 1 << "" << "bad latitude";
    QTest::newRow("empty city") << QStringList{ "--city", "" } << QByteArray() << 1 << "" << "empty --city";
    QTest::newRow("blank city") << QStringList{ "--city", "  " } << QByteArray() << 1 << "" << "empty --city";
    QTest::newRow("north pole") << QStringList{ "--lat", "90N", "--lon", "000.00E", "--offset", "0" } << QByteArray() << 1
                                << "" << "is a pole";
    QTest::newRow("south pole") << QStringList{ "--lat", "90.00S", "--lon", "045.00W", "--offset", "0" } << QByteArray()
                                << 1 << "" << "is a pole";
    QTest::newRow("missing offset") << QStringList{ "--lat", "24.28N", "--lon", "054.22E" } << QByteArray() << 1 << ""
                                    << "go together";
    QTest::newRow("unknown method") << QStringList{ "--city", "Abu Dhabi", "--method", "16" } << QByteArray() << 1 << ""
                                    << "unknown method";
    QTest::newRow("bad count") << QStringList{ "--events", "--count", "-3" } << QByteArray() << 1 << "" << "bad --count";
    QTest::newRow("unknown Asr school") << QStringList{ "--asr", "maliki" } << QByteArray() << 1 << "" << "unknown --asr";
    QTest::newRow("unknown rule") << QStringList{ "--high-lat", "none" } << QByteArray() << 1 << "" << "unknown --high-lat";
    QTest::newRow("adjustment past 30") << QStringList{ "--adjust", "dhuhr=31" } << QByteArray() << 1 << "" << "bad --adjust";
    QTest::newRow("five adjustments") << QStringList{ "--adjust", "1,2,3,4,5" } << QByteArray() << 1 << "" << "bad --adjust";
    QTest::newRow("Hijri correction of 3") << QStringList{ "--hijri", "--hijri-adjust", "3" } << QByteArray() << 1 << ""
                                           << "bad --hijri-adjust";
    QTest::newRow("unknown calendar") << QStringList{ "--hijri", "--hijri-calendar", "solar" } << QByteArray() << 1 << ""
                                      << "unknown --hijri-calendar";
    QTest::newRow("reversed range") << QStringList{ "--city", "Abu Dhabi", "--from", "2024-03-02", "--to", "2024-03-01" }
                                    << QByteArray() << 1 << "" << "before";
    // A bad batch line is reported in place; the good ones still get their times.
    QTest::newRow("bad batch lines") << QStringList{ "--batch" }
                                     << QByteArray("24.28N\t054.22E\n"
                                                   "24.28N\t054.22E\tnan\t1\t1710144000\n"
                                                   "24.28N\t054.22E\t14400\t1\t99999999999999999999\n"
                                                   "24.28N\t054.22E\t14400\t1\t1710144000\n")
                                     << 2 << "error\nerror\nerror\n05:20\t06:35\t12:32\t15:57\t18:30\t19:41\n"
                                     << "line 3: bad Unix time";
    // A position that cannot be what it says (a NUL inside, degrees out of range, junk after
    // the minutes) is an error, never a time computed from what the reader made of it.
    QTest::newRow("positions that are no place")
            << QStringList{ "--batch" }
            << QByteArray("24.2\0" "8N\t054.22E\t14400\t1\t7089000000\n"
                          "24.4N\t500E\t14400\t1\t1710144000\n"
                          "24.4N\t210E\t14400\t1\t1710144000\n"
                          "24.4N\t021.E4\t14400\t1\t1710144000\n"
                          "24.28N\t054.75E\t14400\t1\t1710144000\n"
                          "24.28N\t054.22E\t14400\t1\t1710144000\n", 195)
            << 2 << "error\nerror\nerror\nerror\nerror\n05:20\t06:35\t12:32\t15:57\t18:30\t19:41\n"
            << "line 1: bad latitude";
    // Blank lines too: output and input must stay line for line.
    QTest::newRow("blank batch lines") << QStringList{ "--batch" }
                                       << QByteArray("\n\t\t\n24.28N\t054.22E\t14400\t1\t1710144000\n \n")
                                       << 2 << "error\nerror\n05:20\t06:35\t12:32\t15:57\t18:30\t19:41\nerror\n"
                                       << "line 2: empty line";
    // No ISO date after 9999-12-31: the list ends with a message instead of empty dates.
    QTest::newRow("events past the last date") << QStringList{ "--events", "9999-12-01", "--count", "5" }
                                               << QByteArray() << 3 << "9999-12-11 Mawlid an Nabi\n"
                                               << "no further event";
}

void tst_PrayerTimes::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, message);

    const Result result = run(arguments, input);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, output);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

void tst_PrayerTimes::cityTakesTheStoredChoices()
{
    // The phone has the Moonsighting Committee and the Hanafi Asr: a named city takes them, as
    // the Committee publishes London's 1 June 2016; an option still replaces a stored choice.
    const QString file = QStringLiteral("/setup/qd_azaan_hs.cfg");
    QVERIFY(m_device->writeFile(file, "[SETTINGS]\nHGM_HSA_PRAYER_METHOD=15\nHGM_HSA_ASR_METHOD=1\n"));
    const QStringList arguments { "--city", "London", "--date", "2016-06-01" };
    Result result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains(QStringLiteral("method MOONSIGHTING")), qPrintable(result.out));
    QVERIFY2(result.out.simplified().endsWith(QStringLiteral("2016-06-01 02:55 04:49 13:03 18:31 21:12 22:23 3600")),
             qPrintable(result.out));

    result = run(arguments + QStringList { "--method", "1", "--asr", "standard" });
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains(QStringLiteral("method LEAGUE")), qPrintable(result.out));
    QVERIFY2(!result.out.contains(QStringLiteral("02:55")), qPrintable(result.out));
    QVERIFY(QFile::remove(m_device->hostPath(file)));
}

void tst_PrayerTimes::qibla_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");
    QTest::newRow("London") << QStringList { "--qibla", "--city", "London" } << 0
                            << "Qibla 118.99 degrees from true north, 4793 km to the Kaaba";
    QTest::newRow("a position, no zone needed") << QStringList { "--qibla", "--lat", "51.30N", "--lon", "000.07W" } << 0
                                                << "Qibla 118.99 degrees from true north, 4793 km to the Kaaba";
    QTest::newRow("antipode") << QStringList { "--qibla", "--lat", "21.25S", "--lon", "140.10W" } << 0
                              << "Opposite the Kaaba (20014 km): every direction is as short";
    QTest::newRow("pole") << QStringList { "--qibla", "--lat", "90.00N", "--lon", "000.00E" } << 1 << QString();
}

void tst_PrayerTimes::qibla()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    const Result result = run(arguments);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 0)
        QCOMPARE(result.out.split(QLatin1Char('\n')).value(1), line);
    else
        QVERIFY2(result.err.contains(QLatin1String("pole")), qPrintable(result.err));
}

void tst_PrayerTimes::extra_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // Midnight, last third, Imsak, Iftar, Jumu'ah.
    // London's night of 30 March 2024 runs from 18:31 GMT to 04:39 BST (03:39 GMT): 548 minutes,
    // its middle at 23:05 GMT, its last third from 00:36 GMT, before the clocks go forward.
    QTest::newRow("night across the switch") << QStringList { "--city", "London", "--date", "2024-03-30" }
                                             << "23:05 00:36 03:32 18:31 -";
    QTest::newRow("the day after it") << QStringList { "--city", "London", "--date", "2024-03-31" }
                                      << "00:04 01:35 04:29 19:33 -";
    QTest::newRow("a Friday in Ramadan, the mosque's own times")
            << QStringList { "--city", "Mecca", "--date", "2024-03-15", "--imsak", "20", "--jumuah", "13:15" }
            << "23:52 01:40 04:56 18:30 13:15";
    QTest::newRow("a Friday before Ramadan") << QStringList { "--city", "Mecca", "--date", "2024-03-08" }
                                             << "23:54 01:43 - - 12:31";
}

void tst_PrayerTimes::extra()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const Result result = run(arguments << QStringLiteral("--extra"));
    QCOMPARE(result.exitCode, 0);
    const QStringList fields = result.out.split(QLatin1Char('\n')).value(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(fields.mid(8).join(QLatin1Char(' ')), expected);
}

QTEST_GUILESS_MAIN(tst_PrayerTimes)
#include "tst_prayertimes.moc"
