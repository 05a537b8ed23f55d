#ifndef ZLETTERPAD_H
#define ZLETTERPAD_H

#include <QPointer>
#include <QWidget>

class QLineEdit;

// The phone's own letters on the screen, for a search field on a touch panel that has no
// keyboard: the alphabet of the display language, a space, a backspace and a key that ends the
// typing. Its keys never take the focus, so the field keeps it.
class ZLetterPad : public QWidget
{
    Q_OBJECT
public:
    explicit ZLetterPad(QLineEdit *target, QWidget *parent = nullptr);

    // The letters offered in a language, in the order shown.
    static QStringList letters(const QString &languageCode);
    // Whether a field needs this pad: VYN_LETTER_PAD=on or off decides; otherwise on a phone's
    // panel whose compositor offers no on-screen keyboard to Qt (its text-input protocols).
    static bool wanted();

signals:
    // The key that ends the typing.
    void done();

private:
    void type(const QString &text);

    QPointer<QLineEdit> m_target;
};

#endif
