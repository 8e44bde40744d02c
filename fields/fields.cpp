#include "fields/fields.h"

#include <cstdint>

namespace eidesign {
namespace {

constexpr std::array<std::string_view, kFieldCount> kNames{{
#define EIDESIGN_FIELD_NAME(name, startup) #name,
    EIDESIGN_FIELDS(EIDESIGN_FIELD_NAME)
#undef EIDESIGN_FIELD_NAME
}};

// Field names by an open-addressed hash table: the command line looks up a
// name for every field a batch line sets, and comparing with the 53 names one
// by one costs more than parsing the rest of the line.
class FieldIndex {
public:
    FieldIndex() {
        for (Field field : kAllFields) {
            std::size_t slot = hash(kNames[indexOf(field)]);
            while (m_slots[slot] != 0)
                slot = (slot + 1) % kSlots;
            m_slots[slot] = static_cast<unsigned char>(indexOf(field) + 1);
        }
    }

    std::optional<Field> find(std::string_view name) const {
        for (std::size_t slot = hash(name); m_slots[slot] != 0; slot = (slot + 1) % kSlots) {
            const Field field = kAllFields[m_slots[slot] - 1U];
            if (kNames[indexOf(field)] == name)
                return field;
        }
        return std::nullopt;
    }

private:
    // A power of two well above twice the number of fields keeps the probes short.
    static constexpr std::size_t kSlots = 256;

    static std::size_t hash(std::string_view name) {
        // FNV-1a, 32 bits.
        std::uint32_t h = 2166136261U;
        for (const char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619U;
        }
        return h % kSlots;
    }

    std::array<unsigned char, kSlots> m_slots{};
};

} // namespace

std::string_view controlName(Field field) {
    return kNames[indexOf(field)];
}

std::optional<Field> fieldByName(std::string_view name) {
    static const FieldIndex index;
    return index.find(name);
}

} // namespace eidesign
