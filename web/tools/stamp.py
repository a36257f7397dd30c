#!/usr/bin/env python3
"""Finishes the page in build-web/ after the game is built: the home-screen icons drawn from our
SVG art, the web app manifest, and the build's name (a hash of every file of the page) written
into index.html and the service worker, which keeps exactly these files.

Usage: stamp.py OUT_FOLDER WEB_SOURCE_FOLDER ICON_SVG [--salt TEXT]
(--salt makes a build with another name from the same files, as the page check does to try an
update.)"""
import hashlib
import json
import re
import subprocess
import sys
from pathlib import Path

THEME = "#5a3a22"  # the page's brown, as in index.html
SIZES = (192, 512)
GAME_FILES = ("maplewick.js", "maplewick.wasm", "maplewick.data")


def icon_svg(art: str) -> str:
    """The art centred on the theme colour, inside the safe circle of a masked icon."""
    art = re.sub(r"<\?xml[^>]*\?>", "", art).strip()
    # The art's own <svg> element becomes a nested one placed in the middle 60 %.
    head = re.search(r"<svg\b[^>]*>", art)
    tag = re.sub(r'\s(x|y|width|height)="[^"]*"', "", head.group(0))
    tag = tag.replace("<svg", '<svg x="102" y="102" width="308" height="308"', 1)
    art = art[:head.start()] + tag + art[head.end():]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
            f'<rect width="512" height="512" fill="{THEME}"/>{art}</svg>')


def main() -> int:
    args = sys.argv[1:]
    salt = ""
    if "--salt" in args:
        i = args.index("--salt")
        salt = args[i + 1]
        del args[i:i + 2]
    if len(args) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    out, web, art = Path(args[0]), Path(args[1]), Path(args[2])

    wrapped = out / "icon.svg"
    wrapped.write_text(icon_svg(art.read_text(encoding="utf-8")), encoding="utf-8")
    icons = []
    for size in SIZES:
        name = f"icon-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out / name), str(wrapped)],
                       check=True)
        icons.append(name)
    wrapped.unlink()

    template = (web / "index.html").read_text(encoding="utf-8")
    page_js = (web / "page.js").read_bytes()
    worker = (web / "sw.js").read_text(encoding="utf-8")
    (out / "page.js").write_bytes(page_js)

    digest = hashlib.sha256(salt.encode())
    for blob in [template.encode(), page_js, worker.encode()] + [(out / f).read_bytes() for f in GAME_FILES + tuple(icons)]:
        digest.update(hashlib.sha256(blob).digest())
    build = digest.hexdigest()[:12]
    q = f"?build={build}"

    manifest = {
        "name": "Maplewick",
        "short_name": "Maplewick",
        "description": "Dig a root through the soil to the water, one finger at a time.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "portrait",
        "background_color": THEME,
        "theme_color": THEME,
        "icons": [{"src": f"{name}{q}", "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any maskable"}
                  for name, size in zip(icons, SIZES)],
    }
    (out / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")

    (out / "index.html").write_text(template.replace("@BUILD@", build), encoding="utf-8")
    files = ["./"] + [f"{name}{q}" for name in ("page.js",) + GAME_FILES + ("manifest.webmanifest",) + tuple(icons)]
    (out / "sw.js").write_text(worker.replace("'@BUILD@'", json.dumps(build)).replace("@FILES@", json.dumps(files)),
                               encoding="utf-8")
    print(build)
    return 0


if __name__ == "__main__":
    sys.exit(main())
