/*
 * Exercises the full-screen keypad window and the pieces it is built from. The tests cover the
 * window's height from the device setting, soft-key dispatch by key press and by tap, the clear
 * key inside an editor, and focus coming back after a nested screen or dialog closes. They also
 * cover how the content widget is chosen, the text dump of a window, and how detail-view rows are
 * added, moved, measured and removed. Every test function and data row runs against its own
 * TestDevice, created in init and destroyed in cleanup. Soft-key slots are counted by KeyReceiver,
 * whose counters start at zero for each receiver made on the stack.
 */
#include <testdevice.h>
#include <zdetailitem.h>
#include <zdetailview.h>
#include <zheadless.h>
#include <zapplication.h>
#include <zkbmainwidget.h>
#include <zmessagedlg.h>
#include <zsingleselectdlg.h>
#include <zscreen.h>
#include <zscrollpanel.h>
#include <zsoftkey.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

// Counts calls per slot, so a test can tell which soft key, if any, a key press or tap reached:
// left and right pair with the two soft keys, and other with anything else a test connects, such
// as clearKeyClicked.
class KeyReceiver : public QObject
{
    Q_OBJECT
public:
    int left = 0;
    int right = 0;
    int other = 0;

public slots:
    void slotLeft() { ++left; }
    void slotRight() { ++right; }
    void slotOther() { ++other; }
};

class tst_ZKbMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenHeight_data();
    void screenHeight();
    void softKeys_data();
    void softKeys();
    void clearKeyTakenByTheScreen_data();
    void clearKeyTakenByTheScreen();
    void keysReturnToOpener_data();
    void keysReturnToOpener();
    void softKeySlotReplaced();
    void softKeyFromFocusedChild();
    void contentWidget();
    void dumpOfWindow();
    void detailRows();

private:
    // Recreated around every test function and every data row, since Qt Test runs init and cleanup
    // around each row.
    std::unique_ptr<TestDevice> m_device;
};

void tst_ZKbMainWidget::init()
{
    m_device = std::make_unique<TestDevice>();
}

void tst_ZKbMainWidget::cleanup()
{
    m_device.reset();
}

void tst_ZKbMainWidget::screenHeight_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<int>("height");

    // Rows with an empty setting write no file at all. Values that are not a number, are negative
    // or are as large as 100000 all fall back to ZScreen::DefaultHeight, while 400 is taken as
    // given.
    QTest::newRow("no setting") << QByteArray() << int(ZScreen::DefaultHeight);
    QTest::newRow("set") << QByteArray("[Screen]\nHeight=400\n") << 400;
    QTest::newRow("not a number") << QByteArray("[Screen]\nHeight=tall\n") << int(ZScreen::DefaultHeight);
    QTest::newRow("negative") << QByteArray("[Screen]\nHeight=-5\n") << int(ZScreen::DefaultHeight);
    QTest::newRow("absurd") << QByteArray("[Screen]\nHeight=100000\n") << int(ZScreen::DefaultHeight);
}

void tst_ZKbMainWidget::screenHeight()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, height);

    if (!setting.isEmpty())
        QVERIFY(m_device->writeFile(QStringLiteral("/setup/vyn_device.cfg"), setting));
    // Even with a parent the screen is a window of its own, as large as the screen.
    QWidget parent;
    ZKbMainWidget window(&parent);
    QVERIFY(window.isWindow());
    // The width is 320 in every row; only the height follows the setting.
    QCOMPARE(window.size(), QSize(320, height));
}

void tst_ZKbMainWidget::softKeys_data()
{
    QTest::addColumn<int>("key");       // Qt key, or 0 for a tap
    QTest::addColumn<int>("softKey");   // key tapped when key is 0
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    // F1 runs the left slot and F2 the right one. softKey is -1 wherever a key is pressed, because
    // the test only reads it for taps.
    QTest::newRow("F1") << int(Qt::Key_F1) << -1 << 1 << 0;
    QTest::newRow("F2") << int(Qt::Key_F2) << -1 << 0 << 1;
    QTest::newRow("tap left") << 0 << int(ZSoftKey::Left) << 1 << 0;
    QTest::newRow("tap right") << 0 << int(ZSoftKey::Right) << 0 << 1;
    QTest::newRow("other key") << int(Qt::Key_F3) << -1 << 0 << 0;
    // The clear key on a screen that does not take it leaves as Back does.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << -1 << 0 << 1;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << -1 << 0 << 1;
}

