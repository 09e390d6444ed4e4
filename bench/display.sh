# shellcheck shell=bash disable=SC2034,SC2154
# The private X display of the bench scripts and the waits around the programs
# on it, sourced by them. They set work (their scratch folder) and log, and
# define fail.

x_server=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../tests/support/XServer.sh")

# use_build DIR: a build with ORBIDAN_BENCH=ON; sets build, play (the game and
# its sound files) and tools (the bench's programs).
use_build() {
  build=$(realpath "$1")
  play=$build/play
  tools=$build/bench
}

# wait_until WHAT COMMAND...: runs the command every 0.1 s until it succeeds;
# after 10 s the script fails, saying what did not happen.
wait_until() {
  local what=$1 tries=0
  shift
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "$what"
    sleep 0.1
  done
}

process_gone() {
  [ ! -e "/proc/$1" ]
}

# Ends a program that is not our child and waits until it is gone.
stop_started() {
  kill "$1"
  wait_until "process $1 did not end" process_gone "$1"
  program_pid=
}

# Ends the program and the X server the script started, and removes its
# scratch folder.
end_session() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

# The tests' X server (tests/support/XServer.sh) with a black root window, so
# that a window not yet painted looks black to xwatch. Sets xvfb_pid, DISPLAY
# and a runtime folder of its own.
start_display() {
  "$x_server" 1024x768x24 -br >"$work/display" 2>>"$log" &
  xvfb_pid=$!
  wait_until "Xvfb did not start" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
