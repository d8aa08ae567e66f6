// What the host does to a fetched side where neither the board nor the scanner has done it.
#pragma once

#include "board/board.h"

namespace zyv {

// Crops the image in hID to the board's scan range, then rotates it. A side that cannot be worked on is
// still a good side, so there is no failure.
void CropAndRotate(const Board& board);

}  // namespace zyv
