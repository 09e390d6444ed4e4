#!/usr/bin/env bash
# The package that InstallTest.Reproducible built on this machine, installed
# with apt-get in the Debian 13 chroot of scripts/debian-chroot.sh, where the
# desktop test test_installed_package starts it and hears its music. Skipped
# where there is no such chroot, ready and mounted, or no root to enter it.
# Usage: PackageOnDebian13Test.sh <build dir> <sound file>...
source "$(dirname "$0")/InstallSupport.sh"

root=$(realpath -m "${ORBIDAN_CHROOT:-/var/cache/orbidan/debian-13}")
package=$build_dir/tests/install/output/Reproducible/first.deb
output=$build_dir/tests/install/output/PackageOnDebian13
desktop_tests=$(cd "$(dirname "$0")/../desktop" && pwd)

skip() { echo "skipped: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "entering the Debian 13 chroot takes root"
grep -qx 'VERSION_CODENAME=trixie' "$root/etc/os-release" 2>/dev/null ||
  skip "no Debian 13 chroot in $root (scripts/debian-chroot.sh builds it; ORBIDAN_CHROOT names another)"
[ -e "$root/proc/self/exe" ] && [ -c "$root/dev/null" ] && mountpoint -q "$root/dev/shm" ||
  skip "the Debian 13 chroot in $root is not mounted (scripts/debian-chroot.sh mounts it)"
[ -f "$package" ] || { echo "FAIL: no package from InstallTest.Reproducible in $package"; exit 1; }

# The package, the desktop suite and its X server in a folder of this run's own inside.
inside=$(mktemp -d "$root/tmp/orbidan-package.XXXXXX")
trap 'rm -rf "$inside"; cleanup' EXIT
cp "$package" "$inside/orbidan.deb"
cp -r "$desktop_tests" "$inside/desktop"
mkdir "$inside/support"
cp "$desktop_tests/../support/XServer.sh" "$inside/support/"  # the desktop suite's X server
folder=/${inside#"$root"/}

rm -rf "$output"
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  ORBIDAN_PACKAGE="$folder/orbidan.deb" ORBIDAN_DESKTOP_OUTPUT="$folder/output" PYTHONDONTWRITEBYTECODE=1 \
  /bin/bash -c "cd '$folder/desktop' && python3 -m unittest -v test_installed_package" 2>&1 | tee "$scratch/unittest.log"
status=${PIPESTATUS[0]}
cp -r "$inside/output" "$output" 2>/dev/null
if [ "$status" -ne 0 ]; then
  fail "the package built here does not install and play on Debian 13 (see $output)"
elif grep -q 'skipped' "$scratch/unittest.log"; then
  fail "test_installed_package did not run inside the chroot"
fi
finish "the package built here installs and plays on Debian 13"
