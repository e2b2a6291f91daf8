#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Uniform random numbers; seedable so that plays and tests can be repeated.
class Random {
  public:
    explicit Random(uint32_t seed = std::random_device{}()) : _engine(seed) {}
    void Seed(uint32_t seed) { _engine.seed(seed); }
    // 0 to n - 1; 0 when n is not positive.
    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(_engine); }
    // min inclusive, max exclusive, like the integer form.
    int Range(int min, int max) { return max <= min ? min : min + Below(max - min); }
    float Range(float min, float max) {
        return max <= min ? min : std::uniform_real_distribution<float>(min, max)(_engine);
    }
    float Value() { return Range(0.f, 1.f); }

  private:
    std::mt19937 _engine;
};

// The process's random source.
Random& Rng();

}  // namespace engine
