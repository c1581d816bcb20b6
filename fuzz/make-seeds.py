#!/usr/bin/env python3
"""Writes the seed corpora beside this script: small valid inputs of each kind, from which the engine goes on."""

import pathlib
import plistlib
import struct
import zlib

CORPUS = pathlib.Path(__file__).parent / "corpus"
PEERS = pathlib.Path(__file__).parent.parent / "tests/linux/peers/fixtures"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def property_lists():
    values = {
        "meta": {"title": "größe", "searchText": "a text of more than fifteen letters", "files": [], "isScreenshot": False},
        "payload": {"items": [{"representations": {"public.utf8-plain-text": b"hello"}, "order": ["public.html"]}]},
        "numbers": [0, 255, 65536, -1, 2**40, 0.5, True],
        "deep": [[[[["x"]]]]],
    }
    for name, value in values.items():
        write("FuzzPropertyList", name + ".binary", plistlib.dumps(value, fmt=plistlib.FMT_BINARY))
        write("FuzzPropertyList", name + ".xml", plistlib.dumps(value, fmt=plistlib.FMT_XML))


def rich_texts():
    documents = {
        "plain": rb"{\rtf1\ansi\ansicpg1252 Hello {\b bold}\par caf\'e9}",
        "fonts": rb"{\rtf1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}}{\colortbl;\red0;}\f1\'cf\f0\'e9}",
        "unicode": rb"{\rtf1\uc2 \u8364\'80\'81 \u-10179?\u-9198?\emdash\~\_\tab}",
        "binary": rb"{\rtf1{\pict\bin3 }}{}{\*\unknown x}{\field{\*\fldinst L}{\fldrslt link}}}",
    }
    for name, document in documents.items():
        write("FuzzRichText", name + ".rtf", document)


def web_pages():
    pages = {
        "page": b"<!doctype html><head><title>t</title><style>p{}</style></head><body><h1>T</h1><p>a <b>b</b> &amp; c<br>d</body>",
        "lists": b"<ul><li>a<ol start=3><li>b<p>c</ol><li>d</ul><table><tr><td>e<th>f</table><pre> x\n y</pre>",
        "styles": b"<span style='font-weight:700;color:rgb(1,2,3);font-size:1.5em;display:none'>a</span><font size=+2 face=mono>b</font>",
        "broken": b"<<a href=x'><!-- <script>alert(1)</scr &#xD800;&nope;</p></x",
        "utf16": "<b>\u00e9</b>".encode("utf-16"),
    }
    for name, page in pages.items():
        write("FuzzHtml", name + ".html", page)


def chunk(name, content):
    return struct.pack(">I", len(content)) + name + content + struct.pack(">I", zlib.crc32(name + content))


def image_marks():
    def exif(order):
        start = (b"II*\0" if order == "<" else b"MM\0*") + struct.pack(order + "I", 8)
        folder = struct.pack(order + "HHHIII", 1, 0x8769, 4, 1, 26, 0)
        comment = b"ASCII\0\0\0Screenshot"
        return start + folder + struct.pack(order + "HHHIII", 1, 0x9286, 7, len(comment), 44, 0) + comment

    xmp = b"<d xmlns:e='http://ns.adobe.com/exif/1.0/' e:UserComment='x'><e:UserComment><l>Screenshot</l></e:UserComment></d>"
    png = b"\x89PNG\r\n\x1a\n"
    introduced = b"Exif\0\0" + exif(">")
    packet = b"http://ns.adobe.com/xap/1.0/\0" + xmp
    files = {
        "text.png": png + chunk(b"tEXt", b"Software\0Painter") + chunk(b"tEXt", b"Comment\0Screenshot"),
        "exif.png": png + chunk(b"eXIf", exif(">")),
        "xmp.png": png + chunk(b"iTXt", b"XML:com.adobe.xmp\0\0\0\0\0" + xmp),
        "exif.jpeg": b"\xff\xd8\xff\xe1" + struct.pack(">H", len(introduced) + 2) + introduced + b"\xff\xda",
        "xmp.jpeg": b"\xff\xd8\xff\xe1" + struct.pack(">H", len(packet) + 2) + packet + b"\xff\xda",
        "exif.webp": b"RIFF\0\0\0\0WEBPEXIF" + struct.pack("<I", len(exif("<"))) + exif("<"),
        "little.tiff": exif("<"),
    }
    for name, data in files.items():
        write("FuzzImageMarks", name, data)


