// The ADF page and the small records of the extended command set.
#include "drivers/extended/recording_driver.h"

namespace zyv {
namespace {

using VendorRecordsTest = RecordingFixture;

// Height and timeout share one page, which is sent only once both have been committed, in either
// order. A height of 0x10000 does not fit its two bytes and goes out as 0x19.
TEST_F(VendorRecordsTest, AdfPageGoesOutWithEveryCommittedPair) {
    EXPECT_FALSE(m_driver.SetAdfTimeout(9, true));
    m_driver.Allow({81});
    EXPECT_TRUE(m_driver.SetAdfElevatorHeight(0x10000, true));
    EXPECT_EQ(TakeTraffic(), Lines{});
    EXPECT_TRUE(m_driver.SetAdfTimeout(30, true));
    EXPECT_EQ(TakeTraffic(), Lines{Wire("AE 0009", "0019 1E 00000000000000")});

    m_driver.SetAdfElevatorHeight(500, true);
    // An uncommitted call withdraws the pending height as well, so the committed timeout after it
    // is again only half of a pair.
    m_driver.SetAdfTimeout(30, false);
    m_driver.SetAdfTimeout(30, true);
    EXPECT_EQ(TakeTraffic(), Lines{});

    m_driver.sendsSucceed = false;
    // The timeout is still committed from above, so this height completes the pair and sends. A
    // failed send uses up both commits: the next timeout waits and only the following height sends
    // again.
    EXPECT_FALSE(m_driver.SetAdfElevatorHeight(500, true));
    m_driver.SetAdfTimeout(30, true);
    m_driver.SetAdfElevatorHeight(500, true);
    EXPECT_EQ(TakeTraffic(), Lines(2, Wire("AE 0009", "01F4 1E 00000000000000")));
}

TEST_F(VendorRecordsTest, SleepTimeoutIsLimitedAndSentWhenItChanges) {
    m_driver.Allow({88});
    // Capability 88 alone is not enough; capability 84 must supply the upper limit.
    EXPECT_FALSE(m_driver.SetSleepModeTimeout(10, true));
    m_driver.Give(84, 300);
    // Values are limited to 5 through 300 before they are compared with the last one sent. That is
    // why 0 and 3 lead to one record with 5, the second 60 sends nothing, and 1000 goes out as
    // 0x012C, or 300.
    for (const std::uint32_t value : {0, 3, 60, 60, 1000})
        EXPECT_TRUE(m_driver.SetSleepModeTimeout(value, false));
    EXPECT_EQ(TakeTraffic(),
              (Lines{Wire("AE 0005", "03 0005"), Wire("AE 0005", "03 003C"), Wire("AE 0005", "03 012C")}));
}

TEST_F(VendorRecordsTest, ControlAnswerDoesNotLeakIntoTheNextFlagRecord) {
    // The answer's last three bytes are 0xFF so that any left behind would show in the flag record
    // sent next.
    m_driver.answers = {{2, 0xFF, 0xFF, 0xFF}};
    m_driver.SetRecordQ4Flag(true);
    EXPECT_TRUE(m_driver.ReadControlRecord());
    EXPECT_EQ(m_record.dwControlByte, 2u);
    m_driver.SetRecordQ4Flag(false);
    EXPECT_EQ(TakeTraffic(),
              (Lines{Wire("AE 0004", "01010000"), "AE0004 read 4", Wire("AE 0004", "01000000")}));

    // No answer is left, so the read fails, and the control byte from the earlier read is reset to
    // 0.
    EXPECT_FALSE(m_driver.ReadControlRecord());
    EXPECT_EQ(m_record.dwControlByte, 0u);
}

TEST_F(VendorRecordsTest, ImageIdReportsAFailedSend) {
    // The id is a single byte, so 0x107 goes out as 07. Once bVuroDecided is set, the page's own
    // image id, 0x21, is sent instead.
    m_record.dwRescanIndex = 0x107;
    m_host.AppendPage().Set("ZyvScsi.Image.ID", 0x21);
    EXPECT_TRUE(m_driver.SetImageId());
    m_record.bVuroDecided = 1;
    m_driver.sendsSucceed = false;
    EXPECT_FALSE(m_driver.SetImageId());
    EXPECT_EQ(TakeTraffic(), (Lines{Wire("AE 0003", "0207"), Wire("AE 0003", "0221")}));
}

TEST_F(VendorRecordsTest, VersionsAreNineCharactersWithoutTrailingBlanks) {
    const auto answer = [](std::string_view version) {
        // The version sits at bytes 20 to 28. The x directly behind it would appear in the text if
        // one character too many were taken, and blanks inside the version must survive.
        sim::Bytes bytes(40, 'x');
        std::ranges::copy(version, bytes.begin() + 20);
        return bytes;
    };
    m_driver.answers = {answer("1.2 b    "), answer("123456789")};
    std::string text;
    EXPECT_TRUE(m_driver.GetFirmwareId(text));
    EXPECT_EQ(text, "1.2 b");
    EXPECT_TRUE(m_driver.GetImprinterId(text));
    EXPECT_EQ(TakeTraffic(), (Lines{"A20081 read 40", "A20200 read 40"}));
    // A failed read leaves the caller's text as it was.
    EXPECT_FALSE(m_driver.GetFirmwareId(text));
    EXPECT_EQ(text, "123456789");
}

// Builds a chunk with an 8-byte header: the tag, two zero bytes and the total length with the high
// byte first. A nonzero claimed value makes the header lie about the length.
sim::Bytes IccChunk(std::size_t length, std::uint8_t fill = 0, std::size_t claimed = 0) {
    sim::Bytes chunk{'Z', 'I', 'C', 'C', 0, 0, 0, 0};
    StoreBig(chunk, 6, 2, static_cast<std::uint32_t>(claimed ? claimed : length));
    chunk.resize(length, fill);
    return chunk;
}

TEST_F(VendorRecordsTest, IccProfileIsJoinedFromItsChunksAndReadOnce) {
    // Each profile starts with a read of the bare header, then takes chunks of up to 8192 bytes. A
    // full chunk means more follows, and a shorter one ends the profile, even if it is only a
    // header. The back therefore has 8184 + 3 bytes.
    m_driver.answers = {IccChunk(8), IccChunk(8192, 1), IccChunk(11, 2),
                        IccChunk(8), IccChunk(8192, 3), IccChunk(8)};
    sim::Bytes expected(8184, 1);
    expected.resize(8187, 2);

    ConstBytes back, front;
    ASSERT_TRUE(m_driver.ReadCameraIccProfile(back, Side::Back));
    ASSERT_TRUE(m_driver.ReadCameraIccProfile(front, Side::Front));
    // The second request for the back is answered from what was kept and sends no command. The two
    // sides are kept apart.
    ASSERT_TRUE(m_driver.ReadCameraIccProfile(back, Side::Back));
    EXPECT_TRUE(std::ranges::equal(back, expected));
    EXPECT_TRUE(std::ranges::equal(front, sim::Bytes(8184, 3)));
    EXPECT_EQ(TakeTraffic(), (Lines{"AFC000 read 8", "AF8000 read 8192", "AF8000 read 8192", "AF4000 read 8",
                                    "AF0000 read 8192", "AF0000 read 8192"}));
}

TEST_F(VendorRecordsTest, BrokenIccProfileIsNotKept) {
    // In order: a foreign tag, a first header claiming more than it brought, a chunk claiming less
    // than its own header, one claiming more than a full chunk, and a full chunk with no
    // successor.
    const std::deque<sim::Bytes> cases[] = {
        {{'Z', 'Y', 'V', 'I', 0, 0, 0, 8}, IccChunk(9)},
        {IccChunk(8, 0, 9), IccChunk(9)},
        {IccChunk(8), IccChunk(8, 0, 7)},
        {IccChunk(8), IccChunk(8192, 1, 8193)},
        {IccChunk(8), IccChunk(8192, 1)},
    };
    ConstBytes profile;
    for (const auto& answers : cases) {
        m_driver.answers = answers;
        EXPECT_FALSE(m_driver.ReadCameraIccProfile(profile, Side::Front)) << "case " << &answers - cases;
    }
    // Nothing of the failed attempts may remain: the profile is read from the start and holds just
    // the two bytes behind the header.
    m_driver.answers = {IccChunk(8), IccChunk(10, 7)};
    EXPECT_TRUE(m_driver.ReadCameraIccProfile(profile, Side::Front));
    EXPECT_EQ(sim::Hex(profile), "0707");
}

}  // namespace
}  // namespace zyv
