// The idle screen's soft keys: "Menu" lists the installed applications with their icons and
// starts the chosen one; "Contacts" starts the contacts.
#include "testdevice.h"

#include <am_global.h>
#include <am_launcherclient.h>
#include <appmenu.h>
#include <homescreenhost.h>
#include <zlistbox.h>
#include <zresource.h>
#include <zsoftkey.h>

#include <QDataStream>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// QCopChannel::received passes the message name and then its data. The data's first serialized
// QString is the id of the application to start.
QString launchedId(const QList<QVariant> &signal)
{
    QDataStream stream(signal.at(1).toByteArray());
    QString id;
    stream >> id;
    return id;
}

} // namespace

class tst_AppMenu : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_device = std::make_unique<TestDevice>();
        // Set for every test; keysDuringAStartBelongToIt unsets it for a real start.
        qputenv("VYN_LAUNCH_DRY_RUN", "1");
        // An empty plugin list, so the host starts with no idle plugins, only its soft keys.
        QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/homescreen/hsframework.cfg"), "[Plugins]\nList=\n"));
    }
    void cleanup()
    {
        // Environment changes last for the whole process, so they are undone before the next test.
        qunsetenv("VYN_LAUNCH_DRY_RUN");
        m_device.reset();
    }
    void menuStartsTheChosenApplication();
    void contactsKey();
    void keysDuringAStartBelongToIt();
    void languageChangeKeepsKeysInPlace();
    void systemApplicationsShowTheirIcons();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_AppMenu::menuStartsTheChosenApplication()
{
    HomeScreenHost host({ QString(), QString() });
    host.start();
    // Launch requests are counted as messages on the launcher's channel.
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy launches(&launcher, &QCopChannel::received);

    // F1 is the left soft key, which opens the menu.
    QTest::keyClick(&host, Qt::Key_F1);
    AppMenu *menu = host.appMenu();
    QVERIFY(menu && menu->isVisible());
    ZListBox *list = menu->listBox();
    int row = -1;
    for (int i = 0; i < list->count(); ++i) {
        // Every row must have an icon; on failure, the message names the row's label.
        QVERIFY2(!list->item(i)->pixmap(0).isNull(), qPrintable(list->item(i)->subItemText(0, 0)));
        if (list->item(i)->subItemText(0, 0) == QLatin1String("Homescreen Setting"))
            row = i;
    }
    QVERIFY(row >= 0);
    // The list opens on its first row, so pressing Down row times reaches the wanted entry.
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    // QTRY waits for the channel message, which arrives through the event loop.
    QTRY_COMPARE(launches.size(), 1);
    // The id the menu sends for the "Homescreen Setting" row.
    QCOMPARE(launchedId(launches.at(0)), QStringLiteral("b7c81f31-8189-4237-935e-704b3eaf3923"));

    // Back closes it without starting anything; it opens again on the current registry, on
    // its first row.
    QTest::keyClick(&host, Qt::Key_F1);
    QVERIFY(menu->isVisible());
    QCOMPARE(list->currentItem(), 0);
    // Keys that reach the idle screen while the menu is up (typed before its window had the
    // keys) are the menu's.
    QTest::keyClick(&host, Qt::Key_Down);
    // Down sent to the host window moved the list from row 0 to row 1.
    QCOMPARE(list->currentItem(), 1);
    // In the menu, F2 is Back.
    QTest::keyClick(list, Qt::Key_F2);
    QVERIFY(!menu->isVisible());
    // Time enough for a stray launch message to arrive; the count must stay at 1.
    QTest::qWait(50);
    QCOMPARE(launches.size(), 1);
}

void tst_AppMenu::contactsKey()
{
    HomeScreenHost host({ QString(), QString() });
    host.start();
    QCopChannel launcher(AM_Global::getLauncherChannel());
    QSignalSpy launches(&launcher, &QCopChannel::received);
    // On the idle screen, F2 sends the contacts start request directly, with no menu.
    QTest::keyClick(&host, Qt::Key_F2);
    QTRY_COMPARE(launches.size(), 1);
    QCOMPARE(launchedId(launches.at(0)), QString::fromLatin1(HomeScreenHost::ContactsAppId));
}

