/*
 * Declares the singleton through which other code floats texts; the template and the duration are
 * shared by all the texts it makes.
 */
#pragma once

#include "engine/scene/node_template.h"
#include "game/core/singleton.h"

/// Floats a short text over a target.
class FloatingTextManager : public AutoCleanupSingleton<FloatingTextManager> {
    DECLARE_TYPE(FloatingTextManager, AutoCleanupSingleton<FloatingTextManager>);

public:
    void SummonText(const std::string& content, Ref<SceneNode> target);

private:
    Template textTemplate;
    float textDuration = 1;
};
