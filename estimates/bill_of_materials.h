#pragma once

// What a builder buys for one transformer of a completed design: the
// laminations and their steel, the wire of every size with its leads and a
// waste allowance, the tape, the bobbin and the varnish, each with a cost per
// unit built when the user gives unit prices. The quantities come from the
// design as wound (wound/wound_copper.h, wound/winding_fill.h); the sheet,
// `--json` and `--bom` only show them.

#include "design/design_values.h"
#include "fields/expected.h"
#include "text/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eidesign {

/// Thickness of one lamination, mm: H50N steel, whose "50" is 0.50 mm (tables/core_loss.h).
inline constexpr double kLaminationThickness = 0.50;
/// The share of the stack height that is steel: the method's own iron fill, the 0.96 its
/// turns per volt take (design/core_and_turns.cpp), so that the pieces bought fill the
/// stack the turns were worked out for.
inline constexpr double kStackingFactor = 0.96;
/// Density of the lamination steel, g/cm^3: the method's, as its core weight takes it.
inline constexpr double kLaminationDensity = 7.85;
/// Wire left at each end of every winding and strand for its lead-out, m.
inline constexpr double kLeadLength = 0.15;
/// Wire bought beyond the wound length and leads: a kink, a restart, the end of a reel.
inline constexpr double kWireWaste = 0.10;
/// Tape wrapped over every winding as its finishing wrap (the last one over the coil, the
/// others between windings), in layers.
inline constexpr double kTapeWrapLayers = 1;
/// Tape bought beyond the wraps: each wrap's overlap at its start and end.
inline constexpr double kTapeOverlap = 0.20;

/// The E and I pieces of the stack.
struct LaminationLine {
    int pairs = 0;          ///< E and I pieces, this many of each
    double eArea = 0;       ///< one E piece's area, mm^2
    double iArea = 0;       ///< one I piece's area, mm^2
    double steelMass = 0;   ///< of all pieces, kg
    double stackHeight = 0; ///< the design's stack, mm
    /// A core given by its dimensions: its tongue and window (mm), which name the pieces
    /// where no size number does; 0 for a core of a size number.
    double tongue = 0;
    double windowWidth = 0;
    double windowHeight = 0;
};

/// The wire of one bare diameter, over every winding wound with it.
struct WireLine {
    double d = 0;              ///< bare diameter, mm
    std::vector<int> windings; ///< 1 = P1 .. 8 = S7, in winding order
    double wound = 0;          ///< on the bobbin, every strand, m
    double leads = 0;          ///< both leads of every winding and strand, m
    double length = 0;         ///< to buy: (wound + leads) x (1 + waste), m
    double mass = 0;           ///< copper of that length, g
};

/// The bobbin the design is wound on.
struct BobbinLine {
    double EI = 0;       ///< lamination size
    double stack = 0;    ///< stack height it takes, mm
    double traverse = 0; ///< winding width, mm
    double depth = 0;    ///< winding depth of each slot, mm
    int sections = 2;    ///< the method's bobbin has two slots, the primary's and the secondaries'
};

/// One line's cost per unit built, when the user priced it.
struct LineCost {
    double unitPrice = 0; ///< per kg, m^2 or piece as the price list's item says
    double cost = 0;      ///< for one transformer
};

/// What to buy for one transformer.
struct BillOfMaterials {
    LaminationLine laminations;
    std::vector<WireLine> wires; ///< thickest first
    double tapeArea = 0;         ///< m^2, of tape as wide as the traverse
    double tapeLength = 0;       ///< m of that tape
    BobbinLine bobbin;
    // Costs, when a price list was given: one per line that it priced.
    std::optional<LineCost> steelCost;
    std::vector<std::optional<LineCost>> wireCosts; ///< by wires' index
    std::optional<LineCost> tapeCost;
    std::optional<LineCost> bobbinCost;
    std::optional<LineCost> varnishCost;
    bool priced = false; ///< a price list was given
    double total = 0;    ///< the priced lines' costs added
};

/// Unit prices a user gives: steel and wire per kg, tape per m^2, a bobbin and the varnish
/// per transformer. A wire size priced on its own takes that price over the wire's.
struct PriceList {
    std::optional<double> steel;
    std::optional<double> wire;
    std::vector<std::pair<double, double>> wireBySize; ///< bare diameter mm, price per kg
    std::optional<double> tape;
    std::optional<double> bobbin;
    std::optional<double> varnish;
};

/// Why a price list could not be read: the line (1 first) and what is wrong there.
struct PriceListProblem {
    enum class Reason : unsigned char {
        NoComma,     ///< the line is not "item,price"
        UnknownItem, ///< the item is none of those the list takes
        BadPrice,    ///< the price is not a number of 0 or more
        Repeated,    ///< the item was priced before
    };
    Reason reason = Reason::NoComma;
    int line = 0;
    std::string text; ///< the item or price at fault
};

/// Reads a price list in CSV: one "item,price" a line, items steel, wire, wire:D (bare
/// diameter in mm), tape, bobbin and varnish; a first line "item,price", blank lines and
/// lines starting with '#' are skipped; the price a plain number with a '.' for decimals.
Expected<PriceList, PriceListProblem> parsePriceList(std::string_view csv);

/// The problem as a sentence, in the language asked for.
std::string describe(const PriceListProblem& problem, Language language);

/// What to buy for one transformer of a completed design, priced when `prices` is given.
BillOfMaterials billOfMaterials(const DesignValues& values,
                                const std::optional<PriceList>& prices = std::nullopt);

} // namespace eidesign
