# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that work in a fresh Debian root (cleanroom.sh, cleanroom_first_run.sh, deb.sh).
# Needs root. SUITE names the release: bookworm (Debian 12, the default) or trixie (Debian 13); any suite
# this machine's mirror carries works.
#
# The base root (a minimal Debian with make, git, sudo and certificates) is made once with mmdebstrap and
# kept under $cache; every run starts from it again through an overlay in a mount namespace of its own, so
# the base is never written and nothing installed carries over. Downloaded .deb files are kept between runs,
# a folder for each release.
cache=${CLEANROOM_CACHE:-/var/cache/fristuhr-cleanroom}
suite=${SUITE:-bookworm}
case $suite in
*[!a-z]* | '') echo "fresh root: SUITE must be a Debian release's name (bookworm, trixie), not '$suite'" >&2; exit 2 ;;
esac

# fresh_root_sources: this machine's Debian sources with its release's name replaced by $suite, so that the
# root comes from the same mirror.
fresh_root_sources() {
    local sources=/etc/apt/sources.list.d/debian.sources host
    [ -f "$sources" ] || sources=/etc/apt/sources.list
    host=$(. /etc/os-release && echo "$VERSION_CODENAME")
    sed "s/\b$host\b/$suite/g" "$sources"
}

# fresh_root_mirror: the first Debian mirror of this machine's sources, as piuparts asks for it.
fresh_root_mirror() {
    fresh_root_sources | sed -n 's/^URIs: *\([^ ]*\).*/\1/p; s/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' | head -1
}

# fresh_root_piuparts LOG PIUPARTS_ARGUMENTS...: piuparts on a copy of the base root (installed here where
# it is missing), from this machine's mirror; debconf's own cache folder, which Debian 13's debconf leaves
# after any install, is no file of the package.
fresh_root_piuparts() {
    local log=$1
    shift
    command -v piuparts >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends piuparts </dev/null >/dev/null
    piuparts --existing-chroot="$base" --mirror="$(fresh_root_mirror) main" \
        --ignore=/var/cache/debconf/tmp.ci/ "$@" >"$log" 2>&1 || { grep -E 'ERROR|FAIL' "$log" | head -20; return 1; }
    grep -E 'PASS' "$log" | sed 's/^[0-9ms.]* INFO: /  piuparts: /'
}

# fresh_root_base: makes the base root where it is missing; its folder in $base.
fresh_root_base() {
    if ! command -v mmdebstrap >/dev/null; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap </dev/null
    fi
    # Named after what goes into it: the release, the packages and the Debian sources.
    local packages=make,git,sudo,ca-certificates key sources
    sources=$(fresh_root_sources)
    key=$(cat <(echo "$sources") <(echo "$suite minbase $packages") | sha256sum | cut -c1-16)
    base=$cache/base-$suite-$key
    mkdir -p "$cache/archives-$suite"
    if [ ! -d "$base" ]; then
        echo "fresh root: making the base root $base"
        rm -rf "$base.new"
        mmdebstrap --mode=root --variant=minbase --include="$packages" "$suite" "$base.new" - <<<"$sources"
        mv "$base.new" "$base"
    fi
}

# fresh_root_mount BASE RUN: a new root at RUN/root (in $root) over BASE, its changes in RUN; to be called
# inside a mount namespace of the caller's own (unshare --mount), so that every mount goes with it.
fresh_root_mount() {
    local base=$1 run=$2 node
    root=$run/root
    mkdir -p "$run/upper" "$run/work" "$root"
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
    mount --bind "$cache/archives-$suite" "$root/var/cache/apt/archives"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# in_root COMMAND...: runs COMMAND in the root with a clean environment, as root.
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb "$@" </dev/null; }

# root_install PACKAGE...: installs packages (or .deb files given by their path in the root) in the root.
root_install() {
    in_root apt-get update -qq
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# root_processes: the process ids of the processes running with the root as their root, one a line.
root_processes() {
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && echo "${proc#/proc/}"
    done
}

# root_processes_settle: waits up to 5 s for the root's processes to end (a server still exiting).
root_processes_settle() {
    for _ in $(seq 100); do
        [ -z "$(root_processes)" ] && return
        sleep 0.05
    done
}

# root_processes_left: ends every process still running with the root as its root; false if there was one.
root_processes_left() {
    local left=()
    mapfile -t left < <(root_processes)
    [ ${#left[@]} -gt 0 ] || return 1
    echo "fresh root: processes outlived the run:"
    ps -o pid,args -p "$(IFS=,; echo "${left[*]}")" || true
    kill -9 "${left[@]}" 2>/dev/null || true
}

# fresh_root_main SCRIPT LABEL ARG...: the body of a script that works in a fresh root: inside the mount
# namespace (SCRIPT --inside BASE RUN ARG...) it calls the script's run_inside BASE RUN ARG...; outside it
# becomes root, makes the base, runs itself inside a mount namespace of its own and tells how it went.
fresh_root_main() {
    local script=$1 label=$2 start status=0
    shift 2
    if [ "${1:-}" = --inside ]; then
        shift
        run_inside "$@"
        exit
    fi
    [ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=CLEANROOM_CACHE,SUITE "$script" "$@"
    fresh_root_base
    run=$(mktemp -d "$cache/run.XXXXXX")
    trap 'rm -rf "$run"' EXIT
    start=$(date +%s)
    CLEANROOM_CACHE=$cache SUITE=$suite unshare --mount --propagation private -- "$script" --inside "$base" "$run" "$@" ||
        status=$?
    echo "$label ($suite): $([ $status -eq 0 ] && echo passed || echo FAILED) in $(($(date +%s) - start)) s${1:+ (with $*)}"
    exit $status
}
