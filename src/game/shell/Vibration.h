#pragma once

#include <SDL_haptic.h>

#include <memory>

// What can make the phone buzz. Vibrate reports whether the buzz was made.
class VibrationService {
  public:
    virtual ~VibrationService() = default;
    virtual bool Vibrate(int milliseconds) = 0;
};

// The device's rumble through SDL haptics; fails where the device has no haptic motor.
class SdlVibrationService : public VibrationService {
  public:
    SdlVibrationService();
    ~SdlVibrationService() override;
    bool Vibrate(int milliseconds) override;

  private:
    SDL_Haptic* _haptic = nullptr;
};

class Vibration {
  public:
    // Replaces the service (tests); nullptr goes back to the device's.
    static void SetService(std::unique_ptr<VibrationService> service);
};

namespace Utils {
// Buzzes for `intensity` milliseconds, unless vibration is off in the settings.
void Vibrate(int intensity);
}  // namespace Utils
