#include "platform/random/Random.h"

namespace platform {

SeededRandom::SeededRandom() : m_engine(std::random_device{}()) {}

// The top 53 bits of one draw, scaled into [0, 1); never 1.
double SeededRandom::next() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

double ScriptedRandom::next() {
    if (m_values.empty()) {
        return 0.0;
    }
    const double value = m_values[m_next];
    m_next = (m_next + 1) % m_values.size();
    return value;
}

} // namespace platform
