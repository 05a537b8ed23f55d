/*
 * Looks a city up by name in the device's city table, reading the file afresh at each call. lookUp
 * compares only the text before each line's first comma, and parseLine splits the remaining fields
 * of the matching line alone into the public record. The two-string lookUp runs the same search
 * and hands back only the position texts.
 */
#include "citytable.h"

#include <vyndevice.h>

#include <QTextStream>

// m_path is declared before m_file, so it is set first and can feed m_file's host path.
CityTable::CityTable()
    : m_path(QStringLiteral("/usr/SYSqtapp/homescreen/az_timezone.cfg"))
    , m_file(VynDevice::hostPath(m_path))
{
}

void CityTable::parseLine(const QString &line)
{
    QString rest = line;
    QString *const fields[] = { &record.name, &record.gmtOffsetText, &record.countryCode, &record.zoneId,
                                &record.population, &record.latitudeText };
    int counter = 1;
    for (;;) {
        const int comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0)
            break;
        if (counter <= 6)
            *fields[counter - 1] = rest.left(comma);
        int next = comma + 1;
        while (next < rest.size() && rest.at(next) == QLatin1Char(' '))
            ++next;
        rest = rest.mid(next);
        ++counter;
    }
    // The text after the last comma is the longitude, and fields after the sixth comma are
    // dropped, so "A,B" sets the name to A and the longitude to B.
    record.longitudeText = rest;
}

bool CityTable::lookUp(const QString &cityName, QString &latitude, QString &longitude)
{
    latitude = QString();
    longitude = QString();
    CityRecord found;
    if (!lookUp(cityName, found))
        return false;
    latitude = found.latitudeText;
    longitude = found.longitudeText;
    return true;
}

bool CityTable::lookUp(const QString &cityName, CityRecord &found)
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&m_file);
    bool matched = false;
    QString line;
    while (stream.readLineInto(&line)) {
        const int comma = line.indexOf(QLatin1Char(','));
        record.name = comma < 0 ? line : line.left(comma);
        if (record.name == cityName) {
            parseLine(line);
            found = record;
            matched = true;
            break;
        }
    }
    m_file.close();
    return matched;
}
