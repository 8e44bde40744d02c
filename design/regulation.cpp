#include "design/regulation.h"

#include "text/number_text.h"

namespace eidesign {

double actualRegulation(double U1, double N1, double Uk, double Nk) {
    // The open-circuit voltage the turns ratio gives, against the rated voltage.
    const double open = U1 * Nk / N1;
    return (open - Uk) / Uk * 100;
}

std::string formatRegulation(double percent) {
    // A small negative figure that rounds to nothing reads "0.0%", not "-0.0%".
    std::string text = formatFigure(percent, 1);
    if (text.empty())
        return text;
    text += '%';
    return text;
}

} // namespace eidesign
