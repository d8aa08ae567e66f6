/*
 * Translates two raw capability pages into the driver's capability values and into the limits and
 * formats that the host record offers. Tables name the byte and mask, or the byte and width, of
 * each plain value; small functions handle the fields that combine bits, convert units or need a
 * fallback. Each page decoder runs its tables first, because the record then takes some values
 * back out of the capabilities. The default resolutions have to be offered before page F1h is
 * decoded, as they would otherwise replace what the scanner named.
 */
#include "drivers/extended/capability_pages.h"

#include "drivers/base_scsi.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

using enum Capability;

// One or more bits of a single page byte. The offset is not checked, so it has to lie within the
// page that is passed in.
struct PageBits {
    std::size_t at;
    std::uint8_t mask;

    // The bits stay at their place in the byte and are not shifted down: mask 0x70 on 0x35 gives
    // 0x30, not 3. A caller that wants a number shifts it itself.
    std::uint32_t In(ConstBytes page) const { return page[at] & mask; }
    // Differs from In for a mask of several bits: with mask 0xC0, a byte of 0x80 passes a test of
    // In but not this one.
    bool AllIn(ConstBytes page) const { return In(page) == mask; }
};

// A flag that is set when all of its bits are.
struct FlagRow {
    Capability id;
    PageBits bits;
};

// A big-endian number.
struct NumberRow {
    Capability id;
    std::size_t at;
    std::size_t width;
};

// Rows may share bits. In byte 26, 0x80 alone sets BitonalSwitching, while
// DualWindowColorDetection needs 0x01 as well, so 0x81 sets both.
constexpr FlagRow kFlagsD0[] = {
    {AutoCrop, {5, 0x02}},
    {Unused8, {17, 0x80}},
    {JpegSettingsGroup, {17, 0x20}},
    {AutoDeskew, {16, 0x01}},
    {SizeDetection, {16, 0x02}},
    {BitonalSwitching, {26, 0x80}},
    {ColorSaturation, {26, 0x40}},
    {TrueColorRotation, {12, 0x10}},
    {Unused21, {12, 0x08}},
    {HardwareRotation, {12, 0x04}},
    {HalfTurnRotation, {12, 0x02}},
    {QuarterTurnRotation, {12, 0x01}},
    {MasterImage, {26, 0x20}},
    {OrientationDetection, {12, 0x80}},
    {OrientationResult, {12, 0x40}},
    {AdvancedThreshold, {6, 0x04}},
    {ColorSuppression, {26, 0x10}},
    {MoireRemoval, {13, 0x02}},
    {StapleDetection, {6, 0x80}},
    {WindowOption38, {6, 0x20}},
    {VerifyCount, {6, 0x40}},
    {ReduceBleedthrough, {13, 0x01}},
    {CameraIcc, {18, 0x01}},
    {CameraSrgb, {22, 0x01}},
    {CameraGamma, {22, 0x02}},
    {TogglePatch, {26, 0x08}},
    {DarkBackgroundCrop, {14, 0x08}},
    {TogglePatchAlarm, {27, 0x02}},
    {DualWindowColorDetection, {26, 0x81}},
};

// Every scanner that answers page D0h has these.
constexpr std::pair<Capability, std::uint32_t> kGivenWithD0[] = {
    {AutoCropByScanner, 1}, {Unused3, 1},    {SizeDetectionByScanner, 1},
    {ColorDropout, 0xE0},   {Jpeg, kJpegOn}, {JpegYuv, yuv_sampling::k444 | yuv_sampling::k422},
};

