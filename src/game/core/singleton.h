#pragma once

#include "engine/scene/scenes.h"
#include "game/core/logged_behaviour.h"

/// The steps of the singleton kinds that do not depend on the type.
namespace SingletonSteps {
void ReportMissing(const Type& type);
Ref<SceneNode> CreateHost(const Type& type);
void RemoveCopy(Component& copy);
SharedRecord LoadOnlyAsset(const Type& type);
}  // namespace SingletonSteps

/// A component that a scene must place: `Instance()` finds it and never creates it.
template <class T>
class Singleton : public LoggedBehaviour {
public:
    /// Empty when the scene has none.
    static Ref<T> Instance() {
        if (!*_instance) _instance = Scenes::Find<T>();
        if (!*_instance) SingletonSteps::ReportMissing(TypeOf<T>());
        return *_instance;
    }

private:
    static inline PerRun<Ref<T>> _instance;
};

/// A component that is there whenever it is asked for: `Instance()` finds it or creates it, and a later copy goes.
template <class T>
class AutoCleanupSingleton : public LoggedBehaviour {
public:
    static Ref<T> Instance() {
        if (!*_instance) _instance = Scenes::Find<T>();
        if (!*_instance) _instance = SingletonSteps::CreateHost(TypeOf<T>())->template Add<T>();
        return *_instance;
    }
    /// Never searches or creates, so it is safe while a scene closes.
    static bool InstanceExists() { return static_cast<bool>(*_instance); }

protected:
    /// An override runs this first.
    void OnCreate() override {
        if (IsCopy()) SingletonSteps::RemoveCopy(*this);
    }
    /// Another live component is the instance.
    bool IsCopy() const { return InstanceExists() && *_instance != this; }
    static void SetInstance(Ref<T> instance) { _instance = instance; }

private:
    static inline PerRun<Ref<T>> _instance;
};

/// A manager whose state outlives scenes: the one asset of its type in ScriptObjects/ScriptableSingletons.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// Empty, with an error in the log, unless there is exactly one such asset.
    static Ref<T> Instance() {
        if (!*_instance) _instance = SingletonSteps::LoadOnlyAsset(TypeOf<T>()).template As<T>();
        return _instance->get();
    }

private:
    static inline PerRun<std::shared_ptr<T>> _instance;
};
