#ifndef ZJUMPBOX_H
#define ZJUMPBOX_H

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class ZLetterPad;

// The incremental-search field of a list: a label and a short line edit. activate shows it,
// gives it the focus and types the key that opened it. Every change of the text is reported by
// sigTextChanged; editing it back to empty reports clearAllText. The centre key (Return)
// hides the box, hands the focus back and passes that key on to the widget that had it,
// after which isHideByCSK is true. Up and Down go to that widget too, the box keeping the focus.
class ZJumpBox : public QWidget
{
    Q_OBJECT
public:
    explicit ZJumpBox(const QString &label, QWidget *parent = nullptr, int maxLength = 9,
                      int skinWidgetClass = 0, const char *name = nullptr);
    ~ZJumpBox() override;

    QLineEdit *getLineEdit() const;
    QString text() const;
    int skinWidgetClass() const;

    void activate(QKeyEvent *event = nullptr);
    bool isHideByCSK() const;
    // The handset's modal editing of the line edit; kept as a flag.
    void setModalEditing(bool on);
    bool isModalEditing() const;
    // The number keys type letters as a keypad phone does: 2 "abc" ... 9 "wxyz" (the keypad of
    // the display language in Arabic, Persian, Urdu and Turkish), the same key again within a
    // moment taking the next letter; 0 is a space, 1 a hyphen, apostrophe or full stop.
    void setMultiTap(bool on);
    // On a touch panel: the box stays on the screen, empty, for a finger to tap into; the
    // centre and clear keys end the typing without taking it away. Where the system offers no
    // on-screen keyboard the phone's letter pad shows under it while it has the focus.
    void setTouchEntry(bool on);
    bool isTouchEntry() const;
    QWidget *letterPad() const;

signals:
    void sigTextChanged(const QString &text);
    void clearAllText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void textEdited(const QString &text);

private:
    void handBack(QKeyEvent *event, bool moveFocus);
    // A number key typed by multi-tap; false for any other key.
    bool multiTap(const QKeyEvent *event);
    void showPad(bool show);

    QLabel *m_label;
    QLineEdit *m_edit;
    int m_skinWidgetClass;
    bool m_hideByCSK = false;
    bool m_modalEditing = false;
    bool m_multiTap = false;
    bool m_touchEntry = false;
    ZLetterPad *m_pad = nullptr;
    int m_lastTapKey = 0;
    int m_tapIndex = 0;
    QElapsedTimer m_lastTap;
    QPointer<QWidget> m_previousFocus;
};

#endif
