#pragma once

#include "engine/scene/routine.h"
#include "game/online/http/http_dtos.h"
#include "platform/network/http_message.h"

namespace VeltoHttpService {

/// One request to the backend as a routine, which ends in exactly one of its two callbacks.
class HttpService {
public:
    /// `data` is the input record's JSON.
    template <class T>
    static Routine Post(std::string url, Value data, OnResult<HttpResultDto<T>> result, OnError error) {
        return Exchange(PostRequest(std::move(url), data), Completion(std::move(result), std::move(error)));
    }

    template <class T>
    static Routine Get(std::string url, Value data, OnResult<HttpResultDto<T>> result, OnError error) {
        return Exchange(GetRequest(std::move(url), data), Completion(std::move(result), std::move(error)));
    }

    static std::string GetVersion() { return "2.1.7"; }

    /// Fills a success envelope from an answer, or says why that cannot be done.
    static std::optional<HttpErrorResultDto> ReadAnswer(const platform::HttpAnswer& answer, Place envelope);

private:
    template <class T>
    static OnResult<platform::HttpAnswer> Completion(OnResult<HttpResultDto<T>> result, OnError error) {
        return [result = std::move(result), error = std::move(error)](const platform::HttpAnswer& answer) {
            HttpResultDto<T> envelope;
            if (const auto failure = ReadAnswer(answer, PlaceOf(envelope)))
                error(*failure);
            else
                result(envelope);
        };
    }

    static platform::HttpRequest PostRequest(std::string url, const Value& data);
    static platform::HttpRequest GetRequest(std::string url, const Value& data);
    static Routine Exchange(platform::HttpRequest request, OnResult<platform::HttpAnswer> complete);
};

}  // namespace VeltoHttpService
