#include "cli/json_output.h"

#include "checks/verdict.h"
#include "cli/json_construction.h"
#include "estimates/estimates.h"
#include "estimates/fuses.h"
#include "studies/corners.h"
#include "text/number_text.h"

namespace eidesign::cli {
namespace {

void writeChanges(JsonWriter& writer, const std::vector<FieldChange>& changes) {
    writer.key("changes");
    writer.startObject();
    for (const FieldChange& change : changes) {
        writer.key(controlName(change.field));
        writer.string(change.text);
    }
    writer.endObject();
}

std::string_view fixOutcomeName(FixOutcome outcome) {
    switch (outcome) {
    case FixOutcome::Applied:
        return "applied";
    case FixOutcome::AlreadyPasses:
        return "alreadyPasses";
    case FixOutcome::NothingPasses:
        return "nothingPasses";
    case FixOutcome::NotCompleted:
        return "notCompleted";
    case FixOutcome::Cancelled:
        return "cancelled";
    }
    return {};
}

void writeFixOutcome(JsonWriter& writer, FixOutcome outcome,
                     const std::vector<FieldChange>& changes) {
    writer.key("fix");
    writer.startObject();
    writer.key("outcome");
    writer.string(fixOutcomeName(outcome));
    if (outcome == FixOutcome::Applied)
        writeChanges(writer, changes);
    writer.endObject();
}

void writeNumber(JsonWriter& writer, std::string_view key, double value) {
    writer.key(key);
    writer.number(value);
}

void writeCore(JsonWriter& writer, const DesignValues& values) {
    const CoreData& core = values.core;
    writer.key("core");
    writer.startObject();
    // A core off the selection sizes says where its data came from: its dimensions
    // ("derived") or the core tables, and whose flux density it took. A selection size's
    // record is as it always was.
    if (values.constantsFrom) {
        writer.key("source");
        writer.string(values.coreDerived ? "derived" : "table");
        writer.key("givenBy");
        writer.string(values.coreFullSet ? "dimensions" : "size");
        writeNumber(writer, "constantsFrom", *values.constantsFrom);
    }
    writeNumber(writer, "height", core.height);
    writeNumber(writer, "tongue", core.tongue);
    writeNumber(writer, "windowWidth", core.windowWidth);
    writeNumber(writer, "windowHeight", core.windowHeight);
    writeNumber(writer, "width", core.width);
    writeNumber(writer, "mltA", core.mltA);
    writeNumber(writer, "depth", core.depth);
    writeNumber(writer, "mltB", core.mltB);
    writeNumber(writer, "traverse", core.traverse);
    writeNumber(writer, "Awin", core.Awin);
    writer.endObject();
}

void writeOptional(JsonWriter& writer, std::string_view key, const std::optional<double>& value) {
    writer.key(key);
    if (value)
        writer.number(*value);
    else
        writer.null();
}

void writeWindings(JsonWriter& writer, const DesignValues& values, const Assessment* assessment) {
    writer.key("windings");
    writer.startObject();
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const WindingValues& winding = values.windings[i];
        writer.key(kWindingNames[i]);
        writer.startObject();
        writer.key("sized");
        writer.boolean(winding.sized);
        writeNumber(writer, "N", winding.N);
        if (k != kPrimary)
            writeNumber(writer, "Ncorrected", winding.Ncorrected);
        writeNumber(writer, "n", winding.n);
        writeNumber(writer, "d", winding.d);
        // A sized winding's D is its insulated diameter as wound; the turn length took
        // the same figure except above the outer-diameter table.
        const std::optional<LayerBuild>* layers =
            assessment ? &assessment->fill.windings[i] : nullptr;
        if (layers && *layers)
            writeNumber(writer, "D", (*layers)->D);
        else if (k != kPrimary)
            writeNumber(writer, "D", winding.D);
        writeNumber(writer, "MLT", winding.MLT);
        writeNumber(writer, "L", winding.L);
        writeNumber(writer, "R", winding.R);
        if (layers && *layers) {
            writeNumber(writer, "perLayer", (*layers)->perLayer);
            // No conductor across the traverse: the winding has no layers to count.
            const bool fits = (*layers)->perLayer != 0;
            writeOptional(writer, "layers", fits ? std::optional((*layers)->layers) : std::nullopt);
            writeOptional(writer, "build", fits ? std::optional((*layers)->build) : std::nullopt);
            // Only where the construction puts tape between layers, as before without.
            if ((*layers)->tapes > 0)
                writeNumber(writer, "tapes", (*layers)->tapes);
        }
        if (winding.sized) {
            writeNumber(writer, "wire", wireLength(values, k));
            writeNumber(writer, "mass", copperMass(values, k));
        }
        writer.endObject();
    }
    writer.endObject();
}

} // namespace

