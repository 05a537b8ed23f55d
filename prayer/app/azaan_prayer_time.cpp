#include "azaan_prayer_time.h"
#include "prayeralert.h"
#include "prayerdayheader.h"
#include "prayerrowitem.h"

#include <azaansettings.h>
#include <islamiccalendar.h>
#include <prayerextras.h>
#include <prayerlocation.h>
#include <prayermethod.h>
#include <prayertimecalculator.h>
#include <setup_set_manager.h>
#include <util_datetime.h>
#include <vynchannels.h>
#include <worldclock_service.h>
#include <zdetailitem.h>
#include <zlog.h>
#include <znotification.h>
#include <zresource.h>
#include <zscrollpanel.h>
#include <zsoftkey.h>
#include <zsystemclock.h>

#include "monthscreen.h"
#include "qiblascreen.h"

#include <zsingleselectdlg.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTime>

#include <algorithm>
#include <iterator>

namespace {

const char noTime[] = "--:--";
// The screen's texts, also for its static helpers.
#define SCREEN_TEXT(id, fallback) ZResource::text("Azaan_Prayer_Time", id, fallback)
// Ticks fall just after the minute turns, as the home screen's do.
const int tickDelayMs = 200;

QString rowTitle(PrayerTime time)
{
    switch (time) {
    case Fajr:
        return SCREEN_TEXT("TXT_RID_LIST_A_FAJR", "Fajr");
    case Sunrise:
        return SCREEN_TEXT("TXT_RID_LIST_A_SUNRISE", "Sunrise");
    case Dhuhr:
        return SCREEN_TEXT("TXT_RID_LIST_A_DHOHR", "Dhuhr");
    case Asr:
        return SCREEN_TEXT("TXT_RID_LIST_A_ASR", "Asr");
    case Maghrib:
        return SCREEN_TEXT("TXT_RID_LIST_A_MAGHREB", "Maghrib");
    default:
        return SCREEN_TEXT("TXT_RID_LIST_A_ESHAA", "Ishaa");
    }
}

QString extraTitle(int row)
{
    switch (row) {
    case Azaan_Prayer_Time::NightMiddleRow:
        return SCREEN_TEXT("TXT_RID_LIST_NIGHT_MIDDLE", "Middle of the night");
    case Azaan_Prayer_Time::LastThirdRow:
        return SCREEN_TEXT("TXT_RID_LIST_LAST_THIRD", "Last third of the night");
    case Azaan_Prayer_Time::ImsakRow:
        return SCREEN_TEXT("TXT_RID_LIST_IMSAK", "Imsak");
    default:
        return SCREEN_TEXT("TXT_RID_LIST_IFTAR", "Iftar");
    }
}

// An instant as the city's clock reads it, in the user's format.
QString clockAt(const PrayerDay &day, const QTimeZone &zone, const std::optional<qint64> &instant)
{
    if (!instant)
        return QString::fromLatin1(noTime);
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(*instant, Qt::UTC);
    const QTime time = (zone.isValid() ? utc.toTimeZone(zone) : utc.toOffsetFromUtc(int(day.zoneOffsetSeconds))).time();
    HourMinute clock;
    clock.hour = time.hour();
    clock.minute = time.minute();
    return PrayerDay::userClockText(clock);
}

QString methodText(const QString &stored)
{
    // The calculator's own reading of the stored number, and the method's own name.
    const PrayerMethod &method = PrayerMethods::fromStoredText(stored);
    return ZResource::text("PrayerMethods", method.textId, method.text);
}

} // namespace

