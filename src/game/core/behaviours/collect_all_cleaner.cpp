/*
 * Destroys the card area's children each time this component is enabled.
 */
#include "game/core/behaviours/collect_all_cleaner.h"

#include "game/core/extensions.h"

DEFINE_TYPE(CollectAllCleaner) { FIELD(cardArea).Required(); }

void CollectAllCleaner::OnEnable() { Utilities::Extensions::DestroyAllChildren(cardArea); }
