#pragma once

// The root of a continuous function inside a bracket, by secant steps kept
// inside it (the safeguard of T. J. Dekker's method, in "Finding a zero by
// means of successive linear interpolation", Constructive Aspects of the
// Fundamental Theorem of Algebra, Wiley 1969): each step is the secant
// through the last two points, which converges superlinearly near a simple
// root; a step that would leave the bracket halves it instead. Every step is
// a fixed sequence of IEEE operations with a fixed stopping rule, so the same
// function gives the same bits on every platform.

#include <cmath>

namespace eidesign {

/// A point of the function a root is searched for: x and f(x).
struct Sample {
    double x = 0;
    double f = 0;
};

/// Steps after which a search stops whatever its width; 1e-14 of the root takes about 6.
inline constexpr int kMaxRootSteps = 200;

/// The root of f in [low.x, high.x], where low.f < 0 <= high.f (a NaN counts as the high
/// side without a value, and is halved past). The first step is taken at `guess` when it
/// lies inside the bracket, else along the secant through both ends. The search stops at
/// the first step no longer than `relative` x |x|, and gives that step's x.
template <class F>
double findRoot(F&& f, Sample low, Sample high, double guess, double relative) {
    // The secant runs through these two, the last point first.
    Sample previous = high;
    Sample last = low;
    if (guess > low.x && guess < high.x) {
        const Sample start{guess, f(guess)};
        if (start.f == 0)
            return guess;
        // Its partner is the end on the root's other side: a first step of false position.
        if (start.f < 0) {
            low = start;
            previous = high;
        } else {
            high = start;
            previous = low;
        }
        last = start;
    }
    for (int step = 0; step < kMaxRootSteps; ++step) {
        double x = NAN;
        if (!std::isnan(last.f) && !std::isnan(previous.f) && last.f != previous.f)
            x = last.x - last.f * ((last.x - previous.x) / (last.f - previous.f));
        if (!(x > low.x && x < high.x))
            x = low.x + (high.x - low.x) / 2;
        // The ends are neighbouring doubles: nothing lies between them.
        if (!(x > low.x && x < high.x))
            return high.x;
        if (std::fabs(x - last.x) <= relative * std::fabs(x))
            return x;
        const Sample next{x, f(x)};
        if (next.f == 0)
            return x;
        if (next.f < 0)
            low = next;
        else
            high = next;
        previous = last;
        last = next;
    }
    return last.x;
}

// Steps after which a root search stops whatever its bracket: a bracket of
// pi closes to 1e-12 in at most about 120 (three steps a halving).
inline constexpr int kMaxBracketSteps = 200;

// The root of f in [low.x, high.x], low.f < 0 < high.f, by false position
// with the Illinois rule (the end kept twice running has its f halved, so
// the bracket closes from both sides: M. Dowell and P. Jarratt, BIT 11,
// 1971), and a halving whenever two steps have not halved the bracket. The
// first step is at `guess` when it lies inside. It stops once the bracket is
// no wider than `relative` x the larger end, and gives the end whose f is
// nearer zero. findRoot above stops on a short step
// instead, which a secant stalled beside the narrow spike of a stiff
// circuit's charging current (its width 1 / a) takes for convergence; this
// search only ends on a closed bracket.
/// The root of f in a bracket that closes from both sides (see above).
template <class F>
double rootInBracket(F&& f, Sample low, Sample high, double guess, double relative) {
    // The f that interpolation uses, halved by the Illinois rule.
    double lowWeight = low.f;
    double highWeight = high.f;
    int keptSide = 0; // -1: the last step moved the low end, +1: the high end
    double widthTwoStepsAgo = high.x - low.x;
    bool halve = false;
    for (int step = 0; step < kMaxBracketSteps; ++step) {
        const double width = high.x - low.x;
        if (!(width > relative * std::fmax(std::fabs(low.x), std::fabs(high.x))))
            break;
        double x = low.x + width / 2;
        if (step == 0 && guess > low.x && guess < high.x)
            x = guess;
        else if (!halve)
            x = low.x - lowWeight * (width / (highWeight - lowWeight));
        if (!(x > low.x && x < high.x))
            x = low.x + width / 2;
        // The ends are neighbouring doubles: nothing lies between them.
        if (!(x > low.x && x < high.x))
            break;
        const double fx = f(x);
        if (fx == 0)
            return x;
        if (fx < 0) {
            low = {x, fx};
            lowWeight = fx;
            if (keptSide == -1)
                highWeight = highWeight / 2;
            keptSide = -1;
        } else {
            high = {x, fx};
            highWeight = fx;
            if (keptSide == 1)
                lowWeight = lowWeight / 2;
            keptSide = 1;
        }
        halve = false;
        if (step % 2 == 1) {
            halve = high.x - low.x > widthTwoStepsAgo / 2;
            widthTwoStepsAgo = high.x - low.x;
        }
    }
    return -low.f < high.f ? low.x : high.x;
}

} // namespace eidesign
