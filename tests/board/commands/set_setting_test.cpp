// The settings packet and its mirror in the vendor parameter block. The rows of a table build on each other.
#include "board/commands/set_setting.h"

#include "board/owner_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test applies named settings to a command and looks at two places: the packets sent to the
// board and, for an extended driver, the bytes of m_vendorBlock. In a packet the first byte is the
// total length, so 06 covers the three-byte header and one record; a record is its number followed
// by two value bytes, low byte first.
class Settings : public OwnerFixture {
protected:
    // The options record as the board has it.
    int Options() { return TheScanner().Board().settings.at(9); }
};

TEST_F(Settings, ANewCommandSendsItsDefaults) {
    BoardOwner& owner = OpenFujitsu();
    CMD_SetSettngX command(owner);
    // Construction alone sends these six packets, one for each record. Record 8 starts at 0x8000,
    // the value that HasSkewAngle takes for no angle, and record 9 starts with bit 1, the deskew
    // bit, set.
    EXPECT_EQ(TakePackets(), Packets({"06A00B 017F00", "06A00B 027F00", "06A00B 037F00", "06A00B 047F00",
                                      "06A00B 080080", "06A00B 090200"}));
    EXPECT_THAT(owner.GetBrightnessContrast(), ElementsAre(127, 127));

    // Deskewing by content clears the deskew bit from the defaults. Record 9 is sent last, which
    // is why back() finds it.
    m_host.ui.Set("auto_deskew_content", 1);
    command.InitPacket();
    EXPECT_EQ(TakePackets().back(), "06A00B090000");
}

