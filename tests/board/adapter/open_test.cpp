/*
 * Checks what opening a cleanup source leaves behind: the source's name, the board's defaults, the
 * capabilities in the host's bag and the maps that lead a setting or a query to its command. Tests
 * attach or open a simulated scanner, then look at its log and board, at the host's bags or
 * directly at the source through Offer and Ask. Command(56) opens again on the same record, which
 * is how the later tests provoke a changed endorser, a lack of memory and a thread that is still
 * reading.
 */
#include <algorithm>
#include <map>
#include <set>

#include "board/adapter/adapter_fixture.h"
#include "board/attribute_queries.h"
#include "board/setting_groups.h"
#include "board/setting_routes.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

INSTANTIATE_TEST_SUITE_P(Adapter, BothFamiliesTest, testing::Values(kFujitsuFamily, kExtendedFamily),
                         [](const auto& info) { return info.index == 0 ? "Fujitsu" : "Extended"; });

TEST_P(BothFamiliesTest, OpenNamesTheSourceAndSendsTheDefaults) {
    sim::Scanner& scanner = Attach(GetParam());
    ASSERT_EQ(Open(SourceKind::Cleanup), 0);
    EXPECT_EQ(m_record.szDriverName, GetParam() + std::string(" with REX with QZA (VYB SCSI)"));
    EXPECT_EQ(scanner.Board().control, 0x06);
    EXPECT_EQ(scanner.Board().settings[8], 0x8000);
    EXPECT_EQ(scanner.Board().warnings[11], 1);

    // A second open starts the commands afresh, but knows the board already.
    ASSERT_EQ(Offer("QC_stop_mode", 2), 0);
    // Cleared so that the log holds just what the second open sends; no packet with command 2 may
    // be in it.
    scanner.ClearLog();
    ASSERT_EQ(Command(56), 0);
    EXPECT_THAT(scanner.Log(BoardPacket(2)), IsEmpty());
    EXPECT_EQ(scanner.Board().control, 0x06);
    scanner.Load(2);
    ExpectSheets(ScanBatch({.duplex = true}), 1, 2);
}

TEST_P(BothFamiliesTest, NoSourceBindsWithoutABoard) {
    Attach(sim::ModelNamed(GetParam()).WithoutBoard());
    EXPECT_EQ(Open(SourceKind::Cleanup), -203);
}

TEST_P(BothFamiliesTest, CapabilitiesArriveInTheHostsBag) {
    OpenScanner(GetParam());
    const struct {
        const char* name;
        std::uint32_t fujitsu, extended;
    } numbers[] = {
        {"SystemConfig.REXHardwareAvailable", 1, 1},
        {"source_has_cache", 1, 1},
        {"SystemConfig.REXHardwareCropCapable", 0, 0},
        {"ZyvScsi.ZEF.Installed", 0, 1},
        {"Tarvo.MasterImage.Capable", 1, 1},
        {"ScanDuplex.Capable", 1, 1},
        {"HWAdvancedThreshold_Capable", 0, 1},
        {"ZyvScsi.Color.Bitonal.Switching.Capable", 0, 1},
        {"DriverLevelRotate.Capable", 15, 15},
        {"Zyvscsi.Document.Max.Length", 125, 125},
        {"EA.Annotate.sw.capable", 3, 3},
        {"EA.format.string.max", 43, 40},
        {"EA.page.index.min.digits", 8, 5},
        {"EA.page.index.max.start.value", 0xFFFFFF, 0xFFFFFF},
        {"EA.text.offset.units", 1, 4},
        {"EA.text.offset.left.max", 32767, 32767},
    };
    for (const auto& row : numbers) {
        EXPECT_EQ(m_host.Dword(row.name), IsExtended() ? row.extended : row.fujitsu) << row.name;
        EXPECT_FALSE(m_host.ui.Has(row.name)) << row.name;
    }
    EXPECT_EQ(m_host.Text("scan_make"), "FUJITSU");
    EXPECT_EQ(m_host.Text("scan_model"), "fi-5650C");
    EXPECT_EQ(m_host.Text("scanner_name"), "FUJITSU fi-5650C");
    EXPECT_EQ(m_host.Text("Scanner.firmware.version.str"), "FW 1.00");
    EXPECT_EQ(m_host.Text("MQZA.firmware.version.str"), "IB 2.00");
    // This capability also goes into the user's bag, under a name of its own.
    EXPECT_EQ(m_host.ui.Dword("ZyvScsi.Color.Bitonal.Switching.Capable.Copy"), IsExtended());

    EXPECT_FALSE(m_host.Has("EA.format.string.max", "Attribute.Front_Side"));
    EXPECT_FALSE(m_host.Has("EA.doc.index.capable"));
    EXPECT_EQ(Ask("AutoOrientation.Confidence"), std::nullopt);
}

