// The getters of a side's results. Each answers false when it has none; a missing command object is
// reported, and is such a case.
#pragma once

#include "board/board.h"

namespace zyv::page_result {

// Whether something was detected. For the host 0 means that it was.
bool GetSkewAngleDetectedStatus(const Board& board, BagValue& value);
bool GetDetectionStatus(const Board& board, BagValue& value);  // of the document's size and corner
bool GetFoldedCornerDetectedStatus(const Board& board, BagValue& value);

// The geometry.
bool GetSkewAngleDetected(const Board& board, BagValue& value);
bool GetDocumentWidthDetected(const Board& board, BagValue& value);
bool GetDocumentHeightDetected(const Board& board, BagValue& value);
bool GetUpperLeftXDetected(const Board& board, BagValue& value);
bool GetUpperLeftYDetected(const Board& board, BagValue& value);
bool GetFoldedCornerDetected(const Board& board, BagValue& value);
bool GetRotateCenter(const Board& board, BagValue& value);

// What is left for the host to do.
bool GetCropInfoAvailable(const Board& board, BagValue& value);
bool GetSkewDetectionComplete(const Board& board, BagValue& value);
bool GetDeskewComplete(const Board& board, BagValue& value);
bool GetDeskewIncomplete(const Board& board, BagValue& value);
bool GetAutoCropComplete(const Board& board, BagValue& value);
bool GetHardwareCropEnable(const Board& board, BagValue& value);
bool GetPageAlreadyDeskewedAndCropped(const Board& board, BagValue& value);
bool ClearIfDeskewAndCropDone(const Board& board, BagValue& value);
bool GetHWAdvancedThresholdComplete(const Board& board, BagValue& value);

// The crop box: its top, left, width and height.
bool GetCropBoxTop(const Board& board, BagValue& value);
bool GetScanRangeHigh(const Board& board, BagValue& value);
bool GetScanRangeCount(const Board& board, BagValue& value);
bool GetPageImageProperty11(const Board& board, BagValue& value);

// Tone and colour.
bool GetContrastDetectedBrightness(const Board& board, BagValue& value);
bool GetContrastDetectedContrast(const Board& board, BagValue& value);
bool GetContrastCalculateSettings(const Board& board, BagValue& value);
bool GetGrayscaleAutoBalanceNotComplete(const Board& board, BagValue& value);
bool GetColorConfidence(const Board& board, BagValue& value);
bool GetResultByte31(const Board& board, BagValue& value);
bool GetColorDetectedColor(const Board& board, BagValue& value);
bool GetColorDetectBColor(const Board& board, BagValue& value);
bool GetOutputImageColorFormat(const Board& board, BagValue& value);
bool GetColorBitonalSwitchingComplete(const Board& board, BagValue& value);
bool GetColorSaturationComplete(const Board& board, BagValue& value);
// Of the side in process. The buffer stays the driver's.
bool GetCameraICCProfileData(const Board& board, BagValue& value);

// The orientation.
bool GetHWRotationComplete(const Board& board, BagValue& value);
bool GetDetectOrientationHWCompleteFront(const Board& board, BagValue& value);
bool GetDetectOrientationHWCompleteBack(const Board& board, BagValue& value);
bool GetOrientationConfidence(const Board& board, BagValue& value);

// The sheet.
bool GetImageID(const Board& board, BagValue& value);
bool GetDeleteImage(const Board& board, BagValue& value);
bool GetPatchCodeDetected(const Board& board, BagValue& value);
// Whether the side just taken ended in a multifeed.
bool IsMultifeedSide(const Board& board);
// The mark of a prefetched side is answered once.
bool GetTrapMultifeed(const Board& board, BagValue& value);
bool GetEndorserText(const Board& board, BagValue& value);
bool GetEAPageIndex(const Board& board, BagValue& value);

}  // namespace zyv::page_result
