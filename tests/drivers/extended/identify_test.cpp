// What the extended driver makes of a scanner's inquiry pages and of its sense codes.
#include <map>

#include "drivers/extended/driver_test_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CapabilityValues = std::map<int, std::uint32_t>;

// Checks how the driver describes a scanner from its inquiry pages and how its sense codes reach
// the host. Present swaps the simulated pages and makes the driver read them again, after which
// the tests look at the capabilities and at the host's record. Other tests let single pages fail,
// follow the clock record, or let the base source name each simulated model. The last one sends a
// real command that fails, so it covers the whole way from sense to host code.
class ExtendedIdentify : public ExtendedDriverFixture {
protected:
    // Has the driver read its capabilities from these pages instead of the profile's.
    void Present(const sim::Model& model) {
        TheScanner().ClearFaults();
        // Matches an INQUIRY for one vital product page and replaces the data of the reply. The
        // bytes are copied into the inner function, because it runs later, when the view passed in
        // here may no longer be valid.
        const auto answer = [&](std::uint8_t code, sim::ByteView page) {
            TheScanner().Rewrite(sim::CdbStartsWith({0x12, 1, code}),
                                 [bytes = sim::Bytes(page.begin(), page.end())](
                                     const sim::Exchange&, sim::Reply& reply) { reply.data = bytes; });
        };
        answer(0xD0, model.pageD0);
        answer(0xD4, model.pageD4);
        answer(0xF1, model.pageF1);
        // Setting this field to 5 makes the driver ask for its pages again. Without it the
        // capabilities would still be those of the pages read before.
        ASSERT_EQ(SetField(0x800A, 5), 0);
    }
    static CapabilityValues NonZero(PlainExtended& driver) {
        CapabilityValues values;
        // Collects only what is not zero, so comparing the result with an expected map also finds
        // a capability that should have stayed off.
        for (int id = 1; id <= 97; ++id) {
            if (const std::uint32_t value = driver.GetCapability(Capability(id))) values[id] = value;
        }
        return values;
    }
};

struct Profile {
    // The simulator's name for the model. What the driver reports can differ from it: "BBH 9" is
    // reported as make "BBH" and model "9000D".
    const char* name;
    const char* make;
    const char* model;
    std::uint32_t family;
    CapabilityValues capabilities;
};

class ExtendedProfile : public ExtendedDriverFixture, public testing::WithParamInterface<Profile> {};

TEST_P(ExtendedProfile, IsIdentified) {
    const Profile& profile = GetParam();
    PlainExtended& driver = OpenScanner<PlainExtended>(sim::ModelNamed(profile.name));

    EXPECT_EQ(TextField(19), profile.make);
    EXPECT_EQ(TextField(20), profile.model);
    EXPECT_EQ(m_record.dwScannerFamily, profile.family);
    EXPECT_EQ(m_record.caps.dwScanDPI, 0xFEU);
    EXPECT_EQ(m_record.caps.dwfScanColorMode, 7U);
    EXPECT_EQ(m_record.caps.dwBitsPerSample, 5U);
    EXPECT_EQ(m_record.caps.dwSamplesPerPixel, 3U);
    EXPECT_EQ(driver.GetMaxWidth(true), 12.0F);
    // Only the listed capabilities are compared, so a profile need not be complete. A listed zero
    // is a check as well, as with 30 for the BBH.
    for (const auto& [id, value] : profile.capabilities)
        EXPECT_EQ(driver.GetCapability(Capability(id)), value) << id;
}

// The make becomes the name of the test, and such names must be unique and free of spaces. A
// second profile of the same make would need another naming rule.
INSTANTIATE_TEST_SUITE_P(
    Makes, ExtendedProfile,
    testing::Values(
        Profile{"BBH 9",
                "BBH",
                "9000D",
                3,
                {{11, 6}, {12, 63}, {13, 1}, {30, 0}, {62, 2}, {63, 50}, {70, 1}, {87, 3}}},
        Profile{"Kodak i5200V",
                "Kodak",
                "i5200V",
                5,
                {{30, 1}, {73, 100}, {82, 750}, {83, 120}, {84, 240}, {86, 1}, {87, 5}}},
        Profile{"Canon DR-X10C ZEF",
                "Canon",
                "DR-X10C ZEF",
                2,
                {{12, 72}, {35, 1}, {37, 1}, {52, 3}, {56, 1200}, {57, 1}}},
        Profile{
            "FUJITSU E-Fi-5950", "FUJITSU", "Fi-5950", 0, {{11, 6}, {12, 40}, {13, 1}, {42, 0}, {73, 40}}}),
    [](const auto& row) { return row.param.make; });

