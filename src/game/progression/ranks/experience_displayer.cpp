/*
 * Writes the current rank's number and XP to whichever labels and sliders are assigned. Refresh
 * runs on start, on each later enabling and whenever a save is loaded, and reads the rank anew
 * each time.
 */
#include "game/progression/ranks/experience_displayer.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/progression/ranks/ranked_manager.h"

DEFINE_TYPE(ExperienceDisplayer) {
    FIELD(levelTexts);
    FIELD(texts);
    FIELD(sliders);
}

void ExperienceDisplayer::OnStart() {
    _hasStarted = true;
    // A first save, or one from the cloud, brings the rank after the scene has started.
    Managers::SaveManager::SaveGameLoaded->Subscribe(this, &ExperienceDisplayer::Refresh);
    Refresh();
}

void ExperienceDisplayer::OnEnable() {
    // The first enabling comes before OnStart, which does the first refresh itself.
    if (_hasStarted) Refresh();
}

void ExperienceDisplayer::Refresh() {
    const Ranked rank = Managers::RankedManager::Instance()->GetCurrentRanked();
    for (const Ref<Text>& label : texts) {
        label->text = Ranked::TransformValueToTextClampK(rank._currentXp) + " / " +
                      Ranked::TransformValueToTextClampK(rank._maxXp);
    }
    for (const Ref<Slider>& bar : sliders) {
        bar->SetMax(1);
        // The slider runs from 0 to 1, so 150 of 600 XP sets it to 0.25.
        bar->SetValue(InverseLerp(0, static_cast<float>(rank._maxXp), static_cast<float>(rank._currentXp)));
    }
    for (const Ref<Text>& label : levelTexts) label->text = std::to_string(rank._levelNo);
}
