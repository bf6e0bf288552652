#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::UserProductService::Dto {

/// A kind of product that the backend knows.
struct ProductTypeDto {
    DECLARE_RECORD(ProductTypeDto);

    int32_t tenantId = 0;
    std::string name;
    std::string description;
};

/// How much of one product the player holds.
struct GetAllUserProductOutput {
    DECLARE_RECORD(GetAllUserProductOutput);

    int64_t userId = 0;
    int64_t productTypeId = 0;
    double amount = 0;
    ProductTypeDto productType;
};

}  // namespace VeltoHttpService::Velto::UserProductService::Dto

using namespace VeltoHttpService::Velto::UserProductService::Dto;

namespace VeltoHttpService::Velto::UserProductService {

/// Lists what the player holds on the backend.
class UserProductService : public CleanupSingleton<UserProductService> {
    DECLARE_TYPE(UserProductService, ServiceLoggedBehaviour);

public:
    void GetAllProducts(Owner owner = WholeRun(), OnResult<std::vector<GetAllUserProductOutput>> result = {},
                        OnError err = {});
};

}  // namespace VeltoHttpService::Velto::UserProductService

using VeltoHttpService::Velto::UserProductService::UserProductService;
