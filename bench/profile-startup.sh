#!/usr/bin/env bash
# Times the game's start-up in phases, from the fork to the painted window, and
# prints the table.
#
#   bench/profile-startup.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a build with ORBIDAN_BENCH=ON (make bench: build/bench). The game
# starts RUNS times (default 11) after a warm-up run, on a private Xvfb display,
# in the folder of its sound files, with ORBIDAN_STARTUP_LOG set: each phase's
# end comes from the game's own log (ui/toolkit/StartupLog.h), the painted
# window from bench/xwatch, as in bench/run.sh. Each figure is the median of
# its runs; times count from xwatch's fork of the game.
set -euo pipefail

sound=none
if [ "${1:-}" = --sound-server ]; then
  sound=server
  shift
fi
# shellcheck source=bench/display.sh
source "$(dirname "$0")/display.sh"
# shellcheck source=bench/sound-server.sh
source "$(dirname "$0")/sound-server.sh"
use_build "${1:-build/bench}"
runs=${2:-11}

game_title='ORBIDAN v1.1    '

work=$(mktemp -d)
log=$build/profile-startup.log
xvfb_pid=
pulse_pid=
program_pid=

cleanup() {
  stop_sound_server
  end_session
}
trap cleanup EXIT

fail() {
  echo "profile-startup: $*" >&2
  exit 1
}

# One start: appends "<run> <phase>\t<ms since the start> <CPU ms>" lines to
# the file of phases, the painted window last.
run_once() {
  local run=$1 launched painted_ms painted_cpu start
  launched=$(ORBIDAN_STARTUP_LOG=1 "$tools/xwatch" launch "$game_title" -- "$play/orbidan" 2>"$work/marks") \
    || fail "the game did not open its window (see $log)"
  read -r program_pid painted_ms painted_cpu start <<<"$launched"
  stop_started "$program_pid"
  cat "$work/marks" >>"$log"
  [ "$run" -gt 0 ] || return 0
  awk -F'\t' -v run="$run" -v start="$start" '/^startup / {
        split($2, at, " ")
        printf "%s %s\t%.1f %s\n", run, substr($1, 9), (at[1] - start) / 1e6, at[2]
      }' "$work/marks" >>"$work/phases"
  printf '%s %s\t%s %s\n' "$run" "painted window, seen by xwatch" "$painted_ms" "$painted_cpu" >>"$work/phases"
}

# The medians of each phase's end, length and CPU, phases in the order of the log.
print_table() {
  echo
  echo "$(date -u +%Y-%m-%d), $(nproc) cores (load average $load_before before the run), medians of $runs starts:"
  echo
  echo "| phase, up to its end | ends at | takes | CPU |"
  echo "| --- | --- | --- | --- |"
  awk -F'\t' '
    function median(list,    n, v, i, j, t) {
      n = split(list, v, " ")
      for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    {
      run = substr($1, 1, index($1, " ") - 1); phase = substr($1, index($1, " ") + 1)
      split($2, at, " ")
      if (run != last_run) { previous_ms = 0; previous_cpu = 0; last_run = run }
      if (!(phase in ends)) order[++phases] = phase
      ends[phase] = ends[phase] " " at[1]
      takes[phase] = takes[phase] " " (at[1] - previous_ms)
      cpu[phase] = cpu[phase] " " (at[2] - previous_cpu)
      previous_ms = at[1]; previous_cpu = at[2]
    }
    END {
      for (i = 1; i <= phases; i++) {
        p = order[i]
        printf "| %s | %.1f ms | %.1f ms | %.1f ms |\n", p, median(ends[p]), median(takes[p]), median(cpu[p])
      }
    }' "$work/phases"
}

for file in "$play/orbidan" "$tools/xwatch"; do
  [ -e "$file" ] || fail "$file is missing: build with the bench preset first"
done
load_before=$(cut -d' ' -f1 /proc/loadavg)
: >"$log"
start_display
[ "$sound" = none ] || start_sound_server
cd "$play"
for run in $(seq 0 "$runs"); do
  run_once "$run"
done
print_table
