// The module's side of the attribute store.
#include "host/bag_state.h"

using namespace rig::host;

namespace {

using Kind = Value::Kind;
using Role = BagState::Role;

// Where a read goes on when the bag lacks the key.
BagState* NextBag(State& state, const BagState& bag) {
    // A bag of role Host has its own handle as its host, so this lookup works for every role. The
    // side is the host's current one, not one remembered by the page: after a turn to the back, an
    // older page reads on in the back's persistent bag.
    const HostState& host = state.hosts.at(bag.host);
    switch (bag.role) {
        case Role::Page: return &state.bags.at(host.bags.Persistent(host.side).handle);
        case Role::Persistent: return &state.bags.at(host.bags.ui.handle);
        case Role::UserSettings: return &state.bags.at(bag.host);
        case Role::Host: break;
    }
    return nullptr;
}

// The handle is tested before the arguments, so a call with both wrong answers kInvalidHandle. The
// operation runs only with a live bag and a key and attribute that are not null.
template <class Operation>
int ServeKey(const Request& request, bool argumentsGiven, Operation operation) {
    return Serve(request, [&](State& state) {
        BagState* bag = Lookup(state.bags, request.handle);
        if (!bag) return status::kInvalidHandle;
        if (!request.key || !request.attribute || !argumentsGiven) return status::kInvalidArgument;
        return operation(state, *bag);
    });
}

// Walks along NextBag and stops at the first bag that has the key, whatever kind of value it
// holds. An image in the page bag thus hides a number under the same key in "ui.bag", and the read
// can end in kNotAccepted.
template <class Give>
int ServeRead(const Request& request, const void* output, Give give) {
    return ServeKey(request, output, [&](State& state, BagState& first) {
        const std::pair<std::string, std::string> name(request.key, request.attribute);
        for (BagState* bag = &first; bag; bag = NextBag(state, *bag)) {
            if (const Value* value = Lookup(bag->values, name)) return give(*value);
        }
        return status::kAbsent;
    });
}

// Writes to the named bag alone, not along the chain. The value is made after the argument checks,
// so make may use a pointer that argumentsGiven has tested.
template <class Make>
int ServeWrite(const Request& request, bool argumentsGiven, Make make) {
    return ServeKey(request, argumentsGiven, [&](State& state, BagState& bag) {
        Value value = make();
        // Store looks an image up with at, which throws for an unknown handle, so such a handle is
        // refused first.
        if ((value.kind == Kind::Image && !state.images.contains(value.number)) ||
            (value.kind == Kind::Store && !state.bags.contains(value.number))) {
            return status::kInvalidHandle;
        }
        Store(state, bag, request.key, request.attribute, std::move(value));
        return status::kOk;
    });
}

// Serves a question to the host's own bag, whose answer is one word.
template <class Answer>
int ServeHost(const char* function, Handle hostBag, std::uint32_t* output, Answer answer) {
    return Serve({Library::Store, function, hostBag}, [&](State& state) {
        HostState* host = Lookup(state.hosts, hostBag);
        if (!host) return status::kInvalidHandle;
        // Tested before the answer runs, since an answer may change the host: without an output,
        // no page is appended.
        if (!output) return status::kInvalidArgument;
        *output = answer(state, *host);
        return status::kOk;
    });
}

// The view points into the value, so it is good only while the value lives. A text counts its
// closing null: "abc" gives 4 bytes. A number, image or store gives the 4 bytes of its number.
std::string_view BytesOf(const Value& value) {
    switch (value.kind) {
        case Kind::Text: return {value.text.c_str(), value.text.size() + 1};
        case Kind::Buffer: return {reinterpret_cast<const char*>(value.bytes.data()), value.bytes.size()};
        default: return {reinterpret_cast<const char*>(&value.number), sizeof value.number};
    }
}

// A packed item is its key, its attribute, and a kind letter with the value, each ended by this.
constexpr char kPackSeparator = '\x1F';
constexpr char kPackedDword = 'D';
constexpr char kPackedText = 'S';

}  // namespace