// How many of the keys end in each attribute name.
template <class Map>
std::map<std::string, int> AttributesOf(const Map& map) {
    // A key is the name with the attribute appended and nothing between:
    // DriverLevelRotate.Back.AngleAttribute.Value counts under Attribute.Value. Each key must
    // contain "Attribute.", since substr throws when rfind finds nothing.
    std::map<std::string, int> counts;
    for (const auto& [key, target] : map) ++counts[key.substr(key.rfind("Attribute."))];
    return counts;
}

TEST_F(AdapterTest, EverySettingAndEveryResultHasItsKey) {
    OpenScanner(kFujitsuFamily);
    Board board(static_cast<BoardOwner&>(Source()));
    board.CreateCommands();
    const SettingRoutes routes = RouteSettings(board);

    // The counts add up to 135, the number of routes checked below, so no route leads to a
    // receiver missing from this table.
    const std::pair<const CMD_BpZyvan*, std::size_t> receivers[] = {
        {board.m_pcmdSetNative.get(), 83},   {board.m_pcmdSetSetting.get(), 25},
        {board.m_pPostProcess.get(), 13},    {board.m_pcmdGammaMapping.get(), 6},
        {board.m_pcmdSetWarning.get(), 6},   {board.m_pcmdControl.get(), 2},
        {board.m_pcmdScanComplete.get(), 0},
    };
    for (const auto& [receiver, count] : receivers) {
        EXPECT_EQ(std::ranges::count(routes, receiver, [](const auto& route) { return route.second; }),
                  count);
    }
    EXPECT_EQ(routes.size(), 135);
    std::set<std::string> keys;
    for (const auto& [key, receiver] : routes) keys.insert(key);
    // There are 3 keys fewer than routes, because a key may have more than one receiver;
    // receiversOf shows two such keys.
    EXPECT_EQ(keys.size(), 132);
    EXPECT_EQ(AttributesOf(routes), (std::map<std::string, int>{{"Attribute.Value", 121},
                                                                {"Attribute.Front_Side", 5},
                                                                {"Attribute.Back_Side", 5},
                                                                {"Attribute.trap_lower_delta", 2},
                                                                {"Attribute.trap_upper_delta", 2}}));

    // Collects the receivers in the order the map holds them, which ElementsAre then checks: for
    // the back angle, post-processing comes before the setting command.
    const auto receiversOf = [&routes](const std::string& key) {
        std::vector<const CMD_BpZyvan*> found;
        const auto [first, last] = routes.equal_range(key);
        for (auto route = first; route != last; ++route) found.push_back(route->second);
        return found;
    };
    EXPECT_THAT(receiversOf("DriverLevelRotate.Back.AngleAttribute.Value"),
                ElementsAre(board.m_pPostProcess.get(), board.m_pcmdSetSetting.get()));
    EXPECT_THAT(receiversOf("EA.page.index.digit.countAttribute.Value"),
                ElementsAre(board.m_pcmdSetNative.get(), board.m_pcmdSetNative.get()));
    // Pins the exact spelling of the keys, Leftmost beside LeftMost and Zyvscsi beside ZyvSCSI: a
    // key that is tidied up here or in the routes would no longer be found.
    for (const char* spelled :
         {"Zyvscsi.Multifeed.Leftmost.Zone.EnableAttribute.Value",
          "Zyvscsi.Multifeed.LeftMost.Zone.TopAttribute.Value",
          "ZyvSCSI.Multifeed.Resolve.ActionAttribute.Value", "Zyvscsi.Toggle.Patch.DeleteAttribute.Value"}) {
        EXPECT_EQ(receiversOf(spelled).size(), 1) << spelled;
    }

    const GroupEntries groups = GroupSettings();
    EXPECT_EQ(groups.size(), 15);
    for (const auto& [key, entry] : groups) EXPECT_TRUE(routes.contains(key)) << key;

    const AttributeQueries queries = BuildAttributeQueryMap();
    EXPECT_EQ(queries.size(), 132);
    EXPECT_EQ(AttributesOf(queries), (std::map<std::string, int>{{"Attribute.Value", 122},
                                                                 {"Attribute.Status", 6},
                                                                 {"Attribute.Front_Side", 2},
                                                                 {"Attribute.Back_Side", 2}}));
    for (const char* spelled :
         {"ZyvscsiMoireRemoval.CapableAttribute.Value", "zyvscsi_scanner_inuseAttribute.Value",
          "MQZA.firmware.version.strAttribute.Value", "Korvel.Skew.Detection.CompletedAttribute.Value",
          "Zyvscsi.Delete.ImageAttribute.Value", "ZyvScsi.Camera.ICC.Profile.DataAttribute.Back_Side"}) {
        EXPECT_TRUE(queries.contains(spelled)) << spelled;
    }
    // Differs from a key above in the case of one letter; the lookup is case-sensitive.
    EXPECT_FALSE(queries.contains("ZyvScsi.Delete.ImageAttribute.Value"));
}

