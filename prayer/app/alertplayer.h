#ifndef ALERTPLAYER_H
#define ALERTPLAYER_H

#include <QObject>
#include <QString>
#include <QTimer>

class QAudioOutput;
class QMediaPlayer;

// Plays the alert sound, looped for at most a minute. A file that is missing or unreadable,
// or that the media backend cannot play, gives way to the default sound; without a sound
// device nothing plays and one line is logged.
//
// With VYN_ALERT_PLAYER_LOG set to a file, every request is appended there ("play <path>",
// "stop") instead of reaching the sound device, so tests see what was asked.
class AlertPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int longestPlayMs = 60 * 1000;

    explicit AlertPlayer(QObject *parent = nullptr);
    ~AlertPlayer() override;

    // The device path actually played (after any fallback); empty when nothing plays.
    QString play(const QString &devicePath);
    void stop();
    bool isPlaying() const;
    // The device path playing now (the default after a fallback); empty when none.
    QString playingPath() const { return m_playing; }

    static QString defaultSound();
    // The device path to play for a stored one: the stored file when it can be read and is of
    // a kind the phone plays, else the default sound.
    static QString playablePath(const QString &devicePath);

signals:
    void stopped();
    // The backend could not decode the file asked for: the default sound plays instead.
    void fellBack(const QString &devicePath);

private:
    bool startBackend(const QString &devicePath);
    // The same file from its start on a source set afresh.
    void restartSource();
    void record(const QString &line) const;

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QTimer m_limit;
    QTimer m_keepPlaying;
    QString m_playing;
    bool m_fellBack = false;
    bool m_restartConnected = false;
    bool m_waitingForSound = false;
    int m_quietChecks = 0;
};

#endif
