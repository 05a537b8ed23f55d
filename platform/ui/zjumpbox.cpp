#include "zjumpbox.h"
#include "zheadless.h"
#include "zletterpad.h"
#include "zresource.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The moment within which the same key again takes the next letter.
const int tapPauseMs = 1000;

QString keyLetters(int digit)
{
    static const char *const latin[10] = { " ", "-'.", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz" };
    // Turkish letters after the Latin ones of the same key, so that these keep their taps.
    static const char *const turkish[10] = { " ", "-'.", "abcç", "def", "ghiığ", "jkl", "mnoö", "pqrsş", "tuvü", "wxyz" };
    // The Arabic keypad's letters, key by key.
    static const char *const arabic[10] = { " ", "-'.", "بتثة", "اأإآءؤئ", "سشصض", "دذرز", "جحخ", "نهويى", "فقكلم", "طظعغ" };
    // Persian and Urdu keypads: the Arabic keys, each letter of their own beside the one it
    // is drawn from (پ by ب, ک گ by ك), in the order of their alphabets.
    static const char *const persian[10] = { " ", "-'.", "بپتث", "اآءئؤ", "سشصض", "دذرزژ", "جچحخ", "نوهی", "فقکگلم", "طظعغ" };
    static const char *const urdu[10] = { " ", "-'.", "بپتٹث", "اآءئؤ", "سشصض", "دڈذرڑزژ", "جچحخ", "نںوہھیے", "فقکگلم", "طظعغ" };
    const QString language = ZResource::languageCode().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    const char *const *keys = latin;
    if (language == QLatin1String("ar"))
        keys = arabic;
    else if (language == QLatin1String("fa"))
        keys = persian;
    else if (language == QLatin1String("ur"))
        keys = urdu;
    else if (language == QLatin1String("tr"))
        keys = turkish;
    return QString::fromUtf8(keys[digit]);
}

} // namespace

ZJumpBox::ZJumpBox(const QString &label, QWidget *parent, int maxLength, int skinWidgetClass, const char *name)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_edit(new QLineEdit(this))
    , m_skinWidgetClass(skinWidgetClass)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // The field's line, and under it the letter pad when one is needed.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *layout = new QHBoxLayout;
    column->addLayout(layout);
    layout->setContentsMargins(8, 3, 8, 3);
    layout->setSpacing(2);
    layout->addWidget(m_label);
    layout->addWidget(m_edit, 1);
    m_edit->setMaxLength(qMax(1, maxLength));
    m_edit->installEventFilter(this);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xdd, 0xe6, 0xee));
    setPalette(colours);
    connect(m_edit, &QLineEdit::textChanged, this, &ZJumpBox::textEdited);
    ZHeadless::setDumpText(this, QStringLiteral("%1[%2]").arg(label, QString()));
    hide();
}

ZJumpBox::~ZJumpBox() = default;

QLineEdit *ZJumpBox::getLineEdit() const
{
    return m_edit;
}

QString ZJumpBox::text() const
{
    return m_edit->text();
}

int ZJumpBox::skinWidgetClass() const
{
    return m_skinWidgetClass;
}

void ZJumpBox::activate(QKeyEvent *event)
{
    // The window's focus widget, whether or not the window is active just now.
    QWidget *focus = window()->focusWidget();
    if (focus && focus != m_edit)
        m_previousFocus = focus;
    else if (!m_previousFocus && parentWidget())
        m_previousFocus = parentWidget();
    m_hideByCSK = false;
    m_edit->blockSignals(true);
    m_edit->clear();
    m_edit->blockSignals(false);
    show();
    m_edit->setFocus();
    m_lastTapKey = 0;
    if (event && !multiTap(event) && !event->text().isEmpty())
        m_edit->insert(event->text());
}

void ZJumpBox::setMultiTap(bool on)
{
    m_multiTap = on;
    m_lastTapKey = 0;
}

