#!/usr/bin/env bash
# Draws the parents' area pictures (atlas ParentsUI) from small SVG drawings with rsvg-convert:
# the parents' button, the gate's keys, the progress rings and the "Parents" sign in each language (the sign is a
# picture with a word in it, swapped for the language by the localised-sprite lookup). An
# authoring tool like draw-pictures.sh: the PNGs it writes are committed content.
#   tools/draw-parents-pictures.sh [content-folder]     (default: content/ next to this script)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)/content}"
out="$root/pictures/ParentsUI"
command -v rsvg-convert >/dev/null || { echo "draw-parents-pictures: rsvg-convert (librsvg2-bin) is missing" >&2; exit 1; }
mkdir -p "$out"

# svg NAME W H BODY: the body drawn on a transparent W x H canvas, saved as NAME.png.
svg() {
    local name="$1" w="$2" h="$3" body="$4"
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>' \
        "$w" "$h" "$w" "$h" "$body" | rsvg-convert -w "$w" -h "$h" -o "$out/$name.png"
}

# A round button like the game screen's: a disc with a darker rim and a light shine.
disc='<circle cx="128" cy="132" r="124" fill="#4527a0"/><circle cx="128" cy="124" r="116" fill="#7e57c2"/>
<ellipse cx="128" cy="70" rx="80" ry="36" fill="#ffffff" fill-opacity="0.25"/>'

# A padlock: the way into the grown-ups' area.
svg Parents 256 256 "$disc
<path d=\"M 86 120 V 96 A 42 42 0 0 1 170 96 V 120\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"16\"/>
<rect x=\"66\" y=\"114\" width=\"124\" height=\"84\" rx=\"14\" fill=\"#ffffff\"/>
<circle cx=\"128\" cy=\"146\" r=\"12\" fill=\"#4527a0\"/><rect x=\"122\" y=\"146\" width=\"12\" height=\"30\" fill=\"#4527a0\"/>"

# An open door with an arrow: back to the menu.
svg Back 256 256 "$disc
<path d=\"M 168 186 H 84 V 66 H 168\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"14\" stroke-linejoin=\"round\"/>
<path d=\"M 196 126 H 120 M 148 96 L 116 126 L 148 156\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"16\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"

# The ring is white so the layout tints it; its track is a soft grey.
svg Ring 256 256 '<circle cx="128" cy="128" r="104" fill="none" stroke="#ffffff" stroke-width="36"/>'
svg RingTrack 256 256 '<circle cx="128" cy="128" r="104" fill="none" stroke="#e3e0ea" stroke-width="36"/>'

# A flag per language for the language button (found through the localised sprites).
svg Flag_EN 180 120 '<rect width="180" height="120" rx="12" fill="#012169"/>
<path d="M0 0 L180 120 M180 0 L0 120" stroke="#ffffff" stroke-width="24"/>
<path d="M0 0 L180 120 M180 0 L0 120" stroke="#c8102e" stroke-width="8"/>
<path d="M90 0 V120 M0 60 H180" stroke="#ffffff" stroke-width="36"/>
<path d="M90 0 V120 M0 60 H180" stroke="#c8102e" stroke-width="20"/>'
svg Flag_FI 180 120 '<rect width="180" height="120" rx="12" fill="#ffffff" stroke="#d0d0d0" stroke-width="2"/>
<path d="M66 0 V120 M0 60 H180" stroke="#002f6c" stroke-width="30"/>'
svg Flag_RU 180 120 '<clipPath id="r"><rect width="180" height="120" rx="12"/></clipPath><g clip-path="url(#r)">
<rect width="180" height="40" fill="#ffffff"/><rect y="40" width="180" height="40" fill="#0039a6"/>
<rect y="80" width="180" height="40" fill="#d52b1e"/></g><rect width="180" height="120" rx="12" fill="none" stroke="#d0d0d0" stroke-width="2"/>'
svg Flag_JA 180 120 '<rect width="180" height="120" rx="12" fill="#ffffff" stroke="#d0d0d0" stroke-width="2"/>
<circle cx="90" cy="60" r="36" fill="#bc002d"/>'

# Rising bars: the progress page.
svg Progress 256 256 "${disc//7e57c2/26a69a}
<rect x=\"66\" y=\"140\" width=\"30\" height=\"50\" rx=\"6\" fill=\"#ffffff\"/>
<rect x=\"113\" y=\"104\" width=\"30\" height=\"86\" rx=\"6\" fill=\"#ffffff\"/>
<rect x=\"160\" y=\"66\" width=\"30\" height=\"124\" rx=\"6\" fill=\"#ffffff\"/>"

# Four tiles: more games.
svg MoreGames 256 256 "${disc//7e57c2/ef6c00}
<rect x=\"70\" y=\"70\" width=\"50\" height=\"50\" rx=\"10\" fill=\"#ffffff\"/><rect x=\"136\" y=\"70\" width=\"50\" height=\"50\" rx=\"10\" fill=\"#ffffff\"/>
<rect x=\"70\" y=\"136\" width=\"50\" height=\"50\" rx=\"10\" fill=\"#ffffff\"/><rect x=\"136\" y=\"136\" width=\"50\" height=\"50\" rx=\"10\" fill=\"#ffffff\"/>"

sign() {
    local lang="$1" font="$2" size="$3" word="$4"
    svg "ParentsSign_$lang" 720 160 "<rect x=\"6\" y=\"12\" width=\"708\" height=\"142\" rx=\"60\" fill=\"#4527a0\"/>
<rect x=\"6\" y=\"6\" width=\"708\" height=\"140\" rx=\"60\" fill=\"#9575cd\"/>
<rect x=\"34\" y=\"18\" width=\"652\" height=\"48\" rx=\"24\" fill=\"#ffffff\" fill-opacity=\"0.25\"/>
<text x=\"360\" y=\"104\" text-anchor=\"middle\" font-family=\"$font\" font-weight=\"bold\" font-size=\"$size\"
 fill=\"#ffffff\" stroke=\"#4527a0\" stroke-width=\"3\">$word</text>"
}
sign EN "DejaVu Sans" 84 "Parents"
sign FI "DejaVu Sans" 76 "Vanhemmille"
sign RU "DejaVu Sans" 80 "Родителям"
sign JA "IPAGothic" 84 "保護者の方へ"
echo "draw-parents-pictures: wrote $(find "$out" -name '*.png' | wc -l) pictures into $out"
