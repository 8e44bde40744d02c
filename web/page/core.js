// The core, compiled to WebAssembly: every command of the page is one call
// that takes and gives JSON texts (web/web_api.cpp). The page does no
// arithmetic and no checking of its own.

// The core's WebAssembly, which the page carries gzipped in base64 (assemble_page.py).
async function coreWasm() {
    const text = atob(document.getElementById("coreWasm").textContent);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        packed[i] = text.charCodeAt(i);
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(stream).arrayBuffer();
}

/// Loads the core; resolves to the page's commands on it, and the core's WebAssembly
/// ("wasm") for the worker that searches (search.js).
export async function loadCore() {
    const wasm = await coreWasm();
    // createEidesignCore is Emscripten's factory, a classic script before the modules. The
    // bytes stay the page's: each worker takes a copy of its own.
    // eslint-disable-next-line no-undef
    const module = await createEidesignCore({ wasmBinary: wasm.slice(0) });
    const allocate = (size) => {
        const address = module._malloc(size);
        if (!address)
            throw new RangeError(`no room for ${size} bytes`);
        return address;
    };
    // Each text goes to the core on the heap, in a block of its UTF-8 length: cwrap
    // would copy it onto the module's stack (5 MB) unchecked, and a long paste
    // would write past the stack's end.
    const call = (name) => (...args) => {
        const blocks = [];
        try {
            const values = args.map((arg) => {
                if (typeof arg !== "string")
                    return arg;
                const size = module.lengthBytesUTF8(arg) + 1;
                blocks.push(allocate(size));
                module.stringToUTF8(arg, blocks.at(-1), size);
                return blocks.at(-1);
            });
            return module.UTF8ToString(module[`_eid_${name}`](...values));
        } finally {
            blocks.forEach((address) => module._free(address));
        }
    };
    const [form, language, guide, calculate, fix, fixFound, cancelled, remedy, undo, redo, otherCores,
        otherCoresFound, capacity, capacityFound, panel, dc, clear, marks, report, save, open,
        calibrate, chooseProfile] = [
        "form", "language", "guide", "calculate", "fix", "fix_found", "cancelled", "remedy", "undo", "redo",
        "other_cores", "other_cores_found", "capacity", "capacity_found", "panel", "dc", "clear",
        "marks", "report", "save", "open", "calibrate", "choose_profile"].map(call);
    const identify = call("identify");
    const command = (run) => (request, code) => JSON.parse(run(JSON.stringify(request), code));
    return {
        form: () => JSON.parse(form()),
        guide: (code) => JSON.parse(guide(code)),
        language: (preferred, translated) =>
            language(JSON.stringify(preferred), JSON.stringify(translated)),
        calculate: command(calculate),
        fix: command(fix),
        fixFound: command(fixFound),
        cancelledFix: (code) => JSON.parse(cancelled(code)),
        remedy: command(remedy),
        undo: command(undo),
        redo: command(redo),
        otherCores: (code) => JSON.parse(otherCores(code)),
        otherCoresFound: command(otherCoresFound),
        capacity: (code) => JSON.parse(capacity(code)),
        capacityFound: command(capacityFound),
        panel: (code) => JSON.parse(panel(code)),
        dcRequirement: command(dc),
        calibrate: command(calibrate),
        chooseProfile: command(chooseProfile),
        clear: (fields, code) => JSON.parse(clear(JSON.stringify({ fields }), code)),
        marks: (fields, code) => JSON.parse(marks(JSON.stringify({ fields }), code)),
        report,
        save: command(save),
        open: (bytes, fileName, code) => {
            // The bytes as they are, NULs and all: the reader judges them.
            const address = allocate(Math.max(bytes.length, 1));
            try {
                module.HEAPU8.set(bytes, address);
                return JSON.parse(open(address, bytes.length, fileName, code));
            } finally {
                module._free(address);
            }
        },
        identify: (measurements, open, code) => JSON.parse(identify(measurements, open ? 1 : 0, code)),
        wasm,
    };
}
