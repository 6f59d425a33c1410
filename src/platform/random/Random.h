// The random source of the program, injectable so that tests can seed or script it.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// A pseudo-random source; seeded from the device unless a seed is given.
class SeededRandom final : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    double next() override;

private:
    std::mt19937_64 m_engine;
};

// Returns the given values in turn, then starts over; for tests that need exact draws.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override;

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

} // namespace platform
