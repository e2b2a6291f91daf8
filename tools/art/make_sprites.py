#!/usr/bin/env python3
"""Writes the skewer, cover and tray sprites into assets/sprites, and the item table
assets/data/ItemDataSO.json with each kind's piece shape and hue (degrees), which the level
tools read to keep look-alike kinds out of one level.

Every skewer kind differs from the others by piece shape and arrangement (three large pieces,
four medium ones, or two large pieces with small pepper bits between them) and by lightness, so
kinds stay apart in grayscale at phone size. Shapes are polygons; shade and highlight are cut
from the same polygon so that each piece keeps one flat fill, one highlight and one shade.
"""
import colorsys
import json
import math
import os
import sys

OUTLINE = "#3B2A20"
WOOD, WOOD_SHADE = "#C68B59", "#8D5B3B"
METAL, METAL_SHADE = "#D9DEE5", "#9AA5B1"
DISH, DISH_RIM = "#FFFFFF", "#7FB3D5"
CREAM, APRICOT, TEAL, NIGHT = "#FFE8C7", "#F7B267", "#2A9D8F", "#264653"
GOLD, RED, RED_EDGE, BLUE = "#FFC83D", "#E5484D", "#A8262B", "#3D8BFD"


def circle_pts(cx, cy, rx, ry, n=40, a0=0.0, a1=2 * math.pi):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + (0 if a1 - a0 >= 2 * math.pi - 1e-9 else 1))]


def superellipse(n=48, p=5.0):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s = math.cos(t), math.sin(t)
        pts.append((math.copysign(abs(c) ** (2 / p), c), math.copysign(abs(s) ** (2 / p), s)))
    return pts


# Unit shapes in [-1, 1]^2, y down; each is a list of rings (holes use even-odd filling).
def shape_ball():
    return [circle_pts(0, 0, 1, 1)]


def shape_cube():
    return [superellipse()]


def shape_ring():
    return [circle_pts(0, 0, 1, 1), list(reversed(circle_pts(0, 0, 0.42, 0.42, 28)))]


def shape_crescent():
    # Outer circle minus a circle shifted right: the horns open to the right.
    d, r2 = 0.62, 0.86
    x = (1 + d * d - r2 * r2) / (2 * d)
    a = math.acos(x)
    outer = circle_pts(0, 0, 1, 1, 40, a, 2 * math.pi - a)
    b = math.atan2(math.sin(a), x - d)
    inner = circle_pts(d, 0, r2, r2, 30, 2 * math.pi - b, b)
    return [outer + inner]


def shape_slice():
    arc = circle_pts(0, -0.35, 1, 1.25, 36, 0, math.pi)
    return [[(-1, -0.35)] + arc[::-1] + [(1, -0.35)]]


def shape_sausage():
    pts = circle_pts(0.55, 0, 0.45, 0.45, 18, -math.pi / 2, math.pi / 2)
    pts += circle_pts(-0.55, 0, 0.45, 0.45, 18, math.pi / 2, 3 * math.pi / 2)
    return [pts]


def shape_curl():
    centre, outer, inner = [], [], []
    for i in range(60):
        t = 0.3 + 4.2 * math.pi * i / 59
        r = 0.18 + 0.78 * (t / (4.5 * math.pi))
        centre.append((r * math.cos(t), r * math.sin(t)))
    w = 0.17
    for i, (x, y) in enumerate(centre):
        j0, j1 = max(i - 1, 0), min(i + 1, len(centre) - 1)
        dx, dy = centre[j1][0] - centre[j0][0], centre[j1][1] - centre[j0][1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        outer.append((x + nx * w, y + ny * w))
        inner.append((x - nx * w, y - ny * w))
    return [outer + inner[::-1]]


def shape_leaf():
    pts = []
    for i in range(24):
        t = -1 + 2 * i / 23
        pts.append((t, -0.62 * (1 - t * t) ** 0.8 - 0.02 * t))
    for i in range(24):
        t = 1 - 2 * i / 23
        pts.append((t, 0.62 * (1 - t * t) ** 0.8))
    return [[(x * math.cos(-0.35) - y * math.sin(-0.35), x * math.sin(-0.35) + y * math.cos(-0.35))
             for x, y in pts]]


def shape_cap():
    dome = circle_pts(0, 0.1, 1, 0.95, 32, math.pi, 2 * math.pi)
    return [dome + [(1, 0.1), (0.42, 0.1), (0.42, 0.95), (-0.42, 0.95), (-0.42, 0.1), (-1, 0.1)]]


def shape_wedge():
    return [[(-1, -0.8), (1, -0.8), (0.08, 0.95), (-0.08, 0.95)]]


def shape_star():
    pts = []
    for i in range(10):
        r = 1 if i % 2 == 0 else 0.46
        t = -math.pi / 2 + math.pi * i / 5
        pts.append((r * math.cos(t), r * math.sin(t) + 0.08))
    return [pts]


def shape_heart():
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x / 16.5, (y + 2.5) / 15))
    return [pts]


