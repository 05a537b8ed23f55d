// The peer of calculator_loop: the adhan package computes the batch benchmark's 43,800
// city-days in a loop, without input or output; CPU time per city-day, median of the rounds.
//   node adhan_loop.js [rounds]
'use strict';
const adhan = require('adhan');

// The cities of make_input.py: latitude, longitude, zone offset, method angles.
const cities = [
    [24 + 28 / 60, 54 + 22 / 60, 14400, [18, 17, 0]],
    [21 + 25 / 60, 39 + 49 / 60, 10800, [19, 0, 90]],
    [30 + 3 / 60, 31 + 14 / 60, 7200, [19.5, 17.5, 0]],
    [-(33 + 52 / 60), 151 + 13 / 60, 36000, [18, 18, 0]],
    [40 + 43 / 60, -74, -18000, [15, 15, 0]],
    [51 + 30 / 60, -7 / 60, 0, [18, 17, 0]],
];

const rounds = Math.max(1, Number(process.argv[2]) || 9);
const setUp = cities.map(([lat, lon, offset, [fajr, ishaa, interval]]) => {
    const params = new adhan.CalculationParameters('Other', fajr, ishaa, interval);
    params.madhab = adhan.Madhab.Shafi;
    return { coordinates: new adhan.Coordinates(lat, lon), params, offset };
});
const cases = [];
for (let day = 0; day < 20 * 365; ++day) {
    const noon = Date.UTC(2024, 0, 1 + day, 12);
    for (let i = 0; i < cities.length; ++i) {
        const local = new Date(noon);
        cases.push({ city: setUp[i], date: new Date(local.getUTCFullYear(), local.getUTCMonth(), local.getUTCDate()) });
    }
}

let sum = 0;
const perDay = [];
for (let round = 0; round <= rounds; ++round) {
    const start = process.cpuUsage();
    for (const c of cases) {
        const t = new adhan.PrayerTimes(c.city.coordinates, c.date, c.city.params);
        sum += t.fajr.getTime() + t.sunrise.getTime() + t.dhuhr.getTime() + t.asr.getTime()
            + t.maghrib.getTime() + t.isha.getTime();
    }
    const used = process.cpuUsage(start);
    // Round 0 lets the compiler warm up.
    if (round > 0)
        perDay.push((used.user + used.system) * 1000 / cases.length);
}
perDay.sort((a, b) => a - b);
console.log(`adhan        ${cases.length} city-days x ${rounds} rounds, node: median ${perDay[perDay.length >> 1].toFixed(0)} ns`
    + ` per city-day (min ${perDay[0].toFixed(0)}, max ${perDay[perDay.length - 1].toFixed(0)})  [checksum ${sum % 1000000}]`);