Azaan_Prayer_Time::Azaan_Prayer_Time(QWidget *parent, const char *name)
    : ZKbMainWidget(parent, name)
    , m_minuteTimer(this)
    , m_systemChannel(VynChannel::System)
    , m_broadcastChannel(VynChannel::SystemSetupBroadcast)
    , m_formatChannel(VynChannel::DateTimeFormat)
{
    m_frame.begin(this, RES_TEXT("TXT_RID_HEADER_PRAYER_TIMES", "Prayer Times"));
    // The day stays in sight while the list scrolls to the next prayer.
    m_info = new PrayerDayHeader(this);
    setContentHeader(m_info);
    for (int time = 0; time < PrayerTimeCount; ++time) {
        m_rows[time] = new PrayerRowItem(m_frame.detailView());
        // Sunrise ends the time of Fajr; it is no prayer of its own.
        m_rows[time]->setEnabled(time != Sunrise);
        m_frame.addItem(m_rows[time]);
    }
    for (int row = 0; row < ExtraRowCount; ++row) {
        m_extraRows[row] = new PrayerRowItem(m_frame.detailView());
        m_frame.addItem(m_extraRows[row]);
    }
    m_frame.finish(RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    installSoftKeys();

    m_minuteTimer.setObjectName(QStringLiteral("minuteTimer"));
    m_minuteTimer.setSingleShot(true);
    connect(&m_minuteTimer, &QTimer::timeout, this, &Azaan_Prayer_Time::slotRefresh);
    for (QCopChannel *channel : { &m_systemChannel, &m_broadcastChannel, &m_formatChannel })
        connect(channel, &QCopChannel::received, this, &Azaan_Prayer_Time::slotNotice);
    slotRefresh();
}

Azaan_Prayer_Time::~Azaan_Prayer_Time() = default;

QString Azaan_Prayer_Time::timeText(bool found, int hour, int minute)
{
    const QTime time(hour, minute, 0);
    if (!found || !time.isValid())
        return QString::fromLatin1(noTime);
    HourMinute clock;
    clock.hour = hour;
    clock.minute = minute;
    return PrayerDay::userClockText(clock);
}

QString Azaan_Prayer_Time::hijriDateText(const QDate &date)
{
    // The calendar and the day's correction the user chose.
    IslamicCalendar calendar;
    applyStoredHijriCalendar(calendar);
    const HijriDate hijri = calendar.hijriDateOf(date);
    return UTIL_DateTime::localeDigits(SCREEN_TEXT("FMT_RID_HIJRI_DATE", "%1 %2 %3 AH")
                                               .arg(hijri.day)
                                               .arg(IslamicCalendar::hijriMonthName(hijri.month))
                                               .arg(hijri.year));
}

QString Azaan_Prayer_Time::persianDateText(const QDate &date)
{
    HijriDate persian;
    if (!AzaanSettings::instance()->showsPersianDate() || !IslamicCalendar::solarHijriDate(date, persian))
        return QString();
    return UTIL_DateTime::localeDigits(SCREEN_TEXT("FMT_RID_PERSIAN_DATE", "%1 %2 %3 SH")
                                               .arg(persian.day)
                                               .arg(IslamicCalendar::solarHijriMonthName(persian.month))
                                               .arg(persian.year));
}

QString Azaan_Prayer_Time::timeLeftText(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0)
        return UTIL_DateTime::localeDigits(SCREEN_TEXT("FMT_RID_TIME_LEFT_MINUTES", "in %1 min").arg(rest));
    if (rest == 0)
        return UTIL_DateTime::localeDigits(SCREEN_TEXT("FMT_RID_TIME_LEFT_HOURS", "in %1 h").arg(hours));
    return UTIL_DateTime::localeDigits(
            SCREEN_TEXT("FMT_RID_TIME_LEFT_HOURS_MINUTES", "in %1 h %2 min").arg(hours).arg(rest));
}

