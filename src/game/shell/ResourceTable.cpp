#include "game/shell/ResourceTable.h"

#include "game/shell/popup/Rating.h"
#include "game/shell/popup/Toast.h"
#include "platform/resources/Resources.h"

using engine::Resources;

void RegisterResources() {
    Resources::RegisterTemplate("UI/Toast", ToastTemplate());
    Resources::RegisterTemplate(Rating::RESOURCE_PATH, RatingTemplate());
}
