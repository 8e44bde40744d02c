#include "estimates/bill_of_materials.h"

#include "text/number_text.h"
#include "wound/winding_fill.h"
#include "wound/wound_copper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eidesign {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<LineCost> costOf(const std::optional<double>& price, double quantity) {
    if (!price)
        return std::nullopt;
    return LineCost{*price, *price * quantity};
}

// Length of one turn in mm at `radial` mm out from the bobbin's tube, by the method's own
// mean-turn rule (design/winding_sizing.cpp), which adds 3.5 x the radial build.
double turnLengthAt(const DesignValues& values, double radial) {
    const CoreData& core = values.core;
    return (3 * core.mltA + 2 * values.H) - core.mltB + 3.5 * radial;
}

} // namespace

Expected<PriceList, PriceListProblem> parsePriceList(std::string_view csv) {
    PriceList list;
    int lineNumber = 0;
    bool first = true;
    // A UTF-8 byte order mark, as a spreadsheet may save, is not part of the first item.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF")
        csv.remove_prefix(3);
    while (!csv.empty() || first) {
        const std::size_t end = csv.find('\n');
        const std::string_view line = trimmed(csv.substr(0, end));
        csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
        ++lineNumber;
        const bool header = first;
        first = false;
        if (line.empty() || line.front() == '#') {
            if (csv.empty())
                break;
            continue;
        }
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return unexpected(
                PriceListProblem{PriceListProblem::Reason::NoComma, lineNumber, std::string(line)});
        const std::string_view item = trimmed(line.substr(0, comma));
        const std::string_view priceText = trimmed(line.substr(comma + 1));
        if (header && item == "item" && priceText == "price")
            continue;
        const std::optional<double> price = parseNumber(priceText);
        const auto bad = [&](PriceListProblem::Reason reason, std::string_view text) {
            return unexpected(PriceListProblem{reason, lineNumber, std::string(text)});
        };
        if (!price || !std::isfinite(*price) || *price < 0)
            return bad(PriceListProblem::Reason::BadPrice, priceText);
        const auto set = [&](std::optional<double>& slot) -> bool {
            if (slot)
                return false;
            slot = *price;
            return true;
        };
        bool fresh = true;
        if (item == "steel") {
            fresh = set(list.steel);
        } else if (item == "wire") {
            fresh = set(list.wire);
        } else if (item.substr(0, 5) == "wire:") {
            const std::optional<double> d = parseNumber(trimmed(item.substr(5)));
            if (!d || !(*d > 0) || !std::isfinite(*d))
                return bad(PriceListProblem::Reason::UnknownItem, item);
            for (const auto& [size, given] : list.wireBySize)
                fresh = fresh && size != *d;
            if (fresh)
                list.wireBySize.emplace_back(*d, *price);
        } else if (item == "tape") {
            fresh = set(list.tape);
        } else if (item == "bobbin") {
            fresh = set(list.bobbin);
        } else if (item == "varnish") {
            fresh = set(list.varnish);
        } else {
            return bad(PriceListProblem::Reason::UnknownItem, item);
        }
        if (!fresh)
            return bad(PriceListProblem::Reason::Repeated, item);
    }
    return list;
}

std::string describe(const PriceListProblem& problem, Language language) {
    const std::string line = std::to_string(problem.line);
    const bool zh = language == Language::Chinese;
    switch (problem.reason) {
    case PriceListProblem::Reason::NoComma:
        return zh ? "第 " + line + " 行不是“项目,单价”：" + problem.text
                  : "line " + line + " is not \"item,price\": " + problem.text;
    case PriceListProblem::Reason::UnknownItem:
        return zh ? "第 " + line + " 行的项目 " + problem.text +
                        " 未知（可用 steel、wire、wire:直径、tape、bobbin、varnish）"
                  : "line " + line + " names an unknown item " + problem.text +
                        " (steel, wire, wire:DIAMETER, tape, bobbin or varnish)";
    case PriceListProblem::Reason::BadPrice:
        return zh ? "第 " + line + " 行的单价不是 0 或以上的数字：" + problem.text
                  : "line " + line +
                        " has a price that is not a number of 0 or more: " + problem.text;
    case PriceListProblem::Reason::Repeated:
        return zh ? "第 " + line + " 行重复给出了 " + problem.text + " 的单价"
                  : "line " + line + " prices " + problem.text + " a second time";
    }
    return {};
}

