// What a start decides, and what it offers to the driver.
#include <algorithm>

#include "framework/cleanup/cleanup_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Settings = std::map<std::string, std::uint32_t>;
using CleanupPreparation = CleanupFixture;

// Start and Prepare both walk the settings and offer them to the scripted driver, which records
// the offers. Values the test sets stand for the user's choices, and everything else comes out as
// a default.
TEST_F(CleanupPreparation, StartOffersUserSettingsAndDefaultsInKeyOrder) {
    m_host.ui.Set("DriverLevelRotate.Front.Angle", 2);
    m_host.ui.SetText("EA.format.string", "No.", "Attribute.Back_Side");
    m_host.ui.Set("Clip.Top", 5);  // is read for the sides only
    m_host.ui.Set("Clip.Top", 7, "Attribute.Back_Side");
    ASSERT_EQ(Start(), 0);

    EXPECT_EQ(m_driver.offered.size(), 213u - 3);  // a grey scan takes no colour curves
    // The check allows equal neighbours, which it must, since a key is offered once for each
    // attribute it applies to.
    EXPECT_TRUE(std::ranges::is_sorted(m_driver.offered, {}, &ScriptedDriver::Offer::key));
    // The value was stored without an attribute, yet both offers carry it, so a general value
    // reaches every attribute of this key.
    EXPECT_THAT(m_driver.Offered("DriverLevelRotate.Front.Angle"), ElementsAre(2, 2));
    // The general 5 shows up nowhere: one side falls back to 0 and the back side gets its own 7.
    EXPECT_THAT(m_driver.Offered("Clip.Top"), ElementsAre(0, 7));
    EXPECT_THAT(m_driver.Offered("Zyvscsi.Multifeed.Length"), ElementsAre(3000));
    std::vector<std::string> texts;
    for (const auto& offer : m_driver.offered) {
        // Joining attribute and text lets one comparison check both the order of the attributes
        // and which of them got the text.
        if (offer.key == "EA.format.string") texts.push_back(offer.attribute + '=' + offer.value.GetString());
    }
    EXPECT_THAT(texts, ElementsAre("Attribute.Value=", "Attribute.Front_Side=", "Attribute.Back_Side=No."));
    EXPECT_THAT(m_host.Pages(), IsEmpty());
    EXPECT_EQ(m_driver.counterSteps, 0);

    // With the user's value gone the default 8 returns, so a start leaves nothing behind that
    // outlives the setting. Two offers rather than four also show that the driver's list covers
    // the latest preparation alone.
    m_host.ui.Remove("DriverLevelRotate.Front.Angle");
    ASSERT_EQ(Prepare(), 0);
    EXPECT_THAT(m_driver.Offered("DriverLevelRotate.Front.Angle"), ElementsAre(8, 8));
}

// The answers -2 and -207 are passed over, while -26 stops the walk and becomes its result.
// Capitals sort before small letters, so both tolerated keys come up before auto_crop.
TEST_F(CleanupPreparation, UnknownSettingsAreSkippedAndAnErrorEndsTheWalk) {
    m_driver.settingAnswers = {{"Clip.Top", {-2}}, {"JPEG.Enable", {-207}}, {"auto_crop", {-26}}};
    EXPECT_EQ(Prepare(), -26);
    // The refused offer is itself recorded, and its being last proves that nothing followed it.
    EXPECT_EQ(m_driver.offered.back().key, "auto_crop");
}

// A driver answer of -34 makes the preparation walk the settings a second time, without the
// overrides of the first walk. Here rotate_angle goes out as 0 and then as the user's 90. It sorts
// before scan_zoom_percent, so both walks reach it before the refusal.
TEST_F(CleanupPreparation, UnitAttentionSendsTheUsersValuesOnceMore) {
    m_record.dwVuroMode = 2;
    m_record.bLastStartOk = 1;
    m_host.ui.Set("rotate_angle", 90);
    // One answer is used up per offer, so -34 meets both walks. Two offers of rotate_angle show
    // that there is no third walk.
    m_driver.settingAnswers["scan_zoom_percent"] = {-34, -34};
    EXPECT_EQ(Prepare(), -34);
    EXPECT_THAT(m_driver.Offered("rotate_angle"), ElementsAre(0, 90));

    // Now the host fails at the second use of the key, during the repeat. The value 100 is
    // therefore offered once, and the caller still gets the driver's -34 rather than the host's
    // -777.
    m_driver.settingAnswers["scan_zoom_percent"] = {-34};
    rig::host::Fail({.status = -777, .key = "scan_zoom_percent", .nth = 2});
    EXPECT_EQ(Prepare(), -34);
    EXPECT_THAT(m_driver.Offered("scan_zoom_percent"), ElementsAre(100));
}

