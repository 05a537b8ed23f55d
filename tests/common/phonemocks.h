#ifndef PHONEMOCKS_H
#define PHONEMOCKS_H

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtGlobal>

// The phone's system services, mocked on a private system bus by the fixture script
// tests/auto/platform/systemphone/phonemocks.py, driven one command line at a time.
class PhoneMocks
{
public:
    // Starts the script; its bus address ("unix:..."), empty when it did not start.
    QByteArray start(const QString &script)
    {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments({ script });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted())
            return QByteArray();
        const QByteArray address = line();
        return address.startsWith("unix:") ? address : QByteArray();
    }

    // True when the fixture answered "ok"; its error is printed otherwise.
    bool command(const QString &text)
    {
        m_process.write(text.toUtf8() + '\n');
        const QByteArray answer = line();
        if (answer != "ok")
            qWarning() << text << answer;
        return answer == "ok";
    }

    void stop()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(30000);
    }

private:
    // The mocked services may write on the same output; the fixture's own lines carry its name.
    QByteArray line()
    {
        for (;;) {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(30000))
                    return QByteArray();
            }
            const QByteArray text = m_process.readLine().trimmed();
            if (text.startsWith("phonemocks: "))
                return text.mid(12);
        }
    }

    QProcess m_process;
};

#endif
