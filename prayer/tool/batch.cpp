#include "batch.h"

#include "output.h"

#include <prayermethod.h>
#include <prayertimecalculator.h>

#include <QList>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Instants QDateTime can carry: years 1 to 9999.
const qint64 earliestTime = -62135596800LL;
const qint64 latestTime = 253402300799LL;
const double largestOffset = 86400;
// Below this many lines a block is not worth a second thread.
const qsizetype linesPerThread = 512;
const size_t readSize = 1 << 20;

struct Problem
{
    qint64 lineNumber;
    QByteArray message;
};

// One worker's share of a block: its output lines and the reasons of its bad lines.
struct Share
{
    QByteArray output;
    QList<Problem> problems;
};

// "HH:MM", or "--:--" for an absent time, at text.
void writeClock(char *text, const std::optional<HourMinute> &time)
{
    if (!time) {
        std::memcpy(text, "--:--", 5);
        return;
    }
    text[0] = char('0' + time->hour / 10);
    text[1] = char('0' + time->hour % 10);
    text[2] = ':';
    text[3] = char('0' + time->minute / 10);
    text[4] = char('0' + time->minute % 10);
}

QByteArray quoted(QByteArrayView field)
{
    return '"' + field.toByteArray() + '"';
}

// Calculators set up for the places lately seen (position, zone offset and method texts), so
// the many days of one place parse its texts once.
struct Place
{
    QByteArray key;
    PrayerTimeCalculator calculator;
};
const int placeSlots = 16;

// Degrees (one to three digits), optionally a dot and whole minutes (below 60), then the
// hemisphere letter, as the tool's --lat and --lon take them: nothing else can be what it says.
bool validPosition(QByteArrayView text, char positive, char negative, int largestDegrees)
{
    qsizetype i = 0;
    int degrees = 0;
    while (i < text.size() && i < 3 && text[i] >= '0' && text[i] <= '9')
        degrees = degrees * 10 + (text[i++] - '0');
    if (i == 0)
        return false;
    int minutes = 0;
    if (i < text.size() && text[i] == '.') {
        const qsizetype start = ++i;
        while (i < text.size() && i - start < 2 && text[i] >= '0' && text[i] <= '9')
            minutes = minutes * 10 + (text[i++] - '0');
        if (i == start)
            return false;
    }
    if (i < text.size() && (text[i] == positive || text[i] == negative))
        ++i;
    return i == text.size() && minutes < 60 && degrees * 60 + minutes <= largestDegrees * 60;
}

