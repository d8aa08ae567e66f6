// The rules of the models beyond one key for one field.
#include "model_fixture.h"

namespace zyv {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using PropertyModels = ModelFixture;

TEST_F(PropertyModels, EndorserAndAnnotationChoicesSurviveLoadAndSave) {
    // The first two numbers are stored, the next two are what the model shows, and the last is the
    // annotation code after saving. Codes 1 to 3 become sides 0 to 2. The unknown 4 falls back to
    // side 0 and is saved as 1, and with endorsing off the annotation is dropped.
    const struct {
        int endorse, annotate, mode, sides, savedAnnotate;
    } cases[] = {{0, 3, 0, 3, 0}, {1, 0, 1, 3, 0}, {1, 1, 2, 0, 1},
                 {1, 2, 2, 1, 2}, {1, 3, 2, 2, 3}, {1, 4, 2, 0, 1}};
    Store({{"EA.Endorse.capable", 8}, {"EA.Annotate.sw.capable", 1}});
    for (const auto& c : cases) {
        Store({{"EA.Endorse.enable", c.endorse}, {"EA.Annotate.sw.enable", c.annotate}});
        auto basic = Loaded<EndorserBasicProperties>();
        EXPECT_EQ(basic.EndorseMode(), c.mode);
        EXPECT_EQ(basic.AnnotationSides(), c.sides);
        ASSERT_EQ(basic.Save(m_bag), 0);
        // With capability 8 an enabled endorser is written as 2, even though 1 was loaded.
        EXPECT_EQ(m_ui.Dword("EA.Endorse.enable"), c.endorse ? 2 : 0);
        EXPECT_EQ(m_ui.Dword("EA.Annotate.sw.enable"), c.savedAnnotate);
    }
}

// Apart from the last one, these models are saved without having been loaded, so they know of no
// capability. The feeder model writes other keys even then, which is why just the one key is ruled
// out for it.
TEST_F(PropertyModels, NothingIsSavedWithoutItsCapability) {
    EXPECT_THAT(KeysSavedBy(EndorserBasicProperties()), IsEmpty());
    EXPECT_THAT(KeysSavedBy(ColorProperties()), IsEmpty());
    EXPECT_THAT(KeysSavedBy(ClipProperties()), IsEmpty());
    EXPECT_THAT(KeysSavedBy(DriverLevelRotationProperties()), IsEmpty());
    EXPECT_THAT(KeysSavedBy(ScannerSetupProperties()), IsEmpty());
    EXPECT_THAT(KeysSavedBy(ADFProperties()), Not(Contains("Zyvscsi.Recover.OOP.At.Scanner.Enable")));
    Store({{"Zyvscsi.Toggle.Patch.Capable", 0}, {"EA.Endorse.capable", 1}});
    EXPECT_THAT(KeysSavedBy(TogglePatchProperties()), IsEmpty());
    // Capability 1 brings the endorser keys but no annotation key, since nothing has made
    // annotation available.
    EXPECT_EQ(KeysSavedBy(Loaded<EndorserBasicProperties>()),
              Names({"EA.Endorse.enable", "Zyvscsi.Endorser.Selection"}));
}

TEST_F(PropertyModels, ASimplexScannerSavesItsFrontAndTheClipResolution) {
    Store({{"Clip.Capable", 1},
           {"DriverLevelRotate.Capable", 1},
           {"ScannerColorDropout.Capable", 1},
           {"Destination.Vertical_DPI", 300}});
    // A name with an @ is a key written under that side's attribute; the resolution has none
    // because both sides share it. No Back_Side entry may appear while duplex is missing.
    EXPECT_EQ(KeysSavedBy(Loaded<ClipProperties>()),
              Names({"Clip.Enable@Front_Side", "Clip.Unit@Front_Side", "Clip.Top@Front_Side",
                     "Clip.Left@Front_Side", "Clip.Width@Front_Side", "Clip.Height@Front_Side",
                     "Clip.DPISetting"}));
    EXPECT_EQ(m_ui.Dword("Clip.DPISetting"), 300);
    EXPECT_EQ(KeysSavedBy(Loaded<DriverLevelRotationProperties>()), Names({"DriverLevelRotate.Front.Angle"}));

    ColorProperties color;
    ASSERT_EQ(color.Load(m_bag, true), 0);
    // Loading with true starts the quality at 60 when the test stores none, whereas the Color page
    // shows 65 in its test.
    EXPECT_EQ(color.JpegQualityValue(), 60);
    EXPECT_EQ(KeysSavedBy(color), Names({"ScannerColorDropout.Front.BaseColor"}));
}

TEST_F(PropertyModels, ThePageCountIsSavedOnlyWhileItIsVerified) {
    Store({{"Zyvscsi.Verify.Count.Capable", 1}, {"Zyvscsi.Page.Count.Enable", 1}});
    auto setup = Loaded<ScannerSetupProperties>();
    // The stored page count switch is on, but verifying is off, so neither the switch nor the
    // count is written.
    EXPECT_EQ(KeysSavedBy(setup), Names({"Zyvscsi.Verify.Count.Enable"}));
    setup.VerifyCountEnable() = true;
    setup.PageCountEnable() = false;
    // With verifying on, the switch is written even when it is off; the count itself would need
    // both.
    EXPECT_EQ(KeysSavedBy(setup), Names({"Zyvscsi.Verify.Count.Enable", "Zyvscsi.Page.Count.Enable"}));
}

TEST_F(PropertyModels, EachMultifeedZoneDerivesItsBottomAndItsSwitch) {
    const std::string prefix = "Zyvscsi.Multifeed.";
    // The zone keys and the sensor keys spell the outer zones differently, LeftMost against
    // Leftmost, so both names are listed instead of deriving one from the other.
    const std::pair<std::string, std::string> zones[] = {{"LeftMost.Zone", "Leftmost"},
                                                         {"RightMost.Zone", "Rightmost"},
                                                         {"Leftzone", "Left"},
                                                         {"Centerzone", "Center"},
                                                         {"Rightzone", "Right"}};
    const struct {
        // The bottom is top plus length, and any length but 0 switches the zone on. The last case
        // would add up to 2147488000 and has to stop at 2147483647 instead of overflowing.
        std::uint32_t top, length, bottom, enable;
    } cases[] = {{100, 0, 100, 0}, {100, 50, 150, 1}, {2147483000, 5000, 2147483647, 1}};
    for (const auto& [zone, sensor] : zones) {
        for (const auto& c : cases) {
            // Empties the store so that no key left by the previous zone or case can satisfy the
            // checks.
            m_ui.Clear();
            m_ui.Set(prefix + zone + ".Top", c.top);
            m_ui.Set(prefix + zone + ".Length", c.length);
            ASSERT_EQ(Loaded<MultifeedProperties>().Save(m_bag), 0);
            EXPECT_EQ(m_ui.Dword(prefix + zone + ".Bottom"), c.bottom) << zone;
            EXPECT_EQ(m_ui.Dword(prefix + sensor + ".Zone.Enable"), c.enable) << zone;
        }
    }
    // The store was cleared without naming a capability, so 3 is the model's own default; the
    // capability stored next replaces it.
    EXPECT_EQ(m_ui.Dword("Zyvscsi.Multifeed.Sensors"), 3);
    Store({{"Zyvscsi.Multifeed.Sensors.Capable", 5}});
    ASSERT_EQ(Loaded<MultifeedProperties>().Save(m_bag), 0);
    EXPECT_EQ(m_ui.Dword("Zyvscsi.Multifeed.Sensors"), 5);
}

TEST_F(PropertyModels, AbsentKeysFollowTheKeyBeforeThem) {
    // The left switch holds 2, which does not count as on. The centre and right keys are absent
    // and follow the left one, so all three are off.
    Store({{"Zyvscsi.Multifeed.Left.Sensor.MinSize.Enable", 2},
           {"Destination.Vertical_DPI", 300},
           {"auto_brightness_selected", 1},
           {"output_image_color_format", 1},
           {"color_LUT_contrast", 33},
           {"grayscale_LUT_brightness", 21},
           {"grayscale_LUT_gamma", 99}});
    auto multifeed = Loaded<MultifeedProperties>();
    EXPECT_FALSE(multifeed.LeftMinSizeEnable() || multifeed.CenterMinSizeEnable() ||
                 multifeed.RightMinSizeEnable());

    // Loads a new model for each color format. The bitonal resolution has no key of its own here
    // and comes from the destination's 300 every time.
    const auto values = [&] {
        auto toggle = Loaded<TogglePatchProperties>();
        EXPECT_EQ(toggle.BitonalDpi(), 300);
        EXPECT_TRUE(toggle.BitonalAutoBrightness());
        return std::vector<int>{toggle.LutBrightness(), toggle.LutContrast(), toggle.LutGamma(),
                                toggle.BitonalGamma(), toggle.AutoBrightness()};
    };
    // Color mode has a contrast of 33 but no brightness or gamma. The brightness follows the 1 of
    // the automatic brightness read before it, and the gamma follows the contrast.
    EXPECT_EQ(values(), std::vector({1, 33, 33, 128, 1}));
    Store({{"output_image_color_format", 2}});
    // In grayscale it is the contrast that is absent and repeats the brightness 21, while the
    // gamma has its own 99.
    EXPECT_EQ(values(), std::vector({21, 21, 99, 128, 1}));
    Store({{"output_image_color_format", 3}});
    // With format 3 the LUT values are fixed defaults and the stored ones are ignored, but the
    // grayscale gamma 99 now serves as the bitonal gamma.
    EXPECT_EQ(values(), std::vector({50, 50, 0, 99, 0}));
}

TEST_F(PropertyModels, TogglePatchKeepsACopyForTheUser) {
    const char* path = R"(ZYVREGISTRY\Registry\HKEY_CURRENT_USER\Software\Zyvan\Quarry\1.0\Settings)";
    Store({{"Zyvscsi.Toggle.Patch.Capable", 1},
           {"Zyvscsi.Toggle.Patch.Enable", 1},
           {"Zyvscsi.Toggle.Patch.BothSides", 0}});
    const auto toggle = Loaded<TogglePatchProperties>();
    // Makes the second setting fail: Save stops there and returns the host's status, and the
    // user's copy contains one value, so the copy is written setting by setting and not at the
    // end.
    rig::host::FailKey("Zyvscsi.Toggle.Patch.BothSides", -77);
    EXPECT_EQ(toggle.Save(m_bag), -77);
    EXPECT_EQ(rig::host::ConfigValues(path).size(), 1u);

    rig::host::ClearFailures();
    // A failure in writing the copy must not make saving fail, since the settings themselves have
    // reached the store.
    rig::host::FailCall("ZCIO_SetConfigParamInt", -77);
    EXPECT_EQ(toggle.Save(m_bag), 0);
    EXPECT_EQ(rig::host::ConfigValue(path, "TogglePatchEnable"), "1");
    EXPECT_EQ(rig::host::ConfigValue(path, "TogglePatchBothSides"), "0");
    // Neither the start nor the resolution was stored by the test, so the copy also receives the
    // model's defaults, 1 and 200.
    EXPECT_EQ(rig::host::ConfigValue(path, "TogglePatchBitonalStart"), "1");
    EXPECT_EQ(rig::host::ConfigValue(path, "TogglePatchBitonalDPI"), "200");
}

TEST_F(PropertyModels, TheFeederHasSettingsOnlyWithSomethingToSet) {
    const struct {
        int speeds, sleep, sleepMax, paperType, timeout, elevator;
        // Several speeds are enough alone. Sleep mode counts only with a maximum that is not
        // negative, as 5 against -1 shows. Timeout and elevator count only together with the paper
        // type, which in turn is nothing to set without one of them.
        bool has;
    } cases[] = {{1, 0, 0, 0, 0, 0, true},  {0, 1, 5, 0, 0, 0, true},  {0, 1, -1, 0, 0, 0, false},
                 {0, 0, 5, 0, 9, 9, false}, {0, 0, 0, 1, 0, 0, false}, {0, 0, 0, 1, 9, 0, true},
                 {0, 0, 0, 1, 0, 9, true}};
    for (const auto& c : cases) {
        // Writes all six keys for each row, so nothing carries over from the row before. The index
        // streamed below names the row that fails.
        Store({{"ZyvscsiMultipleSpeeds.Capable", c.speeds},
               {"Zyvscsi.Sleep.Mode.Capable", c.sleep},
               {"Zyvscsi.Sleep.Mode.Timeout.Maximum.Capable", c.sleepMax},
               {"Zyvscsi.ADF.Paper.Type.Capable", c.paperType},
               {"Zyvscsi.ADF.Timeout.Capable", c.timeout},
               {"Zyvscsi.ADF.Elevator.Maximum.Capable", c.elevator}});
        EXPECT_EQ(Loaded<ADFProperties>().HasSettings(), c.has) << &c - cases;
    }
}

TEST_F(PropertyModels, TheAboutTextNamesFirmwareEndorserAndDriver) {
    m_ui.SetText("scanner_name", "fi-5900C");
    m_ui.SetText("Scanner.firmware.version.str", "1.23 beta");
    m_ui.SetText("MQZA.firmware.version.str", "4.5");
    m_ui.SetText("source.QMD.version.str", "6.7.8");
    Store({{"EA.page.index.max.digits", 5}});
    fj4990AdvProperties fujitsu;
    ASSERT_EQ(fujitsu.LoadAll(m_bag, true), 0);
    EXPECT_EQ(fujitsu.GetAboutInfo()->m_strScannerName, "fi-5900C");
    // The firmware version ends at its first blank, so " beta" is left out. Five digits mean a
    // 16-bit counter, because 65535 has five.
    EXPECT_EQ(fujitsu.GetAboutInfo()->m_strAboutText,
              " Scanner firmware version:\n     1.23\n     16-bit Endorser\n\n\n"
              " MQZA firmware version:\n     4.5\n\n\n Scanner driver version:\n     6.7.8\n\n\n");
    EXPECT_EQ(fujitsu.GetEndorserText()->GetPrinterKind(), 2);
    EXPECT_EQ(fujitsu.GetEndorserText()->GetCounterMax(5), 65535u);

    Store({{"ZyvScsi.ZEF.Installed", 1}});
    bh8000AdvProperties other;
    ASSERT_EQ(other.LoadAll(m_bag, false), 0);
    // Here the version is followed directly by the next heading, without an endorser line, and the
    // installed ZEF replaces MQZA in that heading.
    EXPECT_THAT(other.GetAboutInfo()->m_strAboutText, HasSubstr("1.23\n\n\n ZEF firmware version:"));

    // The largest number of digits selects the line: 0 means no endorser, 8 a 24-bit counter. For
    // 6 there is no name, and the line keeps its indentation but no text.
    const std::tuple<int, int, std::string> endorsers[] = {
        {0, 0, "Endorser not installed."}, {0, 8, "24-bit Endorser"}, {3, 9, "32-bit Endorser"}, {0, 6, ""}};
    for (const auto& [least, most, line] : endorsers) {
        Store({{"EA.page.index.min.digits", least}, {"EA.page.index.max.digits", most}});
        EXPECT_THAT(Loaded<ZyvScsiAboutInfo>().m_strAboutText, HasSubstr("1.23\n     " + line + "\n\n\n"));
    }
}

TEST_F(PropertyModels, AFailedReloadChangesOnlyWhatItReached) {
    Store({{"EA.Endorse.capable", 8},
           {"EA.Annotate.sw.capable", 1},
           {"EA.Endorse.enable", 1},
           {"EA.Annotate.sw.enable", 3}});
    m_ui.SetText("scanner_name", "fi-5900C");
    auto basic = Loaded<EndorserBasicProperties>();
    auto about = Loaded<ZyvScsiAboutInfo>();
    ASSERT_EQ(basic.EndorseMode(), 2);
    ASSERT_EQ(about.m_strScannerName, "fi-5900C");

    // The first failure hits only the endorser model, the other two only the about text. Each row
    // gives the mode and the name that must remain; a failure at the name itself leaves it empty
    // and does not keep the old one.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"EA.Annotate.sw.capable", 2, "fi-5900C"},
        {"ZyvScsi.ZEF.Installed", 2, "fi-5900C"},
        {"scanner_name", 2, ""},
    };
    for (const auto& [key, mode, name] : cases) {
        SCOPED_TRACE(key);
        rig::host::FailKey(key, -77);
        // The same two objects are loaded again in every round. Their status is dropped on
        // purpose, as only one of them fails each time and the values left behind are what
        // matters.
        std::ignore = basic.Load(m_bag);
        std::ignore = about.Load(m_bag);
        rig::host::ClearFailures();
        EXPECT_EQ(basic.EndorseMode(), mode);
        EXPECT_EQ(about.m_strScannerName, name);
    }
}

