#!/usr/bin/env python3
"""Writes the twelve avatar pictures: round badges with a chibi face of the street's people."""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites", "avatars")
OUT = "#3B2A20"
CREAM, APRICOT, TEAL, NIGHT = "#FFE8C7", "#F7B267", "#2A9D8F", "#264653"
WOOD, WOOD_SHADE = "#C68B59", "#8D5B3B"
GREEN, BLUE, RED, GOLD, HEART = "#43B047", "#3D8BFD", "#E5484D", "#FFC83D", "#F2545B"
WHITE = "#FFFFFF"

SKINS = ["#FFD9B3", "#F2C29B", "#D9A071", "#B87A4B", "#8D5B3B"]
BACKS = [APRICOT, TEAL, BLUE, GREEN, GOLD, HEART, "#7FB3D5", "#F9C98F"]


def attrs(fill, width=4):
    return (f'fill="{fill}" stroke="{OUT}" stroke-width="{width}" '
            'stroke-linejoin="round" stroke-linecap="round"')


def path(d, fill, width=4):
    return f'<path d="{d}" {attrs(fill, width)}/>'


def line(d, width=4, color=OUT):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def ellipse(cx, cy, rx, ry, fill, width=4):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {attrs(fill, width)}/>'


def flat(cx, cy, rx, ry, fill, opacity=1.0):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" '
            f'fill-opacity="{opacity}"/>')


def badge(back):
    return (f'<circle cx="100" cy="100" r="94" {attrs(back, 6)}/>'
            + flat(100, 62, 62, 30, WHITE, 0.18))


def shoulders(shirt):
    # Follows the badge's rim at the bottom, so nothing sticks out of the circle.
    return path("M34 166 Q40 146 100 144 Q160 146 166 166 A94 94 0 0 1 34 166 Z", shirt)


def face(skin, eyes, mouth):
    out = ellipse(100, 104, 56, 52, skin)
    out += flat(78, 84, 16, 8, WHITE, 0.35)
    out += flat(58, 122, 10, 6, HEART, 0.35) + flat(142, 122, 10, 6, HEART, 0.35)
    if eyes == "round":
        for x in (78, 122):
            out += flat(x, 104, 8, 11, OUT) + flat(x + 3, 99, 3.5, 3.5, WHITE)
    elif eyes == "happy":
        out += line("M68 106 Q78 94 88 106") + line("M112 106 Q122 94 132 106")
    elif eyes == "wink":
        out += flat(78, 104, 8, 11, OUT) + flat(81, 99, 3.5, 3.5, WHITE)
        out += line("M112 104 Q122 98 132 104")
    else:  # sleepy
        out += line("M68 104 Q78 110 88 104") + line("M112 104 Q122 110 132 104")
    mouths = {
        "smile": line("M88 126 Q100 138 112 126", 5),
        "open": path("M86 124 Q100 146 114 124 Z", RED),
        "grin": path("M82 122 L118 122 Q112 140 100 140 Q88 140 82 122 Z", WHITE),
        "small": line("M94 128 Q100 132 106 128", 5),
    }
    return out + mouths[mouth]


def hair(style, color):
    if style == "short":
        return path("M46 100 Q44 50 100 46 Q156 50 154 100 Q138 76 100 74 Q62 76 46 100 Z", color)
    if style == "bun":
        return (ellipse(100, 44, 20, 18, color)
                + path("M46 102 Q42 54 100 50 Q158 54 154 102 Q130 72 100 72 Q70 72 46 102 Z",
                       color))
    if style == "long":
        return (path("M44 100 Q40 50 100 46 Q160 50 156 100 L160 150 Q150 156 142 148 "
                     "L140 100 Q120 78 100 78 Q80 78 60 100 L58 148 Q50 156 40 150 Z", color))
    if style == "curly":
        out = ""
        for cx, cy in ((56, 84), (72, 62), (100, 54), (128, 62), (144, 84)):
            out += ellipse(cx, cy, 20, 18, color)
        return out
    if style == "spiky":
        return path("M48 100 L50 66 L64 78 L72 48 L88 70 L100 42 L112 70 L128 48 L136 78 "
                    "L150 66 L152 100 Q130 80 100 80 Q70 80 48 100 Z", color)
    return ""  # bald