void tst_AppMenu::keysDuringAStartBelongToIt()
{
    // A real start: an application that runs for a moment.
    qunsetenv("VYN_LAUNCH_DRY_RUN");
    // A registry entry whose command sleeps for one second, so the start is still running while
    // keys are sent.
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/registry/zz_wait.desktop"),
                                "[Desktop Entry]\nType=Application\nName=Zz Wait\nExec=sleep 1\n"
                                "X-Vyn-AppId=6b0e4f4e-9a1c-4d59-9a55-2f8f1f3f5a01\n"));
    HomeScreenHost host({ QString(), QString() });
    host.start();
    QTest::keyClick(&host, Qt::Key_F1);
    AppMenu *menu = host.appMenu();
    QVERIFY(menu && menu->isVisible());
    ZListBox *list = menu->listBox();
    // Found by its id in the menu's id list, whose index is used as the list row.
    const int row = menu->appIds().indexOf(QStringLiteral("6b0e4f4e-9a1c-4d59-9a55-2f8f1f3f5a01"));
    QVERIFY(row >= 0);
    list->setCurrentItem(row, false);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    // The launcher client marks the start as pending until it is cleared.
    QVERIFY(AM_LauncherClient::startPending());

    // Typed on while it starts: nothing reaches the idle screen, no menu opens.
    QTest::keyClick(&host, Qt::Key_F1);
    QTest::keyClick(&host, Qt::Key_Down);
    QTest::keyClick(&host, Qt::Key_Return);
    // The F1 typed during the start opened no menu.
    QVERIFY(!menu->isVisible());
    // Its window has the keys (or the start took its time): the keys are the idle screen's again.
    AM_LauncherClient::clearStartPending();
    QTest::keyClick(&host, Qt::Key_F1);
    QVERIFY(menu->isVisible());
    QTest::keyClick(list, Qt::Key_F2);
}

void tst_AppMenu::languageChangeKeepsKeysInPlace()
{
    // A Menu opened in English, then the phone switched to Arabic with it open and again closed:
    // each label stays over its own key ("Select" left, "Back" right), as in a Menu first
    // opened in Arabic.
    HomeScreenHost host({ QString(), QString() });
    host.start();
    host.show();
    QTest::keyClick(&host, Qt::Key_F1);
    AppMenu *menu = host.appMenu();
    QVERIFY(menu && menu->isVisible());
    // Returns the two labels joined by '|' when the left key widget lies left of the right one on
    // screen, and "swapped" otherwise. It returns empty while either widget is missing or hidden,
    // so QTRY_COMPARE waits until both show.
    auto labels = [menu] {
        const QWidget *left = menu->findChild<QWidget *>(QStringLiteral("leftSoftKey"));
        const QWidget *right = menu->findChild<QWidget *>(QStringLiteral("rightSoftKey"));
        if (!left || !right || !left->isVisible() || !right->isVisible())
            return QString();
        const bool inPlace = left->mapToGlobal(QPoint()).x() < right->mapToGlobal(QPoint()).x();
        return inPlace ? menu->getSoftKey()->text(ZSoftKey::Left) + QLatin1Char('|') + menu->getSoftKey()->text(ZSoftKey::Right)
                       : QStringLiteral("swapped");
    };
    QCOMPARE(labels(), QStringLiteral("Select|Back"));
    const QString arabic = QString::fromUtf8("اختيار|رجوع");

    // Loads the Arabic texts and switches the application to right-to-left with the menu still
    // open; QTRY waits for the labels to follow.
    QVERIFY(ZResource::loadLanguage(QStringLiteral("ar")));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QTRY_COMPARE(labels(), arabic);
    QTest::keyClick(menu->listBox(), Qt::Key_F2);
    QVERIFY(!menu->isVisible());
    // Closed with Back and opened again while in Arabic, the menu shows the same labels on the
    // same sides.
    QTest::keyClick(&host, Qt::Key_F1);
    QVERIFY(menu->isVisible());
    QCOMPARE(labels(), arabic);

    // An empty name returns to the default texts.
    ZResource::loadLanguage(QString());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QTRY_COMPARE(labels(), QStringLiteral("Select|Back"));
}

