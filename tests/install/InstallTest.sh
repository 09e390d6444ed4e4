#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop sees:
# the layout, the desktop entry, the metainfo, the icons, and that the
# installed command started from any folder runs the game in its data folder.
# Usage: InstallTest.sh <build dir>
set -uo pipefail

build_dir=$1
app_id=cz.orbidan.Orbidan
icon_sizes=(32 48 64 128 256)
sound_files=(bomb.wav bomb2.wav poison.wav gas.wav victory.wav
             symphony.mid t2.mid mash.mid lambada.mid)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

prefix=$scratch/prefix
launcher=$prefix/bin/orbidan
program=$prefix/libexec/orbidan/orbidan
data_dir=$prefix/share/games/orbidan
desktop_entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

expect_file() { [ -f "$1" ] || fail "missing ${1#"$prefix"/}"; }

# Width and height from a PNG's header, e.g. "48 48".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

check_layout() {
  [ -x "$launcher" ] || fail "launcher bin/orbidan is not an executable"
  [ -x "$program" ] || fail "program libexec/orbidan/orbidan is not an executable"
  [ "$(head -c4 "$program" | od -An -c | tr -d ' ')" = '177ELF' ] ||
    fail "libexec/orbidan/orbidan is not the compiled program"
  for f in "${sound_files[@]}"; do expect_file "$data_dir/$f"; done
  expect_file "$desktop_entry"
  expect_file "$metainfo"
  expect_file "$prefix/share/doc/orbidan/copyright"
  for s in "${icon_sizes[@]}"; do
    local icon=$prefix/share/icons/hicolor/${s}x${s}/apps/$app_id.png
    expect_file "$icon"
    [ -f "$icon" ] && [ "$(png_size "$icon")" != "$s $s" ] &&
      fail "icon ${s}x${s} is $(png_size "$icon")"
  done
}

check_metadata() {
  desktop-file-validate "$desktop_entry" || fail "desktop-file-validate rejects the desktop entry"
  appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log"; fail "appstreamcli rejects the metainfo"; }
  grep -qx 'Exec=orbidan' "$desktop_entry" || fail "desktop entry does not start the launcher"
  grep -qx "Icon=$app_id" "$desktop_entry" || fail "desktop entry does not name the icon $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
}

# Starts the game through the given command from an empty folder and checks,
# once the launcher has handed over to the program, where the program runs.
check_start() {
  local how=$1 command=$2 elsewhere=$scratch/elsewhere
  mkdir -p "$elsewhere"
  (cd "$elsewhere" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy exec "$command") \
    >"$scratch/game.log" 2>&1 &
  game_pid=$!
  local waited=0
  until [ "$(readlink "/proc/$game_pid/exe")" = "$(readlink -f "$program")" ]; do
    if ! kill -0 "$game_pid" 2>/dev/null || [ $waited -ge 200 ]; then
      cat "$scratch/game.log"
      fail "$how: the launcher did not start the installed program"
      game_pid=
      return
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  [ "$(readlink "/proc/$game_pid/cwd")" = "$(readlink -f "$data_dir")" ] ||
    fail "$how: the game runs in $(readlink "/proc/$game_pid/cwd"), not in its data folder"
  sleep 3
  kill -0 "$game_pid" 2>/dev/null || { cat "$scratch/game.log"; fail "$how: the game ended at start"; }
  stop_game
}

stop_game() {
  kill -TERM "$game_pid" 2>/dev/null
  local waited=0
  while kill -0 "$game_pid" 2>/dev/null && [ $waited -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -KILL "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}

cmake --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" ||
  { cat "$scratch/install.log"; echo "FAIL: cmake --install"; exit 1; }
check_layout
check_metadata
check_start "launcher" "$launcher"
ln -s "$launcher" "$scratch/orbidan-link"
check_start "link to the launcher" "$scratch/orbidan-link"

[ $failures -eq 0 ] && echo "installed layout, metadata and start are fine"
exit $((failures > 0))
