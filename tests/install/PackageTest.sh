#!/usr/bin/env bash
# Builds the Debian package from the build and checks it as Debian would:
# lintian --pedantic reports no error and no warning, and the control fields
# and the contents are those of a game. The informational tags are printed.
# Usage: PackageTest.sh <build dir>
source "$(dirname "$0")/InstallSupport.sh"

build_package() {
  # The package's folders are made with the umask: Debian's, as `make package` sets it.
  (umask 022 && cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
  package=$(ls "$scratch"/package/orbidan_*.deb)
}

check_fields() {
  local field=$1 pattern=$2 value
  value=$(dpkg-deb --field "$package" "$field")
  grep -Eq -- "$pattern" <<<"$value" || fail "$field is '$value', not /$pattern/"
}

check_control() {
  check_fields Maintainer '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$'
  check_fields Section '^games$'
  check_fields Homepage '^https://'
  check_fields Recommends '(^|, )qt6-wayland(,|$)'
  dpkg-deb --contents "$package" >"$scratch/contents"
  local path
  for path in ./usr/games/orbidan ./usr/libexec/orbidan/orbidan ./usr/share/man/man6/orbidan.6.gz \
              ./usr/share/doc/orbidan/changelog.gz ./usr/share/doc/orbidan/copyright; do
    grep -q " $path\$" "$scratch/contents" || fail "the package holds no $path"
  done
  grep -q ' \./usr/bin/' "$scratch/contents" && fail "the package puts a command in /usr/bin"
}

check_lintian() {
  lintian --pedantic --display-info "$package" >"$scratch/lintian.log" 2>&1
  cat "$scratch/lintian.log"
  grep -Eq '^[EW]: ' "$scratch/lintian.log" && fail "lintian reports errors or warnings"
}

build_package
echo "package: $(basename "$package"), $(stat -c %s "$package") bytes," \
     "installed size $(dpkg-deb --field "$package" Installed-Size) KiB"
check_control
check_lintian
finish "the package passes lintian"
