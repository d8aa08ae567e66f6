/*
 * Checks what reaches the host for each scanned side: the results in the page bags, the picture
 * itself after cropping or turning, and a second delivery of the same side on request. Tests
 * prepare the simulated sheets with SetResult or inject faults, then either scan a whole batch or
 * step through it with NextSide, which lets them look at the bags between sides. Pictures are
 * compared with the simulator's expectation or identified by sheet, side and quarter turns. Where
 * the two families differ, IsExtended selects the expected values.
 */
#include "board/adapter/adapter_fixture.h"
#include "scanner/features.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum sim::Side;

sim::Picture PictureIn(const rig::host::Bag& page) {
    rig::host::Pixels pixels = rig::host::ImagePixels(page.Image());
    // Braced initializers run left to right, so LineBytes() is taken before the bytes are moved
    // away. The mode is fixed to gray, so this is not for colour or bitonal pages.
    return {static_cast<int>(pixels.width), static_cast<int>(pixels.height), sim::ColorMode::Gray,
            pixels.LineBytes(), std::move(pixels.bytes)};
}

// Of a gray picture.
sim::Picture Columns(const sim::Picture& whole, int first, int count) {
    // The part is packed, with a pitch equal to its width, whatever padding the lines of the whole
    // have. The columns from first up to first + count must lie inside a line.
    sim::Picture part{count, whole.length, whole.mode, static_cast<std::size_t>(count), {}};
    for (int line = 0; line < whole.length; ++line) {
        const auto start = whole.pixels.begin() + line * whole.pitch + first;
        part.pixels.insert(part.pixels.end(), start, start + count);
    }
    return part;
}

TEST_P(BothFamiliesTest, EachSidesResultsArriveInItsOwnBags) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    scanner.Load(1);
    // Front and back get different results, so a value in the wrong bag shows. A field left out
    // takes a default, as with the back's contrast, which is expected as 128.
    scanner.SetResult({1, Front},
                      {.skew = 4095, .left = 8, .brightness = 90, .contrast = 70, .colorDetected = true});
    scanner.SetResult({1, Back}, {.sizeDetected = false, .skew = std::nullopt, .brightness = 30});
    const Batch batch = ScanBatch({.duplex = true});
    ExpectSheets(batch, 1, 1);

    // A status of 0 stands for a value that was detected and 1 for one that was not; the back
    // still gets a width of 96 and a height of 64 although its size was not detected.
    const struct {
        const char* name;
        const char* attribute;
        std::uint32_t front, back;
    } results[] = {
        {"skew_angle_detected", "Attribute.Status", 0, 1},
        {"document_width_detected", "Attribute.Status", 0, 1},
        {"folded_corner_detected", "Attribute.Status", 0, 1},
        {"document_width_detected", "Attribute.Value", 96, 96},
        {"document_height_detected", "Attribute.Value", 64, 64},
        {"crop_info_available", "Attribute.Value", 1, 0},
        {"skew_detection_complete", "Attribute.Value", 1, 0},
        {"SystemConfig.REXHardwareDeskewEnable", "Attribute.Value", 1, 0},
        {"ZyvScsi.Deskew.Complete", "Attribute.Value", 1, 0},
        {"ZyvScsi.AutoCrop.Complete", "Attribute.Value", 0, 0},
        {"SystemConfig.REXHardwareCropEnable", "Attribute.Value", 1, 1},
        {"Contrast.detected_brightness", "Attribute.Value", 90, 30},
        {"Contrast.detected_contrast", "Attribute.Value", 70, 128},
        {"ZyvScsi.Color.Detected.Color", "Attribute.Value", 1, 2},
        {"ColorDetect.bColor", "Attribute.Value", 1, 0},
        {"rotate_center", "Attribute.Value", 2, 2},
        {"Trap.multifeed", "Attribute.Value", 0, 0},
    };
    for (const auto& row : results) {
        EXPECT_EQ(m_host.front.Dword(row.name, row.attribute), row.front) << row.name;
        EXPECT_EQ(m_host.back.Dword(row.name, row.attribute), row.back) << row.name;
    }
    EXPECT_EQ(m_host.front.Dword("skew_angle_detected"), 4500);
    // Only the extended family reports the left edge; an empty optional means that the key must be
    // absent from the bag.
    EXPECT_EQ(m_host.front.Dword("upper_left_x_detected"), IsExtended() ? std::optional(8u) : std::nullopt);
    EXPECT_EQ(m_host.back.Dword("DetectOrientation.HW.Complete", "Attribute.Back_Side"), 0);
    EXPECT_FALSE(m_host.back.Has("DetectOrientation.HW.Complete", "Attribute.Front_Side"));
    EXPECT_EQ(batch.sides.at(0).page.Dword("polar_rotate_angle"), 0);
    EXPECT_FALSE(m_host.front.Has("polar_rotate_angle"));
}