SHAPES = [
    ("ball", shape_ball, 0.9, 1.0), ("cube", shape_cube, 0.82, 0.9),
    ("ring", shape_ring, 1.0, 0.9), ("crescent", shape_crescent, 0.8, 1.0),
    ("slice", shape_slice, 1.0, 0.62), ("sausage", shape_sausage, 1.0, 0.5),
    ("curl", shape_curl, 0.95, 0.95), ("leaf", shape_leaf, 1.0, 0.6),
    ("cap", shape_cap, 1.0, 0.95), ("wedge", shape_wedge, 0.95, 0.95),
    ("star", shape_star, 1.0, 1.0), ("heart", shape_heart, 0.95, 0.9),
]


def clip_below(ring, y0, keep_below=True):
    """Sutherland-Hodgman against the half plane y >= y0 (or y <= y0)."""
    def inside(p):
        return p[1] >= y0 if keep_below else p[1] <= y0
    out = []
    for i, cur in enumerate(ring):
        prev = ring[i - 1]
        if inside(cur):
            if not inside(prev):
                out.append(cross(prev, cur, y0))
            out.append(cur)
        elif inside(prev):
            out.append(cross(prev, cur, y0))
    return out


def cross(a, b, y0):
    t = (y0 - a[1]) / (b[1] - a[1])
    return (a[0] + (b[0] - a[0]) * t, y0)


def path_d(rings):
    parts = []
    for ring in rings:
        if len(ring) < 3:
            continue
        parts.append("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in ring) + " Z")
    return " ".join(parts)


def place(rings, cx, cy, w, h):
    """Fits the shape's bounding box to w by h around (cx, cy)."""
    xs = [x for r in rings for x, _ in r]
    ys = [y for r in rings for _, y in r]
    mx, my = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    sx, sy = w / (max(xs) - min(xs)), h / (max(ys) - min(ys))
    return [[(cx + (x - mx) * sx, cy + (y - my) * sy) for x, y in ring] for ring in rings]


def hexcol(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * 255))) for c in rgb)


def hls(h, l, s):
    return hexcol(colorsys.hls_to_rgb(h, l, s))


def piece(shape, cx, cy, w, h, fill, light, dark):
    rings = place(shape(), cx, cy, w, h)
    top = min(y for r in rings for x, y in r)
    bottom = max(y for r in rings for x, y in r)
    shade = [clip_below(r, top + (bottom - top) * 0.68) for r in rings]
    unit_hl = place(shape(), cx - w * 0.14, cy - h * 0.16, w * 0.36, h * 0.3)
    rule = ' fill-rule="evenodd"' if len(rings) > 1 else ""
    return (f'<path d="{path_d(rings)}" fill="{fill}"{rule}/>'
            f'<path d="{path_d(shade)}" fill="{dark}"{rule}/>'
            f'<path d="{path_d(unit_hl)}" fill="{light}"{rule}/>'
            f'<path d="{path_d(rings)}" fill="none" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linejoin="round"/>')


def stick():
    return (f'<path d="M43,40 L53,40 L53,352 L48,378 L43,352 Z" fill="{WOOD}" stroke="{OUTLINE}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="49" y="44" width="3" height="304" fill="{WOOD_SHADE}"/>'
            f'<rect x="30" y="8" width="36" height="40" rx="12" fill="{WOOD}" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<rect x="34" y="32" width="28" height="12" rx="5" fill="{WOOD_SHADE}"/>'
            f'<rect x="36" y="13" width="10" height="9" rx="4" fill="#E3B98D"/>')


