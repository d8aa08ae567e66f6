#include "board/commands/scan_complete.h"

#include "platform/host/image.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// The record, low byte first.
constexpr BitField kFrontWord = BytesAt(7, 2);
constexpr BitField kRangeFirst = BytesAt(9, 2);
constexpr BitField kRangeLast = BytesAt(11, 2);
constexpr BitField kSkew = BytesAt(17, 2);
constexpr BitField kFoldedCorner{19};  // in 256ths
constexpr BitField kDetectionFailed = BitAt(20, 0);
constexpr BitField kFrontContrast{22};
constexpr BitField kFrontBrightness{23};
constexpr BitField kBackContrast{24};
constexpr BitField kBackBrightness{25};
constexpr BitField kSidesWithResults{26, 0, 2};  // a Side is its bit
constexpr BitField kColorDetected = BitAt(26, 3);
constexpr BitField kRotation{26, 6, 2};
constexpr BitField kBackWord = BytesAt(27, 2);
constexpr BitField kColorConfidence{30};
constexpr BitField kResultByte31{31};
constexpr BitField kPageCounter = BytesAt(33, 4);
constexpr std::size_t kEndorserTextAt = 37;

// The bits of "EA.page.index.enable" that tie the counter to patch sheets.
constexpr std::uint32_t kCountsOnPatch = 0x0C;

bool GetImageSize(std::uint32_t& size, host::ImageHandle image, host::ImageProperty property) {
    return image != 0 && host::GetImageProperty(image, property, size) == status::kOk;
}

}  // namespace

// The prefetch thread keeps off the feature status, which belongs to the host's thread.
bool CMD_ScanComplR::ReadRecord() {
    if (BoardOwner::OnPrefetchThread() || ScannerHasResults())
        return m_pExtended && m_pExtended->ReadScanResult();
    m_record = {};
    return m_owner.ReadResultRecord(m_record, board_data::kReply, 0) &&
           (HoldsRecord() || IsGoodBoardReply(m_record));
}

void CMD_ScanComplR::ClearRecord() {
    if (BoardOwner::OnPrefetchThread() || !IsListedWithoutReset(feature::kScanCompleteRecord)) {
        m_record = {};
    } else if (m_pExtended) {
        m_pExtended->ClearScanResult();
    }
}

bool CMD_ScanComplR::IsRecordComplete() {
    if (BoardOwner::OnPrefetchThread() || !IsListedWithoutReset(feature::kScanCompleteRecord))
        return HoldsRecord();
    return m_pExtended && m_pExtended->IsScanResultComplete();
}

bool CMD_ScanComplR::IsDetectionValid() {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->IsSizeDetectionComplete();
    return EnsureRecord() && !ValueOf(kDetectionFailed);
}

bool CMD_ScanComplR::HasSkewAngle() {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->HasSkewResult();
    return EnsureRecord() && ValueOf(kSkew) != board_angle::kNone;
}

bool CMD_ScanComplR::IsAutoCropComplete(bool colour) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->IsAutoCropComplete();
    return EnsureRecord() && !colour;
}

bool CMD_ScanComplR::GetSkewAngle(std::uint32_t& angle, Side side) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetSkewAngle(angle, side);
    if (!EnsureSide(side)) return false;
    const auto skew = static_cast<std::int16_t>(ValueOf(kSkew));
    angle = static_cast<std::uint32_t>(skew * board_angle::kHundredths / board_angle::kUnits);
    return true;
}

bool CMD_ScanComplR::GetDocumentWidth(std::uint32_t& width, Side side, host::ImageHandle image) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetDocumentWidth(width, side);
    return EnsureSide(side) && GetImageSize(width, image, host::ImageProperty::Width);
}

bool CMD_ScanComplR::GetDocumentHeight(std::uint32_t& height, Side side, host::ImageHandle image) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetDocumentHeight(height, side);
    return EnsureSide(side) && GetImageSize(height, image, host::ImageProperty::Length);
}

bool CMD_ScanComplR::GetFoldedCorner(std::uint32_t& percent, Side side) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetFoldedCorner(percent, side);
    if (!EnsureSide(side)) return false;
    percent = (ValueOf(kFoldedCorner) * 100 + 128) / 256;
    return true;
}

bool CMD_ScanComplR::GetDetectedBrightness(std::uint32_t& brightness, Side side) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetDetectedBrightness(brightness, side);
    return GetSideField(brightness, side, kFrontBrightness, kBackBrightness);
}

bool CMD_ScanComplR::GetDetectedContrast(std::uint32_t& contrast, Side side) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetDetectedContrast(contrast, side);
    return GetSideField(contrast, side, kFrontContrast, kBackContrast);
}

