# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The picture files: GIF, ICO, PNG and JPEG.

Every writer is deterministic (no timestamps, fixed encoder settings), so
drawing a picture twice gives the same bytes.
"""

import struct

from PIL import Image

from .canvas import threshold
from .palette import choose_palette, nearest_colour


def flatten(picture, background):
    """Blend an RGBA picture over a background colour, dropping the alpha."""
    base = Image.new("RGBA", picture.size, tuple(background) + (255,))
    return Image.alpha_composite(base, picture).convert("RGB")


def write_gif(path, picture, background, exact_colours=(), opaque=None):
    """Write a single-frame GIF89a, 256-entry colour table, index 0 transparent.

    GIF has 1-bit transparency, so the picture's edge pixels are blended
    against the colour of the window it will be shown on before its alpha is
    cut at one half.

    picture        the RGBA picture (its alpha decides what is transparent)
    background     colour the picture will be shown on; semi-transparent edge
                   pixels are blended against it, and it is the colour stored
                   in the transparent palette slot
    exact_colours  (mask, colour) pairs: the pixels of each mask (of the
                   picture's size) get their own palette slot holding exactly
                   that colour.  The other slots do not depend on these
                   colours, so pictures that only differ by them share all
                   other pixels.
    opaque         optional mask of opaque pixels (default: alpha >= 128)
    """
    w, h = picture.size
    n = w * h
    colours = list(flatten(picture, background).getdata())
    if opaque is None:
        opaque = threshold(picture.getchannel("A"))
    solid = list(opaque.getdata())
    slot = [None] * n
    for k, (mask, _) in enumerate(exact_colours):
        for i, v in enumerate(mask.getdata()):
            if v:
                slot[i] = 1 + k
    free_pixels = [colours[i] for i in range(n) if solid[i] and slot[i] is None]
    first = 1 + len(exact_colours)
    palette = choose_palette(free_pixels, 256 - first)
    lookup = {}
    data = bytearray(n)
    for i in range(n):
        if slot[i] is not None:
            data[i] = slot[i]
        elif solid[i]:
            c = colours[i]
            if c not in lookup:
                lookup[c] = first + nearest_colour(c, palette)
            data[i] = lookup[c]
    entries = [tuple(background)] + [tuple(c) for _, c in exact_colours] + palette
    entries += [(0, 0, 0)] * (256 - len(entries))
    im = Image.frombytes("P", (w, h), bytes(data))
    im.putpalette([v for c in entries for v in c])
    im.save(path, "GIF", transparency=0, optimize=False)


def _icon_colours(picture):
    """The icon's 256-colour palette, each pixel's index and whether it is opaque."""
    colours = list(picture.convert("RGB").getdata())
    solid = [a >= 128 for a in picture.getchannel("A").getdata()]
    # Slot 0 is black: transparent pixels use it so that (screen AND 1)
    # XOR 0 leaves the screen untouched.
    palette = [(0, 0, 0)] + choose_palette(
        [c for c, s in zip(colours, solid) if s], 255)
    palette += [(0, 0, 0)] * (256 - len(palette))
    lookup = {}
    index = []
    for c, s in zip(colours, solid):
        if not s:
            index.append(0)
            continue
        if c not in lookup:
            lookup[c] = nearest_colour(c, palette)
        index.append(lookup[c])
    return palette, index, solid


def write_ico(path, picture):
    """Write a Windows icon of one picture, 8 bits per pixel with a 1-bit AND mask."""
    w, h = picture.size
    palette, index, solid = _icon_colours(picture)
    xor_row = (w + 3) // 4 * 4
    and_row = ((w + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in range(h - 1, -1, -1):  # bottom-up
        row = index[y * w:(y + 1) * w]
        xor += bytes(row) + bytes(xor_row - w)
        bits = bytearray(and_row)
        for x in range(w):
            if not solid[y * w + x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0,
                         len(xor) + len(mask), 0, 0, 256, 0)
    image = header + pal + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 8,
                        len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(icondir + entry + image)


def as_in_ico(picture):
    """The pixels write_ico stores, as an RGBA picture (hard edges, palette colours)."""
    w, h = picture.size
    palette, index, solid = _icon_colours(picture)
    out = Image.new("RGBA", (w, h))
    out.putdata([palette[i] + (255,) if s else (0, 0, 0, 0)
                 for i, s in zip(index, solid)])
    return out


def write_png(path, picture):
    picture.save(path, "PNG", optimize=False, compress_level=9)


def write_jpeg(path, picture):
    # No chroma subsampling: the micrograph's thin red edges stay red.
    picture.save(path, "JPEG", quality=90, subsampling=0, optimize=False)
