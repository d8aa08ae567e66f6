#include "drivers/transport/port_transport.h"

#include <algorithm>
#include <cstddef>

namespace zyv {
namespace {

constexpr char kPortName[] = R"(\\.\ZYVSPTIPort)";
constexpr std::uint32_t kExecuteRequest = 0x42004;
constexpr std::uint32_t kCountAdapters = 0x42008;

constexpr std::uint32_t kDataIn = 0x40;
constexpr std::uint32_t kDataOut = 0x80;
constexpr std::uint32_t kTimeout = 3000;
constexpr std::uint8_t kStatusGood = 1;
// Marks the bytes that the device did not send.
constexpr std::uint8_t kUnfilled = 0xDC;

#pragma pack(push, 1)
struct PortRequest {
    std::uint32_t adapter;
    std::uint16_t length;
    std::uint8_t reserved6;
    std::uint8_t status;
    std::uint8_t reserved8;
    std::uint8_t bus;
    std::uint8_t target;
    std::uint8_t lun;
    std::uint8_t reserved12[2];
    std::uint8_t cdbLength;
    std::uint8_t senseLength;
    std::uint32_t direction;
    std::uint32_t dataLength;
    std::uint32_t timeout;
    std::uint8_t* data;
    std::uint8_t* senseAddress;
    std::uint8_t reserved36[16];
    std::uint8_t cdb[kMaxCdbLength];
    std::uint8_t sense[SenseData::kSize];
};
#pragma pack(pop)

// The request proper ends within the sense area; the driver reaches the rest through its address.
constexpr std::uint16_t kRequestLength = offsetof(PortRequest, sense) + 52;

static_assert(offsetof(PortRequest, status) == 7 && offsetof(PortRequest, target) == 10 &&
              offsetof(PortRequest, cdbLength) == 14 && offsetof(PortRequest, data) == 28);
static_assert(sizeof(void*) != 4 ||
              (offsetof(PortRequest, senseAddress) == 32 && offsetof(PortRequest, cdb) == 52 &&
               kRequestLength == 120 && sizeof(PortRequest) == 132));

constexpr std::uint32_t FlagOf(Direction direction) {
    return direction == Direction::In ? kDataIn : direction == Direction::Out ? kDataOut : 0;
}

}  // namespace

std::unique_ptr<PortTransport> PortTransport::Open() {
    auto port = os::ThePortDevices().Open(kPortName);
    return port ? std::make_unique<PortTransport>(std::move(port)) : nullptr;
}

std::optional<int> PortTransport::AdapterCount() {
    std::uint8_t count = 0;
    if (!m_port->Control(kCountAdapters, nullptr, 0, &count, sizeof count)) return std::nullopt;
    return count;
}

bool PortTransport::Execute(const ScsiAddress& address, ConstBytes cdb, const DataPhase& data,
                            SenseData& sense) {
    PortRequest request{.adapter = address.adapter,
                        .length = kRequestLength,
                        .target = address.target,
                        .lun = address.lun,
                        .cdbLength = static_cast<std::uint8_t>(cdb.size()),
                        .senseLength = SenseData::kSize,
                        .direction = FlagOf(data.direction),
                        .dataLength = data.length,
                        .timeout = kTimeout,
                        .data = data.buffer};
    request.senseAddress = request.sense;
    std::ranges::copy(cdb, request.cdb);
    if (data.direction == Direction::In && data.buffer) std::fill_n(data.buffer, data.length, kUnfilled);

    const bool answered =
        m_port->Control(kExecuteRequest, &request, kRequestLength, &request, kRequestLength);
    std::ranges::copy(request.sense, sense.bytes.begin());
    return answered && request.status == kStatusGood;
}

}  // namespace zyv
