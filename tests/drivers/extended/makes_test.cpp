// What the extended driver answers differently from one make or model to the next.
#include "drivers/extended/driver_test_fixture.h"
#include "support/scripted_dialogs.h"

namespace zyv {
namespace {

// Opens the driver on a simulated scanner for each listed model and compares the model-dependent
// answers with that row's expectations. The about text is read inside the dialog callback; the
// presets and the board feature are then asked of the same open driver, whose board options the
// test sets itself.
struct Make {
    const char* model;
    bool fujitsuSheet;
    bool boardFeature;
    std::array<std::uint32_t, 3> qualities;  // of the ranks 0, 1 and 2
};
void PrintTo(const Make& make, std::ostream* out) { *out << make.model; }

struct WithBoard : CleanupExtended {
    using CleanupExtended::CleanupExtended;
    std::uint32_t GetBoardOptions() override { return m_options; }
    std::uint32_t m_options = 0;
};

class ExtendedMake : public ExtendedDriverFixture, public testing::WithParamInterface<Make> {};

INSTANTIATE_TEST_SUITE_P(Makes, ExtendedMake,
                         testing::Values(Make{"BBH 9", false, true, {36, 50, 79}},
                                         Make{"Kodak i5200V", false, false, {36, 50, 79}},
                                         Make{"FUJITSU E-Fi-5950", true, true, {65, 80, 95}},
                                         Make{"FUJITSU E-FI-6770A", true, false, {65, 80, 95}}));

TEST_P(ExtendedMake, HasItsSheetItsJpegPresetsAndItsBoardFeature) {
    WithBoard& driver = OpenScanner<WithBoard>(sim::ModelNamed(GetParam().model));

    ScriptedDialogs user;
    // Stays empty if the dialog never opens, and an empty optional equals neither true nor false,
    // so any row would then fail.
    std::optional<bool> fujitsuSheet;
    user.m_edit = [&](ZyvScsiAdvProperties& shown) {
        // The first letter is left out so that either case of it matches.
        fujitsuSheet = shown.GetAboutInfo()->m_strAboutText.find("ndorser") != std::string::npos;
    };
    ASSERT_EQ(SetField(0x800A, 5), 0);
    EXPECT_EQ(Send(0x100A), 0);
    EXPECT_EQ(fujitsuSheet, GetParam().fujitsuSheet);

    // Rank 3 lies past the presets: the call still succeeds but leaves both 7s untouched.
    for (std::uint32_t rank = 0; rank <= 3; ++rank) {
        std::uint32_t quality = 7, yuv = 7;
        EXPECT_TRUE(driver.GetJpegPreset(rank, quality, yuv));
        EXPECT_EQ(quality, rank == 3 ? 7 : GetParam().qualities[rank]);
        EXPECT_EQ(yuv, rank == 3 ? 7U : 64U);
    }

    m_record.dwScanBitsPerSample = 8;
    driver.m_options = 1;
    EXPECT_EQ(driver.IsBoardFeatureAvailable(), GetParam().boardFeature);
    // This bit overrides the board option, which is still 1.
    driver.m_vendorBlock.bytes[7] = 0x80;
    EXPECT_FALSE(driver.IsBoardFeatureAvailable());
}

}  // namespace
}  // namespace zyv
