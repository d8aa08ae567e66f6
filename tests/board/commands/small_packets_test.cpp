// The warnings, control and gamma mapping packets. The rows of a table build on each other.
#include "board/commands/control.h"
#include "board/commands/gamma_mapping.h"
#include "board/commands/set_warning.h"
#include "board/owner_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;

using Warnings = OwnerFixture;

// A lower limit is 128 less the delta and an upper limit is 127 plus the delta, so a contrast
// delta of 20 gives 0x6C = 108 and 0x93 = 147. Records 5 and 6 are the contrast limits, 7 and 8
// those of brightness.
TEST_F(Warnings, DeltasBecomeLimits) {
    CMD_SetWarninX command(OpenFujitsu());
    // Unlike the settings, the defaults go out in a single packet: 0x12 = 18 bytes, a header of
    // three and five records of three.
    EXPECT_EQ(TakePackets(), Packets({"12A00D 050000 06FF00 070000 08FF00 0B0100"}));

    // One key serves both limits, and the attribute name in a row's last field tells which of them
    // the delta is for.
    const char* const lower = "Attribute.trap_lower_delta";
    const char* const upper = "Attribute.trap_upper_delta";
    // A delta of 200 gives 128 - 200 = -72, sent as the word 0xFFB8. Setting an enable switch to 0
    // sends the upper limit first, 0x017E = 127 + 255, and then the lower one, 0x0080. Setting it
    // to 1 sends nothing.
    ExpectPackets(command, {
                               {"Contrast.baseline_contrast", 20, {"06A00D 056C00"}, lower},
                               {"Contrast.baseline_contrast", 20, {"06A00D 069300"}, upper},
                               {"Contrast.baseline_contrast", 20, {}, upper},
                               {"Contrast.baseline_brightness", 1, {"06A00D 077F00"}, lower},
                               {"Contrast.baseline_brightness", 1, {"06A00D 088000"}, upper},
                               {"Contrast.baseline_contrast", 200, {"06A00D 05B8FF"}, lower},
                               {"Contrast.baseline_contrast",
                                200,
                                {"06A00D 05B8FF"},
                                lower},  // a negative limit never compares equal
                               {"Trap.contrast_low.enable", 1, {}},
                               {"Trap.contrast_low.enable", 0, {"06A00D 067E01", "06A00D 058000"}},
                               {"Trap.brightness_low.enable", 1, {}},
                               {"Trap.brightness_low.enable", 0, {"06A00D 087E01", "06A00D 078000"}},
                           });
}

TEST_F(Warnings, ASwitchStopsAtItsFirstFailedLimit) {
    CMD_SetWarninX command(OpenFujitsu());
    TakePackets();
    // The refused send is the one for the upper limit, record 8. It still shows up among the
    // packets, and the missing record 7 proves that the second limit was not tried.
    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kInvalidParameter);
    EXPECT_EQ(Apply(command, "Trap.brightness_low.enable", 0), -2);
    EXPECT_EQ(TakePackets(), Packets({"06A00D 087E01"}));
}

// The control byte travels in a packet of eight bytes, with four zero bytes behind it. Cropping
// depends on the host's settings as well as on the value applied, which is 1 throughout these
// tests.
class Control : public OwnerFixture {
protected:
    // All three settings must hold for a crop, so a test starts from this state and then spoils
    // one of them.
    void AllowCrop() {
        m_host.ui.Set("auto_deskew", 1);
        m_host.ui.Set("auto_deskew_content", 0);
        m_host.ui.Set("auto_crop", 1);
    }
};

TEST_F(Control, StopModesHaveTheirCodes) {
    CMD_ZyvanCntlX command(OpenFujitsu());
    // The stop mode occupies the bits 0x60 and leaves the 0x06 below them alone: mode 0 gives
    // 0x40, 2 gives 0x60, 3 gives 0x20 and 4 gives none. Mode 1, applied to the new command, sends
    // nothing.
    ExpectPackets(command, {
                               {"QC_stop_mode", 1, {}},
                               {"QC_stop_mode", 0, {"08A001 46 00000000"}},
                               {"QC_stop_mode", 2, {"08A001 66 00000000"}},
                               {"QC_stop_mode", 3, {"08A001 26 00000000"}},
                               {"QC_stop_mode", 4, {"08A001 06 00000000"}},
                           });
}

