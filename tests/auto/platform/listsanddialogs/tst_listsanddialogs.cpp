// The platform's lists and choices as a user drives them with the phone's keys: list box, jump
// box, single-choice and message dialogs, the media picker and its callback, the UI locker,
// the tone check, the player's file types and collation.
#include "testdevice.h"

#include <mediafilepicker.h>
#include <mediafilepickercallback.h>
#include <setup_theme.h>
#include <sortmethods.h>
#include <util_mimetype.h>
#include <util_uilocker.h>
#include <zjumpbox.h>
#include <zlistbox.h>
#include <zmessagedlg.h>
#include <zsingleselectdlg.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

// Runs keys against whatever modal screen is up once the loop runs.
void typeLater(const std::function<QWidget *()> &target, const QList<int> &keys)
{
    // The zero-delay timer fires once the modal exec() below has started its loop. The target is
    // called at that moment, because a screen such as the picker does not exist until then.
    QTimer::singleShot(0, [target, keys] {
        for (int key : keys)
            QTest::keyClick(target(), Qt::Key(key));
    });
}

// The list of the picker's screen; keys it does not take go on to the screen.
QWidget *pickerList()
{
    // The picker's screen is found by its object name among visible top-level windows; when none
    // is up, nullptr comes back.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("mediaFilePicker") && window->isVisible())
            return window->findChild<ZListBox *>();
    }
    return nullptr;
}

// Records every picker result: its status and the first file of the picker's list. It closes the
// picker on a nonzero status, or once closeAfter picks have arrived.
class Callback : public MediaFilePickerCallback
{
public:
    // Must be set before the picker runs, since onPickerDone dereferences it.
    MediaFilePicker *picker = nullptr;
    QList<int> statuses;
    QList<QByteArray> files;
    int closeAfter = 1;   // picks after which the picker is closed
    void onPickerDone(int status) override
    {
        statuses << status;
        // value(0) gives an empty QByteArray when the list is empty, which is what the "nothing to
        // pick" case expects.
        files << picker->fileList().value(0);
        if (status != 0 || statuses.size() >= closeAfter)
            picker->close();
    }
};

} // namespace

class tst_ListsAndDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_device = std::make_unique<TestDevice>(); }
    void cleanup()
    {
        // Stopping the locker here keeps a lock left by uiLocker from swallowing keys in the next
        // test.
        UTIL_UILocker::stopUILocker();
        m_device.reset();
    }

    void listBox();
    void jumpBox();
    void singleSelectByKeys_data();
    void singleSelectByKeys();
    void messageBoxByKey();
    void mediaPickerByKeys();
    void uiLocker();
    void ringTone_data();
    void ringTone();
    void playerTypes();
    void keysTypedAsAChooserOpens();
    void labelAndValueShare_data();
    void labelAndValueShare();
    void collation_data();
    void collation();

private:
    std::unique_ptr<TestDevice> m_device;
};

