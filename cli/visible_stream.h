#pragma once

// What the command line prints on a terminal shows control characters as
// visible escapes (\u001b), so that text from a design file, a field or a
// file name can never clear the screen, retitle the window or move the
// cursor. Installed on std::cerr, which carries the stop reasons, warnings
// and file names; the readable design on stdout goes through visibleControls.

#include <streambuf>
#include <string>

namespace eidesign::cli {

/// A stream buffer that passes text on to another with its controls made visible.
class VisibleControlsBuffer final : public std::streambuf {
public:
    /// Passes everything written to it on to `target`.
    explicit VisibleControlsBuffer(std::streambuf* target)
        : m_target(target) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // Passes on what is held but a UTF-8 sequence still incomplete at its end,
    // which the next write may complete; `all` passes that on too.
    void pass(bool all);

    std::streambuf* m_target;
    std::string m_held;
    std::string m_out;
};

} // namespace eidesign::cli
