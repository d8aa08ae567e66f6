#include "board/page_results.h"

#include <mutex>

#include "board/endorser_format.h"
#include "platform/host/image.h"
#include "platform/host/setting_keys.h"
#include "ui/models/endorser_rules.h"

namespace zyv::page_result {
namespace {

constexpr std::uint32_t kRotateCenter = 2;
constexpr std::uint32_t kFoundColor = 1;
constexpr std::uint32_t kFoundNoColor = 2;
constexpr std::uint32_t kOrientationCertain = 100;
constexpr std::uint32_t kOrientationOpen = 50;

// Serialises the camera profile reads of all drivers, and so outlives each of them.
std::mutex BoardResultLock;

bool Answer(BagValue& value, std::uint32_t number) {
    value.SetDword(number);
    return true;
}

// Lets a getter of the scan-complete command work on the number that the value holds.
template <class Getter, class... Arguments>
bool FromRecord(const Board& board, BagValue& value, Getter getter, Arguments... arguments) {
    CMD_ScanComplR* results = board.ScanComplete();
    if (!results) return false;
    std::uint32_t number = value.GetDword();
    const bool answered = (results->*getter)(number, arguments...);
    value.SetDword(number);
    return answered;
}

// Turns an answer into its opposite.
bool Negated(bool answered, BagValue& value) { return answered && Answer(value, value.GetDword() == 0); }

bool HasSkewAndCrop(CMD_ScanComplR& results) { return results.IsDetectionValid() && results.HasSkewAngle(); }

bool IsColorPage(const QMDSpec& record) {
    return record.dwOutBitsPerSample == 8 && record.dwOutSamplesPerPixel == 3;
}

bool IsDeskewed(const Board& board, CMD_ScanComplR& results) {
    if (!results.HasSkewAngle() || board.Record().dwVuroMode == vuro_mode::kSoftware) return false;
    if (!IsColorPage(board.Record())) return true;
    BoardOwner& driver = board.m_driver;
    return driver.Has(Capability::AutoDeskew) &&
           (!driver.m_bNativeProcessing || driver.GetCompression() != compression::kNone);
}

// A patch on a multifeed counts for nothing: the other sheet may be a page.
bool FromTogglePatch(const Board& board, BagValue& value,
                     bool (CMD_ScanComplR::*getter)(std::uint32_t&, Side)) {
    if (!board.ScanComplete()) return Answer(value, value.GetDword());
    if (!FromRecord(board, value, getter, board.m_dwCurrentSide)) return false;
    if (IsMultifeedSide(board)) value.SetDword(0);
    return true;
}

bool OrientationComplete(const Board& board, BagValue& value, Side side) {
    CMD_ScanComplR* results = board.ScanComplete();
    if (!results || board.m_dwCurrentSide != side) return false;
    std::uint32_t orientation = 0;
    const bool answered = results->GetOrientationResult(orientation);
    value.SetDword(board.Has(Capability::OrientationResult) &&
                   board.UiBag().Dword(key::kDetectOrientationEnable) && !board.Record().bRescan &&
                   orientation);
    return answered;
}

std::uint32_t EndorserFlags(CMD_SetNativeX& native) {
    std::uint32_t flags = 0;
    return native.GetEndorserFlags(flags) ? flags : 0;
}

// The board's counter has stepped on since the page was printed.
bool GetPrintedCounter(const Board& board, std::uint32_t& counter) {
    std::int32_t step = 0;
    board.m_pcmdSetNative->GetPageIndexStep(step);
    return board.m_pcmdScanComplete->GetPageIndex(counter, static_cast<std::uint32_t>(step));
}

}  // namespace

// While sides are read ahead, the last error index tells of a later side.
bool IsMultifeedSide(const Board& board) {
    if (board.Record().bPrefetchActive) return ThePageRing().IsTakenPageMultifeed();
    return error_index::ConditionOf(board.m_driver.GetLastErrorIndex()) == error_index::kMultifeed;
}

bool GetSkewAngleDetectedStatus(const Board& board, BagValue& value) {
    CMD_ScanComplR* results = board.ScanComplete();
    return results && Answer(value, !results->HasSkewAngle());
}

bool GetDetectionStatus(const Board& board, BagValue& value) {
    return Negated(GetCropInfoAvailable(board, value), value);
}

bool GetFoldedCornerDetectedStatus(const Board& board, BagValue& value) {
    return Negated(GetSkewDetectionComplete(board, value), value);
}

bool GetSkewAngleDetected(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetSkewAngle, board.m_dwCurrentSide);
}

