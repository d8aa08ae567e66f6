/*
 * Checks what the source catalog holds between Initialize and Terminate, and that nothing is left
 * afterwards. The table lists the expected keys and driver families, and the test copies the live
 * catalog into the same form and compares the two one by one. A missing, extra, renamed or
 * misplaced source therefore fails, and so does a changed family. Selection takes the first match
 * of its walk, so the order of the keys is part of the contract and not a detail of the table.
 */
#include "entry/source_catalog.h"

#include "support/host_fixture.h"

namespace zyv {
namespace {

using SourceCatalogTest = HostFixture;

// In the order of the selection walk, each with its driver family.
const std::vector<std::pair<std::string, int>> kSources = {
    {"0 Unknown Source", -1},
    {"c FUJITSU E-FI-6670A with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-FI-6770A with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-FI-6800A with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-FI-6900dj with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-Fi-4860C with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-Fi-4990C with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-Fi-5900A with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-Fi-5950 with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-fi-5650C with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU E-fi-5750C with REX with QZA (VYB SCSI)", 3},
    {"c FUJITSU FI-6670A with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU FI-6770A with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU FI-6800A with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU FI-6900dj with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU Fi-4860C with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU Fi-4990C with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU Fi-5900A with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU Fi-5950 with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU fi-5650C with REX with QZA (VYB SCSI)", 0},
    {"c FUJITSU fi-5750C with REX with QZA (VYB SCSI)", 0},
    {"d FUJITSU E-FI-6670A without REX with QZA ", 0},
    {"d FUJITSU E-FI-6770A without REX with QZA ", 0},
    {"d FUJITSU E-FI-6800A without REX with QZA ", 0},
    {"d FUJITSU E-FI-6900dj without REX with QZA ", 0},
    {"d FUJITSU E-Fi-4860C without REX with QZA ", 0},
    {"d FUJITSU E-Fi-4990C without REX with QZA ", 0},
    {"d FUJITSU E-Fi-5900A without REX with QZA ", 0},
    {"d FUJITSU E-Fi-5950 without REX with QZA ", 0},
    {"d FUJITSU E-fi-5650C without REX with QZA ", 0},
    {"d FUJITSU E-fi-5750C without REX with QZA ", 0},
    {"d FUJITSU FI-6670A without REX with QZA ", 0},
    {"d FUJITSU FI-6770A without REX with QZA ", 0},
    {"d FUJITSU FI-6800A without REX with QZA ", 0},
    {"d FUJITSU FI-6900dj without REX with QZA ", 0},
    {"d FUJITSU Fi-4860C without REX with QZA ", 0},
    {"d FUJITSU Fi-4990C without REX with QZA ", 0},
    {"d FUJITSU Fi-5900A without REX with QZA ", 0},
    {"d FUJITSU Fi-5950 without REX with QZA ", 0},
    {"d FUJITSU fi-5650C without REX with QZA ", 0},
    {"d FUJITSU fi-5750C without REX with QZA ", 0},
    {"h B+H 8 with REX with QZA (VYB SCSI)", 3},
    {"h BBH 9 with REX with QZA (VYB SCSI)", 3},
    {"h Canon DR-X10C ZEF with REX with QZA (VYB SCSI)", 3},
    {"h Kodak 9 with REX with QZA (VYB SCSI)", 3},
    {"h Kodak i5200V with REX with QZA (VYB SCSI)", 3},
    {"h Kodak i5600V with REX with QZA (VYB SCSI)", 3},
    {"i B+H 8 without REX with QZA ", 3},
    {"i BBH 9 without REX with QZA ", 3},
    {"i Canon DR-X10C ZEF without REX with QZA ", 3},
    {"i Kodak 9 without REX with QZA ", 3},
    {"i Kodak i5200V without REX with QZA ", 3},
    {"i Kodak i5600V without REX with QZA ", 3},
    {"j FUJITSU E-M4097D with REX with QZA (VYB SCSI)", 3},
    {"j FUJITSU M4097D with REX with QZA (VYB SCSI)", 0},
    {"k FUJITSU E-M4097D without REX with QZA ", 0},
    {"k FUJITSU M4097D without REX with QZA ", 0},
    {"l FUJITSU E-M4099D with REX with QZA (VYB SCSI)", 3},
    {"l FUJITSU E-M4099D without REX with QZA ", 0},
    {"l FUJITSU M4099D with REX with QZA (VYB SCSI)", 0},
    {"l FUJITSU M4099D without REX with QZA ", 0},
    {"m FUJITSU E-fi-4750C with REX with QZA (VYB SCSI)", 3},
    {"m FUJITSU E-fi-4750L with REX with QZA (VYB SCSI)", 3},
    {"m FUJITSU fi-4750C with REX with QZA (VYB SCSI)", 0},
    {"m FUJITSU fi-4750L with REX with QZA (VYB SCSI)", 0},
    {"n FUJITSU E-fi-4750C without REX with QZA ", 0},
    {"n FUJITSU E-fi-4750L without REX with QZA ", 0},
    {"n FUJITSU fi-4750C without REX with QZA ", 0},
    {"n FUJITSU fi-4750L without REX with QZA ", 0},
};

TEST_F(SourceCatalogTest, HoldsEverySourceFromInitializeToTerminate) {
    // A failure must stop the test here, because begin() is dereferenced below and an empty
    // catalog does not allow that.
    ASSERT_EQ(Initialize(), 0);
    // The order is by character code, with capitals before small letters: "E-FI-6900dj" comes
    // before "E-Fi-4860C" because 'I' sorts before 'i', whatever the numbers say. In the same way
    // "with " comes before "without", since a blank sorts before 'o'. A new source belongs in the
    // table where its key sorts, including the trailing blank of the "without" keys.
    std::vector<std::pair<std::string, int>> sources;
    // Each object is asked for its family, so Initialize must not leave a null object under any
    // key.
    for (const auto& [key, object] : g_sourceCatalog) sources.emplace_back(key, object->GetDriverFamily());
    EXPECT_THAT(sources, testing::ElementsAreArray(kSources));
    // The key that starts with '0' sorts before the letters, so the generic source is the first
    // entry. The record points at the catalog's own object until a selection binds a driver.
    EXPECT_EQ(m_record.lpBaseQmd, g_sourceCatalog.begin()->second);

    ASSERT_EQ(Terminate(), 0);
    // The catalog is global, so entries left here would be seen by whatever runs next in the same
    // process.
    EXPECT_TRUE(g_sourceCatalog.empty());
}

}  // namespace
}  // namespace zyv
