// From a sense of the extended command set to the host code, for each family of scanner.
#include "drivers/extended/driver_test_fixture.h"

namespace zyv {
namespace {

using ExtendedErrors = ExtendedDriverFixture;

// Checks the two steps that turn a scanner's sense into the code the host sees. LookupSense takes
// key, code and qualifier to an error index with a text, and MapErrorIndex takes that index to a
// host code that may depend on the scanner's family. The first two tests walk through one table
// each, and the index is what links the tables: 04/D0/09 gives 45, which is -360 for family 1 and
// -307 for family 5. The last test covers the indexes whose code also depends on the multifeed
// action, the model flag or the paper source.
struct ExtendedSense {
    std::uint8_t key, asc, ascq;
    // Not unique to a row. A paper jam is 2 both as 03/D0/01 and as 03/80/01, and four hardware
    // errors share 62, so a new sense may reuse an index that already has its host code below.
    std::uint32_t index;
    const char* text;
};

// Codes 0x80 and 0xD0 lie in the range that SCSI leaves to vendors, and the same condition can
// appear under both. The rows at the end match nothing and must fall back to 127. Among them
// 05/24/01 shows that the qualifier counts, since 05/24/00 is a known sense.
constexpr ExtendedSense kExtendedSenses[] = {
    {0x00, 0x00, 0x00, 0, "NO SENSE"},
    {0x02, 0x04, 0x00, 60, "Scanner Busy"},
    {0x02, 0xD0, 0x01, 1, "Scanner Off Line (Not Ready)"},
    {0x03, 0xD0, 0x01, 2, "Paper Jam"},
    {0x03, 0xD0, 0x02, 3, "Cover Open"},
    {0x03, 0xD0, 0x03, 4, "No Paper"},
    {0x03, 0xD0, 0x04, 12, "Multi-Feed"},
    {0x03, 0xD0, 0x05, 5, "Job Separator"},
    {0x03, 0xD0, 0x06, 38, "End of Job"},
    {0x03, 0xD0, 0x07, 39, "Paper Too Thick"},
    {0x03, 0xD0, 0x08, 40, "Paper Too Long"},
    {0x03, 0xD0, 0x09, 41, "Image Buffer Overrun"},
    {0x03, 0xD0, 0x0A, 48, "No Ink"},
    {0x03, 0xD0, 0x0B, 49, "Image Count Too Low"},
    {0x03, 0xD0, 0x0C, 50, "Image Count Too High"},
    {0x03, 0xD0, 0x0D, 51, "Staple Detected"},
    {0x03, 0xD0, 0x0E, 52, "Dust Detected"},
    {0x03, 0xD0, 0x0F, 53, "Document Skewed Too Far"},
    {0x03, 0xD0, 0x10, 54, "Wait for operator (panel key"},
    {0x03, 0xD0, 0x11, 55, "Scanner Paused By User"},
    {0x03, 0xD0, 0x12, 59, "Image Buffer Underrun"},
    {0x03, 0xD0, 0x13, 61, "Output Format Error"},
    {0x04, 0xD0, 0x01, 6, "ADF Failure"},
    {0x04, 0xD0, 0x02, 19, "Endorser Error"},
    {0x04, 0xD0, 0x03, 16, "Heater Failure"},
    {0x04, 0xD0, 0x04, 17, "Lamp Failure"},
    {0x04, 0xD0, 0x05, 10, "Feeder Failure"},
    {0x04, 0xD0, 0x06, 42, "Motor Failure"},
    {0x04, 0xD0, 0x07, 43, "Mechanical Failure"},
    {0x04, 0xD0, 0x08, 44, "Scanner Timeout"},
    {0x04, 0xD0, 0x09, 45, "Feeder Timeout"},
    {0x04, 0xD0, 0x0A, 46, "Page Sensor Error"},
    {0x04, 0xD0, 0x0B, 11, "Optics Failure"},
    {0x04, 0xD0, 0x0C, 20, "Endorser Failure"},
    {0x04, 0xD0, 0x0D, 21, "SCSI Command Timeout"},
    {0x04, 0xD0, 0x0E, 62, "Hardware Error: CPU"},
    {0x04, 0xD0, 0x0F, 62, "Hardware Error: RAM"},
    {0x04, 0xD0, 0x10, 62, "Hardware Error: ROM"},
    {0x04, 0xD0, 0x11, 62, "Hardware Failure"},
    {0x04, 0xD0, 0x12, 56, "Scanner Misfeed Error"},
    {0x04, 0xD0, 0x13, 57, "Manual Overfeed Error"},
    {0x04, 0xD0, 0x16, 63, "Hardware Error: Video"},
    {0x05, 0xD0, 0x06, 58, "Page Too Wide"},
    {0x05, 0xD0, 0x07, 64, "Illegal Data Qualifier"},
    {0x0B, 0xD0, 0x01, 9, "Scanner Stopped"},
    {0x0B, 0xD0, 0x02, 47, "Scan Aborted"},
    {0x02, 0x00, 0x00, 1, "NOT READY (Initial diagnostics running)"},
    {0x03, 0x80, 0x01, 2, "Paper jam"},
    {0x03, 0x80, 0x02, 3, "ADF cover open"},
    {0x03, 0x80, 0x03, 4, "Document chute empty of paper"},
    {0x03, 0x80, 0x04, 5, "Special-purpose paper detection"},
    {0x03, 0x80, 0x07, 12, "Double feed error"},
    {0x03, 0x80, 0x08, 6, "ADF Setup error"},
    {0x03, 0x80, 0x10, 7, "Endorser Print Head Check"},
    {0x03, 0x80, 0x14, 8, "Endorser Print Area Check"},
    {0x03, 0x80, 0x20, 9, "Stop Key Pressed by User"},
    {0x04, 0x44, 0x00, 14, "Internal target error"},
    {0x04, 0x47, 0x00, 36, "SCSI parity error"},
    {0x04, 0x80, 0x02, 16, "Blown fuse: Heater"},
    {0x04, 0x80, 0x03, 17, "Blown fuse: Lamp"},
    {0x04, 0x80, 0x04, 18, "Blown fuse: ADF"},
    {0x04, 0x80, 0x05, 10, "Feeding system error"},
    {0x04, 0x80, 0x06, 11, "Optical error"},
    {0x04, 0x80, 0x10, 19, "Endorser Error"},
    {0x04, 0x80, 0x11, 20, "Blown Fuse: Endorser "},
    {0x04, 0x80, 0x80, 21, "SCSI time out"},
    {0x04, 0x80, 0x81, 66, "Interface Board Error"},
    {0x05, 0x20, 0x00, 27, "Invalid command"},
    {0x05, 0x24, 0x00, 28, "Invalid field in CDB"},
    {0x05, 0x25, 0x00, 29, "Unsupported logical unit"},
    {0x05, 0x26, 0x00, 30, "Invalid field in the parameter list"},
    {0x05, 0x2C, 0x00, 31, "Command sequence error"},
    {0x05, 0x2C, 0x02, 32, "Wrong window combination"},
    {0x06, 0x00, 0x00, 33, "Unit Attention"},
    {0x0B, 0x43, 0x00, 34, "Message error"},
    {0x0B, 0x47, 0x00, 36, "SCSI parity error"},
    {0x0B, 0x80, 0x01, 37, "Image transfer error"},
    // Not in the table.
    {0x05, 0x24, 0x01, 127, "Uknown sense code"},
    {0x04, 0xD0, 0x14, 127, "Uknown sense code"},
    {0x06, 0x29, 0x00, 127, "Uknown sense code"},
    {0xFF, 0xFF, 0xFF, 127, "Uknown sense code"},
};

TEST_F(ExtendedErrors, EverySenseRowNamesItsCondition) {
    // Names the driver type because the fixture would otherwise bind CleanupExtended.
    PlainExtended& driver = OpenScanner<PlainExtended>(Bbh());
    for (const ExtendedSense& row : kExtendedSenses) {
        // The checks below let the loop go on after a failure, so the trace has to say which sense
        // was being looked up.
        SCOPED_TRACE(sim::Hex(sim::Bytes{row.key, row.asc, row.ascq}));
        const SenseRow found = driver.LookupSense(row.key, row.asc, row.ascq);
        EXPECT_EQ(found.index, row.index);
        // Compares the characters and not the pointers. Capitals and spaces count too, including
        // the space that ends "Blown Fuse: Endorser ".
        EXPECT_STREQ(found.text, row.text);
    }
}

// The host code of each error index, for the families 0 (and 2), 1, 3 and 5.
struct ExtendedHostCode {
    std::uint32_t index;
    // The position in this array is the position in kFamilies, not the family number: codes[2]
    // belongs to family 3 and codes[3] to family 5.
    std::array<int, 4> codes;
};

// Only the indexes 14, 38, 44 and 45 differ between the families. The value -31743 is the answer
// for an index without a code of its own, such as 13 or 22. The last rows lie beyond the run from
// 0 to 67, and 0x8C, which is 0x80 plus 12, shows that the high bit is not stripped: it gives
// -31743 and not the -306 of index 12.
constexpr ExtendedHostCode kExtendedHostCodes[] = {
    {0, {-31743, -31743, -31743, -31743}},
    {1, {-165, -165, -165, -165}},
    {2, {-38, -38, -38, -38}},
    {3, {-122, -122, -122, -122}},
    {4, {-37, -37, -37, -37}},
    {5, {-240, -240, -240, -240}},
    {6, {-164, -164, -164, -164}},
    {7, {-124, -124, -124, -124}},
    {8, {-31743, -31743, -31743, -31743}},
    {9, {-39, -39, -39, -39}},
    {10, {-38, -38, -38, -38}},
    {11, {-120, -120, -120, -120}},
    {12, {-306, -306, -306, -306}},
    {13, {-31743, -31743, -31743, -31743}},
    {14, {-133, -361, -361, -361}},
    {15, {-31743, -31743, -31743, -31743}},
    {16, {-119, -119, -119, -119}},
    {17, {-119, -119, -119, -119}},
    {18, {-119, -119, -119, -119}},
    {19, {-124, -124, -124, -124}},
    {20, {-119, -119, -119, -119}},
    {21, {-628, -628, -628, -628}},
    {22, {-31743, -31743, -31743, -31743}},
    {23, {-31743, -31743, -31743, -31743}},
    {24, {-31743, -31743, -31743, -31743}},
    {25, {-31743, -31743, -31743, -31743}},
    {26, {-31743, -31743, -31743, -31743}},
    {27, {-26, -26, -26, -26}},
    {28, {-26, -26, -26, -26}},
    {29, {-133, -133, -133, -133}},
    {30, {-26, -26, -26, -26}},
    {31, {-110, -110, -110, -110}},
    {32, {-26, -26, -26, -26}},
    {33, {-34, -34, -34, -34}},
    {34, {-133, -133, -133, -133}},
    {35, {-31743, -31743, -31743, -31743}},
    {36, {-133, -133, -133, -133}},
    {37, {-50, -50, -50, -50}},
    {38, {-39, -39, -39, -52}},
    {39, {-615, -615, -615, -615}},
    {40, {-604, -604, -604, -604}},
    {41, {-277, -277, -277, -277}},
    {42, {-119, -119, -119, -119}},
    {43, {-121, -121, -121, -121}},
    {44, {-28, -364, -364, -364}},
    {45, {-307, -360, -360, -307}},
    {46, {-308, -308, -308, -308}},
    {47, {-53, -53, -53, -53}},
    {48, {-357, -357, -357, -357}},
    {49, {-351, -351, -351, -351}},
    {50, {-352, -352, -352, -352}},
    {51, {-353, -353, -353, -353}},
    {52, {-354, -354, -354, -354}},
    {53, {-355, -355, -355, -355}},
    {54, {-356, -356, -356, -356}},
    {55, {-358, -358, -358, -358}},
    {56, {-363, -363, -363, -363}},
    {57, {-359, -359, -359, -359}},
    {58, {-606, -606, -606, -606}},
    {59, {-44, -44, -44, -44}},
    {60, {-46, -46, -46, -46}},
    {61, {-139, -139, -139, -139}},
    {62, {-121, -121, -121, -121}},
    {63, {-120, -120, -120, -120}},
    {64, {-26, -26, -26, -26}},
    {65, {-31743, -31743, -31743, -31743}},
    {66, {-350, -350, -350, -350}},
    {67, {-31743, -31743, -31743, -31743}},
    {127, {-31743, -31743, -31743, -31743}},
    {0x80, {-31743, -31743, -31743, -31743}},
    {0x8C, {-31743, -31743, -31743, -31743}},
};

TEST_F(ExtendedErrors, EveryConditionGivesItsFamilysHostCode) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Bbh());
    // Has to stay in the order of the columns above. A new family needs a new column as well, or
    // the loop would read past the end of a row.
    constexpr std::uint32_t kFamilies[] = {0, 1, 3, 5};
    for (const ExtendedHostCode& row : kExtendedHostCodes) {
        for (std::size_t family = 0; family < std::size(kFamilies); ++family) {
            SCOPED_TRACE(testing::Message() << "index " << row.index << ", family " << kFamilies[family]);
            // Set again in each pass because the Canon check below overwrites the family. The
            // other three fields are held at neutral values, since they change the codes of the
            // indexes 12, 10 and 45, as the next test shows.
            m_record.dwScannerFamily = kFamilies[family];
            m_record.dwMultifeedAction = 0;
            m_record.bExtendedModel = 0;
            m_record.wScanPaperSource = paper_source::kFeeder;
            EXPECT_EQ(driver.MapErrorIndex(row.index), row.codes[family]);
            // Canon scanners have no column of their own. They must give the same codes as family
            // 0, so they are checked once for each row, right after it.
            if (family == 0) {
                m_record.dwScannerFamily = scanner_family::kCanon;
                EXPECT_EQ(driver.MapErrorIndex(row.index), row.codes[0]);
            }
        }
    }
}

