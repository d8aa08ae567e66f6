// Inside the stand-in host: everything that it knows, and the one lock and gate in front of that.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "host/stand_in_host.h"
#include "platform/host/host_api.h"
#include "platform/status.h"

namespace rig::host {

namespace status = zyv::status;
using Handle = std::uint32_t;

struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
template <class Mapped>
using NoCaseMap = std::map<std::string, Mapped, NoCaseLess>;

struct BagState {
    enum class Role { Host, UserSettings, Persistent, Page };

    Role role;
    Handle host;  // the host's bag that this one belongs to
    std::map<std::pair<std::string, std::string>, Value> values;
    int moduleReferences = 0;
};

struct HostState {
    HostBag bags;
    Handle idlePage = 0;  // the current bag while there is no page
    std::vector<Handle> pages;
    Side side = Side::Front;
    std::optional<std::uint32_t> blackBackground;

    Handle Current() const { return pages.empty() ? idlePage : pages.back(); }
};

struct StoredImage {
    enum class Stage { Described, Committed, Writing, Complete };

    Stage stage = Stage::Described;
    std::map<std::uint32_t, std::uint32_t> properties;
    std::vector<std::uint8_t> data;
    int bagKeys = 0;  // how many keys hold it
};

struct WorkImage {
    zyv::host::ImageInfo info{};
    Pixels pixels;
    bool converted = false;
};

// A call of the module, as it passes the gate.
struct Request {
    Library library;
    const char* function;
    Handle handle = 0;
    const char* key = nullptr;
    const char* attribute = nullptr;
    std::uint32_t value = 0;
};

struct State {
    std::map<std::string_view, int> callsByFunction;
    std::map<Library, int> callsByLibrary;
    bool logging = false;
    std::optional<Library> loggedLibrary;
    std::vector<Call> log;
    std::vector<Failure> failures;

    std::vector<std::string> badReleases;
    std::vector<Assertion> assertions;
    std::vector<ProcessCall> defaultCalls;
    std::function<int(const ProcessCall&)> otherModule;

    std::map<Handle, std::vector<Field>> tables;
    std::map<void*, std::unique_ptr<std::uint8_t[]>> memoryBlocks;

    std::map<Handle, BagState> bags;
    std::map<Handle, HostState> hosts;

    std::map<Handle, StoredImage> images;
    std::map<Handle, WorkImage> workImages;
    std::set<Handle> copySettings;
    std::uint32_t pitchAlignment = 1;

    NoCaseMap<NoCaseMap<std::string>> config;
    NoCaseMap<std::string> memoryIniFiles;
    std::string language = "ENU";
    std::string currentScanner = "Scanner";
    void* resourceModule = nullptr;
    std::map<Handle, void*> resources;  // and the module that opened each

    Handle lastHandle = 0x1000;

    Handle NewHandle() { return ++lastHandle; }
    // Counts and logs the call; answers the status that it is to fail with, if any.
    std::optional<int> Admit(const Request& request);
    int RefuseRelease(const char* function, Handle handle);
};

// The state, locked for as long as this lives.
class LockedState {
public:
    LockedState();
    State& operator*() const { return m_state; }
    State* operator->() const { return &m_state; }

private:
    std::lock_guard<std::mutex> m_lock;
    State& m_state;
};

// The callers are C, and on Windows have a runtime of their own: no exception may reach them.
template <class Operation>
int Guarded(Operation operation) noexcept {
    try {
        return operation();
    } catch (...) {
        return status::kOutOfMemory;
    }
}

// Runs one call of the module under the lock, unless it is to fail.
template <class Operation>
int Serve(const Request& request, Operation operation) noexcept {
    return Guarded([&]() -> int {
        const LockedState state;
        if (const auto failure = state->Admit(request)) return *failure;
        return operation(*state);
    });
}

// For a call whose work must not hold the lock: 0, or the status that it is to fail with.
inline int Admit(const Request& request) noexcept {
    return Serve(request, [](State&) { return status::kOk; });
}

template <class Map, class Key>
auto* Lookup(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

// Gives the caller as much of the text as fits, terminated.
int GiveText(std::string_view text, char* buffer, std::uint32_t capacity);
// Decimal, negative or not, or hexadecimal after "0x".
std::optional<std::uint32_t> ParseNumber(std::string_view text);

}  // namespace rig::host
