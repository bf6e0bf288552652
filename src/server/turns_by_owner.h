#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace server {

/// What waits for one shared worker, queued by whose it is (a player or an address) and handed out one owner after
/// another: one with many waiting has one turn, then waits behind every other who waits. Each owner's own come in the
/// order that they came.
template <typename Item>
class TurnsByOwner {
public:
    bool Empty() const { return next.empty(); }

    void Push(const std::string& whose, Item item) {
        std::deque<Item>& queue = waiting[whose];
        if (queue.empty()) next.push_back(whose);
        queue.push_back(std::move(item));
    }

    /// The first of the next owner's; only when not `Empty`.
    Item Pop() {
        const auto found = waiting.find(next.front());
        next.pop_front();
        Item item = std::move(found->second.front());
        found->second.pop_front();
        // One with more waiting comes again after all who wait now.
        if (found->second.empty())
            waiting.erase(found);
        else
            next.push_back(found->first);
        return item;
    }

    /// Takes back the first of `whose` items that `matches`; false when none waits.
    template <typename Matches>
    bool Withdraw(const std::string& whose, Matches matches) {
        const auto found = waiting.find(whose);
        if (found == waiting.end()) return false;
        const auto item = std::find_if(found->second.begin(), found->second.end(), matches);
        if (item == found->second.end()) return false;
        found->second.erase(item);
        if (found->second.empty()) {
            waiting.erase(found);
            next.erase(std::find(next.begin(), next.end(), whose));
        }
        return true;
    }

private:
    std::map<std::string, std::deque<Item>> waiting;
    std::deque<std::string> next;
};

}  // namespace server
