#pragma once

#include "engine/data/type.h"

namespace VeltoHttpService {

enum class HttpErrorType { NetworkError, HttpError, WebRequestError };
enum class DeviceType { None, Ios, Android, Windows, Macos, Linux, Unknown };
enum class KyrHttpErrorCodes { EmailAlreadyExists = 1000 };

/// The envelope of every success answer.
template <class T>
struct HttpResultDto {
    T result{};

    INLINE_RECORD(HttpResultDto) { FIELD(result).Required(); }
};

/// What went wrong with a request.
struct HttpErrorDto {
    DECLARE_RECORD(HttpErrorDto);

    int32_t code = 0;
    std::string message;
    HttpErrorType errorType{};
};

/// The envelope of every failure; a transport failure has status 400 although no answer came.
struct HttpErrorResultDto {
    DECLARE_RECORD(HttpErrorResultDto);

    std::optional<int64_t> statusCode;
    HttpErrorDto error;
};

/// A body that is one text.
struct RawData {
    DECLARE_RECORD(RawData);

    std::string data;
};

template <class T>
using OnResult = std::function<void(const T&)>;
using OnError = std::function<void(const HttpErrorResultDto&)>;

namespace Velto::Dto {

/// One page of a list, with the length of the whole.
template <class T>
struct PagedResultDto {
    int32_t totalCount = 0;
    std::vector<T> items;

    INLINE_RECORD(PagedResultDto) {
        FIELD(totalCount);
        FIELD(items);
    }
};

/// Which page of a list to send.
struct PagedFilterRequestDto {
    DECLARE_RECORD(PagedFilterRequestDto);

    int32_t maxResultCount = 0;
    int32_t skipCount = 0;
};

}  // namespace Velto::Dto
}  // namespace VeltoHttpService

using VeltoHttpService::DeviceType, VeltoHttpService::HttpErrorResultDto, VeltoHttpService::HttpErrorType;
using VeltoHttpService::Velto::Dto::PagedFilterRequestDto, VeltoHttpService::Velto::Dto::PagedResultDto;
