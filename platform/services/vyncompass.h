#ifndef VYNCOMPASS_H
#define VYNCOMPASS_H

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

// The phone's compass, from iio-sensor-proxy ("net.hadess.SensorProxy" on the system bus):
// claimed while this object lives, its heading in degrees clockwise from north. Only with
// VYN_PHONE=system; without the service, or without a compass, there is no heading.
class VynCompass : public QObject
{
    Q_OBJECT
public:
    explicit VynCompass(QObject *parent = nullptr);
    ~VynCompass() override;

    // The service has a compass and it is claimed.
    bool isAvailable() const { return m_claimed; }
    // 0 <= heading < 360; none before the first reading or when the sensor does not know.
    std::optional<double> heading() const { return m_heading; }

signals:
    void changed();

private slots:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void probe(int pathIndex);
    void claim(int interfaceIndex);
    void apply(const QVariantMap &properties);

    QDBusConnection m_bus;
    QString m_path;
    QString m_claimInterface;
    bool m_claimed = false;
    std::optional<double> m_heading;
};

#endif
