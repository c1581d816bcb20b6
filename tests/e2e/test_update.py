# SPDX-License-Identifier: GPL-3.0-or-later
"""The program replaces itself by a newer version from a signed feed on this machine, and starts it."""

import base64
import http.server
import os
import shutil
import subprocess
import tempfile
import threading

from desktop import PROGRAM, Vellumry, copy_text, main, own_tests, same, text_of, wait_for_clip, wait_same, wait_until, windows
from tray import Item, Watcher

UPDATABLE = os.path.join(os.path.dirname(PROGRAM), "vellumry-updatable")
PORT = 47613  # built into that program, with the public half of the key below
SEED = (b"vellumry: a key for its own tests" + b"." * 32)[:32]
PKCS8_OF_ED25519 = bytes.fromhex("302e020100300506032b657004220420")  # RFC 8410


def sign(data):
    with tempfile.TemporaryDirectory() as folder:
        key, message = os.path.join(folder, "key"), os.path.join(folder, "message")
        with open(key, "w", encoding="ascii") as file:
            text = base64.b64encode(PKCS8_OF_ED25519 + SEED).decode()
            file.write(f"-----BEGIN PRIVATE KEY-----\n{text}\n-----END PRIVATE KEY-----\n")
        with open(message, "wb") as file:
            file.write(data)
        return subprocess.run(["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", message], stdout=subprocess.PIPE,
                              check=True).stdout


def signed_feed(version, data, address):
    signature = base64.b64encode(sign(data)).decode()
    content = (f'<rss version="2.0"><channel><item><version>{version}</version><enclosure url="{address}" length="{len(data)}" '
               f'edSignature="{signature}"/></item></channel></rss>\n').encode()
    return content + b"<!-- signature: " + base64.b64encode(sign(content)) + b" -->\n"


class Feed:
    """A web server on the loopback with a few files."""

    def __init__(self, files):
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                body = files.get(self.path)
                self.send_response(200 if body is not None else 404)
                self.send_header("Content-Length", str(len(body or b"")))
                self.end_headers()
                self.wfile.write(body or b"")

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()


class AppImage:
    """What an AppImage is to the program: one file that names itself and the folder it is mounted at, and starts what is there."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="appimage")
        self.mounted = os.path.join(self.folder, "mounted")
        os.mkdir(self.mounted)
        shutil.copy(UPDATABLE, os.path.join(self.mounted, "vellumry"))
        self.path = os.path.join(self.folder, "Vellumry.AppImage")
        with open(self.path, "wb") as file:
            file.write(self.bytes_of("0.1.0"))
        os.chmod(self.path, 0o755)

    def bytes_of(self, version):
        return (f'#!/bin/sh\n[ "$1" = --version ] && {{ echo "Vellumry {version} (test)"; exit 0; }}\n'
                f'export APPIMAGE="$0" APPDIR={self.mounted}\nexec {self.mounted}/vellumry "$@"\n').encode()

    def content(self):
        with open(self.path, "rb") as file:
            return file.read()

    def files(self):
        return sorted(name for name in os.listdir(self.folder) if name != "mounted")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        shutil.rmtree(self.folder, ignore_errors=True)


def ask(item):
    item.open().entry("Help").entry("Check for Updates…").click()


def the_program_becomes_the_next_version_and_goes_on():
    with AppImage() as image, Watcher() as watcher:
        newer = image.bytes_of("9.9")
        files = {"/feed.xml": signed_feed("9.9", newer, f"http://127.0.0.1:{PORT}/V.AppImage"), "/V.AppImage": newer}
        with Feed(files), Vellumry(program=image.path) as program:
            item = watcher.item()
            copy_text("before the update")
            wait_for_clip(lambda row: text_of(row) == "before the update", "the copy")
            ask(item)
            restart = "Restart to Update to 9.9"
            menu = item.open_until(lambda menu: restart in menu.labels(), "the update to be ready")
            same(image.content() == newer, False, "installed before it was asked for")
            menu.entry(restart).click()
            wait_until(lambda: not program.alive(), "the old version's end")
            same(program.handle.returncode, 0, "its status")
            wait_same(lambda: len(watcher.registered), 2, "the new version's icon")
            same(image.content() == newer, True, "the new version in the old one's place")
            item = Item(*watcher.registered[1])
            try:
                item.open_until(lambda menu: "before the update" in menu.labels(), "the history in the new version")
                wait_same(image.files, ["Vellumry.AppImage"], "the old version to be thrown away")
            finally:
                item.open().entry("Quit Vellumry").click()
                wait_until(lambda: not has_owner(item), "the new version's end")


def has_owner(item):
    try:
        item.property("Id")
        return True
    except Exception:
        return False


def what_is_not_signed_changes_nothing():
    with AppImage() as image, Watcher() as watcher:
        newer = image.bytes_of("9.9")
        files = {"/feed.xml": signed_feed("9.9", newer, f"http://127.0.0.1:{PORT}/V.AppImage"),
                 "/V.AppImage": newer.replace(b"test", b"evil")}
        before = image.content()
        with Feed(files), Vellumry(program=image.path) as program:
            item = watcher.item()
            ask(item)
            wait_until(lambda: windows("^Vellumry message$"), "the refusal to be told")
            same(image.files(), ["Vellumry.AppImage"], "the files beside the program")
            same(image.content() == before, True, "the program's file")
            same([label for label in item.open().labels() if "Update" in label], [], "what the menu offers")
            same(program.alive(), True, "the program")


def a_program_that_is_no_appimage_has_no_updates():
    with Watcher() as watcher, Vellumry(program=UPDATABLE):
        same(watcher.item().open().entry("Help").labels(), ["Vellumry Website", "Email Support", "Privacy Policy"], "the help")


if __name__ == "__main__":
    main(own_tests())