BillOfMaterials billOfMaterials(const DesignValues& values,
                                const std::optional<PriceList>& prices) {
    BillOfMaterials bom;
    const CoreData& core = values.core;

    // The I piece is as deep as the E's back and outer limbs: what the height leaves above
    // the window, shared by the two (a 76.2 lamination: (63.5 - 38.1) / 2 = 12.7 mm).
    LaminationLine& lam = bom.laminations;
    const double iHeight = (core.height - core.windowHeight) / 2;
    lam.iArea = core.width * iHeight;
    lam.eArea = core.width * (core.height - iHeight) - 2 * (core.windowWidth * core.windowHeight);
    lam.stackHeight = values.H;
    if (values.coreFullSet) {
        lam.tongue = core.tongue;
        lam.windowWidth = core.windowWidth;
        lam.windowHeight = core.windowHeight;
    }
    // Whole pieces up to the steel the stack holds; one more where the last is a part.
    lam.pairs = static_cast<int>(std::ceil(values.H * kStackingFactor / kLaminationThickness));
    // mm^2 x mm = mm^3; g/cm^3 x 1e-3 = g/mm^3; / 1000: kg.
    lam.steelMass =
        lam.pairs * ((lam.eArea + lam.iArea) * kLaminationThickness) * kLaminationDensity * 1e-6;

    // Every sized winding's wire by its bare diameter.
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
        if (!w.sized || !(w.d > 0))
            continue;
        auto line = std::find_if(bom.wires.begin(), bom.wires.end(),
                                 [&](const WireLine& l) { return l.d == w.d; });
        if (line == bom.wires.end()) {
            bom.wires.push_back(WireLine{w.d, {}, 0, 0, 0, 0});
            line = bom.wires.end() - 1;
        }
        line->windings.push_back(k);
        line->wound = line->wound + wireLength(values, k);
        line->leads = line->leads + 2 * kLeadLength * (w.n > 0 ? w.n : 1);
    }
    for (WireLine& line : bom.wires) {
        line.length = (line.wound + line.leads) * (1 + kWireWaste);
        // m x mm^2 = cm^3 x 1 (1 m x 1 mm^2 = 1000 mm^3 = 1 cm^3).
        line.mass = line.length * ((std::numbers::pi / 4) * (line.d * line.d)) * kCopperDensity;
    }
    std::stable_sort(bom.wires.begin(), bom.wires.end(),
                     [](const WireLine& a, const WireLine& b) { return a.d > b.d; });

    // One wrap over each winding, at its outside: the primary alone in its slot, the
    // secondaries one over another in theirs.
    const SlotFill fill = slotFill(values);
    double secondaryRadial = 0;
    double tapeLength = 0;
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const std::optional<LayerBuild>& layers = fill.windings[static_cast<std::size_t>(k)];
        if (!layers)
            continue;
        double radial = layers->build;
        if (k != kPrimary) {
            secondaryRadial = secondaryRadial + layers->build;
            radial = secondaryRadial;
        }
        tapeLength = tapeLength + kTapeWrapLayers * turnLengthAt(values, radial);
    }
    bom.tapeLength = tapeLength * (1 + kTapeOverlap) / 1000;
    bom.tapeArea = bom.tapeLength * (core.traverse / 1000);

    bom.bobbin = BobbinLine{values.EI, values.H, core.traverse, core.depth, 2};

    if (prices) {
        bom.priced = true;
        bom.steelCost = costOf(prices->steel, lam.steelMass);
        for (const WireLine& line : bom.wires) {
            std::optional<double> price = prices->wire;
            for (const auto& [size, given] : prices->wireBySize)
                if (size == line.d)
                    price = given;
            bom.wireCosts.push_back(costOf(price, line.mass / 1000));
        }
        bom.tapeCost = costOf(prices->tape, bom.tapeArea);
        bom.bobbinCost = costOf(prices->bobbin, 1);
        bom.varnishCost = costOf(prices->varnish, 1);
        double total = 0;
        const auto add = [&](const std::optional<LineCost>& cost) {
            if (cost)
                total = total + cost->cost;
        };
        add(bom.steelCost);
        for (const std::optional<LineCost>& cost : bom.wireCosts)
            add(cost);
        add(bom.tapeCost);
        add(bom.bobbinCost);
        add(bom.varnishCost);
        bom.total = total;
    }
    return bom;
}

} // namespace eidesign