void tst_ZKbMainWidget::softKeys()
{
    QFETCH(int, key);
    QFETCH(int, softKey);
    QFETCH(int, left);
    QFETCH(int, right);

    ZKbMainWidget window;
    KeyReceiver receiver;
    // keys is parented to window, so it is deleted with the window and needs no delete of its own.
    auto *keys = new ZSoftKey("CST_2A", &window);
    keys->setText(ZSoftKey::Left, QStringLiteral("Options"));
    keys->setText(ZSoftKey::Right, QStringLiteral("Back"));
    // Both spellings the callers use: SLOT() and the bare signature.
    QVERIFY(keys->setClickedSlot(ZSoftKey::Left, &receiver, SLOT(slotLeft())));
    QVERIFY(keys->setClickedSlot(ZSoftKey::Right, &receiver, "slotRight()"));
    window.setSoftKey(keys);
    QCOMPARE(window.getSoftKey(), keys);
    window.show();
    // Waits until the window is exposed, so the key and mouse events below are sent to a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (key) {
        QTest::keyClick(&window, Qt::Key(key));
    } else {
        // The tap path finds the soft key's buttons by their object names, leftSoftKey or
        // rightSoftKey, so renaming those buttons breaks the tap rows.
        auto *button = keys->findChild<QPushButton *>(softKey == ZSoftKey::Left ? QStringLiteral("leftSoftKey")
                                                                                 : QStringLiteral("rightSoftKey"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // F3 must reach neither slot: in these rows only F1, F2 and the clear keys map to soft keys.
    QCOMPARE(receiver.left, left);
    QCOMPARE(receiver.right, right);
}

void tst_ZKbMainWidget::clearKeyTakenByTheScreen_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
}

void tst_ZKbMainWidget::clearKeyTakenByTheScreen()
{
    QFETCH(int, key);
    ZKbMainWidget window;
    KeyReceiver receiver;
    // getSoftKey(true) supplies a soft key even though the window was given none, so the Back slot
    // can be set without building a ZSoftKey by hand.
    window.getSoftKey(true)->setClickedSlot(ZSoftKey::Right, &receiver, SLOT(slotRight()));
    connect(&window, &ZKbMainWidget::clearKeyClicked, &receiver, &KeyReceiver::slotOther);
    auto *field = new QLineEdit(&window);
    window.setContentWidget(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    // From the focused child up to the window, once.
    QTest::keyClick(field, Qt::Key(key));
    // With a focused line edit, Esc emits clearKeyClicked exactly once and Backspace stays with
    // the editor. In neither case does the Back slot run, unlike in softKeys, where no editor is
    // present.
    QCOMPARE(receiver.other, key == Qt::Key_Escape ? 1 : 0);
    QCOMPARE(receiver.right, 0);
}

void tst_ZKbMainWidget::keysReturnToOpener_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("full screen") << "screen";
    QTest::newRow("one-of-many dialog") << "select";
    QTest::newRow("message") << "message";
}

void tst_ZKbMainWidget::keysReturnToOpener()
{
    QFETCH(QString, opened);
    ZKbMainWidget opener(nullptr, "opener");
    auto *field = new QLineEdit(&opener);
    opener.setContentWidget(field);
    opener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opener));
    field->setFocus();
    // The opener must be active with its field focused before anything opens, because the last
    // checks expect exactly this state back.
    QTRY_COMPARE(QApplication::activeWindow(), &opener);

    // The opened window takes the keys while it shows; Esc closes it as the user would.
    bool closedByKey = false;
    // With a zero delay, the lambda runs only once the nested loop or exec below has started,
    // which is what lets it find the opened window active. A failing QTRY_VERIFY returns from the
    // lambda only, leaving closedByKey false for the check after the loop.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &opener);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key_Escape);
        closedByKey = true;
    });
    // A key that went astray would leave the loop running: end it, the checks below then fail.
    QTimer::singleShot(5000, [] { ZApplication::exit_loop(); });
    if (opened == QLatin1String("screen")) {
        ZKbMainWidget screen(nullptr, "opened");
        // For the full-screen case, Esc surfaces as clearKeyClicked, and that signal is what ends
        // the nested loop. The screen is hidden before the checks below so that it no longer holds
        // the activation.
        connect(&screen, &ZKbMainWidget::clearKeyClicked, [] { ZApplication::exit_loop(); });
        screen.show();
        ZApplication::enter_loop();
        screen.hide();
    } else if (opened == QLatin1String("select")) {
        ZSingleSelectDlg dialog(QStringLiteral("Pick"), QString(), &opener);
        dialog.addItemsList({ QStringLiteral("One"), QStringLiteral("Two") });
        // Closed by Esc, the selection dialog's exec returns 0 and the message dialog's returns 1.
        QCOMPARE(dialog.exec(), 0);
    } else {
        ZMessageDlg message(QStringLiteral("Note"), QStringLiteral("Invalid File"), 0, 0, &opener);
        QCOMPARE(message.exec(), 1);
    }
    QVERIFY(closedByKey);
    QTRY_COMPARE(QApplication::activeWindow(), &opener);
    // Focus must come back to the same field, not merely to the opener window.
    QCOMPARE(QApplication::focusWidget(), field);
}

