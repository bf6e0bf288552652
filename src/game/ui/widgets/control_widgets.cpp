// Widgets that dress a button, a row of toggles or a card.
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "game/online/analytics/analytic_controls.h"

/// Lets a button's text sink while the button is held.
class ButtonText : public Component {
    DECLARE_TYPE(ButtonText, Component);

    void OnStart() override { pos = Get<UiRect>()->AnchoredPosition(); }
    void Down() { Get<UiRect>()->SetAnchoredPosition(pos + Vec2{offsetX, -offsetY}); }
    void Up() { Get<UiRect>()->SetAnchoredPosition(pos); }

    float offsetX = 0, offsetY = 0;
    Vec2 pos;
};

DEFINE_TYPE(ButtonText) {
    type.Needs<UiRect>();
    FIELD(offsetX);
    FIELD(offsetY);
    OPERATION(Down);
    OPERATION(Up);
}

/// Deals pictures to the toggles below it: one for each toggle's first child, and one for its second.
class ToggleImageProvider : public Component {
    DECLARE_TYPE(ToggleImageProvider, Component);

    void OnStart() override {
        for (size_t index = 0; const auto& toggle : Node()->GetAllInChildren<AnalyticToggle>()) {
            toggle->Node()->Child(0)->Get<Image>()->picture = defaults.at(index);
            toggle->Node()->Child(1)->Get<Image>()->picture = clickeds.at(index);
            index = (index + 1) % defaults.size();
        }
    }

    std::vector<std::shared_ptr<Picture>> defaults, clickeds;
};

DEFINE_TYPE(ToggleImageProvider) {
    FIELD(defaults).Required();
    FIELD(clickeds).Required();
}

/// Hides an image that was given no picture.
class ExtraItemInfoImageCloser : public Component {
    DECLARE_TYPE(ExtraItemInfoImageCloser, Component);

    void OnCreate() override {
        if (!_image->picture) _image->Node()->SetActive(false);
    }

    Ref<Image> _image;
};

DEFINE_TYPE(ExtraItemInfoImageCloser) { FIELD(_image).Required(); }