TEST_P(BothFamiliesTest, SideWithoutARecordGetsNoResultsOfTheSideBefore) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    scanner.Load(2);
    scanner.SetResult({2, Front}, {.withheld = true});
    StartBatch();
    ASSERT_EQ(NextSide(), 0);
    scanner.Corrupt(sim::ReadOf(0x70), 2, 0xD0, sim::kAlways);  // a good status would pass for a record
    ASSERT_EQ(NextSide(), 0);
    EXPECT_EQ(m_host.front.Dword("skew_angle_detected", "Attribute.Status"), 1);
    EXPECT_EQ(m_host.front.Dword("crop_info_available"), 0);
    EXPECT_EQ(Ask("skew_angle_detected"), std::nullopt);
    ExpectSheets(EndBatch(), 1, 2);
}

TEST_F(AdapterTest, CameraProfileOfEachSideGoesToTheHostsBag) {
    sim::Scanner& scanner = OpenScanner("BBH 9");
    scanner.SetIccProfile(Front, sim::Bytes(300, 0xF0));
    scanner.SetIccProfile(Back, sim::Bytes(9000, 0xBA));
    SetUser({{"Zyvscsi.Camera.ICC.Enable", 1}});
    scanner.Load(1);
    ExpectSheets(ScanBatch({.duplex = true, .mode = sim::ColorMode::Color}), 1, 1);
    EXPECT_EQ(m_host.Buffer("ZyvScsi.Camera.ICC.Profile.Data", "Attribute.Front_Side"),
              sim::Bytes(300, 0xF0));
    EXPECT_EQ(m_host.Buffer("ZyvScsi.Camera.ICC.Profile.Data", "Attribute.Back_Side"),
              sim::Bytes(9000, 0xBA));
}

TEST_F(AdapterTest, AdvancedThresholdIsCompleteOnlyWhereTheScannerHasIt) {
    OpenScanner(kExtendedFamily);
    EXPECT_EQ(Ask("HWAdvancedThreshold_Complete"), 0);
    SetUser({{"CBinarize.Do_Adv_Clarity.Bool", 1}});
    EXPECT_EQ(Ask("HWAdvancedThreshold_Complete"), 1);
    SetUser({{"HWAdvancedThreshold_Capable", 0}});
    EXPECT_EQ(Ask("HWAdvancedThreshold_Complete"), 0);
}

class MultifeedTest : public AdapterTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Adapter, MultifeedTest,
                         testing::Values(kFujitsuFamily, kExtendedFamily, kReadsAhead));

TEST_P(MultifeedTest, MarksItsSideAloneEvenWhenTheRecordEndsShort) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    scanner.Load(2);
    scanner.SetResult({2, Front}, {.multifeed = true});
    StartBatch();
    // The plain Fujitsu family reads the record with type 0x70, the others with 0x01, so the
    // shortened reply must be chosen to match.
    const bool fromBoard = std::string_view(GetParam()) == kFujitsuFamily;
    scanner.Shorten(sim::FromNth(2, sim::ReadOf(fromBoard ? 0x70 : 0x01)), 2, sim::kAlways);
    ASSERT_EQ(NextSide(), 0);
    EXPECT_EQ(m_host.front.Dword("Trap.multifeed"), 0);
    ASSERT_EQ(NextSide(), 0);
    EXPECT_EQ(m_host.front.Dword("Trap.multifeed"), 1);
    ExpectSheets(EndBatch(), 1, 2);
}