TEST_F(Settings, EveryKeyHasItsRecord) {
    BoardOwner& owner = OpenFujitsu();
    CMD_SetSettngX command(owner);
    // Capabilities are looked up when a setting is applied, so granting them after construction is
    // early enough.
    GrantOnly({18, 19, 22, 25, 27, 28, 29});
    m_record.bHwOrientation = 1;
    // Most rows change one field and keep what earlier rows left, so their order matters. Angles
    // scale by 4095 / 4500 to the nearest unit: 2 is 1.82 and gives 2, 2250 is 2047.5 and gives
    // 0x0800. Record 9 gathers its bits: contrast 0x04, brightness 0x08, switching 0x40, small
    // objects 0x80. The clarity rows send nothing themselves; their bit 0x10 of the high byte
    // travels with the next threshold row, whose first packet is therefore nine bytes long.
    // Threshold rows send record 0 twice.
    ExpectPackets(
        command, {
                     {"edge_threshold", 200, {"06A00B 01C800", "06A00B 02C800"}},
                     {"edge_threshold", 200, {}},
                     {"global_threshold", 0x1234, {"06A00B 033412", "06A00B 043412"}},
                     {"rotate_angle", 4500, {"06A00B 08FF0F"}},
                     {"rotate_angle", -4500U, {"06A00B 0801F0"}},
                     {"rotate_angle", 2, {"06A00B 080200"}},
                     {"rotate_angle", 2250, {"06A00B 080008"}},
                     {"rotate_angle", -2250U, {"06A00B 0800F8"}},
                     {"rotate_angle", 32768, {"06A00B 080080"}},
                     {"ZyvScsi.Page.Too.Long", 3, {"06A00B 0E0003"}},
                     {"ZyvScsi.Page.Too.Long", 0x103, {}},

                     {"scan_zoom_percent", 100, {}},
                     {"scan_zoom_percent", 99, {"06A00B 090300"}},
                     {"scan_zoom_percent", 0, {"06A00B 090200"}},
                     {"auto_deskew", 0, {"06A00B 090000"}},
                     {"intelligent_contrast_enabled", 2, {"06A00B 090000"}},  // only bit 0 is stored
                     {"intelligent_contrast_enabled", 1, {"06A00B 090400"}},
                     {"intelligent_brightness_enabled", 1, {"06A00B 090C00"}},
                     {"ZyvScsi.Color.Bitonal.Switching", 1, {"06A00B 094C00"}},
                     {"ZyvScsi.Small.Color.Obj.Detect", 1, {"06A00B 09CC00"}},
                     {"ZyvScsi.Color.Selection.Choice", 2, {"06A00B 09CC03"}},
                     {"ZyvScsi.Color.Selection.Choice", 3, {"06A00B 09CC02"}},
                     {"ZyvScsi.Color.Selection.Choice", -1U, {"06A00B 09CC01"}},
                     {"ZyvScsi.Color.Selection.Choice", 1, {"06A00B 09CC00"}},
                     {"DetectOrientation.Enable", 1, {}},
                     {"Master.Image.Required", 1, {"06A00B 09CC08"}},
                     {"CBinarize.Do_Adv_Clarity.Bool", 1, {}},
                     {"CBinarize.Do_Adv_Clarity.Bool", 1, {}},
                     {"AdvancedThreshold_Performance", 2, {"09A00B 09CC18 004000", "06A00B 004000"}},
                     {"AdvancedThreshold_Performance", 1, {"06A00B 000000", "06A00B 000000"}},
                     {"AdvancedThreshold_Performance", 4, {"06A00B 00C000", "06A00B 00C000"}},
                     {"AdvancedThreshold_Performance", 5, {"06A00B 00FF00", "06A00B 00FF00"}},
                     {"AdvancedThreshold_Performance", 6, {"06A00B 008000", "06A00B 008000"}},
                     {"AdvancedThreshold_Performance", 3, {"06A00B 008000", "06A00B 008000"}},

                     {"ZyvScsi.Color.Detection.Aggressiveness", 0x21, {"06A00B 112100", "06A00B 122100"}},
                     {"ZyvScsi.Small.Color.Obj.Det.Aggressiveness", 0x43, {"06A00B 112143", "06A00B 122143"}},
                     {"ZyvScsi.Color.Saturation", 1, {"06A00B 130100"}},
                     {"ZyvScsi.Color.Saturation", 1, {"06A00B 130100"}},
                     {"ZyvScsi.Color.Snap.To.White", 1, {"06A00B 130300"}},
                     {"ZyvScsi.Color.Background", 1, {"06A00B 130F00"}},
                     {"ZyvScsi.Color.Background", 2, {"06A00B 130B00"}},
                     {"ZyvScsi.Color.Background", 3, {"06A00B 130700"}},
                     {"ZyvScsi.Color.Saturation.Aggressiveness", 0x65, {"06A00B 146500", "06A00B 156500"}},

                     // What only an extended scanner does.
                     {"DriverLevelRotate.Front.Angle", 4, {"06A00B 0F0000"}},
                     {"DriverLevelRotate.Back.Angle", 4, {"06A00B 100000"}},
                     {"Zyvscsi.Page.Count.Enable", 1, {}},
                     {"ColorDetect.DropBGColorForBitonalFG", 1, {}},
                 });
    // The brightness is the low byte of global_threshold, 0x34 of 0x1234, and the contrast is
    // edge_threshold.
    EXPECT_THAT(owner.GetBrightnessContrast(), ElementsAre(0x34, 200));
}

