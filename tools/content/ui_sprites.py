#!/usr/bin/env python3
"""Writes the interface sprites that come in colour families or follow a pattern, into content/Sprites/UI."""

import math
import random
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content/Sprites/UI"
INK = "#1f1b3d"

# Light, body and shade of every colour in the interface.
PALETTE = {
    "Green": ("#a6f25a", "#46c02f", "#25842b"),
    "Blue": ("#6fd3ff", "#2f8df0", "#2356b8"),
    "Orange": ("#ffb347", "#f7682b", "#b83a22"),
    "Purple": ("#d59bff", "#9550ee", "#5f2fb3"),
    "Gold": ("#ffe86b", "#ffb31f", "#c9730f"),
    "Red": ("#ff8a7a", "#ec3b47", "#a31f3c"),
    "Ice": ("#e2fdff", "#62dcf0", "#2a9cc4"),
    "Silver": ("#ffffff", "#c3cde3", "#8490b3"),
    "Grey": ("#aab3cc", "#7c86a6", "#525a7a"),
    "Dark": ("#4a4a78", "#38375f", "#2a2849"),
}
BUTTONS = ["Green", "Blue", "Orange", "Purple", "Gold", "Red", "Grey"]
RIBBONS = ["Green", "Blue", "Orange", "Purple", "Gold", "Red"]
TIERS = ["Silver", "Green", "Ice", "Orange", "Purple", "Gold"]
CARDS = ["Blue", "Ice", "Orange", "Purple", "Gold"]


def write(name, width, height, *shapes, border=None):
    body = "".join(f"  {shape}\n" for shape in shapes)
    rim = f' data-border="{border}"' if border else ""
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{rim}>'
    (FOLDER / f"{name}.svg").write_text(f"{head}\n{body}</svg>\n")


def fade(top, bottom, y1, y2):
    stops = f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    line = f'x1="0" y1="{y1}" x2="0" y2="{y2}"'
    return f'<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" {line}>{stops}</linearGradient></defs>'


def box(x, y, width, height, radius, fill, opacity=1):
    alpha = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"{alpha}/>'


def path(data, fill, stroke=None, width=0, opacity=1):
    line = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    alpha = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{data}" fill="{fill}"{line}{alpha}/>'


def through(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def polar(centre, radius, degrees):
    return centre[0] + radius * math.sin(math.radians(degrees)), centre[1] - radius * math.cos(math.radians(degrees))


def button(name, light, body, shade):
    write(name, 160, 160, fade(light, body, 8, 110),
          box(2, 10, 156, 150, 42, INK, 0.3), box(0, 0, 160, 152, 42, INK), box(7, 7, 146, 138, 35, shade),
          box(7, 7, 146, 123, 35, "url(#g)"), box(15, 13, 130, 54, 27, "#fff", 0.2),
          path("M21,38 Q22,23 36,20", "none", "#fff", 7, 0.85), border="46 54 46 46")


def ribbon(name, light, body, shade):
    tails = "M8,62 L120,50 V156 L8,168 42,114Z M832,62 L720,50 V156 L832,168 798,114Z"
    band = "M76,28 Q420,-12 764,28 V140 Q420,104 76,140Z"
    write(name, 840, 180, fade(light, body, 0, 100), path(tails, shade, INK, 8),
          path("M76,140 L120,156 V134Z M764,140 L720,156 V134Z", INK, INK, 8), path(band, "url(#g)"),
          path("M76,124 Q420,88 764,124 V140 Q420,104 76,140Z", shade, opacity=0.6),
          path("M94,41 Q420,4 746,41", "none", "#fff", 7, 0.45), path(band, "none", INK, 8))


def star(name, light, body, shade, glint=True):
    centre = (64, 68)
    points = [polar(centre, 29 if i % 2 else 52, i * 36) for i in range(10)]
    outline = through(points) + "Z"
    facets = " ".join(through([centre, points[i], points[i + 1]]) + "Z" for i in range(0, 10, 2))
    shine = [path("M53,46 L62,29", "none", "#fff", 5, 0.85)] if glint else []
    write(name, 128, 128, fade(light, body, 20, 90), path(outline, INK, INK, 22),
          path(outline, "url(#g)", "url(#g)", 7), path(facets, shade, opacity=0.35), *shine)


def card(name, light, body, shade):
    write(name, 128, 128, fade(light, body, -90, 100), box(0, 0, 128, 128, 32, INK), box(6, 6, 116, 116, 26, shade),
          box(6, 6, 116, 106, 26, "url(#g)"), path("M18,30 Q19,18 31,17 H97", "none", "#fff", 5, 0.3), border=44)


def rays():
    centre = (256, 256)
    wedges = [through([centre, polar(centre, 256, a - 8), polar(centre, 256, a + 8)]) + "Z" for a in range(0, 360, 30)]
    stops = '<stop offset="0.25" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
    glow = f'<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="252">{stops}</radialGradient>'
    write("Rays", 512, 512, f"<defs>{glow}</defs>", '<circle cx="256" cy="256" r="256" fill="url(#g)" opacity="0.3"/>',
          path(" ".join(wedges), "url(#g)"))


def lightning(index):
    draw = random.Random(index)
    spine = [(16 + 50 * i + draw.uniform(-12, 12), 96 + (-1) ** (i + index) * draw.uniform(8, 30) * (0 < i < 7), i / 7)
             for i in range(8)]
    above, below = ([(x, y + side * 9 * math.sin(math.pi * along)) for x, y, along in spine] for side in (-1, 1))
    bolt = through(above + below[::-1]) + "Z"
    write(f"Lightning{index}", 384, 192, path(bolt, "none", "#4cc3ff", 30, 0.15), path(bolt, "none", "#4cc3ff", 16, 0.35),
          path(bolt, "#fff", "#aeeeff", 4))


def main():
    for colour in BUTTONS:
        button(f"Button{colour}", *PALETTE[colour])
    for colour in RIBBONS:
        ribbon(f"Ribbon{colour}", *PALETTE[colour])
    for tier, colour in enumerate(TIERS):
        star(f"Star{tier}", *PALETTE[colour])
    star("StarEmpty", *PALETTE["Dark"], glint=False)
    for band, colour in enumerate(CARDS):
        card(f"Card{band}", *PALETTE[colour])
    card("CardLocked", *PALETTE["Grey"])
    rays()
    for index in range(4):
        lightning(index)


if __name__ == "__main__":
    main()