TEST_P(BothFamiliesTest, FailedSecondReadOfAMissingRecordDoesNotCostTheBack) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    scanner.Load(2);
    scanner.SetResult({1, Front}, {.withheld = true});
    StartBatch({.duplex = true});
    // The front's record is withheld, so it is asked for again, and that second read fails without
    // sense data. Both sheets must still arrive with both sides.
    scanner.FailWithoutSense(sim::FromNth(2, sim::ReadOf(IsExtended() ? 0x01 : 0x70)));
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 2);
}

TEST_F(AdapterTest, SideThatEndsWithoutAShortReadKeepsItsOwnSize) {
    sim::Scanner& scanner = OpenScanner(kExtendedFamily);
    SetUser({{"JPEG.Enable", 0}});
    scanner.Load(2);
    StartBatch();
    ASSERT_EQ(NextSide(), 0);

    scanner.LimitImage(1024, 512);  // whole blocks
    // A side normally ends with a read flagged as having an incorrect length. Here the picture
    // fills whole blocks and the flag is replaced by a multifeed, so the size must come from what
    // was read and not from the side before.
    scanner.Rewrite(sim::ImageRead(), [](const sim::Exchange&, sim::Reply& reply) {
        if (reply.sense.incorrectLength) reply.sense = sim::sense::kMultifeed;
    });
    ASSERT_EQ(NextSide(), 0);
    EXPECT_EQ(m_batch.sides.back().picture.width, 1024);
    EXPECT_EQ(m_batch.sides.back().picture.length, 512);
    EndBatch();
}

TEST_F(AdapterTest, OnlyACleanPatchSheetIsMarkedForDeletionWhateverIsReadAhead) {
    sim::Scanner& scanner = OpenScanner(kReadsAhead);
    SetUser({{"Zyvscsi.Toggle.Patch.Enable", 1}, {"Zyvscsi.Toggle.Patch.Delete", 1}});
    scanner.Load(4);
    // Sheet 2 carries a patch code and sheet 4 a patch code with a multifeed, so of the four flags
    // just the second is 1.
    scanner.SetResult({2, Front}, {.patchCode = 7});
    scanner.SetResult({4, Front}, {.multifeed = true, .patchCode = 7});
    StartBatch();
    for (const std::uint32_t deleted : {0, 1, 0, 0}) {
        ASSERT_EQ(NextSide(), 0);
        EXPECT_EQ(m_host.front.Dword("Zyvscsi.Delete.Image"), deleted) << m_batch.sides.size();
        ASSERT_EQ(Source().WaitForPrefetchThread(), 0);  // it stops at the multifeed
    }
    EXPECT_TRUE(m_record.bPrefetchActive);
    EndBatch();
}

TEST_F(AdapterTest, FailedRecordReadDoesNotHideLaterErrors) {
    sim::Scanner& scanner = OpenScanner(kFujitsuFamily);
    scanner.Load(2);
    StartBatch();
    scanner.Fail(sim::ReadOf(0x70), sim::sense::kCoverOpen);
    EXPECT_EQ(NextSide(), -122);
    EndBatch();

    scanner.RaiseAt(2, sim::sense::kJam);
    EXPECT_EQ(ScanBatch().status, -38);
}

TEST_P(BothFamiliesTest, HostCropsToTheScanRangeWhereTheScannerDoesNot) {
    sim::Scanner& scanner = OpenScanner(sim::ModelNamed(GetParam()).Without(sim::feature::kAutoCrop));
    SetUser({{"auto_crop", 1}, {"auto_deskew", 1}, {"JPEG.Enable", 0}});
    scanner.Load(3);
    // The extended family's range counts both ends, so 10 and 50 give 51 columns there and 50 on
    // the other. A width of 0 and a withheld record give no usable range, and the side stays
    // whole.
    scanner.SetResult({1, Front}, {.left = 10, .width = 50});
    scanner.SetResult({2, Front}, {.left = 10, .width = 0});
    scanner.SetResult({3, Front}, {.withheld = true});
    StartBatch();
    const auto whole = [&](int sheet) { return sim::ExpectedPicture({sheet, Front}, scanner.Format()); };

    ASSERT_EQ(NextSide(), 0);
    EXPECT_TRUE(m_batch.sides[0].picture == Columns(whole(1), 10, IsExtended() ? 51 : 50));
    EXPECT_EQ(m_host.front.Dword("CSkewDetect.page_already_deskewed_and_cropped"), 1);
    EXPECT_EQ(m_host.front.Dword("SystemConfig.REXHardwareCropEnable"), 0);
    for (const int sheet : {2, 3}) {
        ASSERT_EQ(NextSide(), 0);
        EXPECT_TRUE(m_batch.sides.back().picture == whole(sheet)) << sheet;
    }
    EndBatch();
}