void writeRun(JsonWriter& writer, bool completed, std::string_view reason,
              const std::vector<CarriedValue>* carried, const std::optional<RunFix>& fix) {
    writer.startObject();
    writer.key("outcome");
    if (completed) {
        writer.string("completed");
    } else {
        writer.string("stopped");
        writer.key("reason");
        writer.string(reason);
    }
    if (carried) {
        writer.key("carriedOver");
        writer.startArray();
        for (const CarriedValue& value : *carried)
            writer.string(controlName(value.field));
        writer.endArray();
    }
    if (fix)
        writeFixOutcome(writer, fix->outcome, *fix->changes);
    writer.endObject();
}

namespace {

// The estimates come through pow and log of the C library, whose last bit may
// differ from one platform's to another's: six significant digits keep every
// output line the same everywhere and are more than the estimates are worth.
void writeEstimate(JsonWriter& writer, std::string_view key, double value) {
    writeNumber(writer, key, *parseNumber(formatSignificant(value, 6)));
}

// Each sized secondary's voltage at no load and warm at full load; `withDeviation` adds its
// warm deviation and its resistance as wound.
void writeSecondaryVoltages(JsonWriter& writer, const DesignValues& values, const Estimates& e,
                            bool withDeviation) {
    writer.key("secondaries");
    writer.startObject();
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!values.windings[i].sized)
            continue;
        writer.key(kWindingNames[i]);
        writer.startObject();
        writeEstimate(writer, "Unoload", e.Unoload[i]);
        writeEstimate(writer, "Uwarm", e.Uwarm[i]);
        if (withDeviation) {
            writeEstimate(writer, "warmDeviation", e.warmDeviation[i]);
            writeEstimate(writer, "Rwound", e.Rwound[i]);
        }
        writer.endObject();
    }
    writer.endObject();
}

