#include "studies/remedies.h"

#include "checks/verdict.h"
#include "design/core_and_turns.h"
#include "design/core_selection.h"
#include "fields/windings.h"
#include "tables/core_data.h"
#include "tables/selection_tables.h"
#include "tables/standard_wire.h"
#include "tables/wire_lookup.h"
#include "text/number_text.h"
#include "wound/winding_fill.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

namespace eidesign {
namespace {

// What a remedy has already changed, so that a combination changes each thing once:
// the core, the primary turns, and each winding's wire (bit 2 + k for winding k).
enum Used : unsigned {
    kUsedCore = 1U << 0,
    kUsedTurns = 1U << 1,
};
constexpr unsigned usedWire(int k) {
    return 1U << (2 + k);
}

// The lightest core tried, as a share of the weight of the design's own: the selection's
// core carries the load with room to spare, and far lighter ones only cost trials. With
// this bound, Fix's core was never heavier than the lightest table core that passes, over
// three sweeps of 2 000 varied designs (bench/fix_sweep.cpp, seeds 1, 3 and 7).
constexpr double kLightestCoreTried = 0.6;
// Distinct thinner insulated diameters tried for a slot's widest winding.
constexpr int kThinnerWiresTried = 2;
// Combinations go no deeper than a new core or new turns and a wire for each slot.
constexpr int kMostSteps = 3;

struct Step {
    std::vector<FieldChange> changes;
    unsigned used = 0;
    std::optional<CheckKind> addresses; ///< a wire step's own slot; else the design's worst check
};

struct Node {
    RemedyFound found; ///< its changes merged, later steps over earlier ones
    unsigned used = 0;
};

void merge(std::vector<FieldChange>& into, const std::vector<FieldChange>& changes) {
    for (const FieldChange& change : changes) {
        const auto same = std::find_if(into.begin(), into.end(), [&](const FieldChange& c) {
            return c.field == change.field;
        });
        if (same != into.end())
            same->text = change.text;
        else
            into.push_back(change);
    }
}

// The changes that differ from the design's own texts, in field order.
std::vector<FieldChange> normalised(std::vector<FieldChange> changes, const FieldTexts& shown) {
    // With new turns or a new core, a wire that a step chose for them stays named even where
    // it is the one the design had: it is sized anew, not kept from the old turns.
    const bool resized = std::any_of(changes.begin(), changes.end(), [](const FieldChange& c) {
        return c.field == Field::txtW1 || c.field == Field::txtH || c.field == Field::TxtEI;
    });
    // A strand count is read only with a given diameter: beside a wire set back to "0" for
    // the run to choose, it changes nothing and would make a twin of another remedy.
    const auto chosenByTheRun = [&](Field strands) {
        for (int k = kPrimary; k <= kLastSecondary; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (kStrandFields[i] != strands)
                continue;
            std::string diameter = shown[indexOf(kDiameterFields[i])];
            for (const FieldChange& c : changes) {
                if (c.field == kDiameterFields[i])
                    diameter = c.text;
            }
            return diameter == "0";
        }
        return false;
    };
    std::erase_if(changes, [&](const FieldChange& c) {
        const bool wire = std::find(kDiameterFields.begin(), kDiameterFields.end(), c.field) !=
                          kDiameterFields.end();
        if (chosenByTheRun(c.field))
            return true;
        return shown[indexOf(c.field)] == c.text && !(resized && wire && c.text != "0");
    });
    std::sort(changes.begin(), changes.end(), [](const FieldChange& a, const FieldChange& b) {
        return indexOf(a.field) < indexOf(b.field);
    });
    return changes;
}

std::string text(double value) {
    return formatNumber(value);
}

// Every diameter a run chose or took back to "0", so that the next run chooses the wires
// for its own turns and core.
void clearWires(const FieldTexts& texts, std::vector<FieldChange>& changes) {
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const Field diameter = kDiameterFields[static_cast<std::size_t>(k)];
        if (texts[indexOf(diameter)] != "0")
            changes.push_back({diameter, "0"});
    }
}

// The sized windings of a slot whose wire no earlier change has set, widest build first.
std::vector<int> slotWindings(const SlotFill& fill, bool primarySlot, unsigned used) {
    std::vector<int> windings;
    const int first = primarySlot ? kPrimary : kFirstSecondary;
    const int last = primarySlot ? kPrimary : kLastSecondary;
    for (int k = first; k <= last; ++k) {
        if (fill.windings[static_cast<std::size_t>(k)] && !(used & usedWire(k)))
            windings.push_back(k);
    }
    std::stable_sort(windings.begin(), windings.end(), [&fill](int a, int b) {
        return fill.windings[static_cast<std::size_t>(a)]->build >
               fill.windings[static_cast<std::size_t>(b)]->build;
    });
    return windings;
}

// The next `count` standard sizes below d whose insulated diameter is smaller than the one
// before (nextThinnerBuild).
std::vector<double> thinnerWires(double d, int count) {
    std::vector<double> sizes;
    std::optional<double> size = nextThinnerBuild(d);
    while (size && static_cast<int>(sizes.size()) < count) {
        sizes.push_back(*size);
        size = nextThinnerBuild(*size);
    }
    return sizes;
}

// For a slot over its limit: thinner wires and one strand more for its widest winding not
// yet changed, and every winding of the slot one insulated size thinner at once.
void wireSteps(const DesignValues& values, const Assessment& assessment, CheckKind slot,
               unsigned used, std::vector<Step>& steps) {
    const std::vector<int> windings =
        slotWindings(assessment.fill, slot == CheckKind::PrimaryFill, used);
    if (windings.empty())
        return;
    const int k = windings.front();
    const auto i = static_cast<std::size_t>(k);
    const WindingValues& w = values.windings[i];
    const std::string strands = text(w.n);
    for (double size : thinnerWires(w.d, kThinnerWiresTried))
        steps.push_back(
            {{{kDiameterFields[i], text(size)}, {kStrandFields[i], strands}}, usedWire(k), slot});

    // One strand more, of the thinnest standard wire that keeps at least the copper.
    const double n = w.n + 1;
    const double copper = w.n * (w.d * w.d);
    for (const StandardWireRow& row : StandardWireTable) {
        if (n * (row.size * row.size) >= copper) {
            if (row.size < w.d)
                steps.push_back(
                    {{{kDiameterFields[i], text(row.size)}, {kStrandFields[i], text(n)}},
                     usedWire(k),
                     slot});
            break;
        }
    }

    if (windings.size() < 2)
        return;
    Step whole{{}, 0, slot};
    for (int j : windings) {
        const auto wj = static_cast<std::size_t>(j);
        const std::vector<double> thinner = thinnerWires(values.windings[wj].d, 1);
        if (thinner.empty())
            continue;
        whole.changes.push_back({kDiameterFields[wj], text(thinner.front())});
        whole.changes.push_back({kStrandFields[wj], text(values.windings[wj].n)});
        whole.used |= usedWire(j);
    }
    if (whole.used != 0)
        steps.push_back(std::move(whole));
}

// Primary turns for 1.50 T as wound: N1 = U1 x TPV x B / 1.50, to the nearest turn. A design
// judged at its supply's corners whose high end would take 1.50 T past 1.74 T, the last
// polarisation the grade guarantees, aims at that there instead.
void turnsStep(const DesignValues& values, const FieldTexts& texts, std::vector<Step>& steps) {
    const double N1 = values.windings[kPrimary].N;
    const double aim =
        judgedAtCorners(values.supply, values.primary)
            ? std::min(kRemedyFluxDensity, kRemedyHighLineFluxDensity / (1 + values.supply.high))
            : kRemedyFluxDensity;
    // Halves share the turns evenly (an odd count stops the run).
    const double target = values.primary.kind == PrimaryKind::Halves
                              ? 2 * std::floor(values.U1 * values.TPV * values.B / aim / 2 + 0.5)
                              : std::floor(values.U1 * values.TPV * values.B / aim + 0.5);
    if (!std::isfinite(target) || target <= 0 || target == N1)
        return;
    Step step{{{Field::txtW1, text(target)}}, kUsedTurns, std::nullopt};
    clearWires(texts, step.changes);
    steps.push_back(std::move(step));
}

// The cores of the tables, lightest first, each given with its turns worked out anew.
void coreSteps(const DesignValues& values, const FieldTexts& texts, std::vector<Step>& steps) {
    struct Candidate {
        double EI;
        double H;
        double weight;
    };
    // Every table core but the design's own, a lighter one too: the selection by output
    // power is a rule of thumb, and a lighter core may pass where its choice does not.
    std::vector<Candidate> cores;
    for (double EI : kGivenCoreSizes) {
        const CoreData core = lookupCoreData(EI);
        const TableStacks stacks = tableStacks(EI);
        for (double H : stacks.heights()) {
            const double weight = coreWeight(core, H);
            if ((EI == values.EI && H == values.H) || weight < kLightestCoreTried * values.Wcore)
                continue;
            cores.push_back({EI, H, weight});
        }
    }
    std::stable_sort(cores.begin(), cores.end(),
                     [](const Candidate& a, const Candidate& b) { return a.weight < b.weight; });
    for (const Candidate& core : cores) {
        Step step{{{Field::chkCore, "1"},
                   {Field::TxtEI, text(core.EI)},
                   {Field::txtH, text(core.H)},
                   {Field::txtW1, "0"}},
                  kUsedCore,
                  std::nullopt};
        // A table core by its size number: a full set given would stand in its place.
        for (Field field : kCoreDimensionFields) {
            if (texts[indexOf(field)] != startupText(field))
                step.changes.push_back({field, std::string(startupText(field))});
        }
        clearWires(texts, step.changes);
        steps.push_back(std::move(step));
    }
}

// The wires a run on this core given would choose: the thickest that keep each slot below
// its fill limit, for every winding no earlier change has set, with S1's share of the
// window taken from the output power itself rather than the core's rating. A selected
// core's wires fill their share of the window, which may overfill a slot by a layer or
// leave S1 thinner than the window allows; these wires, typed, keep the core and the turns.
void fittedWiresStep(const DesignValues& values, const FieldTexts& texts, unsigned used,
                     std::optional<CheckKind> slot, std::vector<Step>& steps) {
    std::vector<FieldChange> given{{Field::chkCore, "1"},
                                   {Field::TxtEI, text(values.EI)},
                                   {Field::txtH, texts[indexOf(Field::txtH)]}};
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        if (!(used & usedWire(k)) && values.windings[static_cast<std::size_t>(k)].sized)
            given.push_back({kDiameterFields[static_cast<std::size_t>(k)], "0"});
    }
    const TrialRun fitted = trialRun(texts, given, questionAnswerFor(values), values.factors);
    if (!fitted.assessment)
        return;
    Step step{{}, 0, slot};
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if ((used & usedWire(k)) || !values.windings[i].sized)
            continue;
        const std::string& d = fitted.shown[indexOf(kDiameterFields[i])];
        const std::string& n = fitted.shown[indexOf(kStrandFields[i])];
        if (d == texts[indexOf(kDiameterFields[i])] && n == texts[indexOf(kStrandFields[i])])
            continue;
        step.changes.push_back({kDiameterFields[i], d});
        step.changes.push_back({kStrandFields[i], n});
        step.used |= usedWire(k);
    }
    if (step.used != 0)
        steps.push_back(std::move(step));
}