def kind_hue(index):
    family, s = divmod(index, len(SHAPES))
    return (s * 30 + family * 13) % 360


def skewer_svg(index):
    family, s = divmod(index, len(SHAPES))
    name, shape, wf, hf = SHAPES[s]
    hue = kind_hue(index) / 360
    body = ""
    if family == 0:
        fill = hls(hue, 0.52, 0.72)
        sizes = [(y, 84 * wf, 74 * hf) for y in (108, 200, 292)]
        for y, w, h in sizes:
            body += piece(shape, 48, y, w, h, fill, hls(hue, 0.74, 0.8), hls(hue, 0.36, 0.7))
    elif family == 1:
        fill = hls(hue, 0.74, 0.75)
        for y in (94, 163, 232, 301):
            body += piece(shape, 48, y, 70 * wf, 56 * hf, fill, hls(hue, 0.9, 0.8),
                          hls(hue, 0.58, 0.6))
    else:
        fill = hls(hue, 0.33, 0.7)
        bit = hls((hue + 0.33) % 1, 0.62, 0.75)
        for y in (110, 262):
            body += piece(shape, 48, y, 86 * wf, 80 * hf, fill, hls(hue, 0.55, 0.7),
                          hls(hue, 0.2, 0.7))
        for y in (186, 338 - 16):
            body += piece(shape_cube, 48, y, 34, 30, bit, hls((hue + 0.33) % 1, 0.84, 0.8),
                          hls((hue + 0.33) % 1, 0.45, 0.7))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 384" width="96" height="384">'
            f'<!-- kind {index}: {["three", "four", "two with pepper bits"][family]} {name} -->'
            f'{stick()}{body}</svg>\n'), name, family


def cover_svg():
    paper, fold, crease = "#FFF6E9", "#E9D3B4", "#FFFFFF"
    wrap = "M14,66 L38,54 L58,62 L82,52 L86,120 L80,200 L88,290 L80,338 L56,346 L36,338 L12,344 L16,270 L8,190 L16,120 Z"
    shade = "M14,270 L88,290 L80,338 L56,346 L36,338 L12,344 Z"
    hl = "M22,78 L40,70 L46,130 L30,190 L20,150 Z"
    q_arc = "M30,160 C30,118 66,112 68,146 C70,170 50,176 48,204 L48,222"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 384" width="96" height="384">'
            f'{stick()}'
            f'<path d="{wrap}" fill="{paper}"/><path d="{shade}" fill="{fold}"/>'
            f'<path d="{hl}" fill="{crease}"/>'
            f'<path d="{wrap}" fill="none" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M34,60 L46,96 M62,58 L56,100 M20,330 L40,300 M74,334 L62,304" '
            f'stroke="{fold}" stroke-width="4" stroke-linecap="round" fill="none"/>'
            f'<path d="{q_arc}" fill="none" stroke="{OUTLINE}" stroke-width="26" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="{q_arc}" fill="none" stroke="{APRICOT}" stroke-width="16" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="48" cy="254" r="13" fill="{APRICOT}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'</svg>\n')


def tray_svg(slots):
    pitch = 138
    w = slots * pitch + 66
    body = f"M12,40 L{w - 12},40 L{w - 34},132 Q{w - 38},146 {w - 52},146 L52,146 Q38,146 34,132 Z"
    lip = f'<rect x="4" y="22" width="{w - 8}" height="34" rx="16" fill="{METAL}" stroke="{OUTLINE}" stroke-width="4"/>'
    shade = f"M28,112 L{w - 28},112 L{w - 34},132 Q{w - 38},146 {w - 52},146 L52,146 Q38,146 34,132 Z"
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} 150" width="{w}" height="150">',
           f'<path d="{body}" fill="{METAL}"/>', f'<path d="{shade}" fill="{METAL_SHADE}"/>',
           f'<path d="{body}" fill="none" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>',
           lip, f'<rect x="16" y="27" width="{w - 60}" height="9" rx="4" fill="#FFFFFF" opacity="0.8"/>']
    for i in range(slots):
        cx = 33 + pitch / 2 + i * pitch
        out.append(f'<ellipse cx="{cx}" cy="39" rx="22" ry="9" fill="{NIGHT}" stroke="{OUTLINE}" stroke-width="4"/>')
        out.append(f'<rect x="{cx - 40}" y="74" width="80" height="22" rx="11" fill="{METAL_SHADE}"/>')
    out.append("</svg>\n")
    return "".join(out)


