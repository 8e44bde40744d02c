#pragma once

// The one shape of a result that can fail with a reason, used across the core:
// a value, or the reason there is none (a RunStop, a DesignFileProblem, the
// system's words for a failed write). std::expected would do, but g++ 12 has
// it only under C++23 and clang 14 and emscripten's libc++ not at all.

#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>

namespace eidesign {

/// A reason in place of a value, for an Expected whose value and reason share a type.
template <class E>
struct Unexpected {
    E reason;
};

/// The reason wrapped so that it cannot be taken for a value.
template <class E>
Unexpected<std::decay_t<E>> unexpected(E&& reason) {
    return {std::forward<E>(reason)};
}

/// A value of type T, or the reason of type E why there is none. T must be default
/// constructible: a failure holds a default T beside its reason, so that a success costs no
/// more than the value and an empty optional reason (the run reads two dozen numbers).
template <class T, class E>
class [[nodiscard]] Expected {
public:
    /// A value.
    Expected(T value)
        : m_value(std::move(value)) {}
    /// A reason; from the reason's own type when it cannot be taken for a value.
    Expected(E reason) requires(!std::is_same_v<T, E>)
        : m_reason(std::move(reason)) {}
    /// A reason, whatever the types.
    Expected(Unexpected<E> reason)
        : m_reason(std::move(reason.reason)) {}

    /// Whether there is a value.
    bool hasValue() const { return !m_reason.has_value(); }
    explicit operator bool() const { return hasValue(); }

    /// The value; only when there is one.
    const T& value() const& {
        assert(hasValue());
        return m_value;
    }
    T& value() & {
        assert(hasValue());
        return m_value;
    }
    T&& value() && {
        assert(hasValue());
        return std::move(m_value);
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    /// The reason; only when there is no value.
    const E& error() const& {
        assert(!hasValue());
        return *m_reason;
    }
    E&& error() && {
        assert(!hasValue());
        return std::move(*m_reason);
    }

private:
    T m_value{};
    std::optional<E> m_reason;
};

/// Success without a value, or the reason of type E for the failure.
template <class E>
class [[nodiscard]] Expected<void, E> {
public:
    /// Success.
    Expected() = default;
    /// A failure for this reason.
    Expected(E reason)
        : m_reason(std::move(reason)) {}
    Expected(Unexpected<E> reason)
        : m_reason(std::move(reason.reason)) {}

    /// Whether it succeeded.
    bool hasValue() const { return !m_reason; }
    explicit operator bool() const { return hasValue(); }

    /// The reason; only for a failure.
    const E& error() const& {
        assert(m_reason);
        return *m_reason;
    }
    E&& error() && {
        assert(m_reason);
        return std::move(*m_reason);
    }

private:
    std::optional<E> m_reason;
};

} // namespace eidesign