def heic_files():
    def box(name, *content):
        joined = b"".join(content)
        return struct.pack(">I", len(joined) + 8) + name + joined

    def full(name, *content):
        return box(name, bytes(4), *content)

    def item(number, kind):
        return box(b"infe", bytes((2, 0, 0, 0)), struct.pack(">HH", number, 0), kind, b"\0")

    start = box(b"ftyp", b"heic", bytes(4), b"mif1heic")
    exif = struct.pack(">I", 0) + b"II*\0" + struct.pack("<IHHHIII", 8, 1, 0x0112, 3, 1, 6, 0)
    properties = box(b"iprp", box(b"ipco", full(b"ispe", struct.pack(">II", 640, 320)), box(b"irot", b"\1"),
                                  box(b"hvcC", b"\1\3\x70" + bytes(12) + b"\xf0\0\xfc\xfd\xf8\xf8\0\0\x0b\0")),
                     full(b"ipma", struct.pack(">IHBBBB", 1, 1, 3, 1, 2, 0x83)))

    def meta(data_at):
        places = b"".join(struct.pack(">HHHII", number, 0, 1, data_at, len(exif)) for number in (1, 2))
        return full(b"meta", full(b"hdlr", bytes(4), b"pict", bytes(13)), full(b"pitm", struct.pack(">H", 1)),
                    full(b"iinf", struct.pack(">H", 2), item(1, b"hvc1"), item(2, b"Exif")),
                    full(b"iref", box(b"cdsc", struct.pack(">HHH", 2, 1, 1))), properties,
                    full(b"iloc", b"\x44\0", struct.pack(">H", 2), places))

    data_at = len(start) + len(meta(0)) + 8
    long_box = struct.pack(">I", 1) + b"mdat" + struct.pack(">Q", 20) + bytes(4)
    open_box = struct.pack(">I", 0) + b"mdat" + bytes(9)
    files = {
        "whole.heic": start + meta(data_at) + box(b"mdat", exif),
        "long.heic": start + meta(0) + long_box,
        "open.heic": start + meta(0) + open_box,
        "brands.heic": box(b"ftyp", b"mif1", bytes(4), b"mif1miafheix") + box(b"idat", b"x"),
    }
    for name, data in files.items():
        write("FuzzHeif", name, data)
        write("FuzzImageCompleteness", name, data)


def complete_images():
    def tiff(order, tags):
        folder = struct.pack(order + "H", len(tags)) + b"".join(struct.pack(order + "HHII", *tag) for tag in tags)
        start = (b"II*\0" if order == "<" else b"MM\0*") + struct.pack(order + "I", 8)
        return start + folder + bytes(4) + bytes(range(32))

    files = {
        "end.png": b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 0) + b"IEND" + struct.pack(">I", zlib.crc32(b"IEND")),
        "end.jpeg": b"\xff\xd8\xff\xe0\0\2\xff\xd9",
        "strip.tiff": tiff("<", [(273, 4, 1, 38), (279, 4, 1, 32)]),
        "strips.tiff": tiff(">", [(273, 3, 4, 38), (279, 3, 4, 46)]),
        "tiles.tiff": tiff("<", [(324, 4, 2, 38), (325, 3, 2, 0x00010001)]),
        "marked.txt": "ScreenShot".encode("utf-16-be") + b"screenshot",
    }
    for name, data in files.items():
        write("FuzzImageCompleteness", name, data)


