/*
 * Tests ZMarqueeText, which holds a text with its geometry and font, reports whether the text
 * fits, and otherwise scrolls it by an offset that each advance() moves one step, with pauses at
 * the start and end. Most tests build a marquee without showing a window and call advance()
 * directly instead of waiting for its timer, then check offset(), isScrolling() and
 * maximumOffset(). The paint tests render paint() with a white pen into a QImage and check the
 * pixels: where they were drawn, whether they exactly match QPainter::drawText, and how they move
 * between frames. Other tests cover its dump text, reparenting, destruction order, hiding and
 * numeric alignment codes.
 */
#include <zheadless.h>
#include <zmarqueetext.h>

#include "screendump.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {

// A pixel size, not a point size, so widths and offsets do not depend on the screen's DPI; every
// test that measures or compares pixels uses this one font.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    return font;
}

// The bounding box of every pixel that differs from the background.
QRect drawnArea(const QImage &image, QRgb background)
{
    // The result starts empty and grows by the union of 1x1 rectangles, so an image with no pixel
    // different from the background gives an empty rectangle.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// At 16 px this is far wider than the 40 to 160 px rectangles used below, so a marquee holding it
// never fits and always has something to scroll.
const QString longText = QStringLiteral("Maghreb 19:12        Eshaa 20:40 and much more text after it");
// Right-to-left text, used to check that scrolling follows the reading direction.
const QString longArabicText = QString::fromUtf8("رسالة من الشبكة: صيانة مجدولة الليلة من الساعة الثانية حتى الرابعة");

// Pixels that differ between `a` moved right by `shift` and `b`, over columns [from, to].
// Bright pixels of `a`, moved right by `shift`, with no bright pixel within one column in `b`.
int strokesMissing(const QImage &a, const QImage &b, int shift, int from, int to)
{
    // Gray levels above 160 count as stroke, so antialiased edge pixels do not decide the result.
    const auto bright = [](const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) > 160; };
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = from; x <= to; ++x) {
            // Also checking the columns on either side of x in `b` tolerates the sub-pixel
            // difference described in scrollsTheWayItReads. Callers must keep x - shift and x ± 1
            // inside both images.
            if (bright(a, x - shift, y) && !bright(b, x - 1, y) && !bright(b, x, y) && !bright(b, x + 1, y))
                ++count;
        }
    }
    return count;
}

