/*
 * Checks how AM_AppRegistry reads desktop entries, both from the image registry folder and, in
 * system mode, from the XDG application folders. It also checks how
 * AM_LauncherClient::launchAppObject starts programs, raises running ones and announces launches
 * on the launcher channel. init builds a fresh device and writes a shell script that records its
 * arguments to a file, reachable through VYN_BIN_DIR. It also registers a Recorder entry and an
 * entry whose program does not exist. cleanup ends any still-running processes started from that
 * script folder before removing it, and recorded() reads back what the script wrote.
 */
#include <am_appregistry.h>
#include <am_global.h>
#include <am_launcherclient.h>
#include <qcopchannel.h>

#include "testdevice.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
const char prayerId[] = "d7c961e1-43c2-4e34-aa93-360e6e83163d";
const char recorderId[] = "5f1b0d2e-7a43-4c1e-9d55-0c8a3e6b2f10";
const char missingProgramId[] = "0c3f3c59-1d2e-4a7b-b1f4-6f1d4c2e8a90";
} // namespace

// Finding applications by id and starting them with the argument text split like a shell.
class tst_AM_LauncherClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shippedApplications_data();
    void shippedApplications();
    void lookUp_data();
    void lookUp();
    void brokenEntriesAreLeftOut();
    void entryValues_data();
    void entryValues();
    void argumentsAreSplit_data();
    void argumentsAreSplit();
    void failuresStartAndAnnounceNothing_data();
    void failuresStartAndAnnounceNothing();
    void dryRunOnlyAnnounces();
    void sessionEnvironmentFromOutside_data();
    void sessionEnvironmentFromOutside();
    void runningApplicationComesToFront();
    void placeholderShowsTheApplication();
    void registryReportsChanges();
    void systemEntriesFollowed();
    void systemEntries_data();
    void systemEntries();
    void desktopIds_data();
    void desktopIds();

private:
    void writeEntry(const QString &file, const QByteArray &body) const;
    QStringList recorded() const;

    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<QTemporaryDir> m_bin;
};

