#include "studies/capacity.h"

#include "fields/windings.h"
#include "rectifier/dc_supply.h"
#include "studies/trial_run.h"
#include "text/number_text.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace eidesign {
namespace {

// The first check that fails, in the order the window lists them; the rise when none
// does (a run that stops or leaves the estimates' basis is past any rise of the basis).
std::optional<CapacityLimit> failure(const TrialRun& trial) {
    if (!trial.assessment)
        return CapacityLimit::Rise;
    for (const Check& check : trial.assessment->checks) {
        if (check.result != CheckResult::Fail)
            continue;
        switch (check.kind) {
        case CheckKind::PrimaryFill:
            return CapacityLimit::K1;
        case CheckKind::SecondaryFill:
            return CapacityLimit::K2;
        case CheckKind::FluxDensity:
            return CapacityLimit::B;
        case CheckKind::Regulation:
            return CapacityLimit::U21;
        case CheckKind::Rise:
            return CapacityLimit::Rise;
        case CheckKind::DcVoltage:
            return CapacityLimit::Dc;
        }
    }
    const std::optional<double> rise = trial.rise();
    if (!rise || *rise > riseLimit(trial.outcome.values.construction))
        return CapacityLimit::Rise;
    return std::nullopt;
}

} // namespace

std::string_view capacityLimitName(CapacityLimit limit) {
    switch (limit) {
    case CapacityLimit::K1:
        return "K1";
    case CapacityLimit::K2:
        return "K2";
    case CapacityLimit::B:
        return "B";
    case CapacityLimit::U21:
        return "U21";
    case CapacityLimit::Rise:
        return "rise";
    case CapacityLimit::Dc:
        return "DC";
    }
    return {};
}

namespace {

std::string limitWords(CapacityLimit limitedBy, bool zh) {
    switch (limitedBy) {
    case CapacityLimit::K1:
        return zh ? "初级槽" : "the primary slot";
    case CapacityLimit::K2:
        return zh ? "次级槽" : "the secondary slot";
    case CapacityLimit::B:
        return zh ? "磁通密度" : "the flux density";
    case CapacityLimit::U21:
        return zh ? "电压调整率" : "the regulation";
    case CapacityLimit::Rise:
        return zh ? "温升" : "the temperature rise";
    case CapacityLimit::Dc:
        return zh ? "直流电压" : "a DC voltage";
    }
    return {};
}

} // namespace

std::string capacitySentence(const Capacity& capacity, Language language) {
    const bool zh = language == Language::Chinese;
    const CapacityFigure& wound = capacity.asWound;
    const CapacityFigure& rewound = capacity.rewound;
    const auto factor = [](const CapacityFigure& f) {
        return formatFigure(f.factor, 2);
    };
    const auto power = [](const CapacityFigure& f) {
        return formatFigure(f.P2, f.P2 < 10 ? 1 : 0);
    };
    if (wound.factor == 0 && rewound.factor == 0)
        return zh ? "此铁心带不动这些负载，哪怕只是其 1 %：" + limitWords(wound.limitedBy, zh) +
                        "不合格。"
                  : "This core does not carry even 1 % of these loads: " +
                        limitWords(wound.limitedBy, zh) + " fails.";
    // Most designs carry the same either way: one sentence then.
    if (wound.factor == rewound.factor && wound.limitedBy == rewound.limitedBy)
        return zh ? "按现有绕组或在此铁心上重绕，可带 " + factor(wound) + " 倍的这些负载，" +
                        power(wound) + " W；受" + limitWords(wound.limitedBy, zh) + "限制。"
                  : "As wound or rewound on this core it carries " + factor(wound) +
                        " × these loads, " + power(wound) + " W; " +
                        limitWords(wound.limitedBy, zh) + " limits it.";
    return zh ? "按现有绕组可带 " + factor(wound) + " 倍的这些负载，" + power(wound) + " W，受" +
                    limitWords(wound.limitedBy, zh) + "限制；在此铁心上重新选线重绕可带 " +
                    factor(rewound) + " 倍，" + power(rewound) + " W，受" +
                    limitWords(rewound.limitedBy, zh) + "限制。"
              : "As wound it carries " + factor(wound) + " × these loads, " + power(wound) +
                    " W, " + limitWords(wound.limitedBy, zh) + " limiting; rewound on this core, " +
                    factor(rewound) + " ×, " + power(rewound) + " W, " +
                    limitWords(rewound.limitedBy, zh) + " limiting.";
}

