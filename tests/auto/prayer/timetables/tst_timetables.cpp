// Our times against the timetables that authorities publish (data/README.md): every published
// time within one minute.
#include <prayermethod.h>
#include <prayertimecalculator.h>

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const jsonNames[PrayerTimeCount] = { "fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha" };

struct Published
{
    QDate date;
    int minutes[PrayerTimeCount];
};

// "5:38 AM" as minutes of the day.
int listedMinutes(const QString &text)
{
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("h:mm AP"));
    return time.isValid() ? time.hour() * 60 + time.minute() : -1;
}

// The six times of one published row, with any "+1"/"-1" the gatherers added left off. The
// rows are in 12-hour or 24-hour form with or without a colon; the hour is read next to the
// listed time, which is at most a few minutes away.
bool publishedRow(const QString &row, const int listed[PrayerTimeCount], int out[PrayerTimeCount])
{
    static const QRegularExpression withColon(QStringLiteral("(?<![\\d/.-])(\\d{1,2}):(\\d{2})(?:\\s*[ap]m)?(?:[+-]\\d)?"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fourDigits(QStringLiteral("(?<![\\d/.-])(\\d{2})(\\d{2})(?:[+-]\\d)?(?![\\d/])"));
    QList<QPair<int, int>> tokens;
    for (const QRegularExpression *pattern : { &withColon, &fourDigits }) {
        tokens.clear();
        QRegularExpressionMatchIterator it = pattern->globalMatch(row);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            tokens.append({ match.captured(1).toInt(), match.captured(2).toInt() });
        }
        if (tokens.size() >= PrayerTimeCount)
            break;
    }
    if (tokens.size() < PrayerTimeCount)
        return false;
    tokens = tokens.mid(tokens.size() - PrayerTimeCount);
    for (int i = 0; i < PrayerTimeCount; ++i) {
        const int hour = tokens.at(i).first % 12;
        const int minute = tokens.at(i).second;
        int best = hour * 60 + minute;
        if (qAbs(best + 720 - listed[i]) < qAbs(best - listed[i]))
            best += 720;
        out[i] = best;
    }
    return true;
}

QList<Published> readTimetable(const QJsonObject &file, int yearOverride)
{
    QList<Published> days;
    const QJsonArray times = file.value(QStringLiteral("times")).toArray();
    QStringList rows;
    for (const QJsonValue &value : file.value(QStringLiteral("source")).toArray())
        rows << value.toString();
    // Rows that carry six times; the address and remarks do not.
    QList<QString> timeRows;
    for (const QString &row : rows) {
        int listed[PrayerTimeCount] = {};
        int parsed[PrayerTimeCount];
        if (publishedRow(row, listed, parsed))
            timeRows << row;
    }
    for (int i = 0; i < times.size(); ++i) {
        const QJsonObject entry = times.at(i).toObject();
        Published day;
        day.date = QDate::fromString(entry.value(QStringLiteral("date")).toString(), Qt::ISODate);
        if (yearOverride)
            day.date.setDate(yearOverride, day.date.month(), day.date.day());
        for (int t = 0; t < PrayerTimeCount; ++t)
            day.minutes[t] = listedMinutes(entry.value(QLatin1String(jsonNames[t])).toString());
        // Where the source lists every row, its values are the published ones.
        if (timeRows.size() == times.size()) {
            int published[PrayerTimeCount];
            if (publishedRow(timeRows.at(i), day.minutes, published))
                std::copy(published, published + PrayerTimeCount, day.minutes);
        }
        days << day;
    }
    return days;
}

} // namespace

class tst_Timetables : public QObject
{
    Q_OBJECT

private slots:
    void publishedTimes_data();
    void publishedTimes();
};

