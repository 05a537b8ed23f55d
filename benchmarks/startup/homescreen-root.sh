# Sourced by the benchmarks: homescreen_root BUILD ROOT [ALERT] fills a device root from the
# image and switches every shipped home-screen plugin on. The image ships the Azaan view off and
# no city: it is switched on with every row and a city, so the view shows a day's times; ALERT
# is the "Prayer Alert" choice (0, off, by default; 3 rings at the prayer time). With
# VYN_SYSTEM_GROUPS=N the system file (read for the language at start) gets N one-key groups
# after its own, as a file grown by other programs would.
homescreen_root() {
    VYN_DEVICE_ROOT=$2 "$1/bin/vyn-device" install-image >/dev/null
    mkdir -p "$2/setup"
    cat > "$2/setup/qd_azaan_hs.cfg" <<CFG
[SETTINGS]
HGM_HSA=1
HGM_HSA_PRAYER=1
HGM_HSA_MSG=1
HGM_HSA_CALENDER=1
HGM_HSA_EVENT=1
HGM_HSA_MEDIA=1
HGM_HSA_PRAYER_METHOD=1
HGM_HSA_ALERT=${3:-0}
HGM_HSA_CITY=Abu Dhabi
CFG
    if [ -n "${VYN_SYSTEM_GROUPS:-}" ]; then
        mkdir -p "$2/tmp"
        { printf '[SYS_SYSTEM_SET]\nLanguageType=en-us\n'
          seq 1 "$VYN_SYSTEM_GROUPS" | awk '{ printf "[G%d]\nK=1\n", $1 }'; } > "$2/tmp/vyn_system.cfg"
    fi
}
