#!/usr/bin/env python3
"""Writes the seed corpora beside this script: small valid inputs of each kind, from which the engine goes on."""

import pathlib
import plistlib
import struct
import zlib

CORPUS = pathlib.Path(__file__).parent / "corpus"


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


def image_marks():
    def chunk(name, content):
        return struct.pack(">I", len(content)) + name + content + struct.pack(">I", zlib.crc32(name + content))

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


property_lists()
rich_texts()
file_urls()
image_marks()
detections()
texts()
