#!/usr/bin/env bash
# The installed command's options, case by case. The cases that end at once
# run without any display, so that they pass only if they open nothing; the
# cases that play run on an X server of their own, 1280 x 800, where the
# window must measure 480 pixels wide per step of scale, stand wholly on the
# screen and, at scale 2, show every picture pixel as a crisp 2 x 2 square.
# Usage: OptionsTest.sh <build dir>
source "$(dirname "$0")/InstallSupport.sh"

client_width=480
picture_rows=176  # the wall and the ground, at the bottom of the client area

usage_line='^Usage: orbidan \[options\]$'
scale_error="^orbidan: --scale takes a whole number from 1 to 4, not '%s'\\.$"

# name | arguments | exit code, or "plays" | first line of standard output | first line of standard error
option_cases=(
  "help|--help|0|$usage_line|"
  "version|--version|0|^orbidan [0-9]+\\.[0-9]+$|"
  "scale 1|--scale 1|plays||"
  "scale 2|--scale 2|plays||"
  "scale 0|--scale 0|2||$(printf "$scale_error" 0)"
  "scale 5|--scale 5|2||$(printf "$scale_error" 5)"
  "scale without a value|--scale|2||^orbidan: Missing value after '--scale'\\.$"
  "unknown option|--bogus|2||^orbidan: Unknown option 'bogus'\\.$"
)

# The language each case runs in: the desktop's settings for it, and the
# usage line and the error for an unknown option that it reads. Czech is the
# original, whose command line speaks English; C names no language.
language_cases=(
  "Czech by the C locale|LANG=C.UTF-8|$usage_line|^orbidan: Unknown option 'bogus'\\.$"
  "Czech|LANG=cs_CZ.UTF-8|$usage_line|^orbidan: Unknown option 'bogus'\\.$"
  "Czech by LANGUAGE on a German desktop|LANG=de_DE.UTF-8 LANGUAGE=cs|$usage_line|^orbidan: Unknown option 'bogus'\\.$"
  "English|LANG=en_US.UTF-8|$usage_line|^orbidan: Unknown option 'bogus'\\.$"
  "German|LANG=de_DE.UTF-8|^Aufruf: orbidan \\[Optionen\\]$|^orbidan: Unbekannte Option „bogus“\\.$"
  "German by LANGUAGE on a C desktop|LANG=C.UTF-8 LANGUAGE=de:en|^Aufruf: orbidan \\[Optionen\\]$|^orbidan: Unbekannte Option „bogus“\\.$"
)

# The command in one language, whatever the test's own environment asks for.
in_language() {
  local settings=$1
  shift
  # shellcheck disable=SC2086 # the settings are split on purpose
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $settings "$@"
}

first_line_matches() {
  local file=$1 pattern=$2
  if [ -z "$pattern" ]; then [ ! -s "$file" ]; else head -n1 "$file" | grep -Eq -- "$pattern"; fi
}

# Ends at once with the exit code, the texts of the table, and after an error
# the usage on standard error; with no display to open, it has opened none.
check_ending_case() {
  local name=$1 arguments=$2 code=$3 out=$4 err=$5 status
  # shellcheck disable=SC2086 # the arguments are split on purpose
  in_language "LANG=C.UTF-8" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    "$launcher" $arguments >"$scratch/out" 2>"$scratch/err"
  status=$?
  [ "$status" -eq "$code" ] || { cat "$scratch/out" "$scratch/err"; fail "$name: exit code $status, not $code"; }
  first_line_matches "$scratch/out" "$out" || { cat "$scratch/out"; fail "$name: standard output is not /$out/"; }
  first_line_matches "$scratch/err" "$err" || { cat "$scratch/err"; fail "$name: standard error is not /$err/"; }
  if [ -n "$err" ]; then
    sed -n 2p "$scratch/err" | grep -Eq "$usage_line" || fail "$name: no usage after the error"
  fi
}