void writeEstimates(JsonWriter& writer, const DesignValues& values, const Estimates& e) {
    writer.key("estimates");
    writer.startObject();
    writeEstimate(writer, "B", e.B);
    writeEstimate(writer, "Bhigh", e.Bhigh);
    writeEstimate(writer, "pathLength", e.pathLength);
    writeEstimate(writer, "surface", e.surface);
    writeEstimate(writer, "B0", e.B0);
    writeEstimate(writer, "coreLoss0", e.coreLoss0);
    writeEstimate(writer, "I0", e.I0);
    writeEstimate(writer, "Im0", e.Im0);
    writeEstimate(writer, "noLoadLoss", e.noLoadLoss);
    writeEstimate(writer, "coreLoss", e.coreLoss);
    writeEstimate(writer, "copperLoss", e.copperLoss);
    writeEstimate(writer, "I1", e.I1);
    writeEstimate(writer, "output", e.output);
    writeEstimate(writer, "efficiency", e.efficiency);
    writeEstimate(writer, "rise", e.rise);
    writeEstimate(writer, "copperTemperature", e.copperTemperature);
    writeEstimate(writer, "R1wound", e.Rwound[kPrimary]);
    writeSecondaryVoltages(writer, values, e, true);
    writer.key("flags");
    writer.startArray();
    if (e.fluxHigh)
        writer.string("Bhigh");
    if (e.noLoadCurrentHigh)
        writer.string("I0");
    if (e.riseHigh)
        writer.string("rise");
    if (e.coreLossExtrapolated)
        writer.string("coreLossExtrapolated");
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (values.windings[i].sized &&
            warmDeviationResult(e.warmDeviation[i]) != CheckResult::Pass)
            writer.string(std::string("warmDeviation:") + std::string(kWindingNames[i]));
    }
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        if (e.densityHigh[static_cast<std::size_t>(k)])
            writer.string(std::string("J:") +
                          std::string(kWindingNames[static_cast<std::size_t>(k)]));
    }
    writer.endArray();
    // A flagged current density with its figures: where the heat comes from.
    bool any = false;
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!e.densityHigh[i])
            continue;
        if (!any) {
            writer.key("currentDensity");
            writer.startObject();
            any = true;
        }
        writer.key(kWindingNames[i]);
        writer.startObject();
        writeEstimate(writer, "J", e.J[i]);
        writeEstimate(writer, "method", e.Jmethod[i]);
        writeNumber(writer, "dMethod", values.windings[i].dMethod);
        writeNumber(writer, "nMethod", values.windings[i].nMethod);
        writer.endObject();
    }
    if (any)
        writer.endObject();
    // Time-lag fuses to fit: each winding's full-load current and the rating over it.
    writer.key("fuses");
    writer.startObject();
    for (const FuseSuggestion& fuse : suggestFuses(values, e)) {
        writer.key(kWindingNames[static_cast<std::size_t>(fuse.winding)]);
        writer.startObject();
        writeEstimate(writer, "current", fuse.current);
        writeNumber(writer, "rating", fuse.rating);
        writer.endObject();
    }
    writer.endObject();
    writer.endObject();
}

// A primary of halves or taps: each voltage and the turns it takes.
void writePrimary(JsonWriter& writer, const PrimaryWinding& primary) {
    writer.key("primary");
    writer.startObject();
    writer.key("kind");
    writer.string(primary.kind == PrimaryKind::Halves ? "halves" : "taps");
    writer.key("connections");
    writer.startArray();
    for (std::size_t i = 0; i < primary.count; ++i) {
        writer.startObject();
        writeNumber(writer, "volts", primary.voltages[i]);
        writeNumber(writer, "turns", primary.turns[i]);
        if (primary.kind == PrimaryKind::Halves) {
            writer.key("halves");
            writer.string(i == 0 ? "parallel" : "series");
        }
        writer.endObject();
    }
    writer.endArray();
    writer.endObject();
}

// The design at each corner of its supply: what it runs at there, and whether it passes.
void writeCorners(JsonWriter& writer, const DesignValues& values) {
    writer.key("corners");
    writer.startArray();
    for (const SupplyCorner& corner : studyCorners(values)) {
        writer.startObject();
        if (corner.primaryVoltage > 0)
            writeNumber(writer, "primary", corner.primaryVoltage);
        writeNumber(writer, "mains", *parseNumber(formatSignificant(100 * corner.at.line, 6)));
        writeNumber(writer, "frequency", corner.at.frequency);
        if (!corner.estimates) {
            writer.key("outsideBasis");
            writer.string(outsideBasisReason(corner.estimates.error(), Language::English));
        } else {
            const Estimates& e = *corner.estimates;
            writeEstimate(writer, "B", e.B);
            writeEstimate(writer, "rise", e.rise);
            writeEstimate(writer, "I1", e.I1);
            writeSecondaryVoltages(writer, values, e, false);
            writer.key("flags");
            writer.startArray();
            if (corner.fluxHigh)
                writer.string("B");
            if (corner.riseHigh)
                writer.string("rise");
            writer.endArray();
        }
        writer.key("result");
        writer.string(corner.passes() ? "pass" : "fail");
        writer.endObject();
    }
    writer.endArray();
}

} // namespace

