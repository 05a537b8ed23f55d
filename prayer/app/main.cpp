// prayer_app: lists today's prayer times, or with the argument "event" the coming Islamic events,
// "qibla" the Qibla, "month" the month's timetable;
// started for a prayer alarm it shows the alert over the prayer times.
#include "azaan_islamic_events.h"
#include "azaan_prayer_time.h"
#include "monthscreen.h"
#include "qiblascreen.h"
#include "prayeralert.h"

#include <azaansettings.h>
#include <zapplication.h>
#include <zlog.h>

#include <memory>

int main(int argc, char **argv)
{
    ZApplication app(argc, argv, ZApplication::GuiClient);

    QString joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            joined += QLatin1Char(' ');
        joined += QString::fromLocal8Bit(argv[i]);
    }

    // An alarm whose alert was switched off since it was set starts nothing, nor one whose
    // time was switched off; a reminder or a notification-only alert is a notice, no screen.
    const PrayerAlarm started = PrayerAlarm::fromArguments(joined);
    const auto kindOf = [](const PrayerAlarm &alarm) {
        return AzaanSettings::instance()->alertOn() ? AzaanSettings::instance()->timeAlert(alarm.dayTime()).kind
                                                    : int(AzaanSettings::AlertOff);
    };
    if (started.isValid() && kindOf(started) == AzaanSettings::AlertOff) {
        qCInfo(zlog("prayer_app")) << "prayer alert is off: nothing to show for" << joined;
        return 0;
    }
    const auto isNotice = [kindOf](const PrayerAlarm &alarm) {
        return alarm.isValid() && !alarm.missed
                && (alarm.reminder || kindOf(alarm) == AzaanSettings::AlertNotification);
    };
    if (isNotice(started)) {
        Azaan_Prayer_Time(nullptr, "notice").notifyOnly(started);
        return 0;
    }
    // One found too late to ring: a quiet notice at most, no screen.
    if (started.isValid() && started.missed) {
        Azaan_Prayer_Time(nullptr, "missed").notifyMissed(started);
        return 0;
    }

    const QByteArray name = joined.toLatin1();
    std::unique_ptr<ZKbMainWidget> screen;
    if (joined == QLatin1String("event"))
        screen = std::make_unique<Azaan_Islamic_Events>(nullptr, name.constData());
    else if (joined == QLatin1String("qibla"))
        screen = std::make_unique<QiblaScreen>(nullptr, name.constData());
    else if (joined == QLatin1String("month"))
        screen = std::make_unique<MonthScreen>(nullptr, name.constData());
    else
        screen = std::make_unique<Azaan_Prayer_Time>(nullptr, name.constData());

    app.setMainWidget(screen.get());
    screen->show();
    // Started by the alarm daemon for the prayer alert, or reached by it while running (the
    // launcher starts no second copy): the alert comes over the prayer times either way.
    const auto alertFor = [&app, &screen, isNotice](const QString &arguments) {
        const PrayerAlarm alarm = PrayerAlarm::fromArguments(arguments);
        if (!alarm.isValid())
            return;
        // A time switched off is refused by either.
        if (isNotice(alarm)) {
            Azaan_Prayer_Time(nullptr, "notice").notifyOnly(alarm);
            return;
        }
        auto *prayerTimes = dynamic_cast<Azaan_Prayer_Time *>(screen.get());
        if (!prayerTimes) {
            auto replacement = std::make_unique<Azaan_Prayer_Time>(nullptr, "");
            prayerTimes = replacement.get();
            app.setMainWidget(prayerTimes);
            prayerTimes->show();
            screen.release()->deleteLater();
            screen = std::move(replacement);
        }
        prayerTimes->showAlert(alarm);
    };
    QObject::connect(&app, &ZApplication::sigRaised, &app, alertFor);
    alertFor(joined);
    return app.exec();
}