TEST_F(ExtendedErrors, SomeConditionsDependOnTheScan) {
    PlainExtended& driver = OpenScanner<PlainExtended>(Bbh());
    struct Case {
        std::uint32_t family, index, multifeedAction;
        bool extendedModel;
        std::uint16_t paperSource;
        int code;
    };
    using namespace paper_source;
    // For index 12 the multifeed action decides: 1 and 5 give -371, 4 gives -372, while 2 and 3
    // stay at -306. For index 10 the model flag turns -38 into -121. For index 45 assisted manual
    // feed gives -362 in the families 1 and 3, even when the feeder bit is set beside it, but the
    // families 0 and 5 keep -307.
    constexpr Case kCases[] = {
        {0, 12, 1, false, kFeeder, -371},
        {3, 12, 5, false, kFeeder, -371},
        {5, 12, 4, false, kFeeder, -372},
        {1, 12, 2, false, kFeeder, -306},
        {0, 12, 3, false, kFeeder, -306},
        {0, 10, 0, true, kFeeder, -121},
        {3, 10, 0, true, kFeeder, -121},
        {1, 45, 0, false, kAssistedManualFeed, -362},
        {3, 45, 0, false, kFeeder | kAssistedManualFeed, -362},
        {5, 45, 0, false, kAssistedManualFeed, -307},
        {0, 45, 0, false, kAssistedManualFeed, -307},
    };
    // The row is taken by reference because its number is worked out from its address. With a
    // copy, the subtraction below would have no meaning.
    for (const Case& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        // All four fields are written for each row, so that nothing from the row before can decide
        // the code.
        m_record.dwScannerFamily = row.family;
        m_record.dwMultifeedAction = row.multifeedAction;
        m_record.bExtendedModel = row.extendedModel;
        m_record.wScanPaperSource = row.paperSource;
        EXPECT_EQ(driver.MapErrorIndex(row.index), row.code);
    }
}

}  // namespace
}  // namespace zyv
