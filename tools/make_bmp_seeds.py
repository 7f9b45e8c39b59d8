#!/usr/bin/env python3
"""Writes hand-made bitmap headers for the picture fuzzer's seed corpus.

Each seed is a small, mostly valid bitmap bent at one place: sizes, planes, bit counts,
compression, palettes and lengths that a careless reader would trust.
Usage: tools/make_bmp_seeds.py tests/fuzz/seeds
"""
import struct
import sys
from pathlib import Path


def bitmap(width=4, height=3, planes=1, bits=24, compression=0, colours=0, pixels=None,
           palette=None, header_size=40, offset=None, file_size=None, image_size=None,
           info_tail=b""):
    if palette is None:
        palette = b"".join(struct.pack("<BBBB", i * 40 % 256, i * 80 % 256, 200, 0)
                           for i in range(colours or (1 << bits if bits <= 8 else 0)))
    if pixels is None:
        stride = ((abs(width) * bits + 31) // 32) * 4 if bits else 4
        pixels = bytes((i * 37) % 256 for i in range(stride * abs(height)))
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, planes, bits, compression,
                       len(pixels) if image_size is None else image_size, 2835, 2835, colours, 0)
    info = (info + info_tail)[:header_size]
    info += b"\0" * max(0, header_size - len(info))
    start = 14 + len(info) + len(palette) if offset is None else offset
    body = info + palette + pixels
    total = 14 + len(body) if file_size is None else file_size
    return b"BM" + struct.pack("<IHHI", total, 0, 0, start) + body


def core_bitmap():
    info = struct.pack("<IHHHH", 12, 2, 2, 1, 8)
    palette = b"".join(struct.pack("<BBB", i, i, i) for i in range(256))
    pixels = b"\x01\x02\0\0\x03\x04\0\0"
    return b"BM" + struct.pack("<IHHI", 26 + len(palette) + 8, 0, 0, 26 + len(palette)) + info + \
        palette + pixels


def masks(red, green, blue):
    return struct.pack("<III", red, green, blue)


# A 6 x 4 picture in run-length data: runs, absolute runs with padding, end of line, delta,
# end of bitmap.
RLE8 = bytes.fromhex("0301" "000302030400" "0000" "0205" "00020101" "0306" "0000"
                     "0005070102030400" "0105" "0001")
RLE4 = bytes.fromhex("0311" "00032340" "0000" "0255" "00020101" "0366" "0000"
                     "000571234000" "0150" "0001")


def seeds():
    yield "valid-24", bitmap()
    yield "valid-rle8", bitmap(width=6, height=4, bits=8, compression=1, colours=8, pixels=RLE8)
    yield "valid-rle4", bitmap(width=6, height=4, bits=4, compression=2, colours=8, pixels=RLE4)
    yield "valid-16-565", bitmap(bits=16, compression=3, palette=masks(0xF800, 0x07E0, 0x001F))
    yield "valid-32-fields", bitmap(bits=32, compression=3,
                                    palette=masks(0xFF, 0xFF00, 0xFF0000))
    yield "valid-52-header", bitmap(bits=32, compression=3, header_size=52,
                                    info_tail=masks(0xFF0000, 0xFF00, 0xFF))
    yield "valid-56-header", bitmap(bits=8, header_size=56, colours=4)
    yield "valid-8-top-down", bitmap(bits=8, height=-3, colours=16)
    yield "valid-4-short-table", bitmap(bits=4, colours=3)
    yield "valid-v4-alpha", bitmap(bits=32, compression=3, header_size=108,
                                   info_tail=masks(0xFF0000, 0xFF00, 0xFF) + b"\0\0\0\xff")
    yield "valid-10-10-10", bitmap(bits=32, compression=3,
                                   palette=masks(0x3FF00000, 0xFFC00, 0x3FF))
    yield "valid-offset-0", bitmap(bits=8, colours=5, offset=0)
    yield "valid-32", bitmap(bits=32)
    yield "valid-16", bitmap(bits=16)
    yield "valid-8", bitmap(bits=8)
    yield "valid-4", bitmap(bits=4)
    yield "valid-1", bitmap(bits=1)
    yield "top-down", bitmap(height=-3)
    yield "core-header", core_bitmap()
    yield "v5-header", bitmap(header_size=124)
    # Headers that promise far more pixels than the file holds.
    yield "huge-width", bitmap(width=0x7FFFFFFF, pixels=b"\x10" * 64)
    yield "huge-both", bitmap(width=100000, height=100000, pixels=b"\x10" * 64)
    yield "negative-width", bitmap(width=-4)
    yield "most-negative-height", bitmap(height=-0x80000000, pixels=b"\x10" * 64)
    yield "zero-size", bitmap(width=0, height=0, pixels=b"")
    yield "zero-planes", bitmap(planes=0)
    for bits in (0, 2, 3, 7, 33, 64, 0xFFFF):
        yield f"bits-{bits}", bitmap(bits=bits, pixels=b"\x55" * 64, colours=2)
    yield "rle8-run-past-end", bitmap(bits=8, compression=1, pixels=b"\xff\x07" * 4 + b"\x00\x01")
    yield "rle8-delta-past-end", bitmap(bits=8, compression=1, pixels=b"\x00\x02\xff\xff\x05\x01")
    yield "rle8-absolute-past-end", bitmap(bits=8, compression=1, pixels=b"\x00\xfe\x01\x02")
    yield "rle4-run-past-end", bitmap(bits=4, compression=2, pixels=b"\xff\x12\xff\x34\x00\x01")
    yield "rle-without-end", bitmap(bits=8, compression=1, pixels=b"\x04\x01")
    yield "bitfields-zero-masks", bitmap(bits=16, compression=3, palette=b"\0" * 12)
    yield "bitfields-full-masks", bitmap(bits=32, compression=3, palette=b"\xff" * 12)
    yield "unknown-compression", bitmap(compression=9)
    yield "jpeg-compression", bitmap(compression=4)
    yield "palette-past-file", bitmap(bits=8, colours=0x7FFFFFFF, palette=b"\0" * 16,
                                      pixels=b"\0" * 4)
    yield "palette-256-for-1-bit", bitmap(bits=1, colours=256)
    yield "offset-past-file", bitmap(offset=0x7FFFFFF0)
    yield "offset-inside-header", bitmap(offset=20)
    yield "file-size-lies", bitmap(file_size=0xFFFFFFFF)
    yield "image-size-lies", bitmap(image_size=0xFFFFFFF0)
    yield "header-size-huge", bitmap(header_size=0x7FFFFFFF)[:200]
    yield "header-size-tiny", bitmap(header_size=4)
    full = bitmap()
    # Cut at the start of every field of both headers, and inside the pixel rows.
    for cut in (1, 2, 6, 8, 10, 14, 18, 22, 26, 28, 30, 34, 38, 42, 46, 50, 54, 60):
        yield f"truncated-{cut:02d}", full[:cut]


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "tests/fuzz/seeds")
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds():
        (folder / f"{name}.bmp").write_bytes(data)


if __name__ == "__main__":
    main()
