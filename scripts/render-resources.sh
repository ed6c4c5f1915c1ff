#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG sources in resources/ to the PNGs the program embeds; run after changing an SVG.
# Needs librsvg2-bin and imagemagick (not needed to build: the PNGs are committed).
set -euo pipefail
cd "$(dirname "$0")/../resources"

# The program icon: 32 x 32 in the 16 colours of the classic VGA palette.
palette=$(mktemp --suffix=.png)
trap 'rm -f "$palette"' EXIT
convert -size 1x1 xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' xc:'#000080' xc:'#800080' \
    xc:'#008080' xc:'#c0c0c0' xc:'#808080' xc:'#ff0000' xc:'#00ff00' xc:'#ffff00' xc:'#0000ff' \
    xc:'#ff00ff' xc:'#00ffff' xc:'#ffffff' +append "$palette"
# Each picture the windows show also for screens scaled by 1.25, 1.5 and 2 (@1.25x, @1.5x, @2x), its sizes
# rounded to whole pixels.
scaled() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n * s + 0.5 }'; }
for scale in 1 1.25 1.5 2; do
    suffix=$([ $scale = 1 ] || echo "@${scale}x")
    icon=$(scaled 32 $scale) glyph=$(scaled 16 $scale)
    rsvg-convert -w "$icon" -h "$icon" fristuhr.svg |
        convert - -alpha off -dither None -remap "$palette" -colors 16 -strip "PNG8:fristuhr$suffix.png"
    for name in ok retry abort; do
        rsvg-convert -w "$glyph" -h "$glyph" "glyph-$name.svg" -o "glyph-$name$suffix.png"
    done
    # The About picture: 370 x 297, stored as a JPEG.
    rsvg-convert -w "$(scaled 370 $scale)" -h "$(scaled 297 $scale)" about.svg |
        convert - -background white -alpha remove -quality 88 -strip "about$suffix.jpg"
done

# The desktop icons, and the window icon's other sizes: the same motif, smooth.
for size in 16 24 48 64 256; do
    rsvg-convert -w "$size" -h "$size" fristuhr.svg -o "fristuhr-$size.png"
done
