#include "server/http_listener.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <malloc.h>
#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/api.h"
#include "server/request_target.h"

namespace server {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

/// The largest head, and the most that a connection keeps unread at once: that bounds a chunked body's trailer too,
/// which the parser takes only whole.
constexpr uint32_t MaxHeadBytes = 16 << 10;
/// Each stretch this long of a body must bring its share of the body rate.
constexpr std::chrono::seconds BodyWindow{5};
/// What a connection reads while it waits for a request.
constexpr size_t FirstReadBytes = 1024;
/// How long a closing connection waits for the client to take its last answer and close too.
constexpr auto LingerTime = 2s;
/// How long a client turned away for want of room has to say what it wanted.
constexpr std::chrono::seconds RefusalTime{2};
/// What a client turned away for want of room is told to wait, in seconds.
constexpr const char* RetryAfter = "5";
/// The longest target that an access-log line shows.
constexpr size_t LoggedTargetBytes = 200;
/// The key exchanges that a TLS client may use, in the server's order.
constexpr const char* KeyExchanges = "X25519:P-256";
/// Once this many connections more than now were open at once, and at least half of them have gone, the memory that
/// they left free is given back to the system.
constexpr int TrimAfterConnections = 256;
/// How long a kept connection that a drain finds between requests may still send the next one, when its last answer
/// has only just left: one sent at once on the answer is then read and answered rather than cut off.
constexpr auto NextRequestTime = 200ms;
/// I/O threads by the machine: one for every two processor threads, within these. One for each costs a lone
/// connection's handshake nearly twice the processor (threads woken for nothing), while a flood of handshakes needs
/// more than two.
constexpr int FewestIoThreads = 2, MostIoThreads = 16;

Reply Busy() { return ErrorReply(503, "The server is busy, try again later"); }

/// Frees what a text holds: assigning an empty one would keep its storage.
void Free(std::string& text) { std::string().swap(text); }

/// The address that limits count under: IPv4 whole, IPv6 by its first 64 bits.
std::string AddressOf(const tcp::endpoint& peer) {
    const net::ip::address address = peer.address();
    if (address.is_v4()) return address.to_string();
    const net::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return net::ip::make_address_v4(net::ip::v4_mapped, v6).to_string();
    net::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return net::ip::address_v6(bytes).to_string() + "/64";
}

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

/// A connection as a drain reaches it while it waits for a request.
class Waiting {
public:
    /// Closes it, on its own thread, unless its next request has begun to arrive or may still be on its way.
    virtual void CloseIfIdle() = 0;

protected:
    ~Waiting() = default;
};

}  // namespace

/// The listener's state that its connections share.
class HttpServer {
public:
    HttpServer(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits, std::FILE* accessLog);
    ~HttpServer() { Stop(); }

    void Drain(std::chrono::milliseconds grace);

    /// Counts a new connection from `address`; false when there is no room for it.
    bool Enter(const std::string& address);
    void Leave(const std::string& address);
    void Log(const std::string& address, std::string_view method, std::string_view target, int status,
             Clock::time_point started);
    /// Counts `bytes` of a body or an answer against the memory that the listener may hold; false when they do not fit.
    bool Hold(uint64_t bytes);
    void LetGo(uint64_t bytes) { held -= bytes; }
    void HoldAnyway(uint64_t bytes) { held += bytes; }
    /// Keeps a connection where a drain finds it, from when it waits for a request until `Unwait`.
    void Wait(Waiting* connection, std::weak_ptr<Waiting> owner);
    void Unwait(Waiting* connection);