// Counts exact pixel mismatches between `a` shifted right by `shift` and `b`, over columns [from,
// to]; zero means that strip of `b` is `a` moved by exactly `shift` pixels.
int shiftedDifference(const QImage &a, const QImage &b, int shift, int from, int to)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = from; x <= to; ++x) {
            if (a.pixel(x - shift, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_ZMarqueeText : public QObject
{
    Q_OBJECT

private slots:
    void keepsItsSettings();
    void showsTextInTheDump();
    void eitherMayGoFirst();
    void scrolls_data();
    void scrolls();
    void sameTextKeepsScrolling();
    void paintsInsideItsRectangle_data();
    void paintsInsideItsRectangle();
    void drawsLikeDrawText_data();
    void drawsLikeDrawText();
    void scrolledTextMoves();
    void scrollsTheWayItReads_data();
    void scrollsTheWayItReads();
    void pauseIsOneWakeUp();
    void hiddenTextIsNotShown();
    void alignmentCodes_data();
    void alignmentCodes();
};

// A 280 px rectangle is wide enough for the short text, so fits() holds and there is no room to
// scroll: maximumOffset() is 0.
void tst_ZMarqueeText::keepsItsSettings()
{
    QWidget parent;
    ZMarqueeText marquee;
    marquee.setParent(&parent);
    marquee.setGeometry(QRect(22, 40, 280, 22));
    marquee.setFont(testFont());
    marquee.setText(QStringLiteral("Fajr 04:12"));
    QCOMPARE(marquee.parentWidget(), &parent);
    QCOMPARE(marquee.geometry(), QRect(22, 40, 280, 22));
    QCOMPARE(marquee.font().pixelSize(), 16);
    QCOMPARE(marquee.text(), QStringLiteral("Fajr 04:12"));
    QVERIFY(marquee.fits());
    QCOMPARE(marquee.maximumOffset(), 0);
}

// The text is published as the dynamic property "vynDumpText", and ZHeadless::dump finds it only
// through the parent's children.
void tst_ZMarqueeText::showsTextInTheDump()
{
    QWidget parent;
    ZMarqueeText marquee;
    marquee.setText(QStringLiteral("1 New Message"));
    // Before setParent the parent has no children, so its dump is empty even though the property
    // is already set.
    QCOMPARE(marquee.property("vynDumpText").toStringList(), QStringList { QStringLiteral("1 New Message") });
    QVERIFY(ZHeadless::dump(&parent).isEmpty());

    marquee.setParent(&parent);
    QCOMPARE(ZHeadless::dump(&parent), QStringList { QStringLiteral("1 New Message") });
    marquee.setText(QStringLiteral("2 New Messages"));
    QCOMPARE(ZHeadless::dump(&parent), QStringList { QStringLiteral("2 New Messages") });

    // Moving to another widget leaves nothing behind.
    QWidget other;
    // After reparenting, only the new parent's dump has the text; the old parent's dump is empty
    // again.
    marquee.setParent(&other);
    QVERIFY(ZHeadless::dump(&parent).isEmpty());
    QCOMPARE(ZHeadless::dump(&other), QStringList { QStringLiteral("2 New Messages") });
}

// Checks both destruction orders. When the marquee is destroyed first, it leaves no child behind.
// When the parent is destroyed first, the marquee on the stack is left without a parent, and
// advance() and setText() still work.
void tst_ZMarqueeText::eitherMayGoFirst()
{
    auto parent = std::make_unique<QWidget>();
    {
        ZMarqueeText marquee;
        marquee.setParent(parent.get());
        marquee.setText(QStringLiteral("gone first"));
    }
    QVERIFY(parent->children().isEmpty());

    ZMarqueeText marquee;
    marquee.setParent(parent.get());
    marquee.setGeometry(QRect(0, 0, 40, 20));
    marquee.setText(longText);
    marquee.start(1, 200, 0, 0, true);
    // The marquee is scrolling when its parent goes, so advance() after this runs with no parent
    // widget.
    parent.reset();
    QCOMPARE(marquee.parentWidget(), nullptr);
    marquee.advance();
    marquee.setText(QStringLiteral("still fine"));
}

// Each row starts a marquee with step, interval 200 ms, start and end delays and a loop flag. It
// then calls advance() `ticks` times and expects the given offset and running state.
void tst_ZMarqueeText::scrolls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("startDelay");
    QTest::addColumn<int>("endDelay");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("offset");   // -1: the maximum offset
    QTest::addColumn<bool>("running");

    // Interval 200 ms: a 1000 ms pause is five ticks.
    QTest::newRow("fits: never scrolls") << "Asr 15:30" << 1 << 1000 << 1000 << true << 50 << 0 << false;
    // With a 1000 ms start delay and 200 ms ticks, the first five ticks are still the pause, so
    // the offset stays 0.
    QTest::newRow("waits at the start") << longText << 1 << 1000 << 1000 << true << 5 << 0 << true;
    // Eight ticks are five of pause and then three steps of 1 px: offset 3.
    QTest::newRow("then moves a step a tick") << longText << 1 << 1000 << 1000 << true << 8 << 3 << true;
    // With no delay, three ticks of 4 px each give offset 12.
    QTest::newRow("bigger steps") << longText << 4 << 0 << 0 << true << 3 << 12 << true;
    // A step of 1000 px overshoots any end, so the offset has to be held at maximumOffset();
    // without loop the scrolling then stops.
    QTest::newRow("stops at the end without loop") << longText << 1000 << 0 << 0 << false << 5 << -1 << false;
    // A 400 ms end pause is two ticks. Tick 1 reaches the end, ticks 2 and 3 wait, and tick 4 goes
    // back to 0 and keeps running.
    QTest::newRow("end pause, then back to the start") << longText << 1000 << 0 << 400 << true << 4 << 0 << true;
    QTest::newRow("still at the end during the pause") << longText << 1000 << 0 << 400 << true << 3 << -1 << true;
}

// The marquee is sized at 120 x 20, so "Asr 15:30" fits and longText does not.
void tst_ZMarqueeText::scrolls()
{
    QFETCH(QString, text);
    QFETCH(int, step);
    QFETCH(int, startDelay);
    QFETCH(int, endDelay);
    QFETCH(bool, loop);
    QFETCH(int, ticks);
    QFETCH(int, offset);
    QFETCH(bool, running);

    ZMarqueeText marquee;
    marquee.setFont(testFont());
    marquee.setGeometry(QRect(0, 0, 120, 20));
    marquee.setText(text);
    // Setting text alone starts nothing; only start() makes a marquee that does not fit scroll.
    QVERIFY(!marquee.isScrolling());
    marquee.start(step, 200, startDelay, endDelay, loop);
    for (int i = 0; i < ticks; ++i)
        marquee.advance();
    // An offset of -1 in the data means maximumOffset(), which depends on the font's text width
    // and so cannot be written in the table.
    QCOMPARE(marquee.offset(), offset < 0 ? marquee.maximumOffset() : offset);
    QCOMPARE(marquee.isScrolling(), running);
}

// Step 2 and two ticks give offset 4. Setting the same text again keeps that offset, a text that
// fits resets it to 0 and stops, and shrinking the rectangle to 20 px makes it overflow again and
// restarts scrolling.
void tst_ZMarqueeText::sameTextKeepsScrolling()
{
    ZMarqueeText marquee;
    marquee.setFont(testFont());
    marquee.setGeometry(QRect(0, 0, 120, 20));
    marquee.setText(longText);
    marquee.start(2, 200, 0, 0, true);
    marquee.advance();
    marquee.advance();
    QCOMPARE(marquee.offset(), 4);
    // Plugins set their texts again on every refresh.
    marquee.setText(longText);
    QCOMPARE(marquee.offset(), 4);
    marquee.setText(QStringLiteral("short"));
    QCOMPARE(marquee.offset(), 0);
    QVERIFY(!marquee.isScrolling());
    // Scrolling restarts on a geometry change alone, with the step settings given to start() still
    // in force.
    marquee.setGeometry(QRect(0, 0, 20, 20));
    QVERIFY(marquee.isScrolling());
}

// Alignment codes 0x21 and 0x22 are left and right with vertical centring (see alignmentCodes).
// `leftHalf` expects the drawn pixels to end left of the rectangle's centre.
void tst_ZMarqueeText::paintsInsideItsRectangle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("leftHalf");   // the text stays in the left half of the rectangle

    QTest::newRow("left") << "Fajr 04:12" << 0x21 << false << true;
    QTest::newRow("right") << "Fajr 04:12" << 0x22 << false << false;
    QTest::newRow("outlined") << "Fajr 04:12" << 0x21 << true << true;
    // An elided long text fills most of the 200 px width, so it passes the centre even though it
    // is left-aligned.
    QTest::newRow("too long, elided") << longText << 0x21 << true << false;
}

// The rectangle (20,30,200,24) has centre x 119, so leftHalf means the rightmost drawn pixel is
// below 119.
void tst_ZMarqueeText::paintsInsideItsRectangle()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, outline);
    QFETCH(bool, leftHalf);

    const QRect rect(20, 30, 200, 24);
    QImage image(320, 100, QImage::Format_ARGB32);
    // A pure blue background, so any white, black or antialiased pixel of the text shows up in
    // drawnArea.
    const QRgb background = qRgb(0, 0, 255);
    image.fill(background);

    ZMarqueeText marquee;
    marquee.setFont(testFont());
    marquee.setGeometry(rect);
    marquee.setText(text);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    // The last three arguments switch the outline on or off, give its colour, and give its width
    // of 1 px; "..." is the elision mark.
    marquee.paint(&painter, alignment, QStringLiteral("..."), nullptr, outline, Qt::black, 1);
    painter.end();

    const QRect drawn = drawnArea(image, background);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(rect.contains(drawn), qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                                     .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    // This checks both containment and side: nothing may spill outside the marquee's rectangle,
    // even with a 1 px outline.
    QCOMPARE(drawn.right() < rect.center().x(), leftHalf);
    // White text, and black outline only when asked for.
    bool sawWhite = false;
    bool sawBlack = false;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        for (int x = drawn.left(); x <= drawn.right(); ++x) {
            // Exact white and exact black are required. Antialiased shades alone would not count,
            // so at least one fully covered pixel of each must exist.
            sawWhite = sawWhite || image.pixel(x, y) == qRgb(255, 255, 255);
            sawBlack = sawBlack || image.pixel(x, y) == qRgb(0, 0, 0);
        }
    }
    QVERIFY(sawWhite);
    QCOMPARE(sawBlack, outline);
}