void tst_ZKbMainWidget::softKeySlotReplaced()
{
    // Used on its own, without any window: setClickedSlot and click work on the ZSoftKey alone.
    ZSoftKey keys("CST_2");
    KeyReceiver receiver;
    QVERIFY(keys.setClickedSlot(ZSoftKey::Right, &receiver, SLOT(slotRight())));
    // A second slot on the same key replaces the first rather than adding to it. The counts after
    // the click confirm this: right stays 0 and other is 1.
    QVERIFY(keys.setClickedSlot(ZSoftKey::Right, &receiver, SLOT(slotOther())));
    // A slot that does not exist leaves the key as it was.
    QVERIFY(!keys.setClickedSlot(ZSoftKey::Right, &receiver, SLOT(slotMissing())));
    // Index 2 is rejected both when setting a slot and when clicking, and both calls return false.
    QVERIFY(!keys.setClickedSlot(2, &receiver, SLOT(slotLeft())));
    QVERIFY(!keys.click(2));

    // A click on a key with a slot returns true and runs only the slot set last, since the failed
    // calls above changed nothing.
    QVERIFY(keys.click(ZSoftKey::Right));
    QCOMPARE(receiver.right, 0);
    QCOMPARE(receiver.other, 1);
    QCOMPARE(receiver.left, 0);
}

