// ZyvSCSIExt: the small vendor records, the ADF page, the firmware versions and the camera profiles.
#include <algorithm>
#include <new>

#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// Byte 0 of a record that is sent.
constexpr std::uint8_t kControlRecordId = 1, kImageIdRecordId = 2, kSleepRecordId = 3;

constexpr std::size_t kAdfPageSize = 10;
constexpr BitField kElevatorHeight = BytesAt(0, 2);
constexpr BitField kAdfTimeout{2};

constexpr std::uint16_t kScannerUnit = Swap16(0x0081);
constexpr std::uint16_t kImprinterUnit = Swap16(0x0200);

// A profile comes in chunks, each with a header that gives the chunk's length.
constexpr std::size_t kIccHeaderSize = 8, kIccLengthField = 6, kIccChunkSize = 8192;
constexpr std::uint8_t kIccHeaderOnly = 0x40;  // added to the window identifier

}  // namespace

VendorPage MakeAdfPage() { return {kAdfPageSize, std::array{kElevatorHeight, kAdfTimeout}}; }

template <class T>
void ZyvSCSIExt<T>::SetRecordQ4Flag(bool flag) {
    const std::uint8_t record[] = {kControlRecordId, flag, 0, 0};
    this->SendData(record, extended_data::kRecord, vendor_record::kControl);
}

template <class T>
bool ZyvSCSIExt<T>::ReadControlRecord() {
    std::array<std::uint8_t, 4> answer{};
    std::uint32_t received = 0;
    const bool done =
        this->ReadData(answer, received, extended_data::kRecord, vendor_record::kControl, false);
    m_lpQMDSpec->dwControlByte = done ? answer[0] : 0;
    return done;
}

template <class T>
bool ZyvSCSIExt<T>::SetImageId() {
    std::uint32_t number = m_lpQMDSpec->dwRescanIndex;
    if (m_lpQMDSpec->bVuroDecided) {
        host::Bag page;
        if (HostBag(*m_lpQMDSpec).OpenCurrentBag(page) != status::kOk || !page) return false;
        number = page.Dword(key::kImageId);
    }
    const std::uint8_t record[] = {kImageIdRecordId, static_cast<std::uint8_t>(number)};
    return this->SendData(record, extended_data::kRecord, vendor_record::kImageId);
}

template <class T>
bool ZyvSCSIExt<T>::SetAdfField(BitField field, Value value, bool commit) {
    if (!this->Has(Capability::AdfPaperType)) return false;
    m_adfPage.Mark(field);
    m_adfPage.Store(field, value);
    // The page stays pending: from its first change on, every group sends it.
    return !m_adfPage.TakeGroupToSend(commit) ||
           this->SendData(m_adfPage.Data(), extended_data::kRecord, vendor_record::kAdf);
}

template <class T>
bool ZyvSCSIExt<T>::SetAdfElevatorHeight(Value value, bool commit) {
    constexpr Value kDefaultHeight = 25;
    const auto height = static_cast<std::uint16_t>(value);
    return SetAdfField(kElevatorHeight, height ? height : kDefaultHeight, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetAdfTimeout(Value value, bool commit) {
    return SetAdfField(kAdfTimeout, value, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetSleepModeTimeout(Value value, bool) {
    constexpr Value kShortest = 5;
    const Value longest = this->GetCapability(Capability::SleepTimeoutMaximum);
    if (!this->Has(Capability::SleepMode) || longest == 0) return false;

    const Value timeout = std::max(std::min<Value>(static_cast<std::uint16_t>(value), longest), kShortest);
    if (std::exchange(m_dwSleepTimeout, timeout) == timeout) return true;
    std::uint8_t record[] = {kSleepRecordId, 0, 0};
    StoreBig(record, 1, 2, timeout);
    return this->SendData(record, extended_data::kRecord, vendor_record::kSleepMode);
}

template <class T>
bool ZyvSCSIExt<T>::ReadUnitId(std::string& text, std::uint16_t qualifier) {
    constexpr std::size_t kVersion = 20, kVersionLength = 9;
    std::array<std::uint8_t, 40> answer{};
    std::uint32_t received = 0;
    if (!this->ReadData(answer, received, extended_data::kFirmwareId, qualifier, false)) return false;

    const std::string_view version = TextOf(ConstBytes(answer).subspan(kVersion, kVersionLength));
    text = version.substr(0, version.find_last_not_of(' ') + 1);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetFirmwareId(std::string& text) {
    return ReadUnitId(text, kScannerUnit);
}

template <class T>
bool ZyvSCSIExt<T>::GetImprinterId(std::string& text) {
    return ReadUnitId(text, kImprinterUnit);
}

template <class T>
bool ZyvSCSIExt<T>::ReadIccChunks(std::vector<std::uint8_t>& profile, std::uint8_t windowId) {
    std::array<std::uint8_t, kIccHeaderSize> header{};
    std::uint32_t received = 0;
    if (!this->ReadData(header, received, extended_data::kIccProfile, windowId | kIccHeaderOnly, false) ||
        !TextOf(header).starts_with("ZICC") || LoadBig(header, kIccLengthField, 2) != kIccHeaderSize) {
        return false;
    }

    for (std::size_t length = kIccChunkSize; length == kIccChunkSize;) {
        std::vector<std::uint8_t> chunk(kIccChunkSize);
        if (!this->ReadData(chunk, received, extended_data::kIccProfile, windowId, false) &&
            this->GetLastErrorIndex() != error_index::kShortRead) {
            return false;
        }
        length = LoadBig(chunk, kIccLengthField, 2);
        if (length < kIccHeaderSize || length > kIccChunkSize) return false;
        profile.insert(profile.end(), chunk.data() + kIccHeaderSize, chunk.data() + length);
    }
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::ReadCameraIccProfile(ConstBytes& profile, Side side) {
    std::vector<std::uint8_t>& kept = m_iccProfiles[side == Side::Front ? 0 : 1];
    if (kept.empty()) {
        try {
            std::vector<std::uint8_t> fresh;
            if (!ReadIccChunks(fresh, this->GetWindowId(side))) return false;
            kept = std::move(fresh);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    profile = kept;
    return true;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