// Each setting is applied twice to an empty block: without capabilities nothing may change, and
// with the one capability named exactly one byte may.
TEST_F(Settings, AnExtendedScannerFindsThemInItsBlockOrNotAtAllWithoutTheCapability) {
    ExtendedDriver& owner = OpenExtended();
    const struct {
        const char* name;
        std::uint32_t value;
        // The capability can depend on the value as well as the name: a front angle of 4 needs 22
        // and sets 0x02, while 2 needs 23 and sets 0x04.
        int capability;
        // The byte's offset in the vendor block, which has its own layout: saturation is bit 0 of
        // record 0x13 in the packet, but 0x20 of byte 26 here.
        std::size_t at;
        std::uint8_t byte;
    } cases[] = {
        {"ZyvScsi.Color.Detection.Aggressiveness", 0x21, 18, 11, 0x21},
        {"ZyvScsi.Small.Color.Obj.Det.Aggressiveness", 0x43, 18, 12, 0x43},
        {"ZyvScsi.Color.Saturation.Aggressiveness", 0x65, 19, 13, 0x65},
        {"AdvancedThreshold_Performance", 4, 28, 15, 0xC0},
        {"ZyvScsi.Color.Selection.Choice", 2, 18, 26, 0x03},
        {"ZyvScsi.Color.Selection.Choice", 3, 25, 26, 0x02},
        {"ZyvScsi.Color.Background", 2, 19, 26, 0x08},
        {"ZyvScsi.Color.Snap.To.White", 1, 19, 26, 0x10},
        {"ZyvScsi.Color.Saturation", 1, 19, 26, 0x20},
        {"ZyvScsi.Small.Color.Obj.Detect", 1, 18, 26, 0x40},
        {"ZyvScsi.Color.Bitonal.Switching", 1, 18, 26, 0x80},
        {"DriverLevelRotate.Front.Angle", 4, 22, 27, 0x02},
        {"DriverLevelRotate.Front.Angle", 2, 23, 27, 0x04},
        {"DriverLevelRotate.Back.Angle", 1, 24, 27, 0x18},
        {"CBinarize.Do_Adv_Clarity.Bool", 1, 28, 27, 0x80},
        {"ColorDetect.DropBGColorForBitonalFG", 1, 29, 28, 0x01},
        {"Zyvscsi.Page.Count.Enable", 1, 39, 30, 0x04},
        {"intelligent_brightness_enabled", 1, 71, 31, 0x40},
        {"intelligent_contrast_enabled", 1, 71, 31, 0x80},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The command comes before the block is emptied, because construction already writes to
        // the block, such as 0x08 in byte 2.
        CMD_SetSettngX command(owner);
        VendorBlock expected = owner.m_vendorBlock = {};

        GrantOnly({});
        // A setting that the scanner can't carry out is still a success for the caller.
        EXPECT_EQ(Apply(command, row.name, row.value), 0);
        EXPECT_EQ(owner.m_vendorBlock.bytes, expected.bytes);

        GrantOnly({row.capability});
        EXPECT_EQ(Apply(command, row.name, row.value), 0);
        expected.bytes[row.at] = row.byte;
        // Comparing the whole block also catches a bit written to some other byte.
        EXPECT_EQ(owner.m_vendorBlock.bytes, expected.bytes);
    }
}

// On a board these settings produce no packet at all without their capability, not even one that
// repeats the current value.
TEST_F(Settings, AMissingCapabilityLeavesTheRecordAlone) {
    CMD_SetSettngX command(OpenFujitsu());
    GrantOnly({});
    ExpectPackets(command, {
                               {"ZyvScsi.Color.Bitonal.Switching", 1, {}},
                               {"ZyvScsi.Color.Saturation", 1, {}},
                               {"AdvancedThreshold_Performance", 5, {}},
                               {"Master.Image.Required", 1, {}},
                               {"DetectOrientation.Enable", 1, {}},
                               {"ZyvScsi.Color.Selection.Choice", 2, {}},
                           });
}

TEST_F(Settings, AnOptionCanBeSwitchedOffInTheScannerAfterAReset) {
    ExtendedDriver& owner = OpenExtended();
    CMD_SetSettngX command(owner);
    GrantOnly({18, 19, 28});
    // Taken after construction, so that it includes what the new command has put into the block.
    const VendorBlock before = owner.m_vendorBlock;
    const char* const names[] = {"ZyvScsi.Color.Snap.To.White", "ZyvScsi.Color.Bitonal.Switching",
                                 "ZyvScsi.Color.Detection.Aggressiveness", "CBinarize.Do_Adv_Clarity.Bool"};
    for (const char* name : names) EXPECT_EQ(Apply(command, name, 1), 0);

    // After the reset the packet already holds 0 for these settings, so switching them off sends
    // nothing. The bits set in the block must be cleared all the same, which means that an
    // unchanged packet value may not end the work early.
    command.InitPacket();
    for (const char* name : names) ExpectPackets(command, {{name, 0, {}}});
    EXPECT_EQ(owner.m_vendorBlock.bytes, before.bytes);
}

