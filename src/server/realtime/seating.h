#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace server {

/// Where a link stands when room must be made for another: those that never greeted go first, then those whose
/// greeting gave them no identity, then the players'.
enum class Standing { NotGreeted, Anonymous, Identified };

/// What the seating knows of one realtime link; the link itself holds it, and only the seating changes it.
struct Seated {
    using Clock = std::chrono::steady_clock;

    explicit Seated(std::string address) : address(std::move(address)) {}

    /// What the link is counted under.
    const std::string address;
    Standing standing = Standing::NotGreeted;
    Clock::time_point heard = Clock::now();
    /// What the link holds against its address's share: the bytes that it has read and not yet kept and, once it has
    /// given its place back, the memory that it takes itself.
    size_t unkept = 0;
    bool seated = false;
};

/// The places of the realtime links, in all and by address, and what each address's links hold unkept, those that
/// have given their place back too. An address is forgotten once it holds neither, so that whatever a gone link still
/// brings finds its address counted.
class Seating {
public:
    using Clock = Seated::Clock;

    /// `sharePerPlace` is what an address's links may hold unkept for each place that it may hold.
    Seating(int total, int perAddress, size_t sharePerPlace)
        : total(total), perAddress(perAddress), share(static_cast<size_t>(perAddress) * sharePerPlace) {}

    /// Where a newcomer from `address` sits: `admitted` when it may come in, once `givingWay` (when not null) has given
    /// its place back. Past a limit, that is the link that gives way most readily from the newcomer's own address, when
    /// that holds its share or as many links as any other with the newcomer's, else from the address that holds the
    /// most: so players who hold a link or two each keep theirs against anyone with fewer addresses than there are
    /// places. The newcomer goes itself when its address holds no other.
    struct Room {
        bool admitted;
        Seated* givingWay;
    };
    Room RoomFor(const std::string& address) const;

    void Seat(Seated& link);
    /// Gives the link's place back; it stays counted against its address, with `holds` bytes for the memory that it
    /// takes, until `Release`.
    void Unseat(Seated& link, size_t holds);
    /// The link has gone and holds nothing more.
    void Release(Seated& link);
    /// Moves a seated link to where its standing and the time it was last heard place it.
    void Reseat(Seated& link, Standing standing, Clock::time_point heard);
    /// Counts bytes that the link has read and not yet kept, or with a negative `change` those kept or dropped.
    void Count(Seated& link, ptrdiff_t change);
    /// An address may hold one read for each place that it may hold: what its links that have given their place back
    /// hold is kept only within that.
    bool HoldsPastItsShare(const Seated& link) const;

    size_t Links() const { return everyone.size(); }
    /// The links seated from `address`, and what they and its gone links hold unkept.
    std::pair<size_t, size_t> Of(const std::string& address) const;
    /// Those that hold a link or anything unkept.
    size_t Addresses() const { return addresses.size(); }

private:
    /// Orders links by how readily they give way: by standing, then the one quiet longest first.
    using Place = std::tuple<Standing, Clock::time_point, Seated*>;

    static Place PlaceOf(Seated& link) { return {link.standing, link.heard, &link}; }

    struct Address {
        std::set<Place> links;
        size_t unkept = 0;
    };

    void Recount(const std::string& address, size_t before, size_t after);
    /// Lets go of an address that holds no link and has nothing left to keep.
    void Forget(const std::string& address);

    const int total, perAddress;
    /// What an address's links may hold unkept.
    const size_t share;
    std::set<Place> everyone;
    std::map<std::string, Address> addresses;
    /// Each address that holds links, by how many.
    std::set<std::pair<size_t, std::string>> byLinks;
};

}  // namespace server
