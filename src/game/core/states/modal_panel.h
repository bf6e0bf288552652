#pragma once

#include "engine/scene/component.h"

/// A panel that shows a countdown in whole seconds.
class ICountdownDisplayer {
public:
    virtual void DisplayCountdown(int32_t seconds) = 0;

protected:
    virtual ~ICountdownDisplayer() = default;
};

namespace UI {

/// The panel that a gameplay state shows while it is current.
class ModalPanel : public Component {
    DECLARE_TYPE(ModalPanel, Component);

public:
    void ShowModal() { Node()->SetActive(true); }
    void HideModal() { Node()->SetActive(false); }
    /// Runs each time the panel is shown.
    virtual void PullData() {}

protected:
    void OnEnable() override { PullData(); }
};

}  // namespace UI
