// eidesign-number-text-check [MILLIONS] [SEED]: compares the number text
// conversion with the one it replaced (previous_number_text.cpp, the standard
// library's from_chars, to_chars, log10 and pow beyond the exact fast paths)
// on MILLIONS million rounds (100 by default, seed 1), and prints how many
// values and texts each function saw and how many came out different. Exits 1
// on the first differences, after printing up to ten of them.
//
// A round draws one double, in turn any finite bit pattern, a decimal of a
// few digits such as a user types, or a product and quotient of such decimals
// as the calculation makes, and checks: formatNumber of it, parseNumber of
// that text, formatFixed of it (0 to 6 decimals); formatSignificant (1 to 15
// digits) of the decimals and products: the same as before between 1e-6 and
// 1e6, the figures a design has; outside, where the previous one scaled by a
// power of ten beyond 10^22 with its rounding error (or overflowed), either
// the same or the correctly rounded digits; then parseNumber of a text of up to 25 digits
// with a point and an exponent anywhere up to +-400, which the general
// reading takes, and of a short text of digits, signs, points, letters and
// blanks in any order. Rounds are cut into blocks of a million, each drawn
// from its own seed, so the figures do not depend on the number of threads.

#include "bench/previous_number_text.h"
#include "text/number_text.h"

#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace eidesign;

namespace {

constexpr std::uint64_t kBlock = 1'000'000;

// splitmix64: a fixed sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed) {}