void writeChecks(JsonWriter& writer, const std::vector<Check>& checks) {
    writer.key("checks");
    writer.startArray();
    for (const Check& check : checks) {
        writer.startObject();
        writer.key("name");
        writer.string(checkName(check));
        writeOptional(writer, "value", check.value);
        writeNumber(writer, "limit", check.limit);
        // A design judged at its supply's corners: where its figure is, and the flux density's
        // highest beside its nominal one.
        if (!check.corner.empty()) {
            writer.key("at");
            writer.string(check.corner);
        }
        if (check.cornerValue) {
            writeNumber(writer, "atValue", *check.cornerValue);
            writeNumber(writer, "atLimit", kFluxDensityAtHighSupplyLimit);
        }
        writer.key("result");
        writer.string(resultName(check.result));
        writer.endObject();
    }
    writer.endArray();
}

void writeCapacity(JsonWriter& writer, const Capacity& capacity) {
    writer.key("capacity");
    writer.startObject();
    for (const auto& [key, figure] :
         {std::pair{"asWound", &capacity.asWound}, std::pair{"rewound", &capacity.rewound}}) {
        writer.key(key);
        writer.startObject();
        writeNumber(writer, "factor", figure->factor);
        writeNumber(writer, "P2", figure->P2);
        writer.key("limitedBy");
        writer.string(capacityLimitName(figure->limitedBy));
        // The DC-fed rows at the factor: their DC current grown with the loads.
        if (!figure->dc.empty()) {
            writer.key("dc");
            writer.startArray();
            for (const DcSecondary& row : figure->dc) {
                writer.startObject();
                writer.key("row");
                writer.string(kWindingNames[static_cast<std::size_t>(row.winding)]);
                writeNumber(writer, "Idc", row.requirement.Idc);
                if (!row.problem) {
                    writeEstimate(writer, "Vdc", row.operation.Vdc);
                    writeEstimate(writer, "Irms", row.operation.Irms);
                }
                writer.key("result");
                writer.string(resultName(dcCheck(row).result));
                writer.endObject();
            }
            writer.endArray();
        }
        writer.endObject();
    }
    writer.endObject();
}

void writeFix(JsonWriter& writer, const FixResult& fix) {
    static const std::vector<FieldChange> kNone;
    writeFixOutcome(writer, fix.outcome, fix.applied ? fix.applied->changes : kNone);
}

void writeRemedies(JsonWriter& writer, const std::vector<Remedy>& remedies) {
    writer.key("remedies");
    writer.startArray();
    for (const Remedy& remedy : remedies) {
        writer.startObject();
        writeChanges(writer, remedy.changes);
        writer.key("passes");
        writer.boolean(remedy.passes);
        // Only on request (--other-cores), so only there.
        if (remedy.otherCore) {
            writer.key("otherCore");
            writer.boolean(true);
        }
        writeChecks(writer, remedy.checks);
        writeEstimate(writer, "rise", remedy.rise);
        writeNumber(writer, "weight", remedy.weight);
        writer.endObject();
    }
    writer.endArray();
}