    const Api& api;
    const ConnectionLimits limits;
    std::FILE* const accessLog;
    std::optional<net::ssl::context> tls;
    std::string url;
    /// Connections being turned away with a 503, and connections that are not yet closing.
    std::atomic<int> refusing = 0, live = 0;
    std::atomic<bool> draining = false;

private:
    std::atomic<uint64_t> held = 0;
    // Before the loop, whose end ends the connections that count here.
    std::mutex mutex;
    int open = 0, mostSinceTrim = 0;
    std::map<std::string, int> perAddress;
    std::mutex waitingMutex;
    std::unordered_map<Waiting*, std::weak_ptr<Waiting>> waiting;

public:
    std::optional<net::io_context> io{std::in_place};
    /// Keeps the loop's threads running while every connection waits on a worker and none on the loop, as once the
    /// acceptor has closed for a drain: the answers that the workers post back would otherwise wait for no one.
    std::optional<net::executor_work_guard<net::io_context::executor_type>> keepRunning{io->get_executor()};
    /// The operations, and apart from them as many threads for GET and HEAD, which only read: however many requests
    /// wait there for the one writer, a read finds a thread free.
    net::thread_pool workers, readers;

private:
    void Listen(const HttpEndpoint& endpoint);
    void Accept();
    void Admit(tcp::socket socket);
    void Stop();
    void CloseIdle();

    std::optional<tcp::acceptor> acceptor;
    std::optional<net::steady_timer> pause;
    std::vector<std::thread> threads;
    bool stopped = false;
};

namespace {

/// One client's connection, plain or under TLS, from its first request to its last answer.
template <typename Stream>
class Connection final : public Waiting, public std::enable_shared_from_this<Connection<Stream>> {
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    Connection(HttpServer& server, tcp::socket socket, std::string address, bool refused)
        requires(!Secure)
        : server(server), stream(std::move(socket)), address(std::move(address)), refused(refused) {
        ++server.live;
    }
    Connection(HttpServer& server, tcp::socket socket, std::string address, bool refused)
        requires Secure
        : server(server), stream(std::move(socket), *server.tls), address(std::move(address)), refused(refused) {
        ++server.live;
    }
    Connection(const Connection&) = delete;

    ~Connection() {
        server.LetGo(held);
        server.Unwait(this);
        if (!closing) --server.live;
        if (refused)
            --server.refusing;
        else
            server.Leave(address);
    }

    void Start() {
        net::dispatch(stream.get_executor(), [self = this->shared_from_this()] { self->Begin(); });
    }

    void CloseIfIdle() override {
        net::post(stream.get_executor(), [self = this->shared_from_this()] {
            ErrorCode error;
            if (!self->waiting || self->Tcp().socket().available(error) > 0 ||
                Clock::now() - self->idleSince < NextRequestTime)
                return;
            self->Tcp().cancel();
        });
    }

private:
    void Begin() {
        Tcp().expires_after(refused ? std::min(RefusalTime, std::chrono::seconds(server.limits.headSeconds))
                                    : std::chrono::seconds(server.limits.headSeconds));
        if constexpr (Secure)
            stream.async_handshake(net::ssl::stream_base::server, [self = this->shared_from_this()](ErrorCode error) {
                if (!error) self->AwaitRequest(true);
            });
        else
            AwaitRequest(true);
    }

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

    /// Waits for a request's first bytes: on a new connection within the head's deadline, which covers the TLS
    /// handshake too, on a kept one for as long as it may idle.
    void AwaitRequest(bool first) {
        if (!first) {
            idleSince = Clock::now();
            Tcp().expires_after(std::chrono::seconds(server.limits.idleSeconds));
        }
        if (buffer.size() > 0) return ReadHead(first);
        // A drain closes it while it waits.
        waiting = true;
        server.Wait(this, this->weak_from_this());
        stream.async_read_some(buffer.prepare(FirstReadBytes),
                               [self = this->shared_from_this(), first](ErrorCode error, size_t size) {
                                   self->waiting = false;
                                   self->server.Unwait(self.get());
                                   if (error == net::error::operation_aborted && self->server.draining)
                                       return self->Finish();
                                   if (error) return;
                                   self->buffer.commit(size);
                                   self->ReadHead(first);
                               });
    }

