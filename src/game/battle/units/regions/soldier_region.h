#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

/// What the regions of both sides share: the areas beside them, and a count of the soldiers who chose them.
template <class Area>
class SoldierRegion : public Component {
public:
    int32_t SoldierCount() const { return _currentSoldierCount; }
    bool IsAvailable() const { return _currentSoldierCount < desiredSoldierCount; }
    int32_t UnDesiredSoldierCount() const { return std::max(_currentSoldierCount - desiredSoldierCount, 0); }
    const std::vector<Ref<Area>>& Areas() const { return areas; }
    Ref<Area> RandomArea() const { return Random::Pick(areas); }

    void SoldierJoinedRegion() { ++_currentSoldierCount; }
    template <class Soldier>
    void SoldierLeftRegion(Soldier* soldier, Ref<Area> area) {
        --_currentSoldierCount;
        if (area) area->SoldierLeft(soldier);
    }

protected:
    void OnCreate() override {
        const Ref<SceneNode> parent = Node()->Parent();
        if (!parent) return;
        for (const Ref<SceneNode>& sibling : parent->Children()) {
            if (const Ref<Area> area = sibling->template Get<Area>()) areas.push_back(area);
        }
    }

    /// Empty when no area fits.
    template <class Fits>
    Ref<Area> RandomAreaThat(Fits fits) const {
        std::vector<Ref<Area>> fitting;
        std::ranges::copy_if(areas, std::back_inserter(fitting), [&](const Ref<Area>& area) { return fits(*area); });
        return fitting.empty() ? Ref<Area>() : Random::Pick(fitting);
    }

    /// Sends about half of the surplus away: it shrinks as the count of those asked grows.
    template <class CanMove>
    void ShedSurplus(CanMove canMove, Log::Level ifNobodyIsThere) {
        for (int32_t asked = 0; asked < UnDesiredSoldierCount(); ++asked) {
            const Ref<Area> area = RandomAreaWithTroops();
            if (!area) return Log::Write(ifNobodyIsThere, "Somethings Wrong");
            const auto soldier = area->RandomSoldier();
            if (canMove(*soldier)) soldier->ChangeRegion(true);
        }
    }

    int32_t _currentSoldierCount = 0;
    int32_t desiredSoldierCount = 0;
    std::vector<Ref<Area>> areas;

private:
    Ref<Area> RandomAreaWithTroops() const {
        const size_t start = static_cast<size_t>(Random::Range(0, Count(areas)));
        for (size_t step = 0; step < areas.size(); ++step) {
            const Ref<Area> area = areas[(start + step) % areas.size()];
            if (area->TroopCount() > 0) return area;
        }
        return {};
    }
};

/// One run of the rebalancing check: it thins out the region under the cursor, and moves the cursor on.
template <class Region>
void RebalanceNextRegion(const std::vector<Ref<Region>>& regions, int32_t& cursor) {
    if (regions.empty()) return;
    regions.at(static_cast<size_t>(cursor))->Rebalance();
    cursor = (cursor + 1) % Count(regions);
}
