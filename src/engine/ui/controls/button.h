#pragma once

#include "engine/ui/controls/selectable.h"

/// A control that is clicked, or worked by its key while a pointer could reach it.
class Button : public Selectable {
    DECLARE_TYPE(Button, Selectable);

public:
    /// A click from code; it does nothing unless the button is usable.
    void Click();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Binding<> onClick;
    Binding<> onDown;
    Binding<> onUp;
    /// Such as "P", "1" or "Space".
    std::string key;
    /// Tells the content check that code gives this button its work.
    bool wiredInCode = false;

private:
    friend class ButtonKeys;
    bool IsHeldByKey() const override { return heldByKey; }

    bool isDown = false;
    bool heldByKey = false;
};
