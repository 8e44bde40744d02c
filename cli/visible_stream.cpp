#include "cli/visible_stream.h"

#include "text/utf8.h"

namespace eidesign::cli {
namespace {

// The length of an incomplete UTF-8 sequence at the end of text: the bytes
// from its last lead byte on, when they are fewer than the lead asks for.
std::size_t incompleteTail(const std::string& text) {
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(text[size - back]);
        if (c < 0x80)
            return 0;
        if (c >= 0xC0) {
            const std::size_t wants = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            return back < wants ? back : 0;
        }
    }
    return 0;
}

} // namespace

void VisibleControlsBuffer::pass(bool all) {
    const std::size_t keep = all ? 0 : incompleteTail(m_held);
    const std::string_view ready(m_held.data(), m_held.size() - keep);
    m_out.clear();
    appendVisibleControls(m_out, ready);
    m_target->sputn(m_out.data(), static_cast<std::streamsize>(m_out.size()));
    m_held.erase(0, ready.size());
}

VisibleControlsBuffer::int_type VisibleControlsBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    m_held += traits_type::to_char_type(c);
    pass(false);
    return c;
}

std::streamsize VisibleControlsBuffer::xsputn(const char* text, std::streamsize count) {
    m_held.append(text, static_cast<std::size_t>(count));
    pass(false);
    return count;
}

int VisibleControlsBuffer::sync() {
    pass(true);
    return m_target->pubsync();
}

} // namespace eidesign::cli
