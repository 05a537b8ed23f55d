/*
 * Runs a whole headless session under sway for each panel size through the session script, then
 * checks the two screenshots it leaves behind. The test makes a private work folder, writes the
 * Azaan settings into a device root inside it, and drops to user and group 65534 when it runs as
 * root. It strips display and scaling variables from the environment and waits for the script to
 * exit with status 0. It then loads the home-screen shot and the shot taken after the --then
 * launch, checks that each matches the panel size, and uses bareShare to measure how much of each
 * shows only the compositor background.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Handed as text to the --then launch command together with -p Azaan; the test never looks inside
// it.
const char hssettingId[] = "b7c81f31-8189-4237-935e-704b3eaf3923";

// Pixels of the output where no window is: sway clears it to a quarter grey (black once its
// colour is set).
double bareShare(const QImage &image, const QRect &rect)
{
    // Walks the rect with inclusive bounds (top to bottom, left to right). A pixel counts as bare
    // only if it is an exact grey (red = green = blue) at 0–1 or 62–65, the two background shades;
    // any coloured pixel, or any other grey, counts as covered.
    int bare = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = qRed(pixel);
            bare += grey == qGreen(pixel) && grey == qBlue(pixel) && (grey <= 1 || (grey >= 62 && grey <= 65)) ? 1 : 0;
        }
    }
    // The result is a share from 0 to 1. For example, a 12x1440 band has 17280 pixels, and 3456
    // bare ones give exactly 0.2, which already fails the right-edge check because it needs less
    // than 0.2.
    return double(bare) / (rect.width() * rect.height());
}

} // namespace

class tst_PanelSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholePanel_data();
    void wholePanel();
};

// Fails the whole test case before any session starts when one of the four tools is not on PATH,
// so the log names the missing tool itself.
void tst_PanelSession::initTestCase()
{
    for (const char *tool : { "sway", "grim", "setpriv", "swaymsg" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("missing: %1 (scripts/install-deps.sh installs it)").arg(QLatin1String(tool))));
    }
}

// One row per orientation; the size goes to the script as --size WxH, and each screenshot must
// have exactly that size.
void tst_PanelSession::wholePanel_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::newRow("portrait 720x1440") << QSize(720, 1440);
    QTest::newRow("landscape 1280x720") << QSize(1280, 720);
}

void tst_PanelSession::wholePanel()
{
    QFETCH(QSize, panel);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // Owner-only access, because the same folder also serves as HOME, XDG_RUNTIME_DIR and TMPDIR
    // for the session below.
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList command;
    // sway does not run as root: the session runs as nobody, in a folder of its own.
    if (::geteuid() == 0) {
        // The folder must belong to the user the session drops to, or sway could not write its
        // runtime files and screenshots there.
        QVERIFY(::chown(QFile::encodeName(work.path()).constData(), 65534, 65534) == 0);
        command << QStringLiteral("setpriv") << QStringLiteral("--reuid=65534") << QStringLiteral("--regid=65534")
                << QStringLiteral("--clear-groups");
    }
    const QString prefix = work.path() + QStringLiteral("/home");
    const QString root = work.path() + QStringLiteral("/root");
    // The Azaan panel on, so the tall layout has its rows.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/setup")));
    QFile azaan(root + QStringLiteral("/setup/qd_azaan_hs.cfg"));
    QVERIFY(azaan.open(QIODevice::WriteOnly));
    azaan.write("[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_MSG=1\nHGM_HSA_CALENDER=1\nHGM_HSA_EVENT=1\n"
                "HGM_HSA_MEDIA=1\nHGM_HSA_CITY=Abu Dhabi\n");
    azaan.close();
    if (::geteuid() == 0) {
        // The settings file was created by root, so the device root is handed over recursively
        // too, or the session could not read and write it.
        QProcess::execute(QStringLiteral("chown"), { QStringLiteral("-R"), QStringLiteral("65534:65534"), root });
    }
    // The --headless value is a prefix: the shots come out as prefix.png and prefix-then.png, the
    // two files read below.
    command << QStringLiteral("bash") << QStringLiteral(VYN_SESSION_SCRIPT) << QStringLiteral("--compositor")
            << QStringLiteral("sway") << QStringLiteral("--size")
            << QStringLiteral("%1x%2").arg(panel.width()).arg(panel.height()) << QStringLiteral("--phone")
            << QStringLiteral("sim") << QStringLiteral("--bin") << QStringLiteral(VYN_SESSION_BIN)
            << QStringLiteral("--root") << root << QStringLiteral("--headless") << prefix << QStringLiteral("--then")
            << QStringLiteral("launch %1 -p Azaan").arg(QLatin1String(hssettingId));

    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values inherited from the desktop running the test are removed, so the nested session does
    // not attach to an outer display, bus or scale.
    for (const char *name : { "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM",
                              "VYN_HEADLESS_OUTPUT", "VYN_DEVICE_ROOT", "VYN_PANEL", "VYN_SCALE", "QT_SCALE_FACTOR" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), work.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());
    environment.insert(QStringLiteral("TMPDIR"), work.path());
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::MergedChannels);
    // The first element is the program: setpriv when running as root, bash otherwise; takeFirst
    // splits it off the argument list.
    session.start(command.takeFirst(), command);
    // Up to three minutes for the whole session. The merged channels give one log, which is shown
    // if the exit code or a screenshot check fails.
    QVERIFY(session.waitForFinished(180000));
    const QByteArray log = session.readAll();
    QVERIFY2(session.exitCode() == 0, log.constData());

    // The compositor's screenshots: the home screen, then the Azaan settings started in it.
    for (const QString &shot : { prefix + QStringLiteral(".png"), prefix + QStringLiteral("-then.png") }) {
        const QImage image(shot);
        QVERIFY2(!image.isNull(), qPrintable(shot + QLatin1Char('\n') + QString::fromLocal8Bit(log)));
        QCOMPARE(image.size(), panel);
        // No band of the output left bare: not along the right edge, not along the bottom.
        const int band = 12;
        QVERIFY2(bareShare(image, QRect(panel.width() - band, 0, band, panel.height())) < 0.2, qPrintable(shot));
        QVERIFY2(bareShare(image, QRect(0, panel.height() - band, panel.width(), band)) < 0.2, qPrintable(shot));
        QVERIFY2(bareShare(image, image.rect()) < 0.05, qPrintable(shot));
    }
}

QTEST_MAIN(tst_PanelSession)
#include "tst_panelsession.moc"
