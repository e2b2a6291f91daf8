/*
 * Fills the engine's resource table with the templates of popups, views, the toast and effects.
 * RegisterResources pairs one path with the result of one template function at a time, and leaves
 * the tutorial popups to their own function at the end. Whoever loads one of these afterwards
 * needs only the path, so the registration has to come before the first such load.
 */
#include "game/shell/ResourceTable.h"

#include "game/cosmetics/AvatarPopup.h"
#include "game/cosmetics/GalleryPopup.h"
#include "game/cosmetics/GalleryView.h"
#include "game/cosmetics/OutfitPopup.h"
#include "game/cosmetics/ProfilePopup.h"
#include "game/progression/ChestPopup.h"
#include "game/progression/DailyPopup.h"
#include "game/progression/DailyRewardPopup.h"
#include "game/progression/DailyTaskPopup.h"
#include "game/progression/RewardCollectPopup.h"
#include "game/shell/flow/NoInternetView.h"
#include "game/shell/popup/HeartRestorePopup.h"
#include "game/shell/popup/QuitPopup.h"
#include "game/shell/popup/Rating.h"
#include "game/shell/popup/SettingPopup.h"
#include "game/shell/popup/Toast.h"
#include "game/stage/AddTimePopup.h"
#include "game/stage/Booster3Effect.h"
#include "game/stage/BuyBoosterPopup.h"
#include "game/stage/ChangeLevelPopup.h"
#include "game/stage/ItemShipperUI.h"
#include "game/stage/LosePopup.h"
#include "game/stage/ShipperQueueManager.h"
#include "game/stage/TutorialPopup.h"
#include "game/stage/WinPopup.h"
#include "platform/resources/Resources.h"

using engine::Resources;

void RegisterResources() {
    // This path is plain text, so the code that loads the toast must spell it the same way; the
    // compiler does not tie the two together.
    Resources::RegisterTemplate("UI/Toast", ToastTemplate());
    // Where a class has a RESOURCE_PATH, the constant is used here, so a path changed in the class
    // changes in the table too.
    Resources::RegisterTemplate(Rating::RESOURCE_PATH, RatingTemplate());
    // Each template function runs here, as an argument of the registration, and not when its path
    // is first loaded.
    Resources::RegisterTemplate("Popup/Win", WinPopupTemplate());
    Resources::RegisterTemplate("Popup/Lose", LosePopupTemplate());
    Resources::RegisterTemplate("Popup/AddTime", AddTimePopupTemplate());
    Resources::RegisterTemplate("Popup/ChangeLevel", ChangeLevelPopupTemplate());
    Resources::RegisterTemplate(HeartRestorePopup::RESOURCE_PATH, HeartRestorePopupTemplate());
    // The two shipper templates also go by literal paths, so renaming one means changing its users
    // by hand.
    Resources::RegisterTemplate("UI/ItemShipper", ItemShipperUITemplate());
    Resources::RegisterTemplate("UI/ShipperQueue", ShipperQueueTemplate());
    Resources::RegisterTemplate(RewardCollectPopup::RESOURCE_PATH, RewardCollectPopupTemplate());
    Resources::RegisterTemplate(ChestPopup::RESOURCE_PATH, ChestPopupTemplate());
    Resources::RegisterTemplate(BuyBoosterPopup::RESOURCE_PATH, BuyBoosterPopupTemplate());
    Resources::RegisterTemplate(Booster3Effect::RESOURCE_PATH, Booster3EffectTemplate());
    Resources::RegisterTemplate(DailyPopup::RESOURCE_PATH, DailyPopupTemplate());
    Resources::RegisterTemplate(DailyRewardPopup::RESOURCE_PATH, DailyRewardPopupTemplate());
    Resources::RegisterTemplate(DailyTaskPopup::RESOURCE_PATH, DailyTaskPopupTemplate());
    Resources::RegisterTemplate(SettingPopup::RESOURCE_PATH, SettingPopupTemplate());
    Resources::RegisterTemplate(QuitPopup::RESOURCE_PATH, QuitPopupTemplate());
    Resources::RegisterTemplate(NoInternetView::RESOURCE_PATH, NoInternetViewTemplate());
    Resources::RegisterTemplate(GalleryView::RESOURCE_PATH, GalleryViewTemplate());
    Resources::RegisterTemplate(GalleryPopup::RESOURCE_PATH, GalleryPopupTemplate());
    Resources::RegisterTemplate(OutfitPopup::RESOURCE_PATH, OutfitPopupTemplate());
    Resources::RegisterTemplate(ProfilePopup::RESOURCE_PATH, ProfilePopupTemplate());
    Resources::RegisterTemplate(AvatarPopup::RESOURCE_PATH, AvatarPopupTemplate());
    // Tutorial popups are registered by the function that comes with TutorialPopup.h, so their
    // paths do not appear in this list.
    RegisterTutorialPopups();
}