bool GetDocumentWidthDetected(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetDocumentWidth, board.m_dwCurrentSide,
                      board.Record().hID);
}

bool GetDocumentHeightDetected(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetDocumentHeight, board.m_dwCurrentSide,
                      board.Record().hID);
}

bool GetUpperLeftXDetected(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetUpperLeftX, board.m_dwCurrentSide);
}

bool GetUpperLeftYDetected(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetUpperLeftY, board.m_dwCurrentSide);
}

bool GetFoldedCornerDetected(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetFoldedCorner, board.m_dwCurrentSide);
}

bool GetRotateCenter(const Board& board, BagValue& value) {
    return board.ScanComplete() && Answer(value, kRotateCenter);
}

bool GetCropInfoAvailable(const Board& board, BagValue& value) {
    CMD_ScanComplR* results = board.ScanComplete();
    return results && Answer(value, results->IsDetectionValid());
}

bool GetSkewDetectionComplete(const Board& board, BagValue& value) {
    CMD_ScanComplR* results = board.ScanComplete();
    return results && board.SetSetting() && Answer(value, HasSkewAndCrop(*results));
}

bool GetDeskewComplete(const Board& board, BagValue& value) {
    CMD_ScanComplR* results = board.ScanComplete();
    return results && Answer(value, IsDeskewed(board, *results));
}

bool GetDeskewIncomplete(const Board& board, BagValue& value) {
    return GetDeskewComplete(board, value) && value.GetDword() == 0 && Answer(value, 1);
}

bool GetAutoCropComplete(const Board& board, BagValue& value) {
    if (!board.SetSetting() || !board.ScanComplete() || !board.SetNative()) return false;
    const QMDSpec& record = board.Record();
    return Answer(value, board.m_pcmdControl->IsCropRequested() &&
                             record.dwVuroMode != vuro_mode::kSoftware &&
                             board.m_pcmdScanComplete->IsAutoCropComplete(IsColorPage(record)));
}

// The host reads this as "the crop is still to be done".
bool GetHardwareCropEnable(const Board& board, BagValue& value) {
    return Negated(GetAutoCropComplete(board, value), value);
}

bool GetPageAlreadyDeskewedAndCropped(const Board& board, BagValue& value) {
    BagValue cropped, deskewed;
    return GetAutoCropComplete(board, cropped) && GetDeskewComplete(board, deskewed) &&
           Answer(value, cropped.GetDword() && deskewed.GetDword());
}

bool ClearIfDeskewAndCropDone(const Board& board, BagValue& value) {
    if (!board.SetSetting() || !board.ScanComplete()) return false;
    if (HasSkewAndCrop(*board.m_pcmdScanComplete)) value.SetDword(0);
    return true;
}

bool GetHWAdvancedThresholdComplete(const Board& board, BagValue& value) {
    const host::Bag settings = board.UiBag();
    return Answer(value, settings.Dword(key::kHwAdvancedThresholdCapable) &&
                             settings.Dword(key::kCBinarizeDoAdvClarityBool));
}

bool GetCropBoxTop(const Board& board, BagValue& value) { return board.ScanComplete() && Answer(value, 0); }

bool GetScanRangeHigh(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetScanRange) && Answer(value, value.GetDword() >> 16);
}

bool GetScanRangeCount(const Board& board, BagValue& value) {
    if (!FromRecord(board, value, &CMD_ScanComplR::GetScanRange)) return false;
    const std::uint32_t first = value.GetDword() >> 16;
    const std::uint32_t last = value.GetDword() & 0xFFFF;
    return Answer(value, last - first + 1);
}

bool GetPageImageProperty11(const Board& board, BagValue& value) {
    const host::ImageHandle image = board.Record().hID;
    std::uint32_t height = 0;
    return image != 0 && host::GetImageProperty(image, host::ImageProperty::Length, height) == status::kOk &&
           Answer(value, height);
}

bool GetContrastDetectedBrightness(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetDetectedBrightness, board.m_dwCurrentSide);
}

bool GetContrastDetectedContrast(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetDetectedContrast, board.m_dwCurrentSide);
}

bool GetContrastCalculateSettings(const Board& board, BagValue& value) {
    const QMDSpec& record = board.Record();
    return Answer(value,
                  record.dwModeBitsPerSample == 8 && record.dwOutputColorFormat == output_format::kBitonal);
}

bool GetGrayscaleAutoBalanceNotComplete(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::IsGrayAutoBalanceIncomplete);
}

bool GetColorConfidence(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetColorConfidence);
}

bool GetResultByte31(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetResultByte31);
}

