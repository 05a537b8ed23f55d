#include <vyndevice.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Filling a device root from image folders: settings stay, the system part follows the image.
class tst_VynDevice : public QObject
{
    Q_OBJECT

private slots:
    void installImage();
    void installImageOnAThread();
    void rootMadeWhenNeededAndPrivate();
    void plantedLinkIsReplaced();
    void rootOthersCanWriteIsRefused_data();
    void rootOthersCanWriteIsRefused();
};

namespace {

bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// vyn-ctl with only the environment given (no device root of the test's).
QProcess *runTool(QObject *parent, const QStringList &arguments, const QMap<QString, QString> &environment)
{
    auto *tool = new QProcess(parent);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "VYN_DEVICE_ROOT", "VYN_APP_WRITE_PATH", "VYN_LOCAL_APP_WRITE_PATH", "XDG_DATA_HOME" })
        variables.remove(QString::fromLatin1(name));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        variables.insert(it.key(), it.value());
    tool->setProcessEnvironment(variables);
    tool->setProcessChannelMode(QProcess::MergedChannels);
    tool->start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-ctl"), arguments);
    tool->waitForFinished(60000);
    return tool;
}

} // namespace

void tst_VynDevice::installImage()
{
    QTemporaryDir shipped;
    QTemporaryDir built;
    QTemporaryDir root;
    QVERIFY(write(shipped.filePath("usr/SYSqtapp/worldclock/worldcities.tsv"), "new cities"));
    QVERIFY(write(shipped.filePath("usr/SYSqtapp/homescreen/hssetting.xml"), "catalogue"));
    QVERIFY(write(shipped.filePath("setup/vyn_idle.cfg"), "image settings"));
    QVERIFY(write(built.filePath("usr/SYSqtapp/translations/prayer_app_ar.qm"), "new texts"));
    // A root made by an older build, with the user's settings.
    QVERIFY(write(root.filePath("usr/SYSqtapp/worldclock/worldcities.tsv"), "old cities"));
    QVERIFY(write(root.filePath("usr/SYSqtapp/translations/prayer_app_ar.qm"), "old texts"));
    QVERIFY(write(root.filePath("setup/vyn_idle.cfg"), "user settings"));

    VynDevice::setRoot(root.path());
    QVERIFY(VynDevice::installImage(shipped.path() + QDir::listSeparator() + built.path()));
    QCOMPARE(read(root.filePath("usr/SYSqtapp/worldclock/worldcities.tsv")), QByteArray("new cities"));
    QCOMPARE(read(root.filePath("usr/SYSqtapp/translations/prayer_app_ar.qm")), QByteArray("new texts"));
    QCOMPARE(read(root.filePath("usr/SYSqtapp/homescreen/hssetting.xml")), QByteArray("catalogue"));
    QCOMPARE(read(root.filePath("setup/vyn_idle.cfg")), QByteArray("user settings"));

    // Installed again with the list of the last install in place: a copy changed since (same
    // size, another time) is still found and replaced, a damaged list costs only a reading.
    const QString cities = root.filePath("usr/SYSqtapp/worldclock/worldcities.tsv");
    QVERIFY(write(cities, "old cities"));
    {
        QFile file(cities);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QVERIFY(VynDevice::installImage(shipped.path() + QDir::listSeparator() + built.path()));
    QCOMPARE(read(cities), QByteArray("new cities"));
    QVERIFY(write(root.filePath("tmp/vyn_image.lst"), QByteArray("\t\t\n\xff\xfe garbage\n") + cities.toUtf8() + "\t1 2 3 4\n"));
    QVERIFY(write(cities, "old cities"));
    QVERIFY(VynDevice::installImage(shipped.path() + QDir::listSeparator() + built.path()));
    QCOMPARE(read(cities), QByteArray("new cities"));
    QCOMPARE(read(root.filePath("setup/vyn_idle.cfg")), QByteArray("user settings"));

    // A missing folder is reported; the others are still copied.
    QVERIFY(write(built.filePath("usr/SYSqtapp/translations/vyn_platform_ar.qm"), "platform"));
    QVERIFY(!VynDevice::installImage(shipped.filePath("nowhere") + QDir::listSeparator() + built.path()));
    QCOMPARE(read(root.filePath("usr/SYSqtapp/translations/vyn_platform_ar.qm")), QByteArray("platform"));
}

void tst_VynDevice::installImageOnAThread()
{
    QTemporaryDir shipped;
    QTemporaryDir built;
    QVERIFY(write(shipped.filePath("usr/SYSqtapp/homescreen/hssetting.xml"), "catalogue"));
    QVERIFY(write(built.filePath("usr/SYSqtapp/translations/prayer_app_ar.qm"), "texts"));
    qputenv("VYN_IMAGE_DIR", QFile::encodeName(shipped.path() + QDir::listSeparator() + built.path()));

    // Started, then waited for: every file is there once the wait returns.
    QTemporaryDir root;
    VynDevice::setRoot(root.path());
    VynDevice::startImageInstall();
    QVERIFY(VynDevice::finishImageInstall());
    QCOMPARE(read(root.filePath("usr/SYSqtapp/homescreen/hssetting.xml")), QByteArray("catalogue"));
    QCOMPARE(read(root.filePath("usr/SYSqtapp/translations/prayer_app_ar.qm")), QByteArray("texts"));

    // Waited for without a start: it runs there and then; a missing folder is still reported.
    QTemporaryDir second;
    VynDevice::setRoot(second.path());
    qputenv("VYN_IMAGE_DIR", QFile::encodeName(shipped.filePath("nowhere") + QDir::listSeparator() + built.path()));
    QVERIFY(!VynDevice::finishImageInstall());
    QCOMPARE(read(second.filePath("usr/SYSqtapp/translations/prayer_app_ar.qm")), QByteArray("texts"));
    VynDevice::startImageInstall();
    QVERIFY(!VynDevice::finishImageInstall());
    qunsetenv("VYN_IMAGE_DIR");
}

void tst_VynDevice::rootMadeWhenNeededAndPrivate()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString root = home.filePath(QStringLiteral(".local/share/vyn-device"));
    // A usage message leaves nothing behind.
    QProcess *help = runTool(this, { QStringLiteral("--help") }, { { QStringLiteral("HOME"), home.path() } });
    QCOMPARE(help->exitCode(), 0);
    QVERIFY(!QFileInfo::exists(root));
    // The first setting written makes the root, which only its owner may enter.
    QProcess *write = runTool(this, { QStringLiteral("format"), QStringLiteral("time"), QStringLiteral("12") },
                              { { QStringLiteral("HOME"), home.path() } });
    QVERIFY2(write->exitCode() == 0, write->readAll().constData());
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(root).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    // Without a home there is no root at all (it went to "/.local/share" before): a clear
    // word, nothing written.
    const bool before = QFileInfo::exists(QStringLiteral("/.local/share/vyn-device"));
    QProcess *homeless = runTool(this, { QStringLiteral("format"), QStringLiteral("time"), QStringLiteral("12") },
                                 { { QStringLiteral("HOME"), QString() } });
    QVERIFY(homeless->exitCode() != 0);
    QVERIFY2(homeless->readAll().contains("no device root"), "no message");
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.local/share/vyn-device")), before);
}

