#!/usr/bin/env python3
"""Draws the pictures of the compare, arrange and puzzle tasks of the numbers game.

An authoring tool: it writes each picture as SVG and rasterises it with rsvg-convert into
content/pictures/<atlas>/<sprite>.png; the PNGs are committed content, so the build only
copies them.
  tools/draw-number-task-pictures.py [content-folder]     (default: content/ next to this script)

  NumberloopTaskObjects/  numberpink0-9 (the number cards), number10-19 (cards that show no number:
                          letters and signs), plus, minus and equals (the signs of a sum),
                          box_<shape>_<n> (a box holding n shapes), object1-5 (a ball of growing
                          size), the pattern shapes, <word>_puzzle and its pieces <word>_pieceK
  NumberloopTasks/        WrongChoice, Sparkle, SlotFrame, CardPanel, PuzzleShine
The puzzles' cut (2 x 2 pieces for one digit, 3 x 2 for two) is the one of
content/numbers/tasks/PuzzlePictures.cpp.
"""
import math
import os
import subprocess
import sys
import tempfile

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
OUT = os.path.join(ROOT, "pictures")
WORDS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
         "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"]
FONT = "DejaVu Sans"


def save(name, width, height, body, view=None):
    """Rasterises an SVG body of the given viewBox (default: the whole picture) to pictures/<name>.png."""
    view = view or (0, 0, width, height)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="{view[0]} {view[1]} {view[2]} {view[3]}">{body}</svg>')
    path = os.path.join(OUT, name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", path, f.name], check=True)
    finally:
        os.unlink(f.name)


def polygon(cx, cy, r, corners, rotation=-90, inner=None):
    points = []
    steps = corners * (2 if inner else 1)
    for i in range(steps):
        radius = r if not inner or i % 2 == 0 else r * inner
        a = math.radians(rotation + 360 * i / steps)
        points.append(f"{cx + radius * math.cos(a):.1f},{cy + radius * math.sin(a):.1f}")
    return " ".join(points)


SHAPE_COLOURS = {"square": ("#3d8bfd", "#1f5fbf"), "triangle": ("#3fbf5f", "#23863c"),
                 "pentagon": ("#a66bf2", "#6f3fb8"), "circle": ("#ff8a3d", "#c85a14"), "star": ("#ffd23a", "#c99a00")}


def shape(kind, cx, cy, r):
    fill, edge = SHAPE_COLOURS[kind]
    style = f'fill="{fill}" stroke="{edge}" stroke-width="{max(3, r * 0.09):.1f}" stroke-linejoin="round"'
    if kind == "square":
        return f'<rect x="{cx - r * 0.8:.1f}" y="{cy - r * 0.8:.1f}" width="{r * 1.6:.1f}" height="{r * 1.6:.1f}" rx="{r * 0.12:.1f}" {style}/>'
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{r * 0.85:.1f}" {style}/>'
    if kind == "triangle":
        return f'<polygon points="{polygon(cx, cy + r * 0.15, r, 3)}" {style}/>'
    if kind == "pentagon":
        return f'<polygon points="{polygon(cx, cy + r * 0.05, r * 0.9, 5)}" {style}/>'
    return f'<polygon points="{polygon(cx, cy + r * 0.05, r, 5, inner=0.45)}" {style}/>'


# Where n shapes stand in a box of side 1 (dice-like).
LAYOUTS = {
    1: [(0.5, 0.5)], 2: [(0.3, 0.5), (0.7, 0.5)], 3: [(0.5, 0.3), (0.3, 0.7), (0.7, 0.7)],
    4: [(0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7)],
    5: [(0.27, 0.27), (0.73, 0.27), (0.5, 0.5), (0.27, 0.73), (0.73, 0.73)],
    6: [(0.3, 0.22), (0.7, 0.22), (0.3, 0.5), (0.7, 0.5), (0.3, 0.78), (0.7, 0.78)],
}


def boxes():
    size = 400
    for kind in ("square", "star", "pentagon", "triangle"):
        for n in range(1, 6):
            body = (f'<rect x="14" y="14" width="372" height="372" rx="36" fill="#fff6e0" stroke="#c9a66b" stroke-width="10"/>'
                    f'<rect x="34" y="34" width="332" height="332" rx="24" fill="#fffaf0"/>')
            r = 62 if n <= 4 else 50
            for (x, y) in LAYOUTS[n]:
                body += shape(kind, 34 + x * 332, 34 + y * 332, r)
            save(f"NumberloopTaskObjects/box_{kind}_{n}", size, size, body)


# The digits' colours (fill, outline), one per digit, as bright as the scenery's flowers.
DIGIT_COLOURS = [("#ef5350", "#a52a2a"), ("#ff8a3d", "#b8561a"), ("#f9c623", "#9a7400"), ("#66bb6a", "#2e7d32"),
                 ("#29b6f6", "#0277bd"), ("#7e57c2", "#4527a0"), ("#ec407a", "#ad1457"), ("#26a69a", "#00695c"),
                 ("#8d6e63", "#4e342e"), ("#5c6bc0", "#283593")]
# What the cards that are not numbers show.
NOT_NUMBERS = ["A", "B", "C", "K", "M", "R", "S", "T", "?", "&"]
CARD = ('<rect x="14" y="14" width="372" height="372" rx="48" fill="#fff6e0" stroke="#c9a66b" stroke-width="10"/>'
        '<rect x="34" y="34" width="332" height="332" rx="34" fill="#fffaf0"/>'
        '<path d="M60 60 Q200 40 340 60" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-opacity="0.9"/>')


def card(glyph, colour):
    fill, edge = colour
    return (CARD + f'<text x="200" y="304" font-family="{FONT}" font-weight="bold" font-size="290" text-anchor="middle" '
            f'fill="{fill}" stroke="{edge}" stroke-width="12" stroke-linejoin="round" paint-order="stroke">{glyph}</text>')


def number_cards():
    for n in range(10):
        save(f"NumberloopTaskObjects/numberpink{n}", 400, 400, card(str(n), DIGIT_COLOURS[n]))
    for i, glyph in enumerate(NOT_NUMBERS):
        save(f"NumberloopTaskObjects/number{10 + i}", 400, 400, card(glyph.replace("&", "&amp;"), DIGIT_COLOURS[(i * 3) % 10]))


def signs():
    """The signs of a sum: thick rounded bars, white with a dark edge, so they stand out on sky and grass
    alike and look like nothing a child could pick up (the tiles are cards)."""
    edge = 'fill="#ffffff" stroke="#33334d" stroke-width="14" stroke-linejoin="round"'
    shadow = 'fill="#33334d" fill-opacity="0.25"'
    bars = {"plus": [(40, 130, 240, 60), (130, 40, 60, 240)], "minus": [(40, 130, 240, 60)],
            "equals": [(40, 82, 240, 56), (40, 182, 240, 56)]}
    for name, rects in bars.items():
        body = "".join(f'<rect x="{x + 8}" y="{y + 10}" width="{w}" height="{h}" rx="{min(w, h) / 2}" {shadow}/>' for x, y, w, h in rects)
        body += "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{min(w, h) / 2}" {edge}/>' for x, y, w, h in rects)
        if name == "plus":  # one white cross without the inner edges
            body += '<rect x="47" y="137" width="226" height="46" rx="23" fill="#ffffff"/><rect x="137" y="47" width="46" height="226" rx="23" fill="#ffffff"/>'
        save(f"NumberloopTaskObjects/{name}", 320, 320, body)


def balls():
    for n in range(1, 6):
        r = 50 + 32 * (n - 1)
        body = (f'<circle cx="200" cy="{360 - r}" r="{r}" fill="#ef4f4f" stroke="#b02727" stroke-width="8"/>'
                f'<ellipse cx="{200 - r * 0.35:.0f}" cy="{360 - r * 1.4:.0f}" rx="{r * 0.28:.0f}" ry="{r * 0.18:.0f}" fill="#ffffff" fill-opacity="0.6"/>'
                f'<rect x="{200 - r - 10}" y="360" width="{2 * r + 20}" height="10" rx="5" fill="#00000022"/>')
        save(f"NumberloopTaskObjects/object{n}", 400, 400, body)


def pattern_shapes():
    for kind in SHAPE_COLOURS:
        save(f"NumberloopTaskObjects/{kind}", 400, 400, shape(kind, 200, 200, 170))


PUZZLE_COLOURS = ["#ff7b7b", "#ffb347", "#ffd93d", "#7bd389", "#5cc8ff", "#8e9bff", "#c38bff", "#ff8fd1",
                  "#4fd1c5", "#f6ad55"]


def puzzles():
    for number in range(1, 21):
        columns, rows, cell = (2, 2, 210) if number < 10 else (3, 2, 180)
        scale = 2  # the pieces are drawn at twice their canvas size
        width, height = columns * cell * scale, rows * cell * scale
        colour = PUZZLE_COLOURS[(number - 1) % len(PUZZLE_COLOURS)]
        # As many dots as the number: ten along the bottom, the rest along the top.
        dots = ""
        for count, y in ((min(number, 10), height - 50), (number - 10, 50)):
            dots += "".join(f'<circle cx="{width / 2 + (i - (count - 1) / 2) * width / 11:.0f}" cy="{y}" r="15" fill="#ffffff" fill-opacity="0.8"/>'
                            for i in range(count))
        body = (f'<rect x="0" y="0" width="{width}" height="{height}" rx="40" fill="{colour}"/>'
                f'<rect x="14" y="14" width="{width - 28}" height="{height - 28}" rx="30" fill="none" stroke="#ffffff" stroke-width="10" stroke-dasharray="30 18"/>'
                f'{dots}'
                f'<text x="{width / 2}" y="{height * 0.74:.0f}" font-family="{FONT}" font-weight="bold" font-size="{height * 0.72:.0f}" '
                f'text-anchor="middle" fill="#ffffff" stroke="#33334d" stroke-width="14" paint-order="stroke">{number}</text>')
        word = WORDS[number - 1]
        save(f"NumberloopTaskObjects/{word}_puzzle", width // scale, height // scale, body, view=(0, 0, width, height))
        piece = 0
        for row in range(rows):
            for column in range(columns):
                piece += 1
                side = cell * scale
                cut = (f'<rect x="{column * side + 3}" y="{row * side + 3}" width="{side - 6}" height="{side - 6}" rx="18" '
                       f'fill="none" stroke="#33334d" stroke-opacity="0.55" stroke-width="6"/>')
                save(f"NumberloopTaskObjects/{word}_piece{piece}", cell, cell, body + cut,
                     view=(column * side, row * side, side, side))


def task_pictures():
    save("NumberloopTasks/WrongChoice", 256, 256,
         '<circle cx="128" cy="128" r="104" fill="#ff3b3b" fill-opacity="0.18" stroke="#e02020" stroke-width="18"/>'
         '<path d="M84 84 L172 172 M172 84 L84 172" stroke="#e02020" stroke-width="24" stroke-linecap="round"/>')
    rays = "".join(
        f'<polygon points="{polygon(128 + 86 * math.cos(math.radians(a)), 128 + 86 * math.sin(math.radians(a)), 30, 4, rotation=a, inner=0.35)}" fill="#fff176"/>'
        for a in range(0, 360, 45))
    save("NumberloopTasks/Sparkle", 256, 256,
         f'{rays}<polygon points="{polygon(128, 128, 70, 5, inner=0.45)}" fill="#ffd23a" stroke="#ffffff" stroke-width="6"/>')
    save("NumberloopTasks/SlotFrame", 256, 256,
         '<rect x="10" y="10" width="236" height="236" rx="34" fill="#ffffff" fill-opacity="0.55" '
         'stroke="#5b6c8f" stroke-width="8" stroke-dasharray="26 14"/>')
    save("NumberloopTasks/CardPanel", 660, 220,
         '<rect x="4" y="4" width="652" height="212" rx="36" fill="#ffffff" fill-opacity="0.45" stroke="#ffffff" stroke-opacity="0.8" stroke-width="6"/>')
    save("NumberloopTasks/PuzzleShine", 256, 256,
         '<defs><radialGradient id="g"><stop offset="0.35" stop-color="#fff7b0" stop-opacity="0.9"/>'
         '<stop offset="1" stop-color="#ffd23a" stop-opacity="0"/></radialGradient></defs>'
         '<rect width="256" height="256" fill="url(#g)"/>')


if __name__ == "__main__":
    number_cards()
    signs()
    boxes()
    balls()
    pattern_shapes()
    puzzles()
    task_pictures()
