/*
 * Fills the vendor part of the window descriptors, the bytes that tell the scanner about cropping,
 * deskewing, tone, rotation and switching between two windows. Most values are copied by table
 * from a settings block; the rest depend on capabilities, the record or the user's settings. The
 * front is completed first and copied to the back, which then gets its own few values. A second
 * window starts as a copy of a finished first one and is then changed for bitonal output, while a
 * separate step writes into the first window how the scanner should use it.
 */
#include "drivers/extended/vendor_area.h"

#include <algorithm>
#include <string_view>

#include "drivers/base_scsi.h"
#include "drivers/extended/command_set.h"
#include "drivers/fujitsu/window_form.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

namespace block = vendor_block;

// Copied without a terminating zero, so it fills exactly four bytes.
constexpr std::string_view kAreaTag = "ZYVW";
constexpr Side kSides[] = {Side::Front, Side::Back};

// The fields of the area that are more than a copy of one block field.
constexpr BitField kProcessingLevel{52};
constexpr BitField kDropout{54};
constexpr BitField kOverscan = BitAt(60, 0);
constexpr BitField kManualFeed = BitAt(60, 3);
// Covers bits 5 to 7 of byte 60, the same bits that three rows of kCopies write one by one. One
// Set can thus clear or set them together.
constexpr BitField kCrop{60, 5, 3};
constexpr BitField kRotation{61, 0, 2};
constexpr BitField kOrientation = BitAt(61, 3);
// Bits 6 and 7 of byte 61, thus the deskew enable and kDeskewRequest together.
constexpr BitField kDeskew{61, 6, 2};
constexpr BitField kDeskewRequest = BitAt(61, 7);
constexpr BitField kGrayGamma{64};
constexpr BitField kOutputGamma{67};
constexpr BitField kNegative = BitAt(69, 0);
constexpr BitField kAssistedManualFeed = BitAt(69, 1);
// The top bit of the byte that kColorOptions fills as a whole, so it has to be changed after the
// copies.
constexpr BitField kColorSwitching = BitAt(75, 7);
constexpr BitField kColorDetectionWindow{82, 0, 4};
constexpr BitField kPaperSizeGiven{91, 6, 2};
constexpr BitField kToggleWindow{108, 0, 4};
constexpr BitField kStartsBitonal = BitAt(108, 5);
constexpr BitField kFrontPatchOnly = BitAt(108, 6);
constexpr BitField kToggleOn = BitAt(108, 7);
constexpr BitField kPatchAlarmOff = BitAt(109, 6);
constexpr BitField kAlwaysSet = BitAt(112, 7);

// Fills a field of any width, because Insert drops what does not fit: for two bits at shift 6 it
// leaves 0xC0.
constexpr std::uint32_t kAllBits = ~0U;
constexpr std::uint32_t kBasicProcessing = 1, kDarkBackgroundProcessing = 2;

// The two fields may differ in place and width. The value is read as a plain number and cut to the
// width of `to`.
struct Copy {
    BitField to;
    BitField from;
};

