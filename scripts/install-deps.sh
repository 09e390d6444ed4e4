#!/usr/bin/env bash
# Installs the Debian packages that a command of the Makefile needs:
#   scripts/install-deps.sh game            building and playing the game (make run)
#   scripts/install-deps.sh game test       and every test suite's tools (make test)
#   scripts/install-deps.sh game bench      and the benchmarks' (make bench)
#   scripts/install-deps.sh game package    and the Debian package's (make package)
#
# Only Debian's packages, by name: every name holds on Debian 12 and 13 alike
# (where a package carries a version, such as clang's runtime library, the name
# is that of Debian's default, which follows the release's clang). Only missing
# packages are installed, without their Recommends.
#
# The install never removes or downgrades a package and never enables a
# service: each missing package is first asked of apt (a simulated install),
# and the packages it would bring are downloaded and read before anything is
# installed. A package is left out when installing it would remove another,
# or when it, or a package it brings, enables a system or user unit (its
# maintainer scripts, or a .wants link into a target that boot or login
# reaches, or a login autostart entry among its files): such a unit starts at
# boot or at the next login, and a sound server's takes the desktop's sound
# over. What is left out and why is said here and written to
# build/left-out-packages, from which configuring says which suite is skipped
# for it. On a system that exists only for the tests (the chroot of
# scripts/debian-chroot.sh), ORBIDAN_SYSTEM_FOR_TESTS=1 lets packages that
# enable units in; removing is never allowed.
set -euo pipefail

# Each set: "package | what needs it"; "first/second | ..." is met by either
# package, and the first is installed where it removes nothing.
game=(
  "build-essential    | the compiler and make"
  "cmake              | the build"
  "pkg-config         | finds SDL2_mixer"
  "qt6-base-dev       | the windows (Qt 6 Widgets)"
  "qt6-qpa-plugins    | Qt on X11"
  "qt6-wayland        | Qt on a Wayland session"
  "qt6-tools-dev      | the translations' build: Qt's LinguistTools for CMake"
  "qt6-l10n-tools     | lupdate and lrelease, which compile and check the translations"
  "libsdl2-mixer-dev  | the effects and the music's player (SDL2_mixer)"
  "libjack-jackd2-dev/libjack-dev | FluidSynth's headers (with SDL2_mixer's on Debian 12) want a JACK's: the one installed, else jackd2's, which a GNOME desktop's PipeWire keeps (apt alone takes JACK 1's and removes jackd2's library)"
  "libfluidsynth3     | the music's synthesizer, whose runtime library the game links (sound/fluidsynth/FluidSynthApi.h says why not its -dev)"
  "timgm6mb-soundfont | the music's instruments"
  "fonts-liberation2  | the labels' font, Liberation Sans Bold"
)
test=(
  "libgtest-dev       | every suite: GoogleTest"
  "libgmock-dev       | every suite: GoogleMock"
  "python3            | the asset and desktop suites"
  "sox                | the asset suite: levels of the sound files"
  "clang-format       | Source.Formatted"
  "libfluidsynth-dev  | Source.FluidSynthApi: FluidSynth's own headers, against the game's declarations"
  "xvfb               | the desktop and install suites: the X server"
  "x11-utils          | the desktop and install suites: xwininfo, xprop"
  "xdotool            | the desktop and install suites: clicks and keys"
  "imagemagick        | the desktop and install suites: screenshots"
  "libxfixes3         | the desktop suite: the cursor's picture"
  "openbox            | the desktop suite: the window manager"
  "weston             | the desktop suite: the Wayland compositor"
  "gnome-shell        | the desktop suite: GNOME Shell, as an X11 window manager and a nested Wayland compositor"
  "mutter             | the desktop suite: mutter as an X11 window manager"
  "kwin-x11           | the desktop suite: KWin as an X11 window manager"
  "kwin-wayland       | the desktop suite: KWin as a Wayland compositor"
  "kwin-style-breeze  | the desktop suite: KWin's Breeze frame (KWin 6 draws none without it)"
  "xfwm4              | the desktop suite: Xfce's window manager"
  "wmctrl             | the desktop suite: asks a window manager for fullscreen and maximize"
  "pulseaudio         | the sound server tests and the desktop suite: a private PulseAudio"
  "pulseaudio-utils   | the sound server tests and the desktop suite: parec, pactl"
  "pipewire           | the desktop suite: a private PipeWire"
  "pipewire-bin       | the desktop suite: PipeWire's programs"
  "pipewire-pulse     | the desktop suite: PipeWire's PulseAudio service"
  "wireplumber        | the desktop suite: PipeWire's session manager"
  "dbus-daemon        | the desktop suite: PipeWire's private session bus"
  "desktop-file-utils | the install suite: desktop-file-validate"
  "appstream          | the install suite: appstreamcli"
  "man-db             | the install suite: the manual page"
  "groff-base         | the install suite: the manual page"
  "file               | the install suite and the package: which files are programs"
  "dpkg-dev           | the install suite and the package: dpkg-shlibdeps"
  "lintian            | the install suite: the package's check"
  "devscripts         | the install suite: hardening-check"
  "diffoscope-minimal | the install suite: the report of a package that differs"
  "git                | the install suite: the package built from fresh clones"
  "debootstrap        | the install suite: the Debian 13 chroot"
  "clang              | make test's fuzzing: libFuzzer"
  "libclang-rt-dev    | make test's fuzzing: clang's sanitizer runtime"
)
bench=(
  "libbenchmark-dev   | the benchmarks (Google Benchmark)"
  "libx11-dev         | bench/xwatch, which sees the window painted"
  "xvfb               | the benchmarks' X server"
  "xdotool            | the benchmarks' clicks"
  "time               | the peak memory, /usr/bin/time"
  "pulseaudio         | the benchmarks' private sound server"
  "pulseaudio-utils   | the benchmarks' sound server: pactl"
)
package=(
  "dpkg-dev           | dpkg-shlibdeps, the package's dependencies"
  "file               | which files in the package are programs"
  "git                | the package's time, the commit's date"
)

