/*
 * Turns the handler names that items carry into calls made slightly later on a component that
 * survives scene changes. The general set runs on a helper created at launch, the shop set on its
 * own singleton. RunHandlerOnce chooses between them by looking in the shop set first.
 * CallItemMethod uses the helper, so FirstInitialize must have run before it.
 */
#include "game/economy/items/item_to_method_manager.h"

#include "engine/scene/phase.h"
#include "game/economy/items/grant_handlers.h"

namespace {

using GrantHandlers::Set;

// An unknown name ends in a warning only; the caller gets no sign of it.
void RunSoon(Component& runner, const std::string& methodName, Set set) {
    if (const GrantHandlers::Handler handler = GrantHandlers::Find(methodName, set)) {
        runner.CallAfter(0, handler);
    } else {
        Log::Warning("{} has no grant handler named {}", runner.GetType().name, methodName);
    }
}

}  // namespace

ON_PHASE(Launch) { ItemToMethodManager::FirstInitialize(); }

DEFINE_TYPE(ItemToMethodManagerCallBackHelper) {}

void ItemToMethodManagerCallBackHelper::InvokeMethodByName(const std::string& methodName) {
    RunSoon(*this, methodName, Set::General);
}

DEFINE_TYPE(ItemToMethodManagerIAP) {}

void ItemToMethodManagerIAP::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // A grant that is still pending must not go with the scene.
    if (!IsCopy()) Node()->KeepAcrossScenes();
}

void ItemToMethodManagerIAP::InvokeMethodByName(const std::string& methodName) {
    RunSoon(*this, methodName, Set::Shop);
}

DEFINE_TYPE(ItemToMethodManager) { OPERATION(RunHandlerOnce); }

void ItemToMethodManager::FirstInitialize() {
    const Ref<ItemToMethodManager> manager = Instance();
    // The flag is set and tested in one step, so a repeated call leaves before it creates a second
    // host.
    if (std::exchange(manager->_isInitialized, true)) return;
    const Ref<SceneNode> host = SceneNode::Create("ItemToMethodManager Callback Helper");
    host->KeepAcrossScenes();
    manager->helper = host->Add<ItemToMethodManagerCallBackHelper>();
}

void ItemToMethodManager::CallItemMethod(const std::string& methodName) {
    // Names of up to two characters count as no handler and are dropped without a warning.
    if (methodName.size() > 2) helper->InvokeMethodByName(methodName);
}

void ItemToMethodManager::RunHandlerOnce(const std::string& methodName) {
    if (GrantHandlers::Find(methodName, Set::Shop)) {
        ItemToMethodManagerIAP::Instance()->InvokeMethodByName(methodName);
    } else {
        Instance()->CallItemMethod(methodName);
    }
}