// Cuts three parts off the text for each item. With | for the separator,
// "dpi|Attribute.Value|D300|" gives the dword 300 under "dpi".
std::vector<Entry> rig::host::Unpack(std::string_view packed) {
    const auto next = [&] {
        const std::string part(packed.substr(0, packed.find(kPackSeparator)));
        // The last part may lack its separator; the limit keeps the cut from running past the end.
        packed.remove_prefix(std::min(part.size() + 1, packed.size()));
        return part;
    };
    std::vector<Entry> entries;
    while (!packed.empty()) {
        // Braces evaluate their elements from left to right, so the key is cut off before the
        // attribute.
        Entry entry{next(), next()};
        const std::string value = next();
        // A whole item has at least its kind letter here, so an empty part ends the reading and
        // drops the item.
        if (value.empty()) break;
        entry.value = value[0] == kPackedDword ? Value{Kind::Dword, ParseNumber(value.substr(1)).value_or(0)}
                                               : Value{Kind::Text, 0, value.substr(1)};
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Appends one item to the text already in the buffer, so the buffer must hold an empty text before
// the first call.
int ZYV_STDCALL UtilAttribute_Pack(char* packed, std::uint32_t capacity, const char* key,
                                   const char* attribute, std::uint32_t isDword, const void* value) {
    return Serve({Library::Store, __func__, 0, key, attribute}, [&](State&) {
        if (!packed || !key || !attribute || !value) return status::kInvalidArgument;
        const std::string content =
            isDword ? kPackedDword + std::to_string(*static_cast<const std::uint32_t*>(value))
                    : kPackedText + std::string(static_cast<const char*>(value));
        // The search for the old text's end stays within the capacity. Without a null there, the
        // old text alone fills the buffer, and the size test below refuses the call.
        const std::string text = std::string(packed, std::find(packed, packed + capacity, '\0')) + key +
                                 kPackSeparator + attribute + kPackSeparator + content + kPackSeparator;
        // One byte is kept for the closing null: with a capacity of 32, a text of 31 characters
        // fits and one of 32 is refused.
        return text.size() < capacity ? GiveText(text, packed, capacity) : status::kBufferTooSmall;
    });
}

int ZYV_STDCALL BGS_GetSettingAttrStore(Handle bag, const char* key, const char* attribute, Handle* store) {
    return ServeRead({Library::Store, __func__, bag, key, attribute}, store, [&](const Value& value) {
        if (value.kind != Kind::Store) return status::kNotAccepted;
        *store = value.number;
        return status::kOk;
    });
}

int ZYV_STDCALL BGS_SetSettingAttrStore(Handle bag, const char* key, const char* attribute, Handle store) {
    return ServeWrite({Library::Store, __func__, bag, key, attribute, store}, true, [&] {
        return Value{Kind::Store, store};
    });
}

// A number can be read as a text, and a text that spells a number as that number.
int ZYV_STDCALL BGS_GetSettingDword(Handle bag, const char* key, const char* attribute,
                                    std::uint32_t* number) {
    return ServeRead({Library::Store, __func__, bag, key, attribute}, number, [&](const Value& value) {
        // Kinds other than Dword are read through their text, so "300" gives 300. On a refusal the
        // output keeps its old value.
        const auto read = value.kind == Kind::Dword ? value.number : ParseNumber(value.text);
        if (!read) return status::kNotAccepted;
        *number = *read;
        return status::kOk;
    });
}

int ZYV_STDCALL BGS_SetSettingDword(Handle bag, const char* key, const char* attribute,
                                    std::uint32_t number) {
    return ServeWrite({Library::Store, __func__, bag, key, attribute, number}, true, [&] {
        return Value{Kind::Dword, number};
    });
}

int ZYV_STDCALL BGS_GetSettingString(Handle bag, const char* key, const char* attribute, char* text,
                                     std::uint32_t capacity) {
    return ServeRead({Library::Store, __func__, bag, key, attribute}, text, [&](const Value& value) {
        if (value.kind == Kind::Dword) return GiveText(std::to_string(value.number), text, capacity);
        return value.kind == Kind::Text ? GiveText(value.text, text, capacity) : status::kNotAccepted;
    });
}

int ZYV_STDCALL BGS_SetSettingString(Handle bag, const char* key, const char* attribute, const char* text) {
    return ServeWrite({Library::Store, __func__, bag, key, attribute}, text, [&] {
        return Value{Kind::Text, 0, text};
    });
}

// The size is the capacity that BGS_GetSettingBuffer needs for the same key, so for a text it
// includes the closing null.
int ZYV_STDCALL BGS_GetSettingSize(Handle bag, const char* key, const char* attribute, std::uint32_t* size) {
    return ServeRead({Library::Store, __func__, bag, key, attribute}, size, [&](const Value& value) {
        *size = static_cast<std::uint32_t>(BytesOf(value).size());
        return status::kOk;
    });
}

int ZYV_STDCALL BGS_GetSettingBuffer(Handle bag, const char* key, const char* attribute, void* buffer,
                                     std::uint32_t capacity) {
    return ServeRead({Library::Store, __func__, bag, key, attribute}, buffer, [&](const Value& value) {
        const std::string_view bytes = BytesOf(value);
        if (bytes.size() > capacity) return status::kBufferTooSmall;
        std::ranges::copy(bytes, static_cast<char*>(buffer));
        return status::kOk;
    });
}

int ZYV_STDCALL BGS_SetSettingBuffer(Handle bag, const char* key, const char* attribute, const void* buffer,
                                     std::uint32_t length) {
    // A null buffer is accepted with length 0. It stores an empty buffer, so the key exists and
    // hides the bags further along the chain.
    return ServeWrite({Library::Store, __func__, bag, key, attribute}, buffer || length == 0, [&] {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        return Value{Kind::Buffer, 0, "", {bytes, bytes + length}};
    });
}

int ZYV_STDCALL BGS_SetSettingImage(Handle bag, const char* key, const char* attribute, Handle image) {
    return ServeWrite({Library::Store, __func__, bag, key, attribute, image}, true, [&] {
        return Value{Kind::Image, image};
    });
}

int ZYV_STDCALL BGS_Release(Handle handle) {
    return Serve({Library::Store, __func__, handle}, [&](State& state) {
        BagState* bag = Lookup(state.bags, handle);
        // Only page bags are counted. Releasing one of the host's other bags succeeds and changes
        // nothing.
        if (bag && bag->role != Role::Page) return status::kOk;
        // A handle without a bag, or a page with no module reference left, is refused, so the
        // count cannot fall below zero.
        if (!bag || bag->moduleReferences == 0) return state.RefuseRelease("BGS_Release", handle);
        --bag->moduleReferences;
        // A page that the host still lists lives on with no references, until DropPages.
        DestroyPageIfUnheld(state, handle);
        return status::kOk;
    });
}

int ZYV_STDCALL BGS_UtilGetCurrentBag(Handle hostBag, std::uint32_t, Handle* bag) {
    // Lends the bag without adding a reference, so the module cannot release a page that only the
    // host has appended.
    return ServeHost(__func__, hostBag, bag, [](State&, HostState& host) { return host.Current(); });
}

int ZYV_STDCALL BGS_UtilGetPersistentBag(Handle hostBag, std::uint32_t, Handle* bag) {
    return ServeHost(__func__, hostBag, bag,
                     [](State&, HostState& host) { return host.bags.Persistent(host.side).handle; });
}

int ZYV_STDCALL BGS_UtilAppendNewCurrentBag(Handle hostBag, std::uint32_t, Handle* bag) {
    return ServeHost(__func__, hostBag, bag, [](State& state, HostState& host) {
        const Handle page = AppendPage(state, host);
        // The module now holds the page too: after DropPages it lives on until BGS_Release brings
        // this back to 0.
        state.bags.at(page).moduleReferences = 1;
        return page;
    });
}

int ZYV_STDCALL BGS_UtilIsCurrentFront(Handle hostBag, std::uint32_t* front) {
    return ServeHost(__func__, hostBag, front,
                     [](State&, HostState& host) { return host.side == Side::Front; });
}

int ZYV_STDCALL BGS_UtilSetScannerIsBlackBackgroundDefault(Handle hostBag, std::uint32_t black) {
    // The argument's own address serves as the output, which passes the null test in ServeHost;
    // the stored value is merely written back to it.
    return ServeHost(__func__, hostBag, &black,
                     [&](State&, HostState& host) { return host.blackBackground.emplace(black); });
}