void tst_ListsAndDialogs::listBox()
{
    ZListBox list(QStringLiteral("%R%M"));
    QSignalSpy selected(&list, &ZListBox::selected);
    for (const char *text : { "one", "two", "three" }) {
        auto *row = new ZSettingItem(&list);
        row->appendSubItem(0, QString::fromLatin1(text), false, 0);
        row->appendSubItem(0, QStringLiteral("value"), false, 1);
        list.insertItem(row);
    }
    QCOMPARE(list.currentItem(), 0);
    QCOMPARE(static_cast<ZSettingItem *>(list.item(1))->value(), QStringLiteral("value"));
    // Up from row 0 wraps to the last row (2), and Down from 2 wraps back to 0.
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(list.currentItem(), 2);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentItem(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    // Return on row 1 emits selected once, carrying index 1.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    // A disabled row is not selected.
    list.item(1)->setEnabled(false);
    QTest::keyClick(&list, Qt::Key_Return);
    // Row 1 is still current but disabled now, so Return emits nothing and the count stays at 1.
    QCOMPARE(selected.size(), 1);
    // One radio mark at a time.
    list.checkItem(0);
    list.checkItem(2);
    QCOMPARE(list.checkedItem(), 2);
    QVERIFY(!list.isChecked(0));
    // A row deleted by its owner leaves the list.
    delete list.item(2);
    QCOMPARE(list.count(), 2);
    // The deleted row held the radio mark, so nothing is checked any more.
    QCOMPARE(list.checkedItem(), -1);
    list.setCurrentItem(7);
    // An index past the end (7) is clamped to the last row, which is index 1 after the deletion.
    QCOMPARE(list.currentItem(), 1);
}

void tst_ListsAndDialogs::jumpBox()
{
    QWidget window;
    auto *list = new ZListBox(QStringLiteral("%M"), &window);
    ZJumpBox box(QStringLiteral("Find: "), &window, 3);
    list->setFocus();
    QSignalSpy texts(&box, &ZJumpBox::sigTextChanged);
    QSignalSpy cleared(&box, &ZJumpBox::clearAllText);
    QSignalSpy selected(list, &ZListBox::selected);
    auto *row = new ZListBoxItem(list, QStringLiteral("row"));
    list->insertItem(row);

    QKeyEvent first(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    // The key that opens the box becomes its first character.
    box.activate(&first);
    QCOMPARE(box.text(), QStringLiteral("7"));
    QTest::keyClicks(box.getLineEdit(), QStringLiteral("abcd"));
    // The text stops at three characters: "7" followed by "abcd" leaves "7ab".
    QCOMPARE(box.text(), QStringLiteral("7ab"));
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("7ab"));
    QTest::keyClick(box.getLineEdit(), Qt::Key_Backspace);
    QTest::keyClick(box.getLineEdit(), Qt::Key_Backspace);
    QCOMPARE(cleared.size(), 0);
    QTest::keyClick(box.getLineEdit(), Qt::Key_Backspace);
    // Only the Backspace that empties the box emits clearAllText; the first two trim "7ab" down to
    // "7".
    QCOMPARE(cleared.size(), 1);

    // The centre key hides the box and goes on to the list.
    box.activate(&first);
    // The flag starts false on each activation and is set only when the centre key hides the box.
    QVERIFY(!box.isHideByCSK());
    QTest::keyClick(box.getLineEdit(), Qt::Key_Return);
    QVERIFY(box.isHidden());
    QVERIFY(box.isHideByCSK());
    QCOMPARE(selected.size(), 1);
}

void tst_ListsAndDialogs::singleSelectByKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("chosen");
    // The dialog starts with index 1 checked, so Down moves to 2 and Return accepts it with result
    // 1.
    QTest::newRow("Down, Return") << QList<int> { Qt::Key_Down, Qt::Key_Return } << 1 << 2;
    QTest::newRow("Up, left soft key") << QList<int> { Qt::Key_Up, Qt::Key_F1 } << 1 << 0;
    // Cancelling with F2 restores the index checked at the start (1), even though Down moved to 2.
    QTest::newRow("right soft key") << QList<int> { Qt::Key_Down, Qt::Key_F2 } << 0 << 1;
    QTest::newRow("Escape") << QList<int> { Qt::Key_Escape } << 0 << 1;
}

void tst_ListsAndDialogs::singleSelectByKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, result);
    QFETCH(int, chosen);
    ZSingleSelectDlg dialog(QStringLiteral("Pick"));
    dialog.addItemsList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    dialog.setCheckedItem(1);
    // The list box is fetched when the keys run, after exec has shown the dialog.
    typeLater([&dialog]() -> QWidget * { return dialog.getListBox(); }, keys);
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.getCheckedItemIndex(), chosen);
    QVERIFY(!dialog.isVisible());
}

void tst_ListsAndDialogs::messageBoxByKey()
{
    ZMessageDlg message(QStringLiteral("Invalid File"), QStringLiteral("text"), 2);
    // Return accepts the message box, so exec returns 1 and the box hides.
    typeLater([&message]() -> QWidget * { return &message; }, { Qt::Key_Return });
    QCOMPARE(message.exec(), 1);
    QVERIFY(!message.isVisible());
}

void tst_ListsAndDialogs::mediaPickerByKeys()
{
    // The callback arrives inside pickRingtone; the picker lives on until that returns.
    auto picker = std::make_unique<MediaFilePicker>(0, 0, 0, 0, 1, QString());
    Callback callback;
    callback.picker = picker.get();
    callback.closeAfter = 2;
    picker->setCallback(&callback);
    // Return picks the first tone; closeAfter 2 keeps the picker open, so Down and Return pick the
    // second, and that second callback closes it.
    typeLater(pickerList, { Qt::Key_Return, Qt::Key_Down, Qt::Key_Return });
    QCOMPARE(picker->pickRingtone(259, { QStringLiteral("wav") }), 0);
    QCOMPARE(callback.statuses, QList<int>({ 0, 0 }));
    // The two files, in list order, that the device's alert folder offers under the "wav" filter.
    QCOMPARE(callback.files, QList<QByteArray>({ "/usr/data_resource/sound/alerts/azaan_chime.wav",
                                                 "/usr/data_resource/sound/alerts/soft_bell.wav" }));
    QVERIFY(!picker->isOpen());

    // Cancel ends it whatever the callback does.
    callback.statuses.clear();
    callback.closeAfter = 99;
    // F2 reports status 1, and the callback closes on any nonzero status, so closeAfter 99 does
    // not keep the picker open.
    typeLater(pickerList, { Qt::Key_F2 });
    QCOMPARE(picker->pickRingtone(259, { QStringLiteral("wav") }), 0);
    QCOMPARE(callback.statuses, QList<int>({ 1 }));
    // Nothing to pick from: a pick without a file.
    callback.statuses.clear();
    callback.files.clear();
    callback.closeAfter = 1;
    // The "ogg" filter finds no files; F1 still reports status 0, with an empty file list.
    typeLater(pickerList, { Qt::Key_F1 });
    QCOMPARE(picker->pickRingtone(259, { QStringLiteral("ogg") }), 0);
    QCOMPARE(callback.statuses, QList<int>({ 0 }));
    QCOMPARE(callback.files, QList<QByteArray>({ QByteArray() }));
    // Without a callback it does not run.
    MediaFilePicker lonely(0, 0, 0, 0, 1, QString());
    // With no callback set, pickRingtone returns 1.
    QCOMPARE(lonely.pickRingtone(259, { QStringLiteral("wav") }), 1);
}

