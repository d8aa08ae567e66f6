// VendorBlock: the settings of the scanner's own image functions. The driver's setters and the board
// commands write it, and every window carries it in its vendor area. Nothing ever resets it.
#pragma once

#include <array>

#include "drivers/byte_order.h"
#include "drivers/extended/bit_field.h"
#include "framework/capability.h"

namespace zyv {

// The settings are bit ranges of one flat array, reached through the constants in vendor_block. A
// window takes its copy when its vendor area is filled, so a field changed afterwards shows only
// in the next window that is built.
struct VendorBlock {
    // All zero at the start. The last fields, kCameraIcc and kDarkBackgroundCrop, lie in byte 32,
    // so the constants below need all 33 bytes, and a field placed further on needs a larger
    // array.
    std::array<std::uint8_t, 33> bytes{};

    // Loads the field's bytes with the lowest offset as the low byte, then cuts the bits out. For
    // kPageCountValue, 0x2C in byte 24 and 0x01 in byte 25 give 0x012C, which is 300. VendorPage
    // loads its fields the other way round, so raw bytes must not be copied between the two.
    std::uint32_t Get(BitField field) const {
        return field.Extract(LoadLittle(bytes, field.at, field.Width()));
    }
    // A field keeps the value's low bits.
    void Set(BitField field, std::uint32_t value) { field.StoreIn(bytes, value); }
};

namespace vendor_block {

constexpr BitField kBit0 = BitAt(2, 0);  // of SetVendorBlockBit0
// Byte 2 keeps the request and the enabling of a function in separate bits: 0x02 and 0x04 for
// crop, with a further bit at 0x80, and 0x08 and 0x40 for deskew. Code that switches either
// function has to decide about each of its bits.
constexpr BitField kCropRequest = BitAt(2, 1);
constexpr BitField kCropEnable = BitAt(2, 2);
constexpr BitField kDeskewRequest = BitAt(2, 3);
constexpr BitField kDeskewEnable = BitAt(2, 6);
constexpr BitField kCropEnableCopy = BitAt(2, 7);
// A field given by its offset alone takes the whole byte, so it holds 0 to 255.
constexpr BitField kFrontDropout{3};
constexpr BitField kBackDropout{4};
constexpr BitField kCompression{5};  // a compression_code
constexpr BitField kJpegQuality{6};
constexpr BitField kJpegMarker{7};
constexpr BitField kYuvMode{8};
constexpr BitField kYuvSamplesPerPixel{9};
constexpr BitField kYuvSampling{10};
constexpr BitField kColorDetectAggressiveness{11};
constexpr BitField kSmallObjectAggressiveness{12};
constexpr BitField kSaturationAggressiveness{13};
constexpr BitField kOrientationMode{14};
constexpr BitField kThresholdPerformance{15};
constexpr BitField kCameraGammaValue{18};
constexpr BitField kRaggedEdgeSize{19};
constexpr BitField kBrightnessStep{20};
constexpr BitField kContrastStep{21};
constexpr BitField kGrayscaleGamma{22};
constexpr BitField kColorGamma{23};
// Holds at most 65535, and 65536 would be stored as 0.
constexpr BitField kPageCountValue = BytesAt(24, 2);
// Writing it replaces all six at once. Selection 1, background 2 and kBitonalSwitching together
// are 1 + 8 + 128, which is 0x89.
constexpr BitField kColorOptions{26};  // the six fields that follow
constexpr BitField kColorSelection{26, 0, 2};
constexpr BitField kColorBackground{26, 2, 2};
constexpr BitField kSnapToWhite = BitAt(26, 4);
constexpr BitField kColorSaturation = BitAt(26, 5);
constexpr BitField kSmallColorObjectDetect = BitAt(26, 6);
constexpr BitField kBitonalSwitching = BitAt(26, 7);
constexpr BitField kMasterImage = BitAt(27, 0);
// The two rotations sit side by side in bits 1 to 4. Front 1 and back 2 give 0x02 + 0x10, which is
// 0x12.
constexpr BitField kFrontRotation{27, 1, 2};
constexpr BitField kBackRotation{27, 3, 2};
constexpr BitField kOrientationDetection = BitAt(27, 5);  // with Capability::OrientationDetection
constexpr BitField kOrientationResult = BitAt(27, 6);     // with Capability::OrientationResult alone
constexpr BitField kAdvancedClarity = BitAt(27, 7);
constexpr BitField kDropBackgroundColor = BitAt(28, 0);
constexpr BitField kMasterImageRequired = BitAt(28, 1);
constexpr BitField kMoireRemoval = BitAt(28, 6);
constexpr BitField kReduceBleedthrough = BitAt(28, 7);
// Four bits hold 0 to 15. A 16 would be stored as 0.
constexpr BitField kScannerSpeed{29, 0, 4};
constexpr BitField kCameraSrgb = BitAt(29, 4);
constexpr BitField kCameraGamma = BitAt(29, 7);
constexpr BitField kVerifyCount = BitAt(30, 0);
constexpr BitField kStapleDetection = BitAt(30, 1);
constexpr BitField kPageCount = BitAt(30, 2);
constexpr BitField kRaggedEdgeIgnore = BitAt(30, 3);
// Bit 0 of the value is the front and bit 1 the back, so 3 means both sides and stands as 0x60 in
// the byte.
constexpr BitField kNegativeImage{30, 5, 2};  // the two fields that follow
constexpr BitField kNegativeFront = BitAt(30, 5);
constexpr BitField kNegativeBack = BitAt(30, 6);
constexpr BitField kOption38 = BitAt(30, 7);
constexpr BitField kErrorRecovery = BitAt(31, 0);
constexpr BitField kTrapRecovery = BitAt(31, 1);
constexpr BitField kHighSkewScanMode = BitAt(31, 3);
// Two bits, so the value is more than a switch: 0 to 3.
constexpr BitField kVeryLongDoc{31, 4, 2};
constexpr BitField kIntelligentBrightness = BitAt(31, 6);
constexpr BitField kIntelligentContrast = BitAt(31, 7);
constexpr BitField kCameraIcc = BitAt(32, 0);
// Sits just above kCameraIcc in the same byte, so a value of 5 stands there as 0x0A.
constexpr BitField kDarkBackgroundCrop{32, 1, 3};

}  // namespace vendor_block

// A field of the block that only a scanner with some capability takes.
struct BlockOption {
    // Kept leaves whatever the field held before, and Cleared makes it zero, so that a value from
    // earlier does not travel in the next window.
    enum Without { Kept, Cleared };

