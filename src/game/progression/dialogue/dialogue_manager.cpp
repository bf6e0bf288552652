/*
 * Runs a dialogue as a small state machine around one line index. StartDialogue resets the state
 * and shows the first line; SetCurrentDialogue copies the line, starts typing it and sets up box,
 * portrait and voice. A tap, a timer or an outside call then leads to NextDialogue, which shows
 * the following line or ends the dialogue. Typing and the timer outlive the call that started
 * them, so moving on cancels both first.
 */
#include "game/progression/dialogue/dialogue_manager.h"

#include "engine/audio/sound_clip.h"
#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "game/core/audio/audio_manager.h"
#include "game/progression/dialogue/dialogue_box.h"

namespace DialogueSystem {
namespace {

constexpr float VoiceVolume = 0.75f;

/// One letter as it is typed: a whole UTF-8 sequence, or a whole markup tag, which would show half typed.
size_t NextLetterLength(std::string_view text, size_t at) {
    // For "<b>Hi" at 0 the closing bracket is at 2, so three bytes are added at once. A '<' that
    // is never closed is typed as an ordinary character.
    if (text[at] == '<') {
        const size_t close = text.find('>', at);
        if (close != std::string_view::npos) return close - at + 1;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length of the sequence: 0xC3, which starts "é", gives 2.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off at the end of the text is limited to the bytes that are left.
    return std::min(length, text.size() - at);
}

}  // namespace

DEFINE_TYPE(Dialogue) {
    FIELD(skipMode);
    FIELD(timedSkipDuration);
    FIELD(dialogueText);
    FIELD(anchorPreset);
    FIELD(pivotPreset);
    FIELD(dialogueBoxOffsets);
    FIELD(hideDialogueBox);
    FIELD(characterImage);
    FIELD(characterSize);
    FIELD(isFlipped);
    FIELD(dialogueBoxSize);
    FIELD(dialogueVoice);
}

DEFINE_TYPE(DialogueData) { FIELD(_dialogues); }

DEFINE_TYPE(DialogueManager) {
    FIELD(dialogueVisiualElements).Required();
    FIELD(dialogueBox).Required();
    FIELD(characterImage).Required();
    FIELD(characterTypeDelayMs);
    FIELD(spaceTypeDelayMs);
    FIELD(IsDialoguePlaying).RunTime();
    FIELD(_curDialogueIndex).RunTime();
    FIELD(_textsFinishedTyping).RunTime();
    OPERATION(StartDialogue);
    OPERATION(NextDialogue);
    OPERATION(EndDialogue);
    OPERATION(OnClickSkipButton);
    OPERATION(ForceTypingFinish);
}

void DialogueManager::StartDialogue(std::shared_ptr<DialogueData> data) {
    // A dialogue may still be running. Its timer has to go before the data is replaced, or it
    // would later skip a line of the new dialogue.
    CancelPending();
    ShowSkipButton(false);
    if (dialogueVisiualElements) dialogueVisiualElements->SetActive(true);
    if (characterImage) characterImage->Node()->SetActive(false);
    _dialogueData = std::move(data);
    _curDialogueIndex = 0;
    IsDialoguePlaying = true;
    SetCurrentDialogue();
}

void DialogueManager::SetCurrentDialogue() {
    if (!_dialogueData || _curDialogueIndex >= Count(_dialogueData->Dialogues())) return;
    // Kept as a copy, from which ForceTypingFinish later takes the full text.
    _curDialogue = _dialogueData->Dialogues().at(static_cast<size_t>(_curDialogueIndex));
    const Dialogue& line = _curDialogue;
    StartTypingDialogue(line.dialogueText);

    dialogueBox->ChangeCorner(line.anchorPreset, line.pivotPreset);
    dialogueBox->ToggleBoxImages(!line.hideDialogueBox);
    const Ref<UiRect> box = dialogueBox->Rect();
    // The offset is added to the position that the box has after ChangeCorner, so the corner must
    // be set first.
    box->SetAnchoredPosition(box->AnchoredPosition() + line.dialogueBoxOffsets);
    // Nothing here restores an earlier size, so a size set by one line carries over to later lines
    // that give (0, 0).
    if (line.dialogueBoxSize != Vec2()) dialogueBox->ChangeBoxSize(line.dialogueBoxSize);

    if (line.characterSize != Vec2()) characterImage->ChangeSize(line.characterSize);
    characterImage->FlipCharacter(line.isFlipped);
    characterImage->ChangeCorner(line.anchorPreset, line.pivotPreset);

    if (line.dialogueVoice) {
        AudioManager::Instance()->PlayAudio(line.dialogueVoice, AudioManager::PlayMode::Single, VoiceVolume, 1);
    }
    if (line.characterImage) characterImage->ChangeImage(line.characterImage);
    characterImage->Node()->SetActive(static_cast<bool>(line.characterImage));

    switch (line.skipMode) {
        case SkipMode::OnClick: ShowSkipButton(true); break;
        // The wait starts together with the line, not when typing ends; a short one cuts the
        // typing off.
        case SkipMode::Timed: CallAfter(line.timedSkipDuration, &DialogueManager::NextDialogue); break;
        case SkipMode::CallOnly: break;
    }
}

void DialogueManager::StartTypingDialogue(std::string dialogue) {
    // Two routines at once would both append to the same box and mix their letters.
    StopTyping();
    _typingRoutine = StartRoutine(TypeLine(std::move(dialogue)));
}

// Adds one letter or tag per frame, so "<b>Hi</b>" takes four steps. The text is taken by value
// because the routine goes on after its caller has returned, when a reference could dangle.
Routine DialogueManager::TypeLine(std::string dialogue) {
    _textsFinishedTyping = false;
    dialogueBox->SetDialogueText("");
    for (size_t at = 0; at < dialogue.size();) {
        const size_t length = NextLetterLength(dialogue, at);
        dialogueBox->AddCharacterToText(std::string_view(dialogue).substr(at, length));
        at += length;
        co_await EndOfFrame();
    }
    _textsFinishedTyping = true;
}

void DialogueManager::StopTyping() { _typingRoutine.Stop(); }

void DialogueManager::ForceTypingFinish() {
    StopTyping();
    // Replaces the partly typed text with the whole line, so it does not matter how far typing had
    // come.
    if (IsDialoguePlaying) dialogueBox->SetDialogueText(_curDialogue.dialogueText);
    _textsFinishedTyping = true;
}

void DialogueManager::OnClickSkipButton() { (void)OnClickSkipButtonWithCheck(); }

bool DialogueManager::OnClickSkipButtonWithCheck() {
    // The first tap during typing only completes the text; the next one moves on.
    if (!_textsFinishedTyping) {
        ForceTypingFinish();
        return false;
    }
    NextDialogue();
    return true;
}

void DialogueManager::NextDialogue() {
    // Also drops the timer of a timed line that is left early, which would otherwise fire during
    // the next line.
    CancelPending();
    if (!IsDialoguePlaying || CheckDialogueEnd()) return;
    ++_curDialogueIndex;
    SetCurrentDialogue();
}

bool DialogueManager::CheckDialogueEnd() {
    // With three lines, index 1 gives 2 < 3 and the dialogue goes on; index 2 gives 3 < 3, which
    // is false, and the dialogue ends.
    if (!_dialogueData || _curDialogueIndex + 1 < Count(_dialogueData->Dialogues())) return false;
    EndDialogue();
    return true;
}

void DialogueManager::EndDialogue() {
    CancelPending();
    IsDialoguePlaying = false;
    _textsFinishedTyping = true;
    if (dialogueVisiualElements) dialogueVisiualElements->SetActive(false);
    ShowSkipButton(false);
    if (characterImage) characterImage->Node()->SetActive(false);
}

void DialogueManager::CancelPending() {
    CancelCall(&DialogueManager::NextDialogue);
    StopTyping();
}

void DialogueManager::ShowSkipButton(bool shown) {
    if (skipButton) skipButton->SetActive(shown);
}

}  // namespace DialogueSystem