void tst_ListsAndDialogs::uiLocker()
{
    ZListBox locked;
    for (int i = 0; i < 3; ++i)
        locked.insertItem(new ZListBoxItem(&locked, QString::number(i)));
    locked.show();
    // The list shown before the lock ignores keys, while the one shown after it, `later`, still
    // takes them.
    UTIL_UILocker::startUILocker(-1);
    ZListBox later;
    later.insertItem(new ZListBoxItem(&later, QStringLiteral("a")));
    later.insertItem(new ZListBoxItem(&later, QStringLiteral("b")));
    later.show();
    QTest::keyClick(&locked, Qt::Key_Down);
    QTest::keyClick(&later, Qt::Key_Down);
    QCOMPARE(locked.currentItem(), 0);
    QCOMPARE(later.currentItem(), 1);
    UTIL_UILocker::stopUILocker();
    QTest::keyClick(&locked, Qt::Key_Down);
    QCOMPARE(locked.currentItem(), 1);

    // With 20 the lock lapses by itself; QTRY_VERIFY polls until it does.
    UTIL_UILocker::startUILocker(20);
    QVERIFY(UTIL_UILocker::isUILocked());
    QTRY_VERIFY(!UTIL_UILocker::isUILocked());
}

void tst_ListsAndDialogs::ringTone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    // 4 + 4 + 8 + 28 = 44 bytes: "RIFF", a zeroed size, "WAVEfmt " and a zeroed format block.
    QByteArray wave = "RIFF" + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(28, '\0');
    QTest::newRow("wave") << wave << true;
    // The first 30 of those 44 bytes are refused.
    QTest::newRow("truncated wave") << wave.left(30) << false;
    QTest::newRow("RIFF but not wave") << QByteArray(wave).replace("WAVE", "AVI ") << false;
    QTest::newRow("midi") << QByteArray("MThd\0\0\0\x06\0\x01\0\x01\0\x60", 14) << true;
    QTest::newRow("midi header cut") << QByteArray("MThd\0\0", 6) << false;
    QTest::newRow("mp3 ID3") << QByteArray("ID3\x03\0\0\0\0\0\0", 10) << true;
    QTest::newRow("mp3 frame") << QByteArray("\xff\xfb\x90\x64", 4) << true;
    QTest::newRow("amr") << QByteArray("#!AMR\n\x3c") << true;
    QTest::newRow("wma") << QByteArray("\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 16)
                                    + QByteArray(20, '\0') << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("text") << QByteArray("just some words that are not a tone") << false;
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(40, '\0') << false;
}

void tst_ListsAndDialogs::ringTone()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    // Every case is written as tone.mp3, so acceptance depends on the bytes, not on the name.
    QVERIFY(m_device->writeFile(QStringLiteral("/vynlocal/download/audio/tone.mp3"), content));
    QCOMPARE(SETUP_THEME::isRingTone(QStringLiteral("/vynlocal/download/audio/tone.mp3")), accepted);
    QVERIFY(!SETUP_THEME::isRingTone(QStringLiteral("/vynlocal/download/audio/missing.wav")));
    QVERIFY(!SETUP_THEME::isRingTone(QStringLiteral("/vynlocal/download/audio")));
    // A missing file, a directory and an empty path are all refused.
    QVERIFY(!SETUP_THEME::isRingTone(QString()));
}

void tst_ListsAndDialogs::playerTypes()
{
    // Only what plays: the phone has no MIDI synthesiser and no AMR decoder.
    QCOMPARE(UTIL_MimeType::queryMpSupportedExtensions(3), QStringList({ "wav", "mp3" }));
    QVERIFY(m_device->writeFile(QStringLiteral("/usr/SYSqtapp/mediaplayer.cfg"),
                                "[SupportedExtensions]\n3= WAV; .mp3;;wav;ogg;mid\n"));
    QCOMPARE(UTIL_MimeType::queryMpSupportedExtensions(3), QStringList({ "wav", "mp3", "ogg" }));
    // A key with no entry gives an empty list.
    QCOMPARE(UTIL_MimeType::queryMpSupportedExtensions(5), QStringList());
    // Images without a key of their own: what Qt reads, the common formats first.
    QCOMPARE(UTIL_MimeType::queryMpSupportedExtensions(4).mid(0, 3), QStringList({ "jpg", "jpeg", "png" }));
}

