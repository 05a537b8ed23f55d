#include <setup_set_manager.h>
#include <testdevice.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The phone's language list, run as the user meets it: the current language marked, and a
// choice stored and taken by the list itself at once.
class tst_LanguageList : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_device = std::make_unique<TestDevice>(); }
    void cleanup() { m_device.reset(); }
    void choice_data();
    void choice();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_LanguageList::choice_data()
{
    QTest::addColumn<QString>("stored"); // "" none
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("storedAfter");

    QTest::newRow("no language: English marked") << "" << "" << "English" << "Language" << "";
    QTest::newRow("a region of a listed language") << "fr-fr" << "" << QString::fromUtf8("Français") << "Langue" << "fr-fr";
    QTest::newRow("Persian chosen") << "" << "Down Down Down Down Down Down Down Return" << QString::fromUtf8("فارسی")
                                    << QString::fromUtf8("زبان") << "fa";
    QTest::newRow("back to English from Turkish") << "tr" << "Up Up Up Up Up Return" << "English" << "Language"
                                                  << "en-us";
}

void tst_LanguageList::choice()
{
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    QFETCH(QString, marked);
    QFETCH(QString, title);
    QFETCH(QString, storedAfter);
    if (!stored.isEmpty())
        QVERIFY(m_device->writeFile(QStringLiteral("/tmp/vyn_system.cfg"),
                                    "[SYS_SYSTEM_SET]\nLanguageType=" + stored.toUtf8() + '\n'));
    QTemporaryDir out;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VYN_HEADLESS_OUTPUT"), out.filePath(QStringLiteral("shot")));
    environment.insert(QStringLiteral("VYN_HEADLESS_DELAY"), keys.isEmpty() ? QStringLiteral("20") : QStringLiteral("1500"));
    environment.insert(QStringLiteral("VYN_KEYS"), keys);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(VYN_TEST_BIN_DIR "/vyn-language"), QStringList());
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    QFile dump(out.filePath(QStringLiteral("shot.txt")));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(dump.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), title);
    const QStringList checked = lines.filter(QStringLiteral("(*)"));
    QCOMPARE(checked.size(), 1);
    QVERIFY2(checked.first().endsWith(QStringLiteral("(*) ") + marked), qPrintable(checked.first()));
    QString language;
    SETUP_SET_Manager(QStringLiteral("/tmp/vyn_system.cfg"), true)
            .getSettingInfo(QStringLiteral("SYS_SYSTEM_SET"), QStringLiteral("LanguageType"), language, QString());
    QCOMPARE(language, storedAfter);
}

QTEST_GUILESS_MAIN(tst_LanguageList)
#include "tst_languagelist.moc"
