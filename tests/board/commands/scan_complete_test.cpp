// The results of a side: from the board's record, or from an extended scanner's own.
#include "board/commands/scan_complete.h"

#include <algorithm>

#include "board/owner_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What a getter answers; nothing when it has no value, and then it must leave its output alone.
template <class... Parameters, class... Arguments>
std::optional<std::int64_t> Ask(CMD_ScanComplR& command,
                                bool (CMD_ScanComplR::*getter)(std::uint32_t&, Parameters...),
                                Arguments... arguments) {
    // A getter may return true without writing, and Ask then hands back this very number: 0xABCD
    // is what the family 0 case below expects from IsGrayAutoBalanceIncomplete.
    constexpr std::uint32_t kUntouched = 0xABCD;
    std::uint32_t value = kUntouched;
    // The signed cast lets angles and differences come out negative: 0xFFFFFFFE is reported as -2.
    if ((command.*getter)(value, arguments...)) return static_cast<std::int32_t>(value);
    EXPECT_EQ(value, kUntouched);
    return std::nullopt;
}

using R = CMD_ScanComplR;

// A board owner with no extended driver, whose reads of type 0x70 are answered from m_bytes. A
// test edits the bytes and then asks; the command fetches the record when it holds no complete
// one, keeps it, and decodes later answers from the kept copy.
class BoardRecord : public OwnerFixture {
protected:
    BoardRecord() {
        // The handler looks at m_bytes during each read, so bytes changed after construction are
        // seen by the next one.
        TheScanner().Rewrite(sim::ReadOf(0x70),
                             [this](const sim::Exchange&, sim::Reply& reply) { reply.data = m_bytes; });
        // Byte 2 decides what becomes of the record: 3 lets it be kept, 0 has it read again for
        // the next question, and 0xD2 makes ReadRecord fail.
        Put(0, {98, 0xA1, 3});
    }

    // New bytes alone change nothing while a record is kept, so ClearRecord forces the next getter
    // to read. The copy checks no bounds: at plus the length must stay within 98, which 37 + 61
    // just reaches.
    void Put(std::size_t at, const sim::Bytes& bytes) {
        std::ranges::copy(bytes, m_bytes.begin() + static_cast<std::ptrdiff_t>(at));
        m_command.ClearRecord();
    }

    sim::Bytes m_bytes = sim::Bytes(98);
    CMD_ScanComplR m_command{OpenFujitsu()};
};