# The help's first line and an unknown option's error in the case's language.
check_language_case() {
  local name=$1 settings=$2 usage=$3 error=$4
  in_language "$settings" env -u DISPLAY "$launcher" --help >"$scratch/out" 2>&1
  first_line_matches "$scratch/out" "$usage" || { cat "$scratch/out"; fail "$name: the help does not start /$usage/"; }
  in_language "$settings" env -u DISPLAY "$launcher" --bogus >"$scratch/out" 2>"$scratch/err"
  first_line_matches "$scratch/err" "$error" || { cat "$scratch/err"; fail "$name: the error is not /$error/"; }
}

game_window() {
  xdotool search --onlyvisible --name "^$game_title\$" 2>/dev/null | head -n1
}

window_shown() { [ -n "$(game_window)" ]; }

# One line of xwininfo's report about the window, as a number.
window_fact() {
  xwininfo -id "$1" | sed -n "s/^ *$2: *//p"
}

# Every even-aligned 2 x 2 square of the picture rows is of one colour, and
# the rows are not of one colour throughout.
check_crisp_pixels() {
  local name=$1 window=$2 width=$3 height=$4 rows=$((picture_rows * 2))
  local shot=$scratch/scale2.png
  import -silent -window "$window" "$shot" 2>"$scratch/import.log" ||
    { cat "$scratch/import.log"; fail "$name: no screenshot of the window"; return; }
  import -silent -window "$window" -crop "${width}x${rows}+0+$((height - rows))" +repage -depth 8 txt:- \
    2>>"$scratch/import.log" >"$scratch/pixels.txt"
  sed -n 's/^\([0-9]*\),\([0-9]*\):.*\(#[0-9A-F]\{6\}\).*/\1 \2 \3/p' "$scratch/pixels.txt" | awk -v rows="$rows" '
    { colour[$1 "," $2] = $3 }
    END {
      if (NR == 0) { print "no pixels"; exit 1 }
      for (key in colour) {
        split(key, at, ",")
        x = at[1]; y = at[2]
        if (x % 2 || y % 2) continue
        c = colour[key]
        seen[c] = 1
        if (colour[x + 1 "," y] != c || colour[x "," y + 1] != c || colour[x + 1 "," y + 1] != c) {
          print "blurred at " x "," y " of the bottom " rows " rows"; exit 1
        }
      }
      n = 0; for (c in seen) n++
      if (n < 2) { print "the picture rows are of one colour"; exit 1 }
    }' >"$scratch/crisp.log" ||
    { cp "$shot" "$build_dir/OptionsTest-scale2.png"; cat "$scratch/crisp.log"
      fail "$name: the pictures are not crisp; screenshot in $build_dir/OptionsTest-scale2.png"; }
}

# Plays: a window of 480 pixels per step of scale, wholly on the screen.
check_playing_case() {
  local name=$1 arguments=$2 scale=${2##* } window width height x y
  # shellcheck disable=SC2086 # the arguments are split on purpose
  SDL_AUDIODRIVER=dummy "$launcher" $arguments >"$scratch/game.log" 2>&1 &
  game_pid=$!
  if ! wait_until 300 window_shown; then
    cat "$scratch/game.log"; fail "$name: no window"; stop_game; return
  fi
  window=$(game_window)
  width=$(window_fact "$window" Width)
  height=$(window_fact "$window" Height)
  x=$(window_fact "$window" 'Absolute upper-left X')
  y=$(window_fact "$window" 'Absolute upper-left Y')
  [ "$width" -eq $((client_width * scale)) ] || fail "$name: the window is $width pixels wide, not $((client_width * scale))"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1280 ] && [ $((y + height)) -le 800 ] ||
    fail "$name: the window at $x,$y, $width x $height, is not wholly on the 1280 x 800 screen"
  [ "$scale" -eq 2 ] && check_crisp_pixels "$name" "$window" "$width" "$height"
  stop_game
}

install_game
start_display
for case in "${option_cases[@]}"; do
  IFS='|' read -r name arguments code out err <<<"$case"
  if [ "$code" = plays ]; then
    check_playing_case "$name" "$arguments"
  else
    check_ending_case "$name" "$arguments" "$code" "$out" "$err"
  fi
done
for case in "${language_cases[@]}"; do
  IFS='|' read -r name settings usage error <<<"$case"
  check_language_case "$name" "$settings" "$usage" "$error"
done
finish "every option case is fine"
