#pragma once

// The designs the benchmarks measure: the window's start-up texts, and the
// start-up texts with S2 to S7 in use (12 V 0.5 A, 5 V 0.2 A, 6 V 0.3 A,
// 7.5 V 0.4 A, 8 V 0.1 A, 10 V 0.2 A), which sizes every winding.

#include "fields/form_fields.h"
#include "fields/windings.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace eidesign::bench {

/// The texts of S2 to S7 that the seven-secondary design adds to the start-up texts.
inline constexpr std::array<std::string_view, 6> kSevenVolts{"12", "5", "6", "7.5", "8", "10"};
inline constexpr std::array<std::string_view, 6> kSevenAmps{"0.5", "0.2", "0.3",
                                                            "0.4", "0.1", "0.2"};

/// Puts S2 to S7 of the seven-secondary design into fields.
inline void setSevenSecondaries(FormFields& fields) {
    for (std::size_t k = 3; k <= 8; ++k) {
        fields.setText(kVoltageFields[k], kSevenVolts[k - 3]);
        fields.setText(kCurrentFields[k], kSevenAmps[k - 3]);
    }
}

} // namespace eidesign::bench
