#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/online/http/http_dtos.h"

namespace VeltoHttpService {

/// Base of the service clients, whose log lines begin with their type's name.
class ServiceLoggedBehaviour : public Component {
    DECLARE_TYPE(ServiceLoggedBehaviour, Component);

public:
    void Log(std::string_view msg) const;
    void LogWarning(std::string_view msg) const;

    bool debug = true;
};

/// The one component of a service: found or made on first use, and kept across scenes with the requests on it.
///
/// Every operation of a service takes its input, then the owner with whom its callbacks are dropped, then the
/// callbacks, either of which may be absent.
template <class T>
class CleanupSingleton : public ServiceLoggedBehaviour {
public:
    static Ref<T> Instance() {
        if (!*_instance) _instance = Scenes::Find<T>();
        if (!*_instance) _instance = SceneNode::Create("Instance of" + TypeOf<T>().fullName)->template Add<T>();
        return *_instance;
    }

protected:
    void OnCreate() override {
        if (*_instance && *_instance != this) {
            ::Log::Info("[{}]: Not null, destroy", GetType().name);
            Node()->Destroy();
        }
        Node()->KeepAcrossScenes();
    }

private:
    static inline PerRun<Ref<T>> _instance;
};

}  // namespace VeltoHttpService
