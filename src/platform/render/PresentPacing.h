#pragma once

namespace engine {

// Whether presents really wait for the display, judged from how long they took: a renderer may
// be granted vsync and return at once (SDL's software one, some drivers under a virtual
// display), and a loop that trusted it would draw as fast as it can. Presents that wait take
// most of a display frame; presents that do not take a copy's time.
class PresentPacing {
  public:
    // A present that took that many seconds.
    void Record(double seconds) {
        _average = _count == 0 ? seconds : _average + (seconds - _average) * kWeight;
        if (_count < kSettled) ++_count;
    }
    // Presents of late took at least half a display frame of `period` seconds. Until a few
    // have been seen, they are taken not to wait: the loop then keeps the pace itself.
    bool Waits(double period) const { return _count >= kSettled && _average >= period / 2; }

  private:
    static constexpr double kWeight = 0.125;
    static constexpr int kSettled = 8;
    double _average = 0;
    int _count = 0;
};

}  // namespace engine
