// The feature bits of the inquiry pages.
#pragma once

#include "scanner/model.h"

namespace rig::sim::feature {

using enum InquiryPage;

// The byte offset counts from the start of the page, so the 4 header bytes are included and
// feature bytes begin at 4. ByteOf in model.cpp indexes the page without a range check, so an
// offset on this page must stay below 64, the size of pageD0.
constexpr Feature kAutoCrop{Imaging, 5, 0x02};
constexpr Feature kAdvancedThreshold{Imaging, 6, 0x04};
constexpr Feature kVerifyCount{Imaging, 6, 0x40};
constexpr Feature kStapleDetection{Imaging, 6, 0x80};
constexpr Feature kToneSteps{Imaging, 11, 0x01};
// Model::Has wants all bits of a mask at once. A byte 12 of 0x0F therefore does not count as
// kRotation, although four of its five bits are set.
constexpr Feature kRotation{Imaging, 12, 0x1F};
constexpr Feature kOrientationPass{Imaging, 12, 0x40};
constexpr Feature kOrientationDetection{Imaging, 12, 0x80};
constexpr Feature kBleedThrough{Imaging, 13, 0x01};
constexpr Feature kMoireRemoval{Imaging, 13, 0x02};
constexpr Feature kDarkBackgroundCrop{Imaging, 14, 0x08};
constexpr Feature kGray{Imaging, 15, 0x08};
constexpr Feature kBitonal{Imaging, 15, 0x80};
constexpr Feature kAutoDeskew{Imaging, 16, 0x01};
constexpr Feature kColorCrop{Imaging, 16, 0x02};
constexpr Feature kColor{Imaging, 16, 0x80};
// Two bits, 0x80 and 0x20; a page with just one of them does not have the feature.
constexpr Feature kJpeg{Imaging, 17, 0xA0};
constexpr Feature kCameraIcc{Imaging, 18, 0x01};
constexpr Feature kCameraSrgb{Imaging, 22, 0x01};
constexpr Feature kCameraGamma{Imaging, 22, 0x02};
constexpr Feature kDualWindow{Imaging, 26, 0x01};
constexpr Feature kTogglePatch{Imaging, 26, 0x08};
constexpr Feature kColorSuppression{Imaging, 26, 0x10};
// NewModel sets this bit in each profile it starts, before the functions for the single families
// add theirs.
constexpr Feature kMasterImage{Imaging, 26, 0x20};
constexpr Feature kSaturation{Imaging, 26, 0x40};
constexpr Feature kBitonalSwitching{Imaging, 26, 0x80};
constexpr Feature kTogglePatchAlarm{Imaging, 27, 0x02};
constexpr Feature kToneSliders{Imaging, 62, 0x08};

constexpr Feature kDuplex{Transport, 4, 0xC0};
// Model::WithBuffers changes this bit together with bufferCount. Model::With alone would leave the
// count as it was.
constexpr Feature kHostBuffers{Transport, 5, 0x01};
constexpr Feature kRescanCommand{Transport, 5, 0x02};
constexpr Feature kSleepMode{Transport, 5, 0x04};
constexpr Feature kTrapResolve{Transport, 5, 0x08};
constexpr Feature kClock{Transport, 5, 0x10};
constexpr Feature kStartRecord{Transport, 5, 0x20};
constexpr Feature kMultifeedResolve{Transport, 9, 0x01};
constexpr Feature kLongPaper{Transport, 9, 0x02};
constexpr Feature kVeryLongDocument{Transport, 9, 0x04};
constexpr Feature kMultifeedTrapMode{Transport, 9, 0x80};
constexpr Feature kErrorRecovery{Transport, 10, 0x01};
constexpr Feature kMultifeedMinimumSize{Transport, 10, 0x02};
constexpr Feature kMultifeedZones{Transport, 10, 0x04};
constexpr Feature kMultifeedLength{Transport, 10, 0x08};
// Shares bit 0x10 with kFiveSensors, so a profile takes one or the other. A byte 10 of 0x30 fails
// the test for 0x50, but with both added it holds 0x70 and passes both tests, and removing either
// one breaks the other.
constexpr Feature kThreeSensors{Transport, 10, 0x30};
constexpr Feature kFiveSensors{Transport, 10, 0x50};
constexpr Feature kMultifeedPage{Transport, 10, 0x80};
constexpr Feature kServiceCommand{Transport, 11, 0x01};
constexpr Feature kManualFeed{Transport, 11, 0x30};
constexpr Feature kNegativeImage{Transport, 28, 0x01};
constexpr Feature kRaggedEdge{Transport, 28, 0x02};
constexpr Feature kMultifeedAlarm{Transport, 28, 0x04};
constexpr Feature kMultifeedSensitivity{Transport, 28, 0x08};
constexpr Feature kFeederPage{Transport, 28, 0x10};
constexpr Feature kThreeSpeeds{Transport, 39, 0x03};
constexpr Feature kHighSkew{Transport, 39, 0xC0};

// Model::WithoutEndorser zeroes this page after its header, so all features of the page vanish
// together there.
constexpr Feature kPrintOnPatch{Imprinter, 4, 0x04};
constexpr Feature kPrinter4{Imprinter, 4, 0x10};
constexpr Feature kPrinter3{Imprinter, 4, 0x20};
constexpr Feature kPrinter2{Imprinter, 4, 0x40};
constexpr Feature kPrinter1{Imprinter, 4, 0x80};
constexpr Feature kCharRotations{Imprinter, 5, 0x0F};
constexpr Feature kCountOnPatch{Imprinter, 10, 0x0C};
// Shares byte 10 with kCountOnPatch, but no bit: 0x0C and 0x83 together give 0x8F.
constexpr Feature kPageIndex{Imprinter, 10, 0x83};
constexpr Feature kTopOffset{Imprinter, 62, 0x80};
constexpr Feature kLeftOffsets{Imprinter, 66, 0x80};

constexpr Feature kFujitsu100To200Dpi{Fujitsu, 18, 0x29};
constexpr Feature kFujitsu240To600Dpi{Fujitsu, 19, 0xD4};
constexpr Feature kFujitsuBitonal{Fujitsu, 28, 0x02};
constexpr Feature kFujitsuGray{Fujitsu, 28, 0x08};
constexpr Feature kFujitsuColor{Fujitsu, 28, 0x80};
// Model::WithoutEndorser clears this bit and kFujitsuBackEndorser, besides the imprinter page.
constexpr Feature kFujitsuFrontEndorser{Fujitsu, 32, 0x01};
constexpr Feature kFujitsuBackEndorser{Fujitsu, 32, 0x08};
constexpr Feature kFujitsuDuplex{Fujitsu, 32, 0x10};
constexpr Feature kFujitsuFlatbed{Fujitsu, 32, 0x40};
constexpr Feature kFujitsuFeeder{Fujitsu, 32, 0x80};
constexpr Feature kFujitsuJpeg{Fujitsu, 90, 0x08};
constexpr Feature kFujitsuBackCounter{Fujitsu, 92, 0x80};
constexpr Feature kFujitsuWideCounters{Fujitsu, 93, 0x0A};
constexpr Feature kFujitsuFrontCounter{Fujitsu, 93, 0x80};

}  // namespace rig::sim::feature
