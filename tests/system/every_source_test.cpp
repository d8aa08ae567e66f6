// Every source of the catalogue, from the export to the pixels. The fixture checks afterwards that nothing
// was reported, refused or left alive.
#include <cctype>

#include "entry/source_catalog.h"
#include "support/driver_fixture.h"

namespace zyv {
namespace {

// Must name each model in the catalogue. The test compares the catalogue's size with this list, so
// a model added there has to be added here too.
constexpr const char* kModels[] = {
    "FUJITSU E-FI-6670A",
    "FUJITSU E-FI-6770A",
    "FUJITSU E-FI-6800A",
    "FUJITSU E-FI-6900dj",
    "FUJITSU E-Fi-4860C",
    "FUJITSU E-Fi-4990C",
    "FUJITSU E-Fi-5900A",
    "FUJITSU E-Fi-5950",
    "FUJITSU E-fi-5650C",
    "FUJITSU E-fi-5750C",
    "FUJITSU FI-6670A",
    "FUJITSU FI-6770A",
    "FUJITSU FI-6800A",
    "FUJITSU FI-6900dj",
    "FUJITSU Fi-4860C",
    "FUJITSU Fi-4990C",
    "FUJITSU Fi-5900A",
    "FUJITSU Fi-5950",
    "FUJITSU fi-5650C",
    "FUJITSU fi-5750C",
    "B+H 8",
    "BBH 9",
    "Canon DR-X10C ZEF",
    "Kodak 9",
    "Kodak i5200V",
    "Kodak i5600V",
    "FUJITSU E-M4097D",
    "FUJITSU M4097D",
    "FUJITSU E-M4099D",
    "FUJITSU M4099D",
    "FUJITSU E-fi-4750C",
    "FUJITSU E-fi-4750L",
    "FUJITSU fi-4750C",
    "FUJITSU fi-4750L",
};

using Source = std::tuple<const char*, SourceKind>;

class EverySource : public DriverFixture, public testing::WithParamInterface<Source> {};

// Scans four batches of three sheets in one session: the first with the JPEG setting untouched,
// the others with it switched off, in each colour mode. Then it shuts the source down and looks
// for images left behind.
TEST_P(EverySource, BindsAndScansDuplexBatches) {
    const auto& [model, source] = GetParam();
    const bool cleanup = source == SourceKind::Cleanup;
    Attach(model);

    ASSERT_EQ(Open(source), 0);
    EXPECT_EQ(TextField(11),
              std::string(model) + (cleanup ? " with REX with QZA (VYB SCSI)" : " without REX with QZA "));
    // Two sources for each model and one entry more: the 34 models make 69.
    EXPECT_EQ(g_sourceCatalog.size(), 1 + 2 * std::size(kModels)) << "a source that this test leaves out";

    int sheets = 0;
    // The sheet count runs on from batch to batch, so the second expects sheets 4 to 6 and the
    // fourth 10 to 12. A side left over from an earlier batch would not match.
    const auto scan = [&](sim::ColorMode mode, bool jpeg) {
        SCOPED_TRACE("the batch after sheet " + std::to_string(sheets));
        TheScanner().Load(3);
        const Batch batch = ScanBatch({.duplex = true, .mode = mode});
        EXPECT_EQ(batch.status, -37);
        ExpectSheets(batch, sheets + 1, sheets + 3);
        for (const ScannedSide& side : batch.sides) EXPECT_EQ(!side.jpeg.empty(), jpeg);
        sheets += 3;
    };
    // Before JPEG.Enable is set, only the Cleanup source is expected to deliver JPEG data.
    scan(sim::ColorMode::Color, cleanup);
    m_host.ui.Set("JPEG.Enable", 0);
    for (const auto mode : {sim::ColorMode::Gray, sim::ColorMode::Bitonal, sim::ColorMode::Color})
        scan(mode, false);

    EXPECT_EQ(Command(52), 0);
    EXPECT_EQ(Terminate(), 0);
    // The host lets go of its pages first, so that the count shows only what others still hold.
    m_host.DropPages();
    EXPECT_EQ(rig::host::LiveImageCount(), 0);
}

// GoogleTest wants names of letters, digits and underscores, and no two alike. "B+H 8" with
// Cleanup becomes "BH8_Cleanup"; models that differ only in punctuation would clash.
std::string NameOf(const testing::TestParamInfo<Source>& info) {
    std::string name = std::get<const char*>(info.param);
    std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
    return name + (std::get<SourceKind>(info.param) == SourceKind::Cleanup ? "_Cleanup" : "_Plain");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySource,
                         testing::Combine(testing::ValuesIn(kModels),
                                          testing::Values(SourceKind::Cleanup, SourceKind::Plain)),
                         NameOf);

}  // namespace
}  // namespace zyv