bool ZJumpBox::multiTap(const QKeyEvent *event)
{
    if (!m_multiTap || event->key() < Qt::Key_0 || event->key() > Qt::Key_9
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (event->isAutoRepeat())
        return true;
    const QString letters = keyLetters(event->key() - Qt::Key_0);
    const bool again = event->key() == m_lastTapKey && m_lastTap.isValid() && m_lastTap.elapsed() < tapPauseMs
            && !m_edit->text().isEmpty();
    if (again) {
        m_tapIndex = (m_tapIndex + 1) % letters.size();
        // The letter before the cursor becomes the key's next one.
        m_edit->backspace();
    } else {
        m_tapIndex = 0;
    }
    m_edit->insert(letters.at(m_tapIndex));
    m_lastTapKey = event->key();
    m_lastTap.start();
    return true;
}

void ZJumpBox::setTouchEntry(bool on)
{
    m_touchEntry = on;
    if (!on) {
        showPad(false);
        return;
    }
    QWidget *focus = window()->focusWidget();
    if (focus && focus != m_edit)
        m_previousFocus = focus;
    show();
}

bool ZJumpBox::isTouchEntry() const
{
    return m_touchEntry;
}

QWidget *ZJumpBox::letterPad() const
{
    return m_pad;
}

void ZJumpBox::showPad(bool show)
{
    if (show && !m_pad) {
        m_pad = new ZLetterPad(m_edit, this);
        static_cast<QVBoxLayout *>(layout())->addWidget(m_pad);
        // Done: the typing ends and the list has the keys again.
        connect(m_pad, &ZLetterPad::done, this, [this] {
            showPad(false);
            if (m_previousFocus)
                m_previousFocus->setFocus();
        });
    }
    if (m_pad)
        m_pad->setVisible(show);
}

bool ZJumpBox::isHideByCSK() const
{
    return m_hideByCSK;
}

void ZJumpBox::setModalEditing(bool on)
{
    m_modalEditing = on;
}

bool ZJumpBox::isModalEditing() const
{
    return m_modalEditing;
}

void ZJumpBox::textEdited(const QString &text)
{
    ZHeadless::setDumpText(this, QStringLiteral("%1[%2]").arg(m_label->text(), text));
    emit sigTextChanged(text);
    if (text.isEmpty())
        emit clearAllText();
}

void ZJumpBox::handBack(QKeyEvent *event, bool moveFocus)
{
    QWidget *target = m_previousFocus;
    if (!target)
        return;
    if (moveFocus)
        target->setFocus();
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat());
    QApplication::sendEvent(target, &copy);
}

bool ZJumpBox::eventFilter(QObject *watched, QEvent *event)
{
    // A finger in the field: the letter pad, where the system has no keyboard to show.
    if (watched == m_edit && m_touchEntry && event->type() == QEvent::FocusIn)
        showPad(ZLetterPad::wanted());
    // A finger on the list ends the typing; another window coming up over this one does not.
    if (watched == m_edit && m_touchEntry && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            showPad(false);
    }
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (multiTap(key))
        return true;
    // Any other key ends a letter: the same number key next starts a new one.
    m_lastTapKey = 0;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (key->isAutoRepeat())
            return true;
        m_hideByCSK = true;
        if (m_touchEntry)
            showPad(false);
        else
            hide();
        handBack(key, true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The list moves under the box; typing goes on.
        handBack(key, false);
        return true;
    case Qt::Key_Escape:
        // The Clear key clears the box and closes it, as emptying it by hand does; it must not
        // reach the screen behind, where it would close the screen.
        if (key->isAutoRepeat())
            return true;
        m_edit->clear();
        ZHeadless::setDumpText(this, QStringLiteral("%1[]").arg(m_label->text()));
        if (m_touchEntry)
            showPad(false);
        else
            hide();
        if (m_previousFocus)
            m_previousFocus->setFocus();
        emit clearAllText();
        return true;
    default:
        return false;
    }
}
