// The page's search worker (search.js), after Emscripten's factory in the
// same Blob: the core from the bytes the first message hands over, then one
// search a message, each a JSON text in and out (eid_search, web/web_api.cpp).
// The messages wait in order for the core to load.

let core = null;

onmessage = ({ data }) => {
    if (data.wasm) {
        // eslint-disable-next-line no-undef
        core = createEidesignCore({ wasmBinary: data.wasm });
        return;
    }
    core.then((module) => {
        const size = module.lengthBytesUTF8(data) + 1;
        const address = module._malloc(size);
        if (!address)
            throw new RangeError(`no room for ${size} bytes`);
        try {
            module.stringToUTF8(data, address, size);
            postMessage(module.UTF8ToString(module._eid_search(address)));
        } finally {
            module._free(address);
        }
    }).catch((error) => {
        // Said to the page as a search that found nothing it can take, which the core
        // then makes itself.
        postMessage(JSON.stringify({ error: String(error) }));
    });
};
