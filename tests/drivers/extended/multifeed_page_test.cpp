// The multifeed page: its bytes, and when it goes to the scanner.
#include "drivers/extended/recording_driver.h"

namespace zyv {
namespace {

// Drives the multifeed setters in groups and compares the bytes of the page that results. The
// driver collects the settings and sends one page when the last of the group has arrived, so a
// test changes entries of the group, sends it whole and looks at the traffic. The constructor
// allows the capabilities and fixes the paper that the expected bytes rest on; tests that need
// another scanner change these first.
class MultifeedPageTest : public RecordingFixture {
protected:
    struct Setting {
        Driver::Setter setter;
        std::uint32_t value;
    };

    MultifeedPageTest() {
        m_driver.Allow({40, 41, 42, 43, 80});
        m_host.ui.Set("Zyvscsi.Multifeed.Ultrasonic.Enable", 1);
        m_host.ui.Set("ZyvScsi.Paper.Too.Long.Padding", 0);
        m_record.dwScanDPI = 0x08;
        // With no padding the 14 inches become 0x41A0 = 16800 in the page, which is 1200 to the
        // inch.
        m_record.dwScanPaperSize = 0x8000;  // legal: 14 inches
        m_record.wScanOrientation = 1;
        m_record.wScanPaperSource = 2;
    }

    void Change(Driver::Setter setter, std::uint32_t value) {
        // The setter must be in the group, as the search result is used unchecked.
        std::ranges::find(m_group, setter, &Setting::setter)->value = value;
    }
    Lines SendGroup(bool commit = true) {
        // The result of Set is ignored so that a group with refused settings still runs to its
        // end.
        for (const auto& [setter, value] : m_group) Set(setter, value, commit);
        return TakeTraffic();
    }
    static Lines Page(std::string_view bytes) { return {Wire("AE 0002", bytes)}; }

