#pragma once

#include "engine/base/vector.h"
#include "engine/data/asset.h"
#include "game/core/rect_transform_extensions.h"

class Picture;
class SoundClip;

namespace DialogueSystem {

/// How a line is left.
enum class SkipMode { OnClick, Timed, CallOnly };

/// One line of a dialogue, with where and how it shows.
struct Dialogue {
    DECLARE_RECORD(Dialogue);

    SkipMode skipMode = SkipMode::OnClick;
    float timedSkipDuration = 0;
    std::string dialogueText;
    AnchorPresets anchorPreset = AnchorPresets::BottomCenter;
    PivotPresets pivotPreset = PivotPresets::BottomCenter;
    Vec2 dialogueBoxOffsets;
    bool hideDialogueBox = false;
    std::shared_ptr<Picture> characterImage;
    /// (0, 0) keeps the size.
    Vec2 characterSize;
    bool isFlipped = false;
    /// (0, 0) keeps the size.
    Vec2 dialogueBoxSize;
    std::shared_ptr<SoundClip> dialogueVoice;
};

/// A dialogue: its lines, in order.
class DialogueData : public Asset {
    DECLARE_TYPE(DialogueData, Asset);

public:
    const std::vector<Dialogue>& Dialogues() const { return _dialogues; }

private:
    std::vector<Dialogue> _dialogues;
};

}  // namespace DialogueSystem
