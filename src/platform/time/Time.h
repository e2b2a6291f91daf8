#pragma once

#include <cstdint>

namespace engine {

// Frame time of the running engine. Scaled time stops when the time scale is 0.
class Time {
  public:
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    uint64_t FrameCount() const { return _frameCount; }
    double TimeSinceStart() const { return _time; }
    double RealtimeSinceStartup() const { return _realtime; }

    // Applied by the window loop: -1 means as fast as the display allows.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = count; }
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    void BeginFrame(float unscaledDeltaTime) {
        ++_frameCount;
        _unscaledDeltaTime = unscaledDeltaTime;
        _deltaTime = unscaledDeltaTime * _timeScale;
        _time += _deltaTime;
        _realtime += unscaledDeltaTime;
    }

  private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    uint64_t _frameCount = 0;
    double _time = 0;
    double _realtime = 0;
    int _targetFrameRate = -1;
    int _vSyncCount = 1;
    bool _multiTouch = true;
};

}  // namespace engine
