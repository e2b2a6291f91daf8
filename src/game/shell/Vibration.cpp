/*
 * Plays a rumble through SDL when the player's setting allows it. One service is shared by all
 * callers: the first allowed buzz creates it, and SetService swaps it or, with nullptr, empties it
 * so that the next buzz creates the device's again.
 */
#include "game/shell/Vibration.h"

#include <SDL.h>

#include "game/progression/SettingData.h"
#include "platform/log/Log.h"

namespace {

std::unique_ptr<VibrationService>& Service() {
    static std::unique_ptr<VibrationService> service;
    return service;
}

}  // namespace

SdlVibrationService::SdlVibrationService() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    if (SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
    // A device that opens but cannot rumble is closed at once, so a non-null _haptic is one ready
    // to play.
    if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
        SDL_HapticClose(_haptic);
        _haptic = nullptr;
    }
}

SdlVibrationService::~SdlVibrationService() {
    if (_haptic) SDL_HapticClose(_haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlVibrationService::Vibrate(int milliseconds) {
    return _haptic && SDL_HapticRumblePlay(_haptic, 0.75f, static_cast<Uint32>(milliseconds)) == 0;
}

void Utils::Vibrate(int intensity) {
    if (!SettingData::ActiveVibrate()) return;
    std::unique_ptr<VibrationService>& service = Service();
    if (!service) service = std::make_unique<SdlVibrationService>();
    if (!service->Vibrate(intensity)) engine::Log("Devices not supported vibration");
}

void Vibration::SetService(std::unique_ptr<VibrationService> service) {
    Service() = std::move(service);
}
