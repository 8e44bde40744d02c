// The functions the page calls in the WebAssembly module: the form and the
// language (form_json.h), one per command of WebSession, and the search its
// worker calls (web_search.h). Each takes and gives UTF-8 texts,
// NUL-terminated, that the page writes to and reads from the heap; a returned
// text lives until the next call, and the page copies it at once.

#include "web/form_json.h"
#include "web/web_search.h"
#include "web/web_session.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

eidesign::web::WebSession& session() {
    static eidesign::web::WebSession page;
    return page;
}

const char* give(std::string text) {
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* eid_form() {
    return give(eidesign::web::formJson());
}

EMSCRIPTEN_KEEPALIVE const char* eid_language(const char* preferred, const char* translated) {
    return give(eidesign::web::chooseLanguage(preferred, translated));
}

EMSCRIPTEN_KEEPALIVE const char* eid_guide(const char* language) {
    return give(eidesign::web::guideJson(language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_calculate(const char* request, const char* language) {
    return give(session().calculate(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_calibrate(const char* request, const char* language) {
    return give(session().calibrate(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_choose_profile(const char* request, const char* language) {
    return give(session().chooseProfile(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_fix(const char* request, const char* language) {
    return give(session().fix(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_fix_found(const char* request, const char* language) {
    return give(session().fixFound(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_cancelled(const char* language) {
    return give(session().cancelledFix(language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_remedy(const char* request, const char* language) {
    return give(session().applyRemedy(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_undo(const char* request, const char* language) {
    return give(session().undo(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_redo(const char* request, const char* language) {
    return give(session().redo(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_other_cores(const char* language) {
    return give(session().otherCores(language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_other_cores_found(const char* request, const char* language) {
    return give(session().otherCoresFound(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_capacity(const char* language) {
    return give(session().capacity(language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_capacity_found(const char* request, const char* language) {
    return give(session().capacityFound(request, language));
}

// The page's worker: a search of a design it is handed whole (web_search.h). The worker's
// instance of the module holds no session of its own.
EMSCRIPTEN_KEEPALIVE const char* eid_search(const char* request) {
    return give(eidesign::web::searchJson(request));
}

EMSCRIPTEN_KEEPALIVE const char* eid_panel(const char* language) {
    return give(session().panel(language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_dc(const char* request, const char* language) {
    return give(session().dcRequirement(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_clear(const char* request, const char* language) {
    return give(session().clear(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_marks(const char* request, const char* language) {
    return give(session().marks(request, language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_report(const char* language) {
    return give(session().report(language));
}

EMSCRIPTEN_KEEPALIVE const char* eid_save(const char* request, const char* language) {
    return give(session().save(request, language));
}

// The file's bytes come with their length: a design file may hold a NUL, which
// the reader must see to refuse it.
EMSCRIPTEN_KEEPALIVE const char* eid_open(const char* bytes, int length, const char* fileName,
                                          const char* language) {
    return give(session().open(std::string_view(bytes, static_cast<std::size_t>(length)), fileName,
                               language));
}

// The measurements of a transformer to identify, as the measurement file's JSON: `open`
// 0 shows the identification, 1 opens the design it gives.
EMSCRIPTEN_KEEPALIVE const char* eid_identify(const char* measurements, int open,
                                              const char* language) {
    return give(session().identify(measurements, open != 0, language));
}

} // extern "C"
