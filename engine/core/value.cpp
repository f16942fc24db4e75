/*
 * Reads a dynamic value as a concrete type, giving the fallback when the stored type does not fit;
 * only int and float convert into each other, so as_int() on a stored true gives the fallback.
 */
#include "engine/core/value.h"

namespace engine {

bool Value::as_bool(bool fallback) const {
    if (const bool* b = get_if<bool>()) return *b;
    return fallback;
}

std::int64_t Value::as_int(std::int64_t fallback) const {
    if (const auto* i = get_if<std::int64_t>()) return *i;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* d = get_if<double>()) return static_cast<std::int64_t>(*d);
    return fallback;
}

double Value::as_double(double fallback) const {
    if (const auto* d = get_if<double>()) return *d;
    if (const auto* i = get_if<std::int64_t>()) return static_cast<double>(*i);
    return fallback;
}

std::string Value::as_string(const std::string& fallback) const {
    if (const auto* s = get_if<std::string>()) return *s;
    return fallback;
}

Vec2 Value::as_vec2(Vec2 fallback) const {
    if (const auto* v = get_if<Vec2>()) return *v;
    return fallback;
}

Color Value::as_color(Color fallback) const {
    if (const auto* v = get_if<Color>()) return *v;
    return fallback;
}

Rect Value::as_rect(Rect fallback) const {
    if (const auto* v = get_if<Rect>()) return *v;
    return fallback;
}

// Returns a reference, not a copy: it points into this value, or to one static empty array shared
// by all callers.
const ValueArray& Value::as_array() const {
    static const ValueArray empty;
    if (const auto* v = get_if<ValueArray>()) return *v;
    return empty;
}

const ValueDict& Value::as_dict() const {
    static const ValueDict empty;
    if (const auto* v = get_if<ValueDict>()) return *v;
    return empty;
}

} // namespace engine
