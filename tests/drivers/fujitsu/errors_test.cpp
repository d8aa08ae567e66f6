// From the scanner's sense and sensors to the code that the host gets.
#include "fujitsu_fixture.h"

namespace zyv {
namespace {

using FujitsuErrors = FujitsuFixture;

// One row ties a sense to the driver's error index and to the code returned to the host. Several
// indexes can share a host code, so both are compared.
struct SenseCase {
    std::uint8_t key, asc, ascq;
    std::uint32_t index;
    int hostCode;
};

// Many conditions are listed under two vendor codes, D0h and 80h, and lead to the same index:
// 03/D0/01 and 03/80/01 both give 2 and -38. The last row has key 0x83, of which the low four
// bits, 3, are what is looked up.
constexpr SenseCase kSenseCases[] = {
    {0x00, 0x00, 0x00, 0, -31743},   {0x02, 0xD0, 0x01, 1, -35},
    {0x03, 0xD0, 0x01, 2, -38},      {0x03, 0xD0, 0x02, 3, -122},
    {0x03, 0xD0, 0x03, 4, -37},      {0x03, 0xD0, 0x04, 12, -306},
    {0x03, 0xD0, 0x05, 5, -240},     {0x03, 0xD0, 0x06, 38, -31743},
    {0x03, 0xD0, 0x07, 39, -31743},  {0x03, 0xD0, 0x08, 40, -604},
    {0x03, 0xD0, 0x09, 41, -277},    {0x04, 0xD0, 0x01, 6, -121},
    {0x04, 0xD0, 0x02, 19, -124},    {0x04, 0xD0, 0x03, 16, -119},
    {0x04, 0xD0, 0x04, 17, -119},    {0x04, 0xD0, 0x05, 10, -121},
    {0x04, 0xD0, 0x06, 42, -31743},  {0x04, 0xD0, 0x07, 43, -31743},
    {0x04, 0xD0, 0x08, 44, -31743},  {0x04, 0xD0, 0x09, 45, -31743},
    {0x04, 0xD0, 0x0A, 46, -31743},  {0x04, 0xD0, 0x0B, 11, -120},
    {0x04, 0xD0, 0x0C, 20, -124},    {0x04, 0xD0, 0x0D, 21, -31743},
    {0x0B, 0xD0, 0x01, 9, -52},      {0x0B, 0xD0, 0x02, 47, -31743},
    {0x02, 0x00, 0x00, 1, -35},      {0x03, 0x80, 0x01, 2, -38},
    {0x03, 0x80, 0x02, 3, -122},     {0x03, 0x80, 0x03, 4, -37},
    {0x03, 0x80, 0x04, 5, -240},     {0x03, 0x80, 0x07, 12, -306},
    {0x03, 0x80, 0x08, 6, -121},     {0x03, 0x80, 0x10, 7, -124},
    {0x03, 0x80, 0x14, 8, -124},     {0x03, 0x80, 0x20, 9, -52},
    {0x04, 0x44, 0x00, 14, -133},    {0x04, 0x47, 0x00, 36, -133},
    {0x04, 0x80, 0x02, 16, -119},    {0x04, 0x80, 0x03, 17, -119},
    {0x04, 0x80, 0x04, 18, -119},    {0x04, 0x80, 0x05, 10, -121},
    {0x04, 0x80, 0x06, 11, -120},    {0x04, 0x80, 0x10, 19, -124},
    {0x04, 0x80, 0x11, 20, -124},    {0x04, 0x80, 0x80, 21, -31743},
    {0x04, 0x80, 0x81, 66, -31743},  {0x05, 0x20, 0x00, 27, -26},
    {0x05, 0x24, 0x00, 28, -26},     {0x05, 0x25, 0x00, 29, -133},
    {0x05, 0x26, 0x00, 30, -26},     {0x05, 0x2C, 0x00, 31, -110},
    {0x05, 0x2C, 0x02, 32, -26},     {0x06, 0x00, 0x00, 33, -34},
    {0x0B, 0x43, 0x00, 34, -133},    {0x0B, 0x47, 0x00, 36, -133},
    {0x0B, 0x80, 0x01, 37, -50},     {0x05, 0x2C, 0x01, 127, -31743},
    {0x06, 0x29, 0x00, 127, -31743}, {0x83, 0xD0, 0x01, 2, -38},  // the file mark bit is not part of the key
};

// The failure is planted for any command, so the start breaks off where it first matters, and the
// row's sense has to come back both as the return value and as the stored index.
TEST_F(FujitsuErrors, EverySenseGivesItsHostCode) {
    PlainFujitsu& driver = OpenScanner();
    Configure({});
    for (const SenseCase& row : kSenseCases) {
        SCOPED_TRACE(sim::Hex(sim::Bytes{row.key, row.asc, row.ascq}));
        TheScanner().Fail(sim::AnyCommand(), {row.key, row.asc, row.ascq});
        EXPECT_EQ(Start(), row.hostCode);
        EXPECT_EQ(driver.GetLastErrorIndex(), row.index);
    }
}

// The image-cleanup source keeps the paper conditions for its status field; a short read is none.
TEST_F(FujitsuErrors, TheCleanupSourceKeepsOnlyWhatTheOperatorCanClear) {
    CleanupFujitsu& driver = OpenScanner<CleanupFujitsu>();
    // No paper, jam, cover open and multifeed. Other codes must leave the pending error at 0, even
    // those that the plain driver's status field passes on, such as -34.
    constexpr int kCleared[] = {-37, -38, -122, -306};
    for (const SenseCase& row : kSenseCases) {
        SCOPED_TRACE(sim::Hex(sim::Bytes{row.key, row.asc, row.ascq}));
        // The fourth member of the sense is the short read flag. With it set, the same key and
        // codes describe a read that ended early, and nothing may be kept.
        for (const bool shortRead : {false, true}) {
            // A pending error stays until it is cleared, so one from the row before would
            // otherwise be taken for this row's.
            driver.ClearPendingError();
            TheScanner().Fail(sim::AnyCommand(), {row.key, row.asc, row.ascq, shortRead});
            EXPECT_FALSE(driver.ObjectPosition(true));
            const bool kept = !shortRead && std::ranges::count(kCleared, row.hostCode);
            EXPECT_EQ(driver.GetPendingError(), kept ? row.hostCode : 0);
        }
    }
}

// With a short read the length received is the buffer size less the residue, here 1000 - 100 =
// 900, and the feeder state moves on as after a full read. End of medium on a back side ends the
// feed, while a simplex feed stays as it is.
TEST_F(FujitsuErrors, ShortReadReportsWhatCameAndKeepsTheFeed) {
    PlainFujitsu& driver = OpenScanner();
    struct Case {
        sim::Sense sense;
        FeederState before, after;
        std::uint32_t received, index;
    };
    using enum FeederState;
    // 0x80 in the index marks a short read and is combined with the sense's own index: 0x80 | 12 =
    // 0x8C. Without the flag the same sense gives plain 12 and no data. The last row has a residue
    // larger than the buffer and must give 0, not a length that has wrapped around.
    const Case cases[] = {
        {{.incorrectLength = true, .residue = 100}, DuplexFront, DuplexBack, 900, 0x80},
        {{.incorrectLength = true, .residue = 0}, DuplexBack, DuplexFront, 1000, 0x80},
        {{.incorrectLength = true, .endOfMedium = true, .residue = 1}, DuplexFront, DuplexBack, 999, 0x80},
        {{.incorrectLength = true, .endOfMedium = true, .residue = 1}, DuplexBack, Idle, 999, 0x80},
        {{.incorrectLength = true, .endOfMedium = true, .residue = 1}, Simplex, Simplex, 999, 0x80},
        {{3, 0x80, 7, true, false, 100}, DuplexFront, DuplexBack, 900, 0x8C},
        {{3, 0x80, 7, false, false, 100}, DuplexBack, Idle, 0, 12},
        {{.incorrectLength = true, .residue = 1001}, Simplex, Simplex, 0, 0x80},
    };
    sim::Bytes buffer(1000);
    for (const Case& row : cases) {
        // The row number is the distance from the start of the array, which works because the loop
        // variable is a reference into it and not a copy.
        SCOPED_TRACE(&row - cases);
        driver.SetFeederState(row.before);
        TheScanner().Fail(sim::ImageRead(), row.sense);
        // Starts at 77, so the rows that expect 0 show that ReadData writes the length even when
        // there is no data.
        std::uint32_t received = 77;
        EXPECT_FALSE(driver.ReadData(buffer, received, 0, 0, true));
        EXPECT_EQ(received, row.received);
        EXPECT_EQ(driver.GetFeederState(), row.after);
        EXPECT_EQ(driver.GetLastErrorIndex(), row.index);
    }
    // Just the row with residue 1001 trips the assertion.
    EXPECT_THAT(TakeAssertions(), testing::ElementsAre("dwReadSize <= *pdwSize"));
    // Index 12 by itself maps to -306. With the short read mark still on it the lookup gives the
    // general code.
    EXPECT_EQ(driver.MapErrorIndex(0x8C), -31743);

    m_record.bRescan = 1;
    driver.SetFeederState(DuplexBack);
    driver.AfterRead(0);
    EXPECT_EQ(driver.GetFeederState(), DuplexBack) << "a rescan does not move the feeder";
}

// Combines the sensor byte with a multifeed that the driver remembers from an earlier command. The
// rows also fix which condition wins when several are present.
TEST_F(FujitsuErrors, StatusFieldReadsTheSensors) {
    CleanupFujitsu& driver = OpenScanner<CleanupFujitsu>();
    struct Case {
        std::uint8_t sensors, errorCode;
        bool multifeedPending;
        int value;
    };
    // F0h has the four upper bits set and gives -122. D0h lacks 20h, and there the pending
    // multifeed with code 'U' wins over the paper sensors. 90h gives the jam and not the missing
    // paper that 80h alone stands for. Code 'V' without a pending multifeed counts for nothing.
    constexpr Case kCases[] = {
        {0x00, 0, false, 0},     {0xF0, 'V', true, -122}, {0xD0, 'U', true, -306},
        {0x00, 'W', true, -306}, {0x00, 'X', true, 0},    {0x00, 'V', false, 0},
        {0x90, 0, false, -38},   {0x40, 0, false, -38},   {0x80, 0, false, -37},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        driver.ClearPendingError();
        if (row.multifeedPending) {
            // The multifeed is planted through a failing command, because the status field reports
            // one just when the driver already has it pending.
            TheScanner().Fail(sim::AnyCommand(), sim::sense::kMultifeed);
            EXPECT_FALSE(driver.ObjectPosition(true));
        }
        const auto setSensors = [row](const sim::Exchange&, sim::Reply& reply) {
            reply.data.at(3) = row.sensors;
            reply.data.at(7) = row.errorCode;
        };
        TheScanner().Rewrite(sim::Opcode(0xC2), setSensors, 1);
        EXPECT_EQ(ScannerStatus(), row.value);
        // The last command is compared, since the rows with a multifeed have sent another one
        // before it. The length 0A covers the two bytes changed above, at offsets 3 and 7.
        EXPECT_EQ(TakeCommands().back(), Wire("C2 00 00 00 00 00 00 00 0A 00"));
    }
}

// Here the status command itself fails, and the plain driver turns the sense into the field's
// value. A multifeed reads as 0, and so does 02/00/00, although a start would return -35 for it.
TEST_F(FujitsuErrors, StatusFieldPassesOnOnlyWhatTheOperatorCanClear) {
    OpenScanner();
    const std::pair<sim::Sense, int> cases[] = {
        {sim::sense::kCoverOpen, -122},    {sim::sense::kJam, -38},     {sim::sense::kNoPaper, -37},
        {sim::sense::kUnitAttention, -34}, {sim::sense::kMultifeed, 0}, {{0x02, 0x00, 0x00}, 0},
    };
    for (const auto& [sense, value] : cases) {
        TheScanner().Fail(sim::Opcode(0xC2), sense);
        EXPECT_EQ(ScannerStatus(), value);
    }
    // Empties the log, so that the check below speaks for the null buffer alone.
    TakeCommands();
    // The missing buffer is noticed before the scanner is asked.
    EXPECT_EQ(Send(0x100B, 37, 0, nullptr, 4), -24);
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());
}

}  // namespace
}  // namespace zyv
