/*
 * Holds the logging, searching and node handling that the singleton templates share, so that they
 * pass only a type. Finding and keeping the instance stays with the templates.
 */
#include "game/core/singleton.h"

void SingletonSteps::ReportMissing(const Type& type) {
    Log::Info("An instance of {} is needed in the scene, but there is none.", type.fullName);
}

// Gives a bare node; the caller adds the component and stores it as the instance.
Ref<SceneNode> SingletonSteps::CreateHost(const Type& type) {
    Log::Info("{} An Empty Singleton Instance was reached. Creating a new instance", type.name);
    return SceneNode::Create("Instance of" + type.fullName);
}

void SingletonSteps::RemoveCopy(Component& copy) {
    Log::Info("[{}]: Not null, destroy", copy.GetType().name);
    // Destruction waits for the frame's end, and until then the copy must not start.
    copy.SetEnabled(false);
    copy.Destroy();
}

SharedRecord SingletonSteps::LoadOnlyAsset(const Type& type) {
    const std::vector<SharedRecord> found = Assets::LoadAll("ScriptObjects/ScriptableSingletons", type);
    Log::Info("found scriptable singeltons: {}", found.size());
    if (found.size() == 1) return found.front();
    Log::Error("There are more than 1, or 0 {}", type.name);
    // An empty result leaves the caller's cached instance empty, so the next `Instance()` call
    // searches and logs again.
    return {};
}
