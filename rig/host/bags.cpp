// The host's side of the attribute store.
#include <utility>

#include "host/bag_state.h"

namespace rig::host {
namespace {

using Kind = Value::Kind;
using Role = BagState::Role;

constexpr char kPersistentStore[] = "Current.Persistent_ImageStore";

// A host of 0 makes the bag its own host, which is how MakeHostBag starts a new one.
Handle NewBag(State& state, Role role, Handle host) {
    const Handle handle = state.NewHandle();
    state.bags[handle] = {role, host != 0 ? host : handle};
    return handle;
}

// Only images are counted. A store value does not own its bag, which outlives the key.
void LetGo(State& state, const Value& value) {
    if (value.kind == Kind::Image && --state.images.at(value.number).bagKeys == 0) {
        state.images.erase(value.number);
    }
}

void Empty(State& state, BagState& bag) {
    for (const auto& [name, value] : std::exchange(bag.values, {})) LetGo(state, value);
}

// These two do nothing for a bag that is gone.
template <class Operation>
void WithBag(Handle handle, Operation operation) {
    // The lock lasts until the operation returns, so an operation works on the State it is given.
    const LockedState state;
    if (BagState* bag = Lookup(state->bags, handle)) operation(*state, *bag);
}

template <class Operation>
void WithHost(Handle handle, Operation operation) {
    const LockedState state;
    if (HostState* host = Lookup(state->hosts, handle)) operation(*state, *host);
}

void Put(Handle handle, Bag::Name key, Bag::Name attribute, std::optional<Value> value) {
    WithBag(handle,
            [&](State& state, BagState& bag) { Store(state, bag, key, attribute, std::move(value)); });
}

// Converts nothing: a text "300" asked for as a Dword comes back empty, where BGS_GetSettingDword
// gives 300. The value is this function's own copy, so moving the member out leaves the bag as it
// was.
template <class Member>
std::optional<Member> As(std::optional<Value> value, Kind kind, Member Value::*member) {
    if (!value || value->kind != kind) return {};
    return std::move((*value).*member);
}

}  // namespace

void Store(State& state, BagState& bag, std::string_view key, std::string_view attribute,
           std::optional<Value> value) {
    const std::pair<std::string, std::string> name(key, attribute);
    // The new key is counted before the old one lets go. Storing an image again under its only key
    // takes the count from 1 to 2 and back; the other order would reach 0 and destroy the image.
    if (value && value->kind == Kind::Image) ++state.images.at(value->number).bagKeys;
    if (const auto old = bag.values.extract(name)) LetGo(state, old.mapped());
    if (value) bag.values.emplace(name, std::move(*value));
}

// The page starts without a module reference; only the host's list holds it.
Handle AppendPage(State& state, HostState& host) {
    return host.pages.emplace_back(NewBag(state, Role::Page, host.bags.handle));
}

// A page is held by the host's list and by the module's references, and goes when both are gone.
// It must still exist, as the lookup throws otherwise.
void DestroyPageIfUnheld(State& state, Handle page) {
    BagState& bag = state.bags.at(page);
    if (bag.moduleReferences > 0 || std::ranges::count(state.hosts.at(bag.host).pages, page)) return;
    // Erasing the bag alone would leave the key counts of its images too high.
    Empty(state, bag);
    state.bags.erase(page);
}

void Bag::Set(Name key, std::uint32_t value, Name attribute) const {
    Put(handle, key, attribute, Value{Kind::Dword, value});
}

void Bag::SetText(Name key, Name text, Name attribute) const {
    Put(handle, key, attribute, Value{Kind::Text, 0, std::string(text)});
}

void Bag::SetBuffer(Name key, std::vector<std::uint8_t> bytes, Name attribute) const {
    Put(handle, key, attribute, Value{Kind::Buffer, 0, "", std::move(bytes)});
}

void Bag::Remove(Name key, Name attribute) const { Put(handle, key, attribute, {}); }

void Bag::Clear() const { WithBag(handle, Empty); }

// Copies the value under the lock, so the result stays good when the bag changes or goes.
std::optional<Value> Bag::Find(Name key, Name attribute) const {
    std::optional<Value> found;
    WithBag(handle, [&](State&, BagState& bag) {
        const std::pair<std::string, std::string> name(key, attribute);
        if (const Value* value = Lookup(bag.values, name)) found = *value;
    });
    return found;
}

std::optional<std::uint32_t> Bag::Dword(Name key, Name attribute) const {
    return As(Find(key, attribute), Kind::Dword, &Value::number);
}

std::optional<std::string> Bag::Text(Name key, Name attribute) const {
    return As(Find(key, attribute), Kind::Text, &Value::text);
}

std::optional<std::vector<std::uint8_t>> Bag::Buffer(Name key, Name attribute) const {
    return As(Find(key, attribute), Kind::Buffer, &Value::bytes);
}

std::uint32_t Bag::Image(Name key) const { return As(Find(key), Kind::Image, &Value::number).value_or(0); }

std::vector<Entry> Bag::Entries() const {
    std::vector<Entry> entries;
    WithBag(handle, [&](State&, BagState& bag) {
        for (const auto& [name, value] : bag.values) entries.push_back({name.first, name.second, value});
    });
    return entries;
}

void HostBag::SetCurrentSide(Side side) const {
    WithHost(handle, [&](State&, HostState& host) { host.side = side; });
}

// The handle stays 0 when the host is gone.
Bag HostBag::Current() const {
    Bag current;
    WithHost(handle, [&](State&, HostState& host) { current.handle = host.Current(); });
    return current;
}

std::vector<Bag> HostBag::Pages() const {
    std::vector<Bag> pages;
    WithHost(handle, [&](State&, HostState& host) {
        for (const Handle page : host.pages) pages.push_back({page});
    });
    return pages;
}

Bag HostBag::AppendPage() const {
    Bag page;
    // The call needs its full name, since AppendPage alone would find this method.
    WithHost(handle,
             [&](State& state, HostState& host) { page.handle = rig::host::AppendPage(state, host); });
    return page;
}

void HostBag::DropPages() const {
    WithHost(handle, [](State& state, HostState& host) {
        // The list is emptied before the loop, because DestroyPageIfUnheld keeps a page that is
        // still listed.
        for (const Handle page : std::exchange(host.pages, {})) DestroyPageIfUnheld(state, page);
    });
}

std::optional<std::uint32_t> HostBag::BlackBackgroundDefault() const {
    std::optional<std::uint32_t> black;
    WithHost(handle, [&](State&, HostState& host) { black = host.blackBackground; });
    return black;
}

// The host's own bag comes first, as the others record its handle.
HostBag MakeHostBag() {
    const LockedState state;
    HostBag bags;
    bags.handle = NewBag(*state, Role::Host, 0);
    bags.ui.handle = NewBag(*state, Role::UserSettings, bags.handle);
    bags.front.handle = NewBag(*state, Role::Persistent, bags.handle);
    bags.back.handle = NewBag(*state, Role::Persistent, bags.handle);
    // This page bag is the one kept for the time when there are no pages. It is not in the list of
    // pages, so DropPages does not reach it.
    state->hosts[bags.handle] = {bags, NewBag(*state, Role::Page, bags.handle)};

    // These values can bypass Store because none is an image that needs counting. They sit in the
    // last bag of the chain, so the module can read them through any of this host's bags that does
    // not hold the same key.
    state->bags.at(bags.handle).values = {
        {{"ui.bag", kValueAttribute}, {Kind::Store, bags.ui.handle}},
        {{"scan_duplex", kValueAttribute}, {Kind::Dword, 0}},
        {{kPersistentStore, "Attribute.Front_Side"}, {Kind::Store, bags.front.handle}},
        {{kPersistentStore, "Attribute.Back_Side"}, {Kind::Store, bags.back.handle}},
    };
    return bags;
}

}  // namespace rig::host
