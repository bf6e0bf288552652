#include "server/http_listener.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <malloc.h>
#include <openssl/ssl.h>

#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>

#include "server/counted_address.h"
#include "server/http_connection.h"
#include "server/http_server.h"
#include "server/listen_failure.h"

namespace server {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

/// The key exchanges that a TLS client may use, in the server's order.
constexpr const char* KeyExchanges = "X25519:P-256";
/// I/O threads by the machine: one for every two processor threads, within these. One for each costs a lone
/// connection's handshake nearly twice the processor (threads woken for nothing), while a flood of handshakes needs
/// more than two.
constexpr int FewestIoThreads = 2, MostIoThreads = 16;
/// What a connection asks the kernel to hold of its answers at most, which the kernel doubles for its own keeping: an
/// answer of 1 MiB still leaves within a few round trips.
constexpr int KernelSendBytes = 128 << 10;

std::optional<net::ssl::context> MakeTls(const HttpEndpoint& endpoint) {
    if (endpoint.certificate.empty()) return std::nullopt;
    try {
        net::ssl::context context(net::ssl::context::tls_server);
        context.use_certificate_chain_file(endpoint.certificate.string());
        context.use_private_key_file(endpoint.privateKey.string(), net::ssl::context::pem);
        if (SSL_CTX_check_private_key(context.native_handle()) != 1) throw std::runtime_error("mismatch");
        SSL_CTX* native = context.native_handle();
        // An idle connection then keeps none of OpenSSL's own record buffers.
        SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
        // Only the cheap key exchanges, X25519 first, whatever the system's own list: a client whose share is on a
        // costlier curve is asked again for one of these, which every client of TLS 1.3 must offer, rather than
        // costing the server several times the processor.
        if (SSL_CTX_set1_groups_list(native, KeyExchanges) != 1) throw std::runtime_error("groups");
        SSL_CTX_set_options(native, SSL_OP_CIPHER_SERVER_PREFERENCE);
        return context;
    } catch (const std::exception&) {
        throw std::runtime_error("cannot use the certificate and its key");
    }
}

}  // namespace

HttpServer::HttpServer(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits, std::FILE* accessLog)
    : api(api),
      limits(limits),
      accessLog(accessLog),
      tls(MakeTls(endpoint)),
      budget(limits.heldMiB, limits.total),
      admission(limits.total, limits.perAddress),
      workers(static_cast<size_t>(std::max(1, limits.workers))),
      readers(static_cast<size_t>(std::max(1, limits.workers))),
      turns(workers, static_cast<size_t>(std::max(1, limits.workers / 2))),
      acceptor(std::in_place, net::make_strand(*io)),
      pause(std::in_place, acceptor->get_executor()) {
    Listen(endpoint);
    Accept();
    const int ioThreads = limits.ioThreads > 0 ? limits.ioThreads
                                               : std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2,
                                                            FewestIoThreads, MostIoThreads);
    for (int thread = 0; thread < ioThreads; ++thread) threads.emplace_back([this] { io->run(); });
}

void HttpServer::Listen(const HttpEndpoint& endpoint) {
    tcp::resolver resolver(*io);
    ErrorCode error;
    const auto found = resolver.resolve(endpoint.host, std::to_string(endpoint.port), tcp::resolver::passive, error);
    // The reason that the last address found failed for, or why none was found.
    ErrorCode reason = error;
    for (const auto& each : found) {
        acceptor->open(each.endpoint().protocol(), error);
        // Not SO_REUSEPORT, which would let two backends share a port unnoticed.
        if (!error) acceptor->set_option(net::socket_base::reuse_address(true), error);
        if (!error) acceptor->bind(each.endpoint(), error);
        if (!error) acceptor->listen(net::socket_base::max_listen_connections, error);
        if (!error) {
            url = fmt::format("{}://{}:{}/", tls ? "https" : "http", endpoint.host, acceptor->local_endpoint().port());
            return;
        }
        reason = error;
        acceptor->close(error);
    }
    throw ListenFailure(ListenFailure::Socket::Http,
                        fmt::format("cannot listen on {}:{}: {}", endpoint.host, endpoint.port, reason.message()));
}

void HttpServer::Accept() {
    acceptor->async_accept(net::make_strand(*io), [this](ErrorCode error, tcp::socket socket) {
        if (!acceptor->is_open()) return;
        if (!error) {
            Admit(std::move(socket));
            return Accept();
        }
        // Out of descriptors the listening socket stays readable; waiting a little keeps the acceptor from spinning.
        pause->expires_after(20ms);
        pause->async_wait([this](ErrorCode waited) {
            if (!waited) Accept();
        });
    });
}