// With `otherCores`, a given core's other table cores are steps too.
std::vector<Step> stepsFrom(const DesignValues& values, const Assessment& assessment,
                            const FieldTexts& texts, unsigned used, bool otherCores) {
    std::vector<Step> steps;
    std::optional<CheckKind> overfull;
    for (const Check& check : assessment.checks) {
        if (check.result == CheckResult::Pass)
            continue;
        if (check.kind == CheckKind::PrimaryFill || check.kind == CheckKind::SecondaryFill) {
            wireSteps(values, assessment, check.kind, used, steps);
            if (!overfull)
                overfull = check.kind;
        }
    }
    if (!values.givenCore && !(used & kUsedCore))
        fittedWiresStep(values, texts, used, overfull, steps);
    // On a design judged at its supply's corners the rise at the high end decides, where the
    // method's flux density leaves a larger core warm: fewer volts per turn on it cool it.
    const bool turnsOnCore = judgedAtCorners(values.supply, values.primary);
    if (!(used & kUsedTurns) && (!(used & kUsedCore) || turnsOnCore))
        turnsStep(values, texts, steps);
    // A given core is the user's: its remedies change turns, wires and strands only.
    if (!(used & kUsedCore) && (!values.givenCore || otherCores))
        coreSteps(values, texts, steps);
    return steps;
}

