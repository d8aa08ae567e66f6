/*
 * Reads single bits and small fields of the vendor page and turns them into capability values and
 * the copies that a record carries. Constant tables pair a byte offset and mask with what a set
 * bit offers, and the decoders walk them and gather the results with OR. The decoders share no
 * state, so each can run by itself on the same page. OfferFamilyDefaults needs no page and writes
 * fixed values by plain assignment, replacing what the record held in those fields.
 */
#include "drivers/fujitsu/page_f0.h"

#include "framework/record.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

// Set when any bit of the mask is.
struct PageFlag {
    // Byte offset from the start of the page.
    std::size_t at;
    std::uint8_t mask;

    // A mask of several bits acts as an "either of them" test: kBitonal is set by 0x02 alone, by
    // 0x04 alone, or by both.
    bool IsSetIn(const VendorPageF0& page) const { return page[at] & mask; }
};

constexpr PageFlag kBitonal{28, 0x06};
constexpr PageFlag kGray{28, 0x08};
constexpr PageFlag kColor{28, 0x80};
constexpr PageFlag kFeeder{32, 0x80};
constexpr PageFlag kFlatbed{32, 0x40};
constexpr PageFlag kDuplex{32, 0x10};
constexpr PageFlag kJpeg{90, 0x08};

struct Resolution {
    PageFlag offer;
    std::uint32_t flag;
};
// The offers run over two neighbouring bytes. With 0x09 in byte 18 and 0x40 in byte 19, the page
// offers k150, k200 and k300.
constexpr Resolution kResolutions[] = {
    {{18, 0x20}, dpi_flag::k100}, {{18, 0x08}, dpi_flag::k150}, {{18, 0x01}, dpi_flag::k200},
    {{19, 0x80}, dpi_flag::k240}, {{19, 0x40}, dpi_flag::k300}, {{19, 0x10}, dpi_flag::k400},
    {{19, 0x04}, dpi_flag::k600},
};

struct Format {
    PageFlag offer;
    std::uint32_t bits;
    std::uint32_t samples;
    std::uint32_t colorMode;
};
// The color modes are separate bits, so formats add up: 0x88 in byte 28 offers gray and color,
// which gives mode 2 | 4 = 6.
constexpr Format kFormats[] = {
    {kBitonal, format_flag::kOneBit, format_flag::kOneSample, 1},
    {kGray, format_flag::kEightBits, format_flag::kOneSample, 2},
    {kColor, format_flag::kEightBits, format_flag::kThreeSamples, 4},
};

struct Endorser {
    PageFlag fitted;
    PageFlag counters;
    int typeShift;  // of its two bits in the type byte
    std::uint32_t capability;

    int TypeIn(const VendorPageF0& page) const {
        constexpr std::size_t kTypes = 93;
        // The shift binds tighter than the mask. A type byte of 0x08 gives type 0 with shift 0 and
        // type 2 with shift 2.
        return page[kTypes] >> typeShift & 3;
    }
};
// With both fitted, the second one's text length and counter hold.
constexpr Endorser kEndorsers[] = {{{32, 0x08}, {92, 0xE0}, 0, 5}, {{32, 0x01}, {93, 0xE0}, 2, 3}};

}  // namespace

void OfferFamilyDefaults(QMDSpec& record) {
    constexpr std::uint32_t kPaperSizes = 0x02C0B0F8;
    constexpr std::uint16_t kPortraitAndLandscape = 3;

    record.caps.dwScanPaperSize = kPaperSizes;
    record.caps.wScanOrientation = kPortraitAndLandscape;
    record.caps.wScanPaperSource = paper_source::kFlatbed | paper_source::kFeeder;
    record.bSparrowEnable = record.caps.bSparrowEnable = 1;
    // Inversion starts switched off in the record itself, while its copy in caps is set on the
    // next line.
    record.bInvertColor = 0;
    record.caps.bInvertColor = 1;
    // WriteImageProcessingArea skips the bitonal and color options when this is zero.
    record.bIpcAvailable = 1;
}

