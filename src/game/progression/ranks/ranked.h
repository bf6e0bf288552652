#pragma once

#include "engine/data/asset.h"

class Picture;

/// One step of the rank curve, or the rank that the player holds.
struct Ranked {
    DECLARE_RECORD(Ranked);

    /// Also copies the rank into the preferences.
    void Setdata(const std::string& name, int32_t maxXp, int32_t levelNo, int32_t currentXp);
    /// 999 stays "999", and 1999 gives "1K".
    static std::string TransformValueToTextClampK(int32_t value);

    std::string _name;
    int32_t _levelNo = 0;
    int32_t _maxXp = 0;
    int32_t _minXp = 0;
    int32_t _currentXp = 0;
    int32_t _oldXp = 0;
};

/// The player's rank as the root save record holds it.
struct RankedSaveData {
    DECLARE_RECORD(RankedSaveData);
    std::shared_ptr<Ranked> rankedSaveState;
};

/// The insignia, each named after its rank.
class RankImages : public Asset {
    DECLARE_TYPE(RankImages, Asset);

public:
    /// Throws when none has that name.
    std::shared_ptr<Picture> GetImage(std::string_view imageName) const;

    std::vector<std::shared_ptr<Picture>> Images;
};

namespace Managers {

/// The rank curve, lowest rank first.
class RankedDataBase : public Asset {
    DECLARE_TYPE(RankedDataBase, Asset);

public:
    std::vector<Ranked> RankedData;
};

}  // namespace Managers
