// How packets reach the board and are confirmed, and the two commands without settings.
#include "board/commands/board_options.h"
#include "board/commands/control.h"
#include "board/commands/gamma_mapping.h"
#include "board/commands/rescan_image.h"
#include "board/commands/set_setting.h"
#include "board/commands/set_warning.h"
#include "board/owner_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PacketTransport = OwnerFixture;

// Checks how packets travel to the board: a SEND with data type 80h carries one, and a READ of
// type 70h fetches the confirmation. The setting commands remember what was confirmed and skip it
// when it is offered again, while a lost packet stays due. Construction can already send defaults,
// so tests empty the log before they offer anything, and InitPacket sends the defaults again. The
// option query and the rescan request report directly whether they succeeded.
TEST_F(PacketTransport, APacketIsFollowedByAStatusRead) {
    const CMD_ZyvanCntlX command(OpenFujitsu());
    // The first byte of a packet is its whole length, here 08, the same as the length in the SEND.
    EXPECT_THAT(TakeCommands(), ElementsAre(Wire("2A 00 80 00 0000 000008 00", "08A001 06 00000000"),
                                            Wire("28 00 70 00 0000 000004 00")));
}

TEST_F(PacketTransport, OnlyTheWholeKeyReachesAHandler) {
    CMD_SetWarninX command(OpenFujitsu());
    TakePackets();
    EXPECT_EQ(Apply(command, "Trap.multifeed", 0), -2);
    // This name is taken only together with Attribute.trap_upper_delta, so the default attribute
    // is refused.
    EXPECT_EQ(Apply(command, "Contrast.baseline_contrast", 0), -2);
    EXPECT_EQ(Apply(command, "Trap.contrast_low.enable", 0, ""), -2);
    EXPECT_EQ(Apply(command, "trap.contrast_low.enable", 0), -2);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(PacketTransport, AFailedSendEndsTheHandlersOfItsKey) {
    CMD_SetSettngX command(OpenFujitsu());
    TakePackets();

    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kUnitAttention);
    EXPECT_EQ(Apply(command, "edge_threshold", 200), -34);
    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kInvalidParameter);
    EXPECT_EQ(Apply(command, "edge_threshold", 201), -2);
    // One packet per offer shows that no further handler of the key sent anything. Values go low
    // byte first: 200 is C8 00.
    EXPECT_EQ(TakePackets(), Packets({"06A00B 01C800", "06A00B 01C900"}));
}

TEST_F(PacketTransport, ADeclinedSettingIsDoneWhateverFailedBefore) {
    CMD_SetSettngX command(OpenExtended());
    GrantOnly({});
    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kInvalidParameter);
    // The failure comes first to show that it does not carry over into the answer for the next
    // setting, which is declined and therefore answers 0.
    ASSERT_EQ(Apply(command, "rotate_angle", 1), -2);
    EXPECT_EQ(Apply(command, "Zyvscsi.Page.Count.Enable", 1), 0);
}