TEST_F(BoardRecord, DecodesIntoEveryResultWithOneRead) {
    // Words are stored low byte first: 34 12 is the front side's 0x1234, while 0x0010 and 0x0320
    // become the high and low halves of the scan range 0x00100320.
    Put(7, {0x34, 0x12, 0x10, 0x00, 0x20, 0x03});
    // Bytes 17 and 18 hold the skew: 0x0800 is 2048, and 2048 * 4500 / 4095 = 2250.5 is cut to
    // 2250. Byte 19 is a share of 255, so 0x80 gives 50 percent. Bit 0 of byte 20 is clear in
    // 0xFE, which means a valid detection. Then come contrast and brightness, front before back.
    Put(17, {0x00, 0x08, 0x80, 0xFE, 0xEE, 11, 12, 13, 14, 0x8B, 0x78, 0x56, 0xEE, 77, 88, 0xEE});
    // The page index is the stored 0x01000005 less the argument: 1 gives 0x01000004, and
    // 0x01000007 gives -2. The text starts at byte 37 and stops at the zero, so the 'x' is left
    // out.
    Put(33, {0x05, 0x00, 0x00, 0x01, 'A', 'b', '7', 0, 'x'});
    const std::uint32_t image = rig::host::MakeImage({.width = 8, .height = 3, .bytes = sim::Bytes(24)});

    // IsRecordComplete just reports on the record held and sends no read; it is IsDetectionValid
    // that fetches one.
    EXPECT_FALSE(m_command.IsRecordComplete());
    EXPECT_TRUE(m_command.IsDetectionValid());
    EXPECT_TRUE(m_command.IsRecordComplete());
    EXPECT_TRUE(m_command.HasSkewAngle());
    EXPECT_TRUE(m_command.IsAutoCropComplete(false));
    EXPECT_FALSE(m_command.IsAutoCropComplete(true));
    EXPECT_EQ(Ask(m_command, &R::GetSkewAngle, Side::Front), 2250);
    // For a board the document's size comes from the host's image, here 8 by 3, and not from the
    // record; handle 0 therefore has no answer.
    EXPECT_EQ(Ask(m_command, &R::GetDocumentWidth, Side::Front, image), 8);
    EXPECT_EQ(Ask(m_command, &R::GetDocumentHeight, Side::Back, image), 3);
    EXPECT_EQ(Ask(m_command, &R::GetDocumentWidth, Side::Front, 0U), std::nullopt);
    EXPECT_EQ(Ask(m_command, &R::GetFoldedCorner, Side::Front), 50);
    EXPECT_EQ(Ask(m_command, &R::GetDetectedContrast, Side::Front), 11);
    EXPECT_EQ(Ask(m_command, &R::GetDetectedBrightness, Side::Front), 12);
    EXPECT_EQ(Ask(m_command, &R::GetDetectedContrast, Side::Back), 13);
    EXPECT_EQ(Ask(m_command, &R::GetDetectedBrightness, Side::Back), 14);
    EXPECT_EQ(Ask(m_command, &R::GetSideWord, Side::Front), 0x1234);
    EXPECT_EQ(Ask(m_command, &R::GetSideWord, Side::Back), 0x5678);
    EXPECT_EQ(Ask(m_command, &R::GetScanRange), 0x00100320);
    EXPECT_EQ(Ask(m_command, &R::GetPageIndex, 1U), 0x01000004);
    EXPECT_EQ(Ask(m_command, &R::GetPageIndex, 0x01000007U), -2);
    EXPECT_EQ(Ask(m_command, &R::GetColorConfidence), 77);
    EXPECT_EQ(Ask(m_command, &R::GetResultByte31), 88);
    EXPECT_EQ(Ask(m_command, &R::IsColorDetected), 1);
    EXPECT_EQ(Ask(m_command, &R::GetRotationResult), 2);
    std::string text;
    EXPECT_TRUE(m_command.GetEndorserText(text));
    EXPECT_EQ(text, "Ab7");

    // All the questions above share one read of 0x62 = 98 bytes.
    EXPECT_THAT(TakeCommands(), ElementsAre(Wire("28 00 70 00 0000 000062 00")));
    rig::host::DiscardImage(image);
}

TEST_F(BoardRecord, ConvertsItsExtremes) {
    Put(26, {0x01});
    // 0xF001 is -4095 as a signed word, and 4095 units correspond to 4500.
    Put(17, {0x01, 0xF0});
    EXPECT_EQ(Ask(m_command, &R::GetSkewAngle, Side::Front), -4500);
    // 0x8000 means "no skew" to HasSkewAngle, yet GetSkewAngle still converts it: -32768 * 4500 /
    // 4095 = -36008.8, cut toward zero.
    Put(17, {0x00, 0x80});
    EXPECT_FALSE(m_command.HasSkewAngle());
    EXPECT_EQ(Ask(m_command, &R::GetSkewAngle, Side::Front), -36008);

    // The percentage is rounded to the nearest: 1 is 0.39 and gives 0, 2 is 0.78 and gives 1, 32
    // is 12.55 and gives 13.
    for (const auto& [byte, percent] : {std::pair<std::uint8_t, int>{1, 0}, {2, 1}, {32, 13}, {255, 100}}) {
        Put(19, {byte});
        EXPECT_EQ(Ask(m_command, &R::GetFoldedCorner, Side::Front), percent);
    }

    Put(20, {0x01});
    EXPECT_FALSE(m_command.IsDetectionValid());

    // The text fills the record to its last byte with no closing zero, so the record's end has to
    // stop it.
    Put(37, sim::Bytes(61, 'x'));
    std::string text;
    EXPECT_TRUE(m_command.GetEndorserText(text));
    EXPECT_EQ(text, std::string(61, 'x'));
}

TEST_F(BoardRecord, TellsOnlyOfTheSidesThatItNames) {
    Put(26, {0x01});
    for (const auto getter : {&R::GetSkewAngle, &R::GetFoldedCorner, &R::GetDetectedBrightness,
                              &R::GetDetectedContrast, &R::GetSideWord}) {
        // A zero byte is a real answer of 0 for the side that byte 26 names; for the other side
        // the getter must refuse.
        EXPECT_EQ(Ask(m_command, getter, Side::Front), 0);
        EXPECT_EQ(Ask(m_command, getter, Side::Back), std::nullopt);
    }
}