// Each row gives a text, alignment code, rectangle, outline width, painter layout direction, and
// painter translation. Every row's text must fit its rectangle.
void tst_ZMarqueeText::drawsLikeDrawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("outlineWidth");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("origin");   // the painter's translation, as in a child widget

    const QString arabic = QString::fromUtf8("الفجر ٠٤:١٢");
    const QString mixed = QString::fromUtf8("Fajr الفجر 04:12");
    // The width is 201, an odd number, so centring splits a leftover pixel and any rounding
    // difference from drawText shows.
    const QRect row(20, 30, 201, 24);
    QTest::newRow("left") << "Fajr 04:12" << 0x21 << row << 1 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("right") << "Fajr 04:12" << 0x22 << row << 1 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("centre, odd width") << "Dhuhr 12:31" << 0x24 << row << 1 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("top") << "Asr 15:30" << 0x09 << row << 2 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("bottom right") << "Asr 15:30" << 0x12 << row << 1 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("no outline") << "Maghrib 19:12" << 0x21 << row << 0 << int(Qt::LeftToRight) << QPoint();
    // An 11 px rectangle is shorter than the 16 px font, so the clip cuts the glyphs and both
    // drawings must cut them the same way.
    QTest::newRow("lower than the font") << "Isha 20:40" << 0x21 << QRect(20, 30, 200, 11) << 1
                                         << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("arabic, right") << arabic << 0x22 << row << 1 << int(Qt::RightToLeft) << QPoint();
    QTest::newRow("arabic, left-to-right painter") << arabic << 0x22 << row << 1 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("mixed, centre") << mixed << 0x24 << row << 1 << int(Qt::RightToLeft) << QPoint();
    QTest::newRow("translated painter") << "Fajr 04:12" << 0x24 << row << 1 << int(Qt::LeftToRight) << QPoint(3, 7);
    // A scrolling text is drawn in a rectangle of its own width, which its exact width may pass.
    const QFontMetrics metrics(testFont());
    // These rectangles are exactly the text's advance wide, as a scrolling text's rectangle is,
    // and fits() must still hold.
    QTest::newRow("as wide as the text") << "Maghrib 19:12" << 0x21
                                         << QRect(20, 30, metrics.horizontalAdvance(QStringLiteral("Maghrib 19:12")), 24)
                                         << 1 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("arabic, as wide as the text") << arabic << 0x21 << QRect(20, 30, metrics.horizontalAdvance(arabic), 24)
                                                 << 1 << int(Qt::RightToLeft) << QPoint();
    // A leading space and a tab check that whitespace is laid out as drawText lays it out.
    QTest::newRow("leading space") << " Sunrise 05:40" << 0x22 << row << 1 << int(Qt::LeftToRight) << QPoint();
    QTest::newRow("tab inside") << "Sunrise\t05:40" << 0x21 << row << 1 << int(Qt::LeftToRight) << QPoint();
}

