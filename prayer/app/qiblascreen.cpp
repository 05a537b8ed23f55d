#include "qiblascreen.h"

#include <azaansettings.h>
#include <prayertimecalculator.h>
#include <util_datetime.h>
#include <vyncompass.h>
#include <worldclock_service.h>
#include <zdetailitem.h>
#include <zheadless.h>
#include <zresource.h>
#include <zscreen.h>
#include <zsoftkey.h>

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#define SCREEN_TEXT(id, fallback) ZResource::text("QiblaScreen", id, fallback)

// The rose: north and the other points turned by the phone's heading, the Qibla arrow at its
// bearing, the Kaaba's mark at the arrow's head.
class CompassRose : public QWidget
{
public:
    explicit CompassRose(QWidget *parent)
        : QWidget(parent)
    {
        setMinimumHeight(side);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void set(double north, std::optional<double> arrow, const QStringList &points)
    {
        m_north = north;
        m_arrow = arrow;
        m_points = points;
        ZHeadless::setDumpText(this, arrow ? QStringLiteral("rose: north at %1, Qibla at %2")
                                                     .arg(qRound(north) % 360).arg(qRound(*arrow) % 360)
                                           : QStringLiteral("rose: north at %1").arg(qRound(north) % 360));
        update();
    }

    QSize sizeHint() const override { return { side, side }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(width() / 2.0, height() / 2.0);
        const double radius = qMin(width(), height()) / 2.0 - 4;
        const QColor ink = palette().color(QPalette::WindowText);
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawEllipse(centre, radius, radius);

        painter.save();
        painter.translate(centre);
        painter.rotate(m_north);
        for (int tick = 0; tick < 36; ++tick) {
            const double inner = tick % 9 == 0 ? radius - 9 : radius - 4;
            painter.drawLine(QPointF(0, -inner), QPointF(0, -radius));
            painter.rotate(10);
        }
        // The points' letters, upright whatever the turn.
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        for (int point = 0; point < 4 && point < m_points.size(); ++point) {
            const double angle = (m_north + point * 90) * M_PI / 180;
            const QPointF at(std::sin(angle) * (radius - 18), -std::cos(angle) * (radius - 18));
            painter.save();
            painter.rotate(-m_north);
            painter.setPen(point == 0 ? QColor(0xc0, 0x30, 0x30) : ink);
            painter.drawText(QRectF(at.x() - 10, at.y() - 8, 20, 16), Qt::AlignCenter, m_points.at(point));
            painter.restore();
        }
        painter.restore();

        if (m_arrow) {
            painter.save();
            painter.translate(centre);
            painter.rotate(*m_arrow);
            const QColor gold(0xc8, 0x96, 0x1e);
            QPainterPath arrow;
            arrow.moveTo(0, -(radius - 22));
            arrow.lineTo(7, -(radius - 36));
            arrow.lineTo(2, -(radius - 36));
            arrow.lineTo(2, 10);
            arrow.lineTo(-2, 10);
            arrow.lineTo(-2, -(radius - 36));
            arrow.lineTo(-7, -(radius - 36));
            arrow.closeSubpath();
            painter.setPen(Qt::NoPen);
            painter.setBrush(gold);
            painter.drawPath(arrow);
            // The Kaaba: a small dark square at the arrow's head.
            painter.setBrush(QColor(0x20, 0x20, 0x20));
            painter.drawRect(QRectF(-5, -(radius - 6) - 5, 10, 10));
            painter.restore();
        }
    }

private:
    static constexpr int side = 112;
    double m_north = 0;
    std::optional<double> m_arrow;
    QStringList m_points;
};

QiblaScreen::QiblaScreen(QWidget *parent, const char *name)
    : OverlayScreen(parent, name)
{
    m_frame.begin(this, title());
    m_rose = new CompassRose(this);
    m_frame.addWidget(m_rose);
    m_direction = m_frame.addRow(QString(), QString());
    m_distance = m_frame.addRow(QString(), QString());
    m_hint = m_frame.addRow(QString(), QString());
    m_frame.finish(RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    m_compass = new VynCompass(this);
    connect(m_compass, &VynCompass::changed, this, &QiblaScreen::refresh);
    refresh();
}

QiblaScreen::~QiblaScreen() = default;

QString QiblaScreen::title()
{
    return SCREEN_TEXT("TXT_RID_HEADER_QIBLA", "Qibla");
}

void QiblaScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        slotBack();
        return;
    }
    ZKbMainWidget::keyPressEvent(event);
}