void writeDc(JsonWriter& writer, const std::vector<DcSecondary>& rows) {
    writer.key("dc");
    writer.startObject();
    for (const DcSecondary& row : rows) {
        writer.key(kWindingNames[static_cast<std::size_t>(row.winding)]);
        writer.startObject();
        writer.key("kind");
        writer.string(row.requirement.kind == RectifierKind::Bridge ? "bridge" : "ct");
        // The model's own inputs beside its figures, so that anyone can check it. The
        // resistances come warm from the estimates: six significant digits, as theirs.
        writeEstimate(writer, "E", row.circuit.E);
        writeEstimate(writer, "Rs", row.circuit.Rs);
        // The leakage inductance, H, an estimate from the bobbin's geometry, and a diode's
        // drop at the current its law is stated at (kDiodeReferenceCurrent).
        writeEstimate(writer, "L", row.circuit.L);
        writeNumber(writer, "Vf", diodeDrop(row.circuit.diode, kDiodeReferenceCurrent));
        writeNumber(writer, "C", row.circuit.C);
        writeNumber(writer, "Idc", row.circuit.Idc);
        writeNumber(writer, "VdcAsked", row.requirement.Vdc);
        // Asked as the least trough at low mains rather than the mean at nominal.
        if (row.requirement.minimum) {
            writer.key("minimum");
            writer.boolean(true);
        }
        if (row.problem) {
            writer.key("problem");
            writer.string(rectifierProblemReason(*row.problem, Language::English));
        } else {
            const RectifierOperation& op = row.operation;
            writeEstimate(writer, "Vdc", op.Vdc);
            writeEstimate(writer, "VdcNoLoad", op.VdcNoLoad);
            writeEstimate(writer, "ripple", op.ripple);
            writeEstimate(writer, "Irms", op.Irms);
            writeEstimate(writer, "Ipeak", op.Ipeak);
            writeEstimate(writer, "IdiodeAvg", op.IdiodeAvg);
            writeEstimate(writer, "PIV", op.PIV);
            writeEstimate(writer, "Icap", op.Icap);
            writeEstimate(writer, "VA", op.VA);
            writeEstimate(writer, "Vmin", op.Vmin);
            // The ends of the mains tolerance: what a regulator behind the rail sees at low
            // line, and what the capacitor and the diodes must stand at high line.
            writer.key("lowLine");
            writer.startObject();
            writeNumber(writer, "mains", row.mainsLow);
            if (row.lineEnds.low) {
                writeEstimate(writer, "Vdc", row.lineEnds.low->Vdc);
                writeEstimate(writer, "Vmin", row.lineEnds.low->Vmin);
            }
            writer.endObject();
            writer.key("highLine");
            writer.startObject();
            writeNumber(writer, "mains", row.mainsHigh);
            writeEstimate(writer, "VdcNoLoad", row.lineEnds.noLoadHigh);
            writeEstimate(writer, "PIV", row.lineEnds.reverseHigh);
            writer.endObject();
            if (dcCheck(row).ripple > kDcRippleShare) {
                writer.key("flags");
                writer.startArray();
                writer.string("ripple");
                writer.endArray();
            }
        }
        writer.key("runs");
        writer.integer(row.runs);
        writer.key("result");
        writer.string(resultName(dcCheck(row).result));
        writer.endObject();
    }
    writer.endObject();
}

namespace {

void writeCost(JsonWriter& writer, const std::optional<LineCost>& cost) {
    if (!cost)
        return;
    writeNumber(writer, "unitPrice", cost->unitPrice);
    writeNumber(writer, "cost", cost->cost);
}

} // namespace