constexpr Copy kCopies[] = {
    {{44}, block::kJpegMarker},
    {{45}, block::kYuvMode},
    {{46}, block::kYuvSamplesPerPixel},
    {{47}, block::kYuvSampling},
    {BitAt(60, 2), block::kBit0},
    {BitAt(60, 5), block::kCropEnableCopy},
    {BitAt(60, 6), block::kCropRequest},
    {BitAt(60, 7), block::kCropEnable},
    {BitAt(61, 2), block::kMasterImageRequired},
    {BitAt(61, 6), block::kDeskewEnable},
    {kDeskewRequest, block::kDeskewRequest},
    {{68, 0, 4}, block::kScannerSpeed},
    {BitAt(68, 7), block::kHighSkewScanMode},
    {BitAt(69, 2), block::kRaggedEdgeIgnore},
    {{69, 3, 2}, block::kVeryLongDoc},
    {{70}, block::kOrientationMode},
    {{71}, block::kColorDetectAggressiveness},
    {{72}, block::kSmallObjectAggressiveness},
    {{73}, block::kSaturationAggressiveness},
    {{75}, block::kColorOptions},
    {BitAt(76, 2), block::kReduceBleedthrough},
    {BitAt(76, 3), block::kMoireRemoval},
    {BitAt(76, 6), block::kDropBackgroundColor},
    {BitAt(90, 5), block::kCameraIcc},
    {BitAt(92, 0), block::kCameraGamma},
    {BitAt(92, 3), block::kCameraSrgb},
    {{95}, block::kCameraGammaValue},
    {BitAt(113, 6), block::kAdvancedClarity},
    {{115}, block::kThresholdPerformance},
    {BitAt(116, 0), block::kVerifyCount},
    {BitAt(116, 1), block::kStapleDetection},
    {BitAt(116, 2), block::kPageCount},
    {BitAt(116, 3), block::kOption38},
    {BitAt(116, 4), block::kErrorRecovery},
    {BitAt(116, 5), block::kTrapRecovery},
    {BytesAt(extended_area::kPageCount.at, 2), block::kPageCountValue},
    {{119}, block::kRaggedEdgeSize},
};

// These three values differ between the sides, so they are kept out of kCopies. The back table has
// to cover the same fields, or the back would keep the front's value.
constexpr Copy kFrontCopies[] = {
    {kDropout, block::kFrontDropout}, {kRotation, block::kFrontRotation}, {kNegative, block::kNegativeFront}};
constexpr Copy kBackCopies[] = {
    {kDropout, block::kBackDropout}, {kRotation, block::kBackRotation}, {kNegative, block::kNegativeBack}};

// For a scanner with Capability::ImageProcessingLevel.
constexpr Copy kToneCopies[] = {
    {BitAt(62, 6), block::kIntelligentContrast},
    {BitAt(62, 7), block::kIntelligentBrightness},
    {kGrayGamma, block::kGrayscaleGamma},
    {{65}, block::kBrightnessStep},
    {{66}, block::kContrastStep},
};

constexpr Copy kDarkBackgroundCopies[] = {{{62, 0, 3}, block::kDarkBackgroundCrop}};

// One side's descriptor.
struct Area {
    // A view into the window's descriptor: Set is const and still changes the window, which has to
    // outlive the Area.
    Bytes bytes;

    void Set(BitField field, std::uint32_t value) const { field.StoreIn(bytes, value); }
    void Take(std::span<const Copy> copies, const VendorBlock& settings) const {
        for (const Copy& copy : copies) Set(copy.to, settings.Get(copy.from));
    }
};

void WriteOptionalFunctions(const Area& area, const VendorBlock& settings, const Capabilities& capabilities,
                            const QMDSpec& record) {
    const bool detects = capabilities.Get(Capability::OrientationDetection);
    // The same bit serves both functions, and the scanner's ability to detect the orientation
    // decides which setting fills it.
    area.Set(kOrientation, settings.Get(detects ? block::kOrientationDetection : block::kOrientationResult));

    const bool darkBackground = capabilities.Get(Capability::DarkBackgroundCrop);
    if (darkBackground) {
        area.Take(kDarkBackgroundCopies, settings);
        // Announces the paper size that WritePaperSize stores, so both depend on the same
        // capability.
        area.Set(kPaperSizeGiven, kAllBits);
    }
    if (capabilities.Get(Capability::ImageProcessingLevel)) {
        // Any level other than 0 opens the tone fields; the level's own number is not sent.
        area.Set(kProcessingLevel, darkBackground ? kDarkBackgroundProcessing : kBasicProcessing);
        area.Take(kToneCopies, settings);
        // One sample per pixel means gray or bitonal output, which takes the gray gamma; otherwise
        // the color one applies.
        area.Set(kOutputGamma, settings.Get(record.dwScanSamplesPerPixel == 1 ? block::kGrayscaleGamma
                                                                              : block::kColorGamma));
    }
}

