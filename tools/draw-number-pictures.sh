#!/usr/bin/env bash
# Draws the number tasks' pictures of the task-object atlas (food to count, number balloons,
# target sums, the clock and its hand, the wrong-choice marker, the pop and success signs) as
# SVG and rasterises them with rsvg-convert into content/pictures/NumberloopTaskObjects/. An
# authoring tool like draw-pictures.sh: the PNGs are committed content, the build only copies
# them. Each picture has the aspect ratio of the rectangle its layout gives it, at its size.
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

# ---- Food to count (200 x 200) ----
svg apples 200 200 <<SVG
<path d='M100 58 C60 30 18 60 26 112 C34 164 72 190 100 176 C128 190 166 164 174 112 C182 60 140 30 100 58 Z' fill='#e53935' stroke='#a31f1c' stroke-width='6' $outline/>
<ellipse cx='66' cy='88' rx='16' ry='26' fill='#ff8a80' opacity='0.7'/>
<path d='M100 60 C98 40 104 24 114 14' fill='none' stroke='#6d4c41' stroke-width='8' $outline/>
<path d='M108 34 C128 14 158 18 164 30 C146 46 122 46 108 34 Z' fill='#66bb6a' stroke='#2e7d32' stroke-width='5' $outline/>
SVG
svg cakes 200 200 <<SVG
<path d='M30 104 L170 104 L164 176 L36 176 Z' fill='#f8bbd0' stroke='#ad5a7a' stroke-width='6' $outline/>
<path d='M30 104 C30 70 170 70 170 104 Z' fill='#fff3e0' stroke='#ad5a7a' stroke-width='6' $outline/>
<path d='M36 140 L164 140' stroke='#ffffff' stroke-width='10'/>
<circle cx='100' cy='62' r='16' fill='#e53935' stroke='#a31f1c' stroke-width='5'/>
<path d='M100 46 C104 34 112 28 120 26' fill='none' stroke='#2e7d32' stroke-width='5' $outline/>
SVG
svg candies 200 200 <<SVG
<path d='M52 100 L14 66 L22 134 Z' fill='#ffca28' stroke='#c79100' stroke-width='6' $outline/>
<path d='M148 100 L186 66 L178 134 Z' fill='#ffca28' stroke='#c79100' stroke-width='6' $outline/>
<ellipse cx='100' cy='100' rx='54' ry='44' fill='#ab47bc' stroke='#6a1b9a' stroke-width='6'/>
<path d='M68 74 C88 100 88 110 70 128 M100 58 C120 92 120 112 100 142 M132 74 C150 100 150 110 132 128' fill='none' stroke='#e1bee7' stroke-width='7' $outline/>
SVG
svg chocolates 200 200 <<SVG
<rect x='36' y='26' width='128' height='150' rx='12' fill='#795548' stroke='#3e2723' stroke-width='6'/>
<g fill='#8d6e63' stroke='#4e342e' stroke-width='4'>
<rect x='48' y='38' width='46' height='36' rx='6'/><rect x='106' y='38' width='46' height='36' rx='6'/>
<rect x='48' y='84' width='46' height='36' rx='6'/><rect x='106' y='84' width='46' height='36' rx='6'/></g>
<path d='M36 126 L164 126 L164 176 L36 176 Z' fill='#1e88e5' stroke='#0d47a1' stroke-width='6' $outline/>
<path d='M36 126 L70 146 L100 128 L130 146 L164 126' fill='none' stroke='#0d47a1' stroke-width='5' $outline/>
SVG
svg icecreams 200 200 <<SVG
<path d='M62 96 L100 188 L138 96 Z' fill='#ffb74d' stroke='#c77800' stroke-width='6' $outline/>
<path d='M76 110 L124 110 M84 130 L116 130' stroke='#c77800' stroke-width='4'/>
<circle cx='78' cy='86' r='30' fill='#f48fb1' stroke='#ad1457' stroke-width='6'/>
<circle cx='122' cy='86' r='30' fill='#fff59d' stroke='#c0a000' stroke-width='6'/>
<circle cx='100' cy='56' r='32' fill='#8d6e63' stroke='#4e342e' stroke-width='6'/>
<circle cx='100' cy='22' r='10' fill='#e53935' stroke='#a31f1c' stroke-width='4'/>
SVG
svg strawberries 200 200 <<SVG
<path d='M100 186 C60 160 28 112 40 78 C52 50 80 58 100 62 C120 58 148 50 160 78 C172 112 140 160 100 186 Z' fill='#e53935' stroke='#a31f1c' stroke-width='6' $outline/>
<g fill='#fff59d'><ellipse cx='72' cy='92' rx='4' ry='6'/><ellipse cx='100' cy='90' rx='4' ry='6'/><ellipse cx='128' cy='92' rx='4' ry='6'/>
<ellipse cx='84' cy='120' rx='4' ry='6'/><ellipse cx='116' cy='120' rx='4' ry='6'/><ellipse cx='100' cy='148' rx='4' ry='6'/></g>
<path d='M60 66 L80 40 L92 58 L100 30 L108 58 L120 40 L140 66 Z' fill='#66bb6a' stroke='#2e7d32' stroke-width='5' $outline/>
SVG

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
