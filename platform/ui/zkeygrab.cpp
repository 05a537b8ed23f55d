#include "zkeygrab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QWidget>

namespace {

// On the application object only while a grab is held: no cost for the rest of the time.
class KeyRedirect : public QObject
{
public:
    QList<QPointer<QWidget>> windows;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
            return false;
        QWidget *owner = nullptr;
        for (auto it = windows.crbegin(); it != windows.crend() && !owner; ++it) {
            if (*it && (*it)->isVisible())
                owner = *it;
        }
        auto *target = static_cast<QWidget *>(watched);
        if (!owner || target->window() == owner->window())
            return false;
        QWidget *receiver = owner->focusWidget() ? owner->focusWidget() : owner;
        const auto *key = static_cast<QKeyEvent *>(event);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QApplication::sendEvent(receiver, &copy);
        return true;
    }
};

KeyRedirect *redirect = nullptr;

} // namespace

ZKeyGrab::ZKeyGrab(QWidget *window)
    : m_window(window ? window->window() : nullptr)
{
    if (!m_window || !QCoreApplication::instance())
        return;
    if (!redirect) {
        redirect = new KeyRedirect;
        QCoreApplication::instance()->installEventFilter(redirect);
    }
    redirect->windows.append(m_window);
}

ZKeyGrab::~ZKeyGrab()
{
    if (!redirect)
        return;
    if (m_window) {
        const int at = redirect->windows.lastIndexOf(m_window);
        if (at >= 0)
            redirect->windows.removeAt(at);
    }
    // Windows deleted while grabbing leave empty entries.
    redirect->windows.removeAll(QPointer<QWidget>());
    if (redirect->windows.isEmpty()) {
        delete redirect;
        redirect = nullptr;
    }
}