void tst_ListsAndDialogs::keysTypedAsAChooserOpens()
{
    // The keys typed right after the one that opened a chooser still reach the screen behind
    // (the window system has not moved the keys yet): they are the chooser's.
    ZListBox screen(QStringLiteral("%M"));
    for (const char *text : { "one", "two", "three" }) {
        auto *row = new ZListBoxItem(&screen);
        row->appendSubItem(0, QString::fromLatin1(text));
        screen.insertItem(row);
    }
    screen.show();
    QSignalSpy behind(&screen, &ZListBox::selected);
    ZSingleSelectDlg chooser(QStringLiteral("Method"));
    chooser.addItemsList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    chooser.setCheckedItem(0);
    // These keys go to the screen behind while the chooser is modal; the test expects them to
    // reach the chooser, moving it from 0 to 2 and accepting with Return.
    QTimer::singleShot(0, this, [&screen, &chooser] {
        QTest::keyClick(&screen, Qt::Key_Down);
        QTest::keyClick(&screen, Qt::Key_Down);
        QTest::keyClick(&screen, Qt::Key_Return);
        // Keys that went astray would leave it open.
        if (screen.currentItem() != 0)
            chooser.slotCancel();
    });
    QCOMPARE(chooser.exec(), 1);
    QCOMPARE(chooser.getCheckedItemIndex(), 2);
    QCOMPARE(screen.currentItem(), 0);
    QVERIFY(behind.isEmpty());
    // With the chooser gone, the screen has its keys again.
    QTest::keyClick(&screen, Qt::Key_Down);
    QCOMPARE(screen.currentItem(), 1);
}

void tst_ListsAndDialogs::labelAndValueShare_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("labelWhole");
    QTest::addColumn<bool>("valueWhole");

    // The Icons screen's row on a 320-pixel phone: a short label leaves the value its room.
    QTest::newRow("short label, long value") << "Down" << "Alarm Clock (not installed)" << true << true;
    QTest::newRow("both short") << "Up" << "Music" << true << true;
    QTest::newRow("long label, short value") << "Move the Hijri date by the moon as it was sighted here" << "On" << false << true;
    // Neither 30-W text fits in half of 304 pixels, so both are cut short.
    QTest::newRow("both long: half each") << QString(30, QLatin1Char('W')) << QString(30, QLatin1Char('W')) << false << false;
    // With an empty value the label keeps the whole width and stays uncut.
    QTest::newRow("label only") << "Alarm Clock (not installed) and more" << "" << true << true;
}

void tst_ListsAndDialogs::labelAndValueShare()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(bool, labelWhole);
    QFETCH(bool, valueWhole);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    const QFontMetrics metrics(font);
    // The list's text width on the phone: 320 pixels less its margins.
    const int width = 320 - 16;
    const QPair<QString, QString> shown = ZListBox::fitLine(metrics, label, value, width);
    QCOMPARE(shown.first == label, labelWhole);
    QCOMPARE(shown.second == value, valueWhole);
    // Never over each other.
    QVERIFY(metrics.horizontalAdvance(shown.first) + metrics.horizontalAdvance(shown.second) <= width);
    if (!valueWhole)
        QVERIFY(metrics.horizontalAdvance(shown.second) >= width / 2 - metrics.horizontalAdvance(QStringLiteral("WW")));
}

void tst_ListsAndDialogs::collation_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // A string that is a prefix of another sorts first, and case does not change the order.
    QTest::newRow("prefix first") << "c" << "Cairo";
    QTest::newRow("case ignored") << "C" << "cairo";
    QTest::newRow("accented letter with its base") << QString::fromUtf8("Ålesund") << "Berlin";
    QTest::newRow("accent after the bare letter") << "Sao Paulo" << QString::fromUtf8("São Tomé");
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("Łódź") << "Madrid";
}

void tst_ListsAndDialogs::collation()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(sortmethods_str_cmp(before, after) < 0);
    QVERIFY(sortmethods_str_cmp(after, before) > 0);
    // The array form agrees.
    const QString a = before;
    const QString b = after;
    // The same strings compared as 16-bit arrays must give the same sign as the QString form.
    QCOMPARE(sortmethods_str_cmp(reinterpret_cast<const unsigned short *>(a.utf16()),
                                 reinterpret_cast<const unsigned short *>(b.utf16())) < 0, true);
}

QTEST_MAIN(tst_ListsAndDialogs)
#include "tst_listsanddialogs.moc"
