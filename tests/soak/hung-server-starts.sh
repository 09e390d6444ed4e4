#!/usr/bin/env bash
# shellcheck disable=SC2034
# The game's start against a sound server that hangs while the game's output
# opens and is then killed: each start of the game (a release build under
# Xvfb) gets a private PulseAudio, stopped with SIGSTOP at a random moment of
# the game's first 100 ms and killed with SIGKILL 0.2 to 1 s later. The game
# must go on without sound; the script counts the starts that end by
# themselves instead, those that abort (status 134) and those whose abort is
# libpulse's "Assertion 'o' failed", and of the others those whose opening
# failed and those that lost the output they had opened.
#
#   tests/soak/hung-server-starts.sh [BUILD] [STARTS]
#
# BUILD: a build folder (build/release unless told), STARTS: 100 unless told.
# Each start's standard error is kept in the scratch folder, which is removed
# only when no start failed.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
build=$(realpath "${1:-$here/../../build/release}")
starts=${2:-100}
play=$build/play
[ -x "$play/orbidan" ] || {
  echo "hung-server-starts: no game at $play/orbidan (cmake --preset release && cmake --build --preset release)" >&2
  exit 2
}
work=$(mktemp -d "${TMPDIR:-/tmp}/orbidan-hung-server.XXXXXX")
log=$work/servers.log
fail() {
  echo "hung-server-starts: $*" >&2
  exit 1
}
# shellcheck source=bench/display.sh
source "$here/../../bench/display.sh"
# shellcheck source=bench/sound-server.sh
source "$here/../../bench/sound-server.sh"
program_pid=
pulse_pid=
# Ends what the script started; the scratch folder stays for the failures.
end_servers() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$pulse_pid" ]; then kill -KILL "$pulse_pid" 2>/dev/null || true; fi
  stop_sound_server
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap end_servers EXIT

# A random wait of MIN to MAX milliseconds.
pause_ms() {
  local ms=$(($1 + RANDOM % ($2 - $1 + 1)))
  sleep "$(printf '0.%03d' "$ms")"
}

start_display
ended=0 aborted=0 asserted=0 unopened=0 lost=0
for ((start = 1; start <= starts; start++)); do
  start_sound_server
  err=$work/start-$start.err
  (cd "$play" && exec env QT_QPA_PLATFORM=xcb ./orbidan >/dev/null 2>"$err") &
  program_pid=$!
  pause_ms 0 100
  kill -STOP "$pulse_pid"
  pause_ms 200 1000
  kill -KILL "$pulse_pid"
  wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=
  rm -rf "$XDG_RUNTIME_DIR/pulse"
  # The game goes on without its server: alive a second and a half later.
  sleep 1.5
  if [ -e "/proc/$program_pid" ]; then
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    grep -q "no sound device" "$err" && unopened=$((unopened + 1))
    grep -q "sound device is lost" "$err" && lost=$((lost + 1))
    rm -f "$err"
  else
    status=0
    wait "$program_pid" || status=$?
    ended=$((ended + 1))
    [ "$status" -eq 134 ] && aborted=$((aborted + 1))
    grep -q "Assertion 'o' failed" "$err" && asserted=$((asserted + 1))
    echo "start $start: the game ended by itself with status $status (see $err)"
  fi
  program_pid=
done
echo "$starts starts: $ended ended by themselves, $aborted aborted (status 134), $asserted with \"Assertion 'o' failed\";"
echo "of those that went on, $unopened found no sound device and $lost lost the one they had opened"
if [ "$ended" -eq 0 ]; then
  rm -rf "$work"
else
  echo "their standard error: $work"
  exit 1
fi
