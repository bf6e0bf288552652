/*
 * Lists the loot boxes and opens them through the main host. A caller gets the boxes from GetAll,
 * then passes the id of one to Open or OpenNow. Both return a list, since one box can yield
 * several products.
 */
#include "game/online/services/loot_box_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::LootBoxService::Dto {

DEFINE_TYPE(UserLootBoxDto) {
    FIELD(userId);
    FIELD(lootBoxId);
    FIELD(openedTime);
}

DEFINE_TYPE(LootBoxDto) {
    // The id is 32-bit here but 64-bit in OpenLootBoxInput and UserLootBoxDto. Passing it on to
    // open a box loses nothing, while copying back the other way could cut it short.
    FIELD(id);
    FIELD(tenantId);
    FIELD(title);
    FIELD(description);
    FIELD(extensionData);
    FIELD(prepareExtensionData);
    FIELD(productTypes);
    FIELD(openNowProductTypeId);
    FIELD(openNowFactor);
    FIELD(openNowMinutes);
    FIELD(everyMinutes);
    FIELD(isActive);
    // May be empty, so test it before reading openedTime.
    FIELD(userLootBox);
}

// Names just the member that this record adds; the rest belongs to the PagedFilterRequestDto base.
DEFINE_TYPE(PagedLootBoxInput) { FIELD(keyword); }

DEFINE_TYPE(OpenLootBoxInput) { FIELD(id); }

DEFINE_TYPE(OpenLootBoxOutput) {
    FIELD(productType);
    FIELD(amount);
}

}  // namespace VeltoHttpService::Velto::LootBoxService::Dto

namespace VeltoHttpService::Velto::LootBoxService {

DEFINE_TYPE(LootBoxService) {}

void LootBoxService::GetAll(const PagedLootBoxInput& input, Owner owner, OnResult<PagedResultDto<LootBoxDto>> result,
                            OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/LootBoxClient/GetAll"};
    route.Call(*this, input, owner, result, err);
}

void LootBoxService::Open(const OpenLootBoxInput& input, Owner owner, OnResult<std::vector<OpenLootBoxOutput>> result,
                          OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/LootBoxClient/OpenLootBox"};
    route.Call(*this, input, owner, result, err);
}

// Takes and returns the same records as Open and differs in its path alone, so the compiler will
// not notice if the two are swapped.
void LootBoxService::OpenNow(const OpenLootBoxInput& input, Owner owner,
                             OnResult<std::vector<OpenLootBoxOutput>> result, OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/LootBoxClient/OpenNowLootBox"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::LootBoxService
