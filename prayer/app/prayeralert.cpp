#include "prayeralert.h"
#include "alertplayer.h"

#include <vyndevice.h>
#include <vynfeedback.h>
#include <zheadless.h>
#include <zkbmainwidget.h>
#include <znotification.h>
#include <zresource.h>
#include <zsoftkey.h>

#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <utility>

namespace {

const int screenMargin = 16;

} // namespace

PrayerAlarm PrayerAlarm::fromArguments(const QString &joinedArguments)
{
    PrayerAlarm alarm;
    const QStringList parts = joinedArguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4 || (parts.at(0) != QLatin1String("alarm") && parts.at(0) != QLatin1String("missed")))
        return alarm;
    alarm.missed = parts.at(0) == QLatin1String("missed");
    bool ok = false;
    const int index = parts.at(2).toInt(&ok);
    const QDateTime time = QDateTime::fromString(parts.at(3), Qt::ISODate);
    // The index is the prayer, plus 10 for a reminder (the Azaan view's numbering).
    const int prayer = index % 10;
    if (!ok || index < 0 || index > 15 || prayer > 5 || !time.isValid())
        return alarm;
    alarm.alarmId = parts.at(1);
    alarm.prayer = prayer;
    alarm.reminder = index >= 10;
    alarm.time = time;
    return alarm;
}

PrayerTime PrayerAlarm::dayTime() const
{
    return prayer == 5 ? Sunrise : fivePrayers[qBound(0, prayer, 4)];
}

PrayerAlert::PrayerAlert(ZKbMainWidget *screen, int prayer, const QString &clockText, int minutesBefore)
    : QFrame(screen)
    , m_screen(screen)
    , m_player(new AlertPlayer(this))
{
    setObjectName(QStringLiteral("prayerAlert"));
    const QString names[6] = {
        RES_TEXT("TXT_RID_LIST_A_FAJR", "Fajr"),       RES_TEXT("TXT_RID_LIST_A_DHOHR", "Dhuhr"),
        RES_TEXT("TXT_RID_LIST_A_ASR", "Asr"),         RES_TEXT("TXT_RID_LIST_A_MAGHREB", "Maghrib"),
        RES_TEXT("TXT_RID_LIST_A_ESHAA", "Ishaa"),     RES_TEXT("TXT_RID_LIST_A_SUNRISE", "Sunrise"),
    };
    const QString name = names[qBound(0, prayer, 5)];
    if (minutesBefore > 0)
        m_text = RES_TEXT("FMT_RID_ALERT_A_PRAYER_IN_MINUTES", "%1 in %2 minutes").arg(name).arg(minutesBefore);
    else
        m_text = RES_TEXT("FMT_RID_ALERT_A_PRAYER_AT", "%1 %2").arg(name, clockText);

    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(250, 246, 232));
    colours.setColor(QPalette::WindowText, QColor(20, 60, 40));
    setPalette(colours);

    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(RES_TEXT("TXT_RID_HEADER_PRAYER_ALERT", "Prayer Alert"), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_label = new QLabel(m_text, this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    QFont big = m_label->font();
    big.setPixelSize(24);
    big.setBold(true);
    m_label->setFont(big);
    layout->addStretch(1);
    layout->addWidget(m_title);
    layout->addWidget(m_label);
    layout->addStretch(1);
    ZHeadless::setDumpText(this, QStringList { m_title->text(), m_text });

    // Over the list, inside the window's frame, whatever size the window takes.
    screen->installEventFilter(this);
    placeOverScreen();
    raise();
}

PrayerAlert::~PrayerAlert() = default;

QString PrayerAlert::text() const
{
    return m_text;
}

void PrayerAlert::start(const QString &soundPath, const QString &city)
{
    m_city = city;
    // A tone that turns out undecodable gives way to the default: the notification names that.
    connect(m_player, &AlertPlayer::fellBack, this, [this](const QString &devicePath) {
        if (m_notifying)
            m_pendingSound = devicePath;
        else if (m_notificationId != 0)
            notify(devicePath);
    });
    m_player->play(soundPath);
    // The alert shows and rings at once; a slow or hung notification server holds nothing up.
    notify(m_player->isPlaying() ? m_player->playingPath() : AlertPlayer::playablePath(soundPath));
    // On a phone's own services, its feedback daemon's vibration and sound for an alarm too.
    (new VynFeedback(this))->trigger();
    // "Stop" on the notification silences the sound as the soft key does.
    auto *actions = new ZNotificationActions(this);
    connect(actions, &ZNotificationActions::invoked, this, [this](uint id, const QString &key) {
        if (id != 0 && id == m_notificationId && key == QLatin1String("stop"))
            slotStopSound();
    });

    auto *softKey = new ZSoftKey("CST_2", m_screen);
    softKey->setText(ZSoftKey::Left, RES_TEXT("TXT_RID_SOFTKEY_STOP", "Stop"));
    softKey->setClickedSlot(ZSoftKey::Left, this, SLOT(slotStopSound()));
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_CLOSE", "Close"));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotClose()));
    m_screen->setSoftKey(softKey);
    show();
}

void PrayerAlert::notify(const QString &soundPath)
{
    ZNotification notification(m_text, m_city);
    notification.setAppName(RES_TEXT("TXT_RID_HEADER_PRAYER_TIMES", "Prayer Times"));
    notification.setIcon(QStringLiteral("alarm-symbolic"));
    notification.setSoundFile(VynDevice::hostPath(soundPath));
    notification.setHint(QStringLiteral("category"), QStringLiteral("x-vyn.prayer-alert"));
    notification.setHint(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    notification.addAction(QStringLiteral("stop"), RES_TEXT("TXT_RID_SOFTKEY_STOP", "Stop"));
    notification.setReplacesId(m_notificationId);
    m_notifying = true;
    notification.sendAsync(this, [this](uint id) {
        m_notifying = false;
        // Closed while the server took its time: the notification goes too.
        if (m_closed) {
            ZNotification::close(id);
            return;
        }
        if (id != 0)
            m_notificationId = id;
        if (!m_pendingSound.isEmpty() && m_notificationId != 0)
            notify(std::exchange(m_pendingSound, QString()));
    });
}

void PrayerAlert::slotStopSound()
{
    m_player->stop();
}

void PrayerAlert::slotClose()
{
    m_closed = true;
    m_player->stop();
    ZNotification::close(m_notificationId);
    m_notificationId = 0;
    hide();
    emit closed();
}

bool PrayerAlert::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_screen && event->type() == QEvent::Resize)
        placeOverScreen();
    return QFrame::eventFilter(watched, event);
}

void PrayerAlert::placeOverScreen()
{
    const QRect area = m_screen->rect();
    const int height = qMin(area.height() - 2 * screenMargin, 140);
    setGeometry(screenMargin, (area.height() - height) / 2, area.width() - 2 * screenMargin, height);
}
