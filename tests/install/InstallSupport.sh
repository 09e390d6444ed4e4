# What the install tests share, sourced by each: a scratch folder removed at
# the end, failures counted, the build installed into a temporary prefix, and
# starting and stopping the installed game and an X server of its own.
# shellcheck shell=bash
set -uo pipefail

# Each test takes the build folder and the nine sound files' names.
build_dir=$1
shift
sound_files=("$@")
[ ${#sound_files[@]} -gt 0 ] || { echo "usage: $(basename "$0") <build dir> <sound file>..."; exit 2; }
app_id=cz.orbidan.orbidan
x_server=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../support/XServer.sh")
game_title='ORBIDAN v1.1    '

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d)
game_pid=
xvfb_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

prefix=$scratch/prefix
launcher=$prefix/games/orbidan
program=$prefix/libexec/orbidan/orbidan
data_dir=$prefix/share/games/orbidan
manual_page=$prefix/share/man/man6/orbidan.6.gz
doc_dir=$prefix/share/doc/orbidan

install_game() {
  cmake --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" ||
    { cat "$scratch/install.log"; echo "FAIL: cmake --install"; exit 1; }
}

# Runs "$@" every tenth of a second until it succeeds, for at most $1 tenths.
wait_until() {
  local tenths=$1 waited=0
  shift
  until "$@"; do
    [ $waited -ge "$tenths" ] && return 1
    sleep 0.1
    waited=$((waited + 1))
  done
}

# The tests' X server (tests/support/XServer.sh), 1280 x 800, on a display of
# its own.
start_display() {
  "$x_server" 1280x800x24 >"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  wait_until 100 test -s "$scratch/display" || { cat "$scratch/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(cat "$scratch/display")"
  export XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

stop_game() {
  kill -TERM "$game_pid" 2>/dev/null
  wait_until 50 bash -c "! kill -0 $game_pid 2>/dev/null"
  kill -KILL "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}

finish() {
  [ $failures -eq 0 ] && echo "$1"
  exit $((failures > 0))
}
