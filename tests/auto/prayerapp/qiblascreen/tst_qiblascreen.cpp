/*
 * Checks the Qibla screen's arrow angle, rose text and hint lines against a mocked compass
 * heading, and then with no compass at all. initTestCase starts the phone mocks, points the system
 * bus at them and stores London as the city before any screen is built. cleanupTestCase stops the
 * mocks, then disposes of the world clock service and the device. headings starts the sensor
 * service and sets the heading before the screen is shown, then turns the phone while the screen
 * is up. The first row of withoutACompass relies on the service that headings left running, and
 * stops it.
 */
#include <qiblascreen.h>

#include <phonemocks.h>
#include <setup_set_manager.h>
#include <testdevice.h>
#include <worldclock_service.h>
#include <zheadless.h>

#include <QtTest>

#include <memory>

// The Qibla screen over iio-sensor-proxy, mocked on a private system bus by python3-dbusmock's
// template: the rose and the arrow follow the phone's heading; without a compass the screen
// says to turn the phone to the bearing. London's Qibla is 118.99 degrees from true north.
class tst_QiblaScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void headings_data();
    void headings();
    void withoutACompass_data();
    void withoutACompass();

private:
    // Sends one command to the phone mocks and returns whether the mocks accepted it.
    bool mock(const QString &command) { return m_mocks.command(command); }

    PhoneMocks m_mocks;
    std::unique_ptr<TestDevice> m_device;
};

void tst_QiblaScreen::initTestCase()
{
    // An empty address means the mocks did not start, so every later mock call would fail.
    const QByteArray address = m_mocks.start(QStringLiteral(VYN_PHONE_MOCKS));
    QVERIFY(!address.isEmpty());
    // Set before the device and any screen exist, so anything that reads these variables later
    // finds the mocked bus in system mode.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    qputenv("VYN_PHONE", "system");
    m_device = std::make_unique<TestDevice>();
    // The bearing of 118.99 and the "London\t119°" line in every check depend on this city being
    // committed first.
    SETUP_SET_Manager azaan(QStringLiteral("/setup/qd_azaan_hs.cfg"));
    azaan.setSettingInfo(QStringLiteral("SETTINGS"), QStringLiteral("HGM_HSA_CITY"), QStringLiteral("London"));
    QVERIFY(azaan.commit());
}

void tst_QiblaScreen::cleanupTestCase()
{
    m_mocks.stop();
    WORLDCLOCK_Service::dispose();
    m_device.reset();
}

void tst_QiblaScreen::headings_data()
{
    QTest::addColumn<double>("heading");
    QTest::addColumn<double>("arrow");
    QTest::addColumn<QString>("rose");
    // The arrow is the bearing less the heading, wrapped to 0–360: 118.99 − 0 = 118.99, and north
    // sits at 0 on the rose.
    QTest::newRow("facing north") << 0.0 << 118.99 << "rose: north at 0, Qibla at 119";
    // 118.99 − 90 = 28.99, which shows as 29; the rose turns the other way, so north is at 360 −
    // 90 = 270.
    QTest::newRow("facing east") << 90.0 << 28.99 << "rose: north at 270, Qibla at 29";
    // 118.99 − 119 = −0.01, which wraps to 359.99 and rounds to Qibla at 0; north is at 360 − 119
    // = 241.
    QTest::newRow("facing the Qibla") << 119.0 << 359.99 << "rose: north at 241, Qibla at 0";
}

void tst_QiblaScreen::headings()
{
    QFETCH(double, heading);
    QFETCH(double, arrow);
    QFETCH(QString, rose);
    QVERIFY(mock(QStringLiteral("start sensors")));
    // The heading goes out with one decimal, for example dbus.Double(119.0), before the screen
    // exists, so the first reading already holds it.
    QVERIFY(mock(QStringLiteral("call sensors /net/hadess/SensorProxy org.freedesktop.DBus.Mock SetInternalProperty "
                                "'[\"net.hadess.SensorProxy.Compass\", \"CompassHeading\", dbus.Double(%1)]'")
                         .arg(heading, 0, 'f', 1)));
    QiblaScreen screen;
    screen.show();
    // The compass state arrives asynchronously after show(), so it is polled rather than checked
    // once.
    QTRY_VERIFY(screen.followsCompass());
    // The allowed error of 0.05 covers floating-point wrap-around, for example 359.99 from −0.01.
    QTRY_VERIFY2(std::fabs(screen.arrowAngle() - arrow) < 0.05, qPrintable(QString::number(screen.arrowAngle())));
    const QStringList dump = ZHeadless::dump(&screen);
    QVERIFY2(dump.contains(rose), qPrintable(dump.join(QLatin1Char('\n'))));
    QVERIFY2(dump.contains(QStringLiteral("London\t119° from true north")), qPrintable(dump.join(QLatin1Char('\n'))));
    QVERIFY2(dump.contains(QStringLiteral("The rose turns with the phone\tFace where the arrow points")),
             qPrintable(dump.join(QLatin1Char('\n'))));

    // The phone turns while the screen is up.
    QVERIFY(mock(QStringLiteral("call sensors /net/hadess/SensorProxy org.freedesktop.DBus.Mock SetInternalProperty "
                                "'[\"net.hadess.SensorProxy.Compass\", \"CompassHeading\", dbus.Double(%1)]'")
                         .arg(std::fmod(heading + 180, 360), 0, 'f', 1)));
    // Turning by 180 shifts the arrow by 180 as well: for the Qibla row the heading becomes 299,
    // and 118.99 − 299 = −180.01 wraps to 179.99, which matches fmod(359.99 + 180, 360).
    QTRY_VERIFY2(std::fabs(screen.arrowAngle() - std::fmod(arrow + 180, 360)) < 0.05,
                 qPrintable(QString::number(screen.arrowAngle())));
}

void tst_QiblaScreen::withoutACompass_data()
{
    QTest::addColumn<QString>("service");
    // An empty service means the sensor service is stopped rather than replaced.
    QTest::newRow("no sensor service") << QString();
    QTest::newRow("a sensor service without a compass") << "sensors-nocompass";
}

void tst_QiblaScreen::withoutACompass()
{
    QFETCH(QString, service);
    // The first row follows the headings' service: it goes.
    if (service.isEmpty())
        QVERIFY(mock(QStringLiteral("stop sensors")));
    else
        QVERIFY(mock(QStringLiteral("start ") + service));
    QiblaScreen screen;
    screen.show();
    // Long enough for the service's answers to come.
    QTest::qWait(500);
    // With no compass answer the screen does not follow a heading, and the arrow stays at the
    // bearing as if the phone faced north.
    QVERIFY(!screen.followsCompass());
    QVERIFY(std::fabs(screen.arrowAngle() - 118.99) < 0.05);
    const QStringList dump = ZHeadless::dump(&screen);
    QVERIFY2(dump.contains(QStringLiteral("No compass\tTurn the phone to 119° from north")),
             qPrintable(dump.join(QLatin1Char('\n'))));
    QVERIFY2(dump.contains(QStringLiteral("rose: north at 0, Qibla at 119")), qPrintable(dump.join(QLatin1Char('\n'))));
    // Only a service that this row started is stopped; the empty row has already stopped the
    // sensors.
    if (!service.isEmpty())
        QVERIFY(mock(QStringLiteral("stop ") + service));
}

QTEST_MAIN(tst_QiblaScreen)
#include "tst_qiblascreen.moc"
