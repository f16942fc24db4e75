#pragma once
// A small dynamic value for node metadata and scene fields.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {

class Value;
using ValueArray = std::vector<Value>;
using ValueDict = std::map<std::string, Value>;

class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Color, Rect,
                                 ValueArray, ValueDict>;

    /// The nil value.
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : _v(v) {}
    /// Any integer type is stored as int64 (so sizes and counts convert without casts).
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I v) : _v(static_cast<std::int64_t>(v)) {}
    /// Any floating type is stored as double.
    template <class F, std::enable_if_t<std::is_floating_point_v<F>, int> = 0>
    Value(F v) : _v(static_cast<double>(v)) {}
    Value(const char* v) : _v(std::string(v ? v : "")) {}
    Value(std::string_view v) : _v(std::string(v)) {}
    Value(std::string v) : _v(std::move(v)) {}
    Value(Vec2 v) : _v(v) {}
    Value(Color v) : _v(v) {}
    Value(Rect v) : _v(v) {}
    Value(ValueArray v) : _v(std::move(v)) {}
    Value(ValueDict v) : _v(std::move(v)) {}

    bool is_nil() const { return std::holds_alternative<std::monostate>(_v); }
    bool is_bool() const { return std::holds_alternative<bool>(_v); }
    bool is_int() const { return std::holds_alternative<std::int64_t>(_v); }
    bool is_float() const { return std::holds_alternative<double>(_v); }
    /// True for an int or a float.
    bool is_number() const { return is_int() || is_float(); }
    bool is_string() const { return std::holds_alternative<std::string>(_v); }
    bool is_vec2() const { return std::holds_alternative<Vec2>(_v); }
    bool is_color() const { return std::holds_alternative<Color>(_v); }
    bool is_rect() const { return std::holds_alternative<Rect>(_v); }
    bool is_array() const { return std::holds_alternative<ValueArray>(_v); }
    bool is_dict() const { return std::holds_alternative<ValueDict>(_v); }

    /// The bool, or `fallback` when the value is not one.
    bool as_bool(bool fallback = false) const;
    /// The integer (a float is truncated), or `fallback` when the value is not a number.
    std::int64_t as_int(std::int64_t fallback = 0) const;
    /// The number as a double (ints converted), or `fallback`.
    double as_double(double fallback = 0.0) const;
    /// The number as a float (ints converted), or `fallback`.
    float as_float(float fallback = 0.0f) const { return static_cast<float>(as_double(fallback)); }
    /// The string, or `fallback`.
    std::string as_string(const std::string& fallback = {}) const;
    Vec2 as_vec2(Vec2 fallback = {}) const;
    Color as_color(Color fallback = {}) const;
    Rect as_rect(Rect fallback = {}) const;
    /// The array (empty when the value is not one).
    const ValueArray& as_array() const;
    /// The dictionary (empty when the value is not one).
    const ValueDict& as_dict() const;

    /// Pointer to the stored T, or nullptr when the value holds another type.
    template <class T> const T* get_if() const { return std::get_if<T>(&_v); }
    template <class T> T* get_if() { return std::get_if<T>(&_v); }
    const Storage& storage() const { return _v; }

    bool operator==(const Value& o) const { return _v == o._v; }

private:
    Storage _v;
};

} // namespace engine
