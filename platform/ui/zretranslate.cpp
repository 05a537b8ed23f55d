/*
 * Watches one widget for LanguageChange and runs the callback once from the event loop after a
 * burst of them; m_pending merges the burst into one queued call.
 */
#include "zretranslate.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

ZRetranslate::ZRetranslate(QWidget *widget, std::function<void()> retranslate)
    : QObject(widget)
    , m_retranslate(std::move(retranslate))
{
    widget->installEventFilter(this);
}

bool ZRetranslate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !m_pending) {
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            m_retranslate();
        });
    }
    return QObject::eventFilter(watched, event);
}
