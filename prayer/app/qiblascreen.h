#ifndef QIBLASCREEN_H
#define QIBLASCREEN_H

#include "detailscreen.h"
#include "overlayscreen.h"

#include <qibla.h>

#include <optional>

class CompassRose;
class VynCompass;
class ZDetailItem;

// The Qibla screen: a compass rose with the direction of the Kaaba from the stored city, the
// bearing from true north and the distance. Where the phone has a compass the rose turns with
// the phone; without one the screen says to turn the phone to the bearing.
class QiblaScreen : public OverlayScreen
{
    Q_OBJECT
public:
    explicit QiblaScreen(QWidget *parent = nullptr, const char *name = nullptr);
    ~QiblaScreen() override;

    static QString title();
    // Shown over the calling screen until Back.

    // Where the arrow points on the screen, degrees clockwise from its top; the bearing itself
    // when no heading is known.
    double arrowAngle() const;
    bool followsCompass() const;

public slots:
    void refresh();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    DetailScreen m_frame;
    CompassRose *m_rose = nullptr;
    ZDetailItem *m_direction = nullptr;
    ZDetailItem *m_distance = nullptr;
    ZDetailItem *m_hint = nullptr;
    VynCompass *m_compass = nullptr;
    Qibla m_qibla;
};

#endif