    void ReadHead(bool first) {
        started = Clock::now();
        if (!first) Tcp().expires_after(std::chrono::seconds(server.limits.headSeconds));
        parser.emplace();
        parser->header_limit(MaxHeadBytes);
        // The route's own limit applies once the head says which route it is.
        parser->body_limit(std::numeric_limits<uint64_t>::max());
        http::async_read_header(stream, buffer, *parser,
                                [self = this->shared_from_this()](ErrorCode error, size_t) { self->OnHead(error); });
    }

    void OnHead(ErrorCode error) {
        const http::request<http::string_body>& head = parser->get();
        const std::string_view target(head.target().data(), head.target().size());
        // A head refused after its request line is logged by that line.
        loggedTarget = target.empty() ? "-" : target.substr(0, std::min(target.find('?'), LoggedTargetBytes));
        method = head.method_string().empty() ? "-" : std::string(head.method_string());
        if (error) return Unreadable(error);
        request = {};
        ReadTarget(target, request);
        request.method = head.method() == http::verb::head ? "GET" : method;
        request.authorization = std::string(head[http::field::authorization]);
        request.gameId = std::string(head["GameId"]);
        request.address = address;
        headOnly = head.method() == http::verb::head;
        if (refused) return Answer(Busy(), false);
        // A coding after the last chunked, or in place of it, leaves no way to tell where the body ends.
        if (head.count(http::field::transfer_encoding) > 0 && !parser->chunked())
            return Answer(ErrorReply(400, "The request is unreadable"), false);
        if (head.method() == http::verb::options) return AnswerOptions();

        const std::optional<size_t> limit = Api::BodyLimit(request.method, request.path);
        const auto length = parser->content_length();
        if (length && *length > limit.value_or(0))
            return Answer(ErrorReply(limit ? 413 : 404, limit ? "The body is too large" : "No such operation"), false);
        bodyLimit = limit.value_or(0);
        parser->body_limit(bodyLimit);
        if (parser->is_done()) return Dispatch();
        OnWorker(
            server.readers, [](Connection& self) { return self.server.api.RefusalOfHead(self.request); },
            [](Connection& self, std::optional<Reply> refusal) {
                if (refusal) return self.Answer(std::move(*refusal), false);
                if (!self.Hold(self.parser->content_length().value_or(self.bodyLimit)))
                    return self.Answer(Busy(), false);
                self.AwaitBody();
            });
    }

    /// Reads a body that its head has earned, after telling a client that waits for it to go on.
    void AwaitBody() {
        const http::request<http::string_body>& head = parser->get();
        if (beast::iequals(head[http::field::expect], "100-continue")) {
            interim.emplace(http::status::continue_, head.version());
            Tcp().expires_after(std::chrono::seconds(server.limits.writeSeconds));
            return http::async_write(stream, *interim, [self = this->shared_from_this()](ErrorCode error, size_t) {
                if (!error) self->ReadBody();
            });
        }
        ReadBody();
    }

    void AnswerOptions() {
        const std::string methods = Api::MethodsOf(request.path);
        if (methods.empty()) return Answer(ErrorReply(404, "No such operation"), false);
        response = http::response<http::string_body>(http::status::no_content, 11);
        response.set(http::field::allow, methods);
        Write(204, parser->get().keep_alive() && !parser->content_length());
    }

    /// Reads the body as it comes: each `BodyWindow` must bring the window's share at the body rate, or the rest of
    /// the body, so that a body that stops is let go within the window whatever length it announced.
    void ReadBody() {
        owed = static_cast<uint64_t>(BodyWindow.count()) * static_cast<uint64_t>(server.limits.bodyBytesPerSecond);
        Tcp().expires_after(BodyWindow);
        ReadBodyPart();
    }

    void ReadBodyPart() {
        http::async_read_some(stream, buffer, *parser, [self = this->shared_from_this()](ErrorCode error, size_t used) {
            if (error) return self->Unreadable(error);
            if (self->parser->is_done()) return self->Dispatch();
            if (used >= self->owed) return self->ReadBody();
            self->owed -= used;
            self->ReadBodyPart();
        });
    }

