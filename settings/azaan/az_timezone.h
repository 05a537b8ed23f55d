#ifndef AZ_TIMEZONE_H
#define AZ_TIMEZONE_H

#include <zkbmainwidget.h>

#include <QList>
#include <QStringList>

class AzaanSettings;
class QVBoxLayout;
class WORLDCLOCK_Service;
class ZJumpBox;
class ZListBox;
struct WORLDCLOCK_CityInfo;

// The city picker: every world-clock city with its GMT offset, in collation order, the stored
// city checked. Typing opens a find box that jumps to the first city at or after the text, both
// compared in their search form; Select (or Return) stores the city, Cancel does not; exec
// returns 1 either way.
class AZ_TimeZone : public ZKbMainWidget
{
    Q_OBJECT
public:
    // One row: the text shown, the untranslated name the city is stored under, and the text
    // shown in its search form (the order of the rows).
    struct CityEntry
    {
        QString display;
        QString name;
        QString key;
    };

    explicit AZ_TimeZone(QWidget *parent = nullptr);
    ~AZ_TimeZone() override;

    int exec();
    void done(int result);

    // "+5:30", "-3:30", "+0"; empty for hours outside -12 to 13.
    static QString offsetText(const WORLDCLOCK_CityInfo &info);
    // A text as the search compares it in a language. Turkish: I is the capital of ı, İ that of
    // i. Persian and Urdu: the Arabic yeh, alef maksura and kaf are the language's ی and ک (and
    // in Urdu the Arabic heh is ہ), since names and keyboards use either. Else the text itself.
    static QString searchForm(const QString &text, const QString &languageCode);

    const QList<CityEntry> &entries() const;
    ZListBox *listBox() const;
    ZJumpBox *jumpBox() const;
    bool isInLoop() const;

public slots:
    void slotSelect();
    void slotCancel();
    void slotTimeZoneDataChanged();
    void slotTextChanged(const QString &text);
    void slotClearAllText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    QString displayText(const QString &cityName) const;
    void ensureFindBox();
    void openFindBox(QKeyEvent *event);

    WORLDCLOCK_Service *worldClock;
    AzaanSettings *settings;
    QString currentCity;
    QStringList cityNames;
    QList<CityEntry> displayList;
    QWidget *box;
    QVBoxLayout *boxLayout;
    ZListBox *list;
    ZJumpBox *findBox = nullptr;
    int result = 0;
    bool inLoop = false;
    bool findOpenedByKey = false;
};

#endif