// With outline width w, the reference draws a black copy at every offset in a (2w+1) square except
// the centre, then the white text. For w = 1 that is 8 black copies plus 1 white; for w = 2 it is
// 24 plus 1; for w = 0 it is only the white text.
void tst_ZMarqueeText::drawsLikeDrawText()
{
    // The outline and the text come from one layout: pixel for pixel what nine drawText calls draw.
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QRect, rect);
    QFETCH(int, outlineWidth);
    QFETCH(int, direction);
    QFETCH(QPoint, origin);

    // Both images start from the same opaque colour, and RGB32 means no alpha, so QCOMPARE of
    // whole images compares only visible pixels.
    const auto canvas = [&] {
        QImage image(320, 100, QImage::Format_RGB32);
        image.fill(qRgb(40, 90, 160));
        return image;
    };
    const auto prepare = [&](QPainter &painter) {
        painter.translate(origin);
        painter.setLayoutDirection(Qt::LayoutDirection(direction));
        painter.setPen(Qt::white);
    };

    QImage drawn = canvas();
    {
        ZMarqueeText marquee;
        marquee.setFont(testFont());
        marquee.setGeometry(rect);
        marquee.setText(text);
        QVERIFY(marquee.fits());
        QPainter painter(&drawn);
        prepare(painter);
        marquee.paint(&painter, alignment, QString(), nullptr, outlineWidth > 0, Qt::black, outlineWidth);
    }

    QImage expected = canvas();
    {
        QPainter painter(&expected);
        prepare(painter);
        // The marquee never draws outside its rectangle, so the reference is clipped to it too,
        // and outline copies shifted past the edge are cut equally.
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setFont(testFont());
        // toQtAlignment is checked on its own in alignmentCodes; using it here keeps this
        // comparison about layout only. TextSingleLine keeps the tab and spaces on one line.
        const int flags = int(ZMarqueeText::toQtAlignment(alignment)) | Qt::TextSingleLine;
        painter.setPen(Qt::black);
        for (int dx = -outlineWidth; dx <= outlineWidth; ++dx) {
            for (int dy = -outlineWidth; dy <= outlineWidth; ++dy) {
                if (dx || dy)
                    painter.drawText(rect.translated(dx, dy), flags, text);
            }
        }
        painter.setPen(Qt::white);
        painter.drawText(rect, flags, text);
    }
    // Guards against both images being untouched, which would make the equality below pass
    // trivially.
    QVERIFY(drawn != canvas());
    QCOMPARE(drawn, expected);
}