TEST_F(BoardRecord, APlainStatusCountsAsReadButIsAskedForAgain) {
    Put(0, {0x03, 0xA1, 0x00});
    EXPECT_TRUE(m_command.ReadRecord());
    EXPECT_FALSE(m_command.IsRecordComplete());
    EXPECT_TRUE(m_command.HasSkewAngle());
    EXPECT_EQ(Ask(m_command, &R::GetSkewAngle, Side::Front), std::nullopt);
    // ReadRecord, HasSkewAngle and GetSkewAngle cost one read each, IsRecordComplete none.
    EXPECT_EQ(TakeCommands().size(), 3U);
}

TEST_F(BoardRecord, AFailedReadLeavesNoOldResults) {
    ASSERT_TRUE(m_command.ReadRecord());
    // The byte is changed without Put, so the good record is still held here and ReadRecord itself
    // has to drop it.
    m_bytes[2] = 0xD2;
    EXPECT_FALSE(m_command.ReadRecord());
    EXPECT_FALSE(m_command.IsDetectionValid());

    m_bytes[2] = 3;
    ASSERT_TRUE(m_command.ReadRecord());
    TheScanner().ClearFaults();
    TheScanner().Fail(sim::ReadOf(0x70), sim::sense::kInvalidCdbField, 2);
    EXPECT_FALSE(m_command.ReadRecord());
    EXPECT_EQ(Ask(m_command, &R::GetScanRange), std::nullopt);
}

TEST_F(BoardRecord, HasNothingOfWhatOnlyAScannerKnows) {
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Enable", 1);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Delete", 1);
    m_host.ui.Set("EA.page.index.enable", 0x8C);
    for (const int family : {0, 3}) {
        // The host settings above would allow patch answers, and they must still be absent both
        // without the feature (0) and with it (3).
        m_command.InitFeatureCodes(family);
        for (const auto getter :
             {&R::GetUpperLeftX, &R::GetUpperLeftY, &R::IsDeleteImage, &R::IsPatchCodeDetected}) {
            EXPECT_EQ(Ask(m_command, getter, Side::Front), std::nullopt);
        }
        EXPECT_EQ(Ask(m_command, &R::GetImageId), std::nullopt);
        EXPECT_EQ(Ask(m_command, &R::GetOutputColorFormat), std::nullopt);
        EXPECT_EQ(Ask(m_command, &R::GetOrientationResult), 0);
        // Family 0 succeeds without touching the output, which shows as Ask's marker; family 3
        // writes 0.
        EXPECT_EQ(Ask(m_command, &R::IsGrayAutoBalanceIncomplete), family == 0 ? 0xABCD : 0);
        ConstBytes profile;
        EXPECT_FALSE(m_command.ReadCameraIccProfile(profile, Side::Front));
    }
    // The feature is listed, and yet there is no extended driver to ask.
    EXPECT_FALSE(m_command.ReadRecord());
    EXPECT_EQ(Ask(m_command, &R::GetScanRange), std::nullopt);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

// An extended scanner that has delivered the front side of one page with known results. The
// getters answer from what the driver keeps, so the tests can demand that no command is sent.
class ScannerRecord : public OwnerFixture {
protected:
    ScannerRecord() {
        TheScanner().Load(1);
        TheScanner().SetResult({1, sim::Side::Front}, {.skew = -72,
                                                       .left = 8,
                                                       .top = 4,
                                                       .width = 64,
                                                       .height = 40,
                                                       .brightness = 12,
                                                       .contrast = 11,
                                                       .colorDetected = true,
                                                       .colorConfidence = 255,
                                                       .orientation = 51,
                                                       .patchCode = 7});
        Configure({});
        BeginBatch();
        // A constructor can't use ASSERT_EQ, because that macro returns from the function; a
        // failed start is recorded and the set-up goes on.
        EXPECT_EQ(Start(), 0);
        EXPECT_EQ(NextSide(), 0);
        // The adapter's part at the end of a side.
        EXPECT_TRUE(m_command.ReadRecord());
        ScanResult result;
        // The && keeps a result that was not saved from being restored.
        EXPECT_TRUE(m_owner.SaveScanResult(result) && m_owner.RestoreScanResult(result));
        TheScanner().ClearLog();
    }

    // Must stay ahead of m_command, which is built from it: members are initialised in the order
    // of declaration.
    ExtendedDriver& m_owner = OpenExtended();
    CMD_ScanComplR m_command{m_owner};
};

