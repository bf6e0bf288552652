/*
 * Checks the names and wiring that the interface relies on: a button must lead somewhere and its
 * key must exist, and an icon must have a glyph in the icon font. Icons are looked up both through
 * the images in the trees and through the loaded pictures, so a picture that no image shows is
 * checked too.
 */
#include "apps/lint/lint.h"
#include "engine/input/key.h"
#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/font.h"

namespace {

void CheckIcon(Lint& lint, Location where, const std::string& icon) {
    // An empty name asks for no icon; otherwise glyph 0 counts as not found.
    if (!icon.empty() && Font::Of(FontStyle::Icons).GlyphNamed(icon) == 0)
        lint.Report(where, "there is no icon " + icon);
}

bool IsWired(const Button& button) {
    return button.wiredInCode ||
           button.onClick.WiredCount() + button.onDown.WiredCount() + button.onUp.WiredCount() > 0;
}

}  // namespace

LINT_RULE(ButtonsAreWired) {
    for (const Lint::Tree& tree : lint.trees) {
        for (const Ref<Button>& button : tree.All<Button>()) {
            const Ref<SceneNode> node = button->Node();
            // A template that is itself a button is wired by whoever uses it.
            const bool isWiredByUser = !tree.isScene && !node->Parent();
            if (!IsWired(*button) && !isWiredByUser) {
                lint.Report(node->Origin(),
                            "the button " + node->Name() + " is wired to nothing: give it onClick or wiredInCode");
            }
            if (!button->key.empty() && !KeyNamed(button->key))
                lint.Report(node->Origin(), "there is no key " + button->key);
        }
    }
}

LINT_RULE(IconsExist) {
    for (const Lint::Tree& tree : lint.trees) {
        for (const Ref<Image>& image : tree.All<Image>()) {
            // A picture takes precedence: even if its icon is empty, the image's own `icon` is not
            // looked at.
            CheckIcon(lint, image->Node()->Origin(), image->picture ? image->picture->icon : image->icon);
        }
    }
    for (const SharedRecord& asset : lint.assets) {
        if (const auto picture = asset.As<Picture>()) CheckIcon(lint, picture->Origin(), picture->icon);
    }
}