TEST_F(Settings, TheImageIdAndTheEjectValueAlwaysGoOut) {
    CMD_SetSettngX command(OpenFujitsu());
    GrantOnly({31});
    // Drops the defaults sent by the constructor, which would otherwise head the list compared
    // below.
    TakePackets();
    // With false a value is stored but not sent. The image id 1 is replaced before anything goes
    // out, and record 0x0D travels with 0xFFFE in one packet of nine bytes. With true a packet
    // goes out even when the value is unchanged.
    EXPECT_TRUE(command.SetImageId(1, false));
    EXPECT_TRUE(command.SetRecord13(5, false));
    EXPECT_TRUE(command.SetImageId(0xFFFE, true));
    EXPECT_TRUE(command.SetImageId(0xFFFE, true));
    EXPECT_TRUE(command.SetRecord13(5, true));
    EXPECT_EQ(TakePackets(), Packets({"09A00B 07FEFF 0D0500", "06A00B 07FEFF", "06A00B 0D0500"}));

    // The packets travel as sends of type 0x80, so a refused send has to come back as false.
    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kInvalidParameter);
    EXPECT_FALSE(command.SetRecord13(1, true));
}

TEST_F(Settings, AScannerWithARescanCommandTakesTheImageIdItself) {
    CMD_SetSettngX command(OpenExtended());
    TakePackets();
    m_host.Current().Set("ZyvScsi.Image.ID", 7);
    EXPECT_TRUE(command.SetImageId(0xFFFE, true));
    // The two bytes sent end in 7, the host's ZyvScsi.Image.ID, and not in the 0xFFFE passed in.
    // Once the capability is gone, the argument goes out in record 7 as on a board.
    EXPECT_THAT(TakeCommands(), ElementsAre(Wire("2A 00 AE 00 0003 000002 00", "0207")));

    GrantOnly({});
    EXPECT_TRUE(command.SetImageId(0xFFFE, true));
    EXPECT_EQ(TakePackets(), Packets({"06A00B 07FEFF"}));
}

// For colour, capability 14 adds 0x20 to the deskew bit 0x02; without it 0x02 stands alone. Any
// non-zero value tried here counts as on, 7 as well as 1, and deskewing by content removes the bit
// again.
TEST_F(Settings, TheBoardDeskewsColourOnlyWithTheCapability) {
    CMD_SetSettngX command(OpenFujitsu());
    SetFormat(8, 3);
    GrantOnly({14});
    ExpectPackets(command, {{"auto_deskew", 7, {"06A00B 092200"}}});
    GrantOnly({});
    ExpectPackets(command, {{"auto_deskew", 1, {"06A00B 090200"}}});
    m_host.ui.Set("auto_deskew_content", 1);
    ExpectPackets(command, {{"auto_deskew", 1, {"06A00B 090000"}}});
}

TEST_F(Settings, AnExtendedScannerNeitherDeskewsNorRotatesRawColour) {
    ExtendedDriver& owner = OpenExtended();
    CMD_SetSettngX command(owner);
    EXPECT_EQ(owner.m_vendorBlock.bytes[2], 0x08);

    SetFormat(8, 3);
    GrantOnly({14, 20, 22});
    // Compression 0 is the raw case: three samples per pixel then lose the deskew bits in record
    // 9, the 0x08 in byte 2 of the block, and the rotation.
    m_answers.compression = 0;
    ExpectPackets(command, {{"auto_deskew", 1, {"06A00B 090000"}},
                            {"DriverLevelRotate.Front.Angle", 4, {"06A00B 0F0000"}}});
    EXPECT_EQ(owner.m_vendorBlock.bytes[2], 0x00);

    // With compression the same settings take effect. Angle 4 turns on record 0x0F under
    // capability 22, while angle 3 leaves it at 0.
    m_answers.compression = 2;
    ExpectPackets(command, {{"auto_deskew", 1, {"06A00B 092200"}},
                            {"DriverLevelRotate.Front.Angle", 4, {"06A00B 0F0100"}},
                            {"DriverLevelRotate.Front.Angle", 3, {"06A00B 0F0000"}}});
    // Capability 22 covers the front only, so the back angle is sent as 0.
    GrantOnly({22});
    ExpectPackets(command, {{"DriverLevelRotate.Back.Angle", 4, {"06A00B 100000"}}});
}

