#pragma once

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/admission.h"
#include "server/http_listener.h"
#include "server/memory_budget.h"

namespace server {

class Api;

/// A connection as a drain reaches it while it waits for a request.
class Waiting {
public:
    /// Closes it, on its own thread, unless its next request has begun to arrive or may still be on its way.
    virtual void CloseIfIdle() = 0;

protected:
    ~Waiting() = default;
};

/// Runs jobs on a pool of threads, at most `perOwner` of one owner's at once, an owner being a player or an address:
/// the rest of an owner's wait in order, each sent to the pool as one of its own ends, so that one with many jobs
/// holds only a few threads and the jobs of others wait behind few of its own.
class TakingTurns {
public:
    TakingTurns(boost::asio::thread_pool& pool, size_t perOwner) : pool(pool), perOwner(perOwner) {}
    void Run(const std::string& owner, std::function<void()> job);

private:
    struct Owner {
        size_t running = 0;
        std::deque<std::function<void()>> waiting;
    };
    void Post(const std::string& owner, std::function<void()> job);

    boost::asio::thread_pool& pool;
    const size_t perOwner;
    std::mutex mutex;
    std::unordered_map<std::string, Owner> owners;
};

/// The listener's state that its connections share.
class HttpServer {
public:
    using Clock = std::chrono::steady_clock;

    HttpServer(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits, std::FILE* accessLog);
    ~HttpServer() { Stop(); }

    void Drain(std::chrono::milliseconds grace);

    /// Counts a connection from `address` as gone, one that `admission` let in.
    void Leave(const std::string& address);
    /// Keeps a connection among those that may give their slot to a newcomer, until `Busy` with what this returns; one
    /// that waits for its client to take an answer when `answered`.
    uint64_t Idle(std::weak_ptr<IdleConnection> connection, bool answered = false) {
        return admission.Idle(std::move(connection), answered);
    }
    void Busy(uint64_t since) { admission.Busy(since); }
    void Log(const std::string& address, std::string_view method, std::string_view target, int status,
             Clock::time_point started);
    /// Keeps a connection where a drain finds it, from when it waits for a request until `Unwait`.
    void Wait(Waiting* connection, std::weak_ptr<Waiting> owner);
    void Unwait(Waiting* connection);

    const Api& api;
    const ConnectionLimits limits;
    std::FILE* const accessLog;
    std::optional<boost::asio::ssl::context> tls;
    std::string url;
    /// Connections being turned away with a 503, and connections that are not yet closing.
    std::atomic<int> refusing = 0, live = 0;
    std::atomic<bool> draining = false;
    MemoryBudget budget;

private:
    // Before the loop, whose end ends the connections that count here.
    Admission admission;
    std::mutex waitingMutex;
    std::unordered_map<Waiting*, std::weak_ptr<Waiting>> waiting;

public:
    std::optional<boost::asio::io_context> io{std::in_place};
    /// Keeps the loop's threads running while every connection waits on a worker and none on the loop, as once the
    /// acceptor has closed for a drain: the answers that the workers post back would otherwise wait for no one.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> keepRunning{
        io->get_executor()};
    /// The operations, and apart from them as many threads for GET and HEAD, which only read: however many requests
    /// wait there for the one writer, a read finds a thread free.
    boost::asio::thread_pool workers, readers;
    /// The operations' turns on `workers`.
    TakingTurns turns;

private:
    void Listen(const HttpEndpoint& endpoint);
    void Accept();
    void Admit(boost::asio::ip::tcp::socket socket);
    void Stop();
    void CloseIdle();

    std::optional<boost::asio::ip::tcp::acceptor> acceptor;
    std::optional<boost::asio::steady_timer> pause;
    std::vector<std::thread> threads;
    bool stopped = false;
};

}  // namespace server
