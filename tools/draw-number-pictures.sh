#!/usr/bin/env bash
# Draws the number tasks' own pictures of the task-object atlas (number balloons, target sums,
# the clock and its hand, the wrong-choice marker, the pop and success signs) as SVG and
# rasterises them with rsvg-convert into content/pictures/NumberloopTaskObjects/ (the food comes
# from the picture table, content/pictures/pictures.tsv). An authoring tool like
# draw-pictures.sh: the PNGs are committed content, the build only copies them. Each picture
# has the aspect ratio of the rectangle its layout gives it, at that size.
#   tools/draw-number-pictures.sh [content-folder]     (default: content/ next to this script)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)/content}"
out="$root/pictures/NumberloopTaskObjects"
command -v rsvg-convert >/dev/null || { echo "draw-number-pictures: rsvg-convert (librsvg2-bin) is missing" >&2; exit 1; }
mkdir -p "$out"

# svg NAME W H: the SVG body on stdin, drawn in a W x H box, written as NAME.png.
svg() {
    local name="$1" w="$2" h="$3" file
    file="$(mktemp --suffix=.svg)"
    { echo "<svg xmlns='http://www.w3.org/2000/svg' width='$w' height='$h' viewBox='0 0 $w $h'>"; cat; echo "</svg>"; } >"$file"
    rsvg-convert -w "$w" -h "$h" -o "$out/$name.png" "$file"
    rm -f "$file"
}

outline="stroke-linejoin='round' stroke-linecap='round'"

# ---- Number balloons (180 x 230) and target sums (120 x 120) ----
for n in 1 2 3 4 5 6 7 8 9; do
    svg "bubblepink$n" 180 230 <<SVG
<path d='M90 190 C96 204 84 212 92 228' fill='none' stroke='#757575' stroke-width='3'/>
<path d='M82 176 L98 176 L94 190 L86 190 Z' fill='#ec407a' stroke='#ad1457' stroke-width='4' $outline/>
<ellipse cx='90' cy='92' rx='78' ry='86' fill='#f06292' stroke='#ad1457' stroke-width='6'/>
<ellipse cx='56' cy='50' rx='16' ry='26' fill='#ffffff' opacity='0.45' transform='rotate(30 56 50)'/>
<text x='90' y='124' font-family='DejaVu Sans' font-weight='bold' font-size='96' text-anchor='middle' fill='#ffffff' stroke='#ad1457' stroke-width='4'>$n</text>
SVG
done
for n in 5 6 7 8 9 10; do
    svg "answer$n" 120 120 <<SVG
<circle cx='60' cy='60' r='54' fill='#ffd54f' stroke='#c79100' stroke-width='6'/>
<text x='60' y='84' font-family='DejaVu Sans' font-weight='bold' font-size='$([ "$n" = 10 ] && echo 58 || echo 68)' text-anchor='middle' fill='#5d4037'>$n</text>
SVG
done

# ---- Clock (200 x 200) and its hand, drawn from the middle upwards on the face's square ----
svg clock 200 200 <<SVG
<circle cx='100' cy='100' r='92' fill='#ffffff' stroke='#1565c0' stroke-width='10'/>
<g stroke='#263238' stroke-width='6' stroke-linecap='round'>
<path d='M100 18 L100 34 M182 100 L166 100 M100 182 L100 166 M18 100 L34 100'/></g>
<g stroke='#90a4ae' stroke-width='4' stroke-linecap='round'>
<path d='M141 29 L137 36 M171 59 L164 63 M171 141 L164 137 M141 171 L137 164 M59 171 L63 164 M29 141 L36 137 M29 59 L36 63 M59 29 L63 36'/></g>
SVG
svg clockhand 200 200 <<SVG
<path d='M100 104 L100 30' stroke='#e53935' stroke-width='10' stroke-linecap='round'/>
<path d='M100 22 L110 42 L90 42 Z' fill='#e53935' stroke='#e53935' stroke-width='4' $outline/>
<circle cx='100' cy='100' r='12' fill='#263238'/>
SVG

# ---- Signs: the wrong-choice marker, a pop, the success indicator (200 x 200) ----
svg wrongchoice 200 200 <<SVG
<circle cx='100' cy='100' r='84' fill='none' stroke='#e53935' stroke-width='16' opacity='0.9'/>
<path d='M62 62 L138 138 M138 62 L62 138' stroke='#e53935' stroke-width='18' stroke-linecap='round'/>
SVG
svg pop 200 200 <<SVG
<path d='M100 8 L116 66 L170 30 L138 84 L194 100 L138 116 L170 170 L116 134 L100 192 L84 134 L30 170 L62 116 L6 100 L62 84 L30 30 L84 66 Z' fill='#fff176' stroke='#fbc02d' stroke-width='6' $outline/>
<circle cx='100' cy='100' r='26' fill='#ffffff'/>
SVG
svg success 200 200 <<SVG
<path d='M100 10 L126 70 L192 74 L142 116 L158 182 L100 146 L42 182 L58 116 L8 74 L74 70 Z' fill='#ffd54f' stroke='#c79100' stroke-width='7' $outline/>
<circle cx='80' cy='98' r='8' fill='#5d4037'/><circle cx='120' cy='98' r='8' fill='#5d4037'/>
<path d='M78 122 C90 138 110 138 122 122' fill='none' stroke='#5d4037' stroke-width='7' stroke-linecap='round'/>
SVG

echo "draw-number-pictures: wrote $(find "$out" -name '*.png' | wc -l) pictures into $out"
