"""A tiny PNG writer: 8-bit indexed images in the game's palette, and RGB
previews. Only zlib and struct from the standard library."""

import struct
import zlib


def _Chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _Scanlines(rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type none: the decoder sees the bytes as written
        raw.extend(row)
    return zlib.compress(bytes(raw), 9)


def WriteIndexed(path, width, height, pixels, palette):
    """pixels: height rows of width palette indices; palette: 256 triples of
    levels 0..63, stored in the PNG scaled to 0..255 so viewers show it."""
    assert len(pixels) == height and all(len(row) == width for row in pixels)
    plte = bytearray()
    for r, g, b in palette:
        plte.extend(bytes(((r * 255 + 31) // 63, (g * 255 + 31) // 63, (b * 255 + 31) // 63)))
    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    data = _Scanlines(bytes(row) for row in pixels)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(_Chunk(b"IHDR", header))
        out.write(_Chunk(b"PLTE", bytes(plte)))
        out.write(_Chunk(b"IDAT", data))
        out.write(_Chunk(b"IEND", b""))


def _WriteTrueColour(path, width, height, colourType, pixelRows):
    header = struct.pack(">IIBBBBB", width, height, 8, colourType, 0, 0, 0)
    rows = (bytes(channel for pixel in row for channel in pixel) for row in pixelRows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(_Chunk(b"IHDR", header))
        out.write(_Chunk(b"IDAT", _Scanlines(rows)))
        out.write(_Chunk(b"IEND", b""))


def WriteRgb(path, width, height, rgbRows):
    """rgbRows: height rows of width (r, g, b) triples, 0..255."""
    _WriteTrueColour(path, width, height, 2, rgbRows)


def WriteRgba(path, width, height, rgbaRows):
    """rgbaRows: height rows of width (r, g, b, a) quadruples, 0..255."""
    _WriteTrueColour(path, width, height, 6, rgbaRows)


def ReadIndexed(path):
    """Reads back an 8-bit indexed PNG written by WriteIndexed (filter 0 only
    is needed for our own files, but all five filters are undone)."""
    with open(path, "rb") as source:
        data = source.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, bytearray(), 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colourType = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colourType == 3
        elif kind == b"IDAT":
            idat.extend(body)
        pos += 12 + length
    raw = zlib.decompress(bytes(idat))
    rows, prev, stride = [], bytearray(width), width + 1
    for y in range(height):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for x in range(width):
            a = line[x - 1] if x else 0
            b = prev[x]
            c = prev[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append(list(line))
        prev = line
    return width, height, rows