void Azaan_Prayer_Time::slotRefresh()
{
    setAppTitle(RES_TEXT("TXT_RID_HEADER_PRAYER_TIMES", "Prayer Times"));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    m_day = calculator.day();
    const AzaanSettings *settings = AzaanSettings::instance();
    // The city's day and clock: the times are the city's, whatever zone the phone is in.
    const QDate today = m_day.date.isValid() ? m_day.date : ZSystemClock::currentDateTime().date();

    // The stored name is the world clock's; the user reads it in the display language.
    const WORLDCLOCK_Service *worldClock = WORLDCLOCK_Service::getInstance();
    m_info->setDay(worldClock ? worldClock->translateCityName(settings->getCity()) : settings->getCity(),
                   UTIL_DateTime::dateToString(today, 0), hijriDateText(today),
                   methodText(settings->getPrayerMethod()), persianDateText(today));
    QStringList notes;
    if (!m_day.locationKnown) {
        // No times rather than made-up ones: say why, and where the city is chosen.
        notes << SCREEN_TEXT("FMT_RID_CITY_NOT_FOUND", "City not found: %1").arg(settings->getCity())
              << SCREEN_TEXT("TXT_RID_CHOOSE_A_CITY", "Choose a city in Homescreen Setting, Custom Home Screen, City.");
    }
    m_info->setNotes(notes);

    // The next prayer: the first of today's still to come, else tomorrow's Fajr. At the very
    // minute of a prayer that prayer is the current one.
    const int nowMinutes = m_day.minutesAt(ZSystemClock::currentSecsSinceEpoch());
    int next = -1;
    int minutesLeft = 0;
    // After the day's last prayer the Fajr row is tomorrow's, time and countdown alike.
    std::optional<HourMinute> tomorrowFajr;
    for (PrayerTime prayer : fivePrayers) {
        if (m_day.has(prayer) && m_day.dayMinutes[prayer] > nowMinutes) {
            next = prayer;
            minutesLeft = m_day.dayMinutes[prayer] - nowMinutes;
            break;
        }
    }
    if (next < 0 && m_day.locationKnown) {
        const PrayerDay tomorrow = PrayerTimeCalculator::computeDay(calculator.location(), today.addDays(1));
        if (tomorrow.has(Fajr)) {
            next = Fajr;
            tomorrowFajr = tomorrow.times[Fajr];
            minutesLeft = int((tomorrow.midnightUtc - m_day.midnightUtc) / 60) + tomorrow.dayMinutes[Fajr] - nowMinutes;
        }
    }

    // The night's parts, and Imsak, Iftar and Jumu'ah by the Hijri month and the weekday.
    IslamicCalendar calendar;
    applyStoredHijriCalendar(calendar);
    const bool ramadan = calendar.hijriDateOf(today).month == 9;
    const PrayerDay tomorrowDay = m_day.locationKnown
            ? PrayerTimeCalculator::computeDay(calculator.location(), today.addDays(1))
            : PrayerDay();
    const PrayerExtras extras = m_day.locationKnown
            ? PrayerExtras::of(m_day, tomorrowDay, ramadan, settings->imsakMinutes(), settings->jumuahMinutes())
            : PrayerExtras();
    const QTimeZone zone = calculator.location().zone;
    const std::optional<qint64> extraTimes[ExtraRowCount] = { extras.nightMiddle, extras.lastThird, extras.imsak,
                                                               extras.iftar };
    for (int index = 0; index < ExtraRowCount; ++index) {
        PrayerRowItem *row = m_extraRows[index];
        row->setTitle(extraTitle(index));
        row->clearTextRows();
        row->appendTextRow(clockAt(m_day, zone, extraTimes[index]));
        // A time the day does not have (a polar night) is left out rather than shown as none.
        row->setVisible(extraTimes[index].has_value());
    }

    const QStringList iqamahTimes = settings->iqamahTimes();
    for (int time = 0; time < PrayerTimeCount; ++time) {
        const std::optional<HourMinute> &clock = time == Fajr && tomorrowFajr ? tomorrowFajr : m_day.times[time];
        PrayerRowItem *row = m_rows[time];
        row->setTitle(time == Dhuhr && extras.friday ? SCREEN_TEXT("TXT_RID_LIST_A_JUMUAH", "Jumu'ah")
                                                     : rowTitle(PrayerTime(time)));
        row->clearTextRows();
        // The mosque's own time of Jumu'ah where it differs from Dhuhr's.
        if (time == Dhuhr && extras.friday && extras.jumuah && m_day.has(Dhuhr)
            && *extras.jumuah != m_day.instantOf(Dhuhr))
            row->appendTextRow(clockAt(m_day, zone, extras.jumuah));
        else
            row->appendTextRow(timeText(clock.has_value(), clock ? clock->hour : 0, clock ? clock->minute : 0));
        // The congregation's time at the mosque, after the call.
        const int prayer = int(std::find(std::begin(fivePrayers), std::end(fivePrayers), PrayerTime(time)) - std::begin(fivePrayers));
        if (clock && prayer < 5) {
            if (const std::optional<HourMinute> iqamah = PrayerExtras::iqamahClock(*clock, iqamahTimes.value(prayer)))
                row->appendTextRow(SCREEN_TEXT("FMT_RID_IQAMAH", "Iqamah %1").arg(PrayerDay::userClockText(*iqamah)));
        }
        row->setHighlighted(time == next);
        if (time == next)
            row->appendTextRow(timeLeftText(minutesLeft));
    }
    if (next >= 0) {
        // The next prayer in sight, once the rows have their sizes.
        QTimer::singleShot(0, this, [this, next] {
            ZScrollPanel *panel = getContentWidget();
            if (!panel)
                return;
            // As far down as needed for the next prayer's row to be whole, and from the top of a
            // row, so no row is shown cut under the header.
            QWidget *canvas = panel->viewport();
            const int visible = panel->QScrollArea::viewport()->height();
            const int nextBottom = m_rows[next]->mapTo(canvas, QPoint(0, m_rows[next]->height())).y();
            int top = 0;
            for (PrayerRowItem *row : m_rows) {
                const int rowTop = row->mapTo(canvas, QPoint(0, 0)).y();
                if (rowTop >= nextBottom - visible) {
                    top = rowTop;
                    break;
                }
            }
            // Room below the last row when the list ends before a whole-row page does.
            const int needed = top + visible;
            canvas->setMinimumHeight(needed > canvas->sizeHint().height() ? needed : 0);
            if (canvas->height() < needed)
                canvas->resize(canvas->width(), needed);
            panel->verticalScrollBar()->setValue(top);
        });
    }
    startMinuteTimer();
}