def png_pictures():
    def picture(width, height, depth, colour, bits, further=b"", interlaced=0):
        length = (width * bits + 7) // 8
        rows = b"".join(bytes([row % 5]) + bytes((row * 7 + at) % 256 for at in range(length)) for row in range(height))
        header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlaced)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + further + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")

    colours = chunk(b"PLTE", bytes(range(48)))
    files = {
        "gray1.png": picture(33, 20, 1, 0, 1),
        "gray16.png": picture(30, 20, 16, 0, 16, chunk(b"tRNS", b"\0\7")),
        "colours.png": picture(32, 16, 8, 2, 24),
        "indexed.png": picture(32, 16, 4, 3, 4, colours + chunk(b"tRNS", b"\0\x80\xff")),
        "opacity.png": picture(29, 13, 8, 6, 32, chunk(b"gAMA", struct.pack(">I", 45455))),
        "opacity16.png": picture(29, 13, 16, 4, 32),
        "interlaced.png": picture(32, 16, 8, 2, 24, b"", 1),
    }
    for name, data in files.items():
        write("FuzzPngThumbnail", name, data)


def detections():
    samples = ["example.com:8080/a", "mailto:a", "#1a2b3c", "hsla(120, 50%, 50%, .3)", "4111 1111 1111 1111", "G-123456",
               "123-456", "eyJhbGciOiJI.eyJzdWIiOiIx.c2lnbmF0dXJlc2lnbmF0", "-----BEGIN PRIVATE KEY-----"]
    for number, sample in enumerate(samples):
        write("FuzzDetection", f"text{number}", sample.encode())
        # The first byte chooses the representations.
        write("FuzzDetection", f"copy{number}", b"\x11" + sample.encode())
    archive = {"WebMainResource": {"WebResourceURL": "https://mail.google.com/"}}
    write("FuzzDetection", "archive", b"\x41" + plistlib.dumps(archive, fmt=plistlib.FMT_BINARY))


def file_urls():
    urls = [b"file:///home/a/b.txt", b"file://localhost/a%20b/%C3%A9", b"file:/a/../b//c/.", b"FILE:///a?b#c", b"file:///%FF"]
    for number, url in enumerate(urls):
        write("FuzzFileUrl", f"url{number}", url)


def texts():
    samples = ["Straße ÄÖÜ", "ΌΣΟΣ", "が\u304b\u3099ｶﾞ", "👨‍👩‍👧🇩🇪", "हिन्दी", "한\u1112\u1161", "مُحَمَّد", "a\r\nb\u2028"]
    for number, sample in enumerate(samples):
        write("FuzzText", f"text{number}", sample.encode())


def peers():
    # The first byte chooses the program.
    files = {
        "copyq": b"c" + (PEERS / "config/copyq/copyq_tab_JmNsaXBib2FyZA==.dat").read_bytes(),
        "gpaste": b"g" + (PEERS / "data/gpaste/history.xml").read_bytes(),
        "klipper": b"k" + (PEERS / "data/klipper/history2.lst").read_bytes(),
        "xfce": b"x" + (PEERS / "cache/xfce4/clipman/textsrc").read_bytes(),
        "wayland": b"w" + (PEERS / "data/clipman.json").read_bytes(),
    }

    def counted(data):
        return struct.pack(">I", len(data)) + data

    packed = counted(struct.pack(">I", 8) + zlib.compress(b"squeezed"))
    text = counted("text/plain".encode("utf-16-be"))
    files["copyq-packed"] = b"c" + struct.pack(">II", 2, 1) + text + packed + struct.pack(">iI", -2, 1) + counted(b"\0004") + b"\1" + packed
    for name, data in files.items():
        write("FuzzPeers", name, data)
    write("FuzzPeerDatabase", "klipper", (PEERS / "plasma6/klipper/history3.sqlite").read_bytes())


property_lists()
peers()
rich_texts()
web_pages()
file_urls()
image_marks()
heic_files()
complete_images()
png_pictures()
detections()
texts()
