#pragma once

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>
#include <cstdint>
#include <limits>
#include <string>

#include "server/memory_budget.h"

namespace server {

/// A request's body that takes memory only as its bytes arrive, each growth counted against the listener's budget
/// before it is made: Beast's own string body reserves the whole announced length at once.
struct CountedBody {
    struct value_type {
        std::string text;
        /// What the growth counts against, and on behalf of which account.
        BudgetShare* share = nullptr;
        int64_t account = 0;
        /// Set when the body could not grow for want of room.
        bool outOfRoom = false;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : body(body) {}

        void init(const boost::optional<uint64_t>& length, boost::system::error_code& error) {
            announced = length.value_or(std::numeric_limits<uint64_t>::max());
            error = {};
        }

        template <class Buffers>
        size_t put(const Buffers& buffers, boost::system::error_code& error) {
            const size_t size = body.text.size(), extra = boost::asio::buffer_size(buffers);
            if (size + extra > body.text.capacity() && !Grow(size + extra)) {
                body.outOfRoom = true;
                error = boost::beast::http::error::buffer_overflow;
                return 0;
            }
            body.text.resize(size + extra);
            boost::asio::buffer_copy(boost::asio::buffer(body.text.data() + size, extra), buffers);
            error = {};
            return extra;
        }

        void finish(boost::system::error_code& error) { error = {}; }

    private:
        /// Doubles the storage, up to the announced length, into a text of exactly the size that was counted.
        bool Grow(size_t needed) {
            const size_t capacity = body.text.capacity();
            const size_t grown =
                std::max<size_t>(needed, std::min<uint64_t>(2 * static_cast<uint64_t>(capacity), announced));
            if (!body.share || !body.share->Hold(grown - capacity, body.account)) return false;
            std::string larger;
            larger.reserve(grown);
            larger.append(body.text);
            body.text.swap(larger);
            return true;
        }

        value_type& body;
        uint64_t announced = 0;
    };
};

}  // namespace server
