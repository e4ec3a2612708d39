#!/usr/bin/env bash
# Draws the app's pictures into content/pictures/<atlas>/<sprite>.png with ImageMagick's
# `convert -draw` (flat shapes with soft darker outlines). An authoring tool: the PNGs it writes
# are committed content, so the build never needs ImageMagick. Each picture has the aspect ratio
# of the rectangle its layout gives it (an Image stretches its sprite), at 1x or 2x that size.
#   tools/draw-pictures.sh [content-folder]     (default: content/ next to this script)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)/content}"
out="$root/pictures"
command -v convert >/dev/null || { echo "draw-pictures: ImageMagick 'convert' is missing" >&2; exit 1; }

# pic ATLAS/NAME W H [convert arguments...]: a transparent W x H canvas, drawn on, saved small.
pic() {
    local name="$1" w="$2" h="$3"
    shift 3
    mkdir -p "$out/$(dirname "$name")"
    convert -size "${w}x${h}" xc:none -strokewidth 6 "$@" -dither None -colors 64 -depth 8 -strip -define png:compression-level=9 "$out/$name.png"
}

# A round button: coloured disc with a lighter rim and a white icon drawn by the arguments.
button() {
    local name="$1" fill="$2" edge="$3"
    shift 3
    pic "$name" 256 256 -fill "$edge" -stroke none -draw "circle 128,132 128,8" \
        -fill "$fill" -draw "circle 128,124 128,12" \
        -fill "#ffffff40" -draw "ellipse 128,70 80,36 0,360" \
        -fill white -stroke white -strokewidth 4 "$@"
}

# A gold coin with a star; the game screen and the success screen each have one.
coin() {
    pic "$1" 220 220 -stroke '#b8860b' -strokewidth 8 -fill '#ffd54f' -draw "circle 110,110 110,8" \
        -fill '#ffca28' -strokewidth 5 -draw "circle 110,110 110,36" \
        -fill '#fff3b0' -stroke '#b8860b' -strokewidth 4 \
        -draw "polygon 110,58 124,94 162,96 132,120 142,158 110,136 78,158 88,120 58,96 96,94"
}

# ---- Scene: landscape tiles (1920 wide, drawn at half size; left and right edges meet) ----
draw_scene() {
    pic Scene/Sky 960 340 \
        \( -size 960x340 gradient:'#4fb3f5-#c9ecff' \) -compose over -composite \
        -stroke '#dfefff' -strokewidth 3 -fill white \
        -draw "ellipse 150,80 70,30 0,360" -draw "ellipse 200,64 50,34 0,360" -draw "ellipse 110,70 40,26 0,360" \
        -draw "ellipse 520,130 80,28 0,360" -draw "ellipse 570,112 48,30 0,360" -draw "ellipse 480,118 38,24 0,360" \
        -draw "ellipse 800,60 60,22 0,360" -draw "ellipse 840,48 36,24 0,360" \
        -stroke '#ffd23a' -fill '#ffe45c' -draw "circle 380,60 380,24"

    # Two rows of rounded hills; the shapes repeat at x=0 and x=960, so tiles join.
    pic Scene/Hills 960 210 -stroke '#4f9a3f' -strokewidth 4 -fill '#6cbf52' \
        -draw "ellipse 0,170 220,120 0,360" -draw "ellipse 960,170 220,120 0,360" \
        -draw "ellipse 330,190 200,140 0,360" -draw "ellipse 660,180 230,110 0,360" \
        -stroke '#5fae3c' -fill '#86d660' \
        -draw "ellipse 160,220 210,90 0,360" -draw "ellipse 500,225 220,100 0,360" -draw "ellipse 820,220 200,80 0,360" \
        -stroke none -fill '#86d660' -draw "rectangle 0,170 960,210" \
        -fill '#3f8a34' -stroke '#2f6a28' -strokewidth 3 \
        -draw "circle 250,92 250,72" -draw "rectangle 247,110 253,128" \
        -draw "circle 720,84 720,66" -draw "rectangle 717,100 723,118"

    local flowers=()
    local x y c
    for i in $(seq 0 23); do
        x=$(( (i * 97 + 31) % 940 + 10 )); y=$(( (i * 53) % 140 + 40 ))
        case $((i % 3)) in 0) c='#ff6fa8' ;; 1) c='#ffe14a' ;; *) c='#ffffff' ;; esac
        flowers+=(-fill "$c" -draw "circle $x,$y $((x + 5)),$y")
    done
    pic Scene/Meadow 960 195 -stroke none -fill '#5fb84a' \
        -draw "ellipse 240,16 260,16 0,360" -draw "ellipse 720,16 260,16 0,360" -draw "rectangle 0,14 960,195" \
        -fill '#70c955' -draw "rectangle 0,60 960,195" -fill '#7fd460' -draw "rectangle 0,130 960,195" \
        "${flowers[@]}"

    # Wooden sleepers under two steel rails; 24 sleepers per tile, so the pattern repeats.
    local sleepers=()
    for i in $(seq 0 23); do
        x=$(( i * 40 + 8 ))
        sleepers+=(-draw "roundrectangle $x,6 $((x + 24)),36 4,4")
    done
    pic Scene/Track 960 40 -stroke '#6b3f1f' -strokewidth 2 -fill '#a8673a' "${sleepers[@]}" \
        -stroke '#4d5661' -fill '#9aa6b2' -draw "rectangle -2,9 962,14" -draw "rectangle -2,27 962,32"
}

