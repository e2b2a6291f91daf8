#pragma once

#include <string>

#include "core/SingletonDontDestroy.h"
#include "platform/Engine.h"
#include "platform/routine/Routine.h"

// Gives back missing hearts as their times come due, on the device's clock, so that they also
// come back while the app is closed. Lives for the whole run.
class HeartManager : public SingletonDontDestroy<HeartManager> {
  public:
    // Real seconds between two checks for a due heart.
    static constexpr float CHECK_INTERVAL = 0.5f;

    // True while a heart checker runs in this run; there is never more than one.
    static bool IsActiveProgress();

    // One check: gives back at most one heart whose time has come. False when none was due.
    static bool CheckHeart();

    // "Max" with no heart on its way back, otherwise the time until the next one as mm:ss.
    static std::string HeartTimeText();

    // What an app start settles first: instants of an older profile turned UTC, and the heart
    // of a level the last run left unfinished.
    static void SettleAtStart();

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine CheckLoop();

    // The manager whose routine is the checker; reads empty once it is gone.
    static inline engine::Ref<HeartManager> _checker;
};
