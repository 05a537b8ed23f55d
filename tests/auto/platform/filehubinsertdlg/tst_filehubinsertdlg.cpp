/*
 * Drives FILEHUB_InsertDlg by key presses on its list box, over a picture folder that init fills
 * on a fresh test device, and checks three things: the dialog's exit code, the chosen path and the
 * rows the list showed. init writes two real images, a subfolder holding one image, and two files
 * whose contents are only text or a bare GIF signature. browse_data pairs each key sequence with
 * the rows, the result and the path it expects. browse sends the keys from a zero-delay timer, so
 * they arrive inside exec()'s own event loop.
 */
#include <filehub_fixedfolder.h>
#include <filehub_insertdlg.h>
#include <zlistbox.h>

#include "testdevice.h"

#include <QImage>
#include <QTimer>
#include <QtTest>

#include <memory>

// The insert dialog as a person uses it: keys on its list, folders opened and left.
class tst_FilehubInsertDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void browse_data();
    void browse();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_FilehubInsertDlg::init()
{
    // A new device per test row; cleanup drops it, so no row sees files or folders that an earlier
    // row left.
    m_device = std::make_unique<TestDevice>(false);
    // hostPath turns the device path for the "image" key into a real host folder, so QImage can
    // save into it directly.
    const QString folder = m_device->hostPath(FILEHUB_FixedFolder::getPathByKey(QStringLiteral("image"), true));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder + QStringLiteral("/b.png")));
    QVERIFY(image.save(folder + QStringLiteral("/A.jpg")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Camera")));
    QVERIFY(image.save(folder + QStringLiteral("/Camera/c.png")));
    // A .png name holding plain text; no row expects it, so a file that is not really an image is
    // left out of the list.
    QVERIFY(m_device->writeFile(FILEHUB_FixedFolder::getPathByKey(QStringLiteral("image")) + QStringLiteral("/fake.png"),
                                "text"));
    // Only a GIF signature and no image data; it is left out as well, although "*.gif" is among
    // the dialog's filters.
    QVERIFY(m_device->writeFile(FILEHUB_FixedFolder::getPathByKey(QStringLiteral("image")) + QStringLiteral("/d.gif"),
                                "GIF89a"));
}

void tst_FilehubInsertDlg::cleanup()
{
    m_device.reset();
}

void tst_FilehubInsertDlg::browse_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("rows");   // what the list shows when the keys are done
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("selected");

    // The device path the test expects the "image" key to resolve to, used to build each expected
    // selection.
    const QString folder = QStringLiteral("/vynlocal/download/picture");
    // The list opens on row 0 ("Camera/"), so one Down lands on "A.jpg" and Return picks it with
    // result 1.
    QTest::newRow("second row") << QList<int> { Qt::Key_Down, Qt::Key_Return } << QStringList { "Camera/", "A.jpg", "b.png" }
                                << 1 << folder + "/A.jpg";
    // Return on the folder row opens "Camera"; F1 then picks its only file, c.png.
    QTest::newRow("into a folder") << QList<int> { Qt::Key_Return, Qt::Key_F1 } << QStringList { "c.png" } << 1
                                   << folder + "/Camera/c.png";
    // After Backspace leaves "Camera" the current row is the first again, so two Downs reach
    // "b.png" (row 2).
    QTest::newRow("in and back up") << QList<int> { Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Down, Qt::Key_Down, Qt::Key_F1 }
                                    << QStringList { "Camera/", "A.jpg", "b.png" } << 1 << folder + "/b.png";
    // F1 on a folder row does not end the dialog; F2 then cancels with 0 and an empty path.
    QTest::newRow("select on a folder, then cancel") << QList<int> { Qt::Key_F1, Qt::Key_F2 }
                                                     << QStringList { "Camera/", "A.jpg", "b.png" } << 0 << QString();
    QTest::newRow("clear at the start") << QList<int> { Qt::Key_Backspace } << QStringList { "Camera/", "A.jpg", "b.png" }
                                        << 0 << QString();
    // Esc too goes up one folder, and leaves only from the first.
    QTest::newRow("in and Esc up") << QList<int> { Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down, Qt::Key_F1 }
                                   << QStringList { "Camera/", "A.jpg", "b.png" } << 1 << folder + "/A.jpg";
    QTest::newRow("Esc at the start") << QList<int> { Qt::Key_Escape } << QStringList { "Camera/", "A.jpg", "b.png" }
                                      << 0 << QString();
}

void tst_FilehubInsertDlg::browse()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, rows);
    QFETCH(int, result);
    QFETCH(QString, selected);

    FILEHUB_InsertDlg dialog(FILEHUB_InsertDlg::Picture, { "*.jpg", "*.png", "*.gif" },
                             FILEHUB_FixedFolder::getPathByKey(QStringLiteral("image")), QStringLiteral("Pictures"));
    QStringList shown;
    QTimer::singleShot(0, [&] {
        for (int key : keys) {
            shown.clear();
            // The rows are read before each key, so `shown` ends up holding the list as it stood
            // just before the last key.
            for (int i = 0; i < dialog.listBox()->count(); ++i)
                shown << dialog.listBox()->item(i)->subItemText(0, 0);
            // Keys the list leaves go on to the dialog, as on the phone.
            QTest::keyClick(dialog.listBox(), Qt::Key(key));
        }
    });
    // exec returns only once the timer's keys have closed the dialog, by a pick, a cancel or
    // leaving the top folder.
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.getSelectedFile(), selected);
    QCOMPARE(shown, rows);
}

QTEST_MAIN(tst_FilehubInsertDlg)
#include "tst_filehubinsertdlg.moc"