def tray_glow_svg(slots):
    """The light around a tray that would take the dragged skewer: the tray's outline widened
    into a gold band with a paler inner edge, drawn behind the tray at the tray's scale. The
    view box is the tray's, padded evenly, so both pictures share their centre."""
    pitch, pad = 138, 24
    w = slots * pitch + 66
    body = f"M12,40 L{w - 12},40 L{w - 34},132 Q{w - 38},146 {w - 52},146 L52,146 Q38,146 34,132 Z"
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-pad} {-pad} {w + 2 * pad} {150 + 2 * pad}" '
           f'width="{w + 2 * pad}" height="{150 + 2 * pad}">']
    for colour, width in ((GOLD, 2 * pad), ("#FFE29A", pad)):
        out.append(f'<path d="{body}" fill="{colour}" stroke="{colour}" stroke-width="{width}" '
                   f'stroke-linejoin="round"/>')
        out.append(f'<rect x="4" y="22" width="{w - 8}" height="34" rx="16" fill="{colour}" '
                   f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"/>')
    out.append("</svg>\n")
    return "".join(out)


def dish_svg():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 440 110" width="440" height="110">'
            f'<ellipse cx="220" cy="55" rx="214" ry="49" fill="{DISH_RIM}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<ellipse cx="220" cy="50" rx="184" ry="36" fill="{DISH}"/>'
            f'<path d="M60,62 Q220,104 380,62 Q220,88 60,62 Z" fill="#D6E6F2"/>'
            f'<ellipse cx="150" cy="36" rx="60" ry="8" fill="#FFFFFF" stroke="#EAF3FA" stroke-width="2"/>'
            f'</svg>\n')


def dish_stack_svg():
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 440 150" width="440" height="150">']
    for k, y in enumerate((110, 82, 54)):
        parts.append(f'<ellipse cx="220" cy="{y}" rx="214" ry="36" fill="{DISH_RIM}" stroke="{OUTLINE}" stroke-width="4"/>')
        parts.append(f'<ellipse cx="220" cy="{y - 4}" rx="184" ry="24" fill="{DISH if k == 2 else "#EAF3FA"}"/>')
    parts.append(f'<path d="M70,58 Q220,86 370,58 Q220,74 70,58 Z" fill="#D6E6F2"/>')
    parts.append(f'<ellipse cx="150" cy="44" rx="54" ry="6" fill="#FFFFFF"/>')
    parts.append("</svg>\n")
    return "".join(parts)


def lid_lock_svg():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 480 420" width="480" height="420">'
            f'<rect x="8" y="20" width="464" height="392" rx="40" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="12" y="320" width="456" height="88" rx="36" fill="{WOOD_SHADE}"/>'
            f'<rect x="34" y="40" width="180" height="22" rx="11" fill="#E3B98D"/>'
            f'<path d="M30,150 L450,150 M30,250 L450,250" stroke="{WOOD_SHADE}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M40,60 L440,380 M440,60 L40,380" stroke="{METAL_SHADE}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M40,60 L440,380 M440,60 L40,380" stroke="{METAL}" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="240" cy="200" r="112" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<circle cx="240" cy="200" r="96" fill="#FFF6E9" stroke="{APRICOT}" stroke-width="6"/>'
            f'<path d="M300,310 L300,290 A28,28 0 0 1 356,290 L356,310" fill="none" stroke="{OUTLINE}" stroke-width="18"/>'
            f'<path d="M300,310 L300,290 A28,28 0 0 1 356,290 L356,310" fill="none" stroke="{METAL_SHADE}" stroke-width="9"/>'
            f'<rect x="284" y="306" width="88" height="70" rx="14" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="288" y="350" width="80" height="22" rx="10" fill="#D9A21E"/>'
            f'<rect x="294" y="312" width="30" height="12" rx="6" fill="#FFE49A"/>'
            f'<circle cx="328" cy="336" r="8" fill="{OUTLINE}"/><rect x="324" y="338" width="8" height="18" rx="3" fill="{OUTLINE}"/>'
            f'</svg>\n')