    // The zone and size values all differ, so a swapped field shows up in the page. The center top
    // is wider than 16 bits and goes out as 2021; the center's 2s and 3 test enable values other
    // than 0 and 1.
    std::vector<Setting> m_group = {
        {&Driver::SetMultifeedLengthEnable, 2},
        {&Driver::SetMultifeedLength, 0},
        {&Driver::SetMultifeedSensitivity, 6},
        {&Driver::SetMultifeedAction, 1},
        {&Driver::SetMultifeedResolveAction, 16},
        {&Driver::SetMultifeedLeftSensorEnable, 1},
        {&Driver::SetMultifeedLeftZoneEnable, 1},
        {&Driver::SetMultifeedLeftZoneTop, 0x1011},
        {&Driver::SetMultifeedLeftZoneBottom, 0x1012},
        {&Driver::SetMultifeedLeftSensorMinSize, 0x1013},
        {&Driver::SetMultifeedLeftSensorMinSizeEnable, 1},
        {&Driver::SetMultifeedCenterSensorEnable, 2},
        {&Driver::SetMultifeedCenterZoneEnable, 2},
        {&Driver::SetMultifeedCenterZoneTop, 0x72021},
        {&Driver::SetMultifeedCenterZoneBottom, 0x2022},
        {&Driver::SetMultifeedCenterSensorMinSize, 0x2023},
        {&Driver::SetMultifeedCenterSensorMinSizeEnable, 3},
        {&Driver::SetMultifeedRightSensorEnable, 0},
        {&Driver::SetMultifeedRightZoneEnable, 0},
        {&Driver::SetMultifeedRightZoneTop, 0x3031},
        {&Driver::SetMultifeedRightZoneBottom, 0x3032},
        {&Driver::SetMultifeedRightSensorMinSize, 0x3033},
        {&Driver::SetMultifeedRightSensorMinSizeEnable, 1},
        {&Driver::SetMultifeedLeftmostSensorEnable, 0},
        {&Driver::SetMultifeedLeftmostZoneEnable, 1},
        {&Driver::SetMultifeedLeftmostZoneTop, 0x4041},
        {&Driver::SetMultifeedLeftmostZoneBottom, 0x4042},
        {&Driver::SetMultifeedRightmostSensorEnable, 1},
        {&Driver::SetMultifeedRightmostZoneEnable, 1},
        {&Driver::SetMultifeedRightmostZoneTop, 0x5051},
        {&Driver::SetMultifeedRightmostZoneBottom, 0x5052},
        {&Driver::SetMultifeedSensors, 0},
    };
};

// Seven bytes for each sensor: flags, zone top, zone bottom, minimum size. Flag 1 is the sensor, 2
// its zone, 4 its size check. The center's sensor value 2 counts as on, but its zone value 2 and
// size check value 3 do not, which gives 01. The last two sensors have no minimum size setter in
// the group and send 0000.
constexpr char kFiveSensors[] =
    "07 1011 1012 1013  01 2021 2022 2023  04 3031 3032 3033  02 4041 4042 0000  03 5051 5052 0000";

TEST_F(MultifeedPageTest, EveryCommittedGroupSendsThePageOnce) {
    Change(&Driver::SetMultifeedSensors, 5);
    const Lines page = Page(std::string("8B 41A0 05 00") + kFiveSensors);
    EXPECT_EQ(SendGroup(), page);
    EXPECT_EQ(SendGroup(false), Lines{});
    m_driver.sendsSucceed = false;
    EXPECT_EQ(SendGroup(), page);
    // The failed send before this one must not keep the next group from going out.
    EXPECT_EQ(SendGroup(), page);
    EXPECT_EQ(m_record.dwMultifeedResolveAction, 16u);
}

TEST_F(MultifeedPageTest, WaitsForEachOfItsSettings) {
    for (std::size_t i = 0; i < m_group.size(); ++i) {
        // Each round puts a different setting last, so every one of them is once the setting that
        // the page waits for. The rounds follow each other without a reset, so the count must also
        // start afresh after each page.
        std::ranges::rotate(m_group, m_group.begin() + 1);
        for (const auto& [setter, value] : m_group) {
            ASSERT_EQ(TakeTraffic(), Lines{}) << "before setting " << i;
            ASSERT_TRUE(Set(setter, value));
        }
        ASSERT_EQ(TakeTraffic(), Page("8B 41A0 00 00"));
    }
}

TEST_F(MultifeedPageTest, RefusedSettingsStillCompleteTheGroup) {
    Change(&Driver::SetMultifeedSensors, 1);
    m_driver.Forbid();
    m_driver.Allow({42, 43});
    // Refused settings go out as zero: the left sensor keeps its flag and size check, 1 + 4 = 05,
    // but loses its zone.
    EXPECT_EQ(SendGroup(), Page("02 0000 01 00  05 0000 0000 1013"));

    m_driver.Forbid();
    for (const auto& [setter, value] : m_group) EXPECT_FALSE(Set(setter, value));
    EXPECT_EQ(TakeTraffic(), Lines{});
}

TEST_F(MultifeedPageTest, SensorsAreOffWithoutTheUltrasonicSwitch) {
    Change(&Driver::SetMultifeedSensors, 1);
    // Sets all three flags of the left sensor, 07, of which only 04 is left in the second page.
    SendGroup();
    m_host.ui.Set("Zyvscsi.Multifeed.Ultrasonic.Enable", 0);
    // The minimum-size check is refused then, so its bit stays.
    EXPECT_EQ(SendGroup(), Page("8B 41A0 01 00  04 1011 1012 1013"));
}

TEST_F(MultifeedPageTest, NeverSendsMoreThanNineEntries) {
    Change(&Driver::SetMultifeedSensors, 255);
    // The count of 255 is cut to 9: the five sensors, then four empty entries of seven bytes at
    // two digits each.
    EXPECT_EQ(SendGroup(), Page(std::string("8B 41A0 09 00") + kFiveSensors + std::string(2 * 4 * 7, '0')));
}

TEST_F(MultifeedPageTest, LengthIsLimitedWithoutWrapping) {
    Change(&Driver::SetMultifeedLength, 3000);
    EXPECT_EQ(SendGroup(), Page("8B 4D58 00 00"));
    // 16800 + 60000 = 76800 would wrap in the 16-bit field to 11264; the page holds the limit
    // 0xBB80 = 48000 instead. The smaller 3000 above still fits: 19800 = 0x4D58.
    Change(&Driver::SetMultifeedLength, 60000);
    EXPECT_EQ(SendGroup(), Page("8B BB80 00 00"));

    m_host.ui.Set("long_paper_enable", 1);
    m_host.ui.Set("Zyvscsi.Document.Max.Length.Capable", 1);
    m_host.ui.Set("Zyvscsi.Document.Current.Length", 60);
    Change(&Driver::SetMultifeedLength, 3000);
    EXPECT_EQ(SendGroup(), Page("8B BB80 00 00"));
}

TEST_F(MultifeedPageTest, Actions) {
    const struct {
        bool capable;
        std::uint32_t resolveAction, action;
        const char* page;
    } cases[] = {
        {true, 8, 0, "81 41A0 00 00"}, {true, 8, 2, "85 41A0 00 00"},  {true, 8, 3, "83 41A0 00 03"},
        {true, 8, 4, "83 41A0 00 04"}, {true, 2, 3, "83 41A0 00 05"},  {true, 2, 4, "83 41A0 00 00"},
        {true, 8, 6, "81 41A0 00 00"}, {false, 2, 2, "81 41A0 00 00"}, {false, 2, 3, "83 41A0 00 00"},
    };
    for (const auto& c : cases) {
        m_driver.Give(68, c.capable);
        m_driver.Give(96, c.capable);
        m_host.ui.Set("ZyvSCSI.Multifeed.Resolve.Action", c.resolveAction);
        Change(&Driver::SetMultifeedResolveAction, c.resolveAction);
        Change(&Driver::SetMultifeedAction, c.action);
        EXPECT_EQ(SendGroup(), Page(c.page)) << "case " << &c - cases;
    }
}

TEST_F(MultifeedPageTest, ScannerWithoutThePageGetsTheResolveActionAtOnce) {
    SendGroup();
    m_driver.Forbid();
    m_driver.Allow({30, 33});
    // Goes out without a commit and without the rest of the group, and the values of the group
    // sent before do not show up in it.
    EXPECT_TRUE(m_driver.SetMultifeedResolveAction(16, false));
    EXPECT_EQ(TakeTraffic(), Page("08 0000 00 00"));
}

TEST_F(MultifeedPageTest, ErrorRecoveryHasOneKeyForEachFamily) {
    m_driver.Allow({33, 74});
    EXPECT_FALSE(Set(&Driver::SetRecoverOopAtScanner, 1));
    m_record.dwScannerFamily = 5;
    EXPECT_FALSE(Set(&Driver::SetErrorRecovery, 1));
    EXPECT_EQ(Block(31), 0);
    EXPECT_TRUE(Set(&Driver::SetRecoverOopAtScanner, 1));
    EXPECT_EQ(Block(31), 0x03);
}

TEST_F(MultifeedPageTest, CanonUnderRapidaRecoversWheneverItDetects) {
    m_driver.Allow({74});
    SetMake("CANON");
    Set(&Driver::SetMultifeedLengthEnable, 1);
    EXPECT_EQ(Block(31), 0);

    m_record.bRapidaPresent = 1;
    // With the ultrasonic switch on, SetErrorRecovery(0) still leaves the byte at 1; with it off,
    // the same call clears it. Turning either detection setter on then sets it again without a
    // call to SetErrorRecovery.
    for (const auto setter : {&Driver::SetMultifeedLengthEnable, &Driver::SetMultifeedUltrasonicEnable}) {
        m_host.ui.Set("Zyvscsi.Multifeed.Ultrasonic.Enable", 1);
        Set(setter, 1);
        Set(setter, 0);
        Set(&Driver::SetErrorRecovery, 0);
        EXPECT_EQ(Block(31), 1);
        m_host.ui.Set("Zyvscsi.Multifeed.Ultrasonic.Enable", 0);
        Set(&Driver::SetErrorRecovery, 0);
        EXPECT_EQ(Block(31), 0);
        Set(setter, 1);
        EXPECT_EQ(Block(31), 1);
    }
}

}  // namespace
}  // namespace zyv
