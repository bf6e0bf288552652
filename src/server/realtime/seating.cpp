/*
 * Keeps three orderings of the same links in step: the places of all links, the places within an
 * address, and the addresses by their number of links. RoomFor only reads them, so the link it
 * chooses keeps its place until Unseat takes it out. A link that has left its place can still have
 * bytes counted under its address, and the address stays until those are gone as well.
 */
#include "server/realtime/seating.h"

namespace server {

Seating::Room Seating::RoomFor(const std::string& address) const {
    const auto own = addresses.find(address);
    const size_t links = own == addresses.end() ? 0 : own->second.links.size();
    if (static_cast<int>(links) < perAddress && static_cast<int>(everyone.size()) < total) return {true, nullptr};
    if (everyone.empty()) return {false, nullptr};
    const std::string* from = &address;
    // One more than the newcomer's address holds is what it would hold once let in. With 1 link
    // against another's 3, the other gives way (3 > 2); against 2 it does not, and the newcomer's
    // own address gives up a place.
    if (const auto& [most, holder] = *byLinks.rbegin(); static_cast<int>(links) < perAddress && most > links + 1)
        from = &holder;
    else if (links == 0)
        return {false, nullptr};
    return {true, std::get<Seated*>(*addresses.at(*from).links.begin())};
}

void Seating::Seat(Seated& link) {
    if (link.seated) return;
    Address& address = addresses[link.address];
    Recount(link.address, address.links.size(), address.links.size() + 1);
    everyone.insert(PlaceOf(link));
    address.links.insert(PlaceOf(link));
    link.seated = true;
}

void Seating::Unseat(Seated& link, size_t holds) {
    if (!link.seated) return;
    Address& address = addresses.at(link.address);
    Recount(link.address, address.links.size(), address.links.size() - 1);
    everyone.erase(PlaceOf(link));
    address.links.erase(PlaceOf(link));
    link.seated = false;
    // May forget the address when nothing is held, so `address` must not be used after this.
    Count(link, static_cast<ptrdiff_t>(holds));
    if (holds == 0) Forget(link.address);
}

void Seating::Release(Seated& link) { Count(link, -static_cast<ptrdiff_t>(link.unkept)); }

void Seating::Reseat(Seated& link, Standing standing, Clock::time_point heard) {
    if (!link.seated) {
        link.standing = standing;
        link.heard = heard;
        return;
    }
    std::set<Place>& ofItsAddress = addresses.at(link.address).links;
    // Both sets are ordered by standing and time heard, so the link must be taken out under its
    // old values before they change; otherwise erase would look for a place that is not there.
    everyone.erase(PlaceOf(link));
    ofItsAddress.erase(PlaceOf(link));
    link.standing = standing;
    link.heard = heard;
    everyone.insert(PlaceOf(link));
    ofItsAddress.insert(PlaceOf(link));
}

void Seating::Count(Seated& link, ptrdiff_t change) {
    // A seated link's address, and a gone link's while it holds anything, are counted; one that has gone and let go of
    // everything counts under its address anew.
    Address& address = addresses[link.address];
    // The counts are unsigned, so a negative change must not exceed what is held: 100 with -30
    // gives 70, but 20 with -30 would wrap round to a huge number.
    link.unkept += change;
    address.unkept += change;
    if (change <= 0) Forget(link.address);
}

bool Seating::HoldsPastItsShare(const Seated& link) const {
    const auto address = addresses.find(link.address);
    return link.unkept > 0 && address != addresses.end() && address->second.unkept > share;
}

std::pair<size_t, size_t> Seating::Of(const std::string& address) const {
    const auto found = addresses.find(address);
    if (found == addresses.end()) return {0, 0};
    return {found->second.links.size(), found->second.unkept};
}

// `before` must be the exact old count, since it is part of the key to erase. An address left with
// no links gets no entry.
void Seating::Recount(const std::string& address, size_t before, size_t after) {
    byLinks.erase({before, address});
    if (after > 0) byLinks.insert({after, address});
}

void Seating::Forget(const std::string& address) {
    const auto found = addresses.find(address);
    if (found != addresses.end() && found->second.links.empty() && found->second.unkept == 0) addresses.erase(found);
}

}  // namespace server
