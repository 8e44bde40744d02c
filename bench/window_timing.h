#pragma once

// Measurements for bench/ui_timing.sh, made on the window's own library, so
// that they time the very window a user gets.

#include <optional>
#include <string_view>

namespace eidesign::ui {

class DesignWindow;

/// Milliseconds since `launch`: either nanoseconds since the epoch, taken just
/// before the program was started, or "1" for the kernel's process start time.
std::optional<double> millisecondsSinceLaunch(std::string_view launch);

/// Times `runs` Calculate runs with all seven secondaries in use on a shown window,
/// prints the figures and returns the exit status.
int benchCalculate(DesignWindow& window, int runs);

} // namespace eidesign::ui
