#include "game/ui/loot/cloud_data.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(CloudData) {}

void CloudData::InitializePopup(std::shared_ptr<GameData> data, std::shared_ptr<GameData> currentData) {
    cloudSaveData = std::move(data);
    currentSaveData = std::move(currentData);
}

}  // namespace UI::MainScreen::Popups
