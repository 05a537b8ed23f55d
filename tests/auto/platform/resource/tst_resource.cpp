/*
 * Checks ZResource's text lookup by language against an Arabic translation file copied onto the
 * test device. It also checks how VynText::fromOutside cleans names that come from outside. Each
 * texts row loads a language and looks up a context and id, with "Prayer Times" as the default.
 * The rows expect the default for English, for an id the file lacks and for a text asked in
 * another class. They expect a platform-wide text from any class, and "ar-ae" to reach the "ar"
 * file.
 */
#include <vyntext.h>
#include <zresource.h>

#include "testdevice.h"

#include <QtTest>

class tst_Resource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void outsideNames_data();
    void outsideNames();

private:
    // A member device, built once with the test object, so the file copied in initTestCase stays
    // for every row.
    TestDevice m_device { false };
};

void tst_Resource::initTestCase()
{
    const QString folder = m_device.hostPath("/usr/SYSqtapp/translations");
    QDir().mkpath(folder);
    // TEST_QM_DIR comes from the build and names the folder that holds the compiled translation.
    QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/vyntest_ar.qm"), folder + "/vyntest_ar.qm"));
}

void tst_Resource::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("english falls back") << "en-us" << QByteArray("Azaan_Prayer_Time") << QByteArray("TXT_RID_HEADER_PRAYER_TIMES") << "Prayer Times";
    QTest::newRow("translated in its class") << "ar" << QByteArray("Azaan_Prayer_Time") << QByteArray("TXT_RID_HEADER_PRAYER_TIMES") << QString::fromUtf8("مواقيت الصلاة");
    QTest::newRow("another class has no such text") << "ar" << QByteArray("Azaan_Islamic_Events") << QByteArray("TXT_RID_HEADER_PRAYER_TIMES") << "Prayer Times";
    QTest::newRow("platform-wide text") << "ar-ae" << QByteArray("Azaan_Islamic_Events") << QByteArray("TXT_RID_SOFTKEY_BACK") << QString::fromUtf8("رجوع");
    QTest::newRow("missing identifier") << "ar" << QByteArray("Azaan_Prayer_Time") << QByteArray("TXT_RID_NOT_THERE") << "Prayer Times";
}

void tst_Resource::texts()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, id);
    QFETCH(QString, expected);
    ZResource::loadLanguage(language);
    QCOMPARE(ZResource::text(context.constData(), id.constData(), "Prayer Times"), expected);
}

void tst_Resource::outsideNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Vyn Mobile" << "Vyn Mobile";
    // Control characters are dropped and the line break becomes a space.
    QTest::newRow("controls and line breaks") << "Vyn\x01 Mo\nbile\x7f" << "Vyn Mo bile";
    QTest::newRow("C1 control") << QString::fromUtf8("Vyn\u0085Mobile") << "Vyn Mobile";
    QTest::newRow("override and embedding") << QString::fromUtf8("\u202eeliboM\u202c \u202aVyn") << "eliboM Vyn";
    QTest::newRow("isolates and marks") << QString::fromUtf8("\u2067Vyn\u2069\u200f Mobile\u200e") << "Vyn Mobile";
    // Right-to-left text comes back wrapped in the Unicode isolate marks U+2068 and U+2069.
    QTest::newRow("right to left, isolated") << QString::fromUtf8("\u0641\u0648\u0646 1") << QString::fromUtf8("\u2068\u0641\u0648\u0646 1\u2069");
    // A name of only controls and blanks comes back empty.
    QTest::newRow("only controls") << "\x01\x02 \t" << "";
}

void tst_Resource::outsideNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(VynText::fromOutside(name), shown);
}

QTEST_GUILESS_MAIN(tst_Resource)
#include "tst_resource.moc"