TEST_F(PropertyModels, AfterAFailedLoadTheModelsBeforeItAreStillSaved) {
    bh8000AdvProperties all;
    // The failure comes in the middle of LoadAll: the endorser text has been read by then, the
    // multifeed settings only in part.
    rig::host::Fail({.status = -77, .key = "Zyvscsi.Multifeed.Length"});
    EXPECT_EQ(all.LoadAll(m_bag, false), -77);
    all.GetEndorserText()->StartValue() = 500;
    // SaveAll writes the models up to the one that failed, then returns the same status. The 500
    // therefore arrives, while multifeed and everything after it, such as the gamma, must not
    // overwrite the store with values that were never loaded.
    EXPECT_EQ(all.SaveAll(m_bag), -77);
    EXPECT_EQ(m_ui.Dword("EA.page.index.start.value"), 500);
    EXPECT_FALSE(m_ui.Has("Zyvscsi.Multifeed.Mode"));
    EXPECT_FALSE(m_ui.Has("Zyvscsi.Camera.Gamma.Value"));

    // The failure is not cleared, yet a new object saves with 0 and reaches the gamma with its
    // default of 13. What stopped the other object was thus its own failed load.
    EXPECT_EQ(bh8000AdvProperties().SaveAll(m_bag), 0);
    EXPECT_EQ(m_ui.Dword("Zyvscsi.Camera.Gamma.Value"), 13);
}