# ---- Particles: the firework sparks (28x28, drawn at 2x). White, since the fireworks tint
# them over their lifetime: stars, dots and a diamond ----
draw_sparks() {
    local shapes=("polygon 28,2 35,20 54,21 39,33 44,52 28,41 12,52 17,33 2,21 21,20" "circle 28,28 28,8"
        "polygon 28,2 38,28 28,54 18,28" "polygon 28,4 33,23 52,28 33,33 28,52 23,33 4,28 23,23"
        "circle 28,28 28,14" "polygon 28,6 34,22 50,22 37,32 42,48 28,38 14,48 19,32 6,22 22,22"
        "polygon 28,2 38,28 28,54 18,28")
    local i=1
    for shape in "${shapes[@]}"; do
        pic "Particles/Spark$i" 56 56 -stroke '#e8e8e8' -strokewidth 3 -fill white -draw "$shape"
        i=$((i + 1))
    done
}

# ---- Scene: train and character (objects, transparent, 2x their layout size) ----
draw_train() {
    # Locomotive 300x220, running to the right: the open cab at the back (left), the boiler in
    # front with the chimney standing on it, the headlamp and the cowcatcher leading. The cab's
    # back wall is drawn here; Tobbu sits in front of it and TrainCab is drawn over him.
    pic Scene/Train 600 440 -stroke '#8e1c1c' \
        -fill '#a32020' -draw "roundrectangle 24,64 276,300 16,16" \
        -fill '#c62828' -draw "roundrectangle 10,318 566,372 18,18" \
        -fill '#8d6e63' -stroke '#5d4037' -draw "rectangle 0,334 14,352" -stroke '#8e1c1c' \
        -fill '#e53935' -draw "roundrectangle 270,150 560,334 56,56" \
        -fill '#ffca28' -stroke '#c79100' -draw "rectangle 350,152 368,332" -draw "rectangle 450,152 468,332" \
        -fill '#e53935' -stroke '#8e1c1c' -draw "ellipse 400,150 46,30 180,360" \
        -fill '#546e7a' -stroke '#1c262b' -draw "roundrectangle 546,168 580,318 14,14" \
        -fill '#ffeb3b' -stroke '#c79100' -draw "circle 556,126 556,100" \
        -fill '#455a64' -stroke '#1c262b' -draw "rectangle 548,146 564,170" \
        -fill '#ffca28' -stroke '#c79100' -draw "polygon 486,336 566,336 598,428 460,428" \
        -stroke '#c79100' -strokewidth 5 -draw "line 512,344 500,424" -draw "line 538,344 540,424" -draw "line 560,344 578,424" \
        -strokewidth 6 -fill '#37474f' -stroke '#1c262b' \
        -draw "circle 100,378 100,320" -draw "circle 240,378 240,320" -draw "circle 410,390 410,346" \
        -fill '#ffca28' -stroke '#c79100' \
        -draw "circle 100,378 100,354" -draw "circle 240,378 240,354" -draw "circle 410,390 410,370" \
        -stroke '#1c262b' -strokewidth 10 -draw "line 100,378 410,390"

    # The cab's front: roof, posts and the lower wall, over Tobbu (the rest is see-through).
    pic Scene/TrainCab 600 440 -stroke '#8e1c1c' \
        -fill '#e53935' -draw "roundrectangle 18,60 44,250 8,8" -draw "roundrectangle 256,60 282,250 8,8" \
        -draw "roundrectangle 10,226 290,336 18,18" \
        -fill '#ffca28' -stroke '#c79100' -draw "roundrectangle 0,30 300,74 18,18" \
        -draw "rectangle 10,252 290,270" \
        -fill '#bbdefb' -stroke '#8e1c1c' -draw "roundrectangle 64,284 236,318 10,10"

    # Chimney 60x80: a funnel, wide at the top.
    pic Scene/Chimney 120 160 -stroke '#1c262b' -fill '#455a64' \
        -draw "polygon 30,60 90,60 80,156 40,156" \
        -fill '#37474f' -draw "roundrectangle 14,24 106,62 14,14" \
        -fill '#ffca28' -stroke '#c79100' -draw "rectangle 34,96 86,114"

    pic Scene/Smoke 128 128 -stroke '#d6d6d6' -strokewidth 3 -fill white \
        -draw "circle 64,72 64,30" -draw "circle 38,62 38,36" -draw "circle 92,60 92,34" -draw "circle 64,44 64,16"

    # Wagon 480x180: an open wagon; the gifts ride on its top edge.
    local wheels=()
    for x in 150 330 630 810; do
        wheels+=(-fill '#37474f' -stroke '#1c262b' -draw "circle $x,300 $x,246")
        wheels+=(-fill '#ffca28' -stroke '#c79100' -draw "circle $x,300 $x,276")
    done
    pic Scene/Wagon 960 360 -stroke '#0d47a1' \
        -fill '#1e88e5' -draw "roundrectangle 20,40 940,270 30,30" \
        -fill '#42a5f5' -draw "roundrectangle 50,80 450,240 20,20" -draw "roundrectangle 510,80 910,240 20,20" \
        -fill '#ffca28' -stroke '#c79100' -draw "roundrectangle 10,30 950,62 14,14" \
        -fill '#8d6e63' -stroke '#5d4037' -draw "rectangle 940,230 960,250" \
        "${wheels[@]}"
}

