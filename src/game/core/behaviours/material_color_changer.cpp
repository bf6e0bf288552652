/*
 * Writes the colour to the renderer; changing the field alone shows nothing until SetColor runs.
 */
#include "game/core/behaviours/material_color_changer.h"

#include "engine/render/renderer.h"

DEFINE_TYPE(MaterialColorChanger) {
    FIELD(color);
    OPERATION(SetColor);
}

void MaterialColorChanger::SetColor() { Get<Renderer>()->SetColor("_BaseColor", color); }
