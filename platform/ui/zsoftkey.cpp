#include "zsoftkey.h"
#include "zheadless.h"
#include "zscreen.h"
#include "ztouch.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace {

bool validKey(int key)
{
    return key == ZSoftKey::Left || key == ZSoftKey::Right;
}

// A label over a hardware key: white bold text on the bar, a light patch while pressed. Painted
// here rather than by a style sheet, whose style object and rule matching were the largest part
// of a program's soft-key bar at its start.
class SoftKeyButton : public QPushButton
{
public:
    explicit SoftKeyButton(QWidget *parent)
        : QPushButton(parent)
    {
        QFont bold;
        bold.setWeight(QFont::Bold);
        setFont(bold);
    }

    QSize sizeHint() const override
    {
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, QPushButton::text().isEmpty()
                                                                            ? QStringLiteral("XXXX")
                                                                            : QPushButton::text());
        return QSize(text.width() + 2 * padding, text.height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (isDown()) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 40));
            painter.drawRoundedRect(QRectF(rect()), 4, 4);
            painter.restore();
        }
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
            flags |= Qt::TextHideMnemonic;
        painter.setPen(Qt::white);
        // A key's word longer than its half of the bar ends in an ellipsis, never cut mid-letter.
        const QRect room = rect().adjusted(padding, 0, -padding, 0);
        painter.drawText(room, flags, fontMetrics().elidedText(text(), Qt::ElideRight, room.width(), flags));
    }

private:
    static constexpr int padding = 10;
};

} // namespace

ZSoftKey::ZSoftKey(const char *style, QWidget *parent, const char *name)
    : QWidget(parent)
    , m_style(QString::fromLatin1(style ? style : "CST_2"))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFixedHeight(ZScreen::softKeyBarHeight());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Each label sits above its hardware key, whatever the language's direction.
    setLayoutDirection(Qt::LeftToRight);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(8);
    for (int key = Left; key <= Right; ++key) {
        auto *button = new SoftKeyButton(this);
        button->setObjectName(key == Left ? QStringLiteral("leftSoftKey") : QStringLiteral("rightSoftKey"));
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, [this, key] { click(key); });
        m_buttons[key] = button;
    }
    layout->addWidget(m_buttons[Left]);
    layout->addStretch(1);
    layout->addWidget(m_buttons[Right]);
    updateDumpText();
}

ZSoftKey::~ZSoftKey() = default;

QString ZSoftKey::style() const
{
    return m_style;
}

void ZSoftKey::setText(int key, const QString &text)
{
    if (!validKey(key))
        return;
    m_buttons[key]->setText(text);
    // A key without a text is not there for the user, and a tap on the empty bar does nothing.
    m_buttons[key]->setVisible(!text.trimmed().isEmpty());
    updateDumpText();
}

QString ZSoftKey::text(int key) const
{
    return validKey(key) ? m_buttons[key]->text() : QString();
}

bool ZSoftKey::setClickedSlot(int key, QObject *receiver, const char *slot)
{
    if (!validKey(key) || !receiver || !slot || !*slot)
        return false;
    // SLOT() prefixes the signature with its method code; a bare name is taken as a slot.
    const QByteArray member = (slot[0] >= '0' && slot[0] <= '2') ? QByteArray(slot) : QByteArray("1") + slot;
    const QByteArray signature = QMetaObject::normalizedSignature(member.constData() + 1);
    if (receiver->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    if (m_connections[key])
        disconnect(m_connections[key]);
    m_connections[key] = connect(this, key == Left ? SIGNAL(leftClicked()) : SIGNAL(rightClicked()),
                                 receiver, member.constData());
    return bool(m_connections[key]);
}

bool ZSoftKey::click(int key)
{
    if (!validKey(key))
        return false;
    emit clicked(key);
    if (key == Left)
        emit leftClicked();
    else
        emit rightClicked();
    return true;
}

void ZSoftKey::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int key = at.x() < width() / 2 ? Left : Right;
    m_pressedKey = m_buttons[key]->isVisible() ? key : -1;
    m_tap.press(at);
}

void ZSoftKey::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int key = std::exchange(m_pressedKey, -1);
    if (m_tap.release(at) && key >= 0 && (at.x() < width() / 2 ? Left : Right) == key)
        click(key);
}

QSize ZSoftKey::sizeHint() const
{
    return QSize(ZScreen::width(), ZScreen::softKeyBarHeight());
}

void ZSoftKey::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(0x3a, 0x46, 0x55));
    gradient.setColorAt(1.0, QColor(0x1c, 0x24, 0x2e));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0x55, 0x63, 0x74));
    painter.drawLine(0, 0, width(), 0);
}

void ZSoftKey::updateDumpText()
{
    ZHeadless::setDumpText(this, QStringLiteral("[%1] ... [%2]").arg(text(Left).trimmed(), text(Right).trimmed()));
}