draw_tobbu() {
    # Tobbu 160x200 (4:5): a round, smiling orange creature with small ears, arms and feet.
    pic Scene/Tobbu 320 400 -stroke '#c85a00' \
        -fill '#ff9f1c' -draw "ellipse 90,90 30,40 0,360" -draw "ellipse 230,90 30,40 0,360" \
        -fill '#ffc56b' -stroke none -draw "ellipse 90,96 14,22 0,360" -draw "ellipse 230,96 14,22 0,360" \
        -stroke '#c85a00' -fill '#ff9f1c' \
        -draw "ellipse 40,250 30,18 -30,360" -draw "ellipse 280,250 30,18 0,360" \
        -draw "ellipse 110,376 44,20 0,360" -draw "ellipse 210,376 44,20 0,360" \
        -draw "ellipse 160,240 128,136 0,360" \
        -fill '#ffd08a' -stroke none -draw "ellipse 160,290 80,70 0,360" \
        -fill white -stroke '#5a3300' -strokewidth 4 \
        -draw "ellipse 118,200 30,36 0,360" -draw "ellipse 202,200 30,36 0,360" \
        -fill '#2b1a0a' -stroke none -draw "circle 124,208 124,190" -draw "circle 208,208 208,190" \
        -fill white -draw "circle 130,200 130,194" -draw "circle 214,200 214,194" \
        -fill '#ff7a8a80' -draw "ellipse 84,256 20,12 0,360" -draw "ellipse 236,256 20,12 0,360" \
        -fill '#8b1e1e' -stroke '#5a3300' -strokewidth 5 -draw "path 'M 120,256 Q 160,310 200,256 Z'" \
        -fill '#ff8095' -stroke none -draw "ellipse 160,282 18,9 0,360"
}