// Duplex needs both of its bits: 0x40 or 0x80 alone in byte 4 leaves it 0.
constexpr FlagRow kFlagsF1[] = {
    {Duplex, {4, 0xC0}},
    {Command59, {11, 0x01}},
    {HostBufferManagement, {5, 0x01}},
    {RescanCommand, {5, 0x02}},
    {TrapResolve, {5, 0x08}},
    {MultifeedTrapMode, {9, 0x80}},
    {RealTimeClock, {5, 0x10}},
    {LengthMultifeed, {10, 0x08}},
    {MultifeedZones, {10, 0x04}},
    {MultifeedCaps, {10, 0x80}},
    {MultifeedMinSizes, {10, 0x02}},
    {NegativeInputImage, {28, 0x01}},
    {HighSkewFaultDetect, {39, 0x80}},
    {HighSkewScanMode, {39, 0x40}},
    {RaggedEdgeIgnore, {28, 0x02}},
    {VeryLongDocument, {9, 0x04}},
    {MultifeedAction, {28, 0x04}},
    {ErrorRecovery, {10, 0x01}},
    {WindowResetAtStart, {5, 0x20}},
    {MultifeedSensitivity, {28, 0x08}},
    {AdfPaperType, {28, 0x10}},
    {SleepMode, {5, 0x04}},
    {Unused91, {4, 0x02}},
    {Unused92, {4, 0x04}},
    {Unused93, {4, 0x08}},
    {MultifeedResolveAction, {9, 0x01}},
};

// The two-byte rows take the high byte first: 0x01 at 32 and 0x2C at 33 make an AdfElevatorMaximum
// of 300.
constexpr NumberRow kNumbersF1[] = {
    {RaggedEdgeSizeMin, 29, 1},  {RaggedEdgeSizeMax, 30, 1},   {AdfTimeout, 31, 1},
    {AdfElevatorMaximum, 32, 2}, {SleepTimeoutMaximum, 34, 2},
};

void DecodeFlags(std::span<const FlagRow> rows, ConstBytes page, Capabilities& capabilities) {
    // Sets every row, also those whose bits are clear, so a value left by an earlier page does not
    // survive.
    for (const FlagRow& row : rows) capabilities.Set(row.id, row.bits.AllIn(page));
}

// The three record fields are separate unions, so they do not tell which depth belongs to which
// mode. With 0x88 in byte 15 and 0 in byte 16, the modes are 1 | 2 = 3, the depths one and eight
// bits, and the samples one per pixel.
void DecodeFormats(const VendorPageD0& page, CapabilityCopies& offered) {
    // The gray mask contains the eight-bit one. A scanner with only other gray bits, say 0x10,
    // offers gray mode but not the eight-bit depth.
    constexpr PageBits kBitonal{15, 0x80}, kAnyGray{15, 0x78}, kEightBitGray{15, 0x08}, kColor{16, 0xC0};
    constexpr std::uint32_t kBitonalMode = 1, kGrayMode = 2, kColorMode = 4;

    const bool bitonal = kBitonal.In(page);
    const bool gray = kAnyGray.In(page);
    const bool color = kColor.In(page);
    offered.dwfScanColorMode =
        (bitonal ? kBitonalMode : 0) | (gray ? kGrayMode : 0) | (color ? kColorMode : 0);
    offered.dwBitsPerSample =
        (bitonal ? format_flag::kOneBit : 0) | (kEightBitGray.In(page) ? format_flag::kEightBits : 0);
    offered.dwSamplesPerPixel =
        (bitonal || gray ? format_flag::kOneSample : 0) | (color ? format_flag::kThreeSamples : 0);
}

void DecodePaperSources(const VendorPageF1& page, QMDSpec& record) {
    constexpr PageBits kFlatbed{11, 0x40}, kAssistedManualFeed{11, 0x20}, kManualFeed{11, 0x10};
    constexpr std::uint16_t kAlwaysOffered = 0x100 | paper_source::kFeeder;
    constexpr std::size_t kPlatenLength = 24;
    constexpr std::uint32_t kDefaultLength = 22200;

    record.caps.wScanPaperSource = kAlwaysOffered | (kFlatbed.In(page) ? paper_source::kFlatbed : 0) |
                                   (kManualFeed.In(page) ? paper_source::kManualFeed : 0) |
                                   (kAssistedManualFeed.In(page) ? paper_source::kAssistedManualFeed : 0);
    // Without a flatbed the platen field is not read, and dwPlatenLength keeps what it held.
    if (!kFlatbed.In(page)) {
        record.dwMaxPaperLength = kDefaultLength;
        return;
    }
    // Low byte first, unlike the rest of the page.
    const std::uint32_t platen = LoadLittle(page, kPlatenLength, 4);
    // A length of 0 means that the scanner names none: the default then limits the paper, and
    // dwPlatenLength is left alone.
    if (platen != 0) record.dwPlatenLength = platen;
    record.dwMaxPaperLength = platen != 0 ? platen : kDefaultLength;
}