TEST_F(PropertyModels, AModelThatWasNotLoadedShowsItsOwnValuesNotThoseOfAnEmptyStore) {
    // Takes one value each from the feeder, the multifeed and the advanced color model, in that
    // order.
    const auto values = [](ZyvScsiAdvProperties& all) {
        return std::vector<int>{all.GetADF()->Timeout(), all.GetMultifeed()->Action(),
                                all.GetAdvancedColor()->GammaEnable()};
    };
    SetScanner("Kodak", "i5200V");
    bh8000AdvProperties loaded, failed;
    ASSERT_EQ(loaded.LoadAll(m_bag, false), 0);
    EXPECT_EQ(values(loaded), std::vector({1, 2, 1}));

    // Fails early enough that none of the three models is read. They must then show the values
    // they were built with, 120, 0 and 0, which differ from the 1, 2 and 1 that a successful load
    // finds.
    rig::host::FailKey("EA.Endorse.capable", -77);
    EXPECT_EQ(failed.LoadAll(m_bag, false), -77);
    EXPECT_EQ(values(failed), std::vector({120, 0, 0}));
}

// The defaults have to be plain values: a constructor that asked the host for a setting would show
// up in the log. The log is started first, so that it covers the whole construction.
TEST_F(PropertyModels, BuildingThemCostsNoCallToTheHost) {
    rig::host::StartCallLog();
    const fj4990AdvProperties all;
    EXPECT_THAT(rig::host::TakeCallLog(), IsEmpty());
}

}  // namespace
}  // namespace zyv