TEST_F(ExtendedIdentify, EachFlagComesFromItsOwnBit) {
    // id, byte, bit
    const std::map<int, std::vector<std::array<int, 3>>> flags = {
        {0xD0, {{1, 5, 1},   {8, 17, 7},  {9, 17, 5},  {14, 16, 0}, {17, 16, 1}, {18, 26, 7},
                {19, 26, 6}, {20, 12, 4}, {21, 12, 3}, {22, 12, 2}, {23, 12, 1}, {24, 12, 0},
                {25, 26, 5}, {26, 12, 7}, {27, 12, 6}, {28, 6, 2},  {29, 26, 4}, {36, 13, 1},
                {37, 6, 7},  {38, 6, 5},  {39, 6, 6},  {44, 13, 0}, {65, 18, 0}, {66, 22, 0},
                {67, 22, 1}, {70, 26, 3}, {71, 11, 0}, {78, 14, 3}, {85, 27, 1}}},
        {0xF1, {{15, 11, 0}, {30, 5, 0},  {31, 5, 1},  {32, 5, 3},  {33, 9, 7},  {34, 5, 4},  {35, 39, 1},
                {40, 10, 3}, {41, 10, 2}, {42, 10, 7}, {43, 10, 1}, {58, 28, 0}, {59, 39, 7}, {60, 39, 6},
                {61, 28, 1}, {64, 9, 2},  {68, 28, 2}, {74, 10, 0}, {79, 5, 5},  {80, 28, 3}, {81, 28, 4},
                {87, 10, 4}, {88, 5, 2},  {91, 4, 1},  {92, 4, 2},  {93, 4, 3},  {96, 9, 0}}},
        {0xD4, {{57, 66, 7}, {69, 7, 0}, {72, 8, 0}, {75, 10, 3}, {76, 4, 2}, {77, 10, 2}}},
    };
    // What pages without any of the flags already yield. None of these ids occurs in the table
    // above, so a flag adds an entry and never replaces one.
    const CapabilityValues given = {{2, 1},     {3, 1},   {6, 0xE0}, {7, 0x80},
                                    {10, 0xC0}, {12, 32}, {16, 1},   {95, 1}};
    PlainExtended& driver = OpenScanner<PlainExtended>(Canon());
    for (const auto& [page, rows] : flags) {
        for (const auto& [id, byte, bit] : rows) {
            // Starts from a fresh model each time and sets a single bit. The row {1, 5, 1} puts
            // 0x02 into byte 5 of page 0xD0, and capability 1 must then be the only one added.
            Present(sim::Model().With({sim::InquiryPage(page), std::uint8_t(byte), std::uint8_t(1 << bit)}));
            CapabilityValues expected = given;
            expected[id] = 1;
            EXPECT_EQ(NonZero(driver), expected) << id;
        }
    }
}

TEST_F(ExtendedIdentify, PaperSourcesSizesAndResolutions) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Canon());
    sim::Model model;
    Present(model);
    EXPECT_EQ(m_record.caps.wScanPaperSource, 0x102);
    EXPECT_EQ(m_record.caps.dwfScanDPIColor, 126U);
    EXPECT_EQ(driver.GetMaxWidth(true), 11.69F);
    EXPECT_EQ(driver.GetMaxLength(false), 18.5F);

    // Three more bits in this byte give three more paper sources, from 0x102 to 0x10F.
    model.pageF1[11] = 0x70;
    model.pageF1[24] = 0xA0, model.pageF1[25] = 0x41;  // 14 inches, low byte first
    model.pageF1[40] = 0x01, model.pageF1[41] = 0x88;
    Present(model);
    EXPECT_EQ(m_record.caps.wScanPaperSource, 0x10F);
    EXPECT_EQ(m_record.caps.dwfScanDPIBitonal, 0x2008U);
    // The bytes 0xA0 and 0x41 read as 0x41A0, which is 16800. At 1200 units to the inch that makes
    // the 14 inches expected below.
    EXPECT_EQ(m_record.dwPlatenLength, 16800U);
    EXPECT_EQ(driver.GetMaxLength(false), 14.0F);
    EXPECT_EQ(driver.GetMaxLength(true), 17.0F);
}