const Check* findCheck(const std::vector<Check>& checks, CheckKind kind) {
    for (const Check& check : checks) {
        if (check.kind == kind)
            return &check;
    }
    return nullptr;
}

// Whether the check's figure moved towards its limit: a lower figure, or a figure where
// the design had none (a conductor wider than the slot).
bool improves(const Assessment& before, const Assessment& after, CheckKind kind) {
    const Check* was = findCheck(before.checks, kind);
    const Check* now = findCheck(after.checks, kind);
    if (!was || !now || !now->value)
        return false;
    if (now->result == CheckResult::Pass && was->result != CheckResult::Pass)
        return true;
    // A flux density judged at the corners moves by the worse of its two figures.
    const auto figure = [](const Check& check) {
        return check.cornerValue ? std::max(*check.value / check.limit,
                                            *check.cornerValue / kFluxDensityAtHighSupplyLimit)
                                 : *check.value;
    };
    return !was->value || figure(*now) < figure(*was);
}

} // namespace

std::optional<Remedy> provenRemedy(const Assessment& before, const RemedyFound& found,
                                   const TrialRun& trial) {
    if (!trial.assessment || !improves(before, *trial.assessment, found.addresses))
        return std::nullopt;
    const std::optional<double> rise = trial.rise();
    if (!rise || *rise > riseLimit(trial.outcome.values.construction))
        return std::nullopt;
    const Estimates& e = **trial.estimates;
    return Remedy{found.changes,
                  found.steps,
                  found.addresses,
                  trial.passes(),
                  trial.assessment->checks,
                  *rise,
                  trial.outcome.values.Wcore,
                  e.coreLoss + e.copperLoss,
                  found.otherCore};
}

