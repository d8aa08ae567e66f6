#include "board/page_finishing.h"

#include <optional>

#include "board/page_results.h"

namespace zyv {
namespace {

constexpr std::int32_t kNarrowestCrop = 2;

std::optional<ClipBox> FindCropBox(const Board& board) {
    using namespace page_result;
    BagValue top, left, width, height;
    if (!GetCropBoxTop(board, top) || !GetScanRangeHigh(board, left) || !GetScanRangeCount(board, width) ||
        !GetPageImageProperty11(board, height)) {
        return std::nullopt;
    }
    // A range that ends before it begins has a negative count.
    if (static_cast<std::int32_t>(width.GetDword()) < kNarrowestCrop) return std::nullopt;
    return ClipBox{.top = top.GetDword(),
                   .left = left.GetDword(),
                   .width = width.GetDword(),
                   .height = height.GetDword()};
}

void Crop(const Board& board) {
    const std::optional<ClipBox> box = FindCropBox(board);
    if (!box) return;

    const QMDSpec& record = board.Record();

    const bool bitonal =
        ScansBitonal(record) || (record.dwOutBitsPerSample == 1 && record.dwOutSamplesPerPixel == 1);
    board.m_pPostProcess->ApplyCrop(*box, record.hID, ScansTrueColor(record), bitonal);
}

}  // namespace

void CropAndRotate(const Board& board) {
    const QMDSpec& record = board.Record();
    if (!board.SetNative() || record.hID == 0) return;

    if (board.m_pcmdControl->IsCropRequested()) Crop(board);
    if (!record.bReprocessMode) board.m_pPostProcess->ApplyPolarRotation(record.hID);
}

}  // namespace zyv
