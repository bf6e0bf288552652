/*
 * Fetches the player's products from MainHost, each entry holding its product type as a nested
 * record.
 */
#include "game/online/services/user_product_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::UserProductService::Dto {

DEFINE_TYPE(ProductTypeDto) {
    FIELD(tenantId);
    FIELD(name);
    FIELD(description);
}

DEFINE_TYPE(GetAllUserProductOutput) {
    FIELD(userId);
    FIELD(productTypeId);
    // A double, so an amount may have a fraction; a caller that needs whole units must choose how
    // to round.
    FIELD(amount);
    FIELD(productType);
}

}  // namespace VeltoHttpService::Velto::UserProductService::Dto

namespace VeltoHttpService::Velto::UserProductService {

DEFINE_TYPE(UserProductService) {}

// The result is a plain vector without paging, so one call hands over the entire reply.
void UserProductService::GetAllProducts(Owner owner, OnResult<std::vector<GetAllUserProductOutput>> result,
                                        OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/UserProductClient/GetAllProducts"};
    route.Call(*this, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::UserProductService