// The scanner's range against its 96 pixels: a box that does not lie inside the side leaves it whole.
struct CropRange {
    int left;
    int width;
    bool inside;
};

TEST_P(BothFamiliesTest, CropToARangeThatDoesNotFitLeavesEachSideWholeAndOnce) {
    sim::Scanner& scanner = OpenScanner(sim::ModelNamed(GetParam()).Without(sim::feature::kAutoCrop));
    SetUser({{"auto_crop", 1}, {"auto_deskew", 1}, {"JPEG.Enable", 0}});
    const int extra = IsExtended() ? 1 : 0;  // its range counts both ends
    // With 96 pixels, left 0 and width 96 fits a plain range but is 97 columns for the extended
    // one. Width 1 is 2 columns there and is cropped, while a single column on the plain family
    // leaves the side whole. The last three rows run past the edge or start at or beyond it.
    const CropRange kRanges[] = {
        {0, 96 - extra, true}, {0, 96, extra == 0}, {0, 1, extra == 1}, {95 - extra, 1, extra == 1},
        {90, 20, false},       {100, 10, false},    {96, 0, false},
    };
    int sheet = 0;
    for (const CropRange& range : kRanges) {
        SCOPED_TRACE(std::to_string(range.left) + "+" + std::to_string(range.width));
        scanner.Load(1);
        // The simulator numbers sheets on from batch to batch, so each range has a sheet of its
        // own.
        ++sheet;
        for (const sim::Side side : {Front, Back})
            scanner.SetResult({sheet, side}, {.left = range.left, .width = range.width});
        const Batch batch = ScanBatch({.duplex = true});
        ASSERT_EQ(batch.sides.size(), 2);
        for (const sim::Side side : {Front, Back}) {
            const ScannedSide& got = batch.sides[side == Front ? 0 : 1];
            const sim::Picture whole = sim::ExpectedPicture({sheet, side}, scanner.Format());
            const sim::Picture expected =
                range.inside ? Columns(whole, range.left, range.width + extra) : whole;
            EXPECT_TRUE(got.picture == expected);
            const std::uint32_t image = got.page.Image();
            EXPECT_EQ(rig::host::ImageProperty(image, 10), static_cast<std::uint32_t>(expected.width));
            EXPECT_EQ(rig::host::ImageProperty(image, 11), static_cast<std::uint32_t>(expected.length));
        }
    }
}

TEST_F(AdapterTest, SideThatFillsTheExtendedScannersImageIsDeliveredWhole) {
    sim::Scanner& scanner = OpenScanner(kExtendedFamily);
    SetUser({{"auto_crop", 1}, {"auto_deskew", 1}});
    scanner.Load(1);
    ExpectSheets(ScanBatch({.mode = sim::ColorMode::Bitonal}), 1, 1);
}

TEST_P(BothFamiliesTest, HostTurnsThePageByThePolarAngle) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    SetUser({{"JPEG.Enable", 0}});
    for (const int turns : {1, 2, 3}) {
        // The angle is in hundredths of a degree, so 9000 is a quarter turn. Each pass scans one
        // sheet, which makes turns the sheet number as well as the expected rotation.
        SetUser({{"polar_rotate_angle", turns * 9000}});
        scanner.Load(1);
        const Batch batch = ScanBatch({.duplex = true});
        ASSERT_EQ(batch.sides.size(), 2);
        EXPECT_EQ(sim::Identify(batch.sides[0].picture), (sim::Identity{{turns, Front}, turns}));
        EXPECT_EQ(sim::Identify(batch.sides[1].picture), (sim::Identity{{turns, Back}, turns}));
    }
}

