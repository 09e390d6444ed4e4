#!/usr/bin/env bash
# Runs `make test` on Debian 13 in a chroot on this machine, on a fresh clone of
# the repository's current commit.
#   scripts/debian-chroot.sh        (as root; otherwise it runs itself through sudo)
#
# The chroot lives in $ORBIDAN_CHROOT (default /var/cache/orbidan/debian-13) and
# is kept between runs. It is built with debootstrap from the Debian archive that
# this machine's apt uses, in a folder beside it that takes its name only once the
# build is complete and sane; a chroot that is missing or fails the sanity check
# is built again. The test's own packages come from scripts/install-deps.sh,
# which `make test` runs inside; the chroot exists only for the tests and runs
# no init, so the packages that enable a unit (a sound server's, say) come in
# too (ORBIDAN_SYSTEM_FOR_TESTS=1), and every suite runs.
#
# /proc, /dev, /dev/pts, /dev/shm and /sys are mounted inside where they are not
# yet; at the end, what this run mounted is unmounted again unless other
# programs still run in the chroot. Each run clones into a folder of its own,
# /root/runs/<time>-<commit> inside the chroot, removed when the tests pass and
# kept, with its build folders and test output, when they fail.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=ORBIDAN_CHROOT bash "$0" "$@"
fi

suite=trixie
root=$(realpath -m "${ORBIDAN_CHROOT:-/var/cache/orbidan/debian-13}")
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
filesystems=(proc dev dev/pts dev/shm sys)
mounted=()

say() { echo "debian-chroot: $*"; }
fail() {
    say "$*" >&2
    exit 1
}

# The first archive in this machine's apt sources that is not the security
# archive, from its deb822 files or its one-line sources.list.
host_mirror() {
    local files=(/etc/apt/sources.list.d/*.sources) mirror=""
    if [ -e "${files[0]}" ]; then
        mirror=$(awk 'BEGIN { RS = "" }
            /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/(^|\n)Suites:[^\n]*-security/ {
                if (match($0, /(^|\n)URIs:[ \t]*[^ \t\n]+/)) {
                    uri = substr($0, RSTART, RLENGTH); sub(/^\n?URIs:[ \t]*/, "", uri); print uri; exit
                }
            }' "${files[@]}")
    fi
    if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
        mirror=$(awk '$1 == "deb" { $1 = ""; sub(/^ *(\[[^]]*\] *)?/, ""); if ($2 !~ /-security$/) { print $1; exit } }' \
            /etc/apt/sources.list)
    fi
    [ -n "$mirror" ] || fail "no Debian archive found in this machine's apt sources"
    echo "$mirror"
}

# True when a program other than this script's runs with its root in the folder.
in_use() {
    local folder=$1 process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$folder" ] && return 0
    done
    return 1
}

# Removes a chroot folder: first everything mounted under it, then its files,
# never crossing into another file system.
discard() {
    local folder=$1 target
    [ -e "$folder" ] || return 0
    in_use "$folder" && fail "$folder is broken but programs still run in it; end them first"
    findmnt -rn -o TARGET | grep -F "$folder/" | sort -r | while read -r target; do
        umount "$target"
    done
    rm -rf --one-file-system "$folder"
}

# The folder holds Debian $suite whose packages are all installed and configured.
sane() {
    local folder=$1
    grep -qx "VERSION_CODENAME=$suite" "$folder/etc/os-release" 2>/dev/null || return 1
    chroot "$folder" /bin/true 2>/dev/null || return 1
    [ "$(chroot "$folder" dpkg-query -W -f='${db:Status-Abbrev}' apt make 2>/dev/null)" = "ii ii " ] || return 1
    # Another program may be installing packages right now; they are not broken then.
    in_use "$folder" || [ -z "$(chroot "$folder" dpkg --audit 2>&1)" ]
}

build() {
    local partial=$root.partial
    discard "$partial"
    mkdir -p "$(dirname "$root")"
    local mirror
    mirror=$(host_mirror)
    say "building Debian $suite in $root with debootstrap"
    debootstrap --variant=minbase --include=make "$suite" "$partial" "$mirror"
    sane "$partial" || fail "the new chroot in $partial fails its sanity check"
    mv "$partial" "$root"
}

mount_filesystems() {
    local name target
    for name in "${filesystems[@]}"; do
        target=$root/$name
        mountpoint -q "$target" && continue
        case $name in
            proc) mount -t proc proc "$target" ;;
            sys) mount -t sysfs sysfs "$target" ;;
            *) mount --bind "/$name" "$target" ;;
        esac
        mounted+=("$target")
    done
}

unmount_filesystems() {
    local i
    [ ${#mounted[@]} -gt 0 ] || return 0
    if in_use "$root"; then
        say "leaving ${mounted[*]} mounted: other programs run in the chroot"
        return 0
    fi
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}"
    done
}

# A fresh clone of the commit in a folder of this run's own.
clone() {
    local folder=$1
    git init -q "$root$folder"
    git -C "$repo" push -q "$root$folder" "$commit:refs/heads/tested"
    git -C "$root$folder" checkout -q tested
}

if [ -e "$root" ] && ! sane "$root"; then
    say "$root is broken; building it again"
    discard "$root"
fi
[ -e "$root" ] || build

trap unmount_filesystems EXIT
mount_filesystems
cp /etc/resolv.conf "$root/etc/resolv.conf"

run=/root/runs/$(date -u +%Y%m%dT%H%M%S)-${commit:0:12}
clone "$run"

# Runs a command in the run's folder inside the chroot, with a clean environment.
inside() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" ORBIDAN_SYSTEM_FOR_TESTS=1 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        /bin/bash -c "cd '$run' && $script"
}

say "make test on Debian $suite, commit ${commit:0:12}, in $root$run"
status=0
script="make test" inside || status=$?

# The package that this machine's own `make test` built (InstallTest.Reproducible),
# installed with apt-get and played there; the desktop test fails when it is skipped.
package=$repo/build/debug/tests/install/output/Reproducible/first.deb
if [ "$status" -eq 0 ] && [ -f "$package" ]; then
    say "the package built on this machine, installed and played on Debian $suite"
    cp "$package" "$root$run/orbidan-built-here.deb"
    log=$root$run/installed-package.log
    script="cd tests/desktop && python3 -m unittest -v test_installed_package" inside \
        ORBIDAN_PACKAGE="$run/orbidan-built-here.deb" ORBIDAN_DESKTOP_OUTPUT="$run/installed-package" \
        PYTHONDONTWRITEBYTECODE=1 >"$log" 2>&1 || status=$?
    cat "$log"
    if [ "$status" -eq 0 ] && grep -q "skipped" "$log"; then
        say "the installed package's test was skipped"
        status=1
    fi
fi

if [ "$status" -eq 0 ]; then
    rm -rf --one-file-system "${root:?}$run"
    say "passed"
else
    say "failed (exit status $status); the clone, its builds and the test output stay in $root$run"
fi
exit "$status"
