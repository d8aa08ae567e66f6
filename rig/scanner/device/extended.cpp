// The data types that only the extended command set has.
#include "scanner/device/device.h"
#include "scanner/device/wire.h"
#include "scanner/features.h"

namespace rig::sim {
namespace {

using transfer_cdb::kQualifier;
using transfer_cdb::kQualifierHigh;
using transfer_cdb::kQualifierLow;

enum RecordQualifier {
    kClock = 1,
    kMultifeed = 2,
    kImageId = 3,
    kControl = 4,
    kSleep = 5,
    kCommandWord = 6,
    kStart = 7,
    kFeeder = 9,
};

constexpr std::size_t kControlSize = 4;
constexpr std::uint8_t kSetBuffering = 1;
constexpr std::uint8_t kReleaseBuffer = 2;
constexpr Field kImageNumber{1};

namespace multifeed {
constexpr std::size_t kHeaderSize = 5;
constexpr std::size_t kSensorSize = 7;
constexpr Field kSensors{3};
}  // namespace multifeed

namespace firmware {
constexpr std::size_t kSize = 40;
constexpr std::uint32_t kOfScanner = 0x0081;
constexpr std::uint32_t kOfBoard = 0x0200;
constexpr Field kText{20, 9};
}  // namespace firmware

namespace status {
constexpr std::size_t kSize = 31;
constexpr std::uint32_t kPage = 1;
constexpr Field kInk{1};
constexpr Flag kConsumable{3, 0x01};
constexpr Flag kCleaning{3, 0x02};
constexpr Flag kSheetRefed{10, 0x80};
}  // namespace status

namespace icc {
constexpr std::uint8_t kHeaderOnly = 0x40;
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kChunkSize = 8192;
constexpr Field kTag{0, 4};
constexpr Field kLength{6, 2};
}  // namespace icc

bool IsWellFormedRecord(std::uint32_t qualifier, ByteView data) {
    switch (qualifier) {
        case kClock: return data.size() == 7;
        case kMultifeed:
            return data.size() >= multifeed::kHeaderSize &&
                   data.size() ==
                       multifeed::kHeaderSize + multifeed::kSensorSize * Get(data, multifeed::kSensors);
        case kImageId: return data.size() == 2 && data[0] == 2;
        case kControl:
            return data.size() == kControlSize && (data[0] == kSetBuffering || data[0] == kReleaseBuffer);
        case kSleep: return data.size() == 3 && data[0] == 3;
        case kCommandWord: return Hex(data) == "0001" || Hex(data) == "0101" || Hex(data) == "0102";
        case kStart: return data.size() == 4;
        case kFeeder: return data.size() == 10;
        default: return false;
    }
}

}  // namespace

Answer Device::SendRecord(const bus::Command& command) {
    const std::uint32_t qualifier = Get(command.cdb, kQualifier);
    const ByteView data = command.data;
    if (!IsWellFormedRecord(qualifier, data)) return Accept(false, "bad vendor record");

    if (qualifier == kImageId) {
        m_rescanAsked = true;
        m_rescanImage = Get(data, kImageNumber);
    } else if (qualifier == kControl) {
        if (!m_model.Has(feature::kHostBuffers)) return Accept(false, "control record without buffers");
        if (data[0] == kReleaseBuffer) ++history.bufferReleases;
    } else if (qualifier == kCommandWord) {
        if (m_condition == sense::kMultifeed) ClearCondition();
    } else if (qualifier == kStart) {
        m_toggled = false;
    }
    return {};
}

Answer Device::ReadControlRecord(const bus::Command& command) {
    if (Get(command.cdb, kQualifier) != kControl || command.data.size() != kControlSize) {
        return Refuse(sense::kInvalidCdbField, "bad control record request");
    }
    return Give({static_cast<std::uint8_t>(m_feeder.Sheets() > 0 ? m_model.bufferCount : 0), 0, 0, 0});
}

// Whichever window is named: a getter that asks late does so after the driver has turned to the next side.
Answer Device::ReadScanResult(const bus::Command& command) {
    const std::size_t size = command.data.size();
    const std::uint32_t id = Get(command.cdb, kQualifier);
    if ((size != kShortResultSize && size != kLongResultSize) ||
        (id != window_id::kFront && id != window_id::kBack)) {
        return Refuse(sense::kInvalidCdbField, "bad scan result request");
    }
    return Give(m_lastSide && !m_lastSide->result.withheld ? ScanResult(*m_lastSide, size) : Bytes(size));
}

Answer Device::ReadFirmware(const bus::Command& command) {
    using namespace firmware;
    const std::uint32_t which = Get(command.cdb, kQualifier);
    if (command.data.size() != kSize || (which != kOfScanner && which != kOfBoard)) {
        return Refuse(sense::kInvalidCdbField, "bad firmware request");
    }
    Bytes data(kSize, ' ');
    PutText(data, kText, which == kOfScanner ? "FW 1.00" : "IB 2.00");
    return Give(std::move(data));
}

Answer Device::ReadStatus(const bus::Command& command) {
    using namespace status;
    if (Get(command.cdb, kQualifier) != kPage || command.data.size() != kSize) {
        return Refuse(sense::kInvalidCdbField, "bad status request");
    }
    if (m_condition) return {.sense = m_condition};
    Bytes data(kSize);
    Put(data, kInk, script.warnings.ink);
    Put(data, kConsumable, script.warnings.consumable);
    Put(data, kCleaning, script.warnings.cleaning);
    Put(data, kSheetRefed, script.warnings.sheetRefed);
    return Give(std::move(data));
}

Answer Device::ReadIccProfile(const bus::Command& command) {
    using namespace icc;
    const auto selector = static_cast<std::uint8_t>(Get(command.cdb, kQualifierHigh));
    const bool headerOnly = selector & kHeaderOnly;
    if (command.data.size() != (headerOnly ? kHeaderSize : kChunkSize) ||
        Get(command.cdb, kQualifierLow) != 0) {
        return Refuse(sense::kInvalidCdbField, "bad profile request");
    }
    const ByteView profile = script.iccProfiles[Index(SideOfWindow(selector))];
    if (headerOnly) m_iccPosition = 0;
    const ByteView rest = profile.subspan(std::min(m_iccPosition, profile.size()));
    const ByteView part = rest.first(std::min(rest.size(), command.data.size() - kHeaderSize));
    m_iccPosition += part.size();

    Bytes chunk(kHeaderSize + part.size());
    PutText(chunk, kTag, "ZICC");
    Put(chunk, kLength, chunk.size());
    std::ranges::copy(part, chunk.begin() + kHeaderSize);
    const Answer answer = Give(std::move(chunk));
    return answer.data.size() < command.data.size() ? EndShort(answer.data, command) : answer;
}

Answer Device::SendImprinterPage(const bus::Command& command) {
    const bool addressed = !command.data.empty() && Get(command.cdb, kQualifierHigh) == command.data[0];
    return Accept(addressed && m_endorser.SetImprinterPage(command.data), "bad imprinter page");
}

Answer Device::SendImprinterText(const bus::Command& command) {
    const bool addressed =
        command.data.size() >= 2 && Get(command.cdb, kQualifier) == Get(command.data, Field{0, 2});
    return Accept(addressed && m_endorser.SetImprinterText(command.data), "bad imprinter text");
}

}  // namespace rig::sim