void tst_AppMenu::systemApplicationsShowTheirIcons()
{
    // A phone's own applications: icons by the theme's name (in the user's data folder or the
    // system's), from the unthemed pixmaps, by the system's absolute path; a name found nowhere
    // shows none.
    QTemporaryDir system;
    QTemporaryDir user;
    // A solid 48x48 picture, so the colour of the centre pixel tells which file the menu used.
    const auto image = [](const QString &path, const QColor &colour) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QImage picture(48, 48, QImage::Format_ARGB32);
        picture.fill(colour);
        QVERIFY(picture.save(path));
    };
    // Writes a desktop entry named vyn-test-<lowercase name>.desktop under the folder's
    // applications directory, with the given Icon value.
    const auto entry = [](const QString &folder, const QString &name, const QString &icon) {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/applications")));
        QFile file(folder + QStringLiteral("/applications/vyn-test-") + name.toLower() + QStringLiteral(".desktop"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=true\nIcon=%2\n")
                           .arg(name, icon).toUtf8());
    };
    // A minimal hicolor index, so icon names resolve in 48x48/apps under either root.
    const QString theme = QStringLiteral("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                                         "[48x48/apps]\nSize=48\nType=Fixed\n");
    for (const QString &root : { system.path(), user.path() }) {
        QVERIFY(QDir().mkpath(root + QStringLiteral("/icons/hicolor")));
        QFile index(root + QStringLiteral("/icons/hicolor/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(theme.toUtf8());
    }
    image(system.filePath(QStringLiteral("icons/hicolor/48x48/apps/vyn-test-themed.png")), Qt::red);
    image(user.filePath(QStringLiteral("icons/hicolor/48x48/apps/vyn-test-own.png")), Qt::blue);
    image(system.filePath(QStringLiteral("pixmaps/vyn-test-pixmap.png")), Qt::green);
    image(system.filePath(QStringLiteral("elsewhere/absolute.png")), Qt::yellow);
    entry(system.path(), QStringLiteral("Themed"), QStringLiteral("vyn-test-themed"));
    entry(user.path(), QStringLiteral("Own"), QStringLiteral("vyn-test-own"));
    // A file name with its extension, which exists only among the unthemed pixmaps.
    entry(system.path(), QStringLiteral("Pixmap"), QStringLiteral("vyn-test-pixmap.png"));
    entry(system.path(), QStringLiteral("Absolute"), system.filePath(QStringLiteral("elsewhere/absolute.png")));
    // This icon exists nowhere, so the row must be listed with a null pixmap.
    entry(system.path(), QStringLiteral("Nameless"), QStringLiteral("vyn-test-no-such-icon"));

    // XDG_DATA_DIRS and XDG_DATA_HOME set the system and user data folders, so the entries and
    // icons come from the two temporary folders.
    qputenv("VYN_PHONE", "system");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(user.path()));
    // Never the machine's own system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + QFile::encodeName(system.filePath(QStringLiteral("no-bus"))));
    HomeScreenHost host({ QString(), QString() });
    host.start();
    QTest::keyClick(&host, Qt::Key_F1);
    AppMenu *menu = host.appMenu();
    QVERIFY(menu && menu->isVisible());
    QMap<QString, QPixmap> icons;
    for (int i = 0; i < menu->listBox()->count(); ++i)
        icons.insert(menu->listBox()->item(i)->subItemText(0, 0), menu->listBox()->item(i)->pixmap(0));
    // Unset before the checks, since a failing QCOMPARE returns at once and would leave them set.
    qunsetenv("VYN_PHONE");
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");

    const auto colour = [&icons](const char *name) {
        const QImage picture = icons.value(QLatin1String(name)).toImage();
        // A missing or null pixmap gives an invalid QColor, which matches none of the expected
        // colours.
        return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    QCOMPARE(colour("Themed"), QColor(Qt::red));
    QCOMPARE(colour("Own"), QColor(Qt::blue));
    QCOMPARE(colour("Pixmap"), QColor(Qt::green));
    QCOMPARE(colour("Absolute"), QColor(Qt::yellow));
    QVERIFY(icons.contains(QStringLiteral("Nameless")));
    QVERIFY(icons.value(QStringLiteral("Nameless")).isNull());
}

QTEST_MAIN(tst_AppMenu)
#include "tst_appmenu.moc"
