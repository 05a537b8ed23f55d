#include "idlehost.h"
#include "testdevice.h"

#include <homescreentheme.h>

#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

const QStringList plugins { "libstatusbar_plugin.so", "libstatustext_plugin.so", "libclock_plugin.so",
                            "libdate_plugin.so", "libazaan_plugin.so" };
const QByteArray azaanOn = "[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_MSG=1\nHGM_HSA_CALENDER=1\n"
                           "HGM_HSA_EVENT=1\nHGM_HSA_MEDIA=1\nHGM_HSA_CITY=Abu Dhabi\n";

} // namespace

// Whatever the theme and the layout keys ask for, every shown plugin is seen whole or in part:
// inside the area above the soft keys and under no other one.
class tst_IdleLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPluginSeen_data();
    void everyPluginSeen();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_IdleLayout::init()
{
    m_device = std::make_unique<TestDevice>();
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/qd_azaan_hs.cfg"), azaanOn));
    QVERIFY(IdleHost::writeConfig(*m_device, plugins));
}

void tst_IdleLayout::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_device.reset();
}

void tst_IdleLayout::everyPluginSeen_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("theme");
    QTest::addColumn<QByteArray>("idle");
    QTest::addColumn<bool>("asShipped");

    QTest::newRow("shipped, 240") << 240 << QByteArray() << QByteArray() << false;
    QTest::newRow("shipped, 320") << 320 << QByteArray() << QByteArray() << false;
    // A theme file emptied or damaged: the built-in values, which are the shipped ones.
    QTest::newRow("empty theme") << 240 << QByteArray("\n") << QByteArray() << true;
    QTest::newRow("damaged theme") << 240 << QByteArray("\x01\xff[Idle\nSize=\n[Font_DateStd\n") << QByteArray() << true;
    // The rows move down and apart: the last one ("Media Finder") went under the soft keys.
    QTest::newRow("vertical spacing") << 240 << QByteArray("[Idle]\nSpacing_V1=12\nSpacing_V2=6\n") << QByteArray() << false;
    QTest::newRow("large spacing") << 240 << QByteArray("[Idle]\nSpacing_V1=60\nSpacing_V2=14\n") << QByteArray() << false;
    // The layout type as a number, as the date and the status text read it.
    QTest::newRow("layout type 1") << 240 << QByteArray() << QByteArray("[Framework]\nLayoutMgrType=1\n") << false;
    QTest::newRow("layout type 0") << 240 << QByteArray() << QByteArray("[Framework]\nLayoutMgrType=0\n") << false;
    // The clock at the bottom corner, where the Azaan rows are.
    QTest::newRow("clock at the bottom") << 240 << QByteArray() << QByteArray("[ClockPlugin]\nIconPositon=1\n") << false;
    QTest::newRow("clock at the bottom, 320") << 320 << QByteArray() << QByteArray("[ClockPlugin]\nIconPositon=1\n") << false;
    // The clock and the date both ask for the bottom right corner.
    QTest::newRow("clock and date in one corner")
            << 240 << QByteArray() << QByteArray("[Framework]\nLayoutMgrType=absolute\n[ClockPlugin]\nIconPositon=1\n") << false;
}

void tst_IdleLayout::everyPluginSeen()
{
    QFETCH(int, height);
    QFETCH(QByteArray, theme);
    QFETCH(QByteArray, idle);
    QFETCH(bool, asShipped);
    QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_device.cfg"), "[Screen]\nHeight=" + QByteArray::number(height) + "\n"));
    QMap<QString, QRect> shipped;
    if (asShipped) {
        std::unique_ptr<HomeScreenHost> host = IdleHost::start();
        QVERIFY(host);
        for (const QString &name : host->shownPlugins())
            shipped.insert(name, host->container(name)->geometry());
    }
    if (!theme.isEmpty())
        QVERIFY(m_device->writeFile(HomeScreenTheme::path(), theme));
    if (!idle.isEmpty())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_idle.cfg"), idle));

    std::unique_ptr<HomeScreenHost> host = IdleHost::start();
    QVERIFY(host);
    const QStringList shown = host->shownPlugins();
    for (const char *name : { "Statusbar", "Statustext", "Clock", "Date", "Azaan" })
        QVERIFY2(shown.contains(QLatin1String(name)), qPrintable(name + QStringLiteral(" not shown: ") + shown.join(',')));

    const QRect area = host->offeredArea();
    for (const QString &name : shown) {
        const QRect rect = host->container(name)->geometry();
        QVERIFY2(area.contains(rect), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves the area")
                                                         .arg(name).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
        // Edges may touch (paddings); no plugin lies over a tenth of another.
        for (const QString &other : shown) {
            const QRect both = rect & host->container(other)->geometry();
            if (other != name && !both.isEmpty())
                QVERIFY2(both.width() * both.height() * 10 <= rect.width() * rect.height(),
                         qPrintable(other + QStringLiteral(" over ") + name));
        }
    }
    if (asShipped) {
        for (const QString &name : shown)
            QCOMPARE(host->container(name)->geometry(), shipped.value(name));
    }
    // No row of text is cut: every row shown lies whole inside its panel.
    for (const QString &name : shown) {
        QWidget *container = host->container(name);
        for (const QWidget *row : container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (row->isVisibleTo(container))
                QVERIFY2(container->rect().contains(row->geometry()),
                         qPrintable(QStringLiteral("a row of %1 is cut").arg(name)));
        }
    }
    // The Azaan rows sit at the bottom of their panel: the last one is seen while the panel ends
    // above the soft keys and holds one row at least.
    QVERIFY(host->container(QStringLiteral("Azaan"))->height() >= 22);
}

QTEST_MAIN(tst_IdleLayout)
#include "tst_idlelayout.moc"
