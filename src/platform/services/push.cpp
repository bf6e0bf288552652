/*
 * Polls the backend for messages and raises an event for each. Start sets the first timer, Fetch
 * sends the request, and the answer sets the next timer, so a slow answer delays the next request
 * instead of overlapping it.
 */
#include "platform/services/push.h"

#include "engine/base/digest.h"
#include "engine/data/json.h"
#include "engine/scene/clock.h"
#include "platform/network/endpoints.h"
#include "platform/network/http.h"
#include "platform/services/device.h"

namespace platform::Push {
namespace {

constexpr double SecondsBetweenFetches = 5;

PerRun<bool> fetching;

// Derived from the device's id, so it stays the same for as long as that id is kept.
std::string Token() { return Sha256Hex("push " + Device::UniqueId()); }

// A ContentError part of the way through also drops the messages already read.
std::vector<Message> ReadMessages(const HttpAnswer& answer) {
    std::vector<Message> messages;
    try {
        const Value envelope = answer.Succeeded() ? ReadJson(answer.body) : Value();
        for (const Value& item : envelope["result"].Items()) {
            Message& message = messages.emplace_back();
            for (const auto& [key, value] : item.Members()) message[key] = value.AsText();
        }
    } catch (const ContentError&) {
        return {};
    }
    return messages;
}

void Fetch() {
    HttpRequest request{Endpoints::Current().notificationUrl + "push/messages",
                        {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + Token()}},
                        "{}"};
    Http::Send(std::move(request), WholeRun(), [](const HttpAnswer& answer) {
        // Set before the handlers run and whether or not the request succeeded, so neither a
        // failure nor a throwing handler ends the polling.
        StartTimer(WholeRun(), SecondsBetweenFetches, &Fetch);
        for (const Message& message : ReadMessages(answer)) MessageReceived->Raise(message);
    });
}

}  // namespace

void Start() {
    CallNextFrame(WholeRun(), [] { TokenReceived->Raise(Token()); });
    // A second Start announces the token again but adds no second polling cycle.
    if (!std::exchange(*fetching, true)) StartTimer(WholeRun(), SecondsBetweenFetches, &Fetch);
}

}  // namespace platform::Push
