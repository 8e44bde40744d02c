// Reads its input as a design file and aborts on anything the reader must
// never do: take a file without every field, refuse one without a reason in
// both languages, or take one whose design does not come back unchanged from
// the writer's text (the writer's own output must always read back, with no
// warning).

#include "files/design_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace eidesign;

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "design file fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DesignFileRead read = parseDesignFile(bytes);
    if (!read.design) {
        check(!describe(read.design.error(), Language::English).empty(), "a problem without words");
        check(!describe(read.design.error(), Language::Chinese).empty(),
              "a problem without words (zh)");
        return 0;
    }
    const std::string text = designFileText(*read.design);
    // Escapes make the text up to six times the file (a raw DEL becomes
    // \u007f): past the reader's limit it is a design the writer refuses.
    if (text.size() > kDesignFileMaxBytes)
        return 0;
    const DesignFileRead again = parseDesignFile(text);
    check(again.design.hasValue(), "the writer's text does not read back");
    check(again.warnings.empty(), "the writer's text reads back with warnings");
    check(again.design->fields == read.design->fields, "a field changed on the way round");
    check(again.design->name == read.design->name, "the name changed on the way round");
    check(again.design->saved == read.design->saved, "the time changed on the way round");
    return 0;
}
