#!/usr/bin/env bash
# The alert for Dhuhr plays the shipped 0.6-second bell; a private PulseAudio with a null sink
# records the whole alert on each Qt Multimedia backend. The sound must come within a second of
# the start and go on until 60 s (+-1 s), with no silence longer than 2 s in between.
#   tst_alertsound.sh BIN_DIR CROSS
set -uo pipefail
bin=$1
cross=${2:-0}
[ "$cross" = 1 ] && { echo "cross build: skipped"; exit 77; }
for tool in pulseaudio pactl parec python3 dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
unset VYN_HEADLESS_OUTPUT
work=$(mktemp -d)
pulse=
cleanup() {
    [ -n "$pulse" ] && kill "$pulse" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A sound server of our own, nobody else's.
export PULSE_RUNTIME_PATH=$work/pulse PULSE_STATE_PATH=$work/pulse-state XDG_RUNTIME_DIR=$work
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=false \
    --load="module-null-sink sink_name=alert_rec" --load="module-native-protocol-unix" \
    >"$work/pulse.log" 2>&1 &
pulse=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "no sound server"; cat "$work/pulse.log"; exit 1; }
pactl set-default-sink alert_rec

root=$work/root
VYN_DEVICE_ROOT=$root "$bin/vyn-device" install-image >/dev/null
mkdir -p "$root/setup"
printf '[SETTINGS]\nHGM_HSA=1\nHGM_HSA_PRAYER=1\nHGM_HSA_ALERT=3\nHGM_HSA_ALERT_PATH=/usr/data_resource/sound/alerts/soft_bell.wav\nHGM_HSA_CITY=Abu Dhabi\n' \
    >"$root/setup/qd_azaan_hs.cfg"

status=0
for backend in gstreamer ffmpeg; do
    rm -f "$root/setup/qd_azaan_alerts.cfg"
    record=$work/$backend.raw
    parec -d alert_rec.monitor --format=s16le --rate=8000 --channels=1 --latency-msec=50 >"$record" &
    recorder=$!
    sleep 0.5
    QT_MEDIA_BACKEND=$backend VYN_DEVICE_ROOT=$root VYN_CLOCK=2024-03-11T12:32:05 \
        timeout 66 dbus-run-session -- "$bin/prayer_app" alarm b0cb22e0-645e-4242-a454-9c0bf4a99b54 1 2024-03-11T08:32:00Z \
        >"$work/$backend.log" 2>&1
    sleep 0.5
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
    if ! python3 - "$record" "$backend" <<'PY'
import array, sys
data = open(sys.argv[1], 'rb').read()
samples = array.array('h')
samples.frombytes(data[:len(data) // 2 * 2])
step = 800  # a tenth of a second at 8 kHz
loud = [max((abs(x) for x in samples[i:i + step]), default=0) > 300 for i in range(0, len(samples), step)]
tenths = [i for i, on in enumerate(loud) if on]
if not tenths:
    print(f"{sys.argv[2]}: no sound at all"); sys.exit(1)
first, last = tenths[0], tenths[-1]
gap = max((b - a for a, b in zip(tenths, tenths[1:])), default=0)
length = (last - first + 1) / 10
print(f"{sys.argv[2]}: sound from {first / 10:.1f} s for {length:.1f} s, longest silence {gap / 10:.1f} s")
sys.exit(0 if 59.0 <= length <= 61.0 and gap <= 20 and first <= 30 else 1)
PY
    then
        status=1
        tail -5 "$work/$backend.log"
    fi
done
# A stored tone that is no sound at all, found out only by the decoder: the default plays and
# the notification names it (replaced, under the same id, when the decoder gives up late).
printf 'not a sound, only text\n%.0s' $(seq 40) >"$root/usr/data_resource/sound/alerts/broken.wav"
sed -i 's|^HGM_HSA_ALERT_PATH=.*|HGM_HSA_ALERT_PATH=/usr/data_resource/sound/alerts/broken.wav|' "$root/setup/qd_azaan_hs.cfg"
rm -f "$root/setup/qd_azaan_alerts.cfg"
record=$work/broken.raw
parec -d alert_rec.monitor --format=s16le --rate=8000 --channels=1 --latency-msec=50 >"$record" &
recorder=$!
notices=$work/notifications.log
VYN_DEVICE_ROOT=$root VYN_CLOCK=2024-03-11T12:32:05 NOTICES=$notices BIN=$bin timeout 40 dbus-run-session -- bash -c '
    /usr/bin/python3 -m dbusmock --session --template notification_daemon --logfile "$NOTICES" >/dev/null 2>&1 &
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.Notifications 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    # Long enough for a decoder that gives up late on a loaded machine (8 s once was not).
    timeout 15 "$BIN/prayer_app" alarm b0cb22e0-645e-4242-a454-9c0bf4a99b54 1 2024-03-11T08:32:00Z
    true' >"$work/broken.log" 2>&1
kill "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null
# The last word (the first notification or its replacement) names the sound heard.
if ! grep ' Notify ' "$notices" 2>/dev/null | tail -1 | grep -q 'ui_countdown_sound_10.wav'; then
    echo "undecodable tone: the notification does not name the default it plays"
    cat "$notices" 2>/dev/null
    tail -5 "$work/broken.log"
    status=1
elif ! python3 -c "
import array, sys
samples = array.array('h'); data = open('$record', 'rb').read(); samples.frombytes(data[:len(data) // 2 * 2])
sys.exit(0 if any(abs(x) > 300 for x in samples) else 1)"; then
    echo "undecodable tone: no sound (the default should play)"
    status=1
else
    echo "undecodable tone: the default plays and the notification names it"
fi
exit $status