std::vector<Remedy> proveRemedies(const FieldTexts& shown, const DesignValues& values,
                                  const Assessment& assessment, CancelFlag cancel,
                                  RemedyScope scope) {
    const Check* worst = worstCheck(assessment);
    const bool otherCores = scope == RemedyScope::OtherCores;
    if (!worst || (otherCores && !values.givenCore))
        return {};
    const CheckKind worstKind = worst->kind;
    const std::optional<std::string> answer = questionAnswerFor(values);

    std::vector<Remedy> remedies;
    std::set<std::vector<std::pair<std::size_t, std::string>>> tried;
    struct Expandable {
        Node node;
        TrialRun trial;
    };
    // The design itself is the first node to expand.
    std::vector<Step> firstSteps = stepsFrom(values, assessment, shown, 0, otherCores);
    // Another core is the first change of each of its remedies; the rest follow on it.
    if (otherCores)
        std::erase_if(firstSteps, [](const Step& s) { return !(s.used & kUsedCore); });
    std::vector<std::pair<Node, std::vector<Step>>> toExpand;
    toExpand.push_back({Node{}, std::move(firstSteps)});

    for (int depth = 1; depth <= kMostSteps; ++depth) {
        std::vector<Expandable> next;
        for (auto& [parent, steps] : toExpand) {
            for (Step& step : steps) {
                Node node = parent;
                RemedyFound& found = node.found;
                merge(found.changes, step.changes);
                found.changes = normalised(std::move(found.changes), shown);
                if (found.changes.empty())
                    continue;
                found.steps = parent.found.steps + 1;
                found.otherCore = otherCores;
                node.used = parent.used | step.used;
                if (parent.found.steps == 0)
                    found.addresses = step.addresses.value_or(worstKind);
                std::vector<std::pair<std::size_t, std::string>> key;
                for (const FieldChange& c : found.changes)
                    key.emplace_back(indexOf(c.field), c.text);
                if (!tried.insert(std::move(key)).second)
                    continue;

                if (cancelled(cancel))
                    return {};
                TrialRun trial = trialRun(shown, found.changes, answer, values.factors);
                if (!trial.assessment)
                    continue;
                if (std::optional<Remedy> remedy = provenRemedy(assessment, found, trial))
                    remedies.push_back(std::move(*remedy));
                next.push_back({std::move(node), std::move(trial)});
            }
        }
        if (depth == kMostSteps)
            break;
        // Once a remedy passes, only a lighter core with one more change can beat it: a
        // larger core whose own wires are too thick or whose turns are too few.
        double lightest = INFINITY;
        for (const Remedy& r : remedies) {
            if (r.passes)
                lightest = std::min(lightest, r.weight);
        }
        std::erase_if(next, [lightest](const Expandable& e) {
            return !e.trial.assessment || !(e.trial.outcome.values.Wcore < lightest);
        });
        if (next.empty())
            break;
        // Combinations: each trial that completed takes one more change of another kind.
        toExpand.clear();
        for (Expandable& done : next) {
            std::vector<Step> steps = stepsFrom(done.trial.outcome.values, *done.trial.assessment,
                                                done.trial.shown, done.node.used, false);
            // The last change is a wire only: a third core or turns change would undo the first.
            if (depth + 1 == kMostSteps)
                std::erase_if(steps,
                              [](const Step& s) { return s.used & (kUsedCore | kUsedTurns); });
            if (!steps.empty())
                toExpand.push_back({std::move(done.node), std::move(steps)});
        }
    }

    std::stable_sort(remedies.begin(), remedies.end(), [](const Remedy& a, const Remedy& b) {
        if (a.passes != b.passes)
            return a.passes;
        if (a.weight != b.weight)
            return a.weight < b.weight;
        if (a.steps != b.steps)
            return a.steps < b.steps;
        return a.loss < b.loss;
    });
    if (remedies.size() > kMostRemedies)
        remedies.resize(kMostRemedies);
    return remedies;
}

