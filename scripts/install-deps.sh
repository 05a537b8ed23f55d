#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the simulator need. Idempotent.
set -euo pipefail
packages=(
    build-essential cmake ninja-build git pkg-config dpkg-dev file lintian
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-qpa-plugins libgl-dev
    qt6-multimedia-dev libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    python3-dbusmock python3-icalendar
    pulseaudio pulseaudio-utils sox
    dbus dbus-bin dbus-daemon
    fonts-dejavu-core fonts-noto-ui-core tzdata xvfb xauth xdotool x11-utils libicu-dev
    cage qt6-wayland xwayland sway grim
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