# ---- Letters game screen controls (atlas LetterloopUI, 256x256 natural size) ----
draw_ui() {
    coin LetterloopUI/Coin

    button LetterloopUI/Repeat '#ff9800' '#e65100' \
        -draw "polygon 62,104 92,104 132,70 132,178 92,144 62,144" \
        -fill none -strokewidth 12 -draw "ellipse 146,124 34,40 -50,50" -draw "ellipse 146,124 64,72 -50,50"
    button LetterloopUI/Pause '#42a5f5' '#1565c0' \
        -draw "roundrectangle 86,72 116,176 8,8" -draw "roundrectangle 140,72 170,176 8,8"
    button LetterloopUI/Continue '#66bb6a' '#2e7d32' -draw "polygon 100,70 100,178 182,124"
    button LetterloopUI/Home '#29b6f6' '#0277bd' \
        -draw "polygon 128,56 200,120 178,120 178,186 78,186 78,120 56,120" \
        -fill '#29b6f6' -stroke none -draw "roundrectangle 112,140 144,186 6,6"
    local note=(-draw "ellipse 100,170 26,20 -20,360" -draw "ellipse 170,154 26,20 -20,360"
        -draw "rectangle 118,70 128,170" -draw "rectangle 188,54 198,154" -draw "polygon 118,70 198,54 198,84 118,100")
    button LetterloopUI/MusicOn '#ab47bc' '#6a1b9a' "${note[@]}"
    button LetterloopUI/MusicOff '#9e9e9e' '#616161' "${note[@]}" \
        -stroke '#e53935' -strokewidth 18 -draw "line 62,62 194,194"

    pic LetterloopUI/WrongAnswer 256 256 -stroke '#b71c1c' -strokewidth 8 -fill '#ef5350' \
        -draw "circle 128,128 128,10" -stroke white -strokewidth 30 -draw "line 82,82 174,174" -draw "line 174,82 82,174"

    # The pause panel 900x640; its title and buttons are drawn over it.
    pic LetterloopUI/Paused 900 640 -stroke '#f9a825' -strokewidth 10 -fill '#fff8e1' \
        -draw "roundrectangle 10,10 890,630 60,60" -stroke none -fill '#ffe082' -draw "roundrectangle 40,30 860,150 40,40"

    # Difficulty cards 420x300: one, two or three stars.
    local star="polygon 0,-46 13,-16 46,-14 20,7 28,40 0,22 -28,40 -20,7 -46,-14 -13,-16"
    difficulty() {
        local name="$1" fill="$2" edge="$3"
        shift 3
        local stars=()
        for x in "$@"; do stars+=(-draw "translate $x,150 $star"); done
        pic "LetterloopUI/$name" 420 300 -stroke "$edge" -strokewidth 8 -fill "$fill" \
            -draw "roundrectangle 8,8 412,292 40,40" -fill '#ffffff50' -stroke none -draw "roundrectangle 30,24 390,110 30,30" \
            -fill '#ffeb3b' -stroke '#c79100' -strokewidth 5 "${stars[@]}"
    }
    difficulty Easy '#81c784' '#2e7d32' 210
    difficulty Medium '#ffb74d' '#e65100' 150 270
    difficulty Hard '#e57373' '#b71c1c' 90 210 330
}

