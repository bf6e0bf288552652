#pragma once

#include "game/core/singleton.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

/// Holds the purchases that failed in a battle, to be tried again once currency has been bought.
class ShopManager : public AutoCleanupSingleton<ShopManager> {
    DECLARE_TYPE(ShopManager, AutoCleanupSingleton<ShopManager>);

public:
    void ClearListenerCoin() { BeforeBoughtProcessCoinAction.UnsubscribeAll(); }
    void ClearListenerItem() { BeforeBoughtProcessItemAction.UnsubscribeAll(); }
    void ClearAllListener();

    Event<> BeforeBoughtProcessItemAction;
    Event<> BeforeBoughtProcessCoinAction;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop
