#include "host/state.h"

#include <charconv>
#include <utility>

namespace rig::host {
namespace {

struct World {
    std::mutex mutex;
    State state;
};

// Never destroyed: a module that is unloaded at exit still calls in.
World& TheWorld() {
    static World& world = *new World;
    return world;
}

const char* OrEmpty(const char* text) { return text ? text : ""; }

bool Matches(const Failure& failure, const Request& request) {
    return (!failure.library || failure.library == request.library) &&
           (failure.function.empty() || failure.function == request.function) &&
           (failure.key.empty() || failure.key == OrEmpty(request.key));
}

}  // namespace

LockedState::LockedState() : m_lock(TheWorld().mutex), m_state(TheWorld().state) {}

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

std::optional<int> State::Admit(const Request& request) {
    ++callsByFunction[request.function];
    ++callsByLibrary[request.library];
    if (logging && (!loggedLibrary || loggedLibrary == request.library)) {
        log.push_back({request.library, request.function, request.handle, OrEmpty(request.key),
                       OrEmpty(request.attribute), request.value});
    }

    std::optional<int> result;
    for (Failure& failure : failures) {
        if (failure.times == 0 || !Matches(failure, request)) continue;
        if (failure.nth > 1) {
            --failure.nth;
            continue;
        }
        if (failure.times != kAlways) --failure.times;
        if (!result) result = failure.status;
    }
    return result;
}

int State::RefuseRelease(const char* function, Handle handle) {
    badReleases.push_back(std::string(function) + " of " + std::to_string(handle));
    return status::kInvalidHandle;
}

int GiveText(std::string_view text, char* buffer, std::uint32_t capacity) {
    if (!buffer) return status::kInvalidArgument;
    if (capacity == 0) return status::kBufferTooSmall;
    const std::size_t length = std::min<std::size_t>(text.size(), capacity - 1);
    std::char_traits<char>::move(buffer, text.data(), length);
    buffer[length] = '\0';
    return status::kOk;
}

std::optional<std::uint32_t> ParseNumber(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number, hexadecimal ? 16 : 10);
    if (parsed.ec != std::errc() || parsed.ptr != end) return {};
    return static_cast<std::uint32_t>(number);
}

void Reset() {
    const LockedState state;
    State fresh;
    fresh.lastHandle = state->lastHandle;
    fresh.resources = std::move(state->resources);
    *state = std::move(fresh);
}

Outstanding CountOutstanding() {
    const LockedState state;
    Outstanding count;
    for (const auto& [handle, image] : state->images) count.images += image.bagKeys == 0;
    for (const auto& [handle, bag] : state->bags) count.appendedBags += bag.moduleReferences;
    count.workImages = static_cast<int>(state->workImages.size());
    count.copySettings = static_cast<int>(state->copySettings.size());
    count.memoryBlocks = static_cast<int>(state->memoryBlocks.size());
    return count;
}

std::vector<std::string> TakeBadReleases() { return std::exchange(LockedState()->badReleases, {}); }

void StartCallLog(std::optional<Library> library) {
    const LockedState state;
    state->log.clear();
    state->logging = true;
    state->loggedLibrary = library;
}

std::vector<Call> TakeCallLog() { return std::exchange(LockedState()->log, {}); }

int CallCount(std::string_view function) {
    const LockedState state;
    const int* count = Lookup(state->callsByFunction, function);
    return count ? *count : 0;
}

int CallCount(Library library) { return LockedState()->callsByLibrary[library]; }

void Fail(Failure failure) { LockedState()->failures.push_back(std::move(failure)); }

void ClearFailures() { LockedState()->failures.clear(); }

}  // namespace rig::host