TEST_F(PacketTransport, ASettingThatMayBeLostGoesOutAgainUntilConfirmed) {
    BoardOwner& owner = OpenFujitsu();
    CMD_SetSettngX settings(owner);
    CMD_SetWarninX warnings(owner);
    CMD_GammaMappX gamma(owner);
    CMD_ZyvanCntlX control(owner);

    // The first four spoil the confirmation after the packet has left, so the offer still answers
    // 0; a packet that could not be sent gives -2.
    const struct {
        const char* name;
        std::function<void()> arrange;
        int result;
    } faults[] = {
        {"refused", [&] { TheScanner().RefuseBoardPackets(5); }, 0},
        {"wrong marker", [&] { TheScanner().Corrupt(sim::ReadOf(0x70), 1, 0xA0); }, 0},
        {"short reply", [&] { TheScanner().Shorten(sim::ReadOf(0x70), 2); }, 0},
        {"no reply", [&] { TheScanner().Fail(sim::ReadOf(0x70), sim::sense::kInvalidCdbField); }, 0},
        {"not sent", [&] { TheScanner().Fail(sim::SendOf(0x80), sim::sense::kInvalidParameter); }, -2},
    };
    // Each value must differ from the one before, or nothing would be sent: n counts up, and n % 2
    // * 2 gives the stop mode 2, 0, 2, 0, 2.
    const std::function<int(std::uint32_t)> offers[] = {
        [&](std::uint32_t n) { return Apply(settings, "ZyvScsi.Page.Too.Long", n); },
        [&](std::uint32_t n) {
            return Apply(warnings, "Contrast.baseline_contrast", n, "Attribute.trap_upper_delta");
        },
        [&](std::uint32_t n) { return Apply(gamma, "color_LUT_brightness", n); },
        [&](std::uint32_t n) { return Apply(control, "QC_stop_mode", n % 2 * 2); },
    };

    std::uint32_t value = 0;
    for (const auto& fault : faults) {
        ++value;
        for (const auto& offer : offers) {
            SCOPED_TRACE(std::string(fault.name) + ", command " + std::to_string(&offer - offers));
            TakePackets();
            fault.arrange();
            EXPECT_EQ(offer(value), fault.result);
            const std::vector<std::string> lost = TakePackets();
            ASSERT_EQ(lost.size(), 1U);

            // The lost packet is repeated byte for byte and confirmed this time, so the third
            // offer causes not even a status read.
            EXPECT_EQ(offer(value), 0);
            EXPECT_EQ(TakePackets(), lost);
            EXPECT_EQ(offer(value), 0);
            EXPECT_THAT(TakeCommands(), IsEmpty());
        }
    }
}

TEST_F(PacketTransport, AnotherRecordsConfirmationDoesNotCoverALostOne) {
    CMD_SetSettngX command(OpenFujitsu());
    TheScanner().RefuseBoardPackets(0xD0);
    EXPECT_EQ(Apply(command, "ZyvScsi.Page.Too.Long", 3), 0);
    TakePackets();

    EXPECT_EQ(Apply(command, "rotate_angle", 32768), 0);  // unchanged, but the packet is pending
    EXPECT_EQ(Apply(command, "ZyvScsi.Page.Too.Long", 3), 0);
    EXPECT_EQ(Apply(command, "ZyvScsi.Page.Too.Long", 3), 0);
    // The unchanged rotation goes out as 00 80, which is 32768 low byte first. Its confirmation
    // covers record 08 alone, so 0E is still sent when offered, but once. Value 3 lands in the
    // high byte, giving 0300h.
    EXPECT_EQ(TakePackets(), Packets({"06A00B 080080", "06A00B 0E0003"}));
    EXPECT_EQ(TheScanner().Board().settings.at(14), 0x0300);
}

TEST_F(PacketTransport, AfterAUnitAttentionTheDefaultsAndTheSettingsReachTheBoardAgain) {
    BoardOwner& owner = OpenFujitsu();
    CMD_SetSettngX settings(owner);
    CMD_SetWarninX warnings(owner);
    CMD_GammaMappX gamma(owner);
    CMD_ZyvanCntlX control(owner);
    const std::vector<std::string> defaults = TakePackets();
    const auto offerAll = [&] {
        EXPECT_EQ(Apply(settings, "global_threshold", 90), 0);
        EXPECT_EQ(Apply(warnings, "Trap.contrast_low.enable", 0), 0);
        EXPECT_EQ(Apply(gamma, "color_LUT_contrast", 40), 0);
        EXPECT_EQ(Apply(control, "QC_stop_mode", 0), 0);
        return TakePackets();
    };
    const std::vector<std::string> offered = offerAll();

    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kUnitAttention);
    ASSERT_EQ(Apply(settings, "ZyvScsi.Page.Too.Long", 1), -34);
    TakePackets();
    // The resets keep the order of construction, because the packets are compared as one sequence.
    settings.InitPacket();
    warnings.InitPacket();
    gamma.InitPacket();
    control.InitPacket();
    EXPECT_EQ(TakePackets(), defaults);
    // The values are the same as before and go out because the reset forgot that they were
    // delivered.
    EXPECT_EQ(offerAll(), offered);
    EXPECT_EQ(TheScanner().Board().settings.at(4), 90);

    // 0 matches the defaults just sent, so a packet here would mean that the lost 1 is still due.
    EXPECT_EQ(Apply(settings, "ZyvScsi.Page.Too.Long", 0), 0);
    EXPECT_THAT(TakePackets(), IsEmpty()) << "the reset has forgotten the lost record";
}

