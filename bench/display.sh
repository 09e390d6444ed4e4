# shellcheck shell=bash disable=SC2034,SC2154
# The private X display of the bench scripts, sourced by them. They set work
# (their scratch folder) and log, and define fail.

x_server=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../tests/support/XServer.sh")

# The tests' X server (tests/support/XServer.sh) with a black root window, so
# that a window not yet painted looks black to xwatch. Sets xvfb_pid, DISPLAY
# and a runtime folder of its own.
start_display() {
  "$x_server" 1024x768x24 -br >"$work/display" 2>>"$log" &
  xvfb_pid=$!
  local tries=0
  until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "Xvfb did not start"
    sleep 0.1
  done
  export DISPLAY=":$(cat "$work/display")"
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