TEST_F(CleanupPreparation, CurvesFollowTheScanFormat) {
    const struct {
        std::uint32_t samples, outBits, outSamples, colorMode;
        const char* curves;
    } cases[] = {
        {1, 8, 1, 0, "gb gc gg "},
        {3, 8, 3, 0, "cb cc cg "},
        {3, 1, 1, 0, "cb cc cg gg "},
        {3, 8, 3, 2, "cg gb gc "},
    };
    for (const auto& c : cases) {
        m_record.dwScanSamplesPerPixel = c.samples;
        m_record.dwOutBitsPerSample = c.outBits;
        m_record.dwOutSamplesPerPixel = c.outSamples;
        m_host.ui.Set("ZyvScsi.Current.Scanning.Color.Mode", c.colorMode);
        ASSERT_EQ(Prepare(), 0);
        std::string curves;
        for (const auto& offer : m_driver.offered) {
            // A curve is shortened to the first letter of its key and the letter after the five
            // characters of "_LUT_", so grayscale_LUT_gamma becomes "gg ".
            if (const auto at = offer.key.find("_LUT_"); at != std::string::npos)
                curves += {offer.key[0], offer.key[at + 5], ' '};
        }
        EXPECT_EQ(curves, c.curves);
    }
}

// MultiCore.Rex.Enable leads to mode 3 only with the preferences set and without host buffers.
// With host buffers the start stays in mode 1 and leaves the decision open, unless QC_stop_mode is
// 2.
TEST_F(CleanupPreparation, StartChoosesTheOperatingMode) {
    const Settings::value_type multiCore = {"MultiCore.Rex.Enable", 1};
    const struct {
        Settings settings;
        bool hostBuffers, preferences;
        std::uint32_t mode, decided;
        bool buffersOffered;
    } cases[] = {
        {{}, false, true, 1, 1, true},
        {{{"VURO.Operating.Mode", 1}}, true, true, 3, 1, true},
        {{{"AutoProfile.Train.Mode", 1}}, false, false, 2, 1, true},
        {{multiCore}, false, true, 3, 1, true},
        {{multiCore}, false, false, 1, 1, true},
        {{multiCore}, true, true, 1, 0, false},
        {{multiCore, {"QC_stop_mode", 2}}, true, true, 1, 1, true},
        {{multiCore, {"QC_force_preview", 1}}, false, true, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Start writes its results into the same settings, so without clearing, the row that
        // expects no buffers would find those of the row before.
        m_host.ui.Clear();
        for (const auto& [key, value] : c.settings) m_host.ui.Set(key, value);
        // Capability 30 is what makes a row count as having host buffers.
        m_driver.capabilities = {c.hostBuffers ? 30 : 0};
        m_record.bMultiCorePreferred = m_record.bCropDeskewPreferred = c.preferences;
        ASSERT_EQ(Start(), 0);
        EXPECT_EQ(m_host.ui.Dword("VURO.Active.Operating.Mode"), c.mode);
        EXPECT_EQ(m_record.bVuroDecided, c.decided);
        EXPECT_EQ(m_host.ui.Has("VURO.Buffers.Available"), c.buffersOffered);
    }
}

TEST_F(CleanupPreparation, CleanupByTheHostOverridesTheUsersValues) {
    const struct {
        std::uint32_t mode, format, clarity, crop, gamma, angle;
    } cases[] = {
        {1, 3, 0, 5, 99, 90}, {1, 3, 1, 5, 128, 0}, {2, 3, 0, 1, 128, 0},
        {2, 1, 0, 0, 99, 0},  {3, 2, 0, 1, 99, 0},
    };
    m_record.bLastStartOk = 1;
    m_host.Set("Prefetch.Capable", 1);
    m_host.ui.Set("auto_crop", 5);
    m_host.ui.Set("grayscale_LUT_gamma", 99);
    m_host.ui.Set("rotate_angle", 90);
    // The user's values are set once, before the loop. Gamma goes out as 128 in the second and
    // third rows and as 99 again in the fourth, so an override changes the offer and not the
    // stored setting.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        m_record.dwVuroMode = c.mode;
        m_host.ui.Set("output_image_color_format", c.format);
        m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", c.clarity);
        ASSERT_EQ(Prepare(), 0);
        EXPECT_THAT(m_driver.Offered("auto_crop"), ElementsAre(c.crop));
        EXPECT_THAT(m_driver.Offered("grayscale_LUT_gamma"), ElementsAre(c.gamma));
        EXPECT_THAT(m_driver.Offered("rotate_angle"), ElementsAre(c.angle));
    }
}

