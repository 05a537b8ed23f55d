#ifndef VYNPHONEBACKEND_H
#define VYNPHONEBACKEND_H

#include "vynphone.h"

#include <QObject>

// Where the phone's state comes from, chosen once per process by VYN_PHONE: "sim" (the
// default) reads the simulated phone's file; "system" reads the phone's D-Bus services
// (UPower, oFono, NetworkManager, timedated) and takes whatever they do not cover, or what a
// service absent at the start would have given, from the simulated phone. Callers only see
// VynPhone's queries and PHONE_AsyncMsgReceiver's signals, the same from either.
class VynPhoneBackend : public QObject
{
    Q_OBJECT
public:
    static VynPhoneBackend *instance();
    // VYN_PHONE asks for the phone's own services (and the system's applications).
    static bool systemRequested();

    virtual bool isSimulated() const = 0;
    // The state as this backend knows it now.
    virtual VynPhoneState state() = 0;

signals:
    // Something may have changed; the receiver compares and tells what did. The simulated
    // phone announces its changes on the phone channel instead.
    void stateChanged();
    // A text message arrived (the simulated phone keeps its counts in the message centre).
    void incomingMessage();

protected:
    explicit VynPhoneBackend(QObject *parent = nullptr);
};

#endif