std::vector<std::string> capacityDcLines(const Capacity& capacity, Language language) {
    const bool zh = language == Language::Chinese;
    std::vector<std::string> lines;
    const std::string factor = formatFigure(capacity.asWound.factor, 2);
    for (const DcSecondary& row : capacity.asWound.dc) {
        const std::string name(kWindingNames[static_cast<std::size_t>(row.winding)]);
        const std::string got = row.problem ? std::string("—") : formatFigure(row.figure, 2) + " V";
        const std::string amps = formatNumber(row.requirement.Idc);
        if (row.requirement.minimum) {
            // What the requirement asks of it: the trough at low mains.
            const std::string low = formatNumber(100 * row.mainsLow);
            lines.push_back(zh ? "在 " + factor + " 倍时，" + name + " 在电网 " + low +
                                     " % 时纹波谷值 " + got + "，" + amps + " A。"
                               : "At " + factor + " ×, " + name + " keeps a trough of " + got +
                                     " at " + low + " % mains, at " + amps + " A.");
            continue;
        }
        lines.push_back(
            zh ? "在 " + factor + " 倍时，" + name + " 直流 " + got + "，" + amps + " A。"
               : "At " + factor + " ×, " + name + " gives " + got + " DC at " + amps + " A.");
    }
    return lines;
}

namespace {

// The trials of one capacity search: the design with `fixed` and the loads scaled by a
// factor in hundredths, each factor tried once.
class CapacityTrials {
public:
    CapacityTrials(const FieldTexts& shown, const DesignValues& values,
                   std::vector<FieldChange> fixed, CancelFlag cancel)
        : m_shown(shown)
        , m_values(values)
        , m_changes(std::move(fixed))
        , m_cancel(cancel) {
        // A DC-fed row takes its current from its requirement: the DC load is what grows.
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            const auto i = static_cast<std::size_t>(k);
            m_dc[i] = parseDcRequirement(shown[indexOf(kDcFields[i])]);
            if (m_dc[i]) {
                m_dcFed[i] = true;
                if (k < kLastSecondary && lastRowTaken(m_dc[i]->kind, k) == k + 1)
                    m_dcFed[i + 1] = true;
            }
        }
        m_firstCurrent = m_changes.size();
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            const auto i = static_cast<std::size_t>(k);
            m_changes.push_back({m_dc[i] ? kDcFields[i] : kCurrentFields[i], {}});
        }
    }

    // What fails at the factor, or nothing when the design holds there.
    std::optional<CapacityLimit> failsAt(int hundredths) {
        if (const auto known = m_tried.find(hundredths); known != m_tried.end())
            return known->second;
        std::vector<FieldChange> changes = m_changes;
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            const auto i = static_cast<std::size_t>(k);
            std::string& text =
                changes[m_firstCurrent + static_cast<std::size_t>(k - kFirstSecondary)].text;
            if (m_dc[i]) {
                DcRequirement more = *m_dc[i];
                more.Idc = m_dc[i]->Idc * hundredths / 100;
                text = dcRequirementText(more);
            } else if (m_dcFed[i]) {
                text = m_shown[indexOf(kCurrentFields[i])]; // sized with the row above
            } else {
                text = formatNumber(m_values.loadI[i] * hundredths / 100);
            }
        }
        // A cancelled search fails every factor left, which ends it at once.
        if (cancelled(m_cancel))
            return CapacityLimit::Rise;
        TrialRun trial = trialRun(m_shown, changes, std::nullopt, m_values.factors);
        const std::optional<CapacityLimit> fails = failure(trial);
        if (!fails && !trial.dc.empty())
            m_dcAt[hundredths] = std::move(trial.dc);
        return m_tried[hundredths] = fails;
    }

    // The answer of a search that ended with `lo` the largest factor known to hold (0:
    // none) and `hi` the smallest known not to.
    CapacityFigure figure(int lo, int hi) {
        CapacityFigure capacity;
        capacity.factor = lo / 100.0;
        capacity.P2 = m_values.P2 * lo / 100;
        capacity.limitedBy = failsAt(hi).value_or(CapacityLimit::Rise);
        if (const auto found = m_dcAt.find(lo); found != m_dcAt.end())
            capacity.dc = std::move(found->second);
        return capacity;
    }

    // The answer when even the largest factor searched holds.
    CapacityFigure most() const {
        return {kCapacityMostHundredths / 100.0, m_values.P2 * kCapacityMostHundredths / 100,
                CapacityLimit::Rise};
    }

