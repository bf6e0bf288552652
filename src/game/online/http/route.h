/*
 * Turns a description of a backend operation into a running request. Both Call overloads end in
 * Start, which wraps the caller's callbacks, picks the HTTP method and starts the routine on the
 * given component. The host constants at the end are function pointers, not texts, so a route can
 * be a constant and still follow a changed host.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/online/http/backend_json.h"
#include "game/online/http/http_service.h"
#include "game/online/http/http_utils.h"
#include "platform/network/endpoints.h"

namespace VeltoHttpService {

enum class Method { Get, Post };

/// Where one backend operation lives; the host is asked for its address at each call.
struct Route {
    Method method;
    std::string (*host)();
    std::string_view path;

    // For operations without input; an empty map is sent as the data.
    template <class Output>
    void Call(Component& service, Owner owner, OnResult<Output> result, OnError err) const {
        Start(service, Value::Map(), owner, std::move(result), std::move(err));
    }

    template <class Input, class Output>
    void Call(Component& service, const Input& input, Owner owner, OnResult<Output> result, OnError err) const {
        Start(service, BackendJson::From(input), owner, std::move(result), std::move(err));
    }

private:
    template <class Output>
    void Start(Component& service, Value data, Owner owner, OnResult<Output> result, OnError err) const {
        const auto succeeded = [owner, result = std::move(result)](const HttpResultDto<Output>& envelope) {
            // The owner is tested when the answer arrives, not when the request starts, so an
            // answer that outlives its owner is dropped. An empty callback is allowed and skipped.
            if (owner && result) result(envelope.result);
        };
        const auto failed = [owner, err = std::move(err)](const HttpErrorResultDto& envelope) {
            if (owner && err) err(envelope);
        };
        const auto request = method == Method::Get ? &HttpService::Get<Output> : &HttpService::Post<Output>;
        service.StartRoutine(request(platform::AddressUnder(host(), path), std::move(data), succeeded, failed));
    }
};

inline constexpr auto MainHost = &HttpUtils::BASE_URL;
inline constexpr auto DataHost = &HttpUtils::DATA_URL;
inline constexpr auto NotificationHost = &HttpUtils::NTF_URL;

}  // namespace VeltoHttpService