bool CMD_ScanComplR::GetScanRange(std::uint32_t& range) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetResultSize(range);
    if (!EnsureRecord()) return false;
    range = ValueOf(kRangeFirst) << 16 | ValueOf(kRangeLast);
    return true;
}

bool CMD_ScanComplR::GetEndorserText(std::string& text) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetAnnotationText(text);
    if (!EnsureRecord()) return false;
    text = TextOf(ConstBytes(m_record).subspan(kEndorserTextAt));
    return true;
}

bool CMD_ScanComplR::GetPageIndex(std::uint32_t& index, std::uint32_t base) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetPageIndex(index);
    if (!EnsureRecord()) return false;
    index = ValueOf(kPageCounter) - base;
    return true;
}

bool CMD_ScanComplR::GetColorConfidence(std::uint32_t& confidence) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetColorConfidence(confidence);
    return GetField(confidence, kColorConfidence);
}

bool CMD_ScanComplR::GetResultByte31(std::uint32_t& value) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetResultByte31(value);
    return GetField(value, kResultByte31);
}

bool CMD_ScanComplR::IsColorDetected(std::uint32_t& detected) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->GetDetectedColor(detected);
    return GetField(detected, kColorDetected);
}

bool CMD_ScanComplR::GetRotationResult(std::uint32_t& rotation) {
    if (ScannerHasResults()) return m_pExtended && m_pExtended->IsHwRotationComplete(rotation);
    return GetField(rotation, kRotation);
}

bool CMD_ScanComplR::GetSideWord(std::uint32_t& word, Side side) {
    return GetSideField(word, side, kFrontWord, kBackWord);
}

bool CMD_ScanComplR::GetUpperLeftX(std::uint32_t& x, Side side) {
    return m_pExtended && m_pExtended->GetUpperLeftX(x, side);
}

bool CMD_ScanComplR::GetUpperLeftY(std::uint32_t& y, Side side) {
    return m_pExtended && m_pExtended->GetUpperLeftY(y, side);
}

bool CMD_ScanComplR::ReadCameraIccProfile(ConstBytes& profile, Side side) {
    return ScannerHasResults() && m_pExtended && m_pExtended->ReadCameraIccProfile(profile, side);
}

bool CMD_ScanComplR::GetImageId(std::uint32_t& id) {
    return ScannerHasResults() && m_pExtended && m_pExtended->GetImageId(id);
}

bool CMD_ScanComplR::GetOutputColorFormat(std::uint32_t& format) {
    return ScannerHasResults() && m_pExtended && m_pExtended->GetOutputColorFormat(format);
}

bool CMD_ScanComplR::GetOrientationResult(std::uint32_t& orientation) {
    orientation = 0;
    return !ScannerHasResults() || !m_pExtended || m_pExtended->IsOrientationComplete(orientation);
}

// These two answer 0 for a side without a patch. With no answer, the host's store of that side would go on
// showing the patch of an earlier sheet.
bool CMD_ScanComplR::IsDeleteImage(std::uint32_t& value, Side side) {
    const host::Bag settings = UiBag();
    const bool deletesPatches = !settings.Dword(key::kZyvanRapidaPresent) &&
                                settings.Dword(key::kTogglePatchEnable) &&
                                settings.Dword(key::kTogglePatchDelete);
    if (!deletesPatches || !m_pExtended) return false;
    m_pExtended->IsTogglePatchDelete(value, side);
    return true;
}

bool CMD_ScanComplR::IsPatchCodeDetected(std::uint32_t& value, Side side) {
    if (!(UiBag().Dword(key::kEaPageIndexEnable) & kCountsOnPatch) || !m_pExtended) return false;
    m_pExtended->GetDetectedPatchCode(value, side);
    return true;
}

bool CMD_ScanComplR::IsGrayAutoBalanceIncomplete(std::uint32_t& incomplete) {
    if (ScannerHasResults()) {
        incomplete =
            UiBag().Dword(key::kVuroActiveOperatingMode, vuro_mode::kHardware) != vuro_mode::kHardware;
    }
    return true;
}

bool CMD_ScanComplR::EnsureSide(Side side) {
    return EnsureRecord() && (ValueOf(kSidesWithResults) & static_cast<std::uint32_t>(side));
}

std::uint32_t CMD_ScanComplR::ValueOf(BitField field) const {
    return field.Extract(LoadLittle(m_record, field.at, field.Width()));
}

bool CMD_ScanComplR::GetField(std::uint32_t& value, BitField field) {
    if (!EnsureRecord()) return false;
    value = ValueOf(field);
    return true;
}

bool CMD_ScanComplR::GetSideField(std::uint32_t& value, Side side, BitField front, BitField back) {
    if (!EnsureSide(side)) return false;
    value = ValueOf(side == Side::Front ? front : back);
    return true;
}

}  // namespace zyv
