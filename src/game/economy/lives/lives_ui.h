#pragma once

#include "engine/scene/component.h"

/// The buttons that drive the lives.
class LivesUI : public Component {
    DECLARE_TYPE(LivesUI, Component);

public:
    void OnButtonConsumePressed();
    void OnButtonGiveOnePressed();
    void OnButtonAddLivePressed();
    void OnButtonFillPressed();
    void OnButtonInfinitePressed();
    void OnButtonIncreaseMaxPressed();
    void OnButtonResetPressed();
    void SendLiveAnalyseData();

private:
    /// Is told whether a life could be spent.
    Binding<bool> resultDisplay;
};
