#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

/// A fixed set of points for soldiers to stand on, no two on the same.
class StandingArea : public Component {
    DECLARE_TYPE(StandingArea, Component);

public:
    enum class AreaShape { Circle, Rectangle };

    bool IsFull() const { return _occupiedPoints.size() >= pointVectors.size(); }
    int32_t TroopCount() const { return Count(_occupiedPoints); }
    Vec3 RandomPoint() const { return Node()->Position() + Random::Pick(pointVectors); }

    void GenerateCircles();
    void GenerateCircleAreaPoints(int32_t num, float radius);
    void GenerateRectangleAreaPoints();
    void GetPointsDown();

    /// Offsets along the world's axes. An area that content gives none lays out its own when the scene starts.
    std::vector<Vec3> pointVectors;

protected:
    struct Rings {
        float spacing;
        float outerPointsPerMetre;
        int32_t fewerPerRing;
    };

    StandingArea(Rings rings, float radius) : rings(rings), areaRadius(radius) {}
    /// Only for an area that is not full.
    Vec3 TakePoint();

    std::vector<int32_t> _occupiedPoints;

private:
    void OnStart() override;
    void KeepWalkablePoints();

    Rings rings;
    AreaShape shape = AreaShape::Circle;
    float width = 2;
    float height = 2;
    float pointDistance = 1.2f;
    float areaRadius;
};

/// A standing area that knows which soldier holds each of its taken points.
template <class Soldier>
class StandingAreaOf : public StandingArea {
public:
    Ref<Soldier> RandomSoldier() const { return Random::Pick(_troops); }

    /// Only for an area that is not full; gives the soldier's point.
    Vec3 SoldierRegister(Ref<Soldier> soldier) {
        _troops.push_back(soldier);
        return TakePoint();
    }

    void SoldierLeft(Ref<Soldier> soldier) {
        const auto found = std::find(_troops.begin(), _troops.end(), soldier);
        if (found == _troops.end()) return;
        _occupiedPoints.erase(_occupiedPoints.begin() + (found - _troops.begin()));
        _troops.erase(found);
    }

protected:
    using StandingArea::StandingArea;

private:
    std::vector<Ref<Soldier>> _troops;
};