TEST_F(AdapterTest, LeftOffsetIsForgottenOnlyWithAnotherEndorser) {
    // Set before the scanner is opened, since the open is what might discard it.
    SetUser({{"EA.text.offset.left.print", 2400}});
    OpenScanner("Canon DR-X10C ZEF");
    EXPECT_EQ(m_host.Dword("ZyvScsi.ZEF.Installed"), 1);
    EXPECT_EQ(m_host.Dword("Zyvscsi.Endorser.Type.Capable"), 1);
    EXPECT_EQ(m_host.Dword("Zyvscsi.Horizontal.Offset.Capable"), 1);
    EXPECT_EQ(m_host.ui.Dword("Zyvscsi.Endorser.Horizontal.Offset.Count"), 3);
    // Three 16-bit numbers with the low byte first: B0 04 is 0x04B0 or 1200, then come 2400 and
    // 3600.
    EXPECT_EQ(m_host.ui.Buffer("Zyvscsi.Endorser.Horizontal.Offset.Values"),
              (sim::Bytes{0xB0, 0x04, 0x60, 0x09, 0x10, 0x0E}));

    ASSERT_EQ(Command(56), 0);
    EXPECT_EQ(m_host.ui.Dword("EA.text.offset.left.print"), 2400);

    // The stored type no longer matches the 1 that this scanner reports, so the next open takes it
    // for another endorser and resets the offset.
    SetUser({{"Zyvscsi.Endorser.Type.Capable", 3}});
    ASSERT_EQ(Command(56), 0);
    EXPECT_EQ(m_host.ui.Dword("EA.text.offset.left.print"), 0);
}

TEST_F(AdapterTest, OpenWithoutMemoryLeavesNoRouteAndNoGetterUsesAMissingCommand) {
    // GetDriverFamily throws during the open, which must come back as -9 and not as an exception.
    struct Exhausted : SourceQMD {
        using SourceQMD::SourceQMD;
        int GetDriverFamily() override { throw std::bad_alloc(); }
    } exhausted(&m_record);

    OpenScanner(kFujitsuFamily);
    SourceQMD* const descriptor = std::exchange(m_record.lpModelDescriptor, &exhausted);
    EXPECT_EQ(Command(56), -9);
    m_record.lpModelDescriptor = descriptor;
    EXPECT_EQ(Offer("edge_threshold", 5), -2);
    EXPECT_EQ(Offer("auto_deskew", 1), -2);

    EXPECT_EQ(Ask("skew_angle_detected"), std::nullopt);
    EXPECT_EQ(Ask("EA.Endorse.capable"), std::nullopt);
    // Answered, but without a value: 77 is what Ask put in beforehand.
    EXPECT_EQ(Ask("Zyvscsi.Delete.Image"), 77);
    EXPECT_EQ(static_cast<BoardOwner&>(Source()).EjectPaper(1), -33);
    EXPECT_THAT(TakeAssertions(), ElementsAre("m_pcmdScanComplete", "m_pcmdSetNative", "m_pcmdScanComplete",
                                              "m_pcmdSetSetting"));
    // Runs each getter while the commands are missing. The attribute is empty because the key
    // already contains it, and the assertions are discarded: what counts is that no getter
    // crashes.
    for (const auto& [key, getter] : BuildAttributeQueryMap()) Ask(key.c_str(), "");
    TakeAssertions();

    ASSERT_EQ(Command(56), 0);
    EXPECT_EQ(Offer("edge_threshold", 5), 0);
}

TEST_F(AdapterTest, OpenLeavesTheCommandsToAThreadThatIsStillReading) {
    sim::Scanner& scanner = OpenScanner(kReadsAhead);
    scanner.Load(3);
    StartBatch();
    // The second image read and those after it are held, so the thread that reads ahead stays busy
    // while the host has its first side.
    scanner.Hold(sim::FromNth(2, sim::ImageRead()));
    ASSERT_EQ(NextSide(), 0);
    ASSERT_TRUE(scanner.WaitUntilHeld());

    // Waits now run out at once, so the open gives up with -28 instead of blocking. The commands
    // stay with the thread, and after the release all 3 sheets still arrive.
    m_clock.ExpireWaits(true);
    EXPECT_EQ(Command(56), -28);
    m_clock.ExpireWaits(false);
    scanner.Release();
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 3);
}

}  // namespace
}  // namespace zyv
