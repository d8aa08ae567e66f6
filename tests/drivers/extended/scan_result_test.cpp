// The scanner's result record of a side: how it is read, and the answers taken from it.
#include "drivers/extended/recording_driver.h"

namespace zyv {
namespace {

// Exercises the getters that answer from the scanner's result record and the rules for reading
// that record. The fixture keeps its own copy in m_result, and every Put hands the whole copy to
// the driver, so a getter sees the change at once. Offer instead queues the copy as a reply, which
// the driver gets only by sending a read.
class ScanResultTest : public RecordingFixture {
protected:
    // The four letters and the 0 after them form the tag, and a record without it is not taken as
    // it stands. Tests that write past byte 4 keep it intact.
    ScanResultTest() { Put(0, {'Z', 'Y', 'V', 'I', 0}); }

    // Changes the current record.
    void Put(std::size_t at, const sim::Bytes& bytes) {
        std::ranges::copy(bytes, &m_result[at]);
        m_driver.RestoreScanResult(m_result);
    }
    void PutWord(std::size_t at, int value) {
        Put(at, {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
    }
    // The scanner answers with the record as it is now.
    void Offer() { m_driver.answers.emplace_back(m_result.begin(), m_result.end()); }

    ScanResult m_result{};
};

// Byte 7 is 0x80, so the record belongs to the back and a front question gets no answer. A left
// edge of -2 is answered as 0, while the top edge of -3 keeps its sign. The height at byte 27,
// 0x0D00 or 3328, gives way to the 3300 at byte 23.
TEST_F(ScanResultTest, AnswersComeFromTheCurrentRecordWithoutWaiting) {
    Put(7, {0x80, 42, 0, 0, 0x84, 0, 0xC0});
    Put(17, {0xFF, 0xFE, 0xFF, 0xFD, 0x09, 0xF6, 0x0C, 0xE4, 0x09, 0x00, 0x0D, 0x00});
    Put(51, {11, 22, 255, 128, 0x01, 0x02, 0x03, 0x04});

    EXPECT_TRUE(m_driver.HasSkewResult() && m_driver.IsSizeDetectionComplete());
    EXPECT_EQ(Ask(&Driver::GetUpperLeftX, Side::Back), 0u);
    EXPECT_EQ(Ask(&Driver::GetUpperLeftY, Side::Back), 0xFFFFFFFDu);
    EXPECT_EQ(Ask(&Driver::GetDocumentWidth, Side::Back), 0x0900u);
    EXPECT_EQ(Ask(&Driver::GetDocumentHeight, Side::Back), 3300u);
    EXPECT_EQ(Ask(&Driver::GetDetectedContrast, Side::Back), 11u);
    EXPECT_EQ(Ask(&Driver::GetDetectedBrightness, Side::Back), 22u);
    // Levels of 0 to 255 are answered as percentages, rounded down: 255 gives 100 and 128 gives
    // 50.
    EXPECT_EQ(Ask(&Driver::GetColorConfidence), 100u);
    EXPECT_EQ(Ask(&Driver::GetResultByte31), 50u);
    EXPECT_EQ(Ask(&Driver::GetDetectedColor), 1u);
    EXPECT_EQ(Ask(&Driver::GetImageId), 42u);
    EXPECT_EQ(Ask(&Driver::GetPageIndex, nullptr), 0x01020304u);
    EXPECT_EQ(Ask(&Driver::GetDocumentWidth, Side::Front), std::nullopt);

    // Without bit 0x40 the measured width at byte 25 no longer counts, and the 2550 at byte 21 is
    // used.
    Put(13, {0x80});
    EXPECT_EQ(Ask(&Driver::GetDocumentWidth, Side::Back), 2550u);
    EXPECT_EQ(Ask(&Driver::GetResultSize), 2550u);
    EXPECT_EQ(TakeTraffic(), Lines{});
    EXPECT_EQ(m_driver.waits, 0);
}

TEST_F(ScanResultTest, SkewIsInHundredthsOfADegree) {
    // The word is a tangent scaled by 4095, and the angle is cut toward zero, not rounded. 4095 is
    // a slope of 1, thus 4500, while 143 comes to 199.999 and gives 199.
    for (const auto& [tangent, angle] :
         {std::pair{-4095, -4500}, {4095, 4500}, {0, 0}, {143, 199}, {-410, -571}}) {
        PutWord(35, tangent);
        EXPECT_EQ(Ask(&Driver::GetSkewAngle, Side::Front), static_cast<std::uint32_t>(angle)) << tangent;
    }
}

TEST_F(ScanResultTest, ScanRangeStaysWithinTheImage) {
    Put(13, {0xC0});
    PutWord(21, 2550);
    // The answer packs the first column into the high half and the end column into the low half. A
    // range that runs over the right edge is moved, not cut: 600 + 2000 passes 2550, so it starts
    // at 550. A width above 2550 is limited first.
    const int cases[][4] = {
        {100, 2000, 100, 2100}, {-5, 2000, 0, 2000}, {600, 2000, 550, 2550}, {100, 3000, 0, 2550}};
    for (const auto& [left, width, first, end] : cases) {
        PutWord(17, left);
        PutWord(25, width);
        EXPECT_EQ(Ask(&Driver::GetResultSize), static_cast<std::uint32_t>(first << 16 | end)) << left;
    }
}

TEST_F(ScanResultTest, OnlySomePatchCodesToggle) {
    // A code in byte 16 means nothing until bit 0x40 of byte 12 is set.
    Put(16, {4});
    EXPECT_EQ(Ask(&Driver::IsTogglePatchDelete, Side::Front), std::nullopt);
    Put(12, {0x40});
    EXPECT_EQ(Ask(&Driver::GetDetectedPatchCode, Side::Back), std::nullopt);

    std::vector<int> toggling;
    for (std::uint8_t code = 1; code <= 10; ++code) {
        Put(16, {code});
        EXPECT_EQ(Ask(&Driver::GetDetectedPatchCode, Side::Front), code);
        if (Ask(&Driver::IsTogglePatchDelete, Side::Front) == 1u) toggling.push_back(code);
    }
    EXPECT_EQ(toggling, (std::vector{4, 7, 8, 9}));
}

TEST_F(ScanResultTest, AnswersThatDependOnWhatWasAskedFor) {
    Put(54, {3});
    // 0x48 includes 0x08, a bit of the back side only, so the rotation counts as complete just
    // when the host's current side is the back. The orientation answer needs capability 27 as well
    // as the result in byte 54.
    m_driver.m_vendorBlock.bytes[27] = 0x48;
    m_driver.Allow({26, 16});
    EXPECT_EQ(Ask(&Driver::IsOrientationComplete), 0u);
    m_driver.Allow({27});
    EXPECT_EQ(Ask(&Driver::IsOrientationComplete), 3u);

    EXPECT_EQ(Ask(&Driver::IsHwRotationComplete), 0u);
    m_host.SetCurrentSide(rig::host::Side::Back);
    EXPECT_EQ(Ask(&Driver::IsHwRotationComplete), 1u);

    ScanAs(8, 3);
    EXPECT_TRUE(m_driver.IsAutoCropComplete());
    m_driver.m_vendorBlock.bytes[2] = 0x08;
    EXPECT_FALSE(m_driver.IsAutoCropComplete());

    m_host.ui.Set("output_image_color_format", 2);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Enable", 1);
    m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", 1);
    EXPECT_EQ(Ask(&Driver::GetOutputColorFormat), std::nullopt);
    m_record.bScanBatch = 1;
    EXPECT_EQ(Ask(&Driver::GetOutputColorFormat), 2u);
    Put(9, {129});
    EXPECT_EQ(Ask(&Driver::GetOutputColorFormat), 3u);
}

TEST_F(ScanResultTest, ReadAsksForTheSideAndLengthOfTheMake) {
    // Each call queues one record, reads it and returns the command sent, which shows the side and
    // the length asked for.
    const auto read = [&](const char* make) {
        SetMake(make);
        Offer();
        EXPECT_TRUE(m_driver.ReadScanResult());
        return TakeTraffic().at(0);
    };
    EXPECT_EQ(read("BBH"), "010000 read 170");
    EXPECT_EQ(read("KODAK"), "010000 read 158");
    m_driver.SetFeederState(FeederState::DuplexBack);
    EXPECT_EQ(read("Canon"), "010080 read 158");
    // On a rescan the side goes back to 00 although the feeder still stands at the back, and
    // capability 12 with 72 brings the longer record.
    m_driver.Give(12, 72);
    m_record.bRescan = 1;
    EXPECT_EQ(read("Canon"), "010000 read 170");
}

TEST_F(ScanResultTest, UntaggedRecordIsReadAgainButStillAnswers) {
    Put(8, {7});
    Offer();
    // The 1 in byte 4 breaks the tag. The getter therefore sends a read, yet answers 9 from the
    // record in hand and not 7 from the reply.
    Put(4, {1, 0, 0, 0, 9});
    EXPECT_EQ(Ask(&Driver::GetImageId), 9u);
    Offer();
    EXPECT_EQ(Ask(&Driver::GetImageId), std::nullopt);
    EXPECT_EQ(Ask(&Driver::GetImageId), std::nullopt);
    EXPECT_EQ(TakeTraffic().size(), 3u);
}

TEST_F(ScanResultTest, GetterLeavesTheLatestRecordToARunningThread) {
    Offer();
    ASSERT_TRUE(m_driver.ReadScanResult());
    TakeTraffic();
    m_driver.ClearScanResult();

    // With a thread that does not park, the getter neither sends a read nor takes over the record
    // that was read before. That record must still be there for SaveScanResult.
    m_driver.threadParks = false;
    EXPECT_EQ(Ask(&Driver::GetImageId), std::nullopt);
    EXPECT_EQ(TakeTraffic(), Lines{});
    ScanResult latest{};
    m_driver.SaveScanResult(latest);
    EXPECT_EQ(latest, m_result);
}

TEST_F(ScanResultTest, AnnotationOfTheOrientationPassOutlivesItsRecord) {
    Put(58, {17});
    Put(97, {'B', 'o', 'x'});
    std::string text = "?";
    EXPECT_TRUE(m_driver.GetAnnotationText(text));
    EXPECT_EQ(text, "");

    // Byte 5 marks the orientation pass. Until it is set, the text at byte 97 is ignored and the
    // caller's string is emptied. Reading such a record copies the text to the host and keeps it,
    // with the page index, beyond ClearScanResult.
    Put(5, {1});
    m_record.bAnnotationReadback = 1;
    Offer();
    ASSERT_TRUE(m_driver.ReadScanResult());
    EXPECT_EQ(m_host.front.Text("EA.text.annot"), "Box");

    m_driver.ClearScanResult();
    EXPECT_TRUE(m_driver.GetAnnotationText(text));
    EXPECT_EQ(text, "Box");
    EXPECT_EQ(Ask(&Driver::GetPageIndex, nullptr), 17u);
}

}  // namespace
}  // namespace zyv
