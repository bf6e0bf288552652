/*
 * Keeps each request from Send until its callback is due, and leaves the transfer itself to
 * Transfers. Every Services phase starts queued requests, collects answers, expires late ones and
 * then delivers, so callbacks run from Update and not from inside Send. On a stepped clock
 * requests are queued and awaited one by one; otherwise they start at once. At quit, Flush gives
 * what is left a short time to finish but delivers nothing.
 */
#include "platform/network/http.h"

#include <chrono>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/fault.h"
#include "engine/scene/phase.h"
#include "platform/network/transfers.h"
#include "platform/storage/config.h"
#include "platform/surroundings.h"

namespace platform::Http {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr float FlushSeconds = 2;
constexpr int PollMilliseconds = 20;

RealClock::time_point InRealSeconds(float seconds) {
    return RealClock::now() + std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<float>(seconds));
}

std::optional<HttpAnswer> AnswerImposedBy(NetworkState network) {
    switch (network) {
        case NetworkState::Off: return HttpAnswer::Failure("The network is off");
        // This one counts as succeeded by its status, so a caller notices the damage only when it
        // reads the body.
        case NetworkState::Junk: return HttpAnswer{200, "{\"result\":[\xff<html>junk"};
        case NetworkState::Error: return HttpAnswer{500, "<html><body>Internal Server Error</body></html>"};
        case NetworkState::On: break;
    }
    return std::nullopt;
}

PerRun<double> secondsAwaited;

/// The requests whose callbacks have yet to run.
class Client {
public:
    RequestId Send(HttpRequest request, Owner owner, std::function<void(const HttpAnswer&)> callback) {
        const Surroundings& outside = Surroundings::Current();
        const RequestId id = ++lastId;
        // The exchange must be stored before an imposed answer is applied, because Finish looks it
        // up by its id.
        exchanges[id] = {std::move(request), owner, std::move(callback), Time::RealNow(), outside.answerDelaySeconds};
        if (auto imposed = AnswerImposedBy(outside.network))
            Finish(id, std::move(*imposed));
        else if (Application::Options().stepped)
            queued.push_back(id);
        else
            transfers.Start(id, exchanges[id].request);
        return id;
    }

    // Scales the count by how much of the imposed delay has passed, so that progress grows along
    // with it: 1000 bytes at 0.5 s of a 2 s delay read as 250. An unknown or already delivered id
    // gives 0.
    size_t BytesReceived(RequestId id) const {
        const auto found = exchanges.find(id);
        if (found == exchanges.end()) return 0;
        const Exchange& exchange = found->second;
        const size_t bytes = exchange.answer ? exchange.answer->body.size() : transfers.BytesReceived(id);
        const double share = exchange.Age() < exchange.delay ? exchange.Age() / exchange.delay : 1;
        return static_cast<size_t>(static_cast<double>(bytes) * share);
    }

    // Expiry comes before delivery, so a request that has just run out of time is reported in the
    // same pass.
    void Update() {
        RunQueued(RealClock::time_point::max());
        Pump(0);
        ExpireLateRequests();
        DeliverAnswers();
    }

    void Flush() {
        const auto deadline = InRealSeconds(FlushSeconds);
        RunQueued(deadline);
        // All requests share one deadline. Await changes answers in place and neither adds nor
        // removes exchanges, so the loop's iterators stay valid.
        for (const auto& [id, exchange] : exchanges) Await(id, deadline);
    }

private:
    struct Exchange {
        double Age() const { return Time::RealNow() - sentAt; }

        HttpRequest request;
        Owner owner;
        std::function<void(const HttpAnswer&)> callback;
        double sentAt = 0, delay = 0;
        std::optional<HttpAnswer> answer;
    };

    /// One at a time, so that the backend sees them in the same order on every run.
    void RunQueued(RealClock::time_point deadline) {
        const RealClock::time_point start = RealClock::now();
        for (const RequestId id : std::exchange(queued, {})) {
            const HttpRequest& request = exchanges.at(id).request;
            transfers.Start(id, request);
            // Update passes no deadline of its own, so the request's limit decides; in Flush a 10
            // s limit is cut to what remains of the 2 s.
            Await(id, std::min(deadline, InRealSeconds(request.limitSeconds)));
        }
        *secondsAwaited += std::chrono::duration<double>(RealClock::now() - start).count();
    }

    // Pumps every transfer, not just this one, so other answers may be recorded meanwhile. The
    // deadline is checked between polls and can be overrun by about one poll. When it passes, the
    // exchange simply stays unanswered.
    void Await(RequestId id, RealClock::time_point deadline) {
        while (!exchanges.at(id).answer && RealClock::now() < deadline) Pump(PollMilliseconds);
    }

    void Pump(int waitMilliseconds) {
        for (auto& [id, answer] : transfers.Pump(waitMilliseconds)) Finish(id, std::move(answer));
    }

    // May run twice for one exchange, when expiry replaces an answer that was still held back. The
    // id joins the finished list only the first time, so the callback still runs once.
    void Finish(RequestId id, HttpAnswer answer) {
        Exchange& exchange = exchanges.at(id);
        if (!answer.Arrived()) Explain(exchange.request, answer.failure);
        if (!exchange.answer) finished.push_back(id);
        exchange.answer = std::move(answer);
    }

    /// The player is told only that there is no connection; the log says where and why, but not what was sent.
    static void Explain(const HttpRequest& request, const std::string& reason) {
        const std::string host = HostAndPortOf(request.url);
        Log::Warning("A request to {} failed: {}", host.empty() ? "a malformed address" : host, reason);
    }

    void ExpireLateRequests() {
        for (auto& [id, exchange] : exchanges) {
            const float limit = exchange.request.limitSeconds;
            // An answer already here is spared only if its delay fits within the limit. With a
            // limit of 10 s and a delay of 15 s, even an answer that came after 1 s turns into a
            // failure at 10 s.
            if (exchange.Age() < limit || (exchange.answer && exchange.delay <= limit)) continue;
            // After delivery the exchange is gone, and an answer from a transfer still running
            // would make the lookup in Finish throw.
            transfers.Cancel(id);
            // Lets the failure go out at once, and keeps the exchange from expiring a second time.
            exchange.delay = 0;
            Finish(id, HttpAnswer::Failure("No answer came in time"));
        }
    }

    void DeliverAnswers() {
        // Loops over a copy, because the body erases from the list and a callback may send a
        // request that is answered at once and added to it. That new answer waits for the next
        // pass.
        for (const RequestId id : std::vector(finished)) {
            if (exchanges.at(id).Age() < exchanges.at(id).delay) continue;
            std::erase(finished, id);
            // Taken out of the map before the callback runs, so the callback can send further
            // requests while its own exchange stays alive here.
            const Exchange exchange = std::move(exchanges.extract(id).mapped());
            if (exchange.owner) Guarded("an HTTP answer", [&] { exchange.callback(*exchange.answer); });
        }
    }

    Transfers transfers{Config::Get("trustedCertificates")};
    std::map<RequestId, Exchange> exchanges;
    std::vector<RequestId> queued, finished;
    RequestId lastId = 0;
};

PerRun<Client> client;

ON_PHASE(Services) {
    if (client.Exists()) client->Update();
}

ON_PHASE(Quit) {
    if (client.Exists()) client->Flush();
}

}  // namespace

RequestId Send(HttpRequest request, Owner owner, std::function<void(const HttpAnswer&)> callback) {
    return client->Send(std::move(request), owner, std::move(callback));
}

size_t BytesReceived(RequestId id) { return client->BytesReceived(id); }

double SecondsAwaited() { return *secondsAwaited; }

}  // namespace platform::Http
