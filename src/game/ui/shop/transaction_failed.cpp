#include "game/ui/shop/transaction_failed.h"

namespace UI::MainScreen::Popups {
DEFINE_TYPE(TransactionFailed) {}
}  // namespace UI::MainScreen::Popups
