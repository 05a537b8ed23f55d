#include "msgctr_eng_statusapi.h"
#include "setup_set_manager.h"
#include "vynchannels.h"
#include "vyndevice.h"
#include "vynfolder.h"
#include "vynphonebackend.h"
#include "vynstartup.h"
#include "zlog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

const QString unreadGroup = QStringLiteral("Unread");
// Far beyond any inbox: a flood of arrivals cannot wrap the count.
const int maximumIncoming = 1000000;

int readCount(const QString &countKey, const QString &failKey, int &count)
{
    count = 0;
    const SETUP_SET_Manager file(MSGCTR_ENG_StatusApi::statusFile(), true);
    bool fail = false;
    file.getSettingInfo(unreadGroup, failKey, fail, false);
    if (fail)
        return 1;
    QString text;
    if (!file.getSettingInfo(unreadGroup, countKey, text, QString()))
        return 0;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // A damaged count is a failed query, not a made-up number.
    if (!ok || value < 0) {
        qCWarning(zlog("platform")) << "message status: bad count" << countKey << text;
        return 2;
    }
    count = value;
    return 0;
}

} // namespace

MSGCTR_ENG_StatusApi::MSGCTR_ENG_StatusApi(QObject *parent)
    : QObject(parent)
{
    // The home screen's first frame needs the counts, not the watch: it follows that frame,
    // with a second reading for what changed in between.
    if (VynStartup::firstFramePending()) {
        VynStartup::afterFirstFrame(this, [this] {
            startWatching();
            refresh();
        });
    } else {
        startWatching();
    }
    auto *channel = new QCopChannel(channelName(), this);
    connect(channel, &QCopChannel::received, this, &MSGCTR_ENG_StatusApi::channelMessage);
    m_snapshot = readSnapshot();
    // A phone's modem hands over each message as it arrives: it is counted in the file, so the
    // count outlives a restart, and stays unread until the messages are opened.
    VynPhoneBackend *backend = VynPhoneBackend::instance();
    if (!backend->isSimulated())
        connect(backend, &VynPhoneBackend::incomingMessage, this, &MSGCTR_ENG_StatusApi::countArrival);
}

void MSGCTR_ENG_StatusApi::countArrival()
{
    int count = 0;
    // A damaged count starts again from this message.
    readCount(QStringLiteral("SMS"), QStringLiteral("SMSFail"), count);
    writeSmsCount(qMin(count + 1, maximumIncoming));
}

void MSGCTR_ENG_StatusApi::markSmsRead()
{
    // The simulated message centre keeps its own counts.
    if (VynPhoneBackend::instance()->isSimulated())
        return;
    int count = 0;
    if (readCount(QStringLiteral("SMS"), QStringLiteral("SMSFail"), count) == 0 && count == 0)
        return;
    writeSmsCount(0);
}

void MSGCTR_ENG_StatusApi::writeSmsCount(int count)
{
    SETUP_SET_Manager file(statusFile());
    file.setSettingInfo(unreadGroup, QStringLiteral("SMS"), count);
    if (!file.commit()) {
        qCWarning(zlog("platform")) << "message status: cannot write" << statusFile();
        return;
    }
    refresh();
    QCopChannel::send(channelName(), VynMessage::CountsChanged);
}

void MSGCTR_ENG_StatusApi::startWatching()
{
    // The file is replaced atomically, so its folder is watched as well as the file itself.
    m_watcher = new QFileSystemWatcher(this);
    const QString file = VynDevice::hostPath(statusFile());
    const QString folder = QFileInfo(file).absolutePath();
    vynMakeFolder(folder);
    m_watcher->addPath(folder);
    if (QFileInfo::exists(file))
        m_watcher->addPath(file);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &MSGCTR_ENG_StatusApi::refresh);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &MSGCTR_ENG_StatusApi::refresh);
}

QString MSGCTR_ENG_StatusApi::statusFile()
{
    return QStringLiteral("/setup/vyn_messages.cfg");
}

const char *MSGCTR_ENG_StatusApi::channelName()
{
    return VynChannel::MessageCenter;
}

int MSGCTR_ENG_StatusApi::getUnreadSmsCount(int &count)
{
    const int result = readCount(QStringLiteral("SMS"), QStringLiteral("SMSFail"), count);
    return result;
}

int MSGCTR_ENG_StatusApi::getUnreadMmsCount(int &count)
{
    return readCount(QStringLiteral("MMS"), QStringLiteral("MMSFail"), count);
}

QString MSGCTR_ENG_StatusApi::readSnapshot() const
{
    const SETUP_SET_Manager file(statusFile(), true);
    QStringList values;
    for (const char *key : { "SMS", "MMS", "SMSFail", "MMSFail" }) {
        QString value;
        file.getSettingInfo(unreadGroup, QString::fromLatin1(key), value, QString());
        values << value;
    }
    return values.join(QLatin1Char('\n'));
}

void MSGCTR_ENG_StatusApi::refresh()
{
    const QString file = VynDevice::hostPath(statusFile());
    if (m_watcher && QFileInfo::exists(file) && !m_watcher->files().contains(file))
        m_watcher->addPath(file);
    const QString snapshot = readSnapshot();
    if (snapshot == m_snapshot)
        return;
    m_snapshot = snapshot;
    emit sigDataUpdated();
}

void MSGCTR_ENG_StatusApi::channelMessage(const QCString &message, const QByteArray &)
{
    if (message == VynMessage::CountsChanged)
        refresh();
}