bool GetColorDetectedColor(const Board& board, BagValue& value) {
    return GetColorDetectBColor(board, value) &&
           Answer(value, value.GetDword() ? kFoundColor : kFoundNoColor);
}

bool GetColorDetectBColor(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::IsColorDetected);
}

bool GetOutputImageColorFormat(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetOutputColorFormat);
}

bool GetColorBitonalSwitchingComplete(const Board& board, BagValue& value) {
    const host::Bag settings = board.UiBag();
    const bool wanted =
        settings.Dword(key::kColorBitonalSwitching) && !settings.Dword(key::kMultibitImageRequired);
    const bool possible = board.Has(Capability::BitonalSwitching) &&
                          board.Record().dwVuroMode == vuro_mode::kHardware && !UsesFlatbed(board.Record());
    return Answer(value, wanted && possible);
}

bool GetColorSaturationComplete(const Board& board, BagValue& value) {
    const QMDSpec& record = board.Record();
    const bool wanted = board.UiBag().Dword(key::kColorSaturation) && !record.bHostSmoothing;
    const bool possible = board.Has(Capability::ColorSaturation) &&
                          record.dwVuroMode == vuro_mode::kHardware && record.dwModeSamplesPerPixel == 3;
    return Answer(value, wanted && possible);
}

bool GetCameraICCProfileData(const Board& board, BagValue& value) {
    CMD_ScanComplR* results = board.ScanComplete();
    if (!results) return false;

    const std::lock_guard lock(BoardResultLock);
    ConstBytes profile;
    const bool answered = results->ReadCameraIccProfile(profile, board.m_dwCurrentSide);
    value.SetBuffer(const_cast<std::uint8_t*>(profile.data()));
    value.SetBufferLength(static_cast<std::uint32_t>(profile.size()));
    return answered;
}

bool GetHWRotationComplete(const Board& board, BagValue& value) {
    CMD_ScanComplR* results = board.ScanComplete();
    std::uint32_t rotation = 0;
    return results && results->GetRotationResult(rotation) && Answer(value, rotation != 0);
}

bool GetDetectOrientationHWCompleteFront(const Board& board, BagValue& value) {
    return OrientationComplete(board, value, Side::Front);
}

bool GetDetectOrientationHWCompleteBack(const Board& board, BagValue& value) {
    return OrientationComplete(board, value, Side::Back);
}

bool GetOrientationConfidence(const Board& board, BagValue& value) {
    const host::Bag settings = board.UiBag();
    const bool detected =
        settings.Dword(key::kDetectOrientationHwCapable) && settings.Dword(key::kDetectOrientationEnable);
    return Answer(value, detected ? kOrientationCertain : kOrientationOpen);
}

bool GetImageID(const Board& board, BagValue& value) {
    return FromRecord(board, value, &CMD_ScanComplR::GetImageId);
}

bool GetDeleteImage(const Board& board, BagValue& value) {
    return FromTogglePatch(board, value, &CMD_ScanComplR::IsDeleteImage);
}

bool GetPatchCodeDetected(const Board& board, BagValue& value) {
    return FromTogglePatch(board, value, &CMD_ScanComplR::IsPatchCodeDetected);
}

bool GetTrapMultifeed(const Board& board, BagValue& value) {
    return Answer(value, board.Record().bPrefetchActive ? ThePageRing().ConsumeTakenPageMultifeed()
                                                        : board.m_driver.IsMultifeedError());
}

bool GetEndorserText(const Board& board, BagValue& value) {
    if (!board.ScanComplete() || !board.SetNative()) return false;
    const std::uint32_t flags = UsesFlatbed(board.Record()) ? 0 : EndorserFlags(*board.m_pcmdSetNative);

    std::string text;
    if ((flags & endorser_flag::kText) && !board.m_pcmdScanComplete->GetEndorserText(text)) return false;
    // A Canon scanner reports its text with the counter filled in.
    if ((flags & endorser_flag::kCounter) && !board.MakeIsCanon()) {
        std::uint32_t counter = 0;
        if (!GetPrintedCounter(board, counter)) return false;
        text = FillInCounter(std::move(text), static_cast<std::int32_t>(counter));
    }
    value.SetString(std::move(text));
    return true;
}

bool GetEAPageIndex(const Board& board, BagValue& value) {
    if (!board.ScanComplete() || !board.SetNative()) return false;
    std::uint32_t counter = 0;
    const bool counts = EndorserFlags(*board.m_pcmdSetNative) & endorser_flag::kCounter;
    return (!counts || GetPrintedCounter(board, counter)) && Answer(value, counter);
}

}  // namespace zyv::page_result
