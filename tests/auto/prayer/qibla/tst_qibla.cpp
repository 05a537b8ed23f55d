#include <qibla.h>

#include <QtTest>

#include <cmath>

// The direction of the Kaaba against bearings and distances computed apart, with unit vectors
// (the direction to the Kaaba projected on a place's north and east), on the same sphere.
class tst_Qibla : public QObject
{
    Q_OBJECT

private slots:
    void bearings_data();
    void bearings();
    void everyDirection_data();
    void everyDirection();
    void badPositions();
};

void tst_Qibla::bearings_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("kilometres");
    QTest::newRow("London") << 51.5072 << -0.1275 << 118.987 << 4794.0;
    QTest::newRow("Jakarta") << -6.2146 << 106.8451 << 295.154 << 7920.4;
    QTest::newRow("New York") << 40.6943 << -73.9249 << 58.537 << 10301.6;
    QTest::newRow("Sydney") << -33.8678 << 151.21 << 277.500 << 13236.3;
    QTest::newRow("Anchorage, across the pole") << 61.2181 << -149.9003 << 350.883 << 10784.5;
    QTest::newRow("Agadir, due east") << 30.44 << -9.62 << 89.331 << 5006.0;
    // Mecca's own table position, a kilometre and a half from the Kaaba: still a direction.
    QTest::newRow("Mecca") << 21.0 + 26.0 / 60 << 39.0 + 49.0 / 60 << 140.675 << 1.6;
    QTest::newRow("near the antipode") << -21.0 << -140.0 << 20.950 << 19964.8;
}

void tst_Qibla::bearings()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, degrees);
    QFETCH(double, kilometres);
    const Qibla qibla = Qibla::from(latitude, longitude);
    QCOMPARE(int(qibla.kind), int(Qibla::Case::Bearing));
    QVERIFY2(std::fabs(qibla.degrees - degrees) < 0.05, qPrintable(QString::number(qibla.degrees, 'f', 3)));
    QVERIFY2(std::fabs(qibla.kilometres - kilometres) < 1, qPrintable(QString::number(qibla.kilometres, 'f', 1)));
}

void tst_Qibla::everyDirection_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("kind");
    QTest::newRow("at the Kaaba") << Qibla::kaabaLatitude << Qibla::kaabaLongitude << int(Qibla::Case::AtKaaba);
    QTest::newRow("the antipode") << -Qibla::kaabaLatitude << Qibla::kaabaLongitude - 180 << int(Qibla::Case::Antipode);
    QTest::newRow("north pole") << 90.0 << 0.0 << int(Qibla::Case::Pole);
    QTest::newRow("south pole") << -90.0 << 123.0 << int(Qibla::Case::Pole);
}

void tst_Qibla::everyDirection()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, kind);
    QCOMPARE(int(Qibla::from(latitude, longitude).kind), kind);
}

void tst_Qibla::badPositions()
{
    QVERIFY(!Qibla::checked(qQNaN(), 0));
    QVERIFY(!Qibla::checked(0, qInf()));
    QVERIFY(!Qibla::checked(91, 0));
    QVERIFY(!Qibla::checked(0, -181));
    QVERIFY(Qibla::checked(51.5, -0.1));
}

QTEST_APPLESS_MAIN(tst_Qibla)
#include "tst_qibla.moc"
