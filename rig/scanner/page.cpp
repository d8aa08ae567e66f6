/*
 * Draws test sheets that carry their side and number as a bar code, and reads that code back from
 * a picture. The Canvas constructor paints the white sheet and a body that does not depend on the
 * sheet; PaintHeading then adds the code, the number and the letter of the side. Positions are
 * thousandths of the page, and InPixels maps them to the size and rotation at hand. Identify looks
 * for the code through the same mapping, which ties reading to drawing: a change to the cells or
 * to Code applies to both.
 */
#include "scanner/page.h"

#include <algorithm>
#include <cstring>

#include "scanner/device/canvas.h"

namespace rig::sim {
namespace {

using Box = Canvas::Box;

constexpr int kWhole = 1000;
constexpr int kMidGray = 128;
// Red, green, blue and gray. The gray level also decides bitonal output: below kMidGray the ink
// turns black, so both red with 90 and blue with 60 do.
constexpr Canvas::Ink kBlack{0, 0, 0, 0};
constexpr Canvas::Ink kWhite{255, 255, 255, 255};
constexpr Canvas::Ink kRed{220, 30, 30, 90};
constexpr Canvas::Ink kBlue{30, 60, 220, 60};

// From the left: black, white, the side, 16 bits of sheet number, 4 check bits, black.
constexpr int kCodeCells = 24;
constexpr int kCheckBits = 4;
constexpr int kSheetBits = 16;
constexpr int kCellWidth = 40;
// Must cover all that PaintHeading draws and stay above the body, which begins at 260. The lowest
// glyph dots end at 230.
constexpr Box kHeading{0, 0, kWhole, 240};

// Glyphs of 3 by 5 dots, an octal digit for each row.
constexpr std::uint16_t kDigits[] = {075557, 026227, 071747, 071717, 055711,
                                     074717, 074757, 071111, 075757, 075717};
constexpr std::uint16_t kLetterF = 074644;
constexpr std::uint16_t kLetterB = 065656;
constexpr int kDot = 24;
constexpr int kGlyphTop = 110;
// Three dots of glyph and one dot of gap.
constexpr int kGlyphStep = 4 * kDot;
constexpr int kMargin = 80;

constexpr Box CodeCell(int cell) { return {20 + cell * kCellWidth, 20, 20 + (cell + 1) * kCellWidth, 80}; }

// The check value is 1 to 13, so it fits its 4 bits and is never 0. The front of sheet 1 has
// payload 1 and check 2, which gives 0x800025. Sheet numbers wrap at 65536.
std::uint32_t Code(SideId id) {
    const std::uint32_t payload = (id.side == Side::Back ? 1u << kSheetBits : 0) | (id.sheet & 0xFFFF);
    const std::uint32_t check = payload % 13 + 1;
    return 1u << (kCodeCells - 1) | (payload << kCheckBits | check) << 1 | 1;
}

// Drops the check and the last black cell, and masks off the first two cells. It verifies nothing;
// Identify does that by encoding the result again.
SideId Decode(std::uint32_t code) {
    const std::uint32_t payload = code >> (kCheckBits + 1);
    return {static_cast<int>(payload & 0xFFFF), payload >> kSheetBits & 1 ? Side::Back : Side::Front};
}

// Each turn is a quarter turn clockwise: the heading {0, 0, 1000, 240} becomes {760, 0, 1000,
// 1000}, a strip at the right edge. Edges are rounded after turning, so boxes that share an edge
// also meet in pixels.
Box InPixels(Box box, int turns, const Picture& picture) {
    for (int turn = 0; turn < turns; ++turn)
        box = {kWhole - box.bottom, box.left, kWhole - box.top, box.right};
    const auto x = [&](int at) { return (at * picture.width + kWhole / 2) / kWhole; };
    const auto y = [&](int at) { return (at * picture.length + kWhole / 2) / kWhole; };
    return {x(box.left), y(box.top), x(box.right), y(box.bottom)};
}

// Bitonal lines are rounded up to whole bytes, so 1001 pixels take 126; the other modes have no
// padding.
std::size_t LineBytes(int width, ColorMode mode) {
    return mode == ColorMode::Bitonal ? (width + 7) / 8 : mode == ColorMode::Gray ? width : 3 * width;
}

bool IsDark(const Picture& picture, int x, int y) {
    const std::uint8_t* line = &picture.pixels[y * picture.pitch];
    if (picture.mode == ColorMode::Bitonal) return line[x / 8] & 0x80 >> x % 8;
    // In color the green level alone decides, the middle byte of an interleaved pixel.
    return line[picture.mode == ColorMode::Gray ? x : 3 * x + 1] < kMidGray;
}

std::uint32_t ReadCode(const Picture& picture, int turns) {
    std::uint32_t code = 0;
    for (int cell = 0; cell < kCodeCells; ++cell) {
        const Box box = InPixels(CodeCell(cell), turns, picture);
        // Samples one pixel in the middle of the cell, away from edges that may be off by a pixel.
        // The leftmost cell ends up in the highest bit, as in Code.
        code = code << 1 | IsDark(picture, (box.left + box.right - 1) / 2, (box.top + box.bottom - 1) / 2);
    }
    return code;
}

}  // namespace

Canvas::Canvas(const PageFormat& format, Layout layout, bool inverted)
    : m_picture{format.width, format.length, format.mode, LineBytes(format.width, format.mode)},
      m_turns(format.turns),
      m_layout(layout),
      m_inverted(inverted) {
    // A set bit is black in bitonal pictures, so white is 0 there whether inverted or not.
    const bool whiteIsZero = format.mode == ColorMode::Bitonal || inverted;
    m_picture.pixels.assign(m_picture.pitch * format.length, whiteIsZero ? 0x00 : 0xFF);
    PaintBody();
}

void Canvas::PaintBody() {
    Fill({kMargin, 270, 300, 370}, kRed);
    Fill({700, 270, kWhole - kMargin, 370}, kBlue);
    // Ten bars that widen from 12 to 120 make the head of an arrow and the next box its shaft. It
    // points to the top of the sheet.
    for (int row = 0; row < 10; ++row)
        Fill({494 - 6 * row, 260 + 6 * row, 506 + 6 * row, 266 + 6 * row}, kBlack);
    Fill({482, 320, 518, 380}, kBlack);

    // The fixed seed and the defined wraparound of unsigned numbers give the same bars on every
    // canvas. Each bar is 24 to 79 wide with a gap of 14, and ends at 918 at the latest.
    unsigned seed = 1;
    for (int top = 420; top < 930; top += 26) {
        for (int left = kMargin; left < kWhole - 2 * kMargin; left += 14) {
            seed = seed * 1103515245 + 12345;
            const int right = left + 24 + static_cast<int>(seed >> 16) % 56;
            Fill({left, top, right, top + 9}, kBlack);
            left = right;
        }
    }
}

void Canvas::PaintHeading(SideId id) {
    // Wipes the previous heading first, so one canvas can serve for one sheet after another.
    Fill(kHeading, kWhite);
    const std::uint32_t code = Code(id);
    for (int cell = 0; cell < kCodeCells; ++cell) {
        if (code >> (kCodeCells - 1 - cell) & 1) Fill(CodeCell(cell), kBlack);
    }
    int left = kMargin;
    // Masked as in Code, so the printed number agrees with the coded one and has at most five
    // digits.
    for (const char digit : std::to_string(id.sheet & 0xFFFF)) {
        PaintGlyph(left, kDigits[digit - '0']);
        left += kGlyphStep;
    }
    PaintGlyph(kWhole - kMargin - 3 * kDot, id.side == Side::Back ? kLetterB : kLetterF);
}

void Canvas::PaintGlyph(int left, std::uint16_t dots) {
    for (int dot = 0; dot < 15; ++dot) {
        const int x = left + dot % 3 * kDot;
        const int y = kGlyphTop + dot / 3 * kDot;
        // The highest of the 15 bits is the top left dot. Dot 4 is the middle one of the second
        // row, at left + 24 and 134.
        if (dots >> (14 - dot) & 1) Fill({x, y, x + kDot, y + kDot}, kBlack);
    }
}

void Canvas::Fill(Box box, Ink ink) {
    // Bitonal ink is not inverted, since FillLine only asks whether it is dark. The ink is a copy,
    // so the shared constants stay as they are.
    if (m_inverted && m_picture.mode != ColorMode::Bitonal) {
        for (std::uint8_t* level : {&ink.red, &ink.green, &ink.blue, &ink.gray}) *level = ~*level;
    }
    box = InPixels(box, m_turns, m_picture);
    for (int y = box.top; y < box.bottom; ++y) {
        FillLine(m_picture.pixels.data() + y * m_picture.pitch, box.left, box.right, ink);
    }
}

void Canvas::FillLine(std::uint8_t* line, int left, int right, Ink ink) const {
    const int count = right - left;
    if (m_picture.mode == ColorMode::Bitonal) {
        for (int x = left; x < right; x = (x | 7) + 1) {
            // Limits the byte to the pixels from x to right. For pixels 3 to 12 the first byte
            // gets 0x1F and the second 0xF8; neighbouring pixels keep their value.
            const int mask = 0xFF >> x % 8 & 0xFF00 >> std::min(8, right - x / 8 * 8);
            line[x / 8] = ink.gray < kMidGray ? line[x / 8] | mask : line[x / 8] & ~mask;
        }
    } else if (m_picture.mode == ColorMode::Gray) {
        std::memset(line + left, ink.gray, count);
    } else if (m_layout == Layout::Planar) {
        // A planar line holds three runs of one picture width each: blue, then green, then red.
        std::memset(line + left, ink.blue, count);
        std::memset(line + m_picture.width + left, ink.green, count);
        std::memset(line + 2 * m_picture.width + left, ink.red, count);
    } else {
        const std::uint8_t pixel[] = {ink.red, ink.green, ink.blue};
        for (int x = left; x < right; ++x) std::memcpy(line + 3 * x, pixel, sizeof pixel);
    }
}

Picture ExpectedPicture(SideId id, const PageFormat& format) {
    Canvas canvas(format, Layout::Interleaved);
    canvas.PaintHeading(id);
    return canvas.Pixels();
}

Bytes ExpectedJpeg(SideId id, const PageFormat& format) { return EncodeJpeg(ExpectedPicture(id, format)); }

std::optional<Identity> Identify(const Picture& picture) {
    // IsDark reads pixels without checks, so a picture with no area, too short a pitch or too few
    // bytes is turned away here.
    if (picture.width <= 0 || picture.length <= 0 || picture.pitch < LineBytes(picture.width, picture.mode) ||
        picture.pixels.size() < picture.pitch * picture.length) {
        return std::nullopt;
    }
    for (int turns = 0; turns < 4; ++turns) {
        const std::uint32_t code = ReadCode(picture, turns);
        // Encoding the decoded identity again tests the border cells, the white cell and the check
        // value in one comparison. A blank area reads as 0 and fails for lack of the black
        // borders; a fully black one fails at the white cell.
        if (Code(Decode(code)) == code) return Identity{Decode(code), turns};
    }
    return std::nullopt;
}

}  // namespace rig::sim