void tst_AM_LauncherClient::init()
{
    m_device = std::make_unique<TestDevice>();
    // A stand-in program that writes its arguments one a line, found through $VYN_BIN_DIR.
    m_bin = std::make_unique<QTemporaryDir>();
    QFile script(m_bin->filePath("vyn-test-recorder"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The first argument is the output path; the rest go one per line into a .part file that is
    // then renamed, so recorded() never sees a half-written list.
    script.write("#!/bin/sh\nout=\"$1\"; shift\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    qputenv("VYN_BIN_DIR", QFile::encodeName(m_bin->path()));
    // Dry run is cleared so that launches really run programs; dryRunOnlyAnnounces sets it again
    // for itself.
    qunsetenv("VYN_LAUNCH_DRY_RUN");
    // The recorder's own Exec line ends in "fixed", so every list it records begins with "fixed".
    writeEntry("recorder.desktop", "Type=Application\nName=Recorder\nExec=vyn-test-recorder "
                                           + QFile::encodeName(m_bin->filePath("args.txt"))
                                           + " fixed\nX-Vyn-AppId=" + recorderId + "\n");
    writeEntry("missing.desktop", QByteArray("Type=Application\nName=Missing\nExec=vyn-no-such-program\n"
                                             "X-Vyn-AppId=") + missingProgramId + "\n");
}

void tst_AM_LauncherClient::cleanup()
{
    qunsetenv("VYN_PHONE");
    qunsetenv("XDG_DATA_DIRS");
    // A failed check may leave a started stand-in running: end the ones this test started.
    const QDir noted(m_device->hostPath(QStringLiteral("/tmp/am_running")));
    for (const QString &name : noted.entryList(QDir::Files)) {
        QFile file(noted.filePath(name));
        // A pid file that cannot be read gives 0, which is skipped below.
        const qint64 pid = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // The process is killed only if its command line still contains the script folder, so a
        // process that has since reused the pid is left alone.
        if (pid > 0 && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(QFile::encodeName(m_bin->path())))
            ::kill(pid_t(pid), SIGTERM);
    }
    qunsetenv("VYN_BIN_DIR");
    qunsetenv("VYN_LAUNCH_DRY_RUN");
    // The folder is removed only after its processes have been signalled.
    m_bin.reset();
    m_device.reset();
}

void tst_AM_LauncherClient::writeEntry(const QString &file, const QByteArray &body) const
{
    // Every entry written here gets the [Desktop Entry] group line in front of its body.
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/registry/" + file, "[Desktop Entry]\n" + body));
}

QStringList tst_AM_LauncherClient::recorded() const
{
    QFile file(m_bin->filePath("args.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("<nothing yet>") };
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The trailing newline leaves an empty last element: "fixed\nevent\n" splits into three parts,
    // and the empty third is dropped. An empty file gives an empty list.
    lines.removeLast();
    return lines;
}

void tst_AM_LauncherClient::shippedApplications_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exec");
    QTest::newRow("prayer times") << prayerId << "Prayer Times" << "prayer_app";
    QTest::newRow("settings program") << "b7c81f31-8189-4237-935e-704b3eaf3923" << "Homescreen Setting"
                                      << "hssetting_app";
    QTest::newRow("messages") << "220072c6-9008-468e-9968-11f3c50fa95e" << "Messages" << "vyn-placeholder Messages";
    QTest::newRow("calendar") << "1e6b9963-24cc-41f8-bbee-a23ae761ff81" << "Calendar" << "vyn-placeholder Calendar";
    QTest::newRow("media finder") << "df0581bc-7bb1-43be-98db-1940d7cb8746" << "Media Finder"
                                  << "vyn-placeholder \"Media Finder\"";
}

void tst_AM_LauncherClient::shippedApplications()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, exec);
    AM_AppRegistry::App app;
    QVERIFY(AM_AppRegistry::find(id, app));
    QCOMPARE(app.id, id);
    QCOMPARE(app.name, name);
    QCOMPARE(app.exec, exec);
    QVERIFY(!app.icon.isEmpty());
}

void tst_AM_LauncherClient::lookUp_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("as registered") << prayerId << true;
    // Lookup ignores case, braces and surrounding blanks, as these three rows show.
    QTest::newRow("upper case") << QString::fromLatin1(prayerId).toUpper() << true;
    QTest::newRow("braces") << "{d7c961e1-43c2-4e34-aa93-360e6e83163d}" << true;
    QTest::newRow("blanks around") << " d7c961e1-43c2-4e34-aa93-360e6e83163d " << true;
    QTest::newRow("unknown") << "d7c961e1-43c2-4e34-aa93-360e6e83163e" << false;
    QTest::newRow("not an id") << "prayer_app" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_AM_LauncherClient::lookUp()
{
    QFETCH(QString, id);
    QFETCH(bool, found);
    AM_AppRegistry::App app;
    QCOMPARE(AM_AppRegistry::find(id, app), found);
    // When nothing is found, the name in the caller's App stays empty.
    QCOMPARE(app.name, found ? QStringLiteral("Prayer Times") : QString());
}

void tst_AM_LauncherClient::brokenEntriesAreLeftOut()
{
    // Eleven bytes starting with binary data; the explicit length keeps the zero byte in the file.
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/registry/binary.desktop", QByteArray("\x00\xff\x13[Desktop", 11)));
    writeEntry("no-id.desktop", "Type=Application\nName=No Id\nExec=vyn-placeholder x\n");
    writeEntry("link.desktop", "Type=Link\nName=Link\nExec=x\nX-Vyn-AppId=6d0c0c6e-0f83-4a38-9e0a-5b3f9b3d7e11\n");
    writeEntry("hidden.desktop",
               "Type=Application\nHidden=true\nName=Hidden\nExec=x\nX-Vyn-AppId=7a0c0c6e-0f83-4a38-9e0a-5b3f9b3d7e11\n");
    // A second entry with a taken id does not replace the first (files are read by name).
    writeEntry("zz-duplicate.desktop",
               QByteArray("Type=Application\nName=Impostor\nExec=x\nX-Vyn-AppId=") + prayerId + "\n");

    QStringList names;
    for (const AM_AppRegistry::App &app : AM_AppRegistry::apps())
        names << app.name;
    for (const char *left : { "No Id", "Link", "Hidden", "Impostor" })
        QVERIFY2(!names.contains(QLatin1String(left)), left);
    // The valid entries are still listed alongside the broken ones.
    QVERIFY(names.contains("Prayer Times"));
    QVERIFY(names.contains("Recorder"));
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // apps() is ordered by name without regard to case.
    QCOMPARE(names, sorted);
}

void tst_AM_LauncherClient::entryValues_data()
{
    QTest::addColumn<QByteArray>("body");   // after "[Desktop Entry]", before Type and the id
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("icon");

    const QByteArray exec = "Exec=vyn-placeholder x\n";
    QTest::newRow("localised keys stay apart")
            << "Name[ar]=\xd8\xb3\xd8\xa7\xd8\xb9\xd8\xa9\nName=Clock\nIcon[ar]=ar.png\nIcon=clock.png\n" + exec
            << "Clock" << "vyn-placeholder x" << "clock.png";
    // A repeated key keeps its first value, and a missing Icon reads as empty.
    QTest::newRow("first value wins") << "Name=First\nName=Second\n" + exec << "First" << "vyn-placeholder x" << "";
    QTest::newRow("value escapes") << "Name=Two\\sWords\\q\nIcon=a\\\\b\n" + exec << "Two Words\\q"
                                   << "vyn-placeholder x" << "a\\b";
    // Exec is returned as stored, quotes included; splitting happens only at launch.
    QTest::newRow("Exec keeps its quoting") << QByteArray("Name=Quoted\nExec=\"vyn-placeholder\" \"a b\"\n") << "Quoted"
                                            << "\"vyn-placeholder\" \"a b\"" << "";
    // The comment line and the values in the later [Desktop Action new] group do not replace the
    // main group's values.
    QTest::newRow("other groups and comments ignored")
            << "# Name=Comment\nName=Main\n" + exec + "[Desktop Action new]\nName=Action\nExec=other\n" << "Main"
            << "vyn-placeholder x" << "";
}

void tst_AM_LauncherClient::entryValues()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, name);
    QFETCH(QString, exec);
    QFETCH(QString, icon);

    const QByteArray id = "3b6f0a52-41d4-4c8e-a1f2-7d9e0b5c6a11";
    // Type and the id come first so that another group in the body does not take them.
    QVERIFY(m_device->writeFile("/usr/SYSqtapp/registry/entry.desktop",
                                "[Desktop Entry]\nType=Application\nX-Vyn-AppId=" + id + "\n" + body));
    AM_AppRegistry::App app;
    QVERIFY(AM_AppRegistry::find(QString::fromLatin1(id), app));
    QCOMPARE(app.name, name);
    QCOMPARE(app.exec, exec);
    QCOMPARE(app.icon, icon);
}

void tst_AM_LauncherClient::argumentsAreSplit_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("expected");
    // The leading blank is dropped, and the row's words come after the entry's own "fixed".
    QTest::newRow("calendar view") << " --view=2" << QStringList { "fixed", "--view=2" };
    QTest::newRow("islamic events") << "event" << QStringList { "fixed", "event" };
    QTest::newRow("none") << "" << QStringList { "fixed" };
    QTest::newRow("quoted") << "one \"two three\"" << QStringList { "fixed", "one", "two three" };
}

