// The Fujitsu commands that a plain batch does not use, and what the driver makes of the scanner's pages.
#include "fujitsu_fixture.h"
#include "support/scripted_dialogs.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Calls the driver's command methods directly and compares the bytes sent, the return values and
// the recorded assertions.
class FujitsuCommands : public FujitsuFixture {
protected:
    // Here the bytes count, not whether this model has the function.
    FujitsuCommands() { AllowViolations(); }
};

// The expected list has one entry for each call, in the order of the calls. The spaces in the hex
// strings just group the fields for reading.
TEST_F(FujitsuCommands, ModePagesAndVendorCommandsHaveTheirBytes) {
    PlainFujitsu& driver = OpenScanner();
    // Passed by reference to the mode select calls. The test does not look at it afterwards, since
    // the bytes on the wire are what counts here.
    int status = -1;
    sim::Bytes answer(32);
    driver.ModeSelectPage39(2, 7, status);
    driver.ModeSelectPage39(1, 3, status);
    driver.ModeSelectPage37(false, status);
    driver.ModeSelectPage3C(1, 2, 3);
    // The first argument picks the layout. With true, 0x12345 is cut to its low 16 bits and sent
    // as 2345 in a block of 4 bytes. With false it goes out whole as 00012345 in a block of 6.
    driver.SendVendorC1(true, 0, 0, 0x12345);
    driver.SendVendorC1(false, 1, 1, 0x12345);
    driver.SendDiagnostic(4);
    driver.SendDiagnostic(5);
    driver.ReceiveDiagnostic(answer);
    driver.SendData(sim::Bytes{1, 2}, 0xAE, 0x0400);
    // Both flags together name four windows, 00 01 80 81, and the length byte of the command is 04
    // to match. A plain duplex batch names just 00 and 80.
    driver.StartScan(true, true);

    // The length 0C is 12 bytes: 4 of header and 8 of page. The page's own length byte, 06, counts
    // what follows it.
    const char* modeSelect = "15 10 00 00 0C 00";
    EXPECT_THAT(TakeCommands(), testing::ElementsAreArray({
                                    Wire(modeSelect, "00000000 39 06 08 0000000000"),
                                    Wire(modeSelect, "00000000 39 06 B9 0000000000"),
                                    Wire(modeSelect, "00000000 37 06 80 0000000000"),
                                    Wire(modeSelect, "00000000 3C 06 80 00 80 000000"),
                                    Wire("C1 00 00 00 00 00 00 00 04 00", "80 00 2345"),
                                    Wire("C1 00 00 00 00 00 00 00 06 00", "00 E0 00012345"),
                                    Wire("1D 00 00 0010 00", "4745542C 46575F49442C 535441525420"),
                                    Wire("1D 00 00 0010 00", "4745542C 49425F49442C 535441525420"),
                                    Wire("1C 00 00 0010 00"),
                                    Wire("2A 00 AE 00 0004 000002 00", "0102"),
                                    Wire("1B 00 00 00 04 00", "00 01 80 81"),
                                }));
}

