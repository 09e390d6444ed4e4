#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop sees:
# the layout, the desktop entry, the metainfo, the icons, the manual page, and
# that the installed command started from any folder runs the game in its data
# folder.
# Usage: InstallTest.sh <build dir> <sound file>...
source "$(dirname "$0")/InstallSupport.sh"

icon_sizes=(32 48 64 128 256)
desktop_entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

expect_file() { [ -f "$1" ] || fail "missing ${1#"$prefix"/}"; }

# Width and height from a PNG's header, e.g. "48 48".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

check_layout() {
  [ -x "$launcher" ] || fail "launcher games/orbidan is not an executable"
  [ -x "$program" ] || fail "program libexec/orbidan/orbidan is not an executable"
  [ "$(head -c4 "$program" | od -An -c | tr -d ' ')" = '177ELF' ] ||
    fail "libexec/orbidan/orbidan is not the compiled program"
  for f in "${sound_files[@]}"; do expect_file "$data_dir/$f"; done
  expect_file "$desktop_entry"
  expect_file "$metainfo"
  expect_file "$manual_page"
  expect_file "$doc_dir/copyright"
  expect_file "$doc_dir/changelog.gz"
  for s in "${icon_sizes[@]}"; do
    local icon=$prefix/share/icons/hicolor/${s}x${s}/apps/$app_id.png
    expect_file "$icon"
    [ -f "$icon" ] && [ "$(png_size "$icon")" != "$s $s" ] &&
      fail "icon ${s}x${s} is $(png_size "$icon")"
  done
}

check_metadata() {
  desktop-file-validate "$desktop_entry" >"$scratch/desktop.log" 2>&1 ||
    fail "desktop-file-validate rejects the desktop entry"
  [ -s "$scratch/desktop.log" ] && { cat "$scratch/desktop.log"; fail "desktop-file-validate has remarks"; }
  # Not a hint, not even a pedantic one: the one line of success only.
  appstreamcli validate --pedantic --explain --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "appstreamcli rejects the metainfo"
  [ "$(grep -cv '^$' "$scratch/appstream.log")" -eq 1 ] && grep -q 'Validation was successful\.$' "$scratch/appstream.log" ||
    { cat "$scratch/appstream.log"; fail "appstreamcli has remarks on the metainfo"; }
  local key language
  for key in Name GenericName Comment Keywords; do
    for language in cs de; do
      grep -q "^$key\[$language\]=." "$desktop_entry" || fail "desktop entry has no $key[$language]"
    done
  done
  for language in cs de; do
    for key in summary caption p li keyword; do
      grep -q "<$key xml:lang=\"$language\">" "$metainfo" || fail "metainfo has no <$key> in $language"
    done
  done
  grep -q '<image type="source" [^>]*xml:lang="cs">https://.*/screenshot\.png</image>' "$metainfo" ||
    fail "metainfo has no Czech screenshot"
  grep -q '<image type="source" width="480" height="[0-9]*">https://.*/screenshot-en\.png</image>' "$metainfo" ||
    fail "metainfo has no English screenshot"
  grep -qx 'Exec=orbidan' "$desktop_entry" || fail "desktop entry does not start the launcher"
  grep -qx "Icon=$app_id" "$desktop_entry" || fail "desktop entry does not name the icon $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
}

# The page renders without a warning, and covers the options, the nine sound
# files, the environment and the exit status. It is read as on a UTF-8
# terminal, whatever locale the caller has: the page names the Czech captions,
# which a plain ASCII rendering has no letters for.
check_manual_page() {
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual_page" >"$scratch/manual.txt" 2>"$scratch/manual.log" ||
    fail "man cannot render the manual page"
  [ -s "$scratch/manual.log" ] && { cat "$scratch/manual.log"; fail "man warns about the manual page"; }
  local topic
  for topic in --help --version '--scale N' QT_SCALE_FACTOR SDL_AUDIODRIVER 'EXIT STATUS' LANGUAGE LC_MESSAGES \
               /usr/games/orbidan /usr/share/games/orbidan/ "${sound_files[@]}"; do
    grep -qF -- "$topic" "$scratch/manual.txt" || fail "the manual page does not mention $topic"
  done
  # Columns are characters, not bytes: groff breaks words with U+2010, three
  # bytes in UTF-8, and groff 1.23 fills some lines to 79 columns ending in one.
  local width
  width=$(LC_ALL=C.UTF-8 wc -L <"$scratch/manual.txt")
  [ "$width" -le 80 ] || fail "the manual page runs to $width columns, past 80"
}

# Starts the game through the given command from an empty folder and checks,
# once the launcher has handed over to the program, where the program runs.
check_start() {
  local how=$1 command=$2 elsewhere=$scratch/elsewhere
  mkdir -p "$elsewhere"
  (cd "$elsewhere" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy exec "$command") \
    >"$scratch/game.log" 2>&1 &
  game_pid=$!
  if ! wait_until 200 bash -c "[ \"\$(readlink /proc/$game_pid/exe)\" = \"$(readlink -f "$program")\" ]"; then
    cat "$scratch/game.log"
    fail "$how: the launcher did not start the installed program"
    kill -KILL "$game_pid" 2>/dev/null
    game_pid=
    return
  fi
  [ "$(readlink "/proc/$game_pid/cwd")" = "$(readlink -f "$data_dir")" ] ||
    fail "$how: the game runs in $(readlink "/proc/$game_pid/cwd"), not in its data folder"
  sleep 3
  kill -0 "$game_pid" 2>/dev/null || { cat "$scratch/game.log"; fail "$how: the game ended at start"; }
  stop_game
}

install_game
check_layout
check_metadata
check_manual_page
check_start "launcher" "$launcher"
ln -s "$launcher" "$scratch/orbidan-link"
check_start "link to the launcher" "$scratch/orbidan-link"
finish "installed layout, metadata, manual page and start are fine"
