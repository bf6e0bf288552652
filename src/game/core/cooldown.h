#pragma once

namespace Utilities {

/// A timer that its owner steps; a new one is ready.
class Cooldown {
public:
    explicit Cooldown(float seconds = 0) : cooldown(seconds), timer(seconds) {}

    bool IsReady() const { return cooldown <= timer; }
    void Step(float deltaTime) {
        if (!IsReady()) timer += deltaTime;
    }
    void EnterCooldown() { timer = 0; }

    float cooldown;

private:
    float timer;
};

}  // namespace Utilities
