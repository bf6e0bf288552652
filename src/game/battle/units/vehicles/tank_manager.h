#pragma once

#include "engine/base/random.h"
#include "game/core/singleton.h"

namespace ExtraManagers {

/// The scenery that tanks shoot at for show.
class TankManager : public AutoCleanupSingleton<TankManager> {
    DECLARE_TYPE(TankManager, AutoCleanupSingleton<TankManager>);

public:
    Ref<SceneNode> RandomFakeTarget() const { return Random::Pick(fakeTankTarget); }

private:
    std::vector<Ref<SceneNode>> fakeTankTarget;
};

}  // namespace ExtraManagers