def hat(kind):
    if kind == "chef":
        return (path("M62 70 Q44 36 74 32 Q82 10 100 14 Q118 10 126 32 Q156 36 138 70 Z", WHITE)
                + path("M62 66 L138 66 L136 82 L64 82 Z", WHITE))
    if kind == "cap":
        return (path("M52 80 Q54 42 100 40 Q146 42 148 80 Z", RED)
                + path("M120 76 Q160 72 168 84 L124 86 Z", RED))
    if kind == "bandana":
        return (path("M48 84 Q52 50 100 48 Q148 50 152 84 Q100 72 48 84 Z", BLUE)
                + ellipse(72, 64, 4, 4, WHITE, 0) + ellipse(112, 58, 4, 4, WHITE, 0))
    if kind == "beanie":
        return (ellipse(100, 30, 12, 11, GOLD)
                + path("M50 84 Q50 36 100 36 Q150 36 150 84 Z", GREEN)
                + path("M48 78 L152 78 L152 92 L48 92 Z", "#2E7D32"))
    if kind == "flower":
        out = ""
        for dx, dy in ((0, -12), (11, -4), (7, 10), (-7, 10), (-11, -4)):
            out += ellipse(140 + dx, 62 + dy, 8, 8, HEART)
        return out + ellipse(140, 62, 6, 6, GOLD)
    return ""


# (background, skin, hair style, hair colour, hat, eyes, mouth, shirt)
PEOPLE = [
    (APRICOT, 0, "bald", WOOD_SHADE, "chef", "round", "smile", WHITE),
    (TEAL, 1, "long", "#3B2A20", "flower", "happy", "open", HEART),
    (BLUE, 2, "short", "#3B2A20", "cap", "round", "grin", GOLD),
    (GREEN, 0, "curly", "#E8A33C", "", "wink", "smile", BLUE),
    (GOLD, 3, "bun", "#3B2A20", "", "round", "small", TEAL),
    (HEART, 1, "spiky", WOOD_SHADE, "", "happy", "grin", GREEN),
    ("#7FB3D5", 4, "short", "#3B2A20", "beanie", "round", "open", APRICOT),
    (APRICOT, 2, "long", "#B5462E", "", "sleepy", "smile", "#7FB3D5"),
    (TEAL, 0, "bald", WOOD_SHADE, "bandana", "wink", "grin", RED),
    ("#F9C98F", 3, "curly", "#3B2A20", "", "round", "open", WHITE),
    (BLUE, 4, "bun", "#8D5B3B", "flower", "happy", "small", GOLD),
    (GREEN, 1, "spiky", "#E8A33C", "cap", "round", "smile", NIGHT),
]


def avatar(person):
    back, skin, style, hair_color, hat_kind, eyes, mouth, shirt = person
    body = badge(back) + shoulders(shirt)
    if style == "long":
        body += hair(style, hair_color)
    body += ellipse(46, 108, 10, 12, SKINS[skin]) + ellipse(154, 108, 10, 12, SKINS[skin])
    body += face(SKINS[skin], eyes, mouth)
    if style != "long":
        body += hair(style, hair_color)
    else:
        body += path("M50 96 Q50 56 100 52 Q150 56 150 96 Q126 74 100 74 Q74 74 50 96 Z",
                     hair_color)
    return body + hat(hat_kind)


def main():
    os.makedirs(ROOT, exist_ok=True)
    for i, person in enumerate(PEOPLE):
        with open(os.path.join(ROOT, f"avatar_{i:02d}.svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" '
                    f'width="200" height="200">{avatar(person)}</svg>\n')


if __name__ == "__main__":
    main()
