#include <vynfeedback.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {
const char service[] = "org.sigxcpu.Feedback";
const char path[] = "/org/sigxcpu/Feedback";
} // namespace

// The feedback request against a mocked feedback daemon on the test's own session bus.
class tst_VynFeedback : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void simulatedPhoneAsksNothing();
    void daemonAbsent();
    void daemonGivesTheEvent();

private:
    QProcess m_daemon;
};

void tst_VynFeedback::cleanup()
{
    qunsetenv("VYN_PHONE");
}

void tst_VynFeedback::simulatedPhoneAsksNothing()
{
    VynFeedback feedback;
    QVERIFY(!feedback.trigger());
}

void tst_VynFeedback::daemonAbsent()
{
    qputenv("VYN_PHONE", "system");
    VynFeedback feedback;
    QSignalSpy failed(&feedback, &VynFeedback::failed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("alarm-clock-elapsed not given")));
    QVERIFY(feedback.trigger());
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
}

void tst_VynFeedback::daemonGivesTheEvent()
{
    m_daemon.start(QStringLiteral("/usr/bin/python3"),
                   { QStringLiteral("-m"), QStringLiteral("dbusmock"), QString::fromLatin1(service),
                     QString::fromLatin1(path), QString::fromLatin1(service) });
    QVERIFY(m_daemon.waitForStarted());
    QDBusConnectionInterface *names = QDBusConnection::sessionBus().interface();
    QTRY_VERIFY_WITH_TIMEOUT(names->isServiceRegistered(QString::fromLatin1(service)), 30000);
    // The mock answers 7 only for the event and the theme's own length it should be asked for.
    QDBusMessage add = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                      QStringLiteral("org.freedesktop.DBus.Mock"),
                                                      QStringLiteral("AddMethod"));
    add << QString::fromLatin1(service) << QStringLiteral("TriggerFeedback") << QStringLiteral("ssa{sv}i")
        << QStringLiteral("u")
        << QStringLiteral("ret = 7 if args[1] == 'alarm-clock-elapsed' and args[3] == -1 and args[0] else 0");
    QCOMPARE(QDBusConnection::sessionBus().call(add).type(), QDBusMessage::ReplyMessage);

    qputenv("VYN_PHONE", "system");
    VynFeedback feedback;
    QSignalSpy triggered(&feedback, &VynFeedback::triggered);
    QVERIFY(feedback.trigger());
    QTRY_COMPARE(triggered.count(), 1);
    QCOMPARE(triggered.at(0).at(0).toUInt(), 7u);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_VynFeedback)
#include "tst_vynfeedback.moc"
