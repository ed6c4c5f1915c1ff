#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A user's upgrade from Debian 12 to Debian 13 with the package installed: in a fresh bookworm root the
# bookworm build (make deb) is installed through apt from a local repository, the sources then name trixie
# and a repository with the trixie build (make deb SUITE=trixie), and apt's dist-upgrade must replace the
# one by the other; the program then runs, and a purge leaves none of its files.
# Usage: scripts/deb_upgrade.sh      (needs root or sudo, and both packages built)
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
checkout=$PWD
SUITE=bookworm
source scripts/fresh_root.sh
revision=$(sed -n '1s/^fristuhr (\([^)]*\)).*/\1/p' debian/changelog)
old=$checkout/build/deb/bookworm/fristuhr_${revision}~deb12u1_amd64.deb
new=$checkout/build/deb/trixie/fristuhr_${revision}_amd64.deb
for deb in "$old" "$new"; do
    [ -f "$deb" ] || { echo "deb upgrade: $deb is missing: make deb and make deb SUITE=trixie first" >&2; exit 1; }
done

# repository FOLDER DEB: a flat repository of one package, as apt reads it.
repository() {
    local folder=$1 deb=$2
    mkdir -p "$folder"
    cp "$deb" "$folder/"
    {
        dpkg-deb -f "$deb"
        echo "Filename: ./$(basename "$deb")"
        echo "Size: $(stat -c %s "$deb")"
        echo "SHA256: $(sha256sum "$deb" | cut -d' ' -f1)"
        echo
    } >"$folder/Packages"
}

run_inside() {
    local base=$1 run=$2 status=0 installed files
    fresh_root_mount "$base" "$run"
    repository "$root/srv/bookworm" "$old"
    repository "$root/srv/trixie" "$new"
    echo "deb [trusted=yes] file:/srv/bookworm ./" >"$root/etc/apt/sources.list.d/fristuhr.list"
    root_install fristuhr
    installed=$(in_root dpkg-query -W -f '${Version}' fristuhr)
    echo "deb upgrade: bookworm has fristuhr $installed"

    # The release upgrade as the release notes tell it: the sources name trixie, then full-upgrade.
    for sources in "$root"/etc/apt/sources.list "$root"/etc/apt/sources.list.d/*; do
        [ -f "$sources" ] && sed -i 's/\bbookworm\b/trixie/g' "$sources"
    done
    in_root apt-get update -qq
    in_root env DEBIAN_FRONTEND=noninteractive apt-get full-upgrade -y -qq -o Dpkg::Options::=--force-confdef \
        -o Dpkg::Options::=--force-confold >"$run/upgrade.log" 2>&1 || { tail -40 "$run/upgrade.log"; return 1; }
    installed=$(in_root dpkg-query -W -f '${Version}' fristuhr)
    if [ "$installed" = "$revision" ]; then
        echo "deb upgrade: apt replaced it by the trixie build, $installed"
    else
        echo "deb upgrade: after the upgrade fristuhr is $installed, not the trixie build $revision"
        status=1
    fi
    in_root env QT_QPA_PLATFORM=offscreen fristuhr --version || { echo "deb upgrade: the upgraded program does not run"; status=1; }

    files=$(in_root dpkg-query -L fristuhr | while read -r path; do [ -d "$root$path" ] || echo "$path"; done)
    in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq fristuhr >/dev/null
    while read -r path; do
        [ ! -e "$root$path" ] || { echo "deb upgrade: the purge left $path"; status=1; }
    done <<<"$files"
    [ $status -ne 0 ] || echo "deb upgrade: purged, nothing of it left"
    root_processes_left && status=1
    return $status
}

# piuparts' own upgrade test beside it: the bookworm build from a local repository, the release upgraded to
# trixie, then the trixie build installed and purged.
if [ "${1:-}" != --inside ]; then
    [ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=CLEANROOM_CACHE "$0" "$@"
    fresh_root_base
    repo=$(mktemp -d /tmp/fristuhr-repo.XXXXXX)
    trap 'rm -rf "$repo"' EXIT
    repository "$repo" "$old"
    echo "deb upgrade: piuparts from bookworm to trixie"
    fresh_root_piuparts "$checkout/build/deb/piuparts-upgrade.log" -d bookworm -d trixie \
        --extra-repo="deb [trusted=yes] file://$repo ./" --bindmount="$repo" "$new" || exit 1
    trap - EXIT
    rm -rf "$repo"
fi
fresh_root_main "$0" "deb upgrade" "$@"