void HttpServer::Admit(tcp::socket socket) {
    ErrorCode error;
    socket.set_option(tcp::no_delay(true), error);
    // The kernel would let what waits to be sent grow to megabytes for a client that does not read.
    socket.set_option(net::socket_base::send_buffer_size(KernelSendBytes), error);
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;
    std::string address = CountedAddress(peer.address());
    const bool refused = !admission.Enter(address);
    // Turning clients away costs a little too: past as many again as it holds, the rest are closed unanswered.
    if (refused && refusing.fetch_add(1) >= limits.total) {
        --refusing;
        return;
    }
    StartConnection(*this, std::move(socket), std::move(address), refused);
}

void HttpServer::Leave(const std::string& address) {
    // Giving back what a flood's connections left walks the whole heap: a worker does it.
    if (admission.Leave(address)) net::post(workers, [] { malloc_trim(0); });
}

void HttpServer::Log(const std::string& address, std::string_view method, std::string_view target, int status,
                     Clock::time_point started) {
    if (!accessLog) return;
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const auto took = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    const std::string line =
        fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z {} {} {} {} {:.1f}ms\n", std::chrono::floor<std::chrono::seconds>(now),
                    now.time_since_epoch().count() % 1000, address, method, target, status, took);
    std::fwrite(line.data(), 1, line.size(), accessLog);
}

void HttpServer::Wait(Waiting* connection, std::weak_ptr<Waiting> owner) {
    const std::lock_guard lock(waitingMutex);
    waiting.insert_or_assign(connection, std::move(owner));
}

void HttpServer::Unwait(Waiting* connection) {
    const std::lock_guard lock(waitingMutex);
    waiting.erase(connection);
}

void HttpServer::CloseIdle() {
    std::vector<std::shared_ptr<Waiting>> idle;
    {
        const std::lock_guard lock(waitingMutex);
        for (const auto& [connection, owner] : waiting)
            if (std::shared_ptr<Waiting> held = owner.lock()) idle.push_back(std::move(held));
    }
    for (const std::shared_ptr<Waiting>& connection : idle) connection->CloseIfIdle();
}

void HttpServer::Drain(std::chrono::milliseconds grace) {
    draining = true;
    net::post(acceptor->get_executor(), [this] {
        ErrorCode ignored;
        acceptor->close(ignored);
        pause->cancel();
    });
    const auto deadline = Clock::now() + grace;
    // Each connection closes after its answer, and those between requests are closed from here; a request that has
    // begun, on any of them, keeps the listener until it is answered.
    while (live > 0 && Clock::now() < deadline) {
        CloseIdle();
        std::this_thread::sleep_for(10ms);
    }
    Stop();
}

void HttpServer::Stop() {
    if (std::exchange(stopped, true)) return;
    keepRunning.reset();
    io->stop();
    for (std::thread& thread : threads) thread.join();
    // What the operations still post back waits in the stopped loop; ending the loop ends it and every connection.
    workers.join();
    readers.join();
    pause.reset();
    acceptor.reset();
    io.reset();
}

void TakingTurns::Run(const std::string& owner, std::function<void()> job) {
    {
        const std::lock_guard lock(mutex);
        Owner& its = owners[owner];
        if (its.running >= perOwner) {
            its.waiting.push_back(std::move(job));
            return;
        }
        ++its.running;
    }
    Post(owner, std::move(job));
}

void TakingTurns::Post(const std::string& owner, std::function<void()> job) {
    net::post(pool, [this, owner, job = std::move(job)] {
        job();
        std::function<void()> next;
        {
            const std::lock_guard lock(mutex);
            const auto its = owners.find(owner);
            if (its->second.waiting.empty()) {
                if (--its->second.running == 0) owners.erase(its);
                return;
            }
            next = std::move(its->second.waiting.front());
            its->second.waiting.pop_front();
        }
        Post(owner, std::move(next));
    });
}

HttpListener::HttpListener(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits, std::FILE* accessLog)
    : server(std::make_unique<HttpServer>(api, endpoint, limits, accessLog)) {}

HttpListener::~HttpListener() = default;

const std::string& HttpListener::Url() const { return server->url; }

void HttpListener::Drain(std::chrono::milliseconds grace) { server->Drain(grace); }

}  // namespace server