TEST_F(Control, CropFollowsFormatCompressionAndCapabilities) {
    BoardOwner& owner = OpenFujitsu();
    AllowCrop();
    // With one sample capability 1 is enough for 0x9E, while three samples need 17 too and get
    // 0x0E without it. Uncompressed colour stays at 0x06 whatever is granted. Both 0x0E and 0x9E
    // contain 0x08 and count as requested.
    const struct {
        std::uint32_t samples, compression;
        std::vector<int> capabilities;
        int control;
        bool requested;
    } cases[] = {
        {1, 0, {1}, 0x9E, true},     {1, 0, {17}, 0x0E, true}, {3, 0, {1, 17}, 0x06, false},
        {3, 2, {1, 17}, 0x9E, true}, {3, 2, {1}, 0x0E, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        SetFormat(8, row.samples);
        m_answers.compression = row.compression;
        GrantOnly(row.capabilities);
        // Built anew for each row, so that the check before Apply starts without a crop left over
        // from the previous one.
        CMD_ZyvanCntlX command(owner);
        EXPECT_FALSE(command.IsCropRequested());
        EXPECT_EQ(Apply(command, "auto_crop", 1), 0);
        EXPECT_EQ(TheScanner().Board().control, row.control);
        EXPECT_EQ(command.IsCropRequested(), row.requested);
    }
}

TEST_F(Control, CropNeedsDeskewByTheEdges) {
    CMD_ZyvanCntlX command(OpenFujitsu());
    GrantOnly({1});
    for (const auto& [name, value] :
         {std::pair{"auto_deskew", 0}, {"auto_deskew_content", 1}, {"auto_crop", 0}}) {
        SCOPED_TRACE(name);
        // Restores the setting that the previous round spoiled, so that each round tests a single
        // cause.
        AllowCrop();
        // The byte changes in two steps, each with its own packet: 0x08 is added first and 0x90
        // second. Switching off goes in the same order, 0x9E to 0x96 and then to 0x06.
        ExpectPackets(command, {{"auto_crop", 1, {"08A001 0E 00000000", "08A001 9E 00000000"}}});
        m_host.ui.Set(name, value);
        ExpectPackets(command, {{"auto_crop", 1, {"08A001 96 00000000", "08A001 06 00000000"}}});
    }
}

TEST_F(Control, AScannerThatCropsItselfIsToldAndAskedAsWell) {
    ExtendedDriver& owner = OpenExtended();
    CMD_ZyvanCntlX command(owner);
    GrantOnly({1});
    AllowCrop();
    ExpectPackets(command, {{"auto_crop", 1, {"08A001 0E 00000000", "08A001 9E 00000000"}}});
    EXPECT_EQ(owner.m_vendorBlock.bytes[2], 0x86);
    EXPECT_TRUE(command.IsCropRequested());

    // The control byte still asks for the crop, but with the feature present the answer comes from
    // the vendor block, so emptying byte 2 turns it to false.
    owner.m_vendorBlock.bytes[2] = 0;
    EXPECT_FALSE(command.IsCropRequested());
    command.InitFeatureCodes(0);
    EXPECT_TRUE(command.IsCropRequested()) << "without the feature the control byte answers";
}

using GammaMapping = OwnerFixture;

// The packet holds one byte each for gamma, contrast and brightness, starting at 0, 0x7F and 0x7F.
// Grayscale and colour keys write the same byte, so the later one wins.
TEST_F(GammaMapping, ValuesBecomeSteps) {
    CMD_GammaMappX command(OpenFujitsu());
    EXPECT_EQ(TakePackets(), Packets({"06A006 007F7F"}));
    // Gamma runs from -100 to 100 around 128. Below it the distance is divided by 128: 64 gives
    // -50, or 0xCE. Above it the divisor is 127: 191 is 63 * 100 / 127 = 49.6 and gives 50. The
    // thresholds share the bytes of contrast and brightness. A threshold of 300 keeps its low
    // byte, 300 - 256 = 44 = 0x2C, and is sent again when repeated.
    ExpectPackets(command,
                  {
                      {"grayscale_LUT_gamma", 128, {}},
                      {"grayscale_LUT_gamma", 0, {"06A006 9C7F7F"}},
                      {"grayscale_LUT_gamma", 1, {"06A006 9D7F7F"}},
                      {"grayscale_LUT_gamma", 64, {"06A006 CE7F7F"}},
                      {"grayscale_LUT_gamma", 64, {"06A006 CE7F7F"}},  // a negative step never compares equal
                      {"color_LUT_gamma", 129, {"06A006 017F7F"}},
                      {"color_LUT_gamma", 191, {"06A006 327F7F"}},
                      {"color_LUT_gamma", 255, {"06A006 647F7F"}},
                      {"grayscale_LUT_gamma", 255, {}},
                      {"grayscale_LUT_contrast", 1, {"06A006 64017F"}},
                      {"color_LUT_contrast", 2, {"06A006 64027F"}},
                      {"edge_threshold", 3, {"06A006 64037F"}},
                      {"grayscale_LUT_brightness", 4, {"06A006 640304"}},
                      {"color_LUT_brightness", 5, {"06A006 640305"}},
                      {"global_threshold", 300, {"06A006 64032C"}},
                      {"global_threshold", 300, {"06A006 64032C"}},
                  });
}

TEST_F(GammaMapping, AdvancedClarityFixesTheBitonalContrastOfSomeScanners) {
    BoardOwner& owner = OpenFujitsu();
    // The contrast byte becomes 0x65 for the first two models, with clarity on and one bit per
    // sample. The third model keeps 0x7F under the same conditions, as do the rows with clarity
    // off or eight bits.
    const struct {
        const char *make, *model;
        std::uint32_t clarity, bits;
        const char* packet;
    } cases[] = {
        {"FUJITSU", "FI-4860c2", 1, 1, "06A006 00657F"}, {"CANON", "DR-X10C", 1, 1, "06A006 00657F"},
        {"FUJITSU", "Fi-4990C", 1, 1, "06A006 007F7F"},  {"Canon", "DR-X10C", 0, 1, "06A006 007F7F"},
        {"Canon", "DR-X10C", 1, 8, "06A006 007F7F"},
    };
    for (const auto& row : cases) {
        CopyText(m_record.szMakeDesc, row.make);
        CopyText(m_record.szModelDesc, row.model);
        m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", row.clarity);
        SetFormat(row.bits, 1);
        // The constructor picks the contrast and sends it, so the make, model, clarity and format
        // must all be in place before this line.
        const CMD_GammaMappX command(owner);
        EXPECT_EQ(TakePackets(), Packets({row.packet})) << "case " << &row - cases;
    }
}

TEST_F(GammaMapping, AnExtendedScannerGetsTheStepsToo) {
    ExtendedDriver& owner = OpenExtended();
    GrantOnly({71});
    CMD_GammaMappX command(owner);
    ExpectPackets(command, {
                               {"grayscale_LUT_gamma", 0, {"06A006 9C7F7F"}},
                               {"color_LUT_gamma", 255, {"06A006 647F7F"}},
                               {"color_LUT_contrast", 40, {"06A006 64287F"}},
                               {"color_LUT_brightness", 50, {"06A006 642832"}},
                           });
    // The block keeps apart what the packet merges: brightness 50, contrast 40, then the grayscale
    // gamma 0x9C and the colour gamma 0x64. The packet's single gamma byte has only the last of
    // the two.
    EXPECT_THAT(std::span(owner.m_vendorBlock.bytes).subspan(20, 4), ElementsAre(50, 40, 0x9C, 0x64));
}

}  // namespace
}  // namespace zyv