void tst_VynDevice::plantedLinkIsReplaced()
{
    // Links where the image's list is kept (and where it was written before), pointing at
    // files of the user's: the install replaces its own and leaves those files alone.
    QTemporaryDir root;
    QTemporaryDir image;
    QTemporaryDir elsewhere;
    QVERIFY(root.isValid() && image.isValid() && elsewhere.isValid());
    QVERIFY(write(image.filePath(QStringLiteral("usr/a.txt")), "a"));
    const QString victim = elsewhere.filePath(QStringLiteral("precious"));
    QVERIFY(write(victim, "mine"));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("tmp")));
    const QString other = elsewhere.filePath(QStringLiteral("also precious"));
    QVERIFY(write(other, "mine too"));
    QVERIFY(QFile::link(victim, root.filePath(QStringLiteral("tmp/vyn_image.lst"))));
    QVERIFY(QFile::link(other, root.filePath(QStringLiteral("tmp/vyn_image.lst.part"))));
    VynDevice::setRoot(root.path());
    QVERIFY(VynDevice::installImage(image.path()));
    QCOMPARE(read(victim), QByteArray("mine"));
    QCOMPARE(read(other), QByteArray("mine too"));
    QVERIFY(!QFileInfo(root.filePath(QStringLiteral("tmp/vyn_image.lst"))).isSymLink());
    QVERIFY(read(root.filePath(QStringLiteral("tmp/vyn_image.lst"))).contains("a.txt"));
}

void tst_VynDevice::rootOthersCanWriteIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("the root") << QString();
    QTest::newRow("its tmp") << QStringLiteral("tmp");
}

void tst_VynDevice::rootOthersCanWriteIsRefused()
{
    QFETCH(QString, folder);
    // A root (or its tmp) that others can write to may hold their links onto this user's
    // files: refused with a clear word, nothing written through it.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("tmp")));
    const QString open = folder.isEmpty() ? root.path() : root.filePath(folder);
    QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
    QProcess *write = runTool(this, { QStringLiteral("format"), QStringLiteral("time"), QStringLiteral("12") },
                              { { QStringLiteral("VYN_DEVICE_ROOT"), root.path() } });
    QVERIFY(write->exitCode() != 0);
    QVERIFY2(write->readAll().contains("device root refused"), "no message");
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("setup"))));
}

QTEST_GUILESS_MAIN(tst_VynDevice)
#include "tst_vyndevice.moc"