left_out_file=$(dirname "$0")/../build/left-out-packages

say() { echo "install-deps: $*"; }

# The names of the sets asked for, and what needs each.
declare -A needed_by=()
names=()
for set in game "$@"; do
  case $set in
    game | test | bench | package) ;;
    *) say "no set named '$set' (game, test, bench, package)" >&2; exit 2 ;;
  esac
  declare -n entries=$set
  for entry in "${entries[@]}"; do
    name=${entry%%|*}
    name=${name// /}
    if [ -z "${needed_by[$name]:-}" ]; then
      names+=("$name")
      needed_by[$name]=${entry#*| }
    fi
  done
  unset -n entries
done

in_game_set() { printf '%s\n' "${game[@]}" | grep -qE "^([^ ]*/)?$1[/ ]"; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for name in "${names[@]}"; do
  met=0
  for choice in ${name//\// }; do
    installed "$choice" && met=1
  done
  [ "$met" = 1 ] || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Packages left out before, for a reason that still holds while no package
# has been installed or removed since: said again, not asked again.
if [ -f "$left_out_file" ] && [ ! /var/lib/dpkg/status -nt "$left_out_file" ]; then
  unexplained=()
  for name in "${missing[@]}"; do
    grep -q "^$name	" "$left_out_file" && ! in_game_set "$name" ||
      unexplained+=("$name")
  done
  if [ ${#unexplained[@]} -eq 0 ]; then
    while IFS=$'\t' read -r name reason; do
      [ -n "${needed_by[$name]:-}" ] && say "left out $name (${needed_by[$name]}): $reason"
    done <"$left_out_file"
    exit 0
  fi
fi

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
as_admin() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "$@"; }

say "asking apt about ${missing[*]}"
as_admin apt-get update -q >/dev/null

# What a simulated install of the packages would do: lines "New <package> <version>"
# for each package not installed yet, and "Remv <package>". (An upgrade keeps
# its package's units as they are.)
simulate() {
  LC_ALL=C apt-get install -s -q --no-install-recommends "$@" 2>/dev/null |
    awk '/^Inst / && $3 !~ /^\[/ { v = $3; sub(/^\(/, "", v); print "New", $2, v }
         /^Remv / { print "Remv", $2 }'
}

# True when an init script of the name would run at boot: the system has an
# init that runs init scripts, and no systemd unit of the name replaces it
# (systemd itself masks many, such as x11-common's), in the package or on the
# system. A chroot or container without an init runs none.
init_script_runs() {
  local name=$1 files=$2
  [ -e /sbin/init ] || return 1
  ! grep -qE "^/(usr/)?lib/systemd/system/$name\.service$" <<<"$files" &&
    [ ! -e "/lib/systemd/system/$name.service" ] && [ ! -e "/usr/lib/systemd/system/$name.service" ]
}

# The targets that systemd itself reaches at boot or at a login
# (systemd.special(7)). A package's static link into one of them starts its
# unit there; a link into a target of its own desktop's session (GNOME's
# gnome-session-x11-services.target, say) starts it only in that session.
reached_targets='(default|basic|sysinit|multi-user|graphical|sockets|timers|paths|local-fs|remote-fs|network|network-online|getty|graphical-session|graphical-session-pre|xdg-desktop-autostart)'

# The units a package file enables, and its login autostart entries, one a line.
enabling() {
  local deb=$1 files scripts name
  files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
  grep -E "^/(usr/)?lib/systemd/(system|user)/$reached_targets\.target\.wants/." <<<"$files" |
    sed 's|.*/||; s|$| (static)|' || true
  grep -E '^/etc/xdg/autostart/.+\.desktop$' <<<"$files" | sed 's|$| (login autostart)|' || true
  scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO --wildcards './postinst' 2>/dev/null || true)
  grep -oE "(deb-systemd-helper|systemctl)( --[a-z]+)* enable '?[^' >]+" <<<"$scripts" | sed "s/.* enable '\\?//" || true
  for name in $(grep -oE 'update-rc\.d [^ ]+ defaults' <<<"$scripts" | awk '{ print $2 }'); do
    if init_script_runs "$name" "$files"; then echo "/etc/init.d/$name"; fi
  done
}

# Reads the files of the new packages of a plan, downloaded (not installed)
# first, into enables[package].
declare -A enables=() read_already=()
read_packages() {
  local plan=$1 package version deb
  shift
  awk '$1 == "New"' <<<"$plan" | grep -q . || return 0
  as_admin apt-get install -q -y --download-only --no-install-recommends --no-remove "$@" >/dev/null
  while read -r _ package version; do
    [ -n "${read_already[$package]:-}" ] && continue
    deb=$(ls /var/cache/apt/archives/"${package}_${version//:/%3a}"_*.deb 2>/dev/null | head -1)
    [ -n "$deb" ] || { say "apt downloaded no file of $package $version" >&2; exit 1; }
    enables[$package]=$(enabling "$deb" | sort -u | awk 'NR <= 4 { printf "%s%s", (NR > 1 ? " " : ""), $0 }
      END { if (NR > 4) printf " and %d more", NR - 4 }')
    read_already[$package]=1
  done < <(awk '$1 == "New"' <<<"$plan")
}

# Sets reason to why a package must be left out, or to nothing: what
# installing it alone (with the chosen alternatives) would remove, or which of
# the packages it brings enable what.
why_left_out() {
  local plan package
  reason=""
  plan=$(simulate "$1" "${steering[@]}")
  if grep -q '^Remv' <<<"$plan"; then
    reason="installing it would remove $(awk '$1 == "Remv" { print $2 }' <<<"$plan" | paste -sd ' ')"
    return
  fi
  [ "${ORBIDAN_SYSTEM_FOR_TESTS:-}" = 1 ] && return
  read_packages "$plan" "$1" "${steering[@]}"
  for package in $(awk '$1 == "New" { print $2 }' <<<"$plan"); do
    [ -n "${enables[$package]:-}" ] && reason+="${reason:+, }$package enables ${enables[$package]}"
  done
  return 0
}

# The first package of each choice that removes nothing, else the first. The
# chosen ones steer apt's own choices, so every plan below carries them.
steering=()
for i in "${!missing[@]}"; do
  name=${missing[i]}
  [[ $name == */* ]] || continue
  chosen=${name%%/*}
  for choice in ${name//\// }; do
    if ! simulate "$choice" | grep -q '^Remv'; then
      chosen=$choice
      break
    fi
  done
  needed_by[$chosen]=${needed_by[$name]}
  missing[i]=$chosen
  steering+=("$chosen")
done

# The missing packages together, then each of them alone where the whole
# would remove or enable something, until what is left does neither.
mkdir -p "$(dirname "$left_out_file")"
: >"$left_out_file"
install=("${missing[@]}")
while [ ${#install[@]} -gt 0 ]; do
  plan=$(simulate "${install[@]}")
  grep -q . <<<"$plan" || { say "apt cannot install ${install[*]}" >&2; exit 1; }
  clean=1
  if grep -q '^Remv' <<<"$plan"; then
    clean=0
  elif [ "${ORBIDAN_SYSTEM_FOR_TESTS:-}" != 1 ]; then
    read_packages "$plan" "${install[@]}"
    for package in $(awk '$1 == "New" { print $2 }' <<<"$plan"); do
      [ -n "${enables[$package]:-}" ] && clean=0
    done
  fi
  [ "$clean" = 1 ] && break
  kept=()
  for name in "${install[@]}"; do
    why_left_out "$name"
    if [ -z "$reason" ]; then
      kept+=("$name")
    elif in_game_set "$name"; then
      say "cannot install $name, which the game needs: $reason" >&2
      exit 1
    else
      say "left out $name (${needed_by[$name]}): $reason"
      printf '%s\t%s\n' "$name" "$reason" >>"$left_out_file"
    fi
  done
  if [ ${#kept[@]} -eq ${#install[@]} ]; then
    say "apt would remove or enable something only for ${install[*]} together" >&2
    exit 1
  fi
  install=("${kept[@]}")
done
if [ -s "$left_out_file" ]; then
  say "the tests that need a package left out are skipped, and configuring names them"
fi

[ ${#install[@]} -eq 0 ] && exit 0
say "installing ${install[*]}"
as_admin apt-get install -q -y --no-install-recommends --no-remove "${install[@]}"
touch "$left_out_file"