TEST_F(Settings, IntelligentBrightnessIsOffWhereTheHostThresholds) {
    CMD_SetSettngX command(OpenFujitsu());
    // The request is 1 in each row and the circumstances decide. A one-bit format in mode 1 keeps
    // the setting until a multibit image is required as well; in mode 2 it loses it even without
    // one.
    const struct {
        std::uint32_t bits, multibit, mode, rescan;
        bool on;
    } cases[] = {{1, 0, 1, 0, true}, {1, 1, 1, 0, false}, {8, 2, 2, 0, true}, {1, 0, 2, 0, false},
                 {8, 1, 1, 1, true}, {8, 2, 1, 1, false}, {8, 3, 1, 1, false}};
    m_record.dwBitsPerSample = 1;
    for (const auto& row : cases) {
        SetFormat(row.bits, 1);
        m_host.ui.Set("ZyvScsi.Multibit.Image.Required", row.multibit);
        m_record.dwVuroMode = row.mode;
        m_record.bRescan = row.rescan;
        EXPECT_EQ(Apply(command, "intelligent_brightness_enabled", 1), 0);
        // 0x0A is the deskew bit 0x02 with the brightness bit 0x08. Reading the board's own record
        // also works for a row whose options equal those of the row before.
        EXPECT_EQ(Options(), row.on ? 0x0A : 0x02) << "case " << &row - cases;
    }
}

// A request for switching that can't be met is not just dropped: the output becomes colour, so
// that the host still gets a page from which it can decide.
TEST_F(Settings, BitonalSwitchingGivesWayAndMakesThePageColour) {
    CMD_SetSettngX command(OpenFujitsu());
    GrantOnly({18});
    // Each entry puts one obstacle in place or takes it away. For the paper source 1 is the
    // obstacle and 2 is not.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { m_record.wScanPaperSource = on ? 1 : 2; },
        [&](bool on) { m_record.bMultibitForBitonal = on; },
        [&](bool on) { m_host.ui.Set("ZyvScsi.Multibit.Image.Required", on); },
        [&](bool on) { m_host.ui.Set("Zyvscsi.Toggle.Patch.Enable", on); },
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(&obstacle - obstacles);
        ExpectPackets(command, {{"ZyvScsi.Color.Bitonal.Switching", 1, {"06A00B 094200"}}});
        obstacle(true);
        // One bit and one sample are set first, so that the 8 and 3 below can come only from
        // applying the setting.
        m_record.dwOutBitsPerSample = m_record.dwOutSamplesPerPixel = 1;
        ExpectPackets(command, {{"ZyvScsi.Color.Bitonal.Switching", 1, {"06A00B 090200"}}});
        EXPECT_EQ(m_record.dwOutBitsPerSample, 8U);
        EXPECT_EQ(m_record.dwOutSamplesPerPixel, 3U);
        // Removed again, so that the next obstacle is tried alone and the row at the head of the
        // loop sees 0x42 once more.
        obstacle(false);
    }

    // During a rescan bMultibitForBitonal no longer stands in the way.
    m_record.bMultibitForBitonal = m_record.bRescan = 1;
    ExpectPackets(command, {{"ZyvScsi.Color.Bitonal.Switching", 1, {"06A00B 094200"}}});
}