// On the back of a duplex sheet the commands that set up and feed a sheet have nothing left to do.
// They report success without sending anything, so callers can use the same sequence for both
// sides.
TEST_F(FujitsuCommands, FeederStateAndFeatureQueriesHoldCommandsBack) {
    PlainFujitsu& driver = OpenScanner();
    driver.SetFeederState(FeederState::DuplexBack);
    EXPECT_TRUE(driver.SendVendorC1(true, 0, 0, 1));
    // The empty window would be refused by SetWindow. It passes here because the feeder state is
    // looked at before the data.
    EXPECT_TRUE(driver.SetWindowChecked({}, true));
    EXPECT_TRUE(driver.ObjectPosition(true));
    EXPECT_TRUE(driver.StartScan(true, false));

    driver.SetFeatureMode(3);
    VendorPageF0 page;
    // Starts at a value other than 0, so the 0 expected below must have been written by the call.
    int query = -2;
    EXPECT_FALSE(driver.ReadVendorPageF0(page, query, true));
    EXPECT_EQ(query, 0);
    // In the same feature mode the direct read fails and the cached one succeeds, and neither of
    // them reaches the scanner.
    EXPECT_TRUE(driver.ReadVendorPageF0Cached(page, false));
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

// Seven refused calls leave five assertions. The window of 280 bytes and the gamma table of 257
// entries are turned down without one.
TEST_F(FujitsuCommands, UnusableArgumentsSendNothing) {
    PlainFujitsu& driver = OpenScanner();
    EXPECT_FALSE(driver.SetWindow({}, true));
    // The limit in the assertion works out at 280, so 281 is the first size to trip it. A size of
    // 280 gets past the assertion and is still refused, because no usable window goes with it.
    EXPECT_FALSE(driver.SetWindow({.WinDataSize = 281}, true));
    EXPECT_FALSE(driver.SetWindow({.WinDataSize = 280}, true));
    EXPECT_FALSE(driver.SendDiagnostic(0));
    EXPECT_FALSE(driver.ReceiveDiagnostic({}));
    EXPECT_FALSE(driver.GetHWData({}));
    EXPECT_FALSE(driver.DownloadGamma(nullptr, nullptr, nullptr, 257));
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_THAT(
        TakeAssertions(),
        ElementsAre("WindowData.WinDataSize",
                    "WindowData.WinDataSize <= WINDOW_DATA_MAX_SIZE * 2 + sizeof(SetWindowDataHeader)",
                    "NULL != pSendDiagData", "pRecvDiagData", "pGetHWData"));
}

// Four samples per pixel are asked for, but the block has room for three tables: 10 bytes of
// header and 3 * 256 of data make 778, whatever the number of entries.
TEST_F(FujitsuCommands, GammaHoldsThreeTablesAtMost) {
    PlainFujitsu& driver = OpenScanner();
    m_record.dwScanSamplesPerPixel = 4;
    // Two entries, 9 and 8, chosen to differ from the ramp 0, 1 that the driver puts in for a null
    // table.
    const std::uint8_t table[] = {9, 8};
    driver.DownloadGamma(nullptr, table, nullptr, 2);
    const sim::Bytes block = TheScanner().Log().at(0).out;
    ASSERT_EQ(block.size(), 778U);
    // The header ends after ten bytes. Then come 0001 for the first null table, 0908 for the given
    // one and 0001 for the third. The last two bytes would belong to a fourth table, and they stay
    // zero.
    EXPECT_EQ(sim::Hex(std::span(block).first(18)), HexOf("00000000 0002 0002 0000 0001 0908 0001 0000"));
}

// Rank 3 succeeds but leaves both outputs as the caller set them, so a caller must fill them
// beforehand. Rank 4 gives the same values as rank 0.
TEST_F(FujitsuCommands, JpegPresetsFollowTheRank) {
    PlainFujitsu& driver = OpenScanner();
    constexpr std::uint32_t kUntouched = 7;
    for (const auto& [rank, quality, yuv] :
         {std::tuple(0U, 65U, 64U), {1, 80, 64}, {2, 95, 64}, {3, kUntouched, kUntouched}, {4, 65, 64}}) {
        std::uint32_t gotQuality = kUntouched;
        std::uint32_t gotYuv = kUntouched;
        EXPECT_TRUE(driver.GetJpegPreset(rank, gotQuality, gotYuv));
        EXPECT_EQ(std::pair(gotQuality, gotYuv), std::pair(quality, yuv)) << rank;
    }
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(FujitsuCommands, MeasuredPaperSizeWinsOverTheWindow) {
    PlainFujitsu& driver = OpenScanner();
    // The reply is four big-endian words: 0x100, 0x200, 0 and 0x10004. The width comes from the
    // first word. The length comes from the last, which is preferred to the 0x200 in the second.
    TheScanner().Rewrite(sim::ReadOf(0x80), [](const sim::Exchange&, sim::Reply& reply) {
        reply = {{0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 4}};
    });
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    EXPECT_TRUE(driver.GetPhysicalSize(width, length));
    EXPECT_EQ(std::pair(width, length), std::pair(0x100U, 0x10004U));
}

using FujitsuModels = FujitsuFixture;

// Keeps the order of the ids, so the expected lists can be compared place by place. The numbers
// are cast to the enumeration without a check.
std::vector<std::uint32_t> CapabilitiesOf(PlainFujitsu& driver, std::initializer_list<int> ids) {
    std::vector<std::uint32_t> values;
    for (const int id : ids) values.push_back(driver.GetCapability(static_cast<Capability>(id)));
    return values;
}

// Changes bytes in pages D0h and F0h of the model and follows them into two places: the answers of
// GetCapability and the copies in the record. The second half changes the pages behind the
// driver's back and has it read them again.
TEST_F(FujitsuModels, CapabilitiesFollowTheScannersPages) {
    sim::Model model = sim::ModelNamed("FUJITSU fi-5650C");
    model.pageD0[26] = 0x20;
    model.pageF0[18] = 0x21;
    model.pageF0[19] = 0x50;
    model.pageF0[28] = 0x82;
    model.pageF0[32] = 0x99;
    model.pageF0[90] = 0x08;
    model.pageF0[92] = 0x20;
    model.pageF0[93] = 0x22;
    PlainFujitsu& driver = OpenScanner(model);
    // A reference, not a copy, so the later checks see what the second reading of the pages has
    // put into the record.
    const CapabilityCopies& offered = m_record.caps;

    EXPECT_THAT(CapabilitiesOf(driver, {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 25}),
                ElementsAre(0, 1, 1, 0xE0, 0x80, 1, 1, 0xC0, 7, 33, 1, 1));
    EXPECT_EQ(m_record.bReprocessCapable, 1U);
    EXPECT_THAT((std::array{offered.dwScanDPI, offered.dwfScanDPIBitonal, offered.dwfScanDPIColor}),
                testing::Each(0x6AU));
    EXPECT_THAT((std::array{offered.dwBitsPerSample, offered.dwSamplesPerPixel, offered.dwfScanColorMode}),
                ElementsAre(5, 3, 5));
    EXPECT_EQ(offered.wScanPaperSource, 2);
    EXPECT_EQ(offered.bScanDuplex, 2U);

    // Choosing the properties sheet asks again: now a grey flatbed with one endorser and no page D0h.
    TheScanner().Fail(sim::CdbStartsWith({0x12, 0x01, 0xD0}), sim::sense::kInvalidCdbField);
    // These are offsets 28, 32 and 90 again, as set in the model above, but changed in the reply
    // because the scanner is already open.
    TheScanner().Rewrite(sim::CdbStartsWith({0x12, 0x01, 0xF0}), [](const sim::Exchange&, sim::Reply& reply) {
        reply.data.at(28) = 0x08;
        reply.data.at(32) = 0x48;
        reply.data.at(90) = 0;
    });
    // Selecting the sheet has to succeed although page D0h is refused. That page may be absent,
    // while a failure of page F0h makes the same call fail.
    ASSERT_EQ(SetField(0x800A, 5), 0);
    EXPECT_THAT(CapabilitiesOf(driver, {6, 7, 10, 11, 12, 13, 25}), ElementsAre(0, 0, 0, 5, 43, 0, 0));
    EXPECT_THAT((std::array{offered.dwBitsPerSample, offered.dwSamplesPerPixel, offered.dwfScanColorMode}),
                ElementsAre(4, 1, 2));
    EXPECT_EQ(offered.wScanPaperSource, 1);
    EXPECT_EQ(offered.bScanDuplex, 1U);

    int status = -1;
    // The refusals must follow the new pages as well: a driver that kept its first answers would
    // still send these settings.
    EXPECT_FALSE(driver.ModeSelectPage39(1, 1, status));
    EXPECT_FALSE(driver.SetCompression(0x80));
    EXPECT_FALSE(driver.SetCompressionMode(0x40));
    EXPECT_FALSE(driver.SetJpegQuality(50));
}

// Choosing dialog 2 or 3 costs no command and dialog 1 is refused. Dialog 5 alone of those tried
// here reads both vendor pages again.
TEST_F(FujitsuModels, OnlyItsOwnDialogsCanBeChosen) {
    OpenScanner();
    EXPECT_EQ(SetField(0x800A, 2), 0);
    EXPECT_EQ(SetField(0x800A, 3), 0);
    EXPECT_EQ(SetField(0x800A, 1), -33);
    EXPECT_EQ(Field(0x800A), 1U);
    EXPECT_THAT(TakeCommands(), IsEmpty());

    // The properties sheet shows what the scanner says now.
    ASSERT_EQ(SetField(0x800A, 5), 0);
    EXPECT_THAT(TakeCommands(), ElementsAre(Wire("12 01 D0 00 40 00"), Wire("12 01 F0 00 62 00")));
    // Without page F0h there is nothing current to show, so the choice itself fails, before any
    // dialog is opened.
    TheScanner().Fail(sim::CdbStartsWith({0x12, 0x01, 0xF0}), sim::sense::kInvalidCdbField);
    EXPECT_EQ(SetField(0x800A, 5), -42);
}

// The scripted answer is "cancelled" for both dialogs. It turns into -52 for the sheet behind
// value 5 and is ignored for the one behind value 3.
TEST_F(FujitsuModels, DialogFiveIsThePropertiesSheet) {
    OpenScanner();
    ScriptedDialogs dialogs;
    dialogs.m_answer = DialogResult::Cancelled;
    ASSERT_EQ(SetField(0x800A, 5), 0);
    EXPECT_EQ(Send(0x100A), -52);
    ASSERT_EQ(SetField(0x800A, 3), 0);
    EXPECT_EQ(Send(0x100A), 0) << "the about dialog cannot be cancelled";
}

TEST_F(FujitsuModels, ItsTableEndsWithTheImageProcessingFields) {
    // The driver is a temporary and gone after this statement. The table and the defaults checked
    // below are reached through the record.
    ASSERT_EQ(PlainFujitsu(&m_record).Initialize(), 0);
    const auto fields = rig::host::TableFields(m_record.hTable);
    // Taking the last 16 elements of a shorter span would be undefined, so this check has to stop
    // the test first. Being more than 16 also shows that other fields come before these.
    ASSERT_GT(fields.size(), 16U);
    std::vector<std::uint32_t> ids;
    for (const auto& field : std::span(fields).last(16)) ids.push_back(field.id);
    EXPECT_THAT(ids, ElementsAre(1036, 1041, 1028, 1029, 1042, 1032, 1033, 1031, 1030, 1034, 1035, 1037, 1038,
                                 1039, 1040, 1027));
    EXPECT_THAT((std::array{m_record.uIpcStandardDynamic, m_record.bIpcNoiseRemoval, m_record.bIpcMirror,
                            m_record.dwfIpcNoiseRemovalSize, m_record.dwfIpcThresholdingType}),
                ElementsAre(4, 1, 0, 2, 1));
}

// One driver is matched against several products in turn, so a limit or board feature left over
// from the product before would show up in the next row.
TEST_F(FujitsuModels, LimitsAndBoardFeatureDependOnTheModel) {
    auto& driver = OpenScanner<FujitsuWithBoard<SourceQMD>>();
    Configure({});
    struct Case {
        const char* product;
        // The limits 33 and 40 are whole numbers that a float holds exactly, so they can be
        // compared for equality.
        float longPaper;
        bool boardFeature;
    };
    for (const Case& row : {Case{"Fi-4990C", 33, true},
                            {"E-Fi-4990C", 40, true},
                            {"M4097D", 40, false},
                            {"fi-4750C", 40, false},
                            {"FI-6770A", 33, true}}) {
        ASSERT_TRUE(driver.MatchProduct(row.product));
        EXPECT_EQ(driver.GetMaxLongDocLength(true), row.longPaper) << row.product;
        EXPECT_EQ(driver.IsBoardFeatureAvailable(), row.boardFeature) << row.product;
    }

    // The driver is still matched to the last row, FI-6770A, which has the board feature. What
    // turns it off from here on is therefore the setting and not the model.
    EXPECT_FALSE(driver.SetCompression(0x40));
    ASSERT_TRUE(driver.SetCompression(0x80));
    EXPECT_FALSE(driver.IsBoardFeatureAvailable());
    // Compression is taken back first, so that the multibit flag alone accounts for the last
    // refusal.
    ASSERT_TRUE(driver.SetCompression(0));
    m_record.bMultibitForBitonal2 = 1;
    EXPECT_FALSE(driver.IsBoardFeatureAvailable());
}

TEST_F(FujitsuModels, JpegQualityBecomesOneOfSevenLevels) {
    PlainFujitsu& driver = OpenScanner();
    // A refused quality keeps the level.
    for (const auto& [quality, level] : {std::pair(14U, 1), {15, 2}, {85, 6}, {0, 6}, {101, 6}, {100, 7}}) {
        EXPECT_EQ(driver.SetJpegQuality(quality), quality >= 1 && quality <= 100);
        // A new window for each row, so the level found in it comes from the driver and not from
        // the row before.
        WindowData window;
        driver.InitWindowData(window);
        // The level is byte 33 of the window descriptor, which starts after the 8 byte header.
        ASSERT_EQ(driver.FillVendorWindowArea(window), 0);
        EXPECT_EQ(window.bytes[8 + 33], level) << quality;
    }
}

}  // namespace
}  // namespace zyv
