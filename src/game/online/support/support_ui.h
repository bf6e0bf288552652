#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_template.h"

class InputField;
class Text;

/// The support screen: the player picks a subject, describes the problem and sees the state of earlier tickets.
class SupportUI : public Component {
    DECLARE_TYPE(SupportUI, Component);

public:
    void SendIssue();
    void GetTitleDataFromBackend();
    void GetIssueDataFromBackend();
    void ClearTexts();

private:
    void OnEnable() override;
    void OnDisable() override;

    Template supportTemplate;
    Ref<SceneNode> supportArea;
    Template issueTemplate;
    Ref<SceneNode> issueArea;
    Ref<InputField> issueDescription;
    Ref<Text> errorText;
    Color closedColor = Color::Green;
    Color waitingColor = Color::Red;
};
