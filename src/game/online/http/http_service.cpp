/*
 * Builds the backend's requests, sends them and turns each answer into either a filled envelope or
 * an error record. PostRequest and GetRequest share the same headers and timeout and differ in
 * where the data goes. Exchange waits for the transport and hands over the raw answer, which
 * ReadAnswer can then sort into network failure, error status, readable success or unreadable
 * success.
 */
#include "game/online/http/http_service.h"

#include "engine/base/text.h"
#include "engine/data/json.h"
#include "game/online/http/backend_json.h"
#include "game/online/http/http_utils.h"
#include "platform/network/http.h"

namespace VeltoHttpService {
namespace {

constexpr float TimeoutSeconds = 10;
constexpr int32_t FirstErrorStatus = 400;

platform::HttpRequest Request(std::string url, std::optional<std::string> body) {
    return {std::move(url),
            {{"Content-Type", "application/json"},
             {"Authorization", "Bearer " + HttpUtils::GetToken()},
             {"GameId", HttpUtils::GAME_ID()}},
            std::move(body),
            TimeoutSeconds};
}

bool TryRead(const std::string& body, Place envelope) {
    try {
        const Value json = ReadJson(body);
        BackendJson::Read(envelope, json);
        // Reading a bare null only resets the envelope and throws nothing, so this test is what
        // refuses such a body.
        return json.IsMap();
    } catch (const ContentError&) {
        return false;
    }
}

/// The backend appends its error codes to the message: "Name taken-1001".
void SplitCodeFromMessage(HttpErrorDto& error) {
    const std::vector<std::string> pieces = Split(error.message, '-');
    if (pieces.size() < 2) return;
    std::string_view digits = Trim(pieces[1]);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    // Text after a hyphen is common in plain messages: "Sign-up failed" gives "up failed" here, so
    // the message stays whole and the code unchanged.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) return;
    if (const auto code = ParseInt(digits)) {
        error.code = *code;
        // For "Name taken-1001" the code becomes 1001 and the message "Name taken".
        error.message = pieces[0];
    }
}

HttpErrorResultDto ReadErrorAnswer(const platform::HttpAnswer& answer) {
    HttpErrorResultDto envelope;
    // A failed read may have filled some fields already, so the envelope starts again from blank.
    if (!TryRead(answer.body, PlaceOf(envelope))) envelope = {};
    // The transport's status replaces whatever status the body claims.
    envelope.statusCode = answer.status;
    envelope.error.errorType = HttpErrorType::WebRequestError;
    SplitCodeFromMessage(envelope.error);
    return envelope;
}

}  // namespace

std::optional<HttpErrorResultDto> HttpService::ReadAnswer(const platform::HttpAnswer& answer, Place envelope) {
    // Tested first, because without an answer there is no status or body to judge.
    if (!answer.Arrived())
        return HttpErrorResultDto{FirstErrorStatus, {0, "Network Error", HttpErrorType::NetworkError}};
    if (answer.status >= FirstErrorStatus) return ReadErrorAnswer(answer);
    if (TryRead(answer.body, envelope)) return std::nullopt;
    // A success status with a body that does not fit is still an error, but keeps its own status,
    // such as 200.
    return HttpErrorResultDto{answer.status, {0, "Unreadable answer", HttpErrorType::WebRequestError}};
}

platform::HttpRequest HttpService::PostRequest(std::string url, const Value& data) {
    return Request(std::move(url), WriteJson(data));
}

platform::HttpRequest HttpService::GetRequest(std::string url, const Value& data) {
    // The data travels in the query string, and the request has no body.
    return Request(std::move(url) + HttpUtils::GetQueryString(data), std::nullopt);
}

Routine HttpService::Exchange(platform::HttpRequest request, OnResult<platform::HttpAnswer> complete) {
    // The send callback and this routine share the slot, so an answer that comes after the routine
    // is gone still has a valid place to be written.
    const auto answer = std::make_shared<std::optional<platform::HttpAnswer>>();
    platform::Http::Send(std::move(request), WholeRun(),
                         [answer](const platform::HttpAnswer& arrived) { *answer = arrived; });
    co_await Until([answer] { return answer->has_value(); });
    complete(**answer);
}

}  // namespace VeltoHttpService
