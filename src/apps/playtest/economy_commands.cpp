/*
 * Playtest commands that give the player chests, check what is held, and open chests through the
 * screen. They reach into the game's managers to read or grant things, but do the opening itself
 * by running other script commands, so `open chests` ends each round with `take cards`. Code after
 * a Playtest::Fail relies on it not returning.
 */
#include "apps/playtest/playtest.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/rewards/reward_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loot/chest_data_mediator.h"
#include "game/ui/loot/chest_manager.h"

using Game::Inventory::GeneralInventory;

PLAY_COMMAND("win chest") {
    const auto chest = Assets::Load<Game::Rewards::Chest>("ScriptObjects/Rewards/Chests/" + words.Text(0));
    if (!chest) Playtest::Fail("there is no such chest");
    // Counted before the chest is registered, so that chests already held cannot satisfy the wait
    // below.
    const size_t held = GeneralInventory::ChestInventory().size();
    Game::Rewards::RewardManager::Instance()->RegisterChest(*chest);
    play.WaitUntil([&] { return GeneralInventory::ChestInventory().size() > held; }, 5, "a free chest slot");
    if (const auto row = UI::MainScreen::MainUI::LootBox::ChestManager::Instance()) row->ListChests();
    play.Step();
}

PLAY_COMMAND("expect held") {
    // The count comes first and the item second, so word 1 is looked up and compared with word 0.
    const int32_t held = GeneralInventory::FindItemCount(words.Text(1));
    if (held != ToInt(words.Number(0))) Playtest::Fail(fmt::format("the player holds {}", held));
}

PLAY_COMMAND("take cards") {
    constexpr int32_t MostTaps = 40;
    constexpr double SecondsBetweenTaps = 0.3;
    const Ref<SceneNode> popup = UI::MainScreen::Popups::PopupManager::Instance()->ActivePopup();
    if (!popup) Playtest::Fail("no popup is open");
    // The popup is fetched once, so the loop ends when that one closes, even if another opens
    // after it. After 40 taps, at least 12 seconds of waiting, a popup still active is a failure.
    for (int32_t taps = 0; popup->IsActive(); ++taps) {
        if (taps == MostTaps) Playtest::Fail("the popup does not close");
        play.Run("tap " + popup->Name());
        play.Wait(SecondsBetweenTaps);
    }
}

/// `open chests` lets the hours pass that each queued chest takes, and opens it from its slot, until none is left.
PLAY_COMMAND("open chests") {
    constexpr int32_t MostChests = 4;
    const auto held = [] { return UI::Mediator::ChestDataMediator::GetChestData().size(); };
    for (int32_t opened = 0; held() > 0; ++opened) {
        if (opened == MostChests) Playtest::Fail("the chests do not run out");
        // The wait at the end of the round compares with this count, so the next round cannot
        // start on a chest that is still leaving its slot.
        const size_t before = held();
        play.Run("clock +8");
        // The slot believes the backend's clock, which it asks every ten seconds.
        play.Run("wait tap \"Open\" 30");
        play.Run("tap \"Open\"");
        play.Run("take cards");
        play.WaitUntil([&] { return held() < before; }, 5, "the chest to leave its slot");
    }
}
