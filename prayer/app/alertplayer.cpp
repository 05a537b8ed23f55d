#include "alertplayer.h"

#include <util_mimetype.h>
#include <vyndevice.h>
#include <zlog.h>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

const char defaultSoundPath[] = "/usr/data_resource/sound/ui_sounds/ui_countdown_sound_10.wav";

QString recordFile()
{
    return qEnvironmentVariable("VYN_ALERT_PLAYER_LOG");
}

bool readable(const QString &devicePath)
{
    if (devicePath.trimmed().isEmpty())
        return false;
    const QFileInfo info(VynDevice::hostPath(devicePath));
    return info.isFile() && info.isReadable() && info.size() > 0;
}

} // namespace

AlertPlayer::AlertPlayer(QObject *parent)
    : QObject(parent)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(longestPlayMs);
    connect(&m_limit, &QTimer::timeout, this, &AlertPlayer::stop);
    // A backend that stopped without a word (seen with FFmpeg on a loaded machine: silence from
    // 45 s on, no error, no end of media) is started again while the minute lasts.
    // Two quiet checks in a row, so a pass that is just starting again is left to start.
    m_keepPlaying.setInterval(1000);
    connect(&m_keepPlaying, &QTimer::timeout, this, [this] {
        if (!m_player || m_playing.isEmpty() || m_waitingForSound)
            return;
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        if (m_player->playbackState() == QMediaPlayer::PlayingState || status == QMediaPlayer::LoadingMedia
            || status == QMediaPlayer::BufferingMedia) {
            m_quietChecks = 0;
            return;
        }
        if (++m_quietChecks >= 2) {
            m_quietChecks = 0;
            restartSource();
        }
    });
}

void AlertPlayer::restartSource()
{
    if (m_playing.isEmpty() || !m_player)
        return;
    const QUrl source = m_player->source();
    m_player->setSource(QUrl());
    m_player->setSource(source);
    m_player->play();
}

AlertPlayer::~AlertPlayer()
{
    if (m_player)
        m_player->stop();
}

QString AlertPlayer::defaultSound()
{
    return QString::fromLatin1(defaultSoundPath);
}

QString AlertPlayer::playablePath(const QString &devicePath)
{
    if (!readable(devicePath)) {
        qCWarning(zlog("prayer_app")) << "alert sound" << devicePath << "cannot be read: the default sound plays";
        return defaultSound();
    }
    // A kind the phone cannot decode (a MIDI tone chosen before such tones were withdrawn).
    const QString suffix = QFileInfo(devicePath).suffix();
    if (!suffix.isEmpty() && UTIL_MimeType::playableAudio({ suffix }).isEmpty()) {
        qCWarning(zlog("prayer_app")) << "alert sound" << devicePath << "is of a kind the phone does not play: the default sound plays";
        return defaultSound();
    }
    return devicePath;
}

QString AlertPlayer::play(const QString &devicePath)
{
    stop();
    const QString path = playablePath(devicePath);
    m_fellBack = path == defaultSound();
    if (!recordFile().isEmpty()) {
        record(QStringLiteral("play ") + path);
    } else if (!startBackend(path)) {
        return QString();
    }
    m_playing = path;
    m_limit.start();
    return path;
}

bool AlertPlayer::startBackend(const QString &devicePath)
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        qCInfo(zlog("prayer_app")) << "no sound device: the alert shows without its sound";
        return false;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
            qCWarning(zlog("prayer_app")) << "alert sound failed:" << text;
            // A file the backend cannot decode: once more with the default sound.
            if (!m_fellBack && !m_playing.isEmpty()) {
                m_fellBack = true;
                m_playing = defaultSound();
                m_player->setSource(QUrl::fromLocalFile(VynDevice::hostPath(m_playing)));
                m_player->play();
                emit fellBack(m_playing);
            } else {
                stop();
            }
        });
    }
    // Each pass from the start, on a source set afresh: the backends' own looping (a seek back)
    // fell silent after a few seconds while still "playing".
    if (!m_restartConnected) {
        m_restartConnected = true;
        // The minute counts from the first sound, not from the request: a backend takes up to
        // a second or so to start its pipeline.
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
            if (state == QMediaPlayer::PlayingState && m_waitingForSound && !m_playing.isEmpty()) {
                m_waitingForSound = false;
                m_limit.start();
            }
        });
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::EndOfMedia || m_playing.isEmpty())
                return;
            QTimer::singleShot(0, this, &AlertPlayer::restartSource);
        });
    }
    m_player->setLoops(1);
    m_waitingForSound = true;
    m_player->setSource(QUrl::fromLocalFile(VynDevice::hostPath(devicePath)));
    m_player->play();
    m_quietChecks = 0;
    m_keepPlaying.start();
    return true;
}

void AlertPlayer::stop()
{
    if (m_playing.isEmpty())
        return;
    m_limit.stop();
    m_keepPlaying.stop();
    if (!recordFile().isEmpty())
        record(QStringLiteral("stop"));
    else if (m_player)
        m_player->stop();
    m_playing.clear();
    emit stopped();
}

bool AlertPlayer::isPlaying() const
{
    return !m_playing.isEmpty();
}

void AlertPlayer::record(const QString &line) const
{
    QFile file(recordFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qCWarning(zlog("prayer_app")) << "player log not written:" << file.fileName();
        return;
    }
    file.write(line.toUtf8() + '\n');
}
