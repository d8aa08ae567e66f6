// Fujitsu: mode pages, diagnostics and the vendor commands.
#include <utility>

#include "drivers/fujitsu/fujitsu.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/assertion.h"

namespace zyv {
namespace {

using ModePage = std::array<std::uint8_t, 6>;

constexpr std::uint8_t kAutoAdjustPage = 0x3C;
constexpr std::uint8_t kBackgroundPage = 0x37;
constexpr std::uint8_t kBufferPage = 0x3A;
constexpr std::uint8_t kDropoutPage = 0x39;

// One side's half of the dropout byte.
std::uint8_t DropoutNibble(std::uint32_t colorCode) {
    constexpr std::uint8_t kNibbles[] = {0x0, 0x9, 0x8, 0xB};
    return colorCode < std::size(kNibbles) ? kNibbles[colorCode] : 0;
}

std::uint8_t BitIf(bool condition, std::uint8_t bit) { return condition ? bit : 0; }

ConstBytes BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

template <class T>
bool Fujitsu<T>::ModeSelect(std::uint8_t pageCode, ConstBytes page) {
    constexpr std::uint8_t kPageFormat = 0x10;
    if (!FindScanner()) return false;

    std::vector<std::uint8_t> list{0, 0, 0, 0, pageCode, static_cast<std::uint8_t>(page.size())};
    for (const std::uint8_t byte : page) list.push_back(byte);
    Cdb6 cdb = MakeCdb6(opcode::kModeSelect, list.size());
    cdb[1] = kPageFormat;
    return this->ExecuteCommand(cdb, DataOut(list));
}

template <class T>
bool Fujitsu<T>::LacksFeedModePages() {
    return this->GetBoardOptions() == 0 && this->m_strProduct == "M4097D";
}

template <class T>
bool Fujitsu<T>::ModeSelectPage37(bool flag, int& featureStatus) {
    constexpr std::uint8_t kOn = 0xB0, kOff = 0x80;
    if (AnswersFeatureQuery(featureStatus, feature::kModePage37)) return false;
    return LacksFeedModePages() || ModeSelect(kBackgroundPage, ModePage{flag ? kOn : kOff});
}

template <class T>
bool Fujitsu<T>::ModeSelectPage39(std::uint32_t frontDropout, std::uint32_t backDropout, int& featureStatus) {
    if (AnswersFeatureQuery(featureStatus, feature::kModePage39)) return false;
    if (!this->Has(Capability::ColorDropout)) return false;
    const auto sides =
        static_cast<std::uint8_t>(DropoutNibble(backDropout) << 4 | DropoutNibble(frontDropout));
    return ModeSelect(kDropoutPage, ModePage{sides});
}

template <class T>
bool Fujitsu<T>::ModeSelectPage3A(bool batch, int& featureStatus) {
    constexpr std::uint8_t kOn = 0xC0, kOff = 0x80;
    constexpr std::uint32_t kResetPauseMs = 2000;
    if (AnswersFeatureQuery(featureStatus, feature::kModePage3A)) return false;
    if (LacksFeedModePages()) return true;

    const bool reset = std::exchange(m_lpQMDSpec->bFeederReset, 0) != 0;
    const bool done = ModeSelect(kBufferPage, ModePage{batch ? kOn : kOff, BitIf(reset, kOn)});
    if (done && reset) this->SleepMs(kResetPauseMs);
    return done;
}

template <class T>
bool Fujitsu<T>::ModeSelectPage3C(std::uint32_t flagA, std::uint32_t flagB, std::uint32_t flagC) {
    constexpr std::uint8_t kOn = 0x80;
    return ModeSelect(kAutoAdjustPage,
                      ModePage{BitIf(flagA & 1, kOn), BitIf(flagB & 1, kOn), BitIf(flagC & 1, kOn)});
}

template <class T>
bool Fujitsu<T>::SendVendorC1(bool enable, std::uint32_t back, std::uint32_t wideCounter,
                              std::uint32_t counter) {
    constexpr std::uint8_t kNotBack = 0x80;
    constexpr std::uint8_t kStampOff = 0x80, kBack = 0x40, kWideCounter = 0x20;
    constexpr std::size_t kCounter = 2;
    if (this->GetFeederState() != FeederState::Idle) return true;
    if (!FindScanner()) return false;

    std::array<std::uint8_t, 6> list{BitIf(back == 0, kNotBack)};
    list[1] = BitIf(!enable, kStampOff) | BitIf(back & 1, kBack) | BitIf(wideCounter & 1, kWideCounter);
    const std::size_t counterWidth = wideCounter ? 4 : 2;
    StoreBig(list, kCounter, counterWidth, counter);
    const ConstBytes sent = ConstBytes(list).first(kCounter + counterWidth);
    return this->ExecuteCommand(MakeCdb10(opcode::kEndorser, sent.size()), DataOut(sent));
}

template <class T>
bool Fujitsu<T>::SendDiagnostic(std::uint32_t kind, ConstBytes data) {
    if (kind == diagnostic::kScannerFirmware) data = BytesOf("GET,FW_ID,START ");
    if (kind == diagnostic::kBoardFirmware) data = BytesOf("GET,IB_ID,START ");
    if (!host::Verify(data.data() != nullptr, kFujitsuUnit, "NULL != pSendDiagData")) return false;

    // A transport may lock its buffer for writing, which a constant's memory does not allow.
    const std::vector<std::uint8_t> copy(data.begin(), data.end());
    return this->ExecuteCommand(MakeCdb6(opcode::kSendDiagnostic, copy.size()), DataOut(copy));
}

template <class T>
bool Fujitsu<T>::ReceiveDiagnostic(Bytes buffer) {
    constexpr std::size_t kAllocationLength = 16;  // whatever the buffer holds
    if (!host::Verify(buffer.data() != nullptr, kFujitsuUnit, "pRecvDiagData")) return false;
    return this->ExecuteCommand(MakeCdb6(opcode::kReceiveDiagnostic, kAllocationLength), DataIn(buffer));
}

template <class T>
bool Fujitsu<T>::GetHWData(Bytes buffer) {
    constexpr std::size_t kAllocationLength = 10;  // whatever the buffer holds
    if (!host::Verify(buffer.data() != nullptr, kFujitsuUnit, "pGetHWData")) return false;
    return this->ExecuteCommand(MakeCdb10(opcode::kHardwareStatus, kAllocationLength), DataIn(buffer));
}

ZYV_INSTANTIATE_DRIVER(Fujitsu);

}  // namespace zyv
