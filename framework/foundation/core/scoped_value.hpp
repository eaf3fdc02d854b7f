#pragma once

#include <type_traits>
#include <utility>

namespace qel {

/// Gives a variable a value until the end of the scope.
template <class Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, std::type_identity_t<Value> value)
        : variable(variable), saved(std::exchange(variable, std::move(value)))
    {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable = std::move(saved); }

private:
    Value& variable;
    Value saved;
};

} // namespace qel
