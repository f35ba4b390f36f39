#pragma once

#include <optional>

namespace core {

// Why a figure of the dosage-gas section cannot be computed. Each reason is shown in words, never
// as a number.
enum class Unavailable {
    NoRealDosage,        // a dosage flow below zero (none solved) or a dosage gas outside 0 to 100 % O2
    ZeroFlow,            // a dosage flow of zero: the gas would last for ever
    ReserveNotBelowFill, // nothing usable between fill and reserve pressure
    NoPo2,               // no inspired pO2 at the maximum depth ("Err" on screen)
    Po2AboveTable,       // an inspired pO2 above 1.6 bar, where the CNS table has no limit
    OutsideRange,        // an input outside what is computed: a negative volume, reserve or dive time,
                         // a pressure above 300 bar or a temperature outside -5 to 45 °C
    LoopNotSupplied,     // active: the flow does not exceed the highest O2 consumption, the loop is not fed
};

// A computed figure, or the reason it cannot be computed.
template <class T>
class Figure {
public:
    Figure(T value) : m_value(value) {}
    Figure(Unavailable reason) : m_reason(reason) {}

    bool available() const { return m_value.has_value(); }
    // Only where available().
    const T& value() const { return *m_value; }
    // Only where !available().
    Unavailable reason() const { return m_reason; }

    bool operator==(const Figure& other) const
    {
        return available() == other.available()
               && (available() ? value() == other.value() : reason() == other.reason());
    }

private:
    std::optional<T> m_value;
    Unavailable m_reason = Unavailable::OutsideRange;
};

} // namespace core
