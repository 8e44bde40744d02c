// Feeds arbitrary texts into the input fields and runs Calculate twice (the
// second run reads what the first fed back). Whatever the input, every text
// the run changes must read back as a finite number: never "nan", "inf" or
// garbage.

#include "design/calculation.h"
#include "design/design_input.h"
#include "design/number_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace eidesign;

namespace {

void checkWrites(const std::array<std::string, kFieldCount>& before, const InMemoryFields& after) {
    for (Field field : kAllFields) {
        const std::string& text = after.view(field);
        if (text != before[indexOf(field)] && !parseNumber(text))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    InMemoryFields fields;
    // One line per input field, in field order; missing lines keep the start-up text.
    for (Field field : kAllFields) {
        if (!DesignInput::isInput(field) || input.empty())
            break;
        const std::size_t end = input.find('\n');
        fields.setText(field, input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    fields.setAskHandler([](std::string_view) { return std::optional<std::string>("48"); });
    for (int run = 0; run < 2; ++run) {
        std::array<std::string, kFieldCount> before;
        for (Field field : kAllFields)
            before[indexOf(field)] = fields.view(field);
        const RunOutcome outcome = runCalculation(fields);
        checkWrites(before, fields);
        if (outcome.completed() && !parseNumber(fields.view(Field::TextN2)))
            std::abort();
    }
    const std::optional<double> value = parseNumber(fields.view(Field::cboU1));
    if (value) {
        const std::string text = formatNumber(*value);
        if (formatNumber(*parseNumber(text)) != text)
            std::abort();
    }
    return 0;
}