std::vector<Remedy> listedRemedies(const FieldTexts& shown, const DesignValues& values,
                                   const Assessment& assessment, bool otherCores) {
    std::vector<Remedy> remedies = proveRemedies(shown, values, assessment);
    if (otherCores) {
        std::vector<Remedy> others =
            proveRemedies(shown, values, assessment, nullptr, RemedyScope::OtherCores);
        remedies.insert(remedies.end(), std::make_move_iterator(others.begin()),
                        std::make_move_iterator(others.end()));
    }
    return remedies;
}

std::vector<Remedy> reproveRemedies(const FieldTexts& shown, const DesignValues& values,
                                    const Assessment& assessment,
                                    const std::vector<RemedyFound>& found) {
    // The trials proveRemedies made of these change sets: on the same texts, with the core
    // question answered as there.
    const std::optional<std::string> answer = questionAnswerFor(values);
    std::vector<Remedy> remedies;
    for (const RemedyFound& remedy : found) {
        if (std::optional<Remedy> proven = provenRemedy(
                assessment, remedy, trialRun(shown, remedy.changes, answer, values.factors)))
            remedies.push_back(std::move(*proven));
    }
    return remedies;
}

const Remedy* bestPassingRemedy(const std::vector<Remedy>& remedies) {
    // Best first: the first that keeps the core is the best of those.
    for (const Remedy& remedy : remedies) {
        if (!remedy.otherCore)
            return remedy.passes ? &remedy : nullptr;
    }
    return nullptr;
}

