/*
 * Runs board settings against a simulated scanner and checks what arrives there. Some tests store
 * values with SetUser, load a sheet and scan, then read the board values, the last window or the
 * delivered images. The others hand single keys to Offer and check its return code and the packets
 * sent. Each test opens a scanner first, because settings, failures and logs all belong to that
 * one device.
 */
#include "board/adapter/adapter_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Of the front descriptor in the last SET WINDOW.
constexpr std::size_t kWindowBrightness = 8 + 22;
// The 8 skips the window parameter header, so the second number is the offset inside the
// descriptor itself.
constexpr std::size_t kWindowContrast = 8 + 24;
constexpr std::size_t kWindowCompression = 8 + 32;
constexpr std::size_t kWindowJpegLevel = 8 + 33;

// Needs a scan beforehand, since back() on an empty log is undefined. Returns a copy, so the
// result outlives the log.
sim::Bytes LastWindow(const sim::Scanner& scanner) { return scanner.Log(sim::Opcode(0x24)).back().out; }

TEST_P(BothFamiliesTest, UserSettingsReachTheBoardAndTheWindow) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    SetUser({{"global_threshold", 0x50},
             {"edge_threshold", 0x60},
             {"QC_stop_mode", 3},
             {"ZyvScsi.Page.Too.Long", 1},
             {"grayscale_LUT_brightness", 90},
             {"grayscale_LUT_contrast", 200},
             {"rotate_angle", 450}});
    scanner.Load(1);
    ExpectSheets(ScanBatch(), 1, 1);

    sim::BoardValues board = scanner.Board();
    EXPECT_EQ(board.control, 0x26);
    EXPECT_EQ(board.settings[14], 0x0100);
    // The rotate_angle of 450 (0x01C2) must not show up here.
    EXPECT_EQ(board.settings[8], 0x8000) << "the board always finds the angle itself";
    // Contrast comes before brightness, the reverse of the order in SetUser.
    EXPECT_THAT(board.gamma, ElementsAre(testing::_, 200, 90));
    EXPECT_EQ(LastWindow(scanner)[kWindowBrightness], 0x50);
    EXPECT_EQ(LastWindow(scanner)[kWindowContrast], 0x60);
    // Outside the extended family the two thresholds go both to the window and to the board.
    if (!IsExtended()) {
        EXPECT_EQ(board.settings[3], 0x50);
        EXPECT_EQ(board.settings[1], 0x60);
    }
}

TEST_F(AdapterTest, OnlyTheExactKeyHasARoute) {
    OpenScanner(kFujitsuFamily);
    EXPECT_EQ(Offer("Clip.Enable", 1), -2);
    EXPECT_EQ(Offer("Clip.Enable", 1, "Attribute.Back_Side"), 0);
    // Keys are case-sensitive: edge_threshold has a route, this spelling has none.
    EXPECT_EQ(Offer("Edge_threshold", 1), -2);
    // Covers all three offers above, so even the accepted Clip.Enable sends no packet.
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(Offer("Contrast.baseline_contrast", 28, "Attribute.trap_lower_delta"), 0);
    EXPECT_THAT(TakeSent(), ElementsAre(HexOf("06A00D 056400")));
}

TEST_P(BothFamiliesTest, GroupWaitsForItsLastMemberAndGoesOutInKeyOrder) {
    OpenScanner(GetParam());
    // Drops the first eight hex digits, four bytes, of each packet 6 and keeps the contrast and
    // brightness bytes.
    const auto takeLevels = [this] {
        std::vector<std::string> levels;
        for (const std::string& packet : TakeSent(BoardPacket(6))) levels.push_back(packet.substr(8));
        return levels;
    };

    Configure({.mode = sim::ColorMode::Gray});
    EXPECT_EQ(Offer("grayscale_LUT_contrast", 0x11), 0);
    // Replaces the waiting 0x11, which never goes out.
    EXPECT_EQ(Offer("grayscale_LUT_contrast", 0x22), 0);
    EXPECT_EQ(Offer("auto_deskew", 0), 0);
    EXPECT_THAT(TheScanner().Log(), IsEmpty());
    EXPECT_EQ(Offer("grayscale_LUT_brightness", 0x33), 0);
    // Brightness is replayed first although it came last, so its packet still has the old contrast
    // 7F. The contrast packet then carries both new values.
    EXPECT_THAT(takeLevels(), ElementsAre("7F33", "2233"));

    // The group is idle again, and a bitonal scan has neutral levels.
    Configure({.mode = sim::ColorMode::Bitonal});
    EXPECT_EQ(Offer("grayscale_LUT_brightness", 0x44), 0);
    EXPECT_THAT(takeLevels(), IsEmpty());
    EXPECT_EQ(Offer("grayscale_LUT_contrast", 0x55), 0);
    // The offered 0x44 and 0x55 are replaced by 0x80. The first packet still shows contrast 22
    // from the gray round.
    EXPECT_THAT(takeLevels(), ElementsAre("2280", "8080"));
}

