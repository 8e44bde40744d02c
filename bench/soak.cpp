// eidesign-soak [SESSIONS] [SEED]: runs random window sessions through the
// core in one process (10 million by default, seed 1) and prints sessions per
// second and the peak resident memory after each tenth of them: once the
// allocator has settled (within the first tenth) the figure must not move.
//
// A session is a fresh in-memory form, a few edits, and one to four commands
// (Calculate, Clear, or another edit) with answers to the core question at
// hand. Texts mix the values a user picks from the window's lists, other
// numbers in every written form, and hostile text: letters, commas, signs,
// blanks, UTF-8, control bytes and long runs of digits.

#include "design/calculation.h"
#include "studies/calculate.h"

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace eidesign;

namespace {

// A small fast generator with a fixed sequence on every platform (xorshift64*).
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    std::uint64_t next() {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    /// A number in [0, n).
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) {
        return items[below(N)];
    }

private:
    std::uint64_t m_state;
};

constexpr std::array<std::string_view, 12> kVoltages{"0",  "3",  "5",   "6",   "9",   "12",
                                                     "15", "24", "110", "220", "230", "380"};
constexpr std::array<std::string_view, 10> kCurrents{"0", "0.05", "0.1", "0.2", "0.5",
                                                     "1", "2",    "3",   "5",   "10"};
constexpr std::array<std::string_view, 8> kRegulations{"5",  "10", "12", "15",
                                                       "20", "25", "30", "40"};
constexpr std::array<std::string_view, 8> kWires{"0", "0", "0", "0.1", "0.3", "0.5", "1", "2.12"};
constexpr std::array<std::string_view, 6> kOthers{"0", "1", "2", "500", "1571", "6000"};
constexpr std::array<std::string_view, 16> kHostile{
    "",      " ",   "abc", "0,1",  "1,000", "1 000", "inf",          "nan",
    "-0.07", "1e9", "--1", "0x10", "1e400", "\x7f",  "\xe4\xb8\x80", "12V",
};
constexpr std::array<std::string_view, 6> kAnswers{"48", "57", "48", "x", "", " 57 "};

// A text for field: mostly what a user would type there, sometimes any number,
// sometimes something that is no number at all.
void randomText(Random& random, Field field, std::string& out) {
    out.clear();
    const std::size_t kind = random.below(16);
    if (kind < 10) {
        const std::size_t i = indexOf(field);
        if (i <= indexOf(Field::cboU8))
            out = random.pick(kVoltages);
        else if (i <= indexOf(Field::cboI12))
            out = random.pick(kCurrents);
        else if (field == Field::cboE5)
            out = random.pick(kRegulations);
        else if (field == Field::txtd00 ||
                 (i >= indexOf(Field::txtd10) && i <= indexOf(Field::txtd90)))
            out = random.pick(kWires);
        else
            out = random.pick(kOthers);
    } else if (kind < 13) {
        // Any number: digits, a point anywhere among them, an exponent and a sign by chance.
        std::string digits = std::to_string(random.next() % 100000000);
        if (random.below(2) != 0)
            digits.insert(random.below(digits.size() + 1), 1, '.');
        if (random.below(4) == 0) {
            digits += 'e';
            digits += std::to_string(static_cast<int>(random.below(40)) - 20);
        }
        if (random.below(5) == 0)
            out.push_back('-');
        out += digits;
    } else if (kind < 15) {
        out = random.pick(kHostile);
    } else {
        // Bytes of any value, now and then a long run of digits.
        const std::size_t length =
            random.below(8) == 0 ? 200 + random.below(200) : random.below(12);
        const bool digits = random.below(2) == 0;
        for (std::size_t i = 0; i < length; ++i)
            out.push_back(digits ? static_cast<char>('0' + random.below(10))
                                 : static_cast<char>(random.below(256)));
    }
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    long sessions = 10'000'000;
    std::uint64_t seed = 1;
    if (argc > 1)
        sessions = std::strtol(argv[1], nullptr, 10);
    if (argc > 2)
        seed = std::strtoull(argv[2], nullptr, 10);
    if (sessions <= 0) {
        std::fputs("usage: eidesign-soak [SESSIONS] [SEED]\n", stderr);
        return 64;
    }

    Random random(seed);
    std::array<std::string_view, 4> answers{};
    std::size_t answerCount = 0;
    std::size_t nextAnswer = 0;
    std::string text;
    long runs = 0;
    long completed = 0;
    std::array<long, 10> peaks{};
    std::size_t tenths = 0;
    const auto start = std::chrono::steady_clock::now();

    for (long s = 0; s < sessions; ++s) {
        InMemoryFields fields;
        answerCount = random.below(3);
        for (std::size_t i = 0; i < answerCount; ++i)
            answers[i] = random.pick(kAnswers);
        nextAnswer = 0;
        fields.setAskHandler([&](std::string_view) -> std::optional<std::string> {
            if (nextAnswer == answerCount)
                return std::nullopt;
            return std::string(answers[nextAnswer++]);
        });

        for (std::size_t edits = random.below(5); edits > 0; --edits) {
            const Field field = kAllFields[random.below(kFieldCount)];
            randomText(random, field, text);
            fields.setText(field, text);
        }
        for (std::size_t commands = 1 + random.below(4); commands > 0; --commands) {
            const std::size_t command = random.below(8);
            if (command < 5 || commands == 1) {
                ++runs;
                if (calculate(fields).completed())
                    ++completed;
            } else if (command == 5) {
                clearFields(fields);
            } else {
                const Field field = kAllFields[random.below(kFieldCount)];
                randomText(random, field, text);
                fields.setText(field, text);
            }
        }
        if (tenths < peaks.size() && s + 1 == sessions * static_cast<long>(tenths + 1) / 10)
            peaks[tenths++] = peakResidentKilobytes();
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld sessions (seed %llu), %ld Calculates, %ld of them completed\n", sessions,
                static_cast<unsigned long long>(seed), runs, completed);
    std::printf("%.0f sessions/s (%.2f s)\n", static_cast<double>(sessions) / seconds, seconds);
    std::printf("peak resident memory after each tenth of the sessions, KiB:");
    for (std::size_t i = 0; i < tenths; ++i)
        std::printf(" %ld", peaks[i]);
    std::printf("\n");
    return 0;
}