// The rectangle is 100 px wide. A step of 30 means one advance() moves the offset by 30, so the
// frames before and after must differ.
void tst_ZMarqueeText::scrolledTextMoves()
{
    const QRect rect(10, 0, 100, 24);
    ZMarqueeText marquee;
    marquee.setFont(testFont());
    marquee.setGeometry(rect);
    marquee.setText(longText);
    marquee.start(30, 200, 0, 0, true);

    QImage before(200, 24, QImage::Format_ARGB32);
    before.fill(Qt::black);
    QImage after = before;
    {
        QPainter painter(&before);
        painter.setPen(Qt::white);
        marquee.paint(&painter, 0x21, QStringLiteral("..."), nullptr, false, Qt::black, 0);
    }
    marquee.advance();
    QCOMPARE(marquee.offset(), 30);
    {
        QPainter painter(&after);
        painter.setPen(Qt::white);
        // A clip narrower than the rectangle cuts the drawing further.
        const QRect clip(10, 0, 60, 24);
        // The clip (10,0,60,24) lies inside the marquee's rectangle (10,0,100,24), so no pixel may
        // land in columns 70 to 109.
        marquee.paint(&painter, 0x21, QStringLiteral("..."), &clip, false, Qt::black, 0);
    }
    QVERIFY(before != after);
    const QRect drawn = drawnArea(after, qRgb(0, 0, 0));
    QVERIFY(QRect(10, 0, 60, 24).contains(drawn));
}

// `direction` is the sign of the pixel shift per step: left-to-right text moves left (-1) and
// right-to-left text moves right (+1).
void tst_ZMarqueeText::scrollsTheWayItReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("direction");   // +1: the text moves right

    QTest::newRow("left to right") << longText << 0x21 << -1;
    QTest::newRow("right to left") << longArabicText << 0x22 << 1;
}

