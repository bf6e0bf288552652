#include "engine/ui/controls/button.h"
#include "game/progression/dialogue/dialogue_manager.h"

namespace DialogueSystem {

/// The button that finishes a line's typing, and then goes on to the next line.
class DialogueSkipButton : public Component {
    DECLARE_TYPE(DialogueSkipButton, Component);

    void OnStart() override {
        const auto manager = DialogueManager::Instance();
        if (manager->skipButton && manager->skipButton != Node()) Log::Error("2 Dialogue skip buttons exists !");
        manager->skipButton = Node();
        Get<Button>()->onClick.Subscribe(this, [manager] {
            if (manager) manager->OnClickSkipButton();
        });
        Node()->SetActive(false);
    }
};

DEFINE_TYPE(DialogueSkipButton) {}

}  // namespace DialogueSystem

/// Starts a dialogue a while after its scene starts.
class DialogueStarter : public Component {
    DECLARE_TYPE(DialogueStarter, Component);

    void OnStart() override {
        CallAfter(
            delay, [this] { DialogueSystem::DialogueManager::Instance()->StartDialogue(dialogueData); },
            "StartDialogue");
    }

    std::shared_ptr<DialogueSystem::DialogueData> dialogueData;
    float delay = 0;
};

DEFINE_TYPE(DialogueStarter) {
    FIELD(dialogueData).Required();
    FIELD(delay);
}