    std::uint64_t next() {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t m_state;
};

// A decimal of 1 to 6 digits with 0 to 6 of them after the point, as typed.
double typedDecimal(Random& random) {
    const auto digits = static_cast<double>(1 + random.below(999'999));
    static constexpr double kScales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    return digits / kScales[random.below(7)];
}

double drawValue(Random& random, int kind) {
    switch (kind) {
    case 0: {
        double value = 0;
        do
            value = std::bit_cast<double>(random.next());
        while (!std::isfinite(value));
        return value;
    }
    case 1:
        return random.below(4) == 0 ? -typedDecimal(random) : typedDecimal(random);
    default:
        return typedDecimal(random) * typedDecimal(random) / typedDecimal(random);
    }
}

// Up to 25 digits with a point anywhere (or none), a sign, an exponent, blanks.
std::string generalText(Random& random) {
    std::string text;
    if (random.below(8) == 0)
        text += random.below(2) ? " " : "\t";
    if (int sign = random.below(4); sign < 2)
        text += sign ? '-' : '+';
    const int digits = 1 + random.below(25);
    const int point = random.below(digits + 2) - 1; // -1: no point
    for (int i = 0; i < digits; ++i) {
        if (i == point)
            text += '.';
        text += static_cast<char>('0' + random.below(10));
    }
    if (point == digits)
        text += '.';
    if (random.below(3) != 0) {
        text += random.below(2) ? 'e' : 'E';
        if (int sign = random.below(3); sign < 2)
            text += sign ? '-' : '+';
        const int exponent = random.below(2) ? random.below(40) : random.below(401);
        text += std::to_string(exponent);
    }
    if (random.below(8) == 0)
        text += ' ';
    return text;
}

std::string shortText(Random& random) {
    static constexpr char kAlphabet[] = "0123456789.eE+- \t,x";
    std::string text;
    for (int i = random.below(13); i > 0; --i)
        text += kAlphabet[random.below(sizeof kAlphabet - 1)];
    return text;
}

std::string show(const std::optional<double>& value) {
    if (!value)
        return "nothing";
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llx)", *value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(*value)));
    return text;
}

bool same(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() &&
           (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
}

struct Counts {
    std::uint64_t written = 0, read = 0, fixed = 0, significant = 0, differences = 0;
    std::uint64_t significantOutside = 0, significantChanged = 0;
};

// value's digits rounded to `digits` significant ones from its exact binary
// value (the standard library's to_chars), written as formatNumber does.
std::string correctlyRounded(double value, int digits) {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    return previous::formatNumber(
        previous::parseNumber(std::string_view(text, written.ptr)).value_or(value));
}

struct Shared {
    std::mutex mutex;
    Counts total;
    std::vector<std::string> examples;
};

void differs(Shared& shared, Counts& counts, std::string what) {
    ++counts.differences;
    const std::lock_guard lock(shared.mutex);
    if (shared.examples.size() < 10)
        shared.examples.push_back(std::move(what));
}

void checkRead(Shared& shared, Counts& counts, const std::string& text) {
    ++counts.read;
    const std::optional<double> now = parseNumber(text);
    const std::optional<double> before = previous::parseNumber(text);
    if (!same(now, before))
        differs(shared, counts,
                "parseNumber(\"" + text + "\"): " + show(now) + ", before " + show(before));
}

void checkBlock(Shared& shared, Counts& counts, std::uint64_t seed, std::uint64_t rounds) {
    Random random(seed);
    for (std::uint64_t i = 0; i < rounds; ++i) {
        const int kind = static_cast<int>(i % 3);
        const double value = drawValue(random, kind);

        ++counts.written;
        const std::string text = formatNumber(value);
        if (text != previous::formatNumber(value))
            differs(shared, counts,
                    "formatNumber(" + show(value) + "): \"" + text + "\", before \"" +
                        previous::formatNumber(value) + "\"");
        checkRead(shared, counts, text);

        const int decimals = random.below(7);
        ++counts.fixed;
        if (formatFixed(value, decimals) != previous::formatFixed(value, decimals))
            differs(shared, counts,
                    "formatFixed(" + show(value) + ", " + std::to_string(decimals) + "): \"" +
                        formatFixed(value, decimals) + "\", before \"" +
                        previous::formatFixed(value, decimals) + "\"");

        if (kind != 0) {
            const int digits = 1 + random.below(15);
            const std::string now = formatSignificant(value, digits);
            const std::string before = previous::formatSignificant(value, digits);
            const double magnitude = std::fabs(value);
            bool right = now == before;
            if (magnitude >= 1e-6 && magnitude <= 1e6) {
                ++counts.significant;
            } else {
                ++counts.significantOutside;
                if (!right) {
                    ++counts.significantChanged;
                    right = now == correctlyRounded(value, digits);
                }
            }
            if (!right)
                differs(shared, counts,
                        "formatSignificant(" + show(value) + ", " + std::to_string(digits) +
                            "): \"" + now + "\", before \"" + before + "\"");
        }

        checkRead(shared, counts, generalText(random));
        checkRead(shared, counts, shortText(random));
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t millions = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::uint64_t rounds = millions * kBlock;

    Shared shared;
    std::atomic<std::uint64_t> nextBlock{0};
    auto work = [&] {
        Counts counts;
        for (std::uint64_t block; (block = nextBlock++) * kBlock < rounds;)
            checkBlock(shared, counts, seed * 0x100000000ULL + block, kBlock);
        const std::lock_guard lock(shared.mutex);
        shared.total.written += counts.written;
        shared.total.read += counts.read;
        shared.total.fixed += counts.fixed;
        shared.total.significant += counts.significant;
        shared.total.differences += counts.differences;
        shared.total.significantOutside += counts.significantOutside;
        shared.total.significantChanged += counts.significantChanged;
    };
    std::vector<std::thread> threads;
    const unsigned count = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();

    const Counts& total = shared.total;
    std::printf("formatNumber %llu values, parseNumber %llu texts, formatFixed %llu roundings, "
                "formatSignificant %llu roundings within 1e-6 to 1e6: %llu different\n",
                static_cast<unsigned long long>(total.written),
                static_cast<unsigned long long>(total.read),
                static_cast<unsigned long long>(total.fixed),
                static_cast<unsigned long long>(total.significant),
                static_cast<unsigned long long>(total.differences));
    std::printf("formatSignificant outside that range: %llu roundings, %llu of them now the "
                "correctly rounded digits where they were not\n",
                static_cast<unsigned long long>(total.significantOutside),
                static_cast<unsigned long long>(total.significantChanged));
    for (const std::string& example : shared.examples)
        std::printf("  %s\n", example.c_str());
    return total.differences == 0 ? 0 : 1;
}