TEST_F(ExtendedIdentify, TextRoom) {
    const struct {
        std::uint8_t entries, kind, room, minDigits, maxDigits;
        std::uint32_t extendedModel, family, expected;
    } cases[] = {
        {0, 1, 40, 1, 8, 0, 0, 40}, {1, 2, 40, 1, 8, 0, 0, 32},   {1, 1, 40, 0, 9, 0, 0, 47},
        {1, 1, 40, 0, 9, 1, 0, 42}, {1, 1, 40, 8, 8, 1, 0, 43},   {1, 1, 40, 1, 8, 0, 3, 42},
        {1, 1, 1, 1, 9, 0, 0, 0},   {205, 1, 40, 1, 8, 0, 1, 42},
    };
    PlainExtended& driver = OpenScanner<PlainExtended>(Canon());
    // Rows that differ in one value show what counts: with the digits at 0 and 9 the model flag
    // alone takes the room from 47 to 42. A room of 1 ends at 0 and does not wrap round to a huge
    // number.
    for (const auto& row : cases) {
        sim::Model model;
        auto& page = model.pageD4;
        page[84] = row.entries, page[86] = row.kind, page[87] = row.room;
        page[12] = row.minDigits, page[13] = row.maxDigits;
        m_record.bExtendedModel = row.extendedModel;
        // Written before Present, so that the pages are read with the family and model flag of
        // this row in place.
        m_record.dwScannerFamily = row.family;
        Present(model);
        EXPECT_EQ(driver.GetCapability(Capability(12)), row.expected) << "row " << &row - cases;
    }
}

TEST_F(ExtendedIdentify, OffsetListsEndWithTheAnswer) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Canon());
    sim::Model model;
    // A value other than zero up to the very end, so that bytes taken from the page can be told
    // from the zeros that stand for bytes beyond it.
    std::fill(model.pageD4.begin() + 88, model.pageD4.end(), 0x77);
    model.pageD4[66] = 0x80, model.pageD4[67] = 4, model.pageD4[84] = 1;
    Present(model);

    // The first list takes bytes 88 to 217, which leaves 17 and a half offsets for the second.
    EXPECT_EQ(driver.GetCapability(Capability(49)), 64U);
    EXPECT_EQ(driver.GetCapability(Capability(53), 63), 0x7777U);
    // Only the high byte of this offset is still inside the answer, hence 0x77 followed by 00. The
    // next offset lies wholly beyond it and reads as 0.
    EXPECT_EQ(driver.GetCapability(Capability(54), 17), 0x7700U);
    EXPECT_EQ(driver.GetCapability(Capability(54), 18), 0U);
    EXPECT_EQ(driver.GetCapability(Capability(51)), 0U);
}

TEST_F(ExtendedIdentify, OnlyPageF1IsIndispensable) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Canon());
    TheScanner().Fail(sim::CdbStartsWith({0x12, 1, 0xD0}), sim::sense::kInvalidCdbField);
    TheScanner().Fail(sim::CdbStartsWith({0x12, 1, 0xD4}), sim::sense::kInvalidCdbField);
    EXPECT_EQ(SetField(0x800A, 5), 0);
    // All three pages are asked for although the first one fails. The lengths asked for are 0x40,
    // 0x38 and 0xFF bytes.
    EXPECT_THAT(TakeCommands(), ElementsAre("1201D0004000", "1201F1003800", "1201D400FF00"));
    EXPECT_EQ(driver.GetCapability(Capability(7)), 0U);
    EXPECT_EQ(driver.GetCapability(Capability(11)), 0U);
    // The room for text has a default of 32, while the two capabilities above drop to 0 without
    // their page.
    EXPECT_EQ(driver.GetCapability(Capability(12)), 32U);

    TheScanner().Fail(sim::CdbStartsWith({0x12, 1, 0xF1}), sim::sense::kInvalidCdbField);
    EXPECT_EQ(SetField(0x800A, 5), -42);
    // Page 0xD0 is asked for before 0xF1 and succeeds this time, so its value is back although the
    // call as a whole fails with -42.
    EXPECT_EQ(driver.GetCapability(Capability(7)), 0x80U);
    EXPECT_EQ(SetField(0x800A, 4), -33);
}

TEST_F(ExtendedIdentify, WithoutPageF1TheFujitsuPageDescribesTheScanner) {
    PlainExtended& driver = OpenScanner<PlainExtended>(sim::ModelNamed("FUJITSU E-fi-5750C"));
    driver.SetFeatureMode(0);
    EXPECT_EQ(driver.InitCapabilities(), 0);
    // In this mode page 0xF0, with 0x62 bytes, is requested in place of 0xF1, and page 0xD4 is not
    // requested.
    EXPECT_THAT(TakeCommands(), ElementsAre("1201D0004000", "1201F0006200"));
    EXPECT_EQ(driver.GetCapability(Capability(11)), 7U);
    EXPECT_EQ(driver.GetCapability(Capability(12)), 43U);
    EXPECT_EQ(m_record.caps.bScanDuplex, 2U);
    EXPECT_EQ(m_record.caps.wScanPaperSource, 3);
}

