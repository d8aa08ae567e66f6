#include "drivers/transport/aspi_transport.h"

#include <algorithm>
#include <cstddef>

#include "platform/os/clock.h"

namespace zyv {
namespace {

constexpr char kLibraryName[] = "Wnaspi32.dll";

// Request codes.
constexpr std::uint8_t kExecuteScsiCommand = 2;
constexpr std::uint8_t kRescanScsiBus = 7;
constexpr std::uint8_t kGetSetTimeouts = 8;

// Request flags.
constexpr std::uint8_t kFlagIn = 0x08;
constexpr std::uint8_t kFlagOut = 0x10;
constexpr std::uint8_t kFlagEventNotify = 0x40;

// The status of a request, of the host adapter and of the target.
constexpr std::uint8_t kPending = 0x00;
constexpr std::uint8_t kComplete = 0x01;
constexpr std::uint8_t kError = 0x04;
constexpr std::uint8_t kBusy = 0xE5;
constexpr std::uint8_t kGood = 0x00;
constexpr std::uint8_t kPhaseSequenceFailure = 0x14;
constexpr std::uint8_t kCheckCondition = 0x02;

constexpr os::Milliseconds kBusyPause{500};
constexpr os::Milliseconds kCheckConditionPause{15};

#pragma pack(push, 1)
struct RequestHeader {
    std::uint8_t code;
    std::uint8_t status;
    std::uint8_t adapter;
    std::uint8_t flags;
    std::uint32_t reserved;
};

struct TimeoutRequest {
    RequestHeader header;
    std::uint8_t target;
    std::uint8_t lun;
    std::uint32_t timeout;
};

struct ExecuteRequest {
    RequestHeader header;
    std::uint8_t target;
    std::uint8_t lun;
    std::uint16_t reserved10;
    std::uint32_t dataLength;
    std::uint8_t* data;
    std::uint8_t senseLength;
    std::uint8_t cdbLength;
    std::uint8_t adapterStatus;
    std::uint8_t targetStatus;
    void* completionEvent;
    std::uint8_t reserved28[20];
    std::uint8_t cdb[kMaxCdbLength];
    std::uint8_t sense[SenseData::kSize];
    std::uint8_t spare[2];
};
#pragma pack(pop)

static_assert(sizeof(RequestHeader) == 8 && sizeof(TimeoutRequest) == 14);
static_assert(sizeof(void*) != 4 ||
              (offsetof(ExecuteRequest, data) == 16 && offsetof(ExecuteRequest, completionEvent) == 24 &&
               offsetof(ExecuteRequest, cdb) == 48 && sizeof(ExecuteRequest) == 130));

constexpr std::uint8_t FlagsOf(Direction direction) {
    return kFlagEventNotify | (direction == Direction::In    ? kFlagIn
                               : direction == Direction::Out ? kFlagOut
                                                             : 0);
}

}  // namespace

struct AspiTransport::RequestBlock : ExecuteRequest {};

std::unique_ptr<AspiTransport> AspiTransport::Open() {
    os::Library library(os::OpenLibrary(kLibraryName));
    if (!library) return nullptr;

    GetSupportInfo* getSupportInfo = nullptr;
    SendCommand* sendCommand = nullptr;
    os::FindFunction(library.get(), "GetASPI32SupportInfo", getSupportInfo);
    os::FindFunction(library.get(), "SendASPI32Command", sendCommand);
    if (!getSupportInfo || !sendCommand) return nullptr;

    auto transport = std::make_unique<AspiTransport>(std::move(library), getSupportInfo, sendCommand);
    // Without the event there would be no telling when a request is done with its buffers.
    if (!transport->m_completed.NativeHandle()) return nullptr;
    return transport;
}

AspiTransport::AspiTransport(os::Library library, GetSupportInfo* getSupportInfo, SendCommand* sendCommand)
    : m_Srb(std::make_unique<RequestBlock>()),
      m_library(std::move(library)),
      m_pfnGetASPI32SupportInfo(getSupportInfo),
      m_pfnSendASPI32Command(sendCommand) {}

AspiTransport::~AspiTransport() = default;

int AspiTransport::AdapterCount() { return static_cast<std::uint8_t>(m_pfnGetASPI32SupportInfo()); }

bool AspiTransport::SetTimeout(const ScsiAddress& address, std::uint32_t value) {
    TimeoutRequest request{{.code = kGetSetTimeouts, .adapter = address.adapter, .flags = kFlagOut},
                           address.target,
                           address.lun,
                           value};
    return m_pfnSendASPI32Command(&request) == kComplete;
}

bool AspiTransport::RescanBus(std::uint8_t adapter) {
    RequestHeader request{.code = kRescanScsiBus, .adapter = adapter};
    return m_pfnSendASPI32Command(&request) == kComplete;
}

bool AspiTransport::Execute(const ScsiAddress& address, ConstBytes cdb, const DataPhase& data,
                            SenseData& sense) {
    std::uint8_t status = Send(address, cdb, data, sense);
    if (status == kBusy) {
        os::TheClock().Sleep(kBusyPause);
        status = Send(address, cdb, data, sense);
    }
    if (status == kBusy) sense = SenseData::CommandTimeout();
    // A library may signal the event before it has written the status.
    return status == kComplete || status == kPending;
}

std::uint8_t AspiTransport::Send(const ScsiAddress& address, ConstBytes cdb, const DataPhase& data,
                                 SenseData& sense) {
    ExecuteRequest& request = *m_Srb;
    request = {.header = {kExecuteScsiCommand, kComplete, address.adapter, FlagsOf(data.direction)},
               .target = address.target,
               .lun = address.lun,
               .dataLength = data.length,
               .data = data.buffer,
               .senseLength = SenseData::kSize,
               .cdbLength = static_cast<std::uint8_t>(cdb.size()),
               .completionEvent = m_completed.NativeHandle()};
    std::ranges::copy(cdb, request.cdb);

    m_completed.Reset();
    if (m_pfnSendASPI32Command(&request) == kPending) m_completed.Wait();

    std::ranges::copy(request.sense, sense.bytes.begin());
    if (request.header.status != kError) return request.header.status;

    if (request.adapterStatus == kPhaseSequenceFailure && request.targetStatus == kGood) {
        sense.SetUnitAttention();
    } else if (sense.Key() != 0 && request.adapterStatus == kGood &&
               request.targetStatus == kCheckCondition) {
        os::TheClock().Sleep(kCheckConditionPause);
    }
    return kError;
}

}  // namespace zyv
