// The ASPI library, Wnaspi32.dll. Every request is complete when the call returns.
#include <algorithm>

#include "scanner/bus.h"

namespace {

using namespace rig::sim;

// Serve dispatches on these; another code is answered with kInvalidCommand.
enum Code : std::uint8_t { kExecute = 2, kRescanBus = 7, kTimeouts = 8 };

enum Status : std::uint8_t {
    kComplete = 0x01,
    kError = 0x04,
    kInvalidCommand = 0x80,
    kInvalidAdapter = 0x81,
    kNoDevice = 0x82,
    kInvalidRequest = 0xE0,
    kBusy = 0xE5,
};

// Execute looks at these two flags together. With neither or both set, the command goes out as one
// without data.
constexpr std::uint8_t kDataIn = 0x08;
constexpr std::uint8_t kDataOut = 0x10;
constexpr std::uint8_t kAdapterTimeout = 0x09;
constexpr std::uint8_t kAdapterPhaseError = 0x14;
constexpr std::uint8_t kTargetCheckCondition = 0x02;

#pragma pack(push, 1)
// The common start of all requests, 8 bytes. Serve reads the code here before it knows which of
// the larger structures it was given.
struct Header {
    std::uint8_t code;
    std::uint8_t status;
    std::uint8_t adapter;
    std::uint8_t flags;
    std::uint32_t reserved;
};

// The layout is the interface to the caller, so the order, widths and packing of the fields must
// stay. With 4-byte pointers the fields add up to 130 bytes.
struct ExecuteRequest {
    Header header;
    std::uint8_t target;
    std::uint8_t lun;
    std::uint16_t reserved1;
    std::uint32_t length;
    std::uint8_t* buffer;
    std::uint8_t senseLength;
    std::uint8_t cdbLength;
    std::uint8_t adapterStatus;
    std::uint8_t targetStatus;
    void* event;
    std::uint8_t reserved2[20];
    std::uint8_t cdb[16];
    std::uint8_t sense[66];
};

struct TimeoutRequest {
    Header header;
    std::uint8_t target;
    std::uint8_t lun;
    std::uint32_t timeout;
};
#pragma pack(pop)

// Checked only where pointers have 4 bytes. With 8-byte pointers the two pointer fields would make
// the structure 138 bytes long.
static_assert(sizeof(void*) != 4 || sizeof(ExecuteRequest) == 130);

Status Execute(ExecuteRequest& request) {
    // The lengths are checked before any view is built on them, as a longer cdb would reach past
    // its 16 bytes. A null buffer is accepted if the length is 0.
    if (request.cdbLength > sizeof request.cdb || (request.length != 0 && !request.buffer)) {
        bus::NoteViolation(Transport::Aspi, "malformed ASPI request");
        return kInvalidRequest;
    }
    if (request.lun != 0) return kNoDevice;
    const std::uint8_t direction = request.header.flags & (kDataIn | kDataOut);
    // The unary plus yields plain values, because a reference may not bind to a field of a packed
    // structure.
    const bus::Command command{{request.cdb, request.cdbLength},
                               {+request.buffer, +request.length},
                               direction == kDataIn    ? bus::Direction::In
                               : direction == kDataOut ? bus::Direction::Out
                                                       : bus::Direction::None};
    const auto completion = bus::Execute(Transport::Aspi, {request.header.adapter, request.target}, command);
    if (!completion) return kNoDevice;

    // Each failure fills in just the field that explains it: adapterStatus for a timeout or phase
    // error, targetStatus and sense for a check condition. The other fields keep what the caller
    // put there. Busy needs no detail, since it has a status of its own.
    switch (completion->outcome) {
        case Outcome::Good: return kComplete;
        case Outcome::Busy: return kBusy;
        case Outcome::TimedOut: request.adapterStatus = kAdapterTimeout; break;
        case Outcome::BusPhaseError: request.adapterStatus = kAdapterPhaseError; break;
        case Outcome::CheckCondition:
            request.targetStatus = kTargetCheckCondition;
            std::copy_n(completion->sense.begin(),
                        std::min<std::size_t>(request.senseLength, completion->sense.size()), request.sense);
            break;
    }
    return kError;
}

// The adapter is checked first, so a bad number gives kInvalidAdapter whatever the code is. The
// casts rely on the caller having passed the full structure that belongs to the code.
Status Serve(Header& header) {
    if (header.adapter >= bus::Count(Transport::Aspi)) return kInvalidAdapter;
    switch (header.code) {
        case kExecute: return Execute(reinterpret_cast<ExecuteRequest&>(header));
        case kRescanBus: bus::NoteRescan(header.adapter); return kComplete;
        case kTimeouts: {
            const auto& request = reinterpret_cast<TimeoutRequest&>(header);
            bus::NoteTimeout({header.adapter, request.target}, request.timeout);
            return kComplete;
        }
        default: return kInvalidCommand;
    }
}

}  // namespace

extern "C" {

// The status is in the second byte and the number of adapters in the lowest: two adapters give
// 0x0102.
std::uint32_t GetASPI32SupportInfo() { return kComplete << 8 | bus::Count(Transport::Aspi); }

// The status goes both into the header and back as the result, so a caller may look at either one.
std::uint32_t SendASPI32Command(void* request) {
    auto& header = *static_cast<Header*>(request);
    return header.status = Serve(header);
}

}  // extern "C"