// The rectangle (20,0,160,24) has centre x 99. Only the half where the text starts is compared, 4
// px in from the edge: columns 24 to 99 for -1 and 99 to 175 for +1. After each 2 px step that
// half must be the previous frame moved by 2 px.
void tst_ZMarqueeText::scrollsTheWayItReads()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, direction);

    const QRect rect(20, 0, 160, 24);
    ZMarqueeText marquee;
    marquee.setFont(testFont());
    marquee.setGeometry(rect);
    marquee.setText(text);
    // A 60 ms interval with no delays, so each advance() is one 2 px step; two steps give offset
    // 4.
    marquee.start(2, 60, 0, 0, true);
    const auto frame = [&] {
        QImage image(200, 24, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        marquee.paint(&painter, alignment, QStringLiteral("..."), nullptr, false, Qt::black, 0);
        return image;
    };

    // The first steps go on from the start as it stood, in the reading direction: the half of
    // the box where the text starts shows the same pixels, moved by the step.
    const QImage still = frame();
    marquee.advance();
    const QImage first = frame();
    marquee.advance();
    const QImage second = frame();
    QCOMPARE(marquee.offset(), 4);
    const int from = direction > 0 ? rect.center().x() : rect.left() + 4;
    const int to = direction > 0 ? rect.right() - 4 : rect.center().x();
    // Between two scrolling frames the match must be exact, pixel for pixel.
    QCOMPARE(shiftedDifference(first, second, 2 * direction, from, to), 0);
    QVERIFY(first != second);
    // The elided text at rest may sit a fraction of a pixel apart from the scrolling one: its
    // strokes are found in the first step within a pixel.
    QCOMPARE(strokesMissing(still, first, 2 * direction, from, to), 0);
}

// A start delay of 1000 ms with a 60 ms interval. A timer that still ticked every 60 ms would show
// interval 60 here.
void tst_ZMarqueeText::pauseIsOneWakeUp()
{
    ZMarqueeText marquee;
    marquee.setFont(testFont());
    marquee.setGeometry(QRect(0, 0, 120, 20));
    marquee.setText(longText);
    marquee.start(2, 60, 1000, 1000, true);
    // The marquee's timer is found as a QTimer child. The test expects exactly this one timer to
    // carry both the pause and the steps.
    auto *timer = marquee.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // The start pause is slept through in one wake-up, not one per step.
    QVERIFY2(timer->interval() >= 1000, qPrintable(QString::number(timer->interval())));
}

// Hiding the marquee stops scrolling, blanks its text in ScreenDump, and makes paint() draw
// nothing. Showing it again restores all three without another start().
void tst_ZMarqueeText::hiddenTextIsNotShown()
{
    QWidget parent;
    ZMarqueeText marquee;
    marquee.setParent(&parent);
    marquee.setFont(testFont());
    marquee.setGeometry(QRect(0, 0, 40, 20));
    marquee.setText(longText);
    marquee.start(2, 60, 0, 0, true);
    QVERIFY(marquee.isScrolling());

    marquee.setVisible(false);
    QVERIFY(!marquee.isScrolling());
    // The dump still has one entry for the hidden marquee, an empty string, rather than no entry.
    QCOMPARE(ScreenDump::childTexts(&parent, QStringLiteral("ZMarqueeText")), QStringList(QString()));
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setPen(Qt::white);
        marquee.paint(&painter, 0x21, QStringLiteral("..."), nullptr, false, Qt::black, 0);
    }
    // The empty bounding box shows that not even the elision mark was drawn.
    QVERIFY(drawnArea(image, qRgb(0, 0, 0)).isEmpty());

    marquee.setVisible(true);
    QVERIFY(marquee.isScrolling());
    QCOMPARE(ScreenDump::childTexts(&parent, QStringLiteral("ZMarqueeText")), QStringList(longText));
}

// The codes combine a horizontal part (1 left, 2 right, 4 centre) with a vertical part (0x08 top,
// 0x10 bottom, 0x20 centre). As code 1 shows, a missing vertical part means vertical centring.
void tst_ZMarqueeText::alignmentCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("alignment");

    QTest::newRow("0x21 left") << 0x21 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("0x22 right") << 0x22 << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("0x24 centre") << 0x24 << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("1 left") << 1 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("0x12 bottom right") << 0x12 << int(Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("0x0c top centre") << 0x0c << int(Qt::AlignHCenter | Qt::AlignTop);
}

void tst_ZMarqueeText::alignmentCodes()
{
    QFETCH(int, code);
    QFETCH(int, alignment);
    // Left stays left in a right-to-left layout too.
    QCOMPARE(int(ZMarqueeText::toQtAlignment(code)), alignment | Qt::AlignAbsolute);
}

// QTEST_MAIN builds the application object that QWidget and QPainter on widgets require before any
// test runs.
QTEST_MAIN(tst_ZMarqueeText)
#include "tst_zmarqueetext.moc"