void writeBom(JsonWriter& writer, const BillOfMaterials& bom) {
    writer.key("bom");
    writer.startObject();
    writer.key("laminations");
    writer.startObject();
    writer.key("pairs");
    writer.number(bom.laminations.pairs);
    writeNumber(writer, "thickness", kLaminationThickness);
    writeNumber(writer, "stackingFactor", kStackingFactor);
    writeNumber(writer, "eArea", bom.laminations.eArea);
    writeNumber(writer, "iArea", bom.laminations.iArea);
    writeNumber(writer, "steelMass", bom.laminations.steelMass);
    writeCost(writer, bom.steelCost);
    writer.endObject();
    writeNumber(writer, "leadLength", kLeadLength);
    writeNumber(writer, "waste", kWireWaste);
    writer.key("wires");
    writer.startArray();
    for (std::size_t i = 0; i < bom.wires.size(); ++i) {
        const WireLine& wire = bom.wires[i];
        writer.startObject();
        writeNumber(writer, "d", wire.d);
        writer.key("windings");
        writer.startArray();
        for (int k : wire.windings)
            writer.string(kWindingNames[static_cast<std::size_t>(k)]);
        writer.endArray();
        writeNumber(writer, "wound", wire.wound);
        writeNumber(writer, "leads", wire.leads);
        writeNumber(writer, "length", wire.length);
        writeNumber(writer, "mass", wire.mass);
        if (i < bom.wireCosts.size())
            writeCost(writer, bom.wireCosts[i]);
        writer.endObject();
    }
    writer.endArray();
    writer.key("tape");
    writer.startObject();
    writeNumber(writer, "width", bom.bobbin.traverse);
    writeNumber(writer, "length", bom.tapeLength);
    writeNumber(writer, "area", bom.tapeArea);
    writeCost(writer, bom.tapeCost);
    writer.endObject();
    writer.key("bobbin");
    writer.startObject();
    writer.key("sections");
    writer.number(bom.bobbin.sections);
    writeNumber(writer, "EI", bom.bobbin.EI);
    writeNumber(writer, "stack", bom.bobbin.stack);
    writeNumber(writer, "traverse", bom.bobbin.traverse);
    writeNumber(writer, "depth", bom.bobbin.depth);
    writeCost(writer, bom.bobbinCost);
    writer.endObject();
    writer.key("varnish");
    writer.startObject();
    writer.key("dips");
    writer.number(1);
    writeCost(writer, bom.varnishCost);
    writer.endObject();
    if (bom.priced)
        writeNumber(writer, "total", bom.total);
    writer.endObject();
}

void writeValues(JsonWriter& writer, const Calculation& calculation, const FieldTexts& shown,
                 bool otherCores, const std::optional<PriceList>& prices) {
    const DesignValues& values = calculation.outcome.values;
    const Assessment* assessment = calculation.assessment ? &*calculation.assessment : nullptr;
    const std::vector<DcSecondary>& dc = calculation.dc;
    writer.key("values");
    writer.startObject();
    writeNumber(writer, "P2", values.P2);
    writeNumber(writer, "EI", values.EI);
    writeNumber(writer, "H", values.H);
    writeNumber(writer, "Pmax", values.Pmax);
    writeOptional(writer, "Bshown", values.Bshown);
    writeNumber(writer, "Wcore", values.Wcore);
    writeNumber(writer, "B", values.B);
    writeNumber(writer, "TPV", values.TPV);
    writeNumber(writer, "I1estimate", values.I1estimate);
    writeNumber(writer, "J1", values.J1);
    writeNumber(writer, "J2", values.J2);
    writeNumber(writer, "Pcu", values.Pcu);
    writeNumber(writer, "I1", values.I1);
    writeOptional(writer, "Bact", values.Bact);
    writeOptional(writer, "K1", assessment ? assessment->fill.K1 : std::nullopt);
    writeOptional(writer, "K2", assessment ? assessment->fill.K2 : std::nullopt);
    writeCore(writer, values);
    writeWindings(writer, values, assessment);
    writeConstruction(writer, values, assessment);
    if (assessment && calculation.estimates) {
        writeChecks(writer, assessment->checks);
        // The run's own estimates, which its rise check was judged on.
        const Expected<Estimates, OutsideBasis>& estimates = *calculation.estimates;
        if (estimates) {
            writeEstimates(writer, values, *estimates);
        } else {
            // Outside the model's basis: the reason alone, no figure.
            writer.key("estimates");
            writer.startObject();
            writer.key("outsideBasis");
            writer.string(outsideBasisReason(estimates.error(), Language::English));
            writer.endObject();
        }
        writeCorners(writer, values);
        if (values.primary.kind != PrimaryKind::Single)
            writePrimary(writer, values.primary);
        if (!dc.empty())
            writeDc(writer, dc);
        writeCapacity(writer, designCapacity(shown, values));
        writeRemedies(writer, listedRemedies(shown, values, *assessment, otherCores));
        writeBom(writer, billOfMaterials(values, prices));
    }
    writer.endObject();
}

} // namespace eidesign::cli