# ---- Shop, score and success screens (atlas LetterloopRoundEnd, 256x256 natural size) ----
draw_round_end() {
    local r=LetterloopRoundEnd
    coin $r/Coin
    # Drawn light: the shop layout tints these two with its own colours.
    pic $r/ShopFront 530 410 -stroke '#c9c9c9' -strokewidth 6 -fill white -draw "roundrectangle 6,40 524,404 20,20" \
        -fill '#ff6f6f' -stroke '#c94a4a' -draw "polygon 0,4 530,4 530,56 0,56" \
        -fill white -stroke none -draw "rectangle 40,6 90,54" -draw "rectangle 140,6 190,54" -draw "rectangle 240,6 290,54" \
        -draw "rectangle 340,6 390,54" -draw "rectangle 440,6 490,54"
    pic $r/ShopWindow 500 380 -stroke '#cfcfcf' -strokewidth 8 -fill '#f4faff' -draw "roundrectangle 4,4 496,376 16,16" \
        -stroke '#dfe9f2' -strokewidth 4 -draw "line 250,8 250,372" -draw "line 8,190 492,190" \
        -stroke none -fill '#ffffff' -draw "polygon 60,30 110,30 40,150 20,150" -draw "polygon 300,200 340,200 280,320 250,320"
    pic $r/ExampleHand 300 300 -stroke '#c68642' -strokewidth 6 -fill '#ffe0bd' \
        -draw "roundrectangle 110,30 150,170 20,20" -draw "roundrectangle 150,110 186,200 18,18" \
        -draw "roundrectangle 186,120 220,206 17,17" -draw "roundrectangle 220,134 252,212 16,16" \
        -draw "roundrectangle 100,140 252,270 40,40" -draw "ellipse 90,190 22,50 -40,360"
    pic $r/Medal 220 220 -stroke '#0d47a1' -fill '#42a5f5' -draw "polygon 60,4 100,4 120,90 80,90" -fill '#e53935' -stroke '#7f0000' -draw "polygon 160,4 120,4 100,90 140,90" \
        -stroke '#b8860b' -strokewidth 8 -fill '#ffd54f' -draw "circle 110,146 110,76" -fill '#ffca28' -strokewidth 4 -draw "circle 110,146 110,100" \
        -fill '#fff3b0' -draw "polygon 110,112 120,136 146,138 126,154 132,180 110,166 88,180 94,154 74,138 100,136"
    pic $r/Trophy 520 560 -stroke '#b8860b' -strokewidth 10 -fill '#ffd54f' \
        -draw "ellipse 100,170 70,90 0,360" -draw "ellipse 420,170 70,90 0,360" -fill none -stroke '#b8860b' \
        -fill '#ffca28' -draw "path 'M 100,60 L 420,60 Q 420,330 260,360 Q 100,330 100,60 Z'" \
        -draw "rectangle 230,350 290,440" -fill '#8d6e63' -stroke '#5d4037' -draw "roundrectangle 150,430 370,540 16,16" \
        -fill '#ffeb3b' -stroke '#c79100' -draw "roundrectangle 190,458 330,510 8,8" \
        -fill '#fff3b0' -stroke '#b8860b' -strokewidth 6 -draw "polygon 260,110 282,170 344,172 296,208 312,268 260,234 208,268 224,208 176,172 238,170"
    local spots=()
    for p in "214,190" "236,250" "210,310" "238,370" "212,430" "120,470" "180,500" "260,460" "320,490"; do
        spots+=(-draw "ellipse $p 18,13 0,360")
    done
    pic $r/Giraffe 420 640 -stroke '#c17900' -fill '#ffcc4d' \
        -draw "roundrectangle 96,470 132,630 12,12" -draw "roundrectangle 160,480 196,630 12,12" \
        -draw "roundrectangle 240,480 276,630 12,12" -draw "roundrectangle 300,470 336,630 12,12" \
        -draw "polygon 186,120 262,120 274,470 166,470" -draw "ellipse 216,480 150,72 0,360" \
        -draw "polygon 362,440 400,520 380,524 350,450" \
        -draw "rectangle 204,22 216,70" -draw "rectangle 250,16 262,66" -draw "ellipse 170,84 30,14 -20,360" \
        -draw "ellipse 248,104 100,58 -12,360" \
        -fill '#8d5a00' -draw "circle 210,22 210,10" -draw "circle 256,16 256,4" \
        -stroke none "${spots[@]}" -fill '#1c262b' -draw "circle 262,88 262,78" -fill white -draw "circle 266,84 266,81" \
        -fill '#ffe9a8' -draw "ellipse 318,122 30,24 -12,360" -fill '#8d5a00' -draw "circle 322,114 322,109" \
        -fill none -stroke '#8d5a00' -strokewidth 4 -draw "ellipse 286,132 22,12 20,160"
    pic $r/Continue 260 170 -stroke '#2e7d32' -strokewidth 8 -fill '#66bb6a' -draw "roundrectangle 6,6 254,164 50,50" \
        -fill white -stroke white -strokewidth 4 -draw "polygon 70,50 160,50 160,26 214,85 160,144 160,120 70,120"
    pic $r/Replay 220 180 -stroke '#e65100' -strokewidth 8 -fill '#ffa726' -draw "roundrectangle 6,6 214,174 50,50" \
        -fill none -stroke white -strokewidth 18 -draw "arc 60,40 160,140 -30,240" \
        -fill white -stroke white -strokewidth 4 -draw "polygon 144,24 176,76 124,80"
    pic $r/Clock 220 220 -stroke '#1565c0' -strokewidth 12 -fill white -draw "circle 110,110 110,12" \
        -stroke '#263238' -strokewidth 10 -draw "line 110,110 110,50" -draw "line 110,110 154,124" -fill '#e53935' -stroke none -draw "circle 110,110 110,98"
}

draw_scene
draw_sparks
draw_train
draw_tobbu
draw_ui
draw_round_end
echo "draw-pictures: wrote $(find "$out" -name '*.png' | wc -l) pictures into $out"
