/*
 * Declares the single access point to a scene's ally regions and its count of allies. Permanent
 * and temporary regions are kept in separate lists, because only the permanent ones are
 * rebalanced.
 */
#pragma once

#include "game/battle/units/allies/ally_pipeline_manager.h"

class AlliedController;
class NavAllyRegion;

/// A scene's own list of ally regions, which it thins out in turn, and its reserve of route allies.
class NavAllySingleton : public Component, public HasInstance<NavAllySingleton> {
    DECLARE_TYPE(NavAllySingleton, Component);

public:
    using Regions = std::vector<Ref<NavAllyRegion>>;

    void AddAllyRegion(Ref<NavAllyRegion> region) { _allyRegions.push_back(region); }
    void AddTemporaryAllyRegion(Ref<NavAllyRegion> region) { _temporaryAllyRegions.push_back(region); }
    Regions AllRegions() const;
    // A reference to the live list: adding a region can invalidate iterators into it, unlike the
    // copy from AllRegions.
    const Regions& FlexableRegions() const { return _allyRegions; }
    int32_t TotalAllyCount() const;
    void CheckCurrentAllyRegion();
    void SendRandomAllyToFront();
    // Only raises the number that SpawnedAllyCount reports; no soldier is created here.
    void SummonAlly() { ++spawnedAllyCount; }
    int32_t SpawnedAllyCount() const { return spawnedAllyCount; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<AllyPipelineManager::AllyPack> allyPipeline;
    bool sendButton = false;
    std::vector<Ref<AlliedController>> backAllySoldiers;
    // Set in OnStart and used up by SendRandomAllyToFront.
    int32_t _allyCountRemaining = 0;
    int32_t spawnedAllyCount = 0;
    Regions _allyRegions, _temporaryAllyRegions;
    int32_t _currentIndex = 0;
};
