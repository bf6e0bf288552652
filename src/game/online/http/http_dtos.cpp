/*
 * Names the fields by which these records are read and written; a failure envelope without its
 * error is refused.
 */
#include "game/online/http/http_dtos.h"

namespace VeltoHttpService {

DEFINE_TYPE(HttpErrorDto) {
    FIELD(code);
    FIELD(message);
    FIELD(errorType);
}

DEFINE_TYPE(HttpErrorResultDto) {
    FIELD(statusCode);
    FIELD(error).Required();
}

DEFINE_TYPE(RawData) { FIELD(data); }

namespace Velto::Dto {

DEFINE_TYPE(PagedFilterRequestDto) {
    FIELD(maxResultCount);
    FIELD(skipCount);
}

}  // namespace Velto::Dto
}  // namespace VeltoHttpService
