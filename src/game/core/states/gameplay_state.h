#pragma once

#include "game/core/states/modal_panel.h"

namespace States {

/// One state of the game's state machine; the game manager activates it and runs it each frame.
class GameplayState : public Component {
    DECLARE_TYPE(GameplayState, Component);

public:
    /// Refreshes the lives display; a derived state calls this from its own.
    virtual void Activate();
    virtual void Deactivate() = 0;
    virtual void UpdateState() = 0;

    void Segue(Ref<GameplayState> nextState);
    void ElapseTime();
    /// Counts `elapseTime` down, and runs `toCall` in every call in which the display shows 0.
    void TimedSegue(const std::function<void()>& toCall);
    void UpdateTimeUI(int32_t seconds);

    float elapseTime = 0;
    /// `elapseTime` rounded up.
    int32_t elapseTimeInt = 0;
    Ref<UI::ModalPanel> modalPanel;
};

/// A state of which a scene has one, reached as `T::Instance()`; a second one removes its own node.
template <class T>
class SceneState : public GameplayState, public HasInstance<T> {
protected:
    void OnCreate() override {
        if (!this->ClaimInstance()) Node()->Destroy();
    }
};

}  // namespace States
