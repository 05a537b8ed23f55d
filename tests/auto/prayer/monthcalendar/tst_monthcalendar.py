#!/usr/bin/python3
'''prayertimes --month in text, csv, json and ics: the same minutes in each, and the iCalendar
file, read by python3-icalendar, has one event a prayer at the instant the text gives, in the
city's zone as the file's own VTIMEZONE describes it (across a daylight-saving switch too).

    tst_monthcalendar.py PRAYERTIMES
'''

import csv
import datetime
import io
import json
import os
import shlex
import subprocess
import sys
import tempfile
import zoneinfo

import icalendar

PRAYERS = ['fajr', 'dhuhr', 'asr', 'maghrib', 'ishaa']
COLUMNS = ['fajr', 'sunrise', 'dhuhr', 'asr', 'maghrib', 'ishaa']
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print('FAIL:', text, flush=True)


def run(tool, root, *arguments):
    command = shlex.split(os.environ.get('VYN_EXEC_WRAPPER', '')) + [tool, *arguments]
    result = subprocess.run(command, env=dict(os.environ, VYN_DEVICE_ROOT=root), capture_output=True, check=False)
    if result.returncode != 0:
        sys.exit('%s: exit %d: %s' % (' '.join(arguments), result.returncode, result.stderr.decode()))
    return result.stdout.decode('utf-8')


def text_days(text):
    '''date -> {time name: "HH:MM" or None} from the text table.'''
    days = {}
    for line in text.splitlines():
        if line.startswith('#') or line.startswith('Date'):
            continue
        fields = line.split()
        days[fields[0]] = {name: (None if value == '--:--' else value) for name, value in zip(COLUMNS, fields[1:7])}
    return days


def check_month(tool, root, city, month, zone_name, days_in_month):
    zone = zoneinfo.ZoneInfo(zone_name)
    base = ['--city', city, '--month', month]
    days = text_days(run(tool, root, *base))
    check(len(days) == days_in_month, '%s %s: %d days in the text' % (city, month, len(days)))

    rows = list(csv.DictReader(io.StringIO(run(tool, root, *base, '--format', 'csv'))))
    check(len(rows) == days_in_month, '%s: %d csv rows' % (city, len(rows)))
    for row in rows:
        for name in COLUMNS:
            check((row[name] or None) == days[row['date']][name], '%s csv %s %s' % (city, row['date'], name))

    document = json.loads(run(tool, root, *base, '--format', 'json'))
    check(document.get('zone') == zone_name, '%s json zone %s' % (city, document.get('zone')))
    for day in document['days']:
        for name in COLUMNS:
            check(day[name] == days[day['date']][name], '%s json %s %s' % (city, day['date'], name))

    calendar = icalendar.Calendar.from_ical(run(tool, root, *base, '--format', 'ics'))
    zones = calendar.walk('VTIMEZONE')
    check(len(zones) == 1 and str(zones[0]['TZID']) == zone_name, '%s: one VTIMEZONE of %s' % (city, zone_name))
    own_zone = zones[0].to_tz()
    events = calendar.walk('VEVENT')
    expected = sum(1 for day in days.values() for name in PRAYERS if day[name])
    check(len(events) == expected, '%s: %d events, %d prayers' % (city, len(events), expected))
    check(len(events) == days_in_month * 5, '%s: %d events for %d days' % (city, len(events), days_in_month))
    seen = set()
    for event in events:
        start = event['DTSTART']
        check(start.params.get('TZID') == zone_name, '%s: an event without its TZID' % city)
        wall = start.dt.replace(tzinfo=None)
        # The instant by the file's own zone description, and by the system's zone database.
        instant = own_zone.localize(wall).astimezone(datetime.timezone.utc)
        uid = str(event['UID'])
        date = datetime.date(int(uid[0:4]), int(uid[4:6]), int(uid[6:8]))
        name = uid.split('-')[1]
        seen.add((date, name))
        clock = days[date.isoformat()][name]
        hour, minute = map(int, clock.split(':'))
        printed = datetime.datetime(date.year, date.month, date.day, hour, minute, tzinfo=zone)
        check(instant == printed.astimezone(datetime.timezone.utc),
              '%s %s %s: %s in the file, %s printed' % (city, date, name, instant, printed))
        summary = str(event['SUMMARY'])
        friday_noon = name == 'dhuhr' and date.weekday() == 4
        check(summary == ("Jumu'ah" if friday_noon else name.capitalize()), '%s %s: %s' % (city, date, summary))
    check(len(seen) == len(events), '%s: events repeated' % city)


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        check_month(tool, root, 'Mecca', '2024-03', 'Asia/Riyadh', 31)
        # Summer time starts on 31 March: the last day's times are an hour later on the clock.
        check_month(tool, root, 'London', '2024-03', 'Europe/London', 31)
        check_month(tool, root, 'Sydney', '2024-04', 'Australia/Sydney', 30)
    if failures:
        sys.exit('%d failures' % len(failures))
    print('PASS')


main()
