#ifndef ZRETRANSLATE_H
#define ZRETRANSLATE_H

#include <QObject>

#include <functional>

class QWidget;

// Runs a screen's retranslation once per language change, while the screen is open. One
// LanguageChange comes per translation file loaded, so the texts are read again once they are
// all in. Owned by the widget it watches.
class ZRetranslate : public QObject
{
public:
    ZRetranslate(QWidget *widget, std::function<void()> retranslate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_retranslate;
    bool m_pending = false;
};

#endif