bool QiblaScreen::followsCompass() const
{
    return m_compass->heading().has_value() && m_qibla.kind == Qibla::Case::Bearing;
}

double QiblaScreen::arrowAngle() const
{
    const double heading = m_compass->heading().value_or(0);
    return std::fmod(m_qibla.degrees - heading + 360, 360);
}

void QiblaScreen::refresh()
{
    setAppTitle(title());
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const PrayerLocation location = calculator.location();
    const AzaanSettings *settings = AzaanSettings::instance();
    const WORLDCLOCK_Service *worldClock = WORLDCLOCK_Service::getInstance();
    const QString city = worldClock ? worldClock->translateCityName(settings->getCity()) : settings->getCity();

    const QStringList points { SCREEN_TEXT("TXT_RID_POINT_NORTH", "N"), SCREEN_TEXT("TXT_RID_POINT_EAST", "E"),
                               SCREEN_TEXT("TXT_RID_POINT_SOUTH", "S"), SCREEN_TEXT("TXT_RID_POINT_WEST", "W") };
    if (!location.known) {
        m_qibla = Qibla();
        m_rose->set(0, std::nullopt, points);
        m_direction->setTitle(city);
        m_direction->clearTextRows();
        m_direction->appendTextRow(SCREEN_TEXT("TXT_RID_QIBLA_NO_CITY", "City not found"));
        m_distance->setVisible(false);
        m_hint->setVisible(false);
        return;
    }
    m_qibla = Qibla::from(location.latitude, location.longitude);
    const std::optional<double> heading = m_compass->heading();
    const double north = heading ? std::fmod(360 - *heading, 360) : 0;

    const QString degrees = UTIL_DateTime::localeDigits(QString::number(qRound(m_qibla.degrees) % 360));
    m_direction->setTitle(city);
    m_direction->clearTextRows();
    m_distance->setVisible(true);
    m_hint->setVisible(true);
    m_distance->setTitle(SCREEN_TEXT("TXT_RID_QIBLA_DISTANCE_TITLE", "Distance"));
    m_distance->clearTextRows();
    m_distance->appendTextRow(UTIL_DateTime::localeDigits(
            SCREEN_TEXT("FMT_RID_QIBLA_DISTANCE", "%1 km to the Kaaba").arg(QLocale().toString(qRound(m_qibla.kilometres)))));
    m_hint->clearTextRows();
    switch (m_qibla.kind) {
    case Qibla::Case::Bearing:
        m_direction->appendTextRow(
                UTIL_DateTime::localeDigits(SCREEN_TEXT("FMT_RID_QIBLA_BEARING", "%1° from true north").arg(degrees)));
        m_rose->set(north, arrowAngle(), points);
        m_hint->setTitle(heading ? SCREEN_TEXT("TXT_RID_QIBLA_COMPASS", "The rose turns with the phone")
                                 : SCREEN_TEXT("TXT_RID_QIBLA_NO_COMPASS", "No compass"));
        m_hint->appendTextRow(heading ? SCREEN_TEXT("TXT_RID_QIBLA_FACE_ARROW", "Face where the arrow points")
                                      : UTIL_DateTime::localeDigits(SCREEN_TEXT("FMT_RID_QIBLA_TURN",
                                                                                "Turn the phone to %1° from north")
                                                                            .arg(degrees)));
        break;
    case Qibla::Case::AtKaaba:
    case Qibla::Case::Antipode:
        m_direction->appendTextRow(SCREEN_TEXT("TXT_RID_QIBLA_EVERY_DIRECTION", "Every direction"));
        m_rose->set(north, std::nullopt, points);
        m_hint->setVisible(false);
        break;
    case Qibla::Case::Pole:
        m_direction->appendTextRow(SCREEN_TEXT("TXT_RID_QIBLA_POLE", "No direction from north at a pole"));
        m_rose->set(north, std::nullopt, points);
        m_hint->setVisible(false);
        break;
    }
}

void QiblaScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_rose)
        refresh();
    ZKbMainWidget::changeEvent(event);
}
