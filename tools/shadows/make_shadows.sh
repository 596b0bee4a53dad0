#!/usr/bin/env bash
# Draws the kit's nine-patch shadows (src/vantor/kit/shadows/shadow_b<blur>_r<corner>.png): a black
# rounded rectangle with corner radius r, blurred like a drop shadow of blur radius b (Gaussian,
# deviation (b + 1) / 3.3333), on a transparent margin m = ceil(0.9 (b + 1)) that holds the whole
# blur. A border of r + 2m on each side holds the corner and everything the corner's blur reaches,
# so the middle row and column that the nine-patch stretches are the plain edge. SoftShadow.qml
# computes the same margin and border. Needs ImageMagick; the PNGs are committed.
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/src/vantor/kit/shadows"
for b in 2 4 6 8 10 12 16; do
    m=$(awk -v b="$b" 'BEGIN { x = 0.9 * (b + 1); print (x == int(x)) ? x : int(x) + 1 }')
    sigma=$(awk -v b="$b" 'BEGIN { printf "%.4f", (b + 1) / 3.3333 }')
    for r in 0 4 8 12 16 24; do
        border=$((r + 2 * m))
        size=$((2 * border + 1))
        last=$((size - 1 - m))
        # ImageMagick draws no round rectangle with a corner of 0.
        shape="roundrectangle $m,$m $last,$last $r,$r"
        [ "$r" -gt 0 ] || shape="rectangle $m,$m $last,$last"
        convert -size "${size}x${size}" xc:none -fill black -draw "$shape" \
            -channel A -blur "0x$sigma" +channel \
            -define png:exclude-chunks=date,time -strip "PNG32:$out/shadow_b${b}_r${r}.png"
    done
done
