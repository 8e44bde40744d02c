#pragma once

// A brute-force reference for assessment/rectifier_model: the same circuit
// integrated in time by forward Euler in fine fixed steps, the diodes
// switched at every step, from the capacitor at its no-load voltage over as
// many half cycles as it takes to settle. It shares no code and no method
// with the model (no closed form, no roots, the maths library's sine): only
// the circuit's equations.

#include <cmath>
#include <numbers>
#include <optional>

namespace eidesign::reference {

/// What the reference measures over its last, settled half cycle.
struct SettledHalfCycle {
    double Vdc = 0;     ///< mean capacitor voltage, V
    double ripple = 0;  ///< peak-to-peak capacitor voltage, V
    double Irms = 0;    ///< RMS of the rectified charging current, A
    double Ipeak = 0;   ///< peak charging current, A
    double Icap = 0;    ///< RMS of the capacitor current i - Idc, A
    int halfCycles = 0; ///< half cycles run until settled
};

/// The rectified circuit: a peak EMF Vp behind Rs, `drops` diode drops of Vf in the path.
struct Circuit {
    double Vp = 0;
    double Rs = 0;
    double drops = 0;
    double Vf = 0;
    double C = 0;
    double Idc = 0;
    double f = 50;
};

/// The settled half cycle, or nothing if v reaches zero or does not settle.
inline std::optional<SettledHalfCycle> simulate(const Circuit& c, int stepsPerHalfCycle = 20000,
                                                int maxHalfCycles = 20000) {
    const double dt = 1 / (2 * c.f) / stepsPerHalfCycle;
    const double omega = 2 * std::numbers::pi * c.f;
    double v = c.Vp - c.drops * c.Vf;
    for (int half = 1; half <= maxHalfCycles; ++half) {
        const double vStart = v;
        double sumV = 0;
        double sumI2 = 0;
        double sumCap2 = 0;
        double vMax = v;
        double vMin = v;
        double iMax = 0;
        for (int step = 0; step < stepsPerHalfCycle; ++step) {
            const double t = step * dt;
            const double available = std::fabs(c.Vp * std::sin(omega * t)) - c.drops * c.Vf;
            const double i = available > v ? (available - v) / c.Rs : 0;
            sumV += v;
            sumI2 += i * i;
            sumCap2 += (i - c.Idc) * (i - c.Idc);
            iMax = std::fmax(iMax, i);
            v += (i - c.Idc) * dt / c.C;
            vMax = std::fmax(vMax, v);
            vMin = std::fmin(vMin, v);
            if (!(v > 0))
                return std::nullopt;
        }
        // Settled: the half cycle ends where it began to 1e-10 of the peak.
        if (std::fabs(v - vStart) < 1e-10 * c.Vp) {
            const double steps = stepsPerHalfCycle;
            return SettledHalfCycle{sumV / steps,
                                    vMax - vMin,
                                    std::sqrt(sumI2 / steps),
                                    iMax,
                                    std::sqrt(sumCap2 / steps),
                                    half};
        }
    }
    return std::nullopt;
}

} // namespace eidesign::reference
