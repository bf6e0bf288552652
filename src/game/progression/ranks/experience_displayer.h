#pragma once

#include "engine/scene/component.h"

class Slider;
class Text;

/// Shows the rank's number and XP bar on a menu screen.
class ExperienceDisplayer : public Component {
    DECLARE_TYPE(ExperienceDisplayer, Component);

    void OnStart() override;
    void OnEnable() override;
    void Refresh();

    std::vector<Ref<Text>> levelTexts;
    std::vector<Ref<Text>> texts;
    std::vector<Ref<Slider>> sliders;
    bool _hasStarted = false;
};