void OfferResolutions(QMDSpec& record, std::uint32_t flags) {
    // The general, bitonal and color lists are kept equal, as the page has a single set of
    // resolutions.
    record.caps.dwScanDPI = record.caps.dwfScanDPIBitonal = record.caps.dwfScanDPIColor = flags;
}

void DecodeResolutions(const VendorPageF1& page, QMDSpec& record) {
    // The low seven bits of byte 41 go into the result as they are, so they must agree with the
    // dpi_flag values. The two bits of byte 40 do not, and are translated one by one.
    constexpr PageBits kUpTo400{41, 0x7F}, k500{40, 0x01}, k600{40, 0x02};

    const std::uint32_t flags =
        kUpTo400.In(page) | (k500.In(page) ? dpi_flag::k500 : 0) | (k600.In(page) ? dpi_flag::k600 : 0);
    // A page that names no resolution keeps the list offered before.
    if (flags != 0) OfferResolutions(record, flags);
}

}  // namespace

void OfferDefaultResolutions(QMDSpec& record) {
    using namespace dpi_flag;
    OfferResolutions(record, k100 | k150 | k200 | k240 | k300 | k400);
}

void DecodePageD0(const VendorPageD0& page, Capabilities& capabilities, QMDSpec& record) {
    constexpr std::size_t kProcessingLevel = 11;
    constexpr PageBits kTogglesTogether{26, 0x04};

    for (const auto& [id, value] : kGivenWithD0) capabilities.Set(id, value);
    DecodeFlags(kFlagsD0, page, capabilities);
    capabilities.Set(ImageProcessingLevel, page[kProcessingLevel]);
    capabilities.Set(ToggleIndependently, !kTogglesTogether.In(page));
    // Has to follow DecodeFlags, which sets MasterImage from this page.
    record.bReprocessCapable = capabilities.Get(MasterImage);
    DecodeFormats(page, record.caps);
}

void DecodePageF1(const VendorPageF1& page, Capabilities& capabilities, QMDSpec& record) {
    constexpr std::size_t kMaxWidth = 12, kMaxLength = 16;
    constexpr PageBits kSensors{10, 0x70}, kSpeeds{39, 0x0F};

    DecodeFlags(kFlagsF1, page, capabilities);
    for (const NumberRow& row : kNumbersF1) capabilities.Set(row.id, LoadBig(page, row.at, row.width));
    // Shifted down to a number from 0 to 7: 0x30 in byte 10 gives 3.
    capabilities.Set(MultifeedSensors, kSensors.In(page) >> 4);
    // The low four bits are compared as a number, so 0 and 1 both mean no choice of speed.
    capabilities.Set(MultipleSpeeds, kSpeeds.In(page) > 1);
    // Whole inches, the fraction dropped, whereas the width below is divided as a double and keeps
    // it.
    capabilities.Set(MaxDocumentLength, LoadBig(page, kMaxLength, 4) / kUnitsPerInch);

    record.fMaxPaperWidth = static_cast<float>(LoadBig(page, kMaxWidth, 4) / double{kUnitsPerInch});
    record.caps.bScanDuplex = capabilities.Get(Duplex);
    record.caps.dwDriverWord = 0;
    DecodePaperSources(page, record);
    DecodeResolutions(page, record);
}

}  // namespace zyv
