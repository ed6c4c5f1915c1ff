#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the checkout's last commit as a Debian build machine would: in a fresh
# Debian 12 root holding only the Build-Depends (a missing one fails the build), as an ordinary user, the
# suite run without a display. Then lintian and hardening-check on the result, and in a second fresh root
# the package installed with apt, its autopkgtest (the display tests, on Xvfb) and tests/package/check_package.sh.
# Everything made goes to build/deb/. Usage: scripts/deb.sh      (needs root or sudo)
#
# The roots are made and entered as scripts/fresh_root.sh describes.
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
checkout=$PWD
source scripts/fresh_root.sh
out=$checkout/build/deb
version=$(sed -n '1s/^fristuhr (\([^)]*\)).*/\1/p' debian/changelog)
deb=fristuhr_${version}_amd64.deb

build_inside() {
    fresh_root_mount "$1" "$2"
    local source=/build/fristuhr-$version
    mkdir -p "$root/build"
    git clone --quiet --no-hardlinks "$checkout" "$root$source"
    in_root useradd --create-home builder
    in_root chown -R builder: /build
    in_root apt-get update -qq
    in_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq "$source"
    in_root runuser -u builder -- bash -c "cd $source && dpkg-buildpackage -us -uc"
    cp "$root"/build/fristuhr*_"$version"* "$out/"

    root_install lintian devscripts
    in_root lintian -EvIL +pedantic --fail-on error,warning "/build/fristuhr_${version}_amd64.changes" |
        tee "$out/lintian.log"
    in_root dpkg-deb -x "/build/$deb" /tmp/unpacked
    in_root hardening-check /tmp/unpacked/usr/bin/fristuhr | tee "$out/hardening-check.log"
    # Control-flow protection is the one feature Debian 12 cannot give (see README).
    ! grep -v 'Control flow integrity' "$out/hardening-check.log" | grep -q ': no' ||
        { echo "deb: hardening-check says no"; return 1; }
    ! root_processes_left
}

test_inside() {
    fresh_root_mount "$1" "$2"
    cp "$out/$deb" "$root/tmp/"
    git clone --quiet --no-hardlinks "$checkout" "$root/root/fristuhr"
    root_install "/tmp/$deb"
    root_install autopkgtest
    in_root autopkgtest --output-dir /tmp/autopkgtest -B "/tmp/$deb" /root/fristuhr -- null
    in_root bash /root/fristuhr/tests/package/check_package.sh
    ! root_processes_left
}

if [ "${1:-}" = --inside ]; then
    "$2" "$3" "$4"
    exit
fi

[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=CLEANROOM_CACHE "$0" "$@"
fresh_root_base
rm -rf "$out"
mkdir -p "$out"
start=$(date +%s)
status=0
for step in build_inside test_inside; do
    run=$(mktemp -d "$cache/run.XXXXXX")
    CLEANROOM_CACHE=$cache unshare --mount --propagation private -- "$0" --inside "$step" "$base" "$run" || status=$?
    rm -rf "$run"
    [ $status -eq 0 ] || break
done
echo "deb: $([ $status -eq 0 ] && echo "built and checked build/deb/$deb" || echo FAILED) in $(($(date +%s) - start)) s"
exit $status