std::string remedySummary(const Remedy& remedy, const FieldTexts& shown, Language language) {
    FieldTexts after = shown;
    applyChanges(after, remedy.changes);
    const auto changed = [&](Field field) {
        return std::any_of(remedy.changes.begin(), remedy.changes.end(),
                           [field](const FieldChange& c) { return c.field == field; });
    };
    std::string out;
    const auto add = [&out, language](const std::string& part) {
        if (!out.empty())
            out += language == Language::Chinese ? "，" : ", ";
        out += part;
    };
    // In the words of the form's labels, not its field names: "primary turns", not "W1".
    const bool zh = language == Language::Chinese;
    if (changed(Field::TxtEI) || changed(Field::txtH) || changed(Field::chkCore))
        add((zh ? "铁心 EI-" : "core EI-") + after[indexOf(Field::TxtEI)] + " × " +
            after[indexOf(Field::txtH)] + " mm");
    // A new core's turns are worked out anew ("0"), which needs no word.
    if (changed(Field::txtW1) && after[indexOf(Field::txtW1)] != "0")
        add((zh ? "初级匝数 " : "primary turns ") + after[indexOf(Field::txtW1)]);
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string& d = after[indexOf(kDiameterFields[i])];
        if (!changed(kDiameterFields[i]) || d == "0")
            continue;
        const std::string winding(kWindingNames[i]);
        std::string part =
            zh ? winding + " 线径 " + d + " mm" : "wire of " + winding + " " + d + " mm";
        const std::string& n = after[indexOf(kStrandFields[i])];
        if (n != "1")
            part += zh ? " × " + n + " 根" : " × " + n + " strands";
        add(part);
    }
    return out;
}

std::string remedyLine(const Remedy& remedy, const FieldTexts& shown, Language language) {
    const bool zh = language == Language::Chinese;
    // Apart from the remedies that keep the user's core, and saying so.
    std::string out = remedy.otherCore ? (zh ? "换用其他铁心：" : "on another core: ") : "";
    out += remedySummary(remedy, shown, language);
    out += zh ? "：" : ": ";
    if (remedy.passes) {
        out += zh ? "通过全部检查" : "passes every check";
    } else {
        Assessment after;
        after.checks = remedy.checks;
        out += zh ? "仍有 " : "still ";
        out += checkName(*worstCheck(after));
        out += zh ? " 未通过" : " not passing";
    }
    out += zh ? "；" : "; ";
    for (const Check& check : remedy.checks) {
        // The rise closes the line with the core's weight.
        if (check.kind == CheckKind::Rise)
            continue;
        out += checkName(check);
        out += ' ';
        const int decimals = check.kind == CheckKind::Regulation ? 1 : 2;
        out += check.value ? formatFigure(*check.value, decimals) : std::string("—");
        if (check.kind == CheckKind::FluxDensity)
            out += " T";
        if (check.kind == CheckKind::DcVoltage)
            out += " V";
        if (check.kind == CheckKind::Regulation)
            out += " %";
        out += zh ? "，" : ", ";
    }
    out += zh ? "温升 " : "rise ";
    out += formatFigure(remedy.rise, 1);
    out += zh ? " K，铁心 " : " K, core ";
    out += formatNumber(remedy.weight);
    out += " kg";
    return out;
}

} // namespace eidesign
