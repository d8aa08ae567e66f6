/*
 * Fills scan window fields from a record's settings. SetImageFormat has to come before
 * WriteImageProcessingArea, which reads bits per pixel and composition back from the window to
 * choose the options, and copies the width and length already there. CopyFrontToBack duplicates
 * the front as it stands, so later changes to the front do not reach the back.
 */
#include "drivers/fujitsu/window_form.h"

#include <algorithm>

#include "framework/record.h"
#include "platform/host/assertion.h"

namespace zyv {
namespace {

constexpr std::uint32_t kCustomPaperSize = 0xC0;
constexpr std::uint32_t kOutlineOn = 0x80;
constexpr std::uint32_t kSeparationOn = 0x40;
constexpr std::uint32_t kMirrorOn = 0x80;
constexpr std::uint32_t kPenFilterOff = 0x80;
constexpr std::uint32_t kSmoothingOff = 0x20;
constexpr std::uint32_t kOutputWhite = 0x01;

// Indexed by the record's emphasis level: 2 gives 0x3E, and 5 is past the end, so CodeAt gives 0.
constexpr std::uint8_t kEmphasisCodes[] = {0x00, 0x17, 0x3E, 0x67, 0xBF};
constexpr std::uint8_t kVarianceCodes[] = {0x00, 0x0F, 0x2F, 0x4F, 0x6F, 0x8F, 0xAF, 0xCF, 0xEF};

struct Thresholding {
    std::uint32_t flag;
    std::uint8_t code;
};
// Checked in this order: the first flag that is set wins.
constexpr Thresholding kThresholdings[] = {{1, 0x00}, {2, 0x80}, {4, 0x40}};

std::uint8_t CodeAt(ConstBytes codes, std::uint32_t index) { return index < codes.size() ? codes[index] : 0; }

void WriteBitonalOptions(WindowData& window, const QMDSpec& record) {
    using namespace vendor_area;
    window.Set(kForm, 0);
    window.Set(kColorLayout, 0);
    window.Set(kOutline, record.bIpcOutlineExtraction ? kOutlineOn : 0);
    window.Set(kEmphasis, CodeAt(kEmphasisCodes, record.uIpcEmphasis));
    window.Set(kSeparation, record.bIpcAutoSeparation ? kSeparationOn : 0);
    // Only the top bit is replaced; the other bits of this byte keep what the window held.
    window.Set(kMirror, (window.Get(kMirror) & ~kMirrorOn) | (record.bIpcMirror & 1 ? kMirrorOn : 0));
    window.Set(kVarianceRate, CodeAt(kVarianceCodes, record.uIpcSimplifiedVarianceRate));
    // The two flags are inverted: a bit is set when its option is off. With pen filtering on,
    // smoothing off and a dynamic value of 3, the byte is 0x20 | 3 = 0x23.
    window.Set(kDynamicThreshold, (record.bIpcBallPointPenFiltering ? 0 : kPenFilterOff) |
                                      (record.bIpcOcrSmoothing ? 0 : kSmoothingOff) |
                                      record.uIpcStandardDynamic);
    // The size moves up one bit to leave bit 0 for white output: size flags 4 with white output
    // give 4 << 1 | 1 = 9.
    window.Set(kNoiseRemoval,
               record.dwfIpcNoiseRemovalSize << 1 | (record.uIpcThresholdOutputWhite ? kOutputWhite : 0));

    // A type of 6 has flags 2 and 4 set and takes 0x80 from flag 2. If no flag matches, the field
    // keeps its earlier value.
    for (const Thresholding& thresholding : kThresholdings) {
        if (!(record.dwfIpcThresholdingType & thresholding.flag)) continue;
        window.Set(kThresholding, thresholding.code);
        break;
    }
}

void WriteColorOptions(WindowData& window) {
    window.Set(vendor_area::kForm, vendor_area::kColorForm);
    window.Set(vendor_area::kOutline, 0);
    window.Set(vendor_area::kEmphasis, 0);
    window.Set(descriptor::kThreshold, 0);
}

}  // namespace

// One bit is accepted whatever the sample count, while eight bits need one or three samples. Bits
// per pixel is already overwritten when this returns false.
bool SetImageFormat(WindowData& window, const QMDSpec& record) {
    window.Set(descriptor::kBitsPerPixel, record.dwScanBitsPerSample);
    const std::uint32_t bits = window.Get(descriptor::kBitsPerPixel);
    if (bits == 1) {
        window.Set(descriptor::kComposition, composition::kBitonal);
    } else if (bits == 8 && record.dwScanSamplesPerPixel == 1) {
        window.Set(descriptor::kComposition, composition::kGray);
    } else if (bits == 8 && record.dwScanSamplesPerPixel == 3) {
        window.Set(descriptor::kComposition, composition::kColor);
    } else {
        return false;
    }
    return true;
}

void CopyFrontToBack(WindowData& window) {
    const auto front = window.bytes.begin() + window.OffsetOf(Side::Front);
    std::copy_n(front, descriptor::kVendorArea, window.bytes.begin() + window.OffsetOf(Side::Back));
    // The copy brought the front's identifier along, so this must follow it.
    window.Set(descriptor::kWindowId, window_id::kBack, Side::Back);
}

void WriteImageProcessingArea(WindowData& window, const QMDSpec& record) {
    window.Set(vendor_area::kPaperSelection, kCustomPaperSize);
    window.Set(vendor_area::kPaperWidth, window.Get(descriptor::kWidth));
    window.Set(vendor_area::kPaperLength, window.Get(descriptor::kLength));
    // The paper fields above are written even when image processing is unavailable.
    if (!record.bIpcAvailable) return;

    // Eight-bit gray matches neither test and leaves the option fields untouched.
    if (window.Get(descriptor::kBitsPerPixel) == 1) WriteBitonalOptions(window, record);
    if (window.Get(descriptor::kComposition) == composition::kColor) WriteColorOptions(window);
}

bool VerifyWindowSize(const WindowData& window, const char* unit) {
    // The upper limit is checked only if the first Verify returns true.
    return host::Verify(window.WinDataSize != 0, unit, "WindowData.WinDataSize") &&
           host::Verify(window.WinDataSize <= WindowData::kMaxSize, unit,
                        "WindowData.WinDataSize <= WINDOW_DATA_MAX_SIZE * 2 + sizeof(SetWindowDataHeader)");
}

}  // namespace zyv
