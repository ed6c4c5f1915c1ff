#!/usr/bin/env bash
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
rsvg-convert -w 32 -h 32 fristuhr.svg | convert - -alpha off -dither None -remap "$palette" -colors 16 -strip PNG8:fristuhr.png

for glyph in ok retry abort; do
    rsvg-convert -w 16 -h 16 "glyph-$glyph.svg" -o "glyph-$glyph.png"
done

# The About picture: 370 x 297, stored as a JPEG.
rsvg-convert -w 370 -h 297 about.svg | convert - -background white -alpha remove -quality 88 -strip about.jpg

# The desktop icons: the same motif, smooth, at 48 and 256 pixels.
for size in 48 256; do
    rsvg-convert -w "$size" -h "$size" fristuhr.svg -o "fristuhr-$size.png"
done
