# shellcheck shell=bash disable=SC2034,SC2154
# The private sound server of the bench scripts, sourced by them after
# display.sh: PulseAudio with one null sink, as a player's desktop answers.
# They set work and log, and define fail.

# Sets pulse_pid; the programs started afterwards find only this server.
start_sound_server() {
  local native=$XDG_RUNTIME_DIR/pulse/native
  export HOME=$work/home PULSE_SERVER=unix:$native PULSE_CLIENTCONFIG=$work/client.conf
  mkdir -p "$HOME"
  echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
    -L "module-null-sink sink_name=out" -L "module-native-protocol-unix auth-anonymous=1" 2>>"$log" &
  pulse_pid=$!
  wait_until "the sound server did not answer (see $log)" server_answers
}

server_answers() {
  [ -e "/proc/$pulse_pid" ] || fail "the sound server ended at start (see $log)"
  pactl info >/dev/null 2>&1
}

stop_sound_server() {
  if [ -n "$pulse_pid" ]; then
    kill "$pulse_pid" 2>/dev/null || true
    wait "$pulse_pid" 2>/dev/null || true
    pulse_pid=
  fi
}