void Azaan_Prayer_Time::startMinuteTimer()
{
    const int second = ZSystemClock::currentDateTime().time().second();
    m_minuteTimer.start(1000 * (60 - second) + tickDelayMs);
}

int Azaan_Prayer_Time::highlightedRow() const
{
    for (int time = 0; time < PrayerTimeCount; ++time) {
        if (m_rows[time]->isHighlighted())
            return time;
    }
    return -1;
}

void Azaan_Prayer_Time::slotNotice(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::TimeInfoChanged || message == VynMessage::AzaanSettingsChanged
        || message == VynMessage::TimeFormatChanged || message == VynMessage::DateFormatChanged)
        slotRefresh();
}

void Azaan_Prayer_Time::changeEvent(QEvent *event)
{
    // The platform has loaded the new language's texts by now.
    if (event->type() == QEvent::LanguageChange && m_info)
        slotRefresh();
    ZKbMainWidget::changeEvent(event);
}

void Azaan_Prayer_Time::slotBack()
{
    QCoreApplication::quit();
}

void Azaan_Prayer_Time::slotMenu()
{
    ZSingleSelectDlg menu(RES_TEXT("TXT_RID_HEADER_PRAYER_TIMES", "Prayer Times"), QString(), this, "prayerMenu",
                          QStringLiteral("%M"));
    menu.addItemsList({ QiblaScreen::title(), MonthScreen::title() });
    if (!menu.exec())
        return;
    if (menu.getCheckedItemIndex() == 0)
        OverlayScreen::open<QiblaScreen>(this);
    else if (menu.getCheckedItemIndex() == 1)
        OverlayScreen::open<MonthScreen>(this);
}

PrayerAlert *Azaan_Prayer_Time::showAlert(const PrayerAlarm &alarm)
{
    const AzaanSettings *settings = AzaanSettings::instance();
    // Switched off after the alarm was set: no alert, whoever started us.
    if (alarm.missed) {
        notifyMissed(alarm);
        return nullptr;
    }
    if (!alarm.isValid() || !settings->alertOn()
        || settings->timeAlert(alarm.dayTime()).kind == AzaanSettings::AlertOff) {
        qCInfo(zlog("prayer_app")) << "prayer alert is off: no alert for prayer" << alarm.prayer;
        return nullptr;
    }
    if (!noteShown(alarm)) {
        qCInfo(zlog("prayer_app")) << "prayer alert for prayer" << alarm.prayer << "shown already";
        return nullptr;
    }
    const AlarmTime time = alarmTime(alarm);
    const int minutesBefore = time.minutesBefore;
    const QString clock = time.clock;
    delete m_alert;
    m_alert = new PrayerAlert(this, alarm.prayer, clock, minutesBefore);
    connect(m_alert, &PrayerAlert::closed, this, &Azaan_Prayer_Time::slotAlertClosed);
    // The city in the display language, as the screen shows it.
    const WORLDCLOCK_Service *worldClock = WORLDCLOCK_Service::getInstance();
    // The time's own sound, else the "Alert Sound".
    m_alert->start(settings->timeAlert(alarm.dayTime()).soundPath,
                   worldClock ? worldClock->translateCityName(settings->getCity()) : settings->getCity());
    return m_alert;
}