    /// Answers what the parser refused; a connection that failed or ran out of time has no one to answer.
    void Unreadable(ErrorCode error) {
        if (error == http::error::body_limit) return Answer(ErrorReply(413, "The body is too large"), false);
        if (error.category() != http::make_error_code(http::error::bad_target).category() ||
            error == http::error::end_of_stream || error == http::error::partial_message)
            return;
        Answer(ErrorReply(400, "The request is unreadable"), false);
    }

    /// Runs the operation on a worker; its body is let go once it has run, and its answer counts while it is written.
    /// A read told to come back has changed nothing, but a write has landed by then: its answer takes the place of its
    /// body whatever others hold, so that it says what was done and a retry does not do it twice.
    void Dispatch() {
        request.body = std::move(parser->get().body());
        const bool reads = request.method == "GET";
        OnWorker(
            reads ? server.readers : server.workers,
            [](Connection& self) { return self.server.api.Handle(self.request); },
            [reads](Connection& self, Reply reply) {
                Free(self.request.body);
                if (!reads)
                    self.HoldInstead(reply.body.size());
                else if (self.LetGo(); !self.Hold(reply.body.size()))
                    reply = Busy();
                self.Answer(std::move(reply), self.parser->get().keep_alive());
            });
    }

    /// Runs `work` on one of `pool`'s threads, so that the store never holds up the threads that move bytes, and then
    /// `then` with what it returns on this connection's strand.
    template <typename Work, typename Then>
    void OnWorker(net::thread_pool& pool, Work work, Then then) {
        net::post(pool, [self = this->shared_from_this(), work, then] {
            net::post(self->stream.get_executor(),
                      [self, then, result = work(*self)]() mutable { then(*self, std::move(result)); });
        });
    }

    /// Counts `bytes` of this request's body or answer against what the listener may hold.
    bool Hold(uint64_t bytes) {
        if (!server.Hold(bytes)) return false;
        held += bytes;
        return true;
    }

    void LetGo() { server.LetGo(std::exchange(held, 0)); }

    /// Makes what this request holds `bytes`, whether or not more than it held fits: a write's answer is about the
    /// size of its body, or small.
    void HoldInstead(uint64_t bytes) {
        if (bytes > held)
            server.HoldAnyway(bytes - held);
        else
            server.LetGo(held - bytes);
        held = bytes;
    }

    void Answer(Reply reply, bool keep) {
        response = http::response<http::string_body>();
        response.version(11);
        response.result(static_cast<unsigned>(reply.status));
        response.set(http::field::content_type, reply.contentType);
        if (reply.status == 503) response.set(http::field::retry_after, RetryAfter);
        response.body() = std::move(reply.body);
        response.prepare_payload();
        if (headOnly) response.body().clear();
        Write(reply.status, keep);
    }

    void Write(int status, bool keep) {
        keep = keep && !server.draining;
        response.keep_alive(keep);
        Tcp().expires_after(std::chrono::seconds(server.limits.writeSeconds));
        http::async_write(stream, response, [self = this->shared_from_this(), status, keep](ErrorCode error, size_t) {
            self->server.Log(self->address, self->method, self->loggedTarget, status, self->started);
            self->ForgetRequest();
            if (error) return;
            if (!keep) return self->Finish();
            self->AwaitRequest(false);
        });
    }

    /// Lets go of all that the request and its answer took, so that a kept connection holds no more than a new one.
    void ForgetRequest() {
        parser.reset();
        Free(response.body());
        response = {};
        request = {};
        LetGo();
        buffer.shrink_to_fit();
    }

    /// Closes the connection the way that lets the client read the last answer: TLS says close_notify, and a plain
    /// connection reads what the client still sends, so that closing with it unread does not reset the connection.
    void Finish() {
        if (!std::exchange(closing, true)) --server.live;
        Tcp().expires_after(LingerTime);
        if constexpr (Secure) {
            stream.async_shutdown([self = this->shared_from_this()](ErrorCode) {});
        } else {
            ErrorCode ignored;
            Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
            Linger();
        }
    }

