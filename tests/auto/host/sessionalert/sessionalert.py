#!/usr/bin/python3
'''The call to prayer in the phone's session.

The session (cage with a headless output) starts on private session and system buses with a
notification server and feedbackd mocked on the session bus. Once the home screen has
registered Dhuhr's alert, the device clock is set three seconds before it: the session's alarm
daemon fires it, prayer_app starts and shows the alert, plays its sound (written to a log),
sends one notification and asks feedbackd once. A signal to the session script then ends the
whole session.

    sessionalert.py SESSION_SCRIPT BIN_DIR WORK_DIR
'''

import datetime
import os
import signal
import subprocess
import sys
import time

import dbus
import dbusmock
from dbusmock import DBusTestCase

session_script, bin_dir, work = sys.argv[1:4]
root = os.path.join(work, 'root')
player_log = os.path.join(work, 'player.log')
session_log_path = os.path.join(work, 'session.log')


def fail(text):
    print('FAIL:', text, flush=True)
    try:
        with open(session_log_path, encoding='utf-8', errors='replace') as log:
            print(log.read()[-6000:])
    except OSError:
        pass
    sys.exit(1)


def wait_for(what, check, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.2)
    fail('no ' + what + ' within %d s' % seconds)


def ctl(*args):
    env = dict(os.environ, VYN_DEVICE_ROOT=root)
    return subprocess.run([os.path.join(bin_dir, 'vyn-ctl'), *args], env=env, check=True,
                          capture_output=True, text=True).stdout


def set_clock(local):
    # A running clock: the offset from the real one.
    ctl('clock', '%+d' % round(local.timestamp() - time.time()))


def prayer_alarm():
    # The Azaan view's alarm, the only one on this device root.
    for line in ctl('alarms').splitlines():
        return datetime.datetime.fromisoformat(line.split('\t')[0].replace('Z', '+00:00'))
    return None


def session_processes():
    '''Processes still running on this device root, but for this script.'''
    found = []
    marker = ('VYN_DEVICE_ROOT=' + root).encode()
    for pid in os.listdir('/proc'):
        if not pid.isdigit() or int(pid) == os.getpid():
            continue
        try:
            with open('/proc/%s/environ' % pid, 'rb') as environ:
                if marker in environ.read().split(b'\0'):
                    with open('/proc/%s/cmdline' % pid, 'rb') as cmdline:
                        found.append(cmdline.read().replace(b'\0', b' ').decode(errors='replace'))
        except OSError:
            pass
    return found


DBusTestCase.start_session_bus()
# An empty system bus of its own: the machine's services are never asked.
DBusTestCase.start_system_bus()
notifications, notifications_mock = DBusTestCase.spawn_server_template(
    'notification_daemon', {}, stdout=subprocess.DEVNULL)
feedbackd = DBusTestCase.spawn_server('org.sigxcpu.Feedback', '/org/sigxcpu/Feedback', 'org.sigxcpu.Feedback',
                                      stdout=subprocess.DEVNULL)
feedback_mock = dbus.SessionBus().get_object('org.sigxcpu.Feedback', '/org/sigxcpu/Feedback')
feedback_mock.AddMethod('org.sigxcpu.Feedback', 'TriggerFeedback', 'ssa{sv}i', 'u', 'ret = dbus.UInt32(7)',
                        dbus_interface=dbusmock.MOCK_IFACE)


def calls(mock, method):
    return [call[1:] for call in mock.GetCalls(dbus_interface=dbusmock.MOCK_IFACE) if call[1] == method]


subprocess.run([os.path.join(bin_dir, 'vyn-device'), '--root', root, 'install-image'], check=True,
               stdout=subprocess.DEVNULL)
os.makedirs(os.path.join(root, 'setup'), exist_ok=True)
with open(os.path.join(root, 'setup', 'qd_azaan_hs.cfg'), 'w', encoding='utf-8') as settings:
    settings.write('[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_ALERT=3\nHGM_HSA_CITY=Abu Dhabi\n')
# Late morning in Abu Dhabi, before Dhuhr (12:32 on this day).
set_clock(datetime.datetime(2024, 3, 11, 11, 50, tzinfo=datetime.timezone(datetime.timedelta(hours=4))))

environment = dict(os.environ, VYN_ALERT_PLAYER_LOG=player_log, WLR_BACKENDS='headless', WLR_RENDERER='pixman',
                   WLR_LIBINPUT_NO_DEVICES='1')
with open(session_log_path, 'w', encoding='utf-8') as session_log:
    session = subprocess.Popen(['bash', session_script, '--bin', bin_dir, '--root', root], env=environment,
                               stdout=session_log, stderr=subprocess.STDOUT)
try:
    alarm = None

    def registered():
        global alarm  # pylint: disable=global-statement
        alarm = prayer_alarm()
        return alarm is not None
    wait_for("prayer alarm registered by the session's home screen", registered, 90)
    print('alarm registered for', alarm.isoformat(), flush=True)
    set_clock(alarm - datetime.timedelta(seconds=3))

    wait_for('notification', lambda: calls(notifications_mock, 'Notify'), 90)
    wait_for('feedback', lambda: calls(feedback_mock, 'TriggerFeedback'), 30)
    wait_for('alert sound', lambda: os.path.exists(player_log) and os.path.getsize(player_log) > 0, 30)
    time.sleep(2)
    notified = calls(notifications_mock, 'Notify')
    fed = calls(feedback_mock, 'TriggerFeedback')
    print('notifications:', [str(call[1][3]) + ' / ' + str(call[1][4]) for call in notified], flush=True)
    print('feedback:', [str(call[1][1]) for call in fed], flush=True)
    if len(notified) != 1:
        fail('%d notifications, not one' % len(notified))
    if len(fed) != 1:
        fail('%d feedback requests, not one' % len(fed))
    with open(session_log_path, encoding='utf-8', errors='replace') as log:
        text = log.read()
    if 'alarm fired' not in text:
        fail("the session's alarm daemon did not fire the alarm")
    if 'already running' in text:
        fail('another alarm daemon ran for this device root')

    # A signal to the script ends the session, with everything it started.
    session.send_signal(signal.SIGTERM)
    try:
        session.wait(20)
    except subprocess.TimeoutExpired:
        fail('the session did not end on SIGTERM')
    wait_for('end of every program of the session', lambda: not session_processes(), 10)
finally:
    if session.poll() is None:
        session.kill()
    for process in (notifications, feedbackd):
        process.terminate()
        process.wait()
    DBusTestCase.tearDownClass()
print('PASS', flush=True)