void tst_AM_LauncherClient::argumentsAreSplit()
{
    QFETCH(QString, arguments);
    QFETCH(QStringList, expected);
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy spy(&launcher, &QCopChannel::received);
    // The id, the argument text, 2, true and true; a result of 0 means the program was started.
    QCOMPARE(AM_LauncherClient::launchAppObject(recorderId, arguments, 2, true, true), 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorded(), expected, 20000);
    QTRY_COMPARE(spy.count(), 1);
    // A successful start is announced once, as "launched(QString)".
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("launched(QString)"));
}

void tst_AM_LauncherClient::failuresStartAndAnnounceNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("result");
    // Result 1 means no entry was found for the text, and 2 means the entry's program could not be
    // run.
    QTest::newRow("unknown id") << "00000000-0000-0000-0000-000000000001" << 1;
    QTest::newRow("not an id") << "messages" << 1;
    QTest::newRow("program missing") << missingProgramId << 2;
}

void tst_AM_LauncherClient::failuresStartAndAnnounceNothing()
{
    QFETCH(QString, id);
    QFETCH(int, result);
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy spy(&launcher, &QCopChannel::received);
    // Drain what earlier tests left queued.
    QCopChannel::send(AM_Global::getLauncherChannel(), "drained");
    // A marker sent from this process arrives after anything already queued, so once it is heard
    // the spy can be cleared of earlier messages.
    QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).toByteArray() == "drained");
    spy.clear();
    QCOMPARE(AM_LauncherClient::launchAppObject(id, "event", 2, true, true), result);
    // Own-process messages arrive in order: once the marker is in, an announcement would be too.
    QCopChannel::send(AM_Global::getLauncherChannel(), "marker");
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("marker"));
}