    void Linger() {
        buffer.clear();
        stream.async_read_some(buffer.prepare(FirstReadBytes),
                               [self = this->shared_from_this()](ErrorCode error, size_t) {
                                   if (!error) self->Linger();
                               });
    }

    HttpServer& server;
    Stream stream;
    const std::string address;
    const bool refused;
    beast::flat_buffer buffer{MaxHeadBytes};
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::empty_body>> interim;
    http::response<http::string_body> response;
    Request request;
    std::string method, loggedTarget;
    /// The route's body limit, what the body still owes within its window, and what the request holds of the
    /// listener's memory.
    uint64_t bodyLimit = 0, owed = 0, held = 0;
    bool headOnly = false, waiting = false, closing = false;
    Clock::time_point started = Clock::now(), idleSince = started;
};

}  // namespace

HttpServer::HttpServer(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits, std::FILE* accessLog)
    : api(api),
      limits(limits),
      accessLog(accessLog),
      tls(MakeTls(endpoint)),
      workers(static_cast<size_t>(std::max(1, limits.workers))),
      readers(static_cast<size_t>(std::max(1, limits.workers))),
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
    for (const auto& each : found) {
        acceptor->open(each.endpoint().protocol(), error);
        if (error) continue;
        // Not SO_REUSEPORT, which would let two backends share a port unnoticed.
        acceptor->set_option(net::socket_base::reuse_address(true), error);
        acceptor->bind(each.endpoint(), error);
        if (!error) acceptor->listen(net::socket_base::max_listen_connections, error);
        if (!error) {
            url = fmt::format("{}://{}:{}/", tls ? "https" : "http", endpoint.host, acceptor->local_endpoint().port());
            return;
        }
        acceptor->close(error);
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", endpoint.host, endpoint.port));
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
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;
    std::string address = AddressOf(peer);
    const bool refused = !Enter(address);
    // Turning clients away costs a little too: past as many again as it holds, the rest are closed unanswered.
    if (refused && refusing.fetch_add(1) >= limits.total) {
        --refusing;
        return;
    }
    if (tls)
        std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), std::move(address),
                                                                           refused)
            ->Start();
    else
        std::make_shared<Connection<beast::tcp_stream>>(*this, std::move(socket), std::move(address), refused)->Start();
}

bool HttpServer::Enter(const std::string& address) {
    const std::lock_guard lock(mutex);
    if (open >= limits.total) return false;
    int& fromThere = perAddress[address];
    if (fromThere >= limits.perAddress) return false;
    ++fromThere;
    mostSinceTrim = std::max(mostSinceTrim, ++open);
    return true;
}

void HttpServer::Leave(const std::string& address) {
    bool trim = false;
    {
        const std::lock_guard lock(mutex);
        --open;
        if (--perAddress[address] == 0) perAddress.erase(address);
        // A flood leaves the allocator holding what its connections used; giving that back walks the whole heap, so
        // it is done only when many have gone, and by a worker.
        if (mostSinceTrim - open >= TrimAfterConnections && open <= mostSinceTrim / 2) {
            mostSinceTrim = open;
            trim = true;
        }
    }
    if (trim) net::post(workers, [] { malloc_trim(0); });
}

bool HttpServer::Hold(uint64_t bytes) {
    const uint64_t budget = static_cast<uint64_t>(std::max(1, limits.heldMiB)) << 20;
    uint64_t now = held.load();
    do
        if (now + bytes > budget) return false;
    while (!held.compare_exchange_weak(now, now + bytes));
    return true;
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

HttpListener::HttpListener(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits, std::FILE* accessLog)
    : server(std::make_unique<HttpServer>(api, endpoint, limits, accessLog)) {}

HttpListener::~HttpListener() = default;

const std::string& HttpListener::Url() const { return server->url; }

void HttpListener::Drain(std::chrono::milliseconds grace) { server->Drain(grace); }

}  // namespace server