Azaan_Prayer_Time::AlarmTime Azaan_Prayer_Time::alarmTime(const PrayerAlarm &alarm) const
{
    // The time the alarm was set for: of the city's days around it, the one whose instant lies
    // nearest the alarm (an Ishaa after midnight belongs to the evening before).
    const PrayerTime which = alarm.dayTime();
    const qint64 alarmAt = alarm.time.toSecsSinceEpoch();
    std::optional<HourMinute> time;
    qint64 bestDistance = 12 * 3600;
    AlarmTime result;
    if (m_day.locationKnown) {
        PrayerTimeCalculator calculator;
        calculator.loadSettings();
        for (int offset = -1; offset <= 1; ++offset) {
            const PrayerDay day = offset == 0 ? m_day
                                              : PrayerTimeCalculator::computeDay(calculator.location(), m_day.date.addDays(offset));
            if (!day.has(which))
                continue;
            const qint64 distance = qAbs(day.instantOf(which) - alarmAt);
            if (distance <= bestDistance) {
                bestDistance = distance;
                time = day.times[which];
                // Counted from the clock now: an alert that comes late says how long is left.
                const qint64 nowMinute = ZSystemClock::currentSecsSinceEpoch() / 60;
                result.minutesBefore = int(qBound(qint64(0), day.instantOf(which) / 60 - nowMinute, qint64(24 * 60)));
            }
        }
    }
    if (time) {
        result.clock = PrayerDay::userClockText(*time);
    } else {
        // No such time near the alarm (a city moved, a polar day): the alarm's own time.
        const QTime at = alarm.time.toLocalTime().time();
        HourMinute atClock;
        atClock.hour = at.hour();
        atClock.minute = at.minute();
        result.clock = PrayerDay::userClockText(atClock);
    }
    return result;
}