// The two calls differ only in their order: the first offers auto_crop as 1 among all settings,
// the second sends 13 offers with auto_crop at 0. The source therefore remembers that the full set
// has gone out.
TEST_F(CleanupPreparation, UmbraSendsAllSettingsOnceAndThenOnlyNeutralCleanup) {
    m_host.ui.Set("umbra_scanning", 1);
    ASSERT_EQ(Prepare(), 0);
    EXPECT_THAT(m_driver.Offered("auto_crop"), ElementsAre(1));
    ASSERT_EQ(Prepare(), 0);
    EXPECT_EQ(m_driver.offered.size(), 13u);
    EXPECT_THAT(m_driver.Offered("auto_crop"), ElementsAre(0));
}

TEST_F(CleanupPreparation, BatchStartPreparesOnlyWhenMultiCoreHasChanged) {
    EXPECT_TRUE(m_driver.SetPendingError(-38));
    // The first pending error is kept and a later one is refused. The batch start then clears it
    // without returning it.
    EXPECT_FALSE(m_driver.SetPendingError(-39));
    EXPECT_EQ(m_driver.GetPendingError(), -38);
    EXPECT_EQ(m_driver.OnBatchStart({}), 0);
    EXPECT_EQ(m_driver.GetPendingError(), 0);
    EXPECT_THAT(m_driver.offered, IsEmpty());

    // The setting now differs from what the previous batch start saw, and that alone triggers the
    // walk.
    m_host.ui.Set("MultiCore.Rex.Enable", 1);
    EXPECT_EQ(m_driver.OnBatchStart({}), 0);
    EXPECT_THAT(m_driver.Offered("scan_zoom_percent"), ElementsAre(100));
}

TEST_F(CleanupPreparation, NegotiationChoosesTheScanFormat) {
    const struct {
        std::uint32_t board, format, mode, multibit;
        std::set<int> capabilities;
        std::uint32_t bits, samples;
    } cases[] = {
        {0, 1, 1, 0, {}, 8, 3},   {0, 3, 1, 0, {}, 1, 1},
        {0, 3, 2, 0, {}, 8, 1},   {0, 3, 1, 1, {}, 1, 1},
        {1, 3, 1, 1, {25}, 8, 1}, {0, 2, 1, 0, {}, 4, 1},        // already as requested
        {1, 1, 1, 0, {25}, 4, 1}, {1, 3, 1, 0, {25, 28}, 4, 1},  // left to the board
    };
    // The first row of the table succeeds with the same board and format, once the capabilities in
    // the record and a scan format have been filled in.
    m_driver.board = 0;
    m_host.ui.Set("output_image_color_format", 1);
    EXPECT_EQ(m_driver.NegotiateColorMode(), -33);

    m_record.caps.dwBitsPerSample = 4;
    m_record.caps.dwSamplesPerPixel = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Every row starts from 4 bits and 1 sample, so a result of 4 and 1 means that the
        // negotiation left the format alone.
        SetScanFormat(4, 1);
        m_driver.board = c.board;
        m_driver.capabilities = c.capabilities;
        m_record.dwVuroMode = c.mode;
        m_host.ui.Set("output_image_color_format", c.format);
        m_host.ui.Set("ZyvScsi.Multibit.Image.Required", c.multibit);
        ASSERT_EQ(m_driver.NegotiateColorMode(), 0);
        EXPECT_EQ(m_record.dwScanBitsPerSample, c.bits);
        EXPECT_EQ(m_record.dwModeBitsPerSample, c.bits);
        EXPECT_EQ(m_record.dwModeSamplesPerPixel, c.samples);
    }
}

}  // namespace
}  // namespace zyv
