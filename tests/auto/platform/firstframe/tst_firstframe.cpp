#include <am_appregistry.h>
#include <msgctr_eng_statusapi.h>
#include <zapplication.h>

#include "testdevice.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

// Work a program's first frame does not need waits for that frame, and still happens: the
// watches of the application registry and the message counts, with what changed meanwhile.
class tst_FirstFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deferredUntilTheFirstFrame();
    void afterTheFrameAtOnce();

private:
    std::unique_ptr<TestDevice> m_device;
};

namespace {

QByteArray desktopEntry(const QByteArray &name, const QByteArray &id)
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + name.toLower()
            + "\nX-Vyn-AppId=" + id + "\n";
}

} // namespace

void tst_FirstFrame::initTestCase()
{
    m_device = std::make_unique<TestDevice>();
}

void tst_FirstFrame::deferredUntilTheFirstFrame()
{
    QVERIFY(ZApplication::firstFramePending());
    int ran = 0;
    ZApplication::afterFirstFrame(this, [&ran] { ++ran; });
    auto gone = std::make_unique<QObject>();
    ZApplication::afterFirstFrame(gone.get(), [&ran] { ran += 100; });
    gone.reset();

    // Made before the frame: read now, watched only once the frame is out.
    AM_AppRegistry registry;
    QSignalSpy added(&registry, &AM_AppRegistry::signalAppObjectAdded);
    MSGCTR_ENG_StatusApi messages;
    QSignalSpy counts(&messages, &MSGCTR_ENG_StatusApi::sigDataUpdated);
    int unread = -1;
    QCOMPARE(messages.getUnreadSmsCount(unread), 0);
    QCOMPARE(unread, 0);

    // Changes between the first reading and the frame are not lost.
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/registry/late.desktop"),
                                desktopEntry("Late", "5a0e2f4c-8c1d-4b7a-9d55-2f6c1e0b7a31")));
    QVERIFY(m_device->writeFile(MSGCTR_ENG_StatusApi::statusFile(), "[Unread]\nSMS=3\nMMS=0\n"));
    QCoreApplication::processEvents();
    QCOMPARE(ran, 0);
    QVERIFY(added.isEmpty());

    QWidget window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(ran, 1);
    QVERIFY(!ZApplication::firstFramePending());
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("Late"));
    QTRY_COMPARE(counts.count(), 1);
    QCOMPARE(messages.getUnreadSmsCount(unread), 0);
    QCOMPARE(unread, 3);

    // From now on the watches follow changes as they come.
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/registry/later.desktop"),
                                desktopEntry("Later", "7b1c3d5e-9f20-4a6b-8c7d-0e1f2a3b4c5d")));
    QTRY_COMPARE(added.count(), 2);
    QVERIFY(m_device->writeFile(MSGCTR_ENG_StatusApi::statusFile(), "[Unread]\nSMS=4\nMMS=0\n"));
    QTRY_COMPARE(counts.count(), 2);
}

void tst_FirstFrame::afterTheFrameAtOnce()
{
    QVERIFY(!ZApplication::firstFramePending());
    int ran = 0;
    ZApplication::afterFirstFrame(this, [&ran] { ++ran; });
    QCOMPARE(ran, 1);
}

int main(int argc, char **argv)
{
    ZApplication app(argc, argv);
    tst_FirstFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstframe.moc"
