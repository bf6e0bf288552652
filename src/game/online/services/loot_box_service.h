#pragma once

#include "game/online/http/cleanup_singleton.h"
#include "game/online/services/user_product_service.h"

namespace VeltoHttpService::Velto::LootBoxService::Dto {

/// When the player last opened a box.
struct UserLootBoxDto {
    DECLARE_RECORD(UserLootBoxDto);

    int64_t userId = 0;
    int64_t lootBoxId = 0;
    DateTime openedTime;
};

/// A box that the backend offers.
struct LootBoxDto {
    DECLARE_RECORD(LootBoxDto);

    int32_t id = 0;
    int32_t tenantId = 0;
    std::string title;
    std::string description;
    std::string extensionData;
    std::string prepareExtensionData;
    std::vector<ProductTypeDto> productTypes;
    int64_t openNowProductTypeId = 0;
    int32_t openNowFactor = 0;
    int32_t openNowMinutes = 0;
    int32_t everyMinutes = 0;
    bool isActive = false;
    std::optional<UserLootBoxDto> userLootBox;
};

/// Which boxes to list.
struct PagedLootBoxInput : PagedFilterRequestDto {
    DECLARE_RECORD(PagedLootBoxInput, PagedFilterRequestDto);

    std::optional<std::string> keyword;
};

/// Which box to open.
struct OpenLootBoxInput {
    DECLARE_RECORD(OpenLootBoxInput);

    int64_t id = 0;
};

/// One product out of an opened box.
struct OpenLootBoxOutput {
    DECLARE_RECORD(OpenLootBoxOutput);

    ProductTypeDto productType;
    int32_t amount = 0;
};

}  // namespace VeltoHttpService::Velto::LootBoxService::Dto

using namespace VeltoHttpService::Velto::LootBoxService::Dto;

namespace VeltoHttpService::Velto::LootBoxService {

/// Lists and opens the loot boxes that the backend keeps.
class LootBoxService : public CleanupSingleton<LootBoxService> {
    DECLARE_TYPE(LootBoxService, ServiceLoggedBehaviour);

public:
    void GetAll(const PagedLootBoxInput& input, Owner owner = WholeRun(),
                OnResult<PagedResultDto<LootBoxDto>> result = {}, OnError err = {});
    void Open(const OpenLootBoxInput& input, Owner owner = WholeRun(),
              OnResult<std::vector<OpenLootBoxOutput>> result = {}, OnError err = {});
    void OpenNow(const OpenLootBoxInput& input, Owner owner = WholeRun(),
                 OnResult<std::vector<OpenLootBoxOutput>> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::LootBoxService

using VeltoHttpService::Velto::LootBoxService::LootBoxService;