TEST(BoardStatus, TranslatesToHostCodes) {
    // Codes without an entry of their own, here FFh and 42h, become -174.
    const std::pair<int, int> cases[] = {{0, 0},         {0xD0, -50},  {0xD1, -254},
                                         {0xD2, -31481}, {0xD3, -257}, {0xD4, -278},
                                         {0xD5, -190},   {0xFF, -174}, {0x42, -174}};
    for (const auto& [board, host] : cases) EXPECT_EQ(CMD_BpZyvan::TranslateBoardStatus(board), host);
}

using BoardOptions = OwnerFixture;

TEST_F(BoardOptions, TheQueryIsTriedAgainAfterAPause) {
    CMD_BoardOptsX command(OpenFujitsu());
    // Two sends fail and the third passes, with a pause of 50 after each failure. The status read
    // follows the successful send alone.
    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kUnitAttention, 2);
    EXPECT_TRUE(command.Query());

    const std::string query = Wire("2A 00 80 00 0000 000004 00", "04A00201");
    EXPECT_THAT(TakeCommands(), ElementsAre(query, query, query, Wire("28 00 70 00 0000 000040 00")));
    EXPECT_THAT(TakePauses(), ElementsAre(50, 50));
    EXPECT_TRUE(command.GetOptionBit(3));
    EXPECT_FALSE(command.GetOptionBit(4));
    EXPECT_EQ(Apply(command, "auto_crop", 1), -2);
}

TEST_F(BoardOptions, AScannerWithoutABoardIsAskedThreeTimes) {
    CMD_BoardOptsX command(OpenFujitsu(sim::ModelNamed("FUJITSU fi-5650C").WithoutBoard()));
    EXPECT_FALSE(command.Query());
    EXPECT_EQ(TakeCommands().size(), 3U);
    // A pause follows the third failure too, although no further try comes.
    EXPECT_THAT(TakePauses(), ElementsAre(50, 50, 50));
}

TEST_F(BoardOptions, ABadReplyIsFinal) {
    CMD_BoardOptsX command(OpenExtended());
    ASSERT_TRUE(command.Query());
    TheScanner().Corrupt(sim::ReadOf(0x70), 2, 0);
    EXPECT_FALSE(command.Query());
    TheScanner().Fail(sim::ReadOf(0x70), sim::sense::kInvalidCdbField);
    EXPECT_FALSE(command.Query());
    // Three queries make three packets: a bad or failed reply is not retried, unlike a failed
    // send.
    EXPECT_EQ(TakePackets().size(), 3U);
}

using RescanImage = OwnerFixture;

TEST_F(RescanImage, NamesTheImageAndNeedsAConfirmation) {
    CMD_RescanImgX command(OpenFujitsu());
    // The image number goes low byte first, 1234h as 34 12, while 65535 sends a three-byte packet
    // without a number.
    EXPECT_TRUE(command.Rescan(0x1234));
    EXPECT_TRUE(command.Rescan(65535));
    EXPECT_EQ(TakePackets(), Packets({"0DA007 3412 0000000000000000", "03A007"}));

    TheScanner().RefuseBoardPackets(0xD1);
    // Unlike a setting, a rescan that the board refuses is answered as a failure.
    EXPECT_FALSE(command.Rescan(1));
    TheScanner().Fail(sim::SendOf(0x80), sim::sense::kInvalidParameter);
    EXPECT_FALSE(command.Rescan(1));
}

}  // namespace
}  // namespace zyv
