#!/usr/bin/env bash
# Writes the icon theme's sizes of the program's picture into desktop/icons/<n>x<n>/corvex.png:
# the picture cell of resources/Images/CorvexIcon.png with its mask cell applied (dark mask
# pixels keep the picture), smoothly scaled. Needs ImageMagick (Debian's imagemagick). Run from
# the repository root after the picture changes and commit the result.
set -euo pipefail
convert=/usr/bin/convert
src=resources/Images/CorvexIcon.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$convert" "$src" -crop 64x64+0+0 +repage "$work/picture.png"
"$convert" "$src" -crop 64x64+64+0 +repage -background white -flatten -colorspace gray -negate "$work/keep.png"
"$convert" "$work/picture.png" -alpha extract "$work/alpha.png"
"$convert" "$work/alpha.png" "$work/keep.png" -compose multiply -composite "$work/shape.png"
"$convert" "$work/picture.png" "$work/shape.png" -alpha off -compose CopyOpacity -composite "$work/icon.png"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "desktop/icons/${size}x${size}"
  "$convert" "$work/icon.png" -filter Lanczos -resize "${size}x${size}" -strip \
    "PNG32:desktop/icons/${size}x${size}/corvex.png"
done