void tst_ZKbMainWidget::softKeyFromFocusedChild()
{
    // The soft keys work while an editor inside the screen has the focus.
    ZKbMainWidget window;
    KeyReceiver receiver;
    // The editor starts without a parent; setContentWidget places it inside the window.
    auto *edit = new QLineEdit;
    window.setContentWidget(edit);
    ZSoftKey *keys = window.getSoftKey(true);
    QVERIFY(keys);
    keys->setClickedSlot(ZSoftKey::Right, &receiver, SLOT(slotRight()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();

    // The letters reach the editor, while F2 inserts nothing there and still runs the right soft
    // key's slot.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_F2);
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QCOMPARE(receiver.right, 1);
}

void tst_ZKbMainWidget::contentWidget()
{
    ZKbMainWidget window;
    // Both accessors return null before any content exists, and getContentWidget(false) does not
    // create one.
    QVERIFY(!window.getContentWidget(false));
    QVERIFY(!window.contentWidget());

    // getContentWidget(true) creates a ZScrollPanel on the first call and returns that same panel
    // afterwards; the panel also becomes the content widget.
    ZScrollPanel *panel = window.getContentWidget(true);
    QVERIFY(panel);
    QCOMPARE(window.getContentWidget(true), panel);
    QCOMPARE(window.contentWidget(), panel);

    // A widget already on the panel does not leave it.
    auto *layout = new QVBoxLayout(panel->viewport());
    auto *inner = new QWidget;
    layout->addWidget(inner);
    // inner already sits inside the panel's viewport, so the panel stays the content widget and
    // inner keeps its parent.
    window.setContentWidget(inner);
    QCOMPARE(window.contentWidget(), panel);
    QCOMPARE(inner->parentWidget(), panel->viewport());

    window.show();
    auto *other = new QWidget;
    // A widget from outside the panel replaces it. It becomes the content and is shown inside the
    // window, while the panel is hidden rather than left visible beside it.
    window.setContentWidget(other);
    QCOMPARE(window.contentWidget(), other);
    QVERIFY(other->isVisible());
    QVERIFY(!panel->isVisible());
    QVERIFY(window.isAncestorOf(other));
}

void tst_ZKbMainWidget::dumpOfWindow()
{
    ZKbMainWidget window;
    // The app title is set but does not appear in the expected dump; the dump starts with the main
    // widget title.
    window.setAppTitle(QStringLiteral("First"));
    window.setMainWidgetTitle(QStringLiteral("Prayer Times"));
    ZScrollPanel *panel = window.getContentWidget(true);
    auto *layout = new QVBoxLayout(panel->viewport());
    auto *view = new ZDetailView(&window, 73);
    for (const char *name : { "Fajr", "Dhuhr" }) {
        auto *item = new ZDetailItem(ZDetailItem::TitleAndText, view);
        item->setTitle(QString::fromLatin1(name));
        item->appendTextRow(QStringLiteral("05:12"));
        view->addItem(item);
    }
    // Made but never added: not part of the screen.
    auto *loose = new ZDetailItem(ZDetailItem::TitleAndText, view);
    loose->setTitle(QStringLiteral("Loose"));
    layout->addWidget(view);
    window.setContentWidget(view);
    // Installed after the rows, still dumped last.
    auto *keys = new ZSoftKey("CST_2A", &window);
    keys->setText(ZSoftKey::Right, QStringLiteral("Back"));
    window.setSoftKey(keys);

    // Each detail row dumps as its title, a tab and its first text row. The soft key line shows
    // the unset left text as [] and the right text as [Back].
    const QStringList expected = { QStringLiteral("Prayer Times"), QStringLiteral("Fajr\t05:12"),
                                   QStringLiteral("Dhuhr\t05:12"), QStringLiteral("[] ... [Back]") };
    QCOMPARE(ZHeadless::dump(&window), expected);
}

void tst_ZKbMainWidget::detailRows()
{
    ZDetailView view(nullptr, 73);
    view.resize(320, 100);
    // Every item is parented to the view when it is made, but only addItem or insertItem turn it
    // into a counted row.
    auto makeItem = [&view](const QString &title) {
        auto *item = new ZDetailItem(ZDetailItem::TitleAndText, &view);
        item->setTitle(title);
        item->appendTextRow(QStringLiteral("16/09/2024"));
        return item;
    };
    ZDetailItem *first = makeItem(QStringLiteral("Ashura"));
    ZDetailItem *second = makeItem(QStringLiteral("Mawlid an Nabi"));
    view.addItem(first);
    view.insertItem(second, 0);
    view.addItem(first); // adding again moves, never doubles
    // first was added, second was inserted before it, then first was added again. first stays
    // after second and the count stays 2.
    QCOMPARE(view.count(), 2);
    QCOMPARE(view.item(0), second);
    QCOMPARE(ZHeadless::dump(&view),
             QStringList({ QStringLiteral("Mawlid an Nabi\t16/09/2024"), QStringLiteral("Ashura\t16/09/2024") }));

    // A title too long for one line with its text gets more lines rather than being cut.
    ZDetailItem *longRow = makeItem(QStringLiteral("The start of the blessed month of Ramadan this year"));
    view.addItem(longRow);
    // The comparisons use 320, the view's own width, and half of it, so the narrower width must
    // give the taller row.
    QVERIFY(longRow->heightForWidth(320) > first->heightForWidth(320));
    QVERIFY(longRow->heightForWidth(160) > longRow->heightForWidth(320));

    // A row deleted by its owner leaves the view.
    QPointer<ZDetailItem> gone = first;
    first->deleteLater();
    // deleteLater takes effect only in the event loop, so QTRY_VERIFY keeps the loop running until
    // the QPointer clears. The view is then down from three rows to two, with longRow moved up to
    // index 1.
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(view.count(), 2);
    QCOMPARE(view.item(1), longRow);

    // takeItem hands the row over with no parent, so the unique_ptr owns and deletes it. An index
    // past the end returns null.
    std::unique_ptr<ZDetailItem> taken(view.takeItem(0));
    QCOMPARE(taken.get(), second);
    QVERIFY(!taken->parent());
    QCOMPARE(view.count(), 1);
    QVERIFY(!view.takeItem(5));
}

QTEST_MAIN(tst_ZKbMainWidget)
#include "tst_zkbmainwidget.moc"