TEST_F(Settings, OrientationIsDecidedOnlyBetweenBatches) {
    ExtendedDriver& owner = OpenExtended();
    CMD_SetSettngX command(owner);
    // The resolution has to fit dwAutoOrientDpiGray: 0x08 does, and the 0x20 set further down
    // shares no bit with it.
    m_record.dwScanDPI = 0x08;
    m_record.dwAutoOrientDpiGray = 0x08;
    // Returns byte 27 of the block, where the orientation bits are kept: 0x40 with capability 27
    // alone, 0x20 when 26 is there too.
    const auto blockAfter = [&](std::uint32_t value) {
        EXPECT_EQ(Apply(command, "DetectOrientation.Enable", value), 0);
        return owner.m_vendorBlock.bytes[27];
    };
    TakePackets();

    GrantOnly({27});
    EXPECT_EQ(blockAfter(1), 0x40);
    EXPECT_EQ(m_record.bHwOrientationOn, 1U);
    // While a batch is active the request to switch off succeeds but changes nothing; the bit
    // stays until the setting is applied after the batch.
    m_record.bBatchActive = 1;
    EXPECT_EQ(blockAfter(0), 0x40);
    m_record.bBatchActive = 0;
    GrantOnly({});
    EXPECT_EQ(blockAfter(1), 0x00);

    GrantOnly({26, 27});
    EXPECT_EQ(blockAfter(1), 0x20);
    m_record.dwScanDPI = 0x20;
    EXPECT_EQ(blockAfter(1), 0x00) << "not at this resolution";
    EXPECT_EQ(m_record.bHwOrientationOn, 0U);
    // The decision ends up in the block and in bHwOrientationOn; applying it sends nothing to the
    // scanner.
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Settings, ARescanSelectsTheImageThatTheHostNeeds) {
    ExtendedDriver& owner = OpenExtended();
    GrantOnly({25});
    // Choice 3 is stored as code 2, so a result of 6 below is the master image bit 4 together with
    // the user's own choice.
    m_host.ui.Set("ZyvScsi.Color.Selection.Choice", 3);
    m_host.ui.Set("ZyvScsi.Color.Bitonal.Switching.Capable", 1);

    enum {
        kMaster = 1,
        kThreshold = 2,
        kMultibit = 4,
        kRequest = 8,
        kMultiCore = 16,
        kSwitching = 32,
        kGray = 64
    };
    // Each row gives the samples per pixel, the conditions, and the expected selection. For three
    // samples kMultibit alone gives 4, the image bit with code 0, and adding kSwitching gives 6.
    // For one sample kRequest gives 6, and with kGray it gives 5.
    const struct {
        std::uint32_t samples;
        int flags;
        int options;  // the high byte: the master image bit and the selection code
    } cases[] = {
        {3, 0, 0},
        {3, kMaster | kMultibit, 7},
        {3, kThreshold | kMultibit, 7},
        {3, kMultiCore, 7},
        {3, kMultibit, 4},
        {3, kMultibit | kSwitching, 6},
        {3, kThreshold | kRequest | kSwitching, 6},
        {1, kMaster | kMultibit, 5},
        {1, kThreshold | kMultibit, 5},
        {1, kMultibit, 6},
        {1, kRequest, 6},
        {1, kRequest | kGray, 5},
        {1, kMultiCore, 5},
    };
    m_record.bRescan = 1;
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const auto flag = [&](int bit) { return (row.flags & bit) != 0; };
        // A new command starts from the default options, so a row inherits no selection from the
        // one before.
        CMD_SetSettngX command(owner);
        SetFormat(8, row.samples);
        m_record.bReprocessMode = flag(kMaster);
        m_record.bMultibitForBitonal = flag(kThreshold);
        m_record.bMultibitForBitonal2 = flag(kMultibit);
        m_record.bMultibitOutput = flag(kRequest);
        m_record.bMultiCore = flag(kMultiCore);
        m_record.dwVuroMode = 2;
        // Both host settings are written in every row, also when the flag is absent, because they
        // would otherwise last into later rows.
        m_host.ui.Set("ZyvScsi.Color.Bitonal.Switching", flag(kSwitching));
        m_host.ui.Set("output_image_color_format", flag(kGray) ? 2 : 3);

        EXPECT_EQ(Apply(command, "Master.Image.Required", 1), 0);
        EXPECT_EQ(Options() >> 8, row.options);
        // The block tells less than the packet: 0x01 in byte 27 marks code 1, and 0x02 in byte 28
        // marks any selection at all.
        EXPECT_EQ(owner.m_vendorBlock.bytes[27], row.options == 5 ? 0x01 : 0x00);
        EXPECT_EQ(owner.m_vendorBlock.bytes[28], row.options != 0 ? 0x02 : 0x00);
    }

    CMD_SetSettngX command(owner);
    // Outside a rescan an extended scanner gets no master image request: record 9 keeps just its
    // deskew bit and both block bytes are cleared.
    m_record.bRescan = 0;
    ExpectPackets(command, {{"Master.Image.Required", 1, {"06A00B 090200"}}});
    EXPECT_EQ(owner.m_vendorBlock.bytes[27] | owner.m_vendorBlock.bytes[28], 0);
}

}  // namespace
}  // namespace zyv
