#pragma once

#include "platform/object/Component.h"

class TutorialPopupDataSO;

// Starts a level's one-time tutorial when its stage is spawned: marks it started first, so an
// interrupted tutorial never comes back, then shows its popup and switches on its anchor.
//
// An entry that pauses the stage and has no anchor to switch on (a booster tutorial sets play
// going when it starts) resumes play itself: once its popup has closed, or at once when there
// is no popup to show.
class TutorialManager : public engine::Component {
  public:
    // The tables of the two level lists (allStages and allStages2); the same one may serve both.
    void SetData(const TutorialPopupDataSO* allStages, const TutorialPopupDataSO* allStages2);

    void ShowTutorial();

    void Awake() override;
    void OnDestroy() override;

  private:
    const TutorialPopupDataSO* ActiveData() const;
    void ResumeAfterPopup();
    static void Resume();

    const TutorialPopupDataSO* _tutorialPopupDataSO = nullptr;    // allStages2
    const TutorialPopupDataSO* _tutorialPopupDataSOTa = nullptr;  // allStages
    bool _resumeOnClose = false;
};
