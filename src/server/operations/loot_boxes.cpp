/*
 * Lets a player open timed boxes and keeps, per player and box, the time of the last opening and
 * the running amount of its product. The boxes come from the store's seed, while the table holds
 * the player's side alone. Both ways of opening run through Open, which makes its checks before
 * its single write, and the two listings read the same rows back through HoldingOf.
 */
#include "server/operations/operations.h"

// A box's id is its place in the seed, from 1, and is also the id of the product that it yields.
namespace server {
namespace {

constexpr int64_t SecondsPerMinute = 60;

/// What one player has had from one box.
struct Holding {
    std::optional<int64_t> openedAt;
    int64_t amount = 0;
};

const LootBoxOffer& BoxWithId(Call& call, int64_t id) {
    const std::vector<LootBoxOffer>& boxes = call.store.seed.lootBoxes;
    // The range is checked before the index is formed: with 3 boxes, ids 1 to 3 pass and 3 reads
    // index 2. Open turns an absent id into 0, which is refused here too.
    if (id < 1 || id > std::ssize(boxes)) throw Refusal(404, "No such loot box");
    return boxes[id - 1];
}

Holding HoldingOf(Call& call, int64_t id) {
    const auto row =
        call.database.First("SELECT opened, gained FROM loot_boxes WHERE user = ? AND box = ?", {call.user, id});
    // Without a row, openedAt is empty, so a first opening neither waits nor costs anything.
    return row ? Holding{row->Integer(0), row->Integer(1)} : Holding{};
}

Json ProductType(const LootBoxOffer& box) {
    return {{"tenantId", 1}, {"name", box.product}, {"description", box.description}};
}

Json Open(Call& call, bool paysToSkipTheWait) {
    const int64_t id = call.input.Count("id").value_or(0);
    const LootBoxOffer& box = BoxWithId(call, id);
    Holding holding = HoldingOf(call, id);
    // With everyMinutes 60, a box opened at second 1000 is ready from 4600 on. Once ready, it
    // costs nothing even by the paying way.
    if (holding.openedAt && call.store.now() < *holding.openedAt + box.everyMinutes * SecondsPerMinute) {
        if (!paysToSkipTheWait) throw Refusal(409, "The loot box is not ready");
        if (holding.amount < box.openNowCost) throw Refusal(409, "Not enough to pay with");
        // The price is taken from the same product that the box yields: holding 5, at a cost of 3
        // and a yield of 2, leaves 4.
        holding.amount -= box.openNowCost;
    }
    call.database.Run("INSERT OR REPLACE INTO loot_boxes VALUES (?, ?, ?, ?)",
                      {call.user, id, call.store.now(), holding.amount + box.amount});
    return Json::array({{{"productType", ProductType(box)}, {"amount", box.amount}}});
}

}  // namespace

Json GetLootBoxes(Call& call) {
    Json items = Json::array();
    for (int64_t id = 1; id <= std::ssize(call.store.seed.lootBoxes); ++id) {
        const LootBoxOffer& box = BoxWithId(call, id);
        // Stays null for a box that the player has never opened.
        Json opening;
        if (const auto openedAt = HoldingOf(call, id).openedAt)
            opening = {{"userId", call.user}, {"lootBoxId", id}, {"openedTime", TimeText(*openedAt)}};
        items.push_back({{"id", id},
                         {"tenantId", 1},
                         {"title", box.title},
                         {"description", box.description},
                         {"productTypes", Json::array({ProductType(box)})},
                         {"openNowProductTypeId", id},
                         {"openNowFactor", box.openNowCost},
                         {"openNowMinutes", box.everyMinutes},
                         {"everyMinutes", box.everyMinutes},
                         {"isActive", true},
                         {"userLootBox", opening}});
    }
    return call.Page(items);
}

Json OpenLootBox(Call& call) { return Open(call, /*paysToSkipTheWait=*/false); }

Json OpenLootBoxNow(Call& call) { return Open(call, /*paysToSkipTheWait=*/true); }

Json GetProducts(Call& call) {
    Json products = Json::array();
    for (int64_t id = 1; id <= std::ssize(call.store.seed.lootBoxes); ++id)
        products.push_back({{"userId", call.user},
                            {"productTypeId", id},
                            {"amount", HoldingOf(call, id).amount},
                            {"productType", ProductType(BoxWithId(call, id))}});
    return products;
}

}  // namespace server
