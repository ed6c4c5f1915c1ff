#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release tarball: build/dist/fristuhr-VERSION.tar.xz, the tracked files of one commit under
# fristuhr-VERSION/ (TAG, else the tag vVERSION where it exists, else the checkout's last commit).
# Reproducible: git archive gives every entry the commit's time and the modes git keeps (0644, 0755 whatever
# the umask), and xz with one thread gives the same bytes on every machine with the same xz.
# Usage: [TAG=v1.0.3.2] scripts/dist.sh      (prints the tarball's path)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt | head -1)
[ -n "$version" ] || { echo "dist: no VERSION in CMakeLists.txt" >&2; exit 1; }
commit=${TAG:-}
if [ -z "$commit" ]; then
    commit=HEAD
    git rev-parse -q --verify "refs/tags/v$version^{commit}" >/dev/null && commit=v$version
fi
git rev-parse -q --verify "$commit^{commit}" >/dev/null || { echo "dist: no commit $commit" >&2; exit 1; }
# The commit's CMakeLists.txt names the version the tarball is called by.
[ "$(git show "$commit:CMakeLists.txt" | sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' | head -1)" = "$version" ] ||
    { echo "dist: $commit is not version $version" >&2; exit 1; }
mkdir -p build/dist
out=build/dist/fristuhr-$version.tar.xz
git -c tar.umask=0022 -c core.autocrlf=false -c core.eol=lf archive --format=tar \
    --prefix="fristuhr-$version/" "$commit" | xz -9 --threads=1 --check=crc64 >"$out.part"
mv "$out.part" "$out"
echo "$out"