TEST_F(ScannerRecord, AnswersInTheBoardsPlace) {
    EXPECT_TRUE(m_command.IsDetectionValid());
    EXPECT_TRUE(m_command.HasSkewAngle());
    EXPECT_TRUE(m_command.IsAutoCropComplete(true));
    EXPECT_EQ(Ask(m_command, &R::GetSkewAngle, Side::Front), -100);
    EXPECT_EQ(Ask(m_command, &R::GetSkewAngle, Side::Back), std::nullopt);
    // Handle 0 is enough here, since the size is part of the scanner's result.
    EXPECT_EQ(Ask(m_command, &R::GetDocumentWidth, Side::Front, 0U), 64);
    EXPECT_EQ(Ask(m_command, &R::GetDocumentHeight, Side::Front, 0U), 40);
    EXPECT_EQ(Ask(m_command, &R::GetUpperLeftX, Side::Front), 8);
    EXPECT_EQ(Ask(m_command, &R::GetUpperLeftY, Side::Front), 4);
    EXPECT_EQ(Ask(m_command, &R::GetFoldedCorner, Side::Front), std::nullopt);
    EXPECT_EQ(Ask(m_command, &R::GetDetectedBrightness, Side::Front), 12);
    EXPECT_EQ(Ask(m_command, &R::GetDetectedContrast, Side::Front), 11);
    // The high half is the left edge, 8; the low half 0x48 is 72, the left edge plus the width of
    // 64.
    EXPECT_EQ(Ask(m_command, &R::GetScanRange), 0x00080048);
    // The scanner's 0 to 255 becomes a percentage: the confidence 255 gives 100, and the
    // orientation 51 gives 20 on the next line, though GetOrientationResult returns it as 51.
    EXPECT_EQ(Ask(m_command, &R::GetColorConfidence), 100);
    EXPECT_EQ(Ask(m_command, &R::GetResultByte31), 20);
    EXPECT_EQ(Ask(m_command, &R::IsColorDetected), 1);
    EXPECT_EQ(Ask(m_command, &R::GetPageIndex, 5U), 0);

    // These are the bits that the settings write to byte 27: 0x40 for orientation detection and
    // 0x02 for a front rotation of 4.
    m_owner.m_vendorBlock.bytes[27] = 0x42;
    EXPECT_EQ(Ask(m_command, &R::GetRotationResult), 1);
    EXPECT_EQ(Ask(m_command, &R::GetOrientationResult), 51);

    m_host.ui.Set("VURO.Active.Operating.Mode", 2);
    EXPECT_EQ(Ask(m_command, &R::IsGrayAutoBalanceIncomplete), 1);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(ScannerRecord, PatchesCountOnlyWhenTheUserAskedForThem) {
    EXPECT_EQ(Ask(m_command, &R::IsPatchCodeDetected, Side::Front), std::nullopt);
    for (const std::uint32_t mode : {0x84, 0x88}) {
        m_host.ui.Set("EA.page.index.enable", mode);
        EXPECT_EQ(Ask(m_command, &R::IsPatchCodeDetected, Side::Front), 7);
    }

    // Deleting needs both switches, so Enable alone gives no answer; Zyvan.Rapida.Present then
    // withdraws the answer although both are still set.
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Enable", 1);
    EXPECT_EQ(Ask(m_command, &R::IsDeleteImage, Side::Front), std::nullopt);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Delete", 1);
    EXPECT_EQ(Ask(m_command, &R::IsDeleteImage, Side::Front), 1);
    m_host.ui.Set("Zyvan.Rapida.Present", 1);
    EXPECT_EQ(Ask(m_command, &R::IsDeleteImage, Side::Front), std::nullopt);
}

TEST_F(ScannerRecord, OnlyAnUndecidedCommandLooksAtItOrClearsIt) {
    // The fixture has already used m_command, so it neither reports the driver's result nor
    // removes it. A fresh command does both, and its clearing is seen by the next one because the
    // result lives in the owner.
    EXPECT_FALSE(m_command.IsRecordComplete());
    m_command.ClearRecord();
    EXPECT_TRUE(CMD_ScanComplR(m_owner).IsRecordComplete());
    CMD_ScanComplR(m_owner).ClearRecord();
    EXPECT_FALSE(CMD_ScanComplR(m_owner).IsRecordComplete());
}

}  // namespace
}  // namespace zyv