void DecodeFeedOffer(const VendorPageF0& page, Capabilities& capabilities, CapabilityCopies& offered) {
    constexpr std::uint32_t kSimplexOnly = 1, kSimplexOrDuplex = 2;

    capabilities.Set(Capability::Duplex, kDuplex.IsSetIn(page));
    offered.bScanDuplex = kDuplex.IsSetIn(page) ? kSimplexOrDuplex : kSimplexOnly;
    if (kFeeder.IsSetIn(page)) offered.wScanPaperSource |= paper_source::kFeeder;
    if (kFlatbed.IsSetIn(page)) offered.wScanPaperSource |= paper_source::kFlatbed;
}

void DecodeImageOffer(const VendorPageF0& page, Capabilities& capabilities, CapabilityCopies& offered) {
    constexpr std::uint32_t kDropsRedGreenBlue = 0xE0;

    // Cleared first because the loop only adds flags; without this, resolutions from earlier
    // contents would remain.
    offered.dwScanDPI = 0;
    for (const Resolution& resolution : kResolutions) {
        if (resolution.offer.IsSetIn(page)) offered.dwScanDPI |= resolution.flag;
    }
    offered.dwfScanDPIBitonal = offered.dwfScanDPIColor = offered.dwScanDPI;

    offered.dwBitsPerSample = offered.dwSamplesPerPixel = offered.dwfScanColorMode = 0;
    for (const Format& format : kFormats) {
        if (!format.offer.IsSetIn(page)) continue;
        offered.dwBitsPerSample |= format.bits;
        offered.dwSamplesPerPixel |= format.samples;
        offered.dwfScanColorMode |= format.colorMode;
    }
    capabilities.Set(Capability::ColorDropout, kColor.IsSetIn(page) ? kDropsRedGreenBlue : 0);
}

void DecodeJpegOffer(const VendorPageF0& page, Capabilities& capabilities) {
    const bool jpeg = kJpeg.IsSetIn(page);
    capabilities.Set(Capability::Unused8, jpeg);
    capabilities.Set(Capability::JpegSettingsGroup, jpeg);
    capabilities.Set(Capability::Jpeg, jpeg ? kJpegOn : 0);
    capabilities.Set(Capability::JpegYuv, jpeg ? yuv_sampling::k444 | yuv_sampling::k422 : 0);
}

void DecodeEndorserOffer(const VendorPageF0& page, Capabilities& capabilities) {
    constexpr int kLongTextType = 2;
    constexpr std::uint32_t kLongText = 43, kShortText = 33;

    std::uint32_t fitted = 0;
    std::uint32_t textLength = 0;
    for (const Endorser& endorser : kEndorsers) {
        // An endorser counts here only if it also names a counter, a stricter test than the result
        // of DecodeEndorserCounter. With neither passing, both capabilities are set to 0.
        if (!endorser.fitted.IsSetIn(page) || !endorser.counters.IsSetIn(page)) continue;
        fitted |= endorser.capability;
        // Overwritten on each pass, unlike the flags above. If both endorsers pass and byte 93 is
        // 0xE2, the first has type 2 and gives 43, then the second has type 0 and leaves 33; the
        // capability becomes 5 | 3 = 7.
        textLength = endorser.TypeIn(page) == kLongTextType ? kLongText : kShortText;
    }
    capabilities.Set(Capability::Endorser, fitted);
    capabilities.Set(Capability::FormatStringMax, textLength);
}

bool DecodeEndorserCounter(const VendorPageF0& page, std::uint32_t& counterBits) {
    // Indexed by the two-bit type, so its four entries cover each value that TypeIn can return.
    constexpr std::uint32_t kWidthOfType[] = {counter_width::kNarrow, counter_width::kWide,
                                              counter_width::kWide, counter_width::kNarrow};

    bool fitted = false;
    for (const Endorser& endorser : kEndorsers) {
        if (!endorser.fitted.IsSetIn(page)) continue;
        fitted = true;
        if (endorser.counters.IsSetIn(page)) counterBits = kWidthOfType[endorser.TypeIn(page)];
    }
    return fitted;
}

}  // namespace zyv
