#ifndef PRAYERROWITEM_H
#define PRAYERROWITEM_H

#include <zdetailitem.h>

// A row of the Prayer Times list that can stand out as the next prayer.
class PrayerRowItem : public ZDetailItem
{
    Q_OBJECT
public:
    explicit PrayerRowItem(ZDetailView *parent = nullptr);

    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_highlighted = false;
};

#endif
