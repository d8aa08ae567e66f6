// Fujitsu: the commands that move data, and what a failed command leaves behind.
#include <algorithm>

#include "drivers/fujitsu/fujitsu.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/assertion.h"

namespace zyv {
namespace {

constexpr std::uint8_t kVitalProductData = 0x01;
constexpr std::uint8_t kPageD0 = 0xD0;
constexpr std::uint8_t kPageF0 = 0xF0;
constexpr std::uint8_t kUnfilled = 0xCD;

Cdb10 TransferCdb(std::uint8_t operation, std::uint8_t dataType, std::uint16_t qualifier,
                  std::size_t length) {
    Cdb10 cdb = MakeCdb10(operation, length);
    cdb[2] = dataType;
    StoreLittle(cdb, 4, 2, qualifier);
    return cdb;
}

}  // namespace

int g_dwFeatureStatus = feature_status::kNoQuery;

template <class T>
Fujitsu<T>::Fujitsu(QMDSpec* record) : BaseSCSI<T>(record) {
    BaseSCSI<T>::SetFeederState(FeederState::Idle);
    g_dwFeatureStatus = feature_status::kNoQuery;
}

template <class T>
bool Fujitsu<T>::AnswersFeatureQuery(int& featureStatus, std::uint32_t code) const {
    return this->m_featureCodes.Contains(featureStatus, code) && featureStatus == feature_status::kNative;
}

template <class T>
bool Fujitsu<T>::SendData(ConstBytes data, std::uint8_t dataType, std::uint16_t qualifier) {
    return this->ExecuteCommand(TransferCdb(opcode::kSend, dataType, qualifier, data.size()), DataOut(data));
}

template <class T>
bool Fujitsu<T>::ReadData(Bytes buffer, std::uint32_t& received, std::uint8_t dataType,
                          std::uint16_t qualifier, bool postRead) {
    received = 0;
    const auto asked = static_cast<std::uint32_t>(buffer.size());
    if (this->ExecuteCommand(TransferCdb(opcode::kRead, dataType, qualifier, asked), DataIn(buffer))) {
        received = asked;
        return true;
    }

    const SenseData& sense = this->GetSenseData();
    if (!sense.IsShortTransfer()) return false;
    if (host::Verify(sense.Residue() <= asked, kFujitsuUnit, "dwReadSize <= *pdwSize")) {
        received = asked - sense.Residue();
    }
    if (postRead) AfterRead(dataType);
    return false;
}

template <class T>
bool Fujitsu<T>::ReadResultRecord(Bytes buffer, std::uint8_t dataType, std::uint16_t qualifier) {
    const std::uint32_t endOfSide = m_dwLastErrorIndex;
    const FeederState state = this->GetFeederState();
    std::uint32_t received = 0;
    if (ReadData(buffer, received, dataType, qualifier, false)) return true;

    // The side's results are asked for again by every getter that misses them, and nobody hears of those
    // failures. An idle feeder would then pass over the back of the sheet.
    this->SetFeederState(state);
    if (error_index::ConditionOf(m_dwLastErrorIndex) == error_index::kNone) m_dwLastErrorIndex = endOfSide;
    return false;
}

template <class T>
void Fujitsu<T>::AfterRead(std::uint8_t dataType) {
    if (dataType != fujitsu_data::kImage) return;

    FeederState state = this->GetFeederState();
    if (state > FeederState::Simplex && !m_lpQMDSpec->bRescan) {
        state = state == FeederState::DuplexBack ? FeederState::DuplexFront : FeederState::DuplexBack;
    }
    if (state == FeederState::DuplexFront && this->GetSenseData().EndOfMedium()) state = FeederState::Idle;
    this->SetFeederState(state);
}

template <class T>
bool Fujitsu<T>::GetPhysicalSize(std::uint32_t& width, std::uint32_t& length) {
    constexpr std::size_t kWindowWidth = 0, kWindowLength = 4, kPaperWidth = 8, kPaperLength = 12;

    const Side side = this->GetFeederState() == FeederState::DuplexBack ? Side::Back : Side::Front;
    std::array<std::uint8_t, 16> reply{};
    std::uint32_t received = 0;
    const bool done = ReadData(reply, received, fujitsu_data::kPixelSize, Swap16(GetWindowId(side)), true);

    // A scanner that has not measured the paper reports the window alone.
    const auto measured = [&](std::size_t paper, std::size_t window) {
        return LoadBig(reply, LoadBig(reply, paper, 4) != 0 ? paper : window, 4);
    };
    width = measured(kPaperWidth, kWindowWidth);
    length = measured(kPaperLength, kWindowLength);
    return done;
}

template <class T>
bool Fujitsu<T>::DownloadGamma(const std::uint8_t* table0, const std::uint8_t* table1,
                               const std::uint8_t* table2, std::uint32_t entries) {
    constexpr std::size_t kInputCount = 4, kOutputCount = 6, kFirstTable = 10;
    constexpr std::uint32_t kMaxEntries = 256;
    if (entries > kMaxEntries) return false;

    StoreBig(m_gammaData, kInputCount, 2, entries);
    StoreBig(m_gammaData, kOutputCount, 2, entries);
    const std::array tables{table0, table1, table2};
    const std::size_t count = std::min<std::size_t>(m_lpQMDSpec->dwScanSamplesPerPixel, tables.size());
    std::size_t at = kFirstTable;
    for (const std::uint8_t* table : std::span(tables).first(count)) {
        for (std::uint32_t i = 0; i < entries; ++i) {
            m_gammaData[at++] = table ? table[i] : static_cast<std::uint8_t>(i);
        }
    }
    return SendData(m_gammaData, fujitsu_data::kGamma, 0);
}

template <class T>
bool Fujitsu<T>::Inquiry(InquiryData& data) {
    return this->ExecuteCommand(MakeCdb6(opcode::kInquiry, data.size()), DataIn(data));
}

template <class T>
bool Fujitsu<T>::InquiryVPD(Bytes buffer, std::uint8_t page) {
    std::ranges::fill(buffer, kUnfilled);
    buffer.back() = 0;
    const auto length = static_cast<std::uint8_t>(buffer.size());
    const Cdb6 cdb{opcode::kInquiry, kVitalProductData, page, 0, length, 0};
    return this->ExecuteCommand(cdb, DataIn(buffer.first(length)));
}

template <class T>
bool Fujitsu<T>::ReadVendorPageF0(VendorPageF0& page, int& featureStatus, bool refresh) {
    if (AnswersFeatureQuery(featureStatus, feature::kInquiryPageF0)) return false;
    if (refresh && !InquiryVPD(m_vpdPageF0, kPageF0)) return false;
    page = m_vpdPageF0;
    return true;
}

template <class T>
bool Fujitsu<T>::ReadVendorPageF0Cached(VendorPageF0& page, bool refresh) {
    int featureStatus = feature_status::kNoQuery;
    return ReadVendorPageF0(page, featureStatus, refresh);
}

template <class T>
bool Fujitsu<T>::ReadVendorPageD0(VendorPageD0& page, bool refresh) {
    if (refresh && !InquiryVPD(m_vpdPageD0, kPageD0)) return false;
    page = m_vpdPageD0;
    return true;
}

template <class T>
SenseRow Fujitsu<T>::LookupSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) {
    return LookupFujitsuSense(key, asc, ascq);
}

template <class T>
int Fujitsu<T>::MapErrorIndex(std::uint32_t index) {
    return MapFujitsuError(index);
}

template <class T>
void Fujitsu<T>::RecordSense() {
    const SenseData& sense = this->GetSenseData();
    const std::uint32_t index = LookupSense(sense.Key(), sense.Asc(), sense.Ascq()).index;
    if (sense.IsShortTransfer()) {
        m_dwLastErrorIndex = index | error_index::kShortRead;
    } else {
        m_dwLastErrorIndex = index;
        this->SetFeederState(FeederState::Idle);
    }
}

template <class T>
void Fujitsu<T>::InterpretSense() {
    RecordSense();
    const int code = MapErrorIndex(m_dwLastErrorIndex);
    if (this->IsRecoverableError(code)) this->SetPendingError(code);
}

ZYV_INSTANTIATE_DRIVER(Fujitsu);

}  // namespace zyv
