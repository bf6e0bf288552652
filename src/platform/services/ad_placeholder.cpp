#include "platform/services/ad_placeholder.h"

#include "engine/ui/text.h"

namespace platform {

DEFINE_TYPE(AdPlaceholder) {
    FIELD(secondsLeft);
    FIELD(countdown).Required();
    OPERATION(Close);
}

void AdPlaceholder::OnFrame() {
    if (!paused) secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft > 0)
        ShowCountdown();
    else
        End(true);
}

void AdPlaceholder::ShowCountdown() { countdown->text = FormatNumber(std::ceil(secondsLeft)); }

void AdPlaceholder::End(bool watched) {
    // Keeps Ended from being raised twice.
    if (Node()->IsBeingDestroyed()) return;
    Node()->Destroy();
    Ended.Raise(watched);
}

}  // namespace platform