void tst_AM_LauncherClient::runningApplicationComesToFront()
{
    // A program that stays (two minutes at most) and tells which application it was started as.
    QFile script(m_bin->filePath("vyn-test-stayer"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Records $VYN_APP_ID through a .part file and rename, then sleeps in one-second steps, up to
    // 120 of them.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$VYN_APP_ID\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n"
                 "n=0; while [ $n -lt 120 ]; do sleep 1; n=$((n + 1)); done\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    const char stayerId[] = "3c1e2a4b-5d6f-4a8b-9c0d-1e2f3a4b5c6d";
    const QString started = m_bin->filePath("started.txt");
    writeEntry("stayer.desktop", "Type=Application\nName=Stayer\nExec=vyn-test-stayer " + QFile::encodeName(started)
                                         + "\nX-Vyn-AppId=" + stayerId + "\n");
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy heard(&launcher, &QCopChannel::received);
    const auto messages = [&heard] {
        QList<QByteArray> names;
        for (const QList<QVariant> &message : std::as_const(heard))
            names << message.at(0).toByteArray();
        return names;
    };

    QCOMPARE(AM_LauncherClient::launchAppObject(stayerId, QString(), 2, true, true), 0);
    QTRY_VERIFY(QFile::exists(started));
    QFile startedFile(started);
    QVERIFY(startedFile.open(QIODevice::ReadOnly));
    QCOMPARE(startedFile.readAll().trimmed(), QByteArray(stayerId));
    QVERIFY(QFile::remove(started));
    // The launcher notes the running pid under /tmp/am_running, in a file named by the application
    // id.
    const QByteArray noted = m_device->readFile(QStringLiteral("/tmp/am_running/") + stayerId).trimmed();
    const qint64 pid = noted.toLongLong();
    QVERIFY(pid > 0);

    // Started again while it runs: the running copy is asked to come to the front.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(AM_LauncherClient::launchAppObject(stayerId, QString(), 2, true, true), 0);
    // Four messages, one "launched(QString)" and three "raise(QString)", show that the three later
    // calls raised the running copy instead of starting new ones.
    QTRY_COMPARE(messages().size(), 4);
    QCOMPARE(messages(), QList<QByteArray>({ "launched(QString)", "raise(QString)", "raise(QString)", "raise(QString)" }));
    // The raise message's payload is the application id.
    QDataStream stream(heard.at(1).at(1).toByteArray());
    QString id;
    stream >> id;
    QCOMPARE(id, QString::fromLatin1(stayerId));
    QVERIFY(!QFile::exists(started));
    // The pid file still holds the first process, which confirms that nothing was restarted.
    QCOMPARE(m_device->readFile(QStringLiteral("/tmp/am_running/") + stayerId).trimmed(), noted);

    // Once it has ended, the next launch starts it afresh.
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    // The process counts as ended when its /proc command line cannot be opened or is empty.
    const auto ended = [pid] {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return !commandLine.open(QIODevice::ReadOnly) || commandLine.readAll().isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 10000);
    QCOMPARE(AM_LauncherClient::launchAppObject(stayerId, QString(), 2, true, true), 0);
    QTRY_VERIFY(QFile::exists(started));
    const qint64 second = m_device->readFile(QStringLiteral("/tmp/am_running/") + stayerId).trimmed().toLongLong();
    // A new, different pid shows that the stale note was replaced by a fresh start.
    QVERIFY(second > 0 && second != pid);
}

void tst_AM_LauncherClient::sessionEnvironmentFromOutside_data()
{
    QTest::addColumn<QByteArray>("ownDisplay");
    QTest::addColumn<QByteArray>("sessionRoot");
    QTest::addColumn<QStringList>("expected");
    // All three values are empty when the session's environment is not taken.
    const QStringList none { QStringLiteral("display="), QStringLiteral("phone="), QStringLiteral("platform=") };
    const QStringList session { QStringLiteral("display=wayland-7"), QStringLiteral("phone=system"),
                                QStringLiteral("platform=wayland") };
    // A daemon started before the session (the user's unit) has no display: the session's is taken.
    QTest::newRow("no display of its own") << QByteArray() << QByteArray("=") << session;
    QTest::newRow("same device root") << QByteArray() << QByteArray("=root") << session;
    // One inside a session keeps its own; one of another device root is not this session's.
    QTest::newRow("own display") << QByteArray("wayland-1") << QByteArray("=")
                                 << QStringList { QStringLiteral("display=wayland-1"), QStringLiteral("phone="),
                                                  QStringLiteral("platform=") };
    QTest::newRow("other device root") << QByteArray() << QByteArray("=/elsewhere") << none;
}

void tst_AM_LauncherClient::sessionEnvironmentFromOutside()
{
    QFETCH(QByteArray, ownDisplay);
    QFETCH(QByteArray, sessionRoot);
    QFETCH(QStringList, expected);
    QFile script(m_bin->filePath("vyn-test-environment"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Prints the display, phone mode and platform that the launched program received, using the
    // same .part-and-rename pattern.
    script.write("#!/bin/sh\nprintf 'display=%s\\nphone=%s\\nplatform=%s\\n' \"$WAYLAND_DISPLAY\" \"$VYN_PHONE\" "
                 "\"$QT_QPA_PLATFORM\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    const char environmentId[] = "7d0e5a51-2c7b-4b8e-8f3a-5b9c1e0d4a77";
    writeEntry("environment.desktop", "Type=Application\nName=Environment\nExec=vyn-test-environment "
                                              + QFile::encodeName(m_bin->filePath("args.txt"))
                                              + "\nX-Vyn-AppId=" + environmentId + "\n");
    QByteArray root = sessionRoot.mid(1);
    if (root == "root")
        root = QFile::encodeName(m_device->hostPath(QStringLiteral("/")));
    QFile session(m_bin->filePath("vyn-session.env"));
    QVERIFY(session.open(QIODevice::WriteOnly));
    // The session file is written where XDG_RUNTIME_DIR will point during the launch; a
    // VYN_DEVICE_ROOT line is added only when a root was chosen.
    session.write("WAYLAND_DISPLAY=wayland-7\nVYN_PHONE=system\nQT_QPA_PLATFORM=wayland\nPATH=/nowhere\n"
                  + (root.isEmpty() ? QByteArray() : "VYN_DEVICE_ROOT=" + root + "\n"));
    session.close();

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // The launching process's own variables are set for this row; DISPLAY and QT_QPA_PLATFORM are
    // removed so that they cannot supply the values.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_bin->path()));
    qunsetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    if (ownDisplay.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", ownDisplay);
    // Its announcement is heard here, not by the next case's listener.
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy announced(&launcher, &QCopChannel::received);
    const int result = AM_LauncherClient::launchAppObject(QString::fromLatin1(environmentId), QString(), 2, true, true);
    // The environment is restored straight after the launch, before any check can return early; a
    // null value means the variable was unset.
    for (const auto &[name, value] : { std::pair { "XDG_RUNTIME_DIR", runtime }, std::pair { "WAYLAND_DISPLAY", display },
                                       std::pair { "QT_QPA_PLATFORM", platform } }) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(result, 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorded(), expected, 20000);
    QTRY_COMPARE(announced.count(), 1);
}

void tst_AM_LauncherClient::dryRunOnlyAnnounces()
{
    qputenv("VYN_LAUNCH_DRY_RUN", "1");
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy spy(&launcher, &QCopChannel::received);
    // The program does not exist: only a dry run can report success.
    QCOMPARE(AM_LauncherClient::launchAppObject("{0C3F3C59-1D2E-4A7B-B1F4-6F1D4C2E8A90}", " --view=2", 0, true, true), 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("launched(QString)"));
    QDataStream stream(spy.at(0).at(1).toByteArray());
    QString id;
    QString arguments;
    stream >> id >> arguments;
    // The announcement carries the id in lower case without braces, and the argument text
    // unchanged, leading blank included.
    QCOMPARE(id, QString::fromLatin1(missingProgramId));
    QCOMPARE(arguments, QStringLiteral(" --view=2"));
    // No args.txt shows that dry run ran nothing.
    QVERIFY(!QFile::exists(m_bin->filePath("args.txt")));
}

void tst_AM_LauncherClient::placeholderShowsTheApplication()
{
    // The shipped calendar entry, started for real: the placeholder saves its screen and ends.
    QTemporaryDir shots;
    const QString prefix = shots.filePath("calendar");
    // The placeholder writes its screen dump to this prefix plus ".txt", using the offscreen
    // platform.
    qputenv("VYN_HEADLESS_OUTPUT", QFile::encodeName(prefix));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int result = AM_LauncherClient::launchAppObject("1e6b9963-24cc-41f8-bbee-a23ae761ff81", " --view=2", 0,
                                                          true, true);
    // Cleared right after the launch so that later launches in this process do not write dumps.
    qputenv("VYN_HEADLESS_OUTPUT", "");
    QCOMPARE(result, 0);
    const auto dump = [&prefix] {
        QFile file(prefix + ".txt");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Up to 30 s, because a real program has to start, draw and save before the file appears.
    QTRY_VERIFY_WITH_TIMEOUT(dump().contains("--view=2"), 30000);
    QVERIFY(dump().contains("Calendar"));
}

void tst_AM_LauncherClient::registryReportsChanges()
{
    AM_AppRegistry registry;
    QSignalSpy added(&registry, &AM_AppRegistry::signalAppObjectAdded);
    // The registry watches its folder and reports additions, changes and removals through these
    // three signals.
    QSignalSpy updated(&registry, &AM_AppRegistry::signalRegistryObjectUpdated);
    QSignalSpy removed(&registry, &AM_AppRegistry::signalAppObjectRemoved);
    const QByteArray id = "3b8e6a52-5c1d-4f0e-a7a9-2d6f4e1c9b77";

    writeEntry("notes.desktop", "Type=Application\nName=Notes\nExec=x\nX-Vyn-AppId=" + id + "\n");
    QTRY_COMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QString::fromLatin1(id));
    // Rewriting the same file counts as an update, which is why added stays at 1 at the end.
    writeEntry("notes.desktop", "Type=Application\nName=Memo\nExec=x\nX-Vyn-AppId=" + id + "\n");
    QTRY_COMPARE(updated.count(), 1);
    QVERIFY(QFile::remove(m_device->hostPath("/usr/SYSqtapp/registry/notes.desktop")));
    QTRY_COMPARE(removed.count(), 1);
    // The removal reports the latest name, Memo, as its second argument.
    QCOMPARE(removed.at(0).at(1).toString(), QStringLiteral("Memo"));
    QCOMPARE(added.count(), 1);
}

void tst_AM_LauncherClient::systemEntriesFollowed()
{
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.filePath("applications")));
    // System mode with this folder on XDG_DATA_DIRS, so entries under its applications subfolder
    // are watched.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
    qputenv("VYN_PHONE", "system");
    AM_AppRegistry registry;
    QSignalSpy added(&registry, &AM_AppRegistry::signalAppObjectAdded);
    QSignalSpy removed(&registry, &AM_AppRegistry::signalAppObjectRemoved);

    // Installed and removed while the registry runs, as a package would.
    QFile entry(data.filePath("applications/org.example.Maps.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Maps\nExec=maps\n");
    entry.close();
    QTRY_COMPARE(added.count(), 1);
    // A system entry's id is its file name.
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("org.example.Maps.desktop"));
    QVERIFY(entry.remove());
    QTRY_COMPARE(removed.count(), 1);
}

void tst_AM_LauncherClient::systemEntries_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("expected");

    // %U and %f have no files and vanish, %c becomes the name, %i becomes --icon and the icon, %%
    // becomes %, and the command substitution stays one literal argument.
    const QStringList notes { "--title=Notes", "--icon", "notes-icon", "100%", "$(touch pwned);", "entry" };
    QTest::newRow("desktop-file id") << "system" << "org.example.Notes.desktop" << notes;
    QTest::newRow("id without .desktop") << "system" << "org.example.Notes" << notes;
    // The file vendor/tool.desktop gets the id vendor-tool.desktop.
    QTest::newRow("entry in a subfolder") << "system" << "vendor-tool.desktop" << QStringList { "tool" };
    // Found by an X-Vyn-AppId written in upper case.
    QTest::newRow("entry with its own uuid") << "system" << "7d0e2b8c-3f6a-4d51-9c0e-5b2a7e4f1d36"
                                             << QStringList { "uuid" };
    // In system mode, the image entry's X-Vyn-DesktopId sends the launch to the system's tool; in
    // sim mode the image entry runs with the row arguments.
    QTest::newRow("image entry naming a system one") << "system" << recorderId << QStringList { "tool" };
    QTest::newRow("simulator: image entry as it is") << "sim" << recorderId << QStringList { "fixed", "--view=2" };
    QTest::newRow("hidden from menus") << "system" << "org.example.Hidden" << QStringList();
    // Desktop entries read as GLib reads them.
    QTest::newRow("quotes escaped in Exec") << "system" << "org.example.Quote"
                                            << QStringList { "e \"f\" g", "a\\b", "$HOME" };
    // Hidden=true in the first folder also hides the same-named entry in the second folder.
    QTest::newRow("deleted (Hidden) hides the entry below it") << "system" << "org.example.Gone" << QStringList();
    QTest::newRow("only in another desktop") << "system" << "org.example.KdeOnly" << QStringList();
    QTest::newRow("not in this desktop") << "system" << "org.example.NotHere" << QStringList();
    QTest::newRow("in this desktop") << "system" << "org.example.HereToo" << QStringList { "here" };
    QTest::newRow("TryExec missing") << "system" << "org.example.TryMissing" << QStringList();
    QTest::newRow("TryExec there") << "system" << "org.example.TryThere" << QStringList { "tried" };
    // The entry in XDG_DATA_HOME is found before the one in XDG_DATA_DIRS.
    QTest::newRow("the user's own entry first") << "system" << "org.example.Mine" << QStringList { "mine" };
    QTest::newRow("not an entry name") << "system" << "../applications/org.example.Notes" << QStringList();
    // In sim mode only the image registry is searched, so XDG entries are not found.
    QTest::newRow("simulator: image entries only") << "sim" << "org.example.Notes" << QStringList();
}

void tst_AM_LauncherClient::systemEntries()
{
    QFETCH(QString, mode);
    QFETCH(QString, id);
    QFETCH(QStringList, expected);

    QTemporaryDir home;
    QTemporaryDir first;
    QTemporaryDir second;
    const QByteArray recorder = "vyn-test-recorder " + QFile::encodeName(m_bin->filePath("args.txt"));
    // Creates any subfolders that the file name needs, and gives each entry its group line and
    // Type.
    const auto write = [](const QTemporaryDir &dir, const QString &file, const QByteArray &body) {
        const QString path = dir.filePath("applications/" + file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile entry(path);
        return entry.open(QIODevice::WriteOnly) && entry.write("[Desktop Entry]\nType=Application\n" + body) > 0;
    };
    // Field codes replaced, no shell: the text of a command substitution stays an argument.
    QVERIFY(write(first, "org.example.Notes.desktop",
                  "Name=Notes\nIcon=notes-icon\nExec=" + recorder
                          + " %U --title=%c %i 100%% \"$(touch pwned);\" %f entry\n"));
    // This copy is shadowed because the first folder comes earlier in XDG_DATA_DIRS.
    QVERIFY(write(second, "org.example.Notes.desktop", "Name=Shadowed\nExec=" + recorder + " shadowed\n"));
    QVERIFY(write(first, "vendor/tool.desktop", "Name=Tool\nExec=" + recorder + " tool\n"));
    QVERIFY(write(first, "own-id.desktop",
                  "Name=Own\nExec=" + recorder + " uuid\nX-Vyn-AppId=7D0E2B8C-3F6A-4D51-9C0E-5B2A7E4F1D36\n"));
    QVERIFY(write(first, "org.example.Hidden.desktop", "Name=Hidden\nNoDisplay=true\nExec=" + recorder + " x\n"));
    // In the file: \\" for a quote in quotes, \\\\ for a backslash (the value's escape, then Exec's).
    QVERIFY(write(first, "org.example.Quote.desktop",
                  "Name=Quote\nExec=" + recorder + " \"e \\\\\"f\\\\\" g\" \"a\\\\\\\\b\" \"\\\\$HOME\"\n"));
    QVERIFY(write(first, "org.example.Gone.desktop", "Name=Gone\nHidden=true\nExec=" + recorder + " gone\n"));
    QVERIFY(write(second, "org.example.Gone.desktop", "Name=Gone\nExec=" + recorder + " below\n"));
    QVERIFY(write(first, "org.example.KdeOnly.desktop", "Name=K\nOnlyShowIn=KDE;\nExec=" + recorder + " k\n"));
    QVERIFY(write(first, "org.example.NotHere.desktop", "Name=N\nNotShowIn=GNOME;Vyn;\nExec=" + recorder + " n\n"));
    QVERIFY(write(first, "org.example.HereToo.desktop", "Name=H\nOnlyShowIn=Vyn;\nExec=" + recorder + " here\n"));
    QVERIFY(write(first, "org.example.TryMissing.desktop",
                  "Name=T\nTryExec=/nonexistent/vyn-no-such-program\nExec=" + recorder + " t\n"));
    QVERIFY(write(first, "org.example.TryThere.desktop",
                  "Name=T\nTryExec=sh\nExec=" + recorder + " tried\n"));
    QVERIFY(write(home, "org.example.Mine.desktop", "Name=Mine\nExec=" + recorder + " mine\n"));
    QVERIFY(write(second, "org.example.Mine.desktop", "Name=Theirs\nExec=" + recorder + " theirs\n"));
    // The image's recorder stands in for the system's tool when the system has it.
    writeEntry("recorder.desktop", "Type=Application\nName=Recorder\nExec=" + recorder
                                           + " fixed\nX-Vyn-AppId=" + recorderId
                                           + "\nX-Vyn-DesktopId=vendor-tool.desktop\n");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(first.path() + ":" + second.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    // OnlyShowIn and NotShowIn are matched against this desktop name.
    qputenv("XDG_CURRENT_DESKTOP", "Vyn");
    qputenv("VYN_PHONE", mode.toLatin1());

    AM_AppRegistry::App app;
    const bool found = AM_AppRegistry::find(id, app);
    // Row arguments are for the image's applications only.
    const int result = AM_LauncherClient::launchAppObject(id, QStringLiteral("--view=2"), 2, true, true);
    // Unset before the checks, so an early return cannot leak system mode into later rows.
    qunsetenv("VYN_PHONE");
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CURRENT_DESKTOP");
    QCOMPARE(found, !expected.isEmpty());
    // 1 when no entry is found, otherwise 0 once the program has started.
    QCOMPARE(result, expected.isEmpty() ? 1 : 0);
    if (!expected.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(recorded(), expected, 20000);
    // No file named pwned in the working directory shows that no shell ran the substitution.
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

void tst_AM_LauncherClient::desktopIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "org.example.Notes" << "org.example.Notes.desktop";
    // Blanks are trimmed and an existing .desktop suffix is not doubled.
    QTest::newRow("with .desktop, spaces around") << " a-b_c.desktop " << "a-b_c.desktop";
    QTest::newRow("leading dot") << ".hidden" << QString();
    QTest::newRow("leading dash") << "-x" << QString();
    QTest::newRow("parent folder") << "../x" << QString();
    QTest::newRow("slash") << "a/b" << QString();
    QTest::newRow("space inside") << "a b" << QString();
    QTest::newRow("not ASCII") << QStringLiteral("caf\u00e9") << QString();
    // 248 characters plus ".desktop" makes 256, and canonicalId returns an empty string for it.
    QTest::newRow("too long") << QString(248, QLatin1Char('a')) << QString();
    // 247 characters plus the 8 of ".desktop" makes 255, the longest accepted.
    QTest::newRow("longest") << QString(247, QLatin1Char('a')) << QString(247, QLatin1Char('a')) + ".desktop";
}

void tst_AM_LauncherClient::desktopIds()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QCOMPARE(AM_AppRegistry::canonicalId(id), expected);
}

QTEST_GUILESS_MAIN(tst_AM_LauncherClient)
#include "tst_am_launcherclient.moc"