TEST_F(AdapterTest, ExtendedScannerTurnsEachSideItself) {
    sim::Scanner& scanner = OpenScanner(kExtendedFamily);
    // Here 2 is the code for 180 degrees, as in the rotation page's table, and the picture is
    // expected with 2 quarter turns. With 90 degrees the two numbers would differ, 4 against 1.
    SetUser({{"DriverLevelRotate.Front.Angle", 2}});
    scanner.Load(1);
    const Batch batch = ScanBatch({.duplex = true});
    ExpectSheets(batch, 1, 1);
    EXPECT_EQ(sim::Identify(batch.sides.at(0).picture), (sim::Identity{{1, Front}, 2}));
    EXPECT_EQ(m_host.front.Dword("ZyvScsi.HW.Rotation.Complete"), 1);
    EXPECT_EQ(m_host.back.Dword("ZyvScsi.HW.Rotation.Complete"), 0);
}

// Byte 3 tells this use of command 11 from others, such as the stop request, which has 0D there.
bool NamesAnImage(const sim::Exchange& command) { return BoardPacket(11)(command) && command.out[3] == 7; }

class RescanTest : public BothFamiliesTest {
protected:
    // Leaves the batch with the front of sheet 1 delivered and the log empty, so the tests see
    // just the commands of their own rescans.
    void SetUp() override {
        OpenScanner(GetParam()).Load(2);
        SetUser({{"JPEG.Enable", 0}});
        StartBatch({.duplex = true});
        ASSERT_EQ(NextSide(), 0);
        TheScanner().ClearLog();
    }
};
INSTANTIATE_TEST_SUITE_P(Adapter, RescanTest, testing::Values(kFujitsuFamily, kExtendedFamily));

TEST_P(RescanTest, DeliversTheSameSideIntoItsBagAndTheBatchGoesOn) {
    m_host.Current().Set("polar_rotate_angle", 18000);
    ASSERT_EQ(Rescan(), 0);
    EXPECT_EQ(sim::Identify(PictureIn(m_host.Current())), (sim::Identity{{1, Front}, 2}));
    // The last two bytes are a signed number with the low byte first, counting back from the
    // newest image: FE FF is -2, the front before its back, and FF FF below is -1, the back.
    EXPECT_THAT(TakeSent(NamesAnImage), ElementsAre(HexOf("06A00B 07FEFF")));
    m_host.Current().Set("polar_rotate_angle", 0);
    ASSERT_EQ(Rescan(), 0);

    ASSERT_EQ(NextSide(), 0);
    TheScanner().ClearLog();
    ASSERT_EQ(Rescan(), 0);
    EXPECT_EQ(sim::Identify(PictureIn(m_host.Current())), (sim::Identity{{1, Back}, 0}));
    EXPECT_THAT(TakeSent(NamesAnImage), ElementsAre(HexOf("06A00B 07FFFF")));

    EXPECT_EQ(ScanRemainingSides(), -37);
    // Two duplex sheets have 4 sides; the three rescans added no page.
    EXPECT_EQ(m_host.Pages().size(), 4);
    ExpectSheets(EndBatch(), 1, 2);
}

TEST_P(RescanTest, FailureLeavesTheDeliveredImageAlone) {
    const sim::Picture delivered = PictureIn(m_host.Current());
    m_host.Current().Set("polar_rotate_angle", 9000);

    // Each fault hits one command and is then used up, so the rescans fail in turn at the image
    // read and at naming the image. After the unit attention the rescan gives up, but the board is
    // set up again.
    TheScanner().Fail(sim::ImageRead(), sim::sense::kJam);
    EXPECT_EQ(Rescan(), -38);
    TheScanner().Fail(NamesAnImage, sim::sense::kJam);
    EXPECT_EQ(Rescan(), -609);
    TheScanner().Fail(NamesAnImage, sim::sense::kUnitAttention);
    EXPECT_EQ(Rescan(), -34);
    EXPECT_EQ(TheScanner().Board().warnings[11], 1) << "the board has its defaults again";

    TheScanner().ClearLog();
    // A changed field or scan mode is refused with a status of its own, and no command with opcode
    // 0x24 may have gone out since the log was cleared.
    ASSERT_EQ(SetField(1, 0), 0);
    EXPECT_EQ(Rescan(), -82);
    Configure({.duplex = true, .mode = sim::ColorMode::Color});
    EXPECT_EQ(Rescan(), -73);
    EXPECT_THAT(TheScanner().Log(sim::Opcode(0x24)), IsEmpty());

    // Compared with a copy taken before the first failure, since a successful rescan writes into
    // the current page's bag.
    EXPECT_TRUE(PictureIn(m_host.Current()) == delivered);
    EndBatch();
}

