// Gives a variable a value when the scope is left, even by an exception.
#pragma once

#include <cstdint>

namespace zyv {

template <class Variable>
class SetOnExit {
public:
    SetOnExit(Variable& variable, std::uint32_t value) : m_variable(variable), m_value(value) {}
    SetOnExit(const SetOnExit&) = delete;
    ~SetOnExit() { m_variable = m_value; }

private:
    Variable& m_variable;
    const std::uint32_t m_value;
};

}  // namespace zyv
