#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's `make test` as a new user would: in a minimal Debian 12 root (make, git, sudo and
# certificates), the checkout's last commit cloned into /root and run as root with a clean environment.
# Passes only when every test passes, none is skipped, nothing is left in /tmp or /root and no process
# outlives the run.
# Usage: scripts/cleanroom.sh [EXTRA_PACKAGE...]   (extra packages go into the root before the run)
#
# The base root is made once with mmdebstrap and kept under $CLEANROOM_CACHE; every run starts from it
# again through an overlay in a mount namespace of its own, so the base is never written and nothing
# installed carries over. Downloaded .deb files are kept between runs. Needs root.
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
checkout=$PWD
cache=${CLEANROOM_CACHE:-/var/cache/fristuhr-cleanroom}

# The run itself, inside the mount namespace: every mount made here goes with it.
run_inside() {
    local base=$1 run=$2
    shift 2
    local root=$run/root status=0
    mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount -t tmpfs -o mode=755 dev "$root/dev"
    for node in null zero full random urandom tty; do
        touch "$root/dev/$node"
        mount --bind "/dev/$node" "$root/dev/$node"
    done
    ln -s /proc/self/fd "$root/dev/fd"
    mkdir "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    mount --bind "$cache/archives" "$root/var/cache/apt/archives"
    cp /etc/resolv.conf "$root/etc/resolv.conf"

    in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb "$@" </dev/null; }
    if [ $# -gt 0 ]; then
        in_root apt-get update -qq
        in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
    fi
    git clone --quiet --no-hardlinks "$checkout" "$root/root/fristuhr"
    listing() { (cd "$root" && find tmp root -path root/fristuhr -prune -o -print | sort); }
    listing >"$run/before"

    in_root bash -c "cd /root/fristuhr && make test" 2>&1 | tee "$run/test.log" || status=1

    listing >"$run/after"
    # What the installed packages declare as the system's own (tmpfiles.d: /root/.ssh from systemd, say)
    # is not the suite's.
    { cat "$root"/usr/lib/tmpfiles.d/*.conf "$root"/etc/tmpfiles.d/*.conf 2>/dev/null || true; } |
        awk '$1 !~ /^#/ && $2 ~ /^\/(tmp|root)\// { print substr($2, 2) }' >"$run/declared"
    comm -13 "$run/before" "$run/after" | grep -avxF -f "$run/declared" |
        grep -avF -f <(sed 's|$|/|' "$run/declared") >"$run/left" || true
    if [ -s "$run/left" ]; then
        echo "cleanroom: the suite left files behind:"
        (cd "$root" && xargs -r -d '\n' stat -c '%y %A %U %n' <"$run/left") || true
        status=1
    fi
    if grep -A100 "The following tests did not run" "$run/test.log"; then
        echo "cleanroom: tests were skipped"
        status=1
    fi
    # Processes still running with the root as their root outlived the suite.
    local proc left=()
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && left+=("${proc#/proc/}")
    done
    if [ ${#left[@]} -gt 0 ]; then
        echo "cleanroom: processes outlived the suite:"
        ps -o pid,args -p "$(IFS=,; echo "${left[*]}")" || true
        kill -9 "${left[@]}" 2>/dev/null || true
        status=1
    fi
    return $status
}

if [ "${1:-}" = --inside ]; then
    shift
    run_inside "$@"
    exit
fi

[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=CLEANROOM_CACHE "$0" "$@"
if ! command -v mmdebstrap >/dev/null; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap </dev/null
fi

# The base root, named after what goes into it: the packages and this machine's Debian sources.
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || sources=/etc/apt/sources.list
base_packages=make,git,sudo,ca-certificates
key=$(cat "$sources" <(echo "bookworm minbase $base_packages") | sha256sum | cut -c1-16)
base=$cache/base-$key
mkdir -p "$cache/archives"
if [ ! -d "$base" ]; then
    echo "cleanroom: making the base root $base"
    rm -rf "$base.new"
    mmdebstrap --mode=root --variant=minbase --include="$base_packages" bookworm "$base.new" "$sources"
    mv "$base.new" "$base"
fi

run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$run"' EXIT
mkdir "$run/upper" "$run/work" "$run/root"
start=$(date +%s)
status=0
CLEANROOM_CACHE=$cache unshare --mount --propagation private -- "$0" --inside "$base" "$run" "$@" || status=$?
echo "cleanroom: $([ $status -eq 0 ] && echo passed || echo FAILED) in $(($(date +%s) - start)) s${1:+ (with $*)}"
exit $status