TEST_F(ExtendedIdentify, TheClockIsSetOnceUntilAFeedEnds) {
    m_clock.SetNow({.year = 2026,
                    .month = 1,
                    .day = 1,
                    .dayOfYear = 1,
                    .dayOfWeek = 4,
                    .hour = 8,
                    .minute = 30,
                    .second = 5});
    // The seven bytes are year, month, day, hour, minute, second and day of the week. The year
    // counts from 2000, so 2026 is 0x1A, and minute 30 is 0x1E. The day of the year is not sent.
    const std::string clock = Wire("2A00AE00 0001 000007 00", "1A 01 01 08 1E 05 04");
    // Attaches and binds by hand because OpenScanner would throw away the clock record that is
    // checked next.
    Attach(Kodak());
    Bind<PlainExtended>();
    EXPECT_THAT(TakeRecords(1), ElementsAre(clock));

    EXPECT_EQ(SetField(0x800A, 5), 0);
    EXPECT_THAT(TakeRecords(1), IsEmpty());
    // After this command the next reading of the capabilities sends the clock again, whereas the
    // one just before it sent nothing.
    EXPECT_EQ(Command(2), 0);
    EXPECT_EQ(SetField(0x800A, 5), 0);
    EXPECT_THAT(TakeRecords(1), ElementsAre(clock));
}

TEST_F(ExtendedIdentify, TheGenericSourceDetectsEveryModel) {
    for (const sim::Model& model : sim::Models()) {
        // Never used by name, but it has to live through the whole pass: it is the device that the
        // detection finds. Terminate runs before it goes out of scope.
        const sim::Scanner scanner(model);
        ASSERT_EQ(Initialize(), 0);
        std::string detected;
        EXPECT_EQ(m_record.lpBaseQmd->DetectScanner(detected), 0);
        EXPECT_EQ(detected, model.name);
        EXPECT_EQ(Terminate(), 0);
    }
}

TEST_F(ExtendedIdentify, SenseCodesBecomeHostCodes) {
    const struct {
        sim::Sense sense;
        int code;
        // The defaults let a row give only the fields that matter to it. A multifeed action of 0
        // and paper source 2 choose none of the special codes.
        std::uint32_t family = 0, multifeedAction = 0;
        std::uint16_t paperSource = 2;
    } cases[] = {
        {{2, 0x00, 0x00}, -165},          {{2, 0xD0, 0x01}, -165},       {{2, 0x04, 0x00}, -46},
        {{3, 0x80, 0x01}, -38},           {{3, 0xD0, 0x02}, -122},       {{3, 0xD0, 0x04}, -306, 0, 3},
        {{3, 0xD0, 0x04}, -371, 0, 1},    {{3, 0xD0, 0x04}, -371, 0, 5}, {{3, 0x80, 0x07}, -372, 0, 4},
        {{3, 0xD0, 0x06}, -39, 3},        {{3, 0xD0, 0x06}, -52, 5},     {{3, 0xD0, 0x07}, -615},
        {{3, 0xD0, 0x0A}, -357},          {{3, 0xD0, 0x0B}, -351},       {{3, 0xD0, 0x10}, -356},
        {{3, 0xD0, 0x11}, -358},          {{3, 0x80, 0x14}, -31743},     {{3, 0x80, 0x20}, -39},
        {{4, 0xD0, 0x01}, -164},          {{4, 0xD0, 0x05}, -38},        {{4, 0xD0, 0x08}, -28},
        {{4, 0xD0, 0x08}, -364, 3},       {{4, 0xD0, 0x09}, -307, 5},    {{4, 0xD0, 0x09}, -360, 1},
        {{4, 0xD0, 0x09}, -362, 3, 0, 8}, {{4, 0xD0, 0x0C}, -119},       {{4, 0xD0, 0x0D}, -628},
        {{4, 0xD0, 0x0F}, -121},          {{4, 0xD0, 0x16}, -120},       {{4, 0x44, 0x00}, -133},
        {{4, 0x44, 0x00}, -361, 5},       {{4, 0x80, 0x81}, -350},       {{5, 0xD0, 0x06}, -606},
        {{5, 0x24, 0x01}, -31743},        {{6, 0x00, 0x00}, -34},        {{0xB, 0xD0, 0x02}, -53},
    };
    OpenScanner<PlainExtended>(Bbh());
    for (const auto& row : cases) {
        m_record.dwScannerFamily = row.family;
        m_record.dwMultifeedAction = row.multifeedAction;
        m_record.wScanPaperSource = row.paperSource;
        // The failure is set up anew for each row, just before the command that is to meet it.
        TheScanner().Fail(sim::Opcode(0xDD), row.sense);
        EXPECT_EQ(Command(59), row.code) << "row " << &row - cases;
    }
    // Drops the commands of the failed rounds, so that the check below sees only the one that
    // succeeds.
    TakeCommands();
    EXPECT_EQ(Command(59), 0);
    EXPECT_THAT(TakeCommands(), ElementsAre("DD000000000000000000"));
}

}  // namespace
}  // namespace zyv
