#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the checkout's last commit as a Debian build machine would: from the
# release tarball of that commit (make dist) as the orig tarball of a 3.0 (quilt) source, in a fresh Debian
# root (SUITE: bookworm, the default, or trixie) holding only the Build-Depends (a missing one fails the
# build), as an ordinary user, the suite run without a display. Each release gets its own version and
# distribution: VERSION-1 for trixie, VERSION-1~deb12u1 (lower) for bookworm, as Debian orders its own
# point releases and backports. Then lintian and hardening-check on the result, and in a second fresh root
# the package installed with apt, its autopkgtest (the display tests, on Xvfb) and tests/package/check_package.sh.
# Everything made goes to build/deb/SUITE/. Usage: [SUITE=trixie] scripts/deb.sh      (needs root or sudo)
#
# The roots are made and entered as scripts/fresh_root.sh describes.
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
checkout=$PWD
source scripts/fresh_root.sh
out=$checkout/build/deb/$suite
revision=$(sed -n '1s/^fristuhr (\([^)]*\)).*/\1/p' debian/changelog) # 1.0.3.2-1
upstream=${revision%-*}
case $suite in
bookworm) version=$revision~deb12u1 ;;
*) version=$revision ;;
esac
deb=fristuhr_${version}_amd64.deb

# logged NAME COMMAND...: runs COMMAND with its output in build/deb/SUITE/NAME.log, shown at its end on failure.
logged() {
    local name=$1
    shift
    echo "deb: $name"
    "$@" >"$out/$name.log" 2>&1 || { tail -n 60 "$out/$name.log"; echo "deb: $name failed (build/deb/$suite/$name.log)"; return 1; }
}

# for_the_release SOURCE: the release's version and distribution at the top of the changelog, and only
# the lintian overrides that the release's lintian needs.
for_the_release() {
    local changelog=$1/debian/changelog
    sed -i "1s/^fristuhr ([^)]*) [a-z-]*;/fristuhr ($version) $suite;/" "$changelog"
    if [ "$suite" = bookworm ]; then
        sed -i '/^# No ITP bug yet/,/initial-upload-closes-no-bugs/d' "$1/debian/fristuhr.lintian-overrides"
    else
        # Only Debian 12's lintian knows an older Standards-Version as the newest.
        sed -i '/newer-standards-version/d; /^# Standards-Version follows/,/^# Debian 12/d' "$1/debian/source/lintian-overrides"
        [ -n "$(grep -v '^#' "$1/debian/source/lintian-overrides")" ] || rm "$1/debian/source/lintian-overrides"
    fi
}

build_inside() {
    fresh_root_mount "$1" "$2"
    local source=/build/fristuhr-$upstream tarball
    mkdir -p "$root/build"
    tarball=$(cd "$checkout" && TAG=HEAD scripts/dist.sh)
    cp "$checkout/$tarball" "$root/build/fristuhr_$upstream.orig.tar.xz"
    tar -xJf "$root/build/fristuhr_$upstream.orig.tar.xz" -C "$root/build"
    for_the_release "$root$source"
    in_root useradd --create-home builder
    in_root chown -R builder: /build
    logged build-depends in_root bash -c "apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq $source"
    logged build in_root runuser -u builder -- bash -c "cd $source && dpkg-buildpackage -us -uc"
    cp "$root"/build/fristuhr*_"$version"* "$root/build/fristuhr_$upstream.orig.tar.xz" "$out/"

    logged lint-tools root_install lintian devscripts
    logged lintian in_root lintian -EvIL +pedantic --fail-on error,warning "/build/fristuhr_${version}_amd64.changes"
    sed 's/^/  /' "$out/lintian.log"
    # Control-flow protection is what neither release gives (see CONTRIBUTING.md); branch protection is
    # AArch64's, which Debian 13's hardening-check asks of amd64 too.
    in_root dpkg-deb -x "/build/$deb" /tmp/unpacked
    local checks=(--nocfprotection) help
    help=$(in_root hardening-check --help 2>&1 || true)
    ! grep -q -- --nobranchprotection <<<"$help" || checks+=(--nobranchprotection)
    # Every program file the package holds: the program and the calendar reader beside it.
    local elves
    elves=$(in_root find /tmp/unpacked -type f -exec sh -c 'test "$(head -c 4 "$1" | tail -c 3)" = ELF' _ {} \; -print)
    # shellcheck disable=SC2086 # one path a line, none with blanks
    logged hardening-check in_root hardening-check "${checks[@]}" $elves
    sed 's/^/  /' "$out/hardening-check.log"
    # The fortify level the distribution chose is the only one on the compilers' lines.
    local chosen used
    chosen=$(in_root env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS |
        grep -oE -- '-D_FORTIFY_SOURCE=[0-9]+')
    used=$(grep -oE -- '-[DU]_FORTIFY_SOURCE(=[0-9]+)?' "$out/build.log" | sort -u)
    [ "$used" = "$chosen" ] || { echo "deb: the build used ${used//$'\n'/ }, the distribution chose $chosen"; return 1; }
    echo "  fortify: $chosen as the distribution chose"
}