// Finds the calculator for one line, set up from its texts; the reason it cannot, or an empty text.
QByteArray readCase(QByteArrayView line, Place *places, PrayerTimeCalculator *&calculator, qint64 &when)
{
    if (line.trimmed().isEmpty())
        return "empty line";
    QByteArrayView fields[5];
    int count = 0;
    qsizetype start = 0;
    const char *text = line.data();
    for (qsizetype i = 0;; ++i) {
        if (i < line.size() && text[i] != '\t')
            continue;
        if (count < 5)
            fields[count] = line.sliced(start, i - start);
        ++count;
        if (i >= line.size())
            break;
        start = i + 1;
    }
    if (count != 5)
        return "expected 5 TAB-separated fields, found " + QByteArray::number(count);
    const QByteArrayView key = line.first(fields[3].data() + fields[3].size() - text);
    size_t hash = 2166136261u;
    for (char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    Place &place = places[hash % placeSlots];
    calculator = &place.calculator;
    if (place.key != key) {
        place.key.clear();
        bool offsetOk = false;
        const double offset = fields[2].trimmed().toDouble(&offsetOk);
        if (!offsetOk || !std::isfinite(offset) || std::fabs(offset) > largestOffset)
            return "bad zone offset " + quoted(fields[2]);
        if (!validPosition(fields[0].trimmed(), 'N', 'S', 90))
            return "bad latitude " + quoted(fields[0]);
        if (!validPosition(fields[1].trimmed(), 'E', 'W', 180))
            return "bad longitude " + quoted(fields[1]);
        calculator->setPosition(fields[0].trimmed(), fields[1].trimmed());
        calculator->setZoneOffsetSeconds(offset);
        calculator->setMethod(PrayerMethods::fromStoredText(fields[3]));
        place.key = key.toByteArray();
    }
    bool timeOk = false;
    when = fields[4].trimmed().toLongLong(&timeOk);
    if (!timeOk || when < earliestTime || when > latestTime)
        return "bad Unix time " + quoted(fields[4]);
    return QByteArray();
}

void computeLines(const QList<QByteArrayView> &lines, qsizetype first, qsizetype end, qint64 firstNumber,
                  Share &share)
{
    std::vector<Place> places(placeSlots);
    share.output.reserve((end - first) * 36);
    for (qsizetype i = first; i < end; ++i) {
        QByteArrayView line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        qint64 when = 0;
        PrayerTimeCalculator *calculator = nullptr;
        const QByteArray problem = readCase(line, places.data(), calculator, when);
        // Exactly one output line per input line, so the two can be pasted side by side.
        if (!problem.isEmpty()) {
            share.output += "error\n";
            share.problems.append({ firstNumber + i, problem });
            continue;
        }
        calculator->computeForInstant(when);
        const PrayerDay day = calculator->day();
        // Six times of five characters, each followed by a tab or the line end: one append a line.
        char text[PrayerTimeCount * 6];
        for (int time = 0; time < PrayerTimeCount; ++time) {
            writeClock(text + time * 6, day.times[time]);
            text[time * 6 + 5] = time + 1 < PrayerTimeCount ? '\t' : '\n';
        }
        share.output.append(text, sizeof(text));
    }
}

// Computes a block of whole lines, on as many threads as it is worth, and prints it in order.
bool processBlock(QByteArrayView block, qint64 &lineNumber, FILE *problemsOut)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < block.size()) {
        qsizetype end = block.indexOf('\n', start);
        if (end < 0)
            end = block.size();
        lines.append(block.sliced(start, end - start));
        start = end + 1;
    }
    const qsizetype threads = std::clamp<qsizetype>(lines.size() / linesPerThread, 1,
                                                     qsizetype(std::max(1u, std::thread::hardware_concurrency())));
    QList<Share> shares(threads);
    std::vector<std::thread> workers;
    const qsizetype perThread = (lines.size() + threads - 1) / threads;
    for (qsizetype t = 0; t < threads; ++t) {
        const qsizetype first = t * perThread;
        const qsizetype end = std::min(lines.size(), first + perThread);
        if (t + 1 == threads)
            computeLines(lines, first, end, lineNumber + 1, shares[t]);
        else
            workers.emplace_back(computeLines, std::cref(lines), first, end, lineNumber + 1, std::ref(shares[t]));
    }
    for (std::thread &worker : workers)
        worker.join();
    lineNumber += lines.size();

    bool clean = true;
    for (const Share &share : shares)
        fwrite(share.output.constData(), 1, size_t(share.output.size()), stdout);
    fflush(stdout);
    for (const Share &share : shares) {
        for (const Problem &problem : share.problems) {
            if (problemsOut)
                fprintf(problemsOut, "prayertimes: line %lld: %s\n", qlonglong(problem.lineNumber), problem.message.constData());
            clean = false;
        }
    }
    return clean;
}

} // namespace

int runBatch(FILE *problemsOut)
{
    out().flush();
    QByteArray pending;
    QByteArray buffer(readSize, Qt::Uninitialized);
    qint64 lineNumber = 0;
    int result = Success;
    for (;;) {
        // Whatever has arrived: a file comes in large blocks, a person typing line by line.
        const ssize_t count = read(STDIN_FILENO, buffer.data(), readSize);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        pending.append(buffer.constData(), count);
        const qsizetype lastLineEnd = pending.lastIndexOf('\n');
        if (lastLineEnd < 0)
            continue;
        if (!processBlock(QByteArrayView(pending.constData(), lastLineEnd), lineNumber, problemsOut))
            result = BadBatchLine;
        pending.remove(0, lastLineEnd + 1);
    }
    // A last line without its line end.
    if (!pending.isEmpty() && !processBlock(pending, lineNumber, problemsOut))
        result = BadBatchLine;
    return result;
}
