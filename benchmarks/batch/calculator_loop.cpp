// calculator_loop: the calculator alone on the batch benchmark's 43,800 city-days, in a loop on
// one thread without input or output: CPU time per city-day, median of the rounds.
//   calculator_loop [rounds]
// With --sample it prints instead one line per random city-day with every user choice drawn at
// random, for comparing two builds of the calculator minute for minute:
//   calculator_loop --sample count [seed]
#include <prayermethod.h>
#include <prayertimecalculator.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string_view>
#include <vector>

namespace {

struct City
{
    const char *latitude;
    const char *longitude;
    int offset;
    int method;
};

// The cities of make_input.py, in its order.
const City cities[] = {
    { "24.28N", "054.22E", 14400, 1 }, { "21.25N", "039.49E", 10800, 5 }, { "30.03N", "031.14E", 7200, 2 },
    { "33.52S", "151.13E", 36000, 3 }, { "40.43N", "074.00W", -18000, 4 }, { "51.30N", "000.07W", 0, 1 },
};

struct Case
{
    int city;
    qint64 when;
};

double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

int loop(int rounds)
{
    PrayerLocation locations[6];
    for (int i = 0; i < 6; ++i) {
        PrayerTimeCalculator setUp;
        setUp.setPosition(QByteArrayView(cities[i].latitude), QByteArrayView(cities[i].longitude));
        setUp.setZoneOffsetSeconds(cities[i].offset);
        setUp.setMethod(QString::fromLatin1(PrayerMethods::byNumber(cities[i].method).name));
        locations[i] = setUp.location();
    }
    // Local noon of each day of 20 years of 365 days from 2024-01-01, as make_input.py writes them.
    std::vector<Case> cases;
    const qint64 firstNoon = 1704110400; // 2024-01-01 12:00 GMT
    for (int day = 0; day < 20 * 365; ++day) {
        for (int i = 0; i < 6; ++i)
            cases.push_back({ i, firstNoon + qint64(day) * 86400 - cities[i].offset });
    }

    PrayerTimeCalculator calculator;
    long sum = 0;
    std::vector<double> perDay;
    for (int round = 0; round <= rounds; ++round) {
        const double start = threadSeconds();
        for (const Case &c : cases) {
            calculator.setLocation(locations[c.city]);
            calculator.computeForInstant(c.when);
            const PrayerDay day = calculator.day();
            for (int minutes : day.dayMinutes)
                sum += minutes;
        }
        // Round 0 warms the caches, as the peer's first round warms its compiler.
        if (round > 0)
            perDay.push_back((threadSeconds() - start) * 1e9 / double(cases.size()));
    }
    std::sort(perDay.begin(), perDay.end());
    std::printf("calculator   %zu city-days x %d rounds, one thread: median %.0f ns per city-day (min %.0f, max %.0f)"
                "  [checksum %ld]\n",
                cases.size(), rounds, perDay[perDay.size() / 2], perDay.front(), perDay.back(), sum);
    return 0;
}

int sample(long count, unsigned seed)
{
    std::mt19937_64 random(seed);
    auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const QDate first(1900, 1, 1);
    for (long n = 0; n < count; ++n) {
        PrayerLocation location;
        PrayerMethods::apply(PrayerMethods::byNumber(pick(1, PrayerMethods::count)), location);
        // Mostly where people live, a tenth up to the polar circles and beyond.
        const double reach = pick(0, 9) ? 60 : 72;
        location.latitude = uniform(-reach, reach);
        location.longitude = uniform(-180, 180);
        location.zoneOffsetSeconds = (std::round(location.longitude / 15) + pick(-1, 1) * 0.5) * 3600;
        location.highLatitudeRule = HighLatitudeRule(pick(0, 3));
        location.asrShadowFactor = pick(1, 2);
        if (!pick(0, 3)) {
            for (int &minutes : location.adjustMinutes)
                minutes += pick(-5, 5);
        }
        location.hijriAdjustDays = pick(-2, 2);
        const QDate date = first.addDays(pick(0, 200 * 365));
        const PrayerDay day = PrayerTimeCalculator::computeDay(location, date);
        std::printf("%ld", n);
        for (int i = 0; i < PrayerTimeCount; ++i) {
            if (day.has(PrayerTime(i)))
                std::printf("\t%d", day.dayMinutes[i]);
            else
                std::printf("\t-");
        }
        std::printf("\t%d%d%d%d\n", day.valid, day.usedExtraWindow, day.noSunriseOrSunset, day.nightLimit);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::string_view(argv[1]) == "--sample")
        return sample(std::atol(argv[2]), argc >= 4 ? unsigned(std::atol(argv[3])) : 1u);
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
    return loop(rounds);
}
