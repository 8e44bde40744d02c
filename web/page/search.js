// The long searches (a Fix's remedies, the capacity) in a Web Worker: a second
// instance of the core, which holds no design of its own (web/web_search.h),
// so that the page stays drawn and takes a Cancel while one runs. Without
// threads in the WebAssembly (a page opened as a file has no
// SharedArrayBuffer) a search cannot be asked to stop: Cancel ends the worker,
// and a fresh one is started for the next search.
//
// The worker is made from a Blob, as the page needs nothing but itself: the
// text of Emscripten's factory, which the page carries as a script
// (#coreFactory), then the worker's own lines (#searchWorker,
// search.worker.js); the core's WebAssembly goes to it as bytes.

// For the tests only: while the body has this attribute, an answer the worker has given waits
// (the body then has data-search-held) until the attribute is taken away, so that a search
// lasts as long as a test needs to cancel it.
const kHoldAttribute = "data-hold-search";

/// One search at a time in the worker.
export class SearchWorker {
    /// `wasm`: the core's WebAssembly, of which each worker takes a copy.
    constructor(wasm) {
        this.wasm = wasm;
        const texts = ["coreFactory", "searchWorker"].map((id) => document.getElementById(id).textContent);
        this.url = URL.createObjectURL(new Blob([texts.join("\n")], { type: "text/javascript" }));
        this.pending = null;
        this.held = null;
        this.start();
    }

    start() {
        this.worker = null;
        try {
            const worker = new Worker(this.url);
            const bytes = this.wasm.slice(0);
            worker.postMessage({ wasm: bytes }, [bytes]);
            worker.addEventListener("message", ({ data }) => this.answered(JSON.parse(data)));
            // A worker that fails is dropped, and the core searches on the page's thread
            // instead; the next search starts another.
            worker.addEventListener("error", (event) => {
                event.preventDefault();
                worker.terminate();
                if (this.worker === worker)
                    this.worker = null;
                this.settle({ found: null });
            });
            this.worker = worker;
        } catch {
            // No worker here (a browser that refuses it): the core searches itself.
        }
    }

    /// Hands the worker one search (the core's "search" request). Resolves to {found: the
    /// worker's answer}, {found: null} when there is none and the core must search itself,
    /// or {cancelled: true} after cancel().
    find(request) {
        return new Promise((resolve) => {
            this.pending = resolve;
            if (!this.worker)
                this.start();
            if (this.worker)
                this.worker.postMessage(JSON.stringify(request));
            else
                this.settle({ found: null });
        });
    }

    /// Ends the search that runs, and its worker; a fresh worker waits for the next.
    cancel() {
        if (!this.pending)
            return;
        this.worker?.terminate();
        this.release();
        this.start();
        this.settle({ cancelled: true });
    }

    answered(found) {
        if (!document.body.hasAttribute(kHoldAttribute)) {
            this.settle({ found });
            return;
        }
        document.body.dataset.searchHeld = "";
        this.held = new MutationObserver(() => {
            if (document.body.hasAttribute(kHoldAttribute))
                return;
            this.release();
            this.settle({ found });
        });
        this.held.observe(document.body, { attributes: true, attributeFilter: [kHoldAttribute] });
    }

    release() {
        this.held?.disconnect();
        this.held = null;
        delete document.body.dataset.searchHeld;
    }

    settle(outcome) {
        const resolve = this.pending;
        this.pending = null;
        resolve?.(outcome);
    }
}
