#!/usr/bin/python3
"""Joins the web page into one self-contained index.html.

usage: assemble_page.py --out index.html --core eidesign_core.js --wasm eidesign_core.wasm
                        --translations translations.js index.html page.css *.js

A browser loads no module, no script and no stylesheet from a page opened as
a file (file:// has no origin to allow them from), so the page carries all of
them inside: the stylesheet in <style>, the core's WebAssembly gzipped and in
base64 in a data block (<script type="application/gzip" id="coreWasm">, which
core.js unpacks with the browser's DecompressionStream), Emscripten's factory
in a classic <script id="coreFactory">, the search worker's script
(*.worker.js) in a data block (<script type="text/plain" id="searchWorker">),
which search.js joins to the factory in the worker's Blob, and the ES modules,
in the order of their imports, as one module, gzipped and in base64 in a data
block (<script type="application/gzip" id="pageModules">) that a small inline
module unpacks and puts in the page as a module script of its own. The modules import from each other by name
only (import { a, b } from "./x.js") and share one scope once joined, so no
two of them may declare the same top-level name; this script checks both.

The page is downloaded whole, and its comments are for the sources: whole-line
comments of the modules and the stylesheet's comments are left out. (No module
has a text that spans lines, where a line could start with //.)
"""

import argparse
import base64
import pathlib
import re
import subprocess
import sys
import tempfile

IMPORT = re.compile(r'^import\s*\{([^}]*)\}\s*from\s*"\./([\w.-]+\.js)";\s*$', re.M)
EXPORT = re.compile(r"^export\s+(?=(?:async\s+)?function|const|let|class)", re.M)
DECLARATION = re.compile(r"^(?:export\s+)?(?:async\s+)?(?:function\*?|const|let|class)\s+([A-Za-z_$][\w$]*)", re.M)


COMMENT_LINE = re.compile(r"^[ \t]*//.*\n", re.M)
CSS_COMMENT = re.compile(r"/\*.*?\*/\s*", re.S)
# A line's indentation: neither a script's meaning nor a stylesheet's depends on it (no
# template literal of the page's scripts spans lines), and it is a tenth of their bytes.
INDENT = re.compile(r"^[ \t]+", re.M)


# The page's one inline module: it unpacks the joined modules (#pageModules, gzipped in base64)
# with the browser's DecompressionStream and runs them as an inline module of their own, which
# the page's Content-Security-Policy allows as it does this one ('unsafe-inline'; a Blob URL's
# script it refuses).
UNPACK_MODULES = """const packed = Uint8Array.from(atob(document.getElementById("pageModules").textContent),
    (c) => c.charCodeAt(0));
const script = document.createElement("script");
script.type = "module";
script.textContent = await new Response(new Blob([packed]).stream()
    .pipeThrough(new DecompressionStream("gzip"))).text();
document.head.append(script);
"""


def packed(data):
    """`data` gzipped by zopfli, in base64: a gzip stream that DecompressionStream reads, some
    5 % smaller than gzip -9's, and the same bytes on every run (zopfli's header holds no
    time)."""
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "data"
        source.write_bytes(data)
        done = subprocess.run(["zopfli", "-c", "--i15", str(source)], capture_output=True)
    if done.returncode != 0:
        fail("zopfli failed: " + done.stderr.decode(errors="replace"))
    return base64.b64encode(done.stdout).decode("ascii")


def fail(message):
    sys.exit(f"assemble_page.py: {message}")


def inline_script(text):
    # Only "</script" can end an inline script early.
    return text.replace("</script", "<\\/script")


def join_modules(modules):
    """The modules' text in import order, without their import and export keywords."""
    ordered = []
    state = {}

    def visit(name, chain):
        if state.get(name) == "done":
            return
        if state.get(name) == "visiting":
            fail("modules import each other in a circle: " + " -> ".join(chain + [name]))
        if name not in modules:
            fail(f"{chain[-1] if chain else '?'} imports {name}, which is not a page module")
        state[name] = "visiting"
        for match in IMPORT.finditer(modules[name]):
            visit(match.group(2), chain + [name])
        state[name] = "done"
        ordered.append(name)

    for name in sorted(modules):
        visit(name, [])

    declared = {}
    parts = []
    for name in ordered:
        text = modules[name]
        for number, line in enumerate(text.splitlines(), 1):
            if line.count("`") % 2:
                fail(f"{name}:{number}: a template literal spans lines, which the page's "
                     "indentation stripping would change")
        for declaration in DECLARATION.finditer(text):
            other = declared.setdefault(declaration.group(1), name)
            if other != name:
                fail(f"{declaration.group(1)} is declared in both {other} and {name}")
        text = INDENT.sub("", COMMENT_LINE.sub("", EXPORT.sub("", IMPORT.sub("", text))))
        if re.search(r"^\s*(import|export)\b", text, re.M):
            fail(f"{name}: only named imports of page modules and exported declarations are joined")
        parts.append(f"// {name}\n" + text)
    return "\n".join(parts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--core", required=True, type=pathlib.Path)
    parser.add_argument("--wasm", required=True, type=pathlib.Path)
    parser.add_argument("--translations", required=True, type=pathlib.Path)
    parser.add_argument("sources", nargs="+", type=pathlib.Path)
    args = parser.parse_args()

    html = None
    css = []
    worker = None
    modules = {args.translations.name: args.translations.read_text(encoding="utf-8")}
    for source in args.sources:
        text = source.read_text(encoding="utf-8")
        if source.suffix == ".html":
            html = text
        elif source.suffix == ".css":
            css.append(INDENT.sub("", CSS_COMMENT.sub("", text)))
        elif source.name.endswith(".worker.js"):
            if worker is not None:
                fail(f"{source}: the page has one worker script")
            worker = INDENT.sub("", COMMENT_LINE.sub("", text))
        elif source.suffix == ".js":
            modules[source.name] = text
        else:
            fail(f"{source}: not a page source")
    if html is None:
        fail("no index.html among the sources")
    if worker is None:
        fail("no *.worker.js among the sources")

    core = args.core.read_text(encoding="utf-8")
    wasm = packed(args.wasm.read_bytes())
    # The modules gzipped too, a quarter of their size: the page unpacks them as it does the
    # core, and imports them from a Blob of their text.
    modules_packed = packed(join_modules(modules).encode("utf-8"))
    replacements = {
        "<!-- page:style -->": "<style>\n" + "\n".join(css) + "</style>",
        "<!-- page:scripts -->": '<script type="application/gzip" id="coreWasm">'
        + wasm + "</script>\n"
        + '<script id="coreFactory">\n' + inline_script(core) + "\n</script>\n"
        + '<script type="text/plain" id="searchWorker">\n' + inline_script(worker) + "</script>\n"
        + '<script type="application/gzip" id="pageModules">' + modules_packed + "</script>\n"
        + '<script type="module">\n' + UNPACK_MODULES + "</script>",
    }
    for marker, text in replacements.items():
        if html.count(marker) != 1:
            fail(f"index.html must hold {marker} once")
        html = html.replace(marker, text)

    args.out.parent.mkdir(parents=True, exist_ok=True)
    temporary = args.out.with_name(args.out.name + ".tmp")
    temporary.write_text(html, encoding="utf-8")
    temporary.replace(args.out)


if __name__ == "__main__":
    main()