def lid_ad_svg():
    # Letters "AD" drawn as paths inside a red badge with a play triangle.
    a = "M150,300 L180,220 L206,220 L236,300 L212,300 L206,282 L180,282 L174,300 Z M185,266 L201,266 L193,242 Z"
    d = "M250,220 L282,220 C318,220 330,240 330,260 C330,282 316,300 282,300 L250,300 Z M272,240 L272,280 L282,280 C300,280 306,270 306,260 C306,250 300,240 282,240 Z"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 480 420" width="480" height="420">'
            f'<rect x="8" y="20" width="464" height="392" rx="40" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="12" y="320" width="456" height="88" rx="36" fill="#1F776D"/>'
            f'<rect x="34" y="40" width="200" height="22" rx="11" fill="#5CC2B5"/>'
            f'<rect x="110" y="120" width="260" height="210" rx="36" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<rect x="114" y="290" width="252" height="36" rx="20" fill="{RED_EDGE}"/>'
            f'<path d="M214,140 L214,200 L266,170 Z" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{a}" fill="#FFFFFF" fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="#FFFFFF" fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="130" y="132" width="70" height="14" rx="7" fill="#F2858A"/>'
            f'</svg>\n')


def merge_dish_svg():
    flames = ""
    for x in (70, 150, 250, 330):
        flames += (f'<path d="M{x},92 C{x - 22},70 {x - 6},40 {x + 8},22 C{x + 10},46 {x + 30},58 {x + 24},92 Z" '
                   f'fill="{APRICOT}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
                   f'<path d="M{x + 2},90 C{x - 4},78 {x + 4},64 {x + 10},56 C{x + 12},70 {x + 20},76 {x + 16},90 Z" fill="{GOLD}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 240" width="400" height="240">'
            f'{flames}'
            f'<ellipse cx="200" cy="150" rx="192" ry="82" fill="{DISH_RIM}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<ellipse cx="200" cy="142" rx="158" ry="58" fill="{DISH}"/>'
            f'<path d="M52,160 Q200,238 348,160 Q200,210 52,160 Z" fill="#5D9AC4"/>'
            f'<ellipse cx="140" cy="112" rx="54" ry="12" fill="#EAF3FA"/>'
            f'</svg>\n')


def main(root):
    skewers = os.path.join(root, "assets", "sprites", "skewers")
    trays = os.path.join(root, "assets", "sprites", "tray")
    os.makedirs(skewers, exist_ok=True)
    os.makedirs(trays, exist_ok=True)
    items = []
    for i in range(3 * len(SHAPES)):
        svg, name, _ = skewer_svg(i)
        with open(os.path.join(skewers, f"kind_{i:02d}.svg"), "w") as f:
            f.write(svg)
        items.append({"id": i, "icon": f"sprites/skewers/kind_{i:02d}.svg", "shape": name,
                      "hue": kind_hue(i)})
    with open(os.path.join(root, "assets", "data", "ItemDataSO.json"), "w") as f:
        json.dump({"ItemConfigs": items}, f, indent=2)
        f.write("\n")
    files = {
        os.path.join(skewers, "cover.svg"): cover_svg(),
        os.path.join(trays, "single.svg"): tray_svg(1),
        os.path.join(trays, "double.svg"): tray_svg(2),
        os.path.join(trays, "triple.svg"): tray_svg(3),
        os.path.join(trays, "glow_single.svg"): tray_glow_svg(1),
        os.path.join(trays, "glow_double.svg"): tray_glow_svg(2),
        os.path.join(trays, "glow_triple.svg"): tray_glow_svg(3),
        os.path.join(trays, "dish.svg"): dish_svg(),
        os.path.join(trays, "dish_stack.svg"): dish_stack_svg(),
        os.path.join(trays, "lid_lock.svg"): lid_lock_svg(),
        os.path.join(trays, "lid_ad.svg"): lid_ad_svg(),
        os.path.join(trays, "merge_dish.svg"): merge_dish_svg(),
    }
    for path, text in files.items():
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
