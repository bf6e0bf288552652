#pragma once

#include "engine/scene/component.h"

class Text;

/// A popup that shows a message under a title.
class SupportErrorText : public Component {
    DECLARE_TYPE(SupportErrorText, Component);

public:
    void Close();

    Ref<Text> headerText;
    Ref<Text> errorText;
};
