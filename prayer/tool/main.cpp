// prayertimes: the prayer-time calculator, Hijri calendar and Islamic events from a shell.
#include "batch.h"
#include "options.h"
#include "output.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("prayertimes"));

    ToolOptions options;
    QString problem;
    // With Help, problem carries the help text, which is printed to out with a success status
    // rather than as an error.
    const OptionsResult parsed = parseToolOptions(QCoreApplication::arguments(), options, problem);
    if (parsed == OptionsResult::Help) {
        out() << problem;
        return Success;
    }
    if (parsed == OptionsResult::Error)
        return fail(problem);

    // Batch, Hijri and Events need no place, so only Times and Qibla go on to resolve a location.
    switch (options.mode) {
    case ToolMode::Batch:
        return runBatch();
    case ToolMode::Hijri:
        return printHijri(options, options.first);
    case ToolMode::Events:
        return printEvents(options, options.first, options.eventCount);
    case ToolMode::Times:
    case ToolMode::Qibla:
        break;
    }

    ToolLocation location;
    if (!resolveLocation(options, location, problem))
        return fail(problem);
    // The Qibla direction needs only the position; otherwise the times are printed.
    if (options.mode == ToolMode::Qibla)
        return printQibla(location);
    return printTimes(options, location);
}
