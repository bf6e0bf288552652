/*
 * Drops the listeners of both retry events, coin and item, together.
 */
#include "game/economy/shop/shop_manager.h"

namespace Assets::Scripts::UI::MainScreen::Shop {

DEFINE_TYPE(ShopManager) {}

void ShopManager::ClearAllListener() {
    ClearListenerCoin();
    ClearListenerItem();
}

}  // namespace Assets::Scripts::UI::MainScreen::Shop