test_inside() {
    fresh_root_mount "$1" "$2"
    cp "$out/$deb" "$root/tmp/"
    git clone --quiet --no-hardlinks "$checkout" "$root/root/fristuhr"
    logged install root_install "/tmp/$deb" autopkgtest
    # Every package the package names is one this release has under that name (not only a name another
    # package provides, which the next rename breaks silently), and none an empty transitional one.
    logged real-packages in_root bash -c "dpkg-deb -f /tmp/$deb Pre-Depends Depends Recommends Suggests |
        sed 's/^[A-Za-z-]*: //' | tr ',|' '\n\n' | sed 's/(.*//; s/:any//; s/ //g' | sed '/^\$/d' | sort -u |
        while read -r name; do
            record=\$(apt-cache show --no-all-versions \"\$name\" 2>/dev/null | grep -E '^(Package|Version|Description):') ||
                { echo \"\$name: no package of this name in $suite\"; exit 1; }
            ! grep -qi '^Description:.*transitional' <<<\"\$record\" || { echo \"\$name: transitional in $suite\"; exit 1; }
            echo \"\$name \$(sed -n 's/^Version: //p' <<<\"\$record\")\"
        done"
    sed 's/^/  /' "$out/real-packages.log"
    logged autopkgtest in_root autopkgtest --output-dir /tmp/autopkgtest -B "/tmp/$deb" /root/fristuhr -- null
    grep -E '^[a-z0-9-]+ +(PASS|FAIL|SKIP|FLAKY)' "$out/autopkgtest.log" | sed 's/^/  autopkgtest: /' || true
    in_root bash /root/fristuhr/tests/package/check_package.sh
}

# Inside the mount namespace: the step (a shell of its own, so that its first failure ends it), then no
# process of it may outlive it.
if [ "${1:-}" = --step ]; then
    "$2" "$3" "$4"
    exit
fi
if [ "${1:-}" = --inside ]; then
    status=0
    "$0" --step "$2" "$3" "$4" || status=1
    root=$4/root
    root_processes_left && status=1
    exit $status
fi

[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=CLEANROOM_CACHE,SUITE "$0" "$@"
fresh_root_base
rm -rf "$out"
mkdir -p "$out"
start=$(date +%s)
status=0
for step in build_inside test_inside; do
    run=$(mktemp -d "$cache/run.XXXXXX")
    CLEANROOM_CACHE=$cache SUITE=$suite unshare --mount --propagation private -- "$0" --inside "$step" "$base" "$run" || status=$?
    rm -rf "$run"
    [ $status -eq 0 ] || break
done
# piuparts: installed into a copy of the base root, purged, nothing left.
if [ $status -eq 0 ]; then
    echo "deb: piuparts"
    fresh_root_piuparts "$out/piuparts.log" -d "$suite" --no-upgrade-test "$out/$deb" || status=1
fi
echo "deb: $([ $status -eq 0 ] && echo "built and checked build/deb/$suite/$deb" || echo FAILED) in $(($(date +%s) - start)) s"
exit $status