private:
    const FieldTexts& m_shown;
    const DesignValues& m_values;
    std::vector<FieldChange> m_changes; // `fixed`, then each secondary's current or DC load
    std::size_t m_firstCurrent = 0;
    CancelFlag m_cancel;
    std::array<std::optional<DcRequirement>, 9> m_dc{};
    std::array<bool, 9> m_dcFed{};
    std::map<int, std::optional<CapacityLimit>> m_tried;
    // The DC-fed rows of each factor that holds, for the one the search ends on.
    std::map<int, std::vector<DcSecondary>> m_dcAt;
};

// The largest factor of the loads for which a trial of the design with `fixed` and the
// loads scaled holds.
CapacityFigure searchCapacity(const FieldTexts& shown, const DesignValues& values,
                              std::vector<FieldChange> fixed, CancelFlag cancel) {
    CapacityTrials trials(shown, values, std::move(fixed), cancel);
    int lo = 0;   // the largest factor known to hold, in hundredths (0: none)
    int hi = 100; // the smallest known not to
    if (!trials.failsAt(100)) {
        lo = 100;
        hi = 200;
        while (hi <= kCapacityMostHundredths && !trials.failsAt(hi)) {
            lo = hi;
            hi *= 2;
        }
        if (hi > kCapacityMostHundredths) {
            hi = kCapacityMostHundredths + 1;
            if (!trials.failsAt(kCapacityMostHundredths))
                return trials.most();
        }
    } else {
        for (int down = 50; down >= 1; down /= 2) {
            if (!trials.failsAt(down)) {
                lo = down;
                break;
            }
            hi = down;
        }
    }
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (trials.failsAt(mid))
            hi = mid;
        else
            lo = mid;
    }
    return trials.figure(lo, hi);
}

// The figure searchCapacity ends on at `hundredths`, from the trials it ends with: the
// factor itself, which holds, and one hundredth above, which fails; none when the design
// does not do so there.
std::optional<CapacityFigure> figureAt(const FieldTexts& shown, const DesignValues& values,
                                       std::vector<FieldChange> fixed, int hundredths) {
    if (hundredths < 0 || hundredths > kCapacityMostHundredths)
        return std::nullopt;
    CapacityTrials trials(shown, values, std::move(fixed), nullptr);
    if (hundredths == kCapacityMostHundredths)
        return trials.failsAt(hundredths) ? std::nullopt : std::optional(trials.most());
    if ((hundredths > 0 && trials.failsAt(hundredths)) || !trials.failsAt(hundredths + 1))
        return std::nullopt;
    return trials.figure(hundredths, hundredths + 1);
}

// The core as the run had it, given; the turns as the run left them.
std::vector<FieldChange> asWoundChanges(const FieldTexts& shown, const DesignValues& values) {
    return {{Field::chkCore, "1"},
            {Field::TxtEI, formatNumber(values.EI)},
            {Field::txtH, shown[indexOf(Field::txtH)]},
            {Field::txtW1, shown[indexOf(Field::txtW1)]}};
}

// Rewound, every wire is chosen again.
std::vector<FieldChange> rewoundChanges(const FieldTexts& shown, const DesignValues& values) {
    std::vector<FieldChange> changes = asWoundChanges(shown, values);
    for (int k = kPrimary; k <= kLastSecondary; ++k)
        changes.push_back({kDiameterFields[static_cast<std::size_t>(k)], "0"});
    return changes;
}

} // namespace

Capacity designCapacity(const FieldTexts& shown, const DesignValues& values, CancelFlag cancel) {
    // As wound, the wires and strands are the ones the run left in the fields.
    Capacity capacity;
    capacity.asWound = searchCapacity(shown, values, asWoundChanges(shown, values), cancel);
    capacity.rewound = searchCapacity(shown, values, rewoundChanges(shown, values), cancel);
    return capacity;
}

std::optional<Capacity> capacityAt(const FieldTexts& shown, const DesignValues& values,
                                   int asWoundHundredths, int rewoundHundredths) {
    std::optional<CapacityFigure> asWound =
        figureAt(shown, values, asWoundChanges(shown, values), asWoundHundredths);
    if (!asWound)
        return std::nullopt;
    std::optional<CapacityFigure> rewound =
        figureAt(shown, values, rewoundChanges(shown, values), rewoundHundredths);
    if (!rewound)
        return std::nullopt;
    return Capacity{std::move(*asWound), std::move(*rewound)};
}

int capacityHundredths(const CapacityFigure& figure) {
    return static_cast<int>(std::lround(figure.factor * 100));
}

} // namespace eidesign
