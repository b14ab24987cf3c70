"""The patience bar: 60 frames played once over the customer's patience, full green to empty red."""
from style import RED, SUN, THIN, WHITE, doc, f, rrect

W, H = 80, 14
ORIGIN = (40, 7)
FRAMES = 60
GREEN = (0x6f, 0xd3, 0x6b)
TRACK = "#5b4a5e"
_SUN = tuple(int(SUN[i:i + 2], 16) for i in (1, 3, 5))
_RED = tuple(int(RED[i:i + 2], 16) for i in (1, 3, 5))


def _mix(a, b, t):
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def colour(frac):
    """Green while patient, through sunshine at half, to red at the end."""
    if frac >= 0.5:
        return _mix(_SUN, GREEN, (frac - 0.5) * 2)
    return _mix(_RED, _SUN, frac * 2)


def sprite(frame):
    frac = (FRAMES - frame) / FRAMES
    x0, y0, iw, ih = 4, 4, W - 8, H - 8
    fill_w = iw * frac
    body = rrect(2, 2, W - 4, H - 4, (H - 4) / 2, TRACK, THIN + 1)
    clip = (f'<clipPath id="in"><rect x="{x0}" y="{y0}" width="{iw}" height="{ih}" '
            f'rx="{ih / 2}"/></clipPath>')
    bar = (f'<g clip-path="url(#in)"><rect x="{x0}" y="{y0}" width="{f(fill_w)}" height="{ih}" '
           f'fill="{colour(frac)}"/>'
           f'<rect x="{x0}" y="{y0 + 1}" width="{f(max(0, fill_w - 3))}" height="1.6" rx="0.8" '
           f'fill="{WHITE}" opacity="0.55"/></g>')
    return doc(W, H, clip + body + bar)