TEST_P(BothFamiliesTest, RescanOfAMultifeedFrontAsksForTheLastImage) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    SetUser({{"JPEG.Enable", 0}});
    scanner.Load(2);
    scanner.SetResult({1, Front}, {.multifeed = true});
    StartBatch({.duplex = true});
    ASSERT_EQ(NextSide(), 0);
    ASSERT_EQ(m_host.front.Dword("Trap.multifeed"), 1);
    TheScanner().ClearLog();
    ASSERT_EQ(Rescan(), 0);
    // No back follows it on the board.
    EXPECT_THAT(TakeSent(NamesAnImage), ElementsAre(HexOf("06A00B 07FFFF")));
    EXPECT_EQ(sim::Identify(PictureIn(m_host.Current())), (sim::Identity{{1, Front}, 0}));
    EndBatch();
}

TEST_F(AdapterTest, RescanBehindTheReadAheadDeliversTheHostsSide) {
    OpenScanner(kReadsAhead).Load(4);
    SetUser({{"JPEG.Enable", 0}});
    StartBatch({.duplex = true});
    // The scanner may already be ahead with later images, so a rescan that simply asked for the
    // newest could bring a later side.
    for (const sim::SideId id : {sim::SideId{1, Front}, {1, Back}, {2, Front}}) {
        ASSERT_EQ(NextSide(), 0);
        ASSERT_EQ(Rescan(), 0);
        EXPECT_EQ(sim::Identify(PictureIn(m_host.Current())), (sim::Identity{id, 0}));
    }
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 4);
}

class UnitAttentionTest : public AdapterTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Adapter, UnitAttentionTest,
                         testing::Values(kFujitsuFamily, kExtendedFamily, kReadsAhead));

TEST_P(UnitAttentionTest, InMidBatchCostsNoSheetAndTheBoardIsSetUpAgain) {
    sim::Scanner& scanner = OpenScanner(GetParam());
    SetUser({{"grayscale_LUT_brightness", 90}, {"grayscale_LUT_contrast", 200}});
    scanner.Load(3);
    scanner.RaiseAt(2, sim::sense::kUnitAttention);
    const Batch batch = ScanBatch({.duplex = true});
    EXPECT_EQ(batch.status, -37);
    ExpectSheets(batch, 1, 3);
    // The user's contrast of 200 and brightness of 90 are on the board after the interruption, so
    // it was set up again with the batch's values and not with defaults.
    EXPECT_THAT(scanner.Board().gamma, ElementsAre(testing::_, 200, 90));
    EXPECT_EQ(scanner.Board().warnings[11], 1);
}

TEST_F(AdapterTest, StopRequestGoesToTheBoardAndEndsTheBatchBetweenSheets) {
    sim::Scanner& scanner = OpenScanner(kFujitsuFamily);
    scanner.Load(3);
    StartBatch({.duplex = true});
    ASSERT_EQ(NextSide(), 0);
    scanner.ClearLog();
    ASSERT_EQ(Command(6), 0);
    // The back of sheet 1 still comes, then the batch ends with -52 and not with the -37 of a
    // batch that used up its sheets; sheets 2 and 3 are not delivered.
    EXPECT_EQ(ScanRemainingSides(), -52);
    EXPECT_THAT(TakeSent(), ElementsAre(HexOf("06A00B 0D0100")));
    ExpectSheets(EndBatch(), 1, 1);
}

}  // namespace
}  // namespace zyv