void WriteScanOptions(const Area& area, const QMDSpec& record) {
    const host::Bag settings = UserSettings(record);
    area.Set(kOverscan, settings.Dword("Zyvscsi.OverScan.Enable"));
    area.Set(kManualFeed, (record.wScanPaperSource & paper_source::kManualFeed) != 0);
    area.Set(kAssistedManualFeed, (record.wScanPaperSource & paper_source::kAssistedManualFeed) != 0);
    area.Set(kAlwaysSet, 1);
    // A new scan starts with the patch toggle off until AnnounceSecondWindow sets it. A rescan
    // keeps the bit that the window already has.
    if (!record.bRescan) area.Set(kToggleOn, 0);

    // The host finds the page itself then, and needs the background around it.
    if (settings.Dword("Zyvscsi.SREX.Page.Detection.Enable")) {
        // Has to come after kCopies, which would otherwise switch cropping and deskewing on again.
        area.Set(kCrop, 0);
        area.Set(kDeskew, 0);
    }
}

// The setting's 0 to 255 become the scanner's -100 to 100.
std::uint32_t GammaStep(std::uint8_t gamma) { return (gamma * 200U + 127) / 255 - 100; }

void DescribeBitonalScan(WindowData& window, Side side, host::Bag settings, bool clarity) {
    constexpr std::uint32_t kDefaultDpi = 200, kMiddle = 128;
    // Cuts the setting to its low byte before NonZeroLevel gets it; a missing setting counts as
    // the middle, 128.
    const auto level = [&](const char* name) {
        return NonZeroLevel(static_cast<std::uint8_t>(settings.Dword(name, kMiddle)));
    };

    const std::uint32_t resolution = settings.Dword(key::kTogglePatchBitonalDpi, kDefaultDpi);
    window.Set(descriptor::kResolutionX, resolution, side);
    window.Set(descriptor::kResolutionY, resolution, side);
    // With clarity the composition of the first window stays.
    if (!clarity) window.Set(descriptor::kComposition, composition::kBitonal, side);
    window.Set(descriptor::kBrightness, level(key::kGlobalThreshold), side);
    window.Set(descriptor::kContrast, level(key::kEdgeThreshold), side);

    const Area area{window.Descriptor(side)};
    area.Set(kProcessingLevel, kBasicProcessing);
    // The middle, 128, gives (25600 + 127) / 255 - 100 = 0, and 255 gives 100. For 0 the unsigned
    // result wraps, and the eight-bit field keeps its low byte 0x9C, which is -100 in two's
    // complement.
    area.Set(kGrayGamma,
             GammaStep(static_cast<std::uint8_t>(settings.Dword(key::kTogglePatchBitonalGamma, kMiddle))));
    // Without deskewing, the crop and deskew bits copied from the first window stay as they are.
    if (settings.Dword(key::kAutoDeskew)) {
        // Looks only at bit 0 of the crop setting and sets or clears all three crop bits
        // accordingly.
        area.Set(kCrop, settings.Dword(key::kAutoCrop) & 1 ? kAllBits : 0);
        area.Set(kDeskewRequest, 1);
    }
}

}  // namespace

