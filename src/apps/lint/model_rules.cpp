/*
 * Bakes each loaded model, so that one that throws becomes a fault.
 */
#include "apps/lint/lint.h"
#include "engine/render/models/model.h"

LINT_RULE(ModelsCanBeBuilt) {
    for (const SharedRecord& asset : lint.assets) {
        if (const auto model = asset.As<Model>()) lint.Attempt([&] { model->Bake(); });
    }
}
