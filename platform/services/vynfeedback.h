#ifndef VYNFEEDBACK_H
#define VYNFEEDBACK_H

#include <QObject>
#include <QString>

// Sound and vibration of a Linux phone's feedback daemon (feedbackd, "org.sigxcpu.Feedback" on
// the session bus) for an event of its theme, such as "alarm-clock-elapsed" for an alert. Only
// with VYN_PHONE=system; the simulated phone plays its own sounds. The request is asynchronous:
// the caller never waits for the daemon, and a daemon that is not there only costs a log line.
class VynFeedback : public QObject
{
    Q_OBJECT
public:
    explicit VynFeedback(QObject *parent = nullptr);

    static const char *const AlarmEvent;

    // False when nothing was asked (the simulated phone, or no session bus).
    bool trigger(const QString &event = QString::fromLatin1(AlarmEvent));

signals:
    // The daemon took the request under this id.
    void triggered(uint id);
    void failed(const QString &reason);
};

#endif
