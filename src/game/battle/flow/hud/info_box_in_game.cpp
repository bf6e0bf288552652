/*
 * Creates message boxes that grow in, stay a while and shrink away. Headshots take their own path:
 * the first one opens a box, and later ones update it until no headshot has come for
 * strikeSeriesTimeOut seconds. The other types get a new box each time. MoveUp and DestroyItem are
 * a second way out, for boxes the caller holds.
 */
#include "game/battle/flow/hud/info_box_in_game.h"

#include "engine/ui/ui_tweens.h"
#include "game/progression/ranks/xp_manager.h"

using MessageType = InfoBoxItem::MessageType;

namespace {

/// By position, in canvas units.
constexpr std::array<float, 3> Heights{90, 10, -70};
constexpr float ScalingSeconds = 0.25f;
constexpr float PunchSeconds = 0.2f;
constexpr float PunchScale = 1.002f;
constexpr float SeriesLingerSeconds = 0.5f;
constexpr float RisingSeconds = 0.3f;
constexpr float LeavingSeconds = 3;

// The length is multiplied by the time scale at the moment of the call: at a scale of 0.5 the
// tween is given 0.125 s.
Tween ScaleTo(Ref<SceneNode> node, Vec3 scale) {
    return Tween::To(ScaleOf(node), scale, Time::Scale() * ScalingSeconds).Unscaled();
}

}  // namespace

DEFINE_TYPE(InfoBoxInGame) {
    FIELD(infoBoxTemplate).Required();
    FIELD(up);
    FIELD(destroyGroup);
    FIELD(center).Required();
    FIELD(strikeSeriesTimeOut);
    FIELD(headShotCount).RunTime();
    OPERATION(CreateInfoBox);
    OPERATION(ReScaleInvoke);
    OPERATION(MoveUp);
    OPERATION(DestroyItem);
}

void InfoBoxInGame::CreateInfoBox(const std::string& message, MessageType type, Color /*color*/,
                                  InfoBoxPosition infoBoxPos, float delay) {
    if (!infoBoxTemplate) return;
    // A headshot box ignores the delay, since the end of the series decides when it goes.
    if (type == MessageType::headshot) return CountHeadshot(message, infoBoxPos);
    const auto box = AddBox(infoBoxPos);
    box->Init(message, type, headShotCount);
    RemoveAfter(box, delay);
}

Ref<InfoBoxItem> InfoBoxInGame::AddBox(InfoBoxPosition position) {
    const auto box = Instantiate(infoBoxTemplate, center);
    box->SetLocalPosition(Vec3::Up * Heights.at(static_cast<size_t>(position)));
    // Starts at nothing so that the tween can grow it to full size.
    box->SetLocalScale(Vec3::Zero);
    ScaleTo(box, Vec3::One);
    return box->Get<InfoBoxItem>();
}

void InfoBoxInGame::CountHeadshot(const std::string& message, InfoBoxPosition position) {
    ++headShotCount;
    // Each headshot restarts the countdown; without the cancel, an earlier call would close the
    // box in the middle of a series.
    CancelCall(&InfoBoxInGame::FinishedStrikeSeries);
    CallAfter(strikeSeriesTimeOut, &InfoBoxInGame::FinishedStrikeSeries);

    if (lastHeadShotInfoBox) {
        const auto box = lastHeadShotInfoBox->Node();
        // A punch cut short leaves the box at an odd scale, so it goes back to full size before
        // the next one starts.
        _infoBoxTween.Kill();
        box->SetLocalScale(Vec3::One);
        _infoBoxTween = Tween::Punch(ScaleOf(box), Vec3::One * PunchScale, Time::Scale() * PunchSeconds).Unscaled();
    } else {
        lastHeadShotInfoBox = AddBox(position);
    }
    const int32_t xpEach = Managers::XpManager::Instance()->GetXpAmount(Managers::XpPair::XpType::HeadShot);
    // The box shows a total: a count of 3 at 10 XP each gives 30.
    lastHeadShotInfoBox->Init(message, MessageType::headshot, headShotCount * xpEach);
}

void InfoBoxInGame::FinishedStrikeSeries() {
    // The reference is cleared at once, so a headshot during the linger time opens a new box
    // instead of updating the leaving one.
    RemoveAfter(std::exchange(lastHeadShotInfoBox, nullptr), Time::Scale() * SeriesLingerSeconds);
}

void InfoBoxInGame::RemoveAfter(Ref<InfoBoxItem> box, float delay) {
    // The node is destroyed only when the shrinking has finished.
    box->CallAfter(delay, [node = box->Node()] { ScaleTo(node, Vec3::Zero).OnComplete([node] { node->Destroy(); }); });
}

void InfoBoxInGame::ReScaleInvoke() { ScaleTo(Node(), Vec3::Zero); }

void InfoBoxInGame::MoveUp(Ref<InfoBoxItem> box, float delay) {
    CallAfter(delay, [this, box] {
        // The box may have been destroyed during the delay.
        if (!box) return;
        box->Node()->SetParent(destroyGroup);
        Tween::To(PartOf(AnchoredPositionOf(UiRect::Of(box->Node())), &Vec2::y), UiRect::Of(up)->AnchoredPosition().y,
                  RisingSeconds);
        // The countdown starts together with the rise, so the 0.3 s of rising are part of the 3 s.
        DestroyItem(box);
    });
}

void InfoBoxInGame::DestroyItem(Ref<InfoBoxItem> box) {
    CallAfter(LeavingSeconds, [box] {
        if (box) box->Node()->Destroy();
    });
}
