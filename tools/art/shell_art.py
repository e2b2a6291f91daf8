#!/usr/bin/env python3
"""Writes the art of the loading screen, the home street and the shell's icons as SVG."""
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
OUT = "#3B2A20"
CREAM, APRICOT, TEAL, NIGHT = "#FFE8C7", "#F7B267", "#2A9D8F", "#264653"
WOOD, WOOD_SHADE = "#C68B59", "#8D5B3B"
PANEL, GREEN, GREEN_EDGE = "#FFF6E9", "#43B047", "#2E7D32"
BLUE, BLUE_EDGE, RED, RED_EDGE = "#3D8BFD", "#2B62B8", "#E5484D", "#A8262B"
GOLD, HEART = "#FFC83D", "#F2545B"
METAL, METAL_SHADE = "#D9DEE5", "#9AA5B1"


def write(name, w, h, body, defs=""):
    path = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
                f'width="{w}" height="{h}">')
        if defs:
            f.write(f"<defs>{defs}</defs>")
        f.write(body + "</svg>\n")


def line_gradient(gid, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def stroke(d, color=OUT, width=4, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def shape(d, fill, width=4):
    return (f'<path d="{d}" fill="{fill}" stroke="{OUT}" stroke-width="{width}" '
            f'stroke-linejoin="round"/>')


# ---- Title: block letters drawn as strokes on a grid

LETTERS = {
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "M": [[(0, 6), (0, 0), (2.5, 3.5), (5, 0), (5, 6)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)],
          [(0, 0), (3, 0), (3.8, 0.8), (3.8, 2.2), (3, 3)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "S": [[(4, 0.5), (3.5, 0), (0.8, 0), (0, 0.8), (0, 2.2), (0.8, 3), (3.2, 3), (4, 3.8),
           (4, 5.2), (3.2, 6), (0.5, 6), (0, 5.5)]],
}
WIDTHS = {"M": 5}


def word(text, x, y, cell, fill, edge):
    out, shade = [], []
    for ch in text:
        for pts in LETTERS[ch]:
            d = "M" + " L".join(f"{x + px * cell:.1f},{y + py * cell:.1f}" for px, py in pts)
            out.append(d)
        x += (WIDTHS.get(ch, 4) + 1.6) * cell
    edge_paths = "".join(stroke(d, OUT, cell * 2.3) for d in out)
    shade_paths = "".join(stroke(d, edge, cell * 1.5, ' transform="translate(0,5)"') for d in out)
    fill_paths = "".join(stroke(d, fill, cell * 1.3) for d in out)
    return edge_paths + shade_paths + fill_paths


def word_width(text, cell):
    return sum((WIDTHS.get(ch, 4) + 1.6) * cell for ch in text) - 1.6 * cell


def title():
    w, h = 940, 420
    body = shape("M60,40 Q470,-10 880,40 L900,300 Q470,350 40,300 Z", "#FFF6E9", 6)
    body += '<path d="M70,60 Q470,16 870,60 L876,110 Q470,70 64,110 Z" fill="#FFFFFF" fill-opacity="0.5"/>'
    cell = 22
    ember_w = word_width("EMBER", cell)
    body += word("EMBER", (w - ember_w) / 2, 62, cell, APRICOT, "#D9803A")
    cell2 = 17
    trays_w = word_width("TRAYS", cell2)
    body += word("TRAYS", (w - trays_w) / 2, 218, cell2, TEAL, NIGHT)
    # Two skewers crossed under the name.
    for sx, rot in ((150, -18), (790, 18)):
        g = f'<g transform="rotate({rot} {sx} 330)">'
        g += shape(f"M{sx - 5},250 L{sx + 5},250 L{sx + 5},410 L{sx},418 L{sx - 5},410 Z", WOOD, 3)
        for i, c in enumerate(("#E5484D", "#FFC83D", "#43B047")):
            g += shape(f"M{sx - 24},{262 + i * 44} h48 v36 h-48 Z", c, 4)
        body += g + "</g>"
    write("loading/title", w, h, body)


def loading_background():
    w, h = 1080, 1920
    defs = line_gradient("sky", [(0, TEAL), (0.35, "#8FC7A9"), (0.6, APRICOT), (1, "#F49A4C")])
    body = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    body += f'<circle cx="540" cy="1020" r="420" fill="{CREAM}" fill-opacity="0.35"/>'
    body += f'<circle cx="540" cy="1020" r="300" fill="{CREAM}" fill-opacity="0.35"/>'
    # Bunting over the top.
    for row, y in enumerate((120, 210)):
        body += stroke(f"M-20,{y} Q540,{y + 90} 1100,{y}", OUT, 4)
        for i in range(12):
            x = 20 + i * 92 + row * 46
            t = x / 1080
            yy = y + 90 * 4 * t * (1 - t) * 0.5 + 2
            c = (APRICOT, CREAM, HEART, GOLD)[(i + row) % 4]
            body += shape(f"M{x - 26},{yy:.0f} L{x + 26},{yy:.0f} L{x},{yy + 56:.0f} Z", c, 3)
    # The ground the cook stands on.
    body += shape("M0,1560 Q540,1500 1080,1560 L1080,1920 L0,1920 Z", "#E8A05A", 4)
    body += f'<path d="M0,1600 Q540,1545 1080,1600 L1080,1640 Q540,1585 0,1640 Z" fill="#D98C47"/>'
    write("loading/background", w, h, body, defs)


# ---- Street

def house(x, base, width, height, wall, roof, rng):
    out = shape(f"M{x},{base} V{base - height} H{x + width} V{base} Z", wall)
    out += shape(f"M{x - 24},{base - height + 6} L{x + width / 2},{base - height - 110} "
                 f"L{x + width + 24},{base - height + 6} Z", roof)
    cols = max(1, int(width // 130))
    gap = width / cols
    for r in range(int((height - 140) // 170)):
        for c in range(cols):
            wx = x + gap * c + gap / 2 - 40
            wy = base - height + 60 + r * 170
            lit = rng.random() < 0.6
            out += shape(f"M{wx},{wy} h80 v100 h-80 Z", GOLD if lit else "#7FB3D5")
            out += stroke(f"M{wx + 40},{wy} v100 M{wx},{wy + 50} h80", OUT, 3)
    door_x = x + width / 2 - 50
    out += shape(f"M{door_x},{base} v-150 q50,-40 100,0 v150 Z", WOOD_SHADE)
    return out


def lamp(x, base):
    out = shape(f"M{x - 8},{base} V{base - 520} H{x + 8} V{base} Z", NIGHT)
    out += shape(f"M{x - 40},{base - 520} h80 l-14,-60 h-52 Z", NIGHT)
    out += f'<circle cx="{x}" cy="{base - 540}" r="90" fill="{GOLD}" fill-opacity="0.25"/>'
    out += shape(f"M{x - 26},{base - 525} h52 l-8,-46 h-36 Z", GOLD, 3)
    return out


def street():
    w, h = 3000, 1920
    rng = random.Random(7)
    defs = line_gradient("dusk", [(0, NIGHT), (0.25, TEAL), (0.5, "#C9A77A"), (0.62, APRICOT),
                                  (1, APRICOT)])
    body = f'<rect width="{w}" height="{h}" fill="url(#dusk)"/>'
    for _ in range(40):
        sx, sy = rng.uniform(0, w), rng.uniform(30, 420)
        body += f'<circle cx="{sx:.0f}" cy="{sy:.0f}" r="{rng.uniform(3, 6):.1f}" fill="{CREAM}" fill-opacity="0.8"/>'
    body += f'<circle cx="2500" cy="260" r="90" fill="{CREAM}" stroke="{OUT}" stroke-width="4"/>'
    # Far roofs.
    far = "M0,1060"
    x = 0
    while x < w:
        step = rng.uniform(140, 260)
        far += f" L{x:.0f},{rng.uniform(800, 940):.0f} L{x + step:.0f},{rng.uniform(800, 940):.0f}"
        x += step
    far += f" L{w},1060 Z"
    body += f'<path d="{far}" fill="#3E6F6B"/>'
    base = 1330
    walls = ("#FFF6E9", "#F7D6A8", "#E9C9A0", "#FFE8C7")
    roofs = (RED, "#D9803A", TEAL, WOOD_SHADE)
    x = 20
    i = 0
    while x < w - 100:
        width = rng.choice((320, 380, 440))
        if abs(x + width / 2 - 1420) < 360:
            x += 60
            continue
        body += house(x, base, width, rng.choice((520, 600, 680)), walls[i % 4], roofs[i % 4], rng)
        x += width + 70
        i += 1
    # Pavement and road.
    body += shape(f"M0,{base} H{w} V1500 H0 Z", "#E3C79E")
    for px in range(0, w, 150):
        body += stroke(f"M{px},{base + 4} l-40,166", "#C9A77A", 4)
    body += shape(f"M0,1500 H{w} V1540 H0 Z", "#B7A38A")
    body += f'<rect x="0" y="1540" width="{w}" height="380" fill="#5B6770"/>'
    for px in range(40, w, 260):
        body += f'<rect x="{px}" y="1720" width="140" height="22" rx="8" fill="{CREAM}"/>'
    for lx in (360, 1000, 2000, 2640):
        body += lamp(lx, 1500)
    # Strings of lights over the stall's corner.
    for y0 in (430, 520):
        body += stroke(f"M700,{y0} Q1420,{y0 + 160} 2140,{y0}", OUT, 3)
        for k in range(16):
            t = k / 15
            lx = 700 + 1440 * t
            ly = y0 + 160 * 4 * t * (1 - t) * 0.5 + 10
            c = (GOLD, HEART, CREAM)[k % 3]
            body += f'<circle cx="{lx:.0f}" cy="{ly:.0f}" r="12" fill="{c}" stroke="{OUT}" stroke-width="3"/>'
    write("home/street", w, h, body, defs)


def stall():
    w, h = 620, 760
    back = shape("M40,760 V250 H580 V760 Z", "#F7D6A8")
    back += shape("M90,300 h440 v200 h-440 Z", "#E9C9A0")
    for i in range(4):
        back += shape(f"M{110 + i * 110},330 h80 v26 h-80 Z", WOOD)
    # Posts and the striped awning.
    back += shape("M40,760 V160 H70 V760 Z", WOOD)
    back += shape("M550,760 V160 H580 V760 Z", WOOD)
    stripes = ""
    for i in range(7):
        x0 = 10 + i * 86
        c = RED if i % 2 == 0 else CREAM
        stripes += shape(f"M{x0},110 h86 v120 q-43,44 -86,0 Z", c)
    back += stripes
    back += shape("M0,60 H620 V118 H0 Z", RED_EDGE)
    back += shape("M150,10 H470 V70 H150 Z", PANEL)
    back += stroke("M200,40 h220", WOOD_SHADE, 10)
    write("home/stall_back", w, h, back)
    front = shape("M10,560 H610 V760 H10 Z", WOOD)
    front += shape("M0,520 H620 V575 H0 Z", WOOD_SHADE)
    for i in range(5):
        front += stroke(f"M{60 + i * 120},600 v140", WOOD_SHADE, 5)
    front += shape("M200,620 h220 v90 h-220 Z", PANEL)
    front += f'<circle cx="255" cy="665" r="26" fill="{GOLD}" stroke="{OUT}" stroke-width="4"/>'
    front += shape("M300,650 h90 v30 h-90 Z", HEART, 3)
    write("home/stall_front", w, h, front)


# ---- Icons (120 × 120)

def icon(name, body):
    write("icons/" + name, 120, 120, body)


def icons():
    icon("music", shape("M44,24 L100,12 V80 A16,13 0 1 1 88,68 V36 L56,43 V92 A16,13 0 1 1 44,80 Z",
                        GOLD))
    icon("sound", shape("M14,44 H38 L66,18 V102 L38,76 H14 Z", METAL) +
         stroke("M80,40 Q92,60 80,80", OUT, 7) + stroke("M92,28 Q112,60 92,92", OUT, 7))
    icon("vibrate", shape("M38,12 H82 Q90,12 90,20 V100 Q90,108 82,108 H38 Q30,108 30,100 V20 Q30,12 38,12 Z",
                          BLUE) +
         shape("M40,24 H80 V90 H40 Z", "#7FB3D5", 3) +
         stroke("M16,40 L8,50 L16,60 L8,70 L16,80", OUT, 5) +
         stroke("M104,40 L112,50 L104,60 L112,70 L104,80", OUT, 5))
    icon("off", f'<circle cx="60" cy="60" r="50" fill="none" stroke="{OUT}" stroke-width="18"/>'
         f'<circle cx="60" cy="60" r="50" fill="none" stroke="{RED}" stroke-width="10"/>'
         + stroke("M25,95 L95,25", OUT, 18) + stroke("M25,95 L95,25", RED, 10))
    icon("home", shape("M14,60 L60,16 L106,60 H92 V104 H28 V60 Z", CREAM) +
         shape("M50,104 V74 H70 V104 Z", WOOD))
    icon("replay", stroke("M90,60 A30,30 0 1 1 78,36", OUT, 18) +
         stroke("M90,60 A30,30 0 1 1 78,36", GREEN, 10) +
         shape("M64,22 L98,22 L92,54 Z", GREEN))
    icon("daily", shape("M14,26 H106 V106 H14 Z", PANEL) + shape("M14,26 H106 V50 H14 Z", RED) +
         shape("M34,12 h12 v26 h-12 Z", METAL, 3) + shape("M74,12 h12 v26 h-12 Z", METAL, 3) +
         shape("M40,62 h40 l-10,18 h12 l-28,22 l6,-18 h-12 Z", GOLD, 3))
    icon("gift", shape("M16,48 H104 V70 H16 Z", RED) + shape("M24,70 H96 V108 H24 Z", HEART) +
         shape("M52,48 H68 V108 H52 Z", GOLD, 3) +
         shape("M60,46 C40,20 20,30 30,44 Z", GOLD, 3) + shape("M60,46 C80,20 100,30 90,44 Z", GOLD, 3))
    icon("tasks", shape("M22,10 H98 V110 H22 Z", PANEL) +
         shape("M44,4 H76 V20 H44 Z", WOOD, 3) +
         "".join(stroke(f"M36,{40 + i * 24} l8,8 l12,-14", GREEN, 6) +
                 stroke(f"M64,{40 + i * 24} h22", OUT, 5) for i in range(3)))
    icon("outfit", shape("M38,14 L20,22 L6,48 L24,58 L30,48 V108 H90 V48 L96,58 L114,48 L100,22 "
                         "L82,14 Q60,34 38,14 Z", BLUE) +
         stroke("M60,36 V104", BLUE_EDGE, 5))
    icon("gallery", shape("M10,20 Q36,10 60,24 V106 Q36,94 10,104 Z", GREEN) +
         shape("M110,20 Q84,10 60,24 V106 Q84,94 110,104 Z", GREEN) +
         shape("M20,30 Q38,24 52,32 V90 Q38,84 20,90 Z", PANEL, 3) +
         shape("M100,30 Q82,24 68,32 V90 Q82,84 100,90 Z", PANEL, 3))
    icon("profile", f'<circle cx="60" cy="60" r="54" fill="{TEAL}" stroke="{OUT}" stroke-width="4"/>'
         + shape("M24,100 Q60,60 96,100 Q60,118 24,100 Z", CREAM) +
         f'<circle cx="60" cy="48" r="22" fill="{CREAM}" stroke="{OUT}" stroke-width="4"/>')
    write("icons/no_internet", 160, 140,
          stroke("M16,56 Q80,0 144,56", OUT, 18) + stroke("M16,56 Q80,0 144,56", METAL, 10) +
          stroke("M40,80 Q80,44 120,80", OUT, 18) + stroke("M40,80 Q80,44 120,80", METAL, 10) +
          f'<circle cx="80" cy="108" r="14" fill="{METAL}" stroke="{OUT}" stroke-width="4"/>' +
          stroke("M30,128 L130,16", OUT, 18) + stroke("M30,128 L130,16", RED, 10))


if __name__ == "__main__":
    title()
    loading_background()
    street()
    stall()
    icons()
