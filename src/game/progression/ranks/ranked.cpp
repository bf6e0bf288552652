/*
 * Registers the rank records and assets with the type system, mirrors a rank into the preferences,
 * shortens numbers for display and finds insignia by name.
 */
#include "game/progression/ranks/ranked.h"

#include "engine/render/picture.h"
#include "platform/storage/preferences.h"

DEFINE_TYPE(Ranked) {
    FIELD(_name);
    FIELD(_levelNo);
    FIELD(_maxXp);
    FIELD(_minXp);
    FIELD(_currentXp);
    FIELD(_oldXp);
}

DEFINE_TYPE(RankedSaveData) { FIELD(rankedSaveState); }

DEFINE_TYPE(RankImages) { FIELD(Images).Required(); }

namespace Managers {
DEFINE_TYPE(RankedDataBase) { FIELD(RankedData).Required(); }
}  // namespace Managers

// _minXp and _oldXp keep the values they had, and neither goes into the preferences.
void Ranked::Setdata(const std::string& name, int32_t maxXp, int32_t levelNo, int32_t currentXp) {
    _name = name;
    _maxXp = maxXp;
    _levelNo = levelNo;
    _currentXp = currentXp;

    namespace Preferences = platform::Preferences;
    Preferences::SetString("Ranked_name", name);
    Preferences::SetInt("Ranked_maxXp", maxXp);
    Preferences::SetInt("Ranked_levelNo", levelNo);
    Preferences::SetInt("Ranked_currentXp", currentXp);
    Preferences::SetString("Ranked", "true");
}

std::string Ranked::TransformValueToTextClampK(int32_t value) {
    // Integer division drops the remainder, so 12999 gives "12K".
    return value < 1000 ? std::to_string(value) : std::to_string(value / 1000) + "K";
}

std::shared_ptr<Picture> RankImages::GetImage(std::string_view imageName) const {
    // The match is exact and the first one wins, so a picture's asset name must equal the rank's
    // name.
    for (const auto& image : Images) {
        if (image->AssetName() == imageName) return image;
    }
    throw std::runtime_error("Cant Find Sprite");
}