void WriteVendorArea(WindowData& window, const VendorBlock& block, const Capabilities& capabilities,
                     const QMDSpec& record) {
    constexpr std::uint32_t kFullSize = 100;  // per cent

    const Area front{window.Descriptor(Side::Front)};
    // The tag goes to the front alone; the copy below brings it to the back.
    std::ranges::copy(kAreaTag, &front.bytes[descriptor::kVendorArea]);
    front.Take(kCopies, block);
    front.Take(kFrontCopies, block);
    WriteOptionalFunctions(front, block, capabilities, record);
    // Follows the table copies because it overrides some of their bits.
    WriteScanOptions(front, record);
    window.Set(extended_area::kZoomX, kFullSize);
    window.Set(extended_area::kZoomY, kFullSize);

    const Area back{window.Descriptor(Side::Back)};
    // Copies from the start of the vendor area to the end of the descriptor, so the back keeps its
    // own standard fields before it. It has to follow all changes meant for both sides and precede
    // kBackCopies, whose values it would overwrite.
    std::ranges::copy(front.bytes.subspan(descriptor::kVendorArea), &back.bytes[descriptor::kVendorArea]);
    back.Take(kBackCopies, block);
    // Each side's width and length have to be in the window by now, since they are the source of
    // the paper size.
    if (capabilities.Get(Capability::DarkBackgroundCrop)) WritePaperSize(window);
}

// Takes a copy of the sizes: after a later change of a width or length, the paper size is out of
// date until this is called again.
void WritePaperSize(WindowData& window) {
    for (const Side side : kSides) {
        window.Set(extended_area::kPaperWidth, window.Get(descriptor::kWidth, side), side);
        window.Set(extended_area::kPaperLength, window.Get(descriptor::kLength, side), side);
    }
}

WindowData MakeSecondWindow(const WindowData& window, const QMDSpec& record) {
    const host::Bag settings = UserSettings(record);
    // With advanced clarity the host does the thresholding, and so needs the grey levels.
    const bool clarity = settings.Dword(key::kCBinarizeDoAdvClarityBool);

    WindowData second = window;
    for (const Side side : kSides) {
        const std::uint8_t sideId = side == Side::Front ? window_id::kFront : window_id::kBack;
        // The side stays readable in the id, with the second window's mark added to it.
        second.Set(descriptor::kWindowId, sideId | window_id::kSecondWindow, side);
        // Bitonal data of one bit per pixel, uncompressed. With clarity the first window's depth
        // and compression remain.
        if (!clarity) {
            second.Set(descriptor::kCompressionType, compression_code::kNone, side);
            second.Set(descriptor::kBitsPerPixel, 1, side);
        }
        // Asks the first window, because the second's depth may just have been set to 1. If the
        // first is bitonal already, its resolution and thresholds are kept.
        if (window.Get(descriptor::kBitsPerPixel) != 1) DescribeBitonalScan(second, side, settings, clarity);
    }
    return second;
}

// Call it after WriteVendorArea, which writes the whole byte of color options and clears the
// toggle for a new scan.
void AnnounceSecondWindow(WindowData& window, const QMDSpec& record) {
    const host::Bag settings = UserSettings(record);
    for (const Side side : kSides) {
        const Area area{window.Descriptor(side)};
        // The field says off while the setting says on, hence the negation; kFrontPatchOnly is
        // turned round in the same way.
        area.Set(kPatchAlarmOff, !settings.Dword(key::kTogglePatchAlarm));
        area.Set(kStartsBitonal, settings.Dword(key::kTogglePatchBitonalStart));
        area.Set(kFrontPatchOnly, !settings.Dword(key::kTogglePatchBothSides));
        // Written in every mode, so a toggle left from before is cleared when another mode is
        // chosen.
        area.Set(kToggleOn, record.dwSecondWindowMode == second_window::kTogglePatch);
        if (record.dwSecondWindowMode == second_window::kTogglePatch) {
            // Toggling by patch sheet and switching by color exclude each other, so the bit copied
            // from the color options is taken back.
            area.Set(kColorSwitching, 0);
            area.Set(kToggleWindow, window_id::kSecondWindow);
        } else if (record.dwSecondWindowMode == second_window::kColorDetection) {
            // The color switching bit stays as the options set it. With second_window::kNone
            // neither window field is written.
            area.Set(kColorDetectionWindow, window_id::kSecondWindow);
        }
    }
}

}  // namespace zyv
