"""Just enough PNG reading for the art tools: header size and the alpha channel of 8-bit RGBA;
and a file's pixel data compressed again at zlib's best."""
import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunks(data):
    if data[:8] != _SIGNATURE:
        raise ValueError("not a PNG")
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def _chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def recompress(path):
    """Writes the file's pixel data again at zlib's best level, the same pixels in fewer bytes
    (a sheet is downloaded by the page, and its many small sheets compress worse at the default)."""
    with open(path, "rb") as f:
        data = f.read()
    chunks = list(_chunks(data))
    pixels = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    out = [_SIGNATURE]
    pixels_written = False
    for kind, body in chunks:
        if kind != b"IDAT":
            out.append(_chunk(kind, body))
        elif not pixels_written:  # all of it in place of the first IDAT
            out.append(_chunk(b"IDAT", zlib.compress(pixels, 9)))
            pixels_written = True
    with open(path, "wb") as f:
        f.write(b"".join(out))


def size(path):
    """(width, height) in pixels from the IHDR chunk."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != _SIGNATURE or head[12:16] != b"IHDR":
        raise ValueError(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


def _unfilter(kind, cur, prev):
    """Undoes one scanline filter on a single channel (bpp 1): filters only look at same-channel bytes."""
    n = len(cur)
    if kind == 0:
        return cur
    if not any(cur) and not any(prev):
        return cur
    if kind == 2:
        return bytes((c + p) & 255 for c, p in zip(cur, prev))
    out = bytearray(cur)
    if kind == 1:
        left = 0
        for i in range(n):
            left = (out[i] + left) & 255
            out[i] = left
    elif kind == 3:
        left = 0
        for i in range(n):
            left = (out[i] + ((left + prev[i]) >> 1)) & 255
            out[i] = left
    elif kind == 4:
        left = 0
        upleft = 0
        for i in range(n):
            up = prev[i]
            p = left + up - upleft
            pa = abs(p - left)
            pb = abs(p - up)
            pc = abs(p - upleft)
            if pa <= pb and pa <= pc:
                pred = left
            elif pb <= pc:
                pred = up
            else:
                pred = upleft
            left = (out[i] + pred) & 255
            out[i] = left
            upleft = up
    else:
        raise ValueError(f"bad PNG filter {kind}")
    return bytes(out)


def alpha_rows(path):
    """(w, h) and the alpha channel, one bytes object per row, of an 8-bit non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    ihdr = None
    idat = []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
    w, h, depth, colour, _, _, interlace = ihdr
    if depth != 8 or interlace != 0 or colour not in (0, 2, 4, 6):
        raise ValueError(f"{path}: expected an 8-bit non-interlaced PNG")
    if colour in (0, 2):
        # No alpha channel (rsvg-convert writes fully opaque pictures this way).
        return (w, h), [b"\xff" * w] * h
    bpp = 4 if colour == 6 else 2
    raw = zlib.decompress(b"".join(idat))
    stride = 1 + bpp * w
    prev = bytes(w)
    rows = []
    for y in range(h):
        line = raw[y * stride:(y + 1) * stride]
        prev = _unfilter(line[0], line[bpp::bpp], prev)
        rows.append(prev)
    return (w, h), rows


def alpha_bbox(path, threshold=0):
    """Pixel box [left, top, right, bottom) of alpha > threshold, or None when fully clear."""
    (w, h), rows = alpha_rows(path)
    if threshold:
        table = bytes(0 if v <= threshold else 1 for v in range(256))
        rows = [r.translate(table) for r in rows]
    top = bottom = None
    left, right = w, 0
    for y, r in enumerate(rows):
        stripped = r.lstrip(b"\0")
        if not stripped:
            continue
        if top is None:
            top = y
        bottom = y + 1
        left = min(left, w - len(stripped))
        right = max(right, len(r.rstrip(b"\0")))
    if top is None:
        return None
    return [left, top, right, bottom]


def column_extents(path, threshold=0):
    """Like alpha_bbox but only the horizontal extent [left, right)."""
    box = alpha_bbox(path, threshold)
    return None if box is None else [box[0], box[2]]