    BitField field;
    Capability needs;
    // An entry below that names only a field and a capability gets Kept, so clearing has to be
    // asked for.
    Without without = Kept;  // what becomes of the field on any other scanner
};

namespace block_option {

// This entry and the next five hang on the same capability, so a scanner takes all six or none.
constexpr BlockOption kGrayscaleGamma{vendor_block::kGrayscaleGamma, Capability::ImageProcessingLevel};
constexpr BlockOption kColorGamma{vendor_block::kColorGamma, Capability::ImageProcessingLevel};
constexpr BlockOption kContrastStep{vendor_block::kContrastStep, Capability::ImageProcessingLevel};
constexpr BlockOption kBrightnessStep{vendor_block::kBrightnessStep, Capability::ImageProcessingLevel};
constexpr BlockOption kAutoBrightness{vendor_block::kIntelligentBrightness, Capability::ImageProcessingLevel};
constexpr BlockOption kAutoContrast{vendor_block::kIntelligentContrast, Capability::ImageProcessingLevel};
constexpr BlockOption kFrontDropout{vendor_block::kFrontDropout, Capability::ColorDropout};
constexpr BlockOption kBackDropout{vendor_block::kBackDropout, Capability::ColorDropout};
constexpr BlockOption kStaple{vendor_block::kStapleDetection, Capability::StapleDetection};
constexpr BlockOption kMoire{vendor_block::kMoireRemoval, Capability::MoireRemoval, BlockOption::Cleared};
constexpr BlockOption kOption38{vendor_block::kOption38, Capability::WindowOption38};
// The check, the page count's switch and its value depend on one capability, so they are taken or
// refused together.
constexpr BlockOption kVerifyCount{vendor_block::kVerifyCount, Capability::VerifyCount};
constexpr BlockOption kPageCount{vendor_block::kPageCount, Capability::VerifyCount};
constexpr BlockOption kPageCountValue{vendor_block::kPageCountValue, Capability::VerifyCount};
constexpr BlockOption kSpeed{vendor_block::kScannerSpeed, Capability::MultipleSpeeds, BlockOption::Cleared};
constexpr BlockOption kBleedthrough{vendor_block::kReduceBleedthrough, Capability::ReduceBleedthrough};
constexpr BlockOption kHighSkew{vendor_block::kHighSkewScanMode, Capability::HighSkewScanMode,
                                BlockOption::Cleared};
constexpr BlockOption kVeryLongDoc{vendor_block::kVeryLongDoc, Capability::VeryLongDocument,
                                   BlockOption::Cleared};
// Names the two-bit field rather than the single bits, so clearing it drops the front and the back
// at once.
constexpr BlockOption kNegativeImage{vendor_block::kNegativeImage, Capability::NegativeInputImage,
                                     BlockOption::Cleared};
constexpr BlockOption kRaggedEdge{vendor_block::kRaggedEdgeIgnore, Capability::RaggedEdgeIgnore,
                                  BlockOption::Cleared};
constexpr BlockOption kCameraIcc{vendor_block::kCameraIcc, Capability::CameraIcc, BlockOption::Cleared};
constexpr BlockOption kDarkBackgroundCrop{vendor_block::kDarkBackgroundCrop, Capability::DarkBackgroundCrop,
                                          BlockOption::Cleared};
constexpr BlockOption kCameraSrgb{vendor_block::kCameraSrgb, Capability::CameraSrgb, BlockOption::Cleared};
// The switch and its value share a capability and are both cleared without it, so no gamma value
// stays behind with its switch off.
constexpr BlockOption kCameraGamma{vendor_block::kCameraGamma, Capability::CameraGamma, BlockOption::Cleared};
constexpr BlockOption kCameraGammaValue{vendor_block::kCameraGammaValue, Capability::CameraGamma,
                                        BlockOption::Cleared};

}  // namespace block_option

}  // namespace zyv
