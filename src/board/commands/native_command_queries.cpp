// CMD_SetNativeX: what the scanner and its endorser can do.
#include <algorithm>

#include "board/commands/native_command.h"
#include "drivers/fujitsu/page_f0.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"
#include "ui/models/endorser_rules.h"

namespace zyv {
namespace {

// Spelt exactly as the record has to have them.
constexpr std::string_view kModelsWithTwoRotations[] = {
    "Fi-4860C", "fi-5650C",  "fi-5750C", "fi-6670A", "fi-6770A",
    "fi-6800A", "fi-6900dj", "fi-5950",  "Fi-5900A",
};

using DiagnosticReply = std::array<std::uint8_t, 32>;

bool Answer(std::uint32_t& value, std::uint32_t answer) {
    value = answer;
    return true;
}

bool IsFujitsu(const QMDSpec& record) { return TextOf(record.szMakeDesc) == make_name::kFujitsu; }

// A mask of the values of "EA.char.rotation".
std::uint32_t CharRotations(const QMDSpec& record) {
    constexpr std::uint32_t kUsual = 0x02, kOpposite = 0x08;
    const bool both =
        IsFujitsu(record) && std::ranges::count(kModelsWithTwoRotations, TextOf(record.szModelDesc)) != 0;
    return both ? kUsual | kOpposite : kUsual;
}

std::string_view PrintableTextOf(const DiagnosticReply& reply) {
    const auto unprintable = [](std::uint8_t byte) { return byte < ' ' || byte > '~'; };
    return TextOf(ConstBytes(reply.begin(), std::find_if(reply.begin(), reply.end() - 1, unprintable)));
}

std::string_view WholeTextOf(const DiagnosticReply& reply) { return TextOf(ConstBytes(reply)); }

bool ReadDiagnosticText(BoardOwner& owner, std::uint32_t kind,
                        std::string_view (*textOf)(const DiagnosticReply&), std::string& text) {
    if (!owner.SendDiagnostic(kind)) return false;
    DiagnosticReply reply{};
    const bool received = owner.ReceiveDiagnostic(reply);
    text = textOf(reply);
    text.erase(text.find_last_not_of(' ') + 1);
    return received;
}

}  // namespace

struct CMD_SetNativeX::EndorserLimits {
    std::uint32_t maxStep = 0;
    std::uint32_t maxStart = 0;
    std::uint32_t digits = 0;
    std::uint32_t counterModes = 0;
    std::uint32_t printsText = 0;
};

const CMD_SetNativeX::EndorserLimits& CMD_SetNativeX::ProbedLimits() {
    constexpr std::uint32_t kModes = counter_bit::kCounter | counter_bit::kDown | counter_bit::kUp;
    static constexpr EndorserLimits kAbsent;
    static constexpr EndorserLimits kNarrow{kMaxCounterStep, 0xFFFF, kNarrowCounterDigits, kModes, 1};
    static constexpr EndorserLimits kWide{kMaxCounterStep, 0xFFFFFF, kWideCounterDigits, kModes, 1};

    std::uint32_t counterBits = 0;
    if (!ReadVendorPageF0(counterBits, false)) return kAbsent;
    return counterBits == counter_width::kWide ? kWide : kNarrow;
}

// `answer` holds unless the scanner answers for itself.
bool CMD_SetNativeX::AnswerCapability(Getter native, std::uint32_t answer, std::uint32_t& value) {
    if (IsListed(feature::kInquiryPageF0)) return m_pExtended && (m_pExtended->*native)(value);
    return Answer(value, answer);
}

bool CMD_SetNativeX::AnswerLimit(Getter native, std::uint32_t EndorserLimits::*limit, std::uint32_t& value) {
    return AnswerCapability(native, ProbedLimits().*limit, value);
}

bool CMD_SetNativeX::GetEndorserFlags(std::uint32_t& flags) {
    if (IsListed(feature::kEndorser)) return m_pExtended && m_pExtended->GetEndorserWord(flags);
    return Answer(flags, m_eaPacket.Flags());
}

bool CMD_SetNativeX::GetPageIndexStep(std::int32_t& step) {
    auto value = static_cast<std::uint32_t>(m_eaPacket.Step());
    if (IsListed(feature::kEndorser) && !(m_pExtended && m_pExtended->GetCounterValue(value))) return false;
    step = static_cast<std::int32_t>(value);
    return true;
}

bool CMD_SetNativeX::GetPageIndexMaxStep(std::uint32_t& value) {
    return AnswerLimit(&ExtendedDriver::GetPageIndexMaxStep, &EndorserLimits::maxStep, value);
}

bool CMD_SetNativeX::GetPageIndexMaxStart(std::uint32_t& value) {
    return AnswerLimit(&ExtendedDriver::GetPageIndexMaxStart, &EndorserLimits::maxStart, value);
}

bool CMD_SetNativeX::GetPageIndexMinDigits(std::uint32_t& value) {
    return AnswerLimit(&ExtendedDriver::GetPageIndexMinDigits, &EndorserLimits::digits, value);
}

bool CMD_SetNativeX::GetPageIndexMaxDigits(std::uint32_t& value) {
    return AnswerLimit(&ExtendedDriver::GetPageIndexMaxDigits, &EndorserLimits::digits, value);
}

bool CMD_SetNativeX::GetPageIndexCapability(std::uint32_t& value) {
    return AnswerLimit(&ExtendedDriver::GetPageIndexCapable, &EndorserLimits::counterModes, value);
}

bool CMD_SetNativeX::IsFormatStringCapable(std::uint32_t& value) {
    return AnswerLimit(&ExtendedDriver::GetFormatStringCapable, &EndorserLimits::printsText, value);
}

bool CMD_SetNativeX::GetCharRotationCapability(std::uint32_t& value) {
    return AnswerCapability(&ExtendedDriver::GetCharRotationCapable, CharRotations(InstanceRecord()), value);
}

bool CMD_SetNativeX::GetTextOffsetTopMax(std::uint32_t& value) {
    constexpr std::uint32_t kMaxTopOffset = 2000;
    return AnswerCapability(&ExtendedDriver::GetTextOffsetTopMax, kMaxTopOffset, value);
}

bool CMD_SetNativeX::GetTextOffsetUnits(std::uint32_t& value) {
    constexpr std::uint32_t kUnits = 1;
    return AnswerCapability(&ExtendedDriver::GetTextOffsetUnits, kUnits, value);
}

bool CMD_SetNativeX::GetFormatStringMax(std::uint32_t& value) {
    return AnswerCapability(&ExtendedDriver::GetFormatStringMax,
                            m_owner.GetCapability(Capability::FormatStringMax), value);
}

bool CMD_SetNativeX::IsEndorserCapable(std::uint32_t& value) {
    const std::uint32_t sides = HasEndorser() ? m_owner.GetCapability(Capability::Endorser) : 0;
    return AnswerCapability(&ExtendedDriver::GetEndorseCapable, sides, value);
}

bool CMD_SetNativeX::IsColorBCGSliderCapable(std::uint32_t& value) {
    return AnswerCapability(&ExtendedDriver::GetBcgSliderCapable, 1, value);
}

bool CMD_SetNativeX::GetPageIndexPatchCapability(std::uint32_t& value) { return Answer(value, 0); }

bool CMD_SetNativeX::GetTextOffsetLeftMax(std::uint32_t& value) {
    constexpr std::uint32_t kMaxLeftOffset = 32767;
    return Answer(value, kMaxLeftOffset);
}

bool CMD_SetNativeX::IsTarvoMasterImageCapable(std::uint32_t& value) {
    return Answer(value, Has(Capability::MasterImage));
}

bool CMD_SetNativeX::IsLongPaperCapable(std::uint32_t& value) {
    if (m_pExtended) return m_pExtended->GetLongPaperCapable(value);
    return IsFujitsu(InstanceRecord()) && Answer(value, 1);
}

bool CMD_SetNativeX::GetFirmwareId(std::string& text) {
    if (IsListed(feature::kScannerFirmwareId)) return m_pExtended && m_pExtended->GetFirmwareId(text);
    return ReadDiagnosticText(m_owner, diagnostic::kScannerFirmware, PrintableTextOf, text);
}

bool CMD_SetNativeX::GetBoardFirmwareId(std::string& text) {
    if (IsListed(feature::kBoardFirmwareId)) return m_pExtended && m_pExtended->GetImprinterId(text);
    return ReadDiagnosticText(m_owner, diagnostic::kBoardFirmware, WholeTextOf, text);
}

bool CMD_SetNativeX::ClampPageIndexDigits(std::uint32_t& digits, std::uint32_t maxDigits) {
    // An imprinter whose counter starts at this length prints any; Fujitsu's others have two lengths.
    constexpr std::uint32_t kFreeLengthMinimum = 3;
    if (IsListed(feature::kInquiryPageF0)) {
        if (!IsNativeProcessing()) return false;
        if (!StartsWithNoCase(TextOf(InstanceRecord().szMakeDesc), make_name::kFujitsu)) return true;
        const std::uint32_t minDigits = UiBag().Dword(key::kEaPageIndexMinDigits);
        digits = std::max(digits, minDigits);
        if (minDigits == kFreeLengthMinimum) return true;
    }
    return Answer(digits, digits <= kNarrowCounterDigits ? kNarrowCounterDigits : maxDigits);
}

bool CMD_SetNativeX::GetFormatStringRoom(std::int32_t& room, std::uint32_t digits) {
    if (IsListed(feature::kInquiryPageF0)) {
        std::uint32_t value = 0;
        if (!m_pExtended || !m_pExtended->GetTextRoom(value, digits)) return false;
        room = static_cast<std::int32_t>(value);
        return true;
    }
    room = ClampRemainingLength(m_owner.GetCapability(Capability::FormatStringMax), ProbedLimits().digits,
                                digits);
    return true;
}

bool CMD_SetNativeX::IsAutoDeskewEnabled() {
    if (IsListed(feature::kModePage3C)) return m_pExtended && m_pExtended->IsAutoDeskewEnabled();
    return m_bAutoDeskew;
}

// The mode page's two crop flags always agree, so neither the format nor a capability changes the answer.
bool CMD_SetNativeX::IsAutoCropEnabled() {
    if (IsListed(feature::kModePage3C)) return m_pExtended && m_pExtended->IsAutoCropEnabled();
    return m_bAutoCrop;
}

}  // namespace zyv
