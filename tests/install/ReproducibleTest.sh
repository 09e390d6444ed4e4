#!/usr/bin/env bash
# Builds the package twice with `make package`, from fresh clones of the
# current commit in two folders of different names, one after the other, and
# compares the two byte for byte; on a difference, diffoscope's report in the
# output folder says where. The package carries the commit's time in every
# file, passes lintian --pedantic without a single tag, and its program passes
# hardening-check. The package stays in the output folder for the tests after.
# Usage: ReproducibleTest.sh <build dir> <sound file>...
source "$(dirname "$0")/InstallSupport.sh"

output=$build_dir/tests/install/output/Reproducible
program_path=./usr/libexec/orbidan/orbidan
# A program built without -fcf-protection has two endbr64 instructions, both
# from the C runtime; built with it, one at each function it may be called through.
least_branch_targets=100

source_dir=$(git -C "$(dirname "$0")" rev-parse --show-toplevel 2>/dev/null) ||
  { echo "not a git checkout: no commit to build twice"; exit 77; }
commit=$(git -C "$source_dir" rev-parse HEAD)
commit_time=$(git -C "$source_dir" log -1 --format=%ct)

# Clones the commit into the folder and builds the package there with
# `make package`, as a packager would, with no SOURCE_DATE_EPOCH of its own.
build_in() {
  local name=$1 folder=$2 log=$output/$1.log
  echo "$name build in $folder, started $(date -u +%T)"
  { git clone -q --no-checkout "$source_dir" "$folder" &&
    git -C "$folder" checkout -q --detach "$commit" &&
    env -u SOURCE_DATE_EPOCH make -C "$folder" package; } >"$log" 2>&1 ||
    { tail -n 40 "$log"; fail "$name build: make package failed (see $log)"; finish; }
  cp "$folder"/build/release/orbidan_*.deb "$output/$name.deb"
}

compare_packages() {
  if cmp -s "$output/first.deb" "$output/second.deb"; then
    echo "the two packages are identical: $(sha256sum <"$output/first.deb" | cut -d' ' -f1)"
    return
  fi
  diffoscope --text "$output/diffoscope.txt" "$output/first.deb" "$output/second.deb" >/dev/null 2>&1
  head -n 60 "$output/diffoscope.txt"
  fail "the two packages differ; diffoscope's report: $output/diffoscope.txt"
}

check_times() {
  local expected times
  expected=$(TZ=UTC date -d "@$commit_time" '+%F %T')
  times=$(dpkg-deb --fsys-tarfile "$output/first.deb" | TZ=UTC tar -tv --full-time | awk '{ print $4, $5 }' | sort -u)
  [ "$times" = "$expected" ] || fail "the package's files carry ${times//$'\n'/, }, not the commit's time $expected"
}

check_lintian() {
  lintian --pedantic --display-info "$output/first.deb" >"$output/lintian.log" 2>&1
  if grep -Eq '^[A-Z]: ' "$output/lintian.log"; then
    cat "$output/lintian.log"
    fail "lintian --pedantic --display-info names tags (see $output/lintian.log)"
  fi
}

# Every protection of hardening-check but control-flow integrity, which it
# sees in the program's mark alone: the linker marks a program only when every
# object in it is marked, and the C runtime's start files of Debian's glibc
# are not, for any program. That the code is built for it shows in its
# endbr64 instructions. Debian 13's hardening-check asks any program for
# arm64's branch protection as well, which only an arm64 program can have.
check_hardening() {
  local program=$scratch/orbidan targets skipped=(--nocfprotection) options
  dpkg-deb --fsys-tarfile "$output/first.deb" | tar -xO "$program_path" >"$program"
  # Read whole: grep -q would end the pipe early, and --help's own exit status varies.
  options=$(hardening-check --help 2>&1 || true)
  if [ "$(dpkg --print-architecture)" != arm64 ] && [[ $options == *--nobranchprotection* ]]; then
    skipped+=(--nobranchprotection)
  fi
  hardening-check "${skipped[@]}" "$program" || fail "hardening-check finds protections missing"
  targets=$(objdump -d "$program" | grep -c endbr64)
  echo " Branch targets marked for control-flow protection: $targets"
  [ "$targets" -ge $least_branch_targets ] ||
    fail "the program is not built for control-flow protection: $targets endbr64, not $least_branch_targets or more"
}

rm -rf "$output"
mkdir -p "$output"
echo "commit ${commit:0:12}, dated $(TZ=UTC date -d "@$commit_time" '+%F %T') UTC"
build_in first "$scratch/first/orbidan"
build_in second "$scratch/second/elsewhere/orbidan-again"
compare_packages
check_times
check_lintian
check_hardening
finish "the package is reproducible, lintian-clean and hardened"