TEST_F(AdapterTest, FailedReplayGoesOnAndUnitAttentionResetsTheBoard) {
    sim::Scanner& scanner = OpenScanner(kFujitsuFamily);
    Configure({});
    scanner.Fail(BoardPacket(6), sim::sense::kJam);
    EXPECT_EQ(Offer("grayscale_LUT_brightness", 10), 0);
    EXPECT_EQ(Offer("grayscale_LUT_contrast", 20), 0);
    // The second packet of the group carries both levels, so one failed packet does not keep them
    // from the board.
    EXPECT_THAT(scanner.Board().gamma, ElementsAre(testing::_, 20, 10));

    scanner.ClearLog();
    scanner.Fail(BoardPacket(11), sim::sense::kUnitAttention);
    EXPECT_EQ(Offer("edge_threshold", 5), -34);
    EXPECT_EQ(TakeSent(BoardPacket(1)).size(), 1);
    // The board is back at 127 and the offered 5 is not sent again.
    EXPECT_EQ(scanner.Board().settings[1], 127);

    scanner.Fail(BoardPacket(6), sim::sense::kUnitAttention);
    // Returns 0 because the group is still waiting; the failure can only surface in the offer that
    // completes it.
    EXPECT_EQ(Offer("grayscale_LUT_brightness", 30), 0);
    EXPECT_EQ(Offer("grayscale_LUT_contrast", 40), -34);
    EXPECT_EQ(TakeSent(BoardPacket(1)).size(), 2);
}

TEST_F(AdapterTest, JpegGroupChoosesPresetAndCompression) {
    using enum sim::ColorMode;
    sim::Scanner& scanner = OpenScanner(kFujitsuFamily);
    const struct {
        sim::ColorMode mode;
        std::uint32_t enable, rank, quality, yuv;
        // Expected window bytes. Ranks 0 to 2 give 0x82 with level rank + 5 and ignore the
        // quality; rank 3 gives 0x81 with quality 10 as level 1 and 30 as level 3.
        int compression, level;
    } cases[] = {
        {Color, 128, 0, 10, 128, 0x82, 5},  // 65
        {Color, 128, 1, 10, 128, 0x82, 6},  // 80
        {Gray, 128, 2, 10, 128, 0x82, 7},   // 95
        {Color, 128, 3, 10, 128, 0x81, 1},  // the user's own values
        {Color, 128, 3, 30, 32, 0x81, 3},   // a YUV mode that the scanner lacks
        {Color, 0, 1, 10, 128, 0, 0},      {Bitonal, 128, 1, 10, 128, 0, 0},
    };
    for (const auto& row : cases) {
        // The row's index; this works only because row is a reference into the array.
        SCOPED_TRACE(&row - cases);
        SetUser({{"JPEG.Enable", row.enable},
                 {"JPEG.Quality.Rank", row.rank},
                 {"JPEG.Quality.Custom.Value", row.quality},
                 {"JPEG.YUV.Custom.Value", row.yuv}});
        scanner.Load(1);
        const Batch batch = ScanBatch({.mode = row.mode});
        // Stops here on a wrong count, as sides[0] is read next.
        ASSERT_EQ(batch.sides.size(), 1);
        EXPECT_EQ(batch.sides[0].jpeg.empty(), row.compression == 0);
        EXPECT_EQ(LastWindow(scanner)[kWindowCompression], row.compression);
        EXPECT_EQ(LastWindow(scanner)[kWindowJpegLevel], row.level);
    }
}

TEST_F(AdapterTest, ExtendedScannerDeliversJpegOnlyWhenAskedAndNeverBitonal) {
    using enum sim::ColorMode;
    sim::Scanner& scanner = OpenScanner(kExtendedFamily);
    // Runs on across the batches, because sheet numbers do not restart with a new batch.
    int sheet = 0;
    for (const std::uint32_t enable : {128, 0}) {
        for (const sim::ColorMode mode : {Color, Gray, Bitonal}) {
            SetUser({{"JPEG.Enable", enable}});
            scanner.Load(1);
            const Batch batch = ScanBatch({.mode = mode});
            ++sheet;
            ExpectSheets(batch, sheet, sheet);
            EXPECT_EQ(!batch.sides.at(0).jpeg.empty(), enable && mode != Bitonal) << sheet;
        }
    }
}

}  // namespace
}  // namespace zyv
