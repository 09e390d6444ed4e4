#!/usr/bin/env bash
# Measures the game against the bare stack and prints the table.
#
#   bench/run.sh BUILD_DIR [PAIRS]
#
# BUILD_DIR is a build with ORBIDAN_BENCH=ON (make bench: build/bench). The game
# and the baseline run in turn, A B A B..., one warm-up pair and then PAIRS
# measured pairs (default 5), each on a private Xvfb display, in the folder that
# holds the program and its sound files, with a private PulseAudio answering as
# on a player's desktop; before them, as many pairs of start-ups alone with no
# sound device at all. Every figure is the median of its runs.
# The offscreen probe of Timer1 runs twice: on the machine as it is, then with a
# busy loop on each core, which this script starts and stops itself.
set -euo pipefail

# shellcheck source=bench/display.sh
source "$(dirname "$0")/display.sh"
# shellcheck source=bench/sound-server.sh
source "$(dirname "$0")/sound-server.sh"
use_build "${1:-build/bench}"
pairs=${2:-5}

game_title='ORBIDAN v1.1    '
baseline_title='ORBIDAN baseline'
menu_seconds=10
mission_seconds=20
client_height=304

work=$(mktemp -d)
log=$build/bench.log
xvfb_pid=
pulse_pid=
program_pid=
busy_pids=()

cleanup() {
  stop_busy_loops
  stop_sound_server
  end_session
}
trap cleanup EXIT

fail() {
  echo "bench: $*" >&2
  exit 1
}

check_build() {
  local file
  for file in "$play/orbidan" "$play/symphony.mid" "$tools/orbidan_baseline" "$tools/xwatch" \
              "$tools/orbidan_probe" "$tools/orbidan_micro"; do
    [ -e "$file" ] || fail "$file is missing: build with the bench preset first"
  done
}

# Cumulative CPU time of a process and all its threads, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

now_ns() {
  date +%s%N
}

# Opens "Hra" and chooses "Začít misi", with the mouse, as a player would.
choose_start_mission() {
  local window height menu_bar
  window=$(xdotool search --onlyvisible --name "^$1") || fail "no window '$1' to click"
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  menu_bar=$((height - client_height))
  xdotool mousemove --window "$window" 16 $((menu_bar / 2)) click 1
  sleep 0.5
  xdotool mousemove --window "$window" 40 $((menu_bar + 12)) click 1
}

# Waits for the process to end after a SIGTERM and for time(1) to write its report.
stop_program() {
  local pid=$1 report=$2
  kill "$pid"
  wait_until "process $pid did not end" grep -q 'Maximum resident' "$report"
  program_pid=
}

# The CPU each process used over SECONDS, in % of one core, in the order given:
# cpu_shares SECONDS PID...
cpu_shares() {
  local seconds=$1 pid t0 t1 i=0
  shift
  local -a before=() shares=()
  t0=$(now_ns)
  for pid in "$@"; do before+=("$(cpu_ticks "$pid")"); done
  sleep "$seconds"
  t1=$(now_ns)
  for pid in "$@"; do
    shares+=("$(awk -v dt=$(($(cpu_ticks "$pid") - before[i])) -v ns=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" \
                'BEGIN { printf "%.2f", 100 * dt / hz / (ns / 1e9) }')")
    i=$((i + 1))
  done
  echo "${shares[*]}"
}

# One run of one program: prints "<start-up ms> <peak RSS KiB> <CPU % of one core
# during the mission> <CPU ms used up to the painted window> <CPU % in the menu>
# <the sound server's CPU % in the menu> <the sound server's CPU % during the
# mission>".
run_once() {
  local title=$1 program=$2 expect_motion=$3
  local report=$work/time.txt launched start_ms start_cpu menu server_menu mission server_mission
  rm -f "$report"
  launched=$("$tools/xwatch" launch "$title" -- /usr/bin/time -v -o "$report" "$program" \
             2>>"$log") || fail "$program did not open its window (see $log)"
  read -r program_pid start_ms start_cpu _ <<<"$launched"
  sleep 1
  read -r menu server_menu <<<"$(cpu_shares "$menu_seconds" "$program_pid" "$pulse_pid")"
  choose_start_mission "$title"
  if [ "$expect_motion" = yes ]; then
    "$tools/xwatch" moves "$title" 10 || fail "the mission did not start in $program"
  fi
  sleep 1
  read -r mission server_mission <<<"$(cpu_shares "$mission_seconds" "$program_pid" "$pulse_pid")"
  if [ "$expect_motion" = yes ]; then
    "$tools/xwatch" moves "$title" 5 || fail "the mission in $program ended before the measurement did"
  fi
  stop_program "$program_pid" "$report"
  echo "$start_ms $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$report") $mission $start_cpu" \
       "$menu $server_menu $server_mission"
}

