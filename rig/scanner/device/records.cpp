#include "scanner/device/records.h"

#include "scanner/device/wire.h"

namespace rig::sim {
namespace {

// Low byte first.
namespace board {
constexpr Field kLength{0};
constexpr Field kMarker{1};
constexpr Field kKind{2};
constexpr Field kRangeFirst{9, 2};
constexpr Field kRangeLast{11, 2};
constexpr Field kSkew{17, 2};
constexpr Field kFoldedCorner{19};
constexpr Flag kNotDetected{20, 0x01};
constexpr Field kContrast[] = {{22}, {24}};
constexpr Field kBrightness[] = {{23}, {25}};
constexpr Field kFlags{26};
constexpr Flag kSide[] = {{26, 0x01}, {26, 0x02}};
constexpr Flag kColor{26, 0x08};
constexpr Field kColorConfidence{30};
constexpr Field kOrientation{31};
constexpr Field kCounter{33, 4};
constexpr Field kText{37, 61};

constexpr int kReplyMarker = 0xA1;
constexpr int kScanComplete = 3;
constexpr int kNoSkew = 0x8000;
constexpr int kRotationShift = 6;
}  // namespace board

namespace scanner {
constexpr Field kTag{0, 4};
constexpr Field kLength{4, 2};  // of what follows
constexpr Field kWindow{7};
constexpr Field kImageNumber{8};
constexpr Field kColorFormat{9};
constexpr Flag kSkewPresent{11, 0x80};
constexpr Flag kColor{11, 0x04};
constexpr Flag kPatchPresent{12, 0x40};
constexpr Flag kSizeDetected{13, 0xC0};
constexpr Field kPatchCode{16};
constexpr Field kLeft{17, 2};
constexpr Field kTop{19, 2};
constexpr Field kImageWidth{21, 2};
constexpr Field kImageLength{23, 2};
constexpr Field kWidth{25, 2};
constexpr Field kHeight{27, 2};
constexpr Field kResolution{29, 2};
constexpr Field kSkew{35, 2};
constexpr Field kContrast{51};
constexpr Field kBrightness{52};
constexpr Field kColorConfidence{53};
constexpr Field kOrientation{54};
constexpr Field kCounter{55, 4};
constexpr std::size_t kText = 97;

// By ColorMode. The driver takes 1 for the bitonal stream of a toggle-patch scan.
constexpr int kColorFormats[] = {1, 2, 3};
}  // namespace scanner

}  // namespace

Bytes BoardRecord(const SideFacts& facts) {
    using namespace board;
    const SideResult& result = facts.result;
    const std::size_t side = Index(facts.side.id.side);
    Bytes record(kBoardRecordSize);
    Put(record, kLength, record.size());
    Put(record, kMarker, kReplyMarker);
    Put(record, kKind, kScanComplete);
    PutLowFirst(record, kRangeFirst, result.left);
    PutLowFirst(record, kRangeLast, result.left + result.width.value_or(facts.side.format.width) - 1);
    PutLowFirst(record, kSkew, result.skew ? *result.skew : kNoSkew);
    Put(record, kFoldedCorner, result.foldedCorner);
    Put(record, kNotDetected, !result.sizeDetected);
    Put(record, kContrast[side], result.contrast);
    Put(record, kBrightness[side], result.brightness);
    Put(record, kFlags, result.rotation << kRotationShift);
    Put(record, kSide[side], true);
    Put(record, kColor, result.colorDetected);
    Put(record, kColorConfidence, result.colorConfidence);
    Put(record, kOrientation, result.orientation);
    PutLowFirst(record, kCounter, facts.nextCounter);
    PutText(record, kText, facts.endorserText);
    return record;
}

Bytes ScanResult(const SideFacts& facts, std::size_t size) {
    using namespace scanner;
    const SideResult& result = facts.result;
    const PageFormat& format = facts.side.format;
    Bytes record(size);
    PutText(record, kTag, "ZYVI");
    Put(record, kLength, size - kLength.offset - kLength.size);
    Put(record, kWindow, WindowId(facts.side.id.side));
    Put(record, kImageNumber, facts.imageNumber);
    Put(record, kColorFormat, kColorFormats[static_cast<int>(format.mode)]);
    Put(record, kSkewPresent, result.skew.has_value());
    Put(record, kColor, result.colorDetected);
    Put(record, kPatchPresent, result.patchCode != 0);
    Put(record, kSizeDetected, result.sizeDetected);
    Put(record, kPatchCode, result.patchCode);
    Put(record, kLeft, result.left);
    Put(record, kTop, result.top);
    Put(record, kImageWidth, format.width);
    Put(record, kImageLength, format.length);
    Put(record, kWidth, result.width.value_or(format.width));
    Put(record, kHeight, result.height.value_or(format.length));
    Put(record, kResolution, format.dpi);
    Put(record, kSkew, result.skew.value_or(0));
    Put(record, kContrast, result.contrast);
    Put(record, kBrightness, result.brightness);
    Put(record, kColorConfidence, result.colorConfidence);
    Put(record, kOrientation, result.orientation);
    Put(record, kCounter, facts.imprint.counter);
    PutText(record, {kText, size - kText - 1}, facts.imprint.text);
    return record;
}

}  // namespace rig::sim