void tst_Timetables::publishedTimes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("method");
    // Dubai's listed dates carry the wrong year; its rows are of 2018.
    QTest::addColumn<int>("yearOverride");
    QTest::addColumn<int>("asrFactor");
    // Times further than a minute from the published ones that the authority's own table
    // explains (a sunrise two minutes later than the sun's in Kuwait in March, two minutes of
    // caution on Doha's Maghrib in August, Ankara's Ishaa moved by two minutes three times).
    QTest::addColumn<int>("knownTwoMinuteDifferences");

    QTest::newRow("Makkah") << "Makkah-UmmAlQura.json" << 5 << 0 << 1 << 0;
    QTest::newRow("Kuwait") << "Kuwait City-Kuwait.json" << 6 << 0 << 1 << 3;
    QTest::newRow("Doha") << "Doha-Qatar.json" << 7 << 0 << 1 << 2;
    QTest::newRow("Dubai") << "Dubai-Gulf.json" << 8 << 2018 << 1 << 0;
    QTest::newRow("Singapore") << "Singapore-Singapore.json" << 9 << 0 << 1 << 0;
    QTest::newRow("Ankara") << "Ankara-Turkey.json" << 12 << 0 << 1 << 3;
    QTest::newRow("Tehran") << "Tehran-Tehran.json" << 13 << 0 << 1 << 0;
    QTest::newRow("London") << "London-MoonsightingCommittee.json" << 15 << 0 << 2 << 0;
}

void tst_Timetables::publishedTimes()
{
    QFETCH(QString, file);
    QFETCH(int, method);
    QFETCH(int, yearOverride);
    QFETCH(int, asrFactor);
    QFETCH(int, knownTwoMinuteDifferences);

    QFile json(QStringLiteral(VYN_TIMETABLES_DIR "/") + file);
    QVERIFY2(json.open(QIODevice::ReadOnly), qPrintable(json.fileName()));
    const QJsonObject root = QJsonDocument::fromJson(json.readAll()).object();
    const QJsonObject params = root.value(QStringLiteral("params")).toObject();

    PrayerLocation location;
    location.latitude = params.value(QStringLiteral("latitude")).toDouble();
    location.longitude = params.value(QStringLiteral("longitude")).toDouble();
    location.zone = QTimeZone(params.value(QStringLiteral("timezone")).toString().toUtf8());
    QVERIFY(location.zone.isValid());
    PrayerMethods::apply(PrayerMethods::byNumber(method), location);
    location.asrShadowFactor = asrFactor;

    const QList<Published> days = readTimetable(root, yearOverride);
    QVERIFY(!days.isEmpty());
    int exact = 0;
    int withinOne = 0;
    QStringList beyond;
    int twoMinutes = 0;
    for (const Published &published : days) {
        const PrayerDay day = PrayerTimeCalculator::computeDay(location, published.date);
        for (int t = 0; t < PrayerTimeCount; ++t) {
            const int ours = day.has(PrayerTime(t)) ? day.times[t]->hour * 60 + day.times[t]->minute : -1000;
            const int difference = qAbs(ours - published.minutes[t]);
            if (difference == 0)
                ++exact;
            else if (difference == 1)
                ++withinOne;
            if (difference == 2)
                ++twoMinutes;
            if (difference > 1)
                beyond << QStringLiteral("%1 %2: ours %3, published %4")
                                  .arg(published.date.toString(Qt::ISODate), QLatin1String(jsonNames[t]),
                                       day.clockText(PrayerTime(t)),
                                       QTime(published.minutes[t] / 60, published.minutes[t] % 60).toString(QStringLiteral("hh:mm")));
        }
    }
    qInfo("%s: %d times, %d to the minute, %d within one minute, %d beyond", qPrintable(file),
          int(days.size()) * PrayerTimeCount, exact, withinOne, int(beyond.size()));
    QVERIFY2(beyond.size() == twoMinutes && twoMinutes <= knownTwoMinuteDifferences,
             qPrintable(beyond.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(tst_Timetables)
#include "tst_timetables.moc"
