#include "rectifier/rectifier_model.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The model against a circuit simulator nobody here wrote: ngspice's periodic steady state
// of nine circuits, kept in tests/rectifier/ngspice_rectifier.csv (its header says how it
// was made; bench/ngspice_rectifier.py makes it again). The tests need no ngspice.

namespace eidesign {
namespace {

// One row of the fixture: the circuit ngspice ran and what it measured over its last cycle.
struct SimulatedRow {
    std::string name;
    RectifierCircuit circuit;
    double Vdc = 0;   // mean capacitor voltage, V
    double Vmin = 0;  // least capacitor voltage, V
    double Vmax = 0;  // greatest capacitor voltage, V
    double Irms = 0;  // winding's RMS current (a centre tap: one half's), A
    double Ipeak = 0; // winding's peak current, A
    double drop = 0;  // a conducting diode's drop at the peak current, V
};

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        out.push_back(cell);
    return out;
}

// The rows of the fixture; a fault in it fails the test that reads it rather than a row
// going missing.
std::vector<SimulatedRow> readFixture(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.is_open()) << "cannot read " << path;
    std::vector<SimulatedRow> rows;
    std::map<std::string, std::size_t> column;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> row = cells(line);
        if (column.empty()) {
            for (std::size_t k = 0; k < row.size(); ++k)
                column[row[k]] = k;
            continue;
        }
        const auto cell = [&](const char* name) -> std::string {
            const auto at = column.find(name);
            if (at != column.end() && at->second < row.size())
                return row[at->second];
            ADD_FAILURE() << "no " << name << " in: " << line;
            return "";
        };
        const auto number = [&](const char* name) {
            const std::optional<double> value = parseNumber(cell(name));
            EXPECT_TRUE(value) << name << " is no number in: " << line;
            return value.value_or(NAN);
        };
        SimulatedRow r;
        r.name = cell("name");
        const std::string kind = cell("kind");
        EXPECT_TRUE(kind == "bridge" || kind == "ct") << "no such kind in: " << line;
        r.circuit.kind = kind == "ct" ? RectifierKind::CentreTap : RectifierKind::Bridge;
        r.circuit.E = number("E_V");
        r.circuit.Rs = number("Rs_ohm");
        r.circuit.Vf = number("Vf_V");
        r.circuit.C = number("C_uF") * 1e-6;
        r.circuit.Idc = number("Idc_A");
        r.Vdc = number("Vdc_V");
        r.Vmin = number("Vmin_V");
        r.Vmax = number("Vmax_V");
        r.Irms = number("Irms_A");
        r.Ipeak = number("Ipeak_A");
        r.drop = number("drop_V");
        rows.push_back(r);
    }
    return rows;
}

// The stored circuits are 5 to 60 V, 0.1 to 10 A, 470 to 22 000 uF and Rs 0.02 to 5 ohm,
// bridges and centre taps, and the model meets every figure within 0.1 %; it comes to within
// 5e-4 of the DC voltage and the trough, and 3e-5 of the rest. Why not nearer, and why 0.1 %
// is safe:
// - ngspice's diode is a 0.8 V source and a junction of N = 0.001, which adds 0.5 to 0.8 mV
//   a diode to Vf, up to 1.6 mV in a bridge's path: 3e-4 of a 5 V rail and 4.4e-4 of its
//   3.4 V trough, the whole of the DC voltage's and the trough's difference. It moves the currents
//   and the ripple far less, since the charge each half cycle is Idc / (2 f) whatever the level.
// - The time step is at most 2 us, over 1000 across each conduction, and ngspice's measures
//   give 6 or 7 digits: 1e-5 on the currents and the ripple. The model's own figures are
//   exact to far better (rectifier_model_test.cpp).
// A fault of the model's kind (a drop too many or too few, a centre tap's half taken as the
// whole winding, a wrong switching angle) is a percent or more.
TEST(AgainstNgspice, EveryStoredCircuitAgreesToATenthOfAPercent) {
    const std::vector<SimulatedRow> rows = readFixture(EIDESIGN_NGSPICE_FIXTURE);
    ASSERT_GE(rows.size(), 8u);
    for (const SimulatedRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The simulated diodes held the model's fixed drop at their peak current.
        EXPECT_NEAR(row.drop, row.circuit.Vf, 2e-3);
        const auto model = solveRectifier(row.circuit);
        ASSERT_TRUE(model);
        constexpr double kWithin = 1e-3;
        EXPECT_NEAR(model->Vdc, row.Vdc, kWithin * row.Vdc);
        EXPECT_NEAR(model->Vmin, row.Vmin, kWithin * row.Vmin);
        const double ripple = row.Vmax - row.Vmin;
        EXPECT_NEAR(model->ripple, ripple, kWithin * ripple);
        EXPECT_NEAR(model->Irms, row.Irms, kWithin * row.Irms);
        EXPECT_NEAR(model->Ipeak, row.Ipeak, kWithin * row.Ipeak);
    }
}

} // namespace
} // namespace eidesign