bool Azaan_Prayer_Time::notifyOnly(const PrayerAlarm &alarm)
{
    // A reminder, or a time whose alert is a notification alone: no screen and no sound.
    if (!alarm.isValid() || !AzaanSettings::instance()->alertOn()
        || AzaanSettings::instance()->timeAlert(alarm.dayTime()).kind == AzaanSettings::AlertOff || !noteShown(alarm))
        return false;
    const AlarmTime time = alarmTime(alarm);
    const QString name = rowTitle(alarm.dayTime());
    const QString text = alarm.reminder && time.minutesBefore > 0
            ? UTIL_DateTime::localeDigits(SCREEN_TEXT("FMT_RID_REMINDER", "%1 in %2 minutes").arg(name).arg(time.minutesBefore))
            : name + QLatin1Char(' ') + time.clock;
    const AzaanSettings *settings = AzaanSettings::instance();
    const WORLDCLOCK_Service *worldClock = WORLDCLOCK_Service::getInstance();
    ZNotification notification(text, worldClock ? worldClock->translateCityName(settings->getCity()) : settings->getCity());
    notification.setAppName(RES_TEXT("TXT_RID_HEADER_PRAYER_TIMES", "Prayer Times"));
    notification.setIcon(QStringLiteral("alarm-symbolic"));
    notification.setHint(QStringLiteral("category"), QStringLiteral("x-vyn.prayer-reminder"));
    notification.setHint(QStringLiteral("suppress-sound"), true);
    notification.setHint(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    qCInfo(zlog("prayer_app")).noquote() << "prayer notice:" << text;
    return notification.send() != 0;
}

bool Azaan_Prayer_Time::notifyMissed(const PrayerAlarm &alarm)
{
    // Reminders and sunrise pass unnoticed once late: only a prayer's own alert is told of.
    if (!alarm.isValid() || alarm.reminder || alarm.prayer > 4 || !AzaanSettings::instance()->alertOn()
        || !m_day.locationKnown)
        return false;
    // The prayer the alarm was for, and whether it is still the current one.
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const PrayerDay yesterday = PrayerTimeCalculator::computeDay(calculator.location(), m_day.date.addDays(-1));
    const PrayerTimeline timeline(yesterday, m_day);
    const qint64 now = ZSystemClock::currentSecsSinceEpoch();
    const int current = timeline.current(timeline.minutesAt(now));
    if (current < 0)
        return false;
    const PrayerTimeline::Entry &entry = timeline.entries().at(current);
    const qint64 prayerAt = timeline.instantOf(entry);
    // The alarm rang for this very prayer (an alert up to ten minutes from it).
    if (entry.prayer != alarm.prayer || qAbs(prayerAt - alarm.time.toSecsSinceEpoch()) > 15 * 60)
        return false;
    if (!noteShown(alarm))
        return false;
    ZNotification notification(rowTitle(fivePrayers[alarm.prayer]) + QLatin1Char(' ') + PrayerDay::userClockText(entry.clock),
                               SCREEN_TEXT("TXT_RID_PRAYER_MISSED", "Missed while the phone was off"));
    notification.setAppName(RES_TEXT("TXT_RID_HEADER_PRAYER_TIMES", "Prayer Times"));
    notification.setIcon(QStringLiteral("alarm-symbolic"));
    notification.setHint(QStringLiteral("category"), QStringLiteral("x-vyn.prayer-missed"));
    notification.setHint(QStringLiteral("suppress-sound"), true);
    notification.setHint(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    qCInfo(zlog("prayer_app")) << "prayer alert missed: quiet notice for prayer" << alarm.prayer;
    return notification.send() != 0;
}

bool Azaan_Prayer_Time::noteShown(const PrayerAlarm &alarm)
{
    // Kept on the device, so an alarm delivered again after the daemon was killed mid-way (or
    // to another copy of the program) alerts once; alarms two days gone are forgotten. Also in
    // memory: a file that cannot be written must not make this run alert twice.
    const qint64 at = alarm.time.toSecsSinceEpoch();
    const QString key = QStringLiteral("%1_%2_%3").arg(alarm.alarmId).arg(alarm.prayer).arg(at);
    if (m_shownAlarms.contains(key))
        return false;
    m_shownAlarms.insert(key);
    SETUP_SET_Manager shown(QStringLiteral("/setup/qd_azaan_alerts.cfg"));
    const QString group = QStringLiteral("Shown");
    const qint64 now = ZSystemClock::currentSecsSinceEpoch();
    for (const QString &old : shown.keys(group)) {
        bool ok = false;
        const qint64 when = old.section(QLatin1Char('_'), -1).toLongLong(&ok);
        if (!ok || qAbs(now - when) > 2 * 24 * 3600)
            shown.removeSettingInfo(group, old);
    }
    shown.setSettingInfo(group, key, alarm.time.toUTC().toString(Qt::ISODate));
    // Two copies started for one delivery (the daemon killed between starting one and noting
    // it) both get here: the file decides, under its lock, which one alerts.
    bool present = false;
    if (!shown.commitIfAbsent(group, key, &present)) {
        if (present)
            return false;
        qCWarning(zlog("prayer_app")) << "shown alert not noted; a repeated delivery may alert again";
    }
    return true;
}

PrayerAlert *Azaan_Prayer_Time::alert() const
{
    return m_alert;
}

void Azaan_Prayer_Time::installSoftKeys()
{
    auto *softKey = new ZSoftKey("CST_2A", this);
    softKey->setText(ZSoftKey::Left, RES_TEXT("TXT_RID_SOFTKEY_MENU", "Menu"));
    softKey->setClickedSlot(ZSoftKey::Left, this, SLOT(slotMenu()));
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotBack()));
    setSoftKey(softKey);
}

void Azaan_Prayer_Time::slotAlertClosed()
{
    installSoftKeys();
    if (m_alert)
        m_alert->deleteLater();
}
