/*
 * Runs HTTP transfers side by side on one curl multi handle, without a thread of its own. Start
 * sets up an easy handle and registers it; network work then happens only while Pump is called,
 * and Pump hands back each ended transfer's answer and destroys the transfer. Cancel destroys one
 * early, with no answer. The URL helpers at the end also decide which addresses may use plain
 * HTTP.
 */
#include "platform/network/transfers.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {
namespace {

constexpr long ReceiveBufferBytes = 256 << 10;
// A frame must not be spent on one fast download.
constexpr int MaxPassesPerPump = 16;

void* OpenMulti() {
    // Being static, this initialises curl once per process and remembers the result, so after a
    // failure every later call throws too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("the HTTP client cannot start");
    return multi;
}

/// The parts of an address; all are empty when it is none.
std::pair<std::string, std::string> HostAndPort(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0)) return {};
    const auto part = [&parts](CURLUPart which) {
        char* text = nullptr;
        if (curl_url_get(parts.get(), which, &text, 0)) return std::string();
        // curl allocates the text, so it must be released with curl_free.
        const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
        return std::string(text);
    };
    return {part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

}  // namespace

struct Transfers::Transfer {
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& trustedCertificates)
        : multi(multi), maxBytes(request.maxAnswerBytes) {
        SetAddress(request.url);
        if (!trustedCertificates.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificates.c_str());
        // curl writes to this buffer while the transfer runs, and the write callback gets `this`.
        // A Transfer must therefore stay at one place in memory, which is why it cannot be copied.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, reason.data());
        SetHeaders(request);
        if (request.body) {
            // The size has to be set before the body: curl copies the body at the next call and
            // would otherwise stop at the first zero byte. The copy means the request need not
            // outlive this constructor.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        // Keeps curl from using signals for its timeouts, which does not go well with a program
        // that has several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name look-up to end.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;

    // The handle leaves the multi handle before it is cleaned up. The header list goes last, since
    // curl uses it without copying it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void SetAddress(const std::string& url) {
        const bool loopback = IsLoopbackUrl(url);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // An address that cannot be parsed has no host, so it does not count as loopback and gets
        // HTTPS only.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        if (!loopback) return;
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    void SetHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            std::string line = name;
            line.append(": ").append(value);
            // Without line breaks, a name or value cannot end its line and begin another header.
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            headers = curl_slist_append(headers, line.c_str());
        }
        // A name with nothing after the colon removes the header that curl would add itself, so a
        // larger POST does not pause for the server's go-ahead before sending its body.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    static size_t Receive(char* bytes, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning anything but `size` makes curl end the transfer with CURLE_WRITE_ERROR, which
        // Finish reports as too large. A body of exactly maxBytes is still accepted.
        if (transfer.body.size() + size > transfer.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, size);
        return size;
    }

    HttpAnswer Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return HttpAnswer::Failure("The answer is too large");
        // The buffer says what went wrong in this request ("SSL certificate problem: self-signed certificate"), the
        // code only its kind.
        if (result != CURLE_OK) return HttpAnswer::Failure(reason[0] ? reason.data() : curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Moves the body out, so this can be called only once per transfer.
        return {static_cast<int32_t>(status), std::move(body), {}};
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> reason{};
    size_t maxBytes;
    std::string body;
};

Transfers::Transfers(std::string trustedCertificates)
    : trustedCertificates(std::move(trustedCertificates)),
      multi(OpenMulti(), [](void* handle) { curl_multi_cleanup(handle); }) {}

Transfers::~Transfers() = default;

void Transfers::Start(Id id, const HttpRequest& request) {
    running[id] = std::make_unique<Transfer>(multi.get(), request, trustedCertificates);
}

// Destroying the Transfer also takes it off the multi handle; an id that is not running is
// ignored.
void Transfers::Cancel(Id id) { running.erase(id); }

size_t Transfers::BytesReceived(Id id) const {
    const auto found = running.find(id);
    return found == running.end() ? 0 : found->second->body.size();
}

std::vector<std::pair<Transfers::Id, HttpAnswer>> Transfers::Pump(int waitMilliseconds) {
    std::vector<std::pair<Id, HttpAnswer>> ended;
    // With no transfers the poll would just sit out its whole wait.
    if (running.empty()) return ended;

    int unfinished = 1;
    // Only the first pass may wait; later ones take what is ready and stop once nothing is.
    // Perform follows even a poll that found nothing, because a new transfer makes its first move
    // there.
    for (int pass = 0, ready = 1; pass < MaxPassesPerPump && unfinished > 0 && ready > 0; ++pass) {
        curl_multi_poll(multi.get(), nullptr, 0, pass == 0 ? waitMilliseconds : 0, &ready);
        curl_multi_perform(multi.get(), &unfinished);
    }

    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        const auto found =
            std::ranges::find(running, message->easy_handle, [](const auto& entry) { return entry.second->easy; });
        // The result must be read before the erase, as removing the easy handle invalidates the
        // message.
        ended.emplace_back(found->first, found->second->Finish(message->data.result));
        running.erase(found);
    }
    return ended;
}

bool IsLoopbackHost(const std::string& host) {
    in_addr address{};
    // Compares the top byte in host order with 127, so the whole 127 block counts and not just its
    // first address.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // curl gives an IPv6 host in brackets, while a host from elsewhere may come without them.
    return host == "localhost" || host == "[::1]" || host == "::1";
}

bool IsLoopbackUrl(const std::string& url) { return IsLoopbackHost(HostAndPort(url).first); }

std::string HostAndPortOf(const std::string& url) {
    const auto [host, port] = HostAndPort(url);
    return port.empty() ? host : host + ":" + port;
}

}  // namespace platform
