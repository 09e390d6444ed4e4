#!/usr/bin/env bash
# Installs the system packages that building, running, testing and benchmarking the game need.
# Only packages that are missing are installed; nothing is downloaded from elsewhere.
# Every name holds on Debian 12 and 13 alike: where a package carries a version
# (clang's runtime library), the name is that of Debian's default, which follows
# the release's clang.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth3 timgm6mb-soundfont
  python3 fluidsynth sox
  pulseaudio pulseaudio-utils
  pipewire pipewire-bin pipewire-pulse wireplumber dbus
  googletest libgtest-dev libgmock-dev
  fonts-liberation2
  xvfb xauth
  desktop-file-utils appstream dpkg-dev file lintian man-db groff-base devscripts diffoscope-minimal
  libbenchmark-dev libx11-dev time xdotool
  clang libclang-rt-dev clang-format
  git debootstrap
  x11-utils imagemagick openbox weston qt6-wayland libxfixes3
  # The desktops players use, for the desktop suite (test tools only):
  gnome-shell         # GNOME Shell as a nested Wayland compositor (with mutter's own libraries)
  mutter              # mutter as an X11 window manager
  kwin-x11            # KWin as an X11 window manager
  kwin-wayland        # KWin as a Wayland compositor inside Xvfb
  kwin-style-breeze   # KWin's Breeze frame (KWin 6 draws none without it)
  xfwm4               # Xfce's window manager
  wmctrl              # asks a window manager for fullscreen and maximize
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
