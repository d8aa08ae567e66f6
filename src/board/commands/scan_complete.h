// CMD_ScanComplR: the results of a side, from the board's scan-complete record or, where the scanner does
// the board's work, from the extended driver. A getter answers false when it has no value.
#pragma once

#include <array>

#include "board/commands/board_command.h"

namespace zyv {

class CMD_ScanComplR : public CMD_BpZyvan {
public:
    using CMD_BpZyvan::CMD_BpZyvan;

    // These three may run on the prefetch thread.
    bool ReadRecord();
    void ClearRecord();
    bool IsRecordComplete();

    // Each of these reads the board's record when none is held.
    bool IsDetectionValid();
    bool HasSkewAngle();
    bool IsAutoCropComplete(bool colour);
    // In hundredths of a degree, two's complement.
    bool GetSkewAngle(std::uint32_t& angle, Side side);
    bool GetDocumentWidth(std::uint32_t& width, Side side, host::ImageHandle image);
    bool GetDocumentHeight(std::uint32_t& height, Side side, host::ImageHandle image);
    bool GetFoldedCorner(std::uint32_t& percent, Side side);
    bool GetDetectedBrightness(std::uint32_t& brightness, Side side);
    bool GetDetectedContrast(std::uint32_t& contrast, Side side);
    // The range's first value is the high word.
    bool GetScanRange(std::uint32_t& range);
    bool GetEndorserText(std::string& text);
    // `base` is taken off the board's counter only.
    bool GetPageIndex(std::uint32_t& index, std::uint32_t base);
    bool GetColorConfidence(std::uint32_t& confidence);
    bool GetResultByte31(std::uint32_t& value);
    bool IsColorDetected(std::uint32_t& detected);
    bool GetRotationResult(std::uint32_t& rotation);
    bool GetSideWord(std::uint32_t& word, Side side);

    // What only a scanner of the extended command set can tell.
    bool GetUpperLeftX(std::uint32_t& x, Side side);
    bool GetUpperLeftY(std::uint32_t& y, Side side);
    bool ReadCameraIccProfile(ConstBytes& profile, Side side);
    bool GetImageId(std::uint32_t& id);
    bool GetOutputColorFormat(std::uint32_t& format);
    bool GetOrientationResult(std::uint32_t& orientation);
    bool IsDeleteImage(std::uint32_t& value, Side side);
    bool IsPatchCodeDetected(std::uint32_t& value, Side side);
    bool IsGrayAutoBalanceIncomplete(std::uint32_t& incomplete);

private:
    bool ScannerHasResults() { return IsListed(feature::kScanCompleteRecord); }
    bool HoldsRecord() const { return m_record[board_reply::kKindAt] == board_reply::kScanComplete; }
    bool EnsureRecord() { return HoldsRecord() || ReadRecord(); }
    bool EnsureSide(Side side);

    std::uint32_t ValueOf(BitField field) const;
    bool GetField(std::uint32_t& value, BitField field);
    bool GetSideField(std::uint32_t& value, Side side, BitField front, BitField back);

    std::array<std::uint8_t, 98> m_record{};
};

}  // namespace zyv