# Only the start-up of one program: prints "<start-up ms> <CPU ms used up to the
# painted window>".
start_once() {
  local title=$1 program=$2 launched start_ms start_cpu
  launched=$("$tools/xwatch" launch "$title" -- "$program" 2>>"$log") \
    || fail "$program did not open its window (see $log)"
  read -r program_pid start_ms start_cpu _ <<<"$launched"
  stop_started "$program_pid"
  echo "$start_ms $start_cpu"
}

# Start-up pairs alone, into game.starts and baseline.starts.
run_start_pairs() {
  local pair
  echo "start-up alone, no sound device" >&2
  for pair in $(seq 0 "$pairs"); do
    start_once "$game_title" "$play/orbidan" >"$work/game.last"
    start_once "$baseline_title" "$tools/orbidan_baseline" >"$work/baseline.last"
    echo "  game: $(cat "$work/game.last")   baseline: $(cat "$work/baseline.last")   (start ms, start CPU ms)" >&2
    if [ "$pair" -gt 0 ]; then
      cat "$work/game.last" >>"$work/game.starts"
      cat "$work/baseline.last" >>"$work/baseline.starts"
    fi
  done
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Column N of a file of runs, one run a line.
column_median() {
  awk -v n="$2" '{ print $n }' "$1" | median
}

run_pairs() {
  local pair
  for pair in $(seq 0 "$pairs"); do
    if [ "$pair" -eq 0 ]; then echo "warm-up pair" >&2; else echo "pair $pair of $pairs" >&2; fi
    run_once "$game_title" "$play/orbidan" yes >"$work/game.last"
    run_once "$baseline_title" "$tools/orbidan_baseline" no >"$work/baseline.last"
    echo "  game: $(cat "$work/game.last")   baseline: $(cat "$work/baseline.last")" \
         "  (start ms, peak KiB, mission CPU %, start CPU ms, menu CPU %, server's menu / mission CPU %)" >&2
    if [ "$pair" -gt 0 ]; then
      cat "$work/game.last" >>"$work/game.runs"
      cat "$work/baseline.last" >>"$work/baseline.runs"
    fi
  done
}

# One busy loop per core, each in a subshell of its own, until stop_busy_loops.
start_busy_loops() {
  local cores
  for ((cores = $(nproc); cores > 0; cores--)); do
    (while :; do :; done) &
    busy_pids+=("$!")
  done
}

stop_busy_loops() {
  local pid
  for pid in "${busy_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  busy_pids=()
}

# The probe on the machine as it is (idle), then with every core kept busy
# (busy); the results go to probe-idle.txt and probe-busy.txt.
run_probes() {
  echo "tick timing and shot latency (offscreen, about a minute)" >&2
  "$tools/orbidan_probe" >"$work/probe-idle.txt" 2>>"$log" || fail "the probe failed (see $log)"
  echo "the same with a busy loop on each of the $(nproc) cores (about a minute)" >&2
  start_busy_loops
  "$tools/orbidan_probe" >"$work/probe-busy.txt" 2>>"$log" || fail "the probe failed under load (see $log)"
  stop_busy_loops
}

# A value of the probe's run: probe_value idle|busy NAME.
probe_value() {
  sed -n "s/^$2 //p" "$work/probe-$1.txt"
}

# Prints one row of the table: figure, game, baseline, ratio, target, verdict.
row() {
  printf '| %s | %s | %s | %s | %s | %s |\n' "$@"
}

verdict() {
  awk "BEGIN { exit !($1) }" && echo yes || echo "**no**"
}

print_table() {
  local gs bs gm bm gc bc
  gs=$(column_median "$work/game.runs" 1); bs=$(column_median "$work/baseline.runs" 1)
  gm=$(column_median "$work/game.runs" 2); bm=$(column_median "$work/baseline.runs" 2)
  gc=$(column_median "$work/game.runs" 3); bc=$(column_median "$work/baseline.runs" 3)
  local gsc bsc
  gsc=$(column_median "$work/game.runs" 4); bsc=$(column_median "$work/baseline.runs" 4)
  local gmenu bmenu gsm bsm gsr bsr
  gmenu=$(column_median "$work/game.runs" 5); bmenu=$(column_median "$work/baseline.runs" 5)
  gsm=$(column_median "$work/game.runs" 6); bsm=$(column_median "$work/baseline.runs" 6)
  gsr=$(column_median "$work/game.runs" 7); bsr=$(column_median "$work/baseline.runs" 7)
  local gq bq
  gq=$(column_median "$work/game.starts" 1); bq=$(column_median "$work/baseline.starts" 1)
  local mean p99 bare_mean bare_p99 busy_p99 busy_bare_p99 before_p99 busy_before_p99 shot_median shot_p99 shot_max
  mean=$(probe_value idle tick_mean_ms); p99=$(probe_value idle tick_p99_deviation_ms)
  bare_mean=$(probe_value idle bare_tick_mean_ms); bare_p99=$(probe_value idle bare_tick_p99_deviation_ms)
  busy_p99=$(probe_value busy tick_p99_deviation_ms); busy_bare_p99=$(probe_value busy bare_tick_p99_deviation_ms)
  before_p99=$(probe_value idle bare_before_tick_p99_deviation_ms)
  busy_before_p99=$(probe_value busy bare_before_tick_p99_deviation_ms)
  shot_median=$(probe_value idle shot_median_ms); shot_p99=$(probe_value idle shot_p99_ms)
  shot_max=$(probe_value idle shot_max_ms)

  echo
  echo "$(date -u +%Y-%m-%d), $(nproc) cores (load average $load_before before the run), medians of"
  echo "$pairs pairs after a warm-up pair, with a sound server (PulseAudio, a null sink) unless said."
  echo "Timer1 and shots: the real window offscreen, 1000 ticks while shooting; its baseline is"
  echo "a bare 55 ms timer beside it in the same event loop, half a period out of step; before"
  echo "the mission, the bare timer alone with the window up and the music playing; busy: the"
  echo "same again with a busy loop on each core."
  echo
  row figure game baseline game/baseline target holds
  row --- --- --- --- --- ---
  row "start-up to painted window" "$gs ms" "$bs ms" "$(ratio "$gs" "$bs")" "≤ 0.8 ×" \
      "$(verdict "$gs <= 0.8 * $bs")"
  row "start-up to painted window, no sound device" "$gq ms" "$bq ms" "$(ratio "$gq" "$bq")" "≤ 0.8 ×" \
      "$(verdict "$gq <= 0.8 * $bq")"
  row "CPU time up to the painted window" "$gsc ms" "$bsc ms" "$(ratio "$gsc" "$bsc")" "" ""
  row "peak resident memory" "$(mib "$gm") MiB" "$(mib "$bm") MiB" "$(ratio "$gm" "$bm")" "≤ baseline + 10 MiB" \
      "$(verdict "$gm <= $bm + 10240")"
  row "CPU in the menu, ${menu_seconds} s" "$gmenu %" "$bmenu %" "$(ratio "$gmenu" "$bmenu")" "" ""
  row "CPU during a mission, ${mission_seconds} s" "$gc %" "$bc %" "$(ratio "$gc" "$bc")" "≤ 1.3 ×" \
      "$(verdict "$gc <= 1.3 * $bc")"
  row "the sound server's CPU, menu / mission" "$gsm / $gsr %" "$bsm / $bsr %" \
      "$(ratio "$gsm" "$bsm") / $(ratio "$gsr" "$bsr")" "" ""
  row "Timer1 period, mean of 1000" "$mean ms" "$bare_mean ms" "$(ratio "$mean" "$bare_mean")" \
      "55 ± 0.5 ms" "$(verdict "$mean >= 54.5 && $mean <= 55.5")"
  row "Timer1 period, p99 deviation" "$p99 ms" "$bare_p99 ms" "$(ratio "$p99" "$bare_p99")" "≤ 1.5 ×, ≤ 3 ms" \
      "$(verdict "$p99 <= 1.5 * $bare_p99 && $p99 <= 3")"
  row "Timer1 period, p99 deviation, busy" "$busy_p99 ms" "$busy_bare_p99 ms" "$(ratio "$busy_p99" "$busy_bare_p99")" \
      "≤ 1.5 ×" "$(verdict "$busy_p99 <= 1.5 * $busy_bare_p99")"
  row "Timer1 p99 deviation against the bare timer before the mission, idle / busy" \
      "$p99 / $busy_p99 ms" "$before_p99 / $busy_before_p99 ms" \
      "$(ratio "$p99" "$before_p99") / $(ratio "$busy_p99" "$busy_before_p99")" "" ""
  row "shot latency, median / p99 / max" "$shot_median / $shot_p99 / $shot_max ms" "" "" "p99 ≤ 25 ms" \
      "$(verdict "$shot_p99 <= 25")"
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "–" }'
}

mib() {
  awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'
}

check_build
load_before=$(cut -d' ' -f1 /proc/loadavg)
: >"$log"
start_display
cd "$play"
run_start_pairs
start_sound_server
run_pairs
run_probes
echo "micro-benchmarks" >&2
"$tools/orbidan_micro" --benchmark_min_time=1 2>/dev/null
echo
for load in idle busy; do
  echo "offscreen probe, $load:"
  sed 's/^/  /' "$work/probe-$load.txt"
done
print_table
