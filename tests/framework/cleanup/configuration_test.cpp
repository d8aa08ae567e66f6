// The open, saving and loading, and the fields that the source answers itself.
#include "framework/cleanup/cleanup_fixture.h"
#include "framework/cleanup/setting_validators.h"
#include "framework/cleanup/table_definitions.h"

namespace zyv {
namespace {

using rig::host::ConfigValue;
using rig::host::SetConfig;
using testing::ElementsAre;
using CleanupOpen = CleanupFixture;
using CleanupPersistence = CleanupFixture;
using CleanupFields = CleanupFixture;

constexpr char kPreferences[] =
    "ZYVREGISTRY\\Registry\\HKEY_CURRENT_USER\\Software\\Zyvan\\Quarry\\1.0\\Settings";
// The last part of this path also serves as the section name when the settings go to an ini file.
constexpr char kSavedSettings[] = "REXSETTINGS\\ZYVSCSI\\ZYVSCSI-ADVSET";

TEST_F(CleanupOpen, PublishesOnlyWhatTheDriverAnswers) {
    // The sizes are pinned, so adding or removing a table entry must be followed by a change here.
    EXPECT_EQ(CapabilityDefinitions().size(), 125u);
    EXPECT_EQ(ResultDefinitions().size(), 47u);
    CopyText(m_record.szVersion, "V9");
    m_driver.results = {{"scan_make", BagValue("BBH")},
                        {"EA.format.string.max", BagValue(40u)},
                        {"ZyvScsi.Multifeed.TrapMode.Capable", BagValue(1u)}};
    // The key is asked for three times, once per attribute. The first and third answers are -2, so
    // the value 40 is published for the front side alone.
    m_driver.settingAnswers["EA.format.string.max"] = {-2, 0, -2};
    const std::size_t before = m_host.Entries().size();
    ASSERT_EQ(Open(), 0);

    // The fixture has opened the source once already, so whatever an open writes by itself is in
    // `before`. The three new entries are the ones the driver now answers.
    EXPECT_EQ(m_host.Entries().size(), before + 3);
    EXPECT_EQ(m_host.Text("scan_make"), "BBH");
    EXPECT_EQ(m_host.Dword("EA.format.string.max", "Attribute.Front_Side"), 40u);
    EXPECT_EQ(m_host.Dword("ZyvScsi.Multifeed.TrapMode.Capable"), 1u);
    EXPECT_EQ(m_host.Text("source.QMD.version.str"), "V9");
    EXPECT_EQ(m_host.BlackBackgroundDefault(), 1u);

    // -2 means that a capability is passed over, as above, but another error such as -133 ends the
    // open and becomes its answer.
    m_driver.settingAnswers["JPEG.Capable"] = {-133};
    EXPECT_EQ(Open(), -133);
    m_record.hGlobalBag = 0;
    EXPECT_LT(Open(), 0);
    EXPECT_THAT(TakeAssertions(), ElementsAre("m_lpQMDSpec->hGlobalBag"));
}

// The rows vary the model and the capability while the configuration stays at "no". FI-5950dj is
// capable without capability 30, fi-6670 is not, and fi-4860C changes from 0 to 1 once the
// capability is there.
TEST_F(CleanupOpen, PrefetchDependsOnModelConfigurationAndScanner) {
    SetConfig("SCANNERCFG\\Scanner\\Fujitsu fi-4860C\\REXINFO", "ModifyACScan", "no");
    for (const auto& [model, capability, capable] :
         {std::tuple{"FI-5950dj", 0, 1u}, {"fi-4860C", 0, 0u}, {"fi-4860C", 30, 1u}, {"fi-6670", 0, 0u}}) {
        CopyText(m_record.szModelDesc, model);
        // Replaces the whole set, so the rows with 0 really lack capability 30 and do not inherit
        // it from the row before.
        m_driver.capabilities = {capability};
        ASSERT_EQ(Open(), 0);
        EXPECT_EQ(m_host.Dword("Prefetch.Capable"), capable) << model;
    }
}

TEST_F(CleanupOpen, ReadsTheConfigurationOfAScannerWithTheLongestNameOrNone) {
    // With its terminator the name takes 260 characters. If it were cut short, the path would not
    // match and the values below would stay at their defaults.
    const std::string name(259, 'x');
    const std::string path = "SCANNERCFG\\Scanner\\" + name + "\\REXINFO";
    rig::host::SetCurrentScanner(name);
    SetConfig(path, "MultiCoreProcessingMinVUROBuffers", -1);
    SetConfig(path, "MultiCoreProcessingPreferred", "false");
    SetConfig(path, "LegacyAutoOrientationColor", "true");
    SetConfig(kPreferences, "PerformHostSmoothing", 1);
    m_driver.capabilities = {30};
    ASSERT_EQ(Open(), 0);
    // The configured -1 is not taken over as a count; the record gets 3.
    EXPECT_EQ(m_record.dwMinVuroBuffers, 3u);
    EXPECT_EQ(m_record.bMultiCorePreferred, 0u);
    EXPECT_EQ(m_record.dwLegacyAutoOrient, 3u);
    EXPECT_EQ(m_record.bHostSmoothing, 1u);

    // Without a scanner name the open still succeeds. Both values go back to 1, which shows that
    // an open starts from the defaults and not from what the last one read.
    rig::host::FailCall("DevRoster_GetCurrentScanner", -1);
    ASSERT_EQ(Open(), 0);
    EXPECT_EQ(m_record.bMultiCorePreferred, 1u);
    EXPECT_EQ(m_record.dwLegacyAutoOrient, 1u);
}

// Capability 30 switches the sub code from fi5900 to fi6800. The action is rewritten when the sub
// code changes, to 16 on the way there and to 8 on the way back, and is left alone when the
// variant is the same as at the last open.
TEST_F(CleanupOpen, TheMultifeedTrapChangesOnlyWithTheVariantOfThe5900) {
    CopyText(m_record.szModelDesc, "fi-5900Cdj");
    const struct {
        int capability;
        const char* subCode;
        const char* action;
    } opens[] = {{0, "fi5900", "1"}, {30, "fi6800", "16"}, {30, "fi6800", "1"}, {0, "fi5900", "8"}};
    for (const auto& open : opens) {
        // Put back to 1 before each open, so that an action of 1 means this open did not touch it.
        // The sub code is not reset, because the next row depends on it.
        SetConfig("REXSETTINGS\\DEFAULT_TRAPS\\Actions", "Trap-MultifeedDetected", 1);
        m_driver.capabilities = {open.capability};
        ASSERT_EQ(Open(), 0);
        EXPECT_EQ(ConfigValue(rig::host::kProductKey, "OEMSUBCODE"), open.subCode);
        EXPECT_EQ(ConfigValue("REXSETTINGS\\DEFAULT_TRAPS\\Actions", "Trap-MultifeedDetected"), open.action);
    }
}

TEST_F(CleanupOpen, OrientationResolutionsStopAtTheFirstFailure) {
    for (const char* name : {"DPIBitonal", "DPIGray", "DPIColor"})
        rig::host::SetIniValue("Orient.ini", "Auto_Orient", name, "150");
    // The second read fails. The bitonal value has been stored by then, the colour value is not
    // reached and stays 0, and the call still answers 0.
    rig::host::FailCall("MQL_ReadIniNumber", -1, 2);
    EXPECT_EQ(m_driver.ReadAutoOrientDpi(nullptr), 0);
    EXPECT_EQ(m_record.dwAutoOrientDpiBitonal, 150u);
    EXPECT_EQ(m_record.dwAutoOrientDpiColor, 0u);
}

TEST_F(CleanupOpen, ValidatorsOutsideTheTablesAnswerByDeskewAndAttribute) {
    SettingEntry definition{"skew_angle_detected", "Attribute.Value"};
    // The entry points at the definition, so changing the attribute below changes what the
    // validator sees.
    BoundSetting entry{&definition};
    SetScanFormat(8, 3);
    // With 8 bits and 3 samples the value is refused with -207, while the status of the same key
    // passes.
    EXPECT_EQ(ValidateColorResultValue(m_driver, entry), -207);
    definition.attribute = "Attribute.Status";
    EXPECT_EQ(ValidateColorResultValue(m_driver, entry), 0);

    EXPECT_EQ(ValidateAutoDeskew(m_driver, entry), 0);
    m_host.ui.Set("auto_deskew", 1);
    // The same entry gets 0 before and -207 after the preparation that follows switching deskew
    // on.
    ASSERT_EQ(Prepare(), 0);
    EXPECT_EQ(ValidateAutoDeskew(m_driver, entry), -207);
}

TEST(CleanupTables, SettingsAndCapabilitiesAreMarkedForARescanAndTheRotationsSavedOnce) {
    using namespace setting_flag;
    for (const SettingTable* table : {&CapabilityDefinitions(), &FullCleanupDefinitions(),
                                      &BasicCleanupDefinitions(), &ScanSettingDefinitions()}) {
        for (const SettingEntry& entry : *table) {
            // In the scan settings the persistent bit is masked out, because some of them are
            // saved. In the other three tables all bits count, so a persistent entry there fails
            // the test.
            const std::uint8_t unsaved = table == &ScanSettingDefinitions() ? ~kPersistent : 0xFF;
            EXPECT_EQ(entry.flags & unsaved, kOnRescan) << entry.key << " " << entry.attribute;
        }
    }
    std::vector<std::uint8_t> rotations;
    for (const SettingEntry& entry : ScanSettingDefinitions()) {
        if (entry.key == "DriverLevelRotate.Front.Angle") rotations.push_back(entry.flags);
    }
    // Two entries share this key. If both were persistent, the same stored name would be written
    // twice.
    EXPECT_THAT(rotations, ElementsAre(kOnRescan, kOnRescan | kPersistent));
}

TEST_F(CleanupPersistence, SettingsSurviveAnIniFileAndTheConfigurationTree) {
    rig::host::KeepIniInMemory("a.ini");
    // The first round goes to the ini file, the second to the configuration tree, and both must
    // give the same result.
    for (std::string file : {"a.ini", ""}) {
        // Blanks at the ends and inner quotes are what a text format easily loses, so they have to
        // come back exactly.
        m_host.ui.SetText("EA.format.string", " \"No.\" ", "Attribute.Back_Side");
        // The largest 32-bit number has to be stored unsigned; as a signed number it would be
        // written as -1.
        m_host.ui.Set("EA.page.index.start.value", 4294967295);
        m_host.ui.Set("auto_crop", 1);
        ASSERT_EQ(m_driver.OnSaveSettings({0x1020, 57, 0, file.data()}), 0);
        // Nothing of the old values may remain, or the checks would pass without a load.
        m_host.ui.Clear();
        ASSERT_EQ(m_driver.OnLoadSettings({0x1020, 58, 0, file.data()}), 0);

        EXPECT_EQ(m_host.ui.Text("EA.format.string", "Attribute.Back_Side"), " \"No.\" ");
        EXPECT_EQ(m_host.ui.Dword("EA.page.index.start.value"), 4294967295);
        // auto_crop was set before the save but is not persistent, so the load does not bring it
        // back.
        EXPECT_FALSE(m_host.ui.Has("auto_crop"));
        // 213 less 34 leaves 179 settings that are saved and loaded.
        EXPECT_EQ(m_host.ui.Entries().size(), 213u - 34);
    }
    EXPECT_EQ(rig::host::IniValue("a.ini", "ZYVSCSI-ADVSET", "EA.page.index.start.value.Attribute.Value"),
              "4294967295");
    // This text was not set in the test, and it is still stored, as a pair of quotes.
    EXPECT_EQ(ConfigValue(kSavedSettings, "EA.format.string.Attribute.Value"), "\"\"");
}

// The keys differ in case from one to the next, such as "LeftMost" beside "Leftmost". A stored
// name is the key, a dot and the attribute, so tidying the spelling would cut users off from the
// settings they have already saved.
TEST_F(CleanupPersistence, StoredNamesKeepTheUnevenSpellingsOfTheKeys) {
    m_host.ui.Set("ZyvSCSI.Multifeed.Resolve.Action", 9);
    m_host.ui.Set("Zyvscsi.Multifeed.LeftMost.Zone.Top", 5);
    m_host.ui.Set("Zyvscsi.Multifeed.Leftmost.Zone.Enable", 1);
    // The handler takes a pointer to non-const data, so a literal cannot be passed.
    char tree[] = "";
    ASSERT_EQ(m_driver.OnSaveSettings({0x1020, 57, 0, tree}), 0);

    const auto stored = rig::host::ConfigValues(kSavedSettings);
    // Every persistent setting is written, not just the three that were set. The others are stored
    // with defaults, for example 8 for the front rotation and 0 for the clip.
    EXPECT_EQ(stored.size(), 213u - 34);
    for (const auto& [name, value] : {std::pair{"ZyvSCSI.Multifeed.Resolve.Action.Attribute.Value", "9"},
                                      {"Zyvscsi.Multifeed.LeftMost.Zone.Top.Attribute.Value", "5"},
                                      {"Zyvscsi.Multifeed.Leftmost.Zone.Enable.Attribute.Value", "1"},
                                      {"ZyvScsi.Page.Too.Long.Attribute.Value", "0"},
                                      {"DriverLevelRotate.Front.Angle.Attribute.Value", "8"},
                                      {"Clip.Top.Attribute.Back_Side", "0"}}) {
        EXPECT_EQ(stored.contains(name) ? stored.at(name) : "absent", value) << name;
    }
    EXPECT_FALSE(stored.contains("scan_zoom_percent.Attribute.Value"));

    m_host.ui.Clear();
    ASSERT_EQ(m_driver.OnLoadSettings({0x1020, 58, 0, tree}), 0);
    EXPECT_EQ(m_host.ui.Dword("ZyvSCSI.Multifeed.Resolve.Action"), 9u);
    EXPECT_EQ(m_host.ui.Dword("Zyvscsi.Multifeed.LeftMost.Zone.Top"), 5u);
    // Lookups respect case, so the load has to use the spelling of the table and must not create a
    // second key beside it.
    EXPECT_FALSE(m_host.ui.Has("Zyvscsi.Multifeed.Resolve.Action"));
    EXPECT_FALSE(m_host.ui.Has("Zyvscsi.Multifeed.Leftmost.Zone.Top"));
}

TEST_F(CleanupPersistence, LoadKeepsWhatWasNeverStoredAndMirrorsTheTogglePatch) {
    // "-1" wraps to 0xFFFFFFFF when read as an unsigned number, and a text that is no number reads
    // as 0.
    SetConfig(kSavedSettings, "JPEG.Enable.Attribute.Value", "-1");
    SetConfig(kSavedSettings, "JPEG.Quality.Rank.Attribute.Value", "high");
    // Nothing is stored for this key, so the load must leave the 300 in place. It is then copied
    // to the preferences, together with a 1 for both sides that the test did not set.
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Bitonal.DPI", 300);
    // No file is named here at all. That raises the assertion below, but the load goes on with the
    // configuration tree.
    ASSERT_EQ(m_driver.OnLoadSettings({0x1020, 58}), 0);

    EXPECT_THAT(TakeAssertions(),
                ElementsAre("!\"Not supposed to be using zyvscsi.ini for settings storage.\""));
    EXPECT_EQ(m_host.ui.Dword("JPEG.Enable"), 0xFFFFFFFF);
    EXPECT_EQ(m_host.ui.Dword("JPEG.Quality.Rank"), 0u);
    EXPECT_EQ(ConfigValue(kPreferences, "TogglePatchBitonalDPI"), "300");
    EXPECT_EQ(ConfigValue(kPreferences, "TogglePatchBothSides"), "1");
}

TEST_F(CleanupPersistence, FailuresAreReportedAndNothingIsDoneAfterAPage) {
    char noFile[] = "";
    // Different codes show that each handler passes on the error of its own call.
    rig::host::FailEveryCall("ZCIO_SetConfigParamStr", 5);
    rig::host::FailEveryCall("ZCIO_GetConfigParamStr", 6);
    EXPECT_EQ(m_driver.OnSaveSettings({0x1020, 57, 0, noFile}), 5);
    EXPECT_EQ(m_driver.OnLoadSettings({0x1020, 58, 0, noFile}), 6);
    // After a page both handlers answer 0 although the store calls would still fail, so neither of
    // them gets as far as the store.
    ASSERT_EQ(Page(), 0);
    EXPECT_EQ(m_driver.OnSaveSettings({0x1020, 57, 0, noFile}), 0);
    EXPECT_EQ(m_driver.OnLoadSettings({0x1020, 58, 0, noFile}), 0);
}

TEST_F(CleanupFields, ChoicesFollowTheCapabilities) {
    const auto choices = [&] {
        std::vector<std::uint32_t> answers;
        // Each answer starts at 99, so a field that is not filled in shows up in the comparison.
        for (const std::uint32_t id : {211, 213, 215, 217, 219})
            EXPECT_EQ(Read(id, &answers.emplace_back(99)), 0);
        return answers;
    };
    // The make has to match exactly: "Canon" with the multifeed capability gives 2 in field 211,
    // and "Canon Inc" gives 1.
    CopyText(m_record.szMakeDesc, "Canon");
    EXPECT_THAT(choices(), ElementsAre(1, 0, 0, 1, 0));
    m_host.ui.Set("Zyvscsi.Multifeed.Caps.Capable", 1);
    m_host.ui.Set("ZyvscsiMultipleSpeeds.Capable", 1);
    m_host.ui.Set("ScannerColorDropout.Capable", 0xC1);
    EXPECT_THAT(choices(), ElementsAre(2, 3, 0, 1, 3));
    CopyText(m_record.szMakeDesc, "Canon Inc");
    EXPECT_EQ(choices()[0], 1u);
}

TEST_F(CleanupFields, WritesReachTheUserSettingsOfACapableScanner) {
    // Without the capability a write is accepted with 0 but leaves no trace in the user settings.
    EXPECT_EQ(Write(212, 1), 0);
    EXPECT_EQ(Write(214, 1), 0);
    EXPECT_THAT(m_host.ui.Entries(), testing::Not(testing::Contains(testing::Field(
                                         &rig::host::Entry::key, testing::StartsWith("Zyvscsi.")))));

    m_host.ui.Set("Zyvscsi.Multifeed.Caps.Capable", 1);
    m_host.ui.Set("ZyvscsiMultipleSpeeds.Capable", 7);
    const struct {
        std::uint32_t id, value;
        const char* key;
        std::uint32_t stored;
    } writes[] = {
        {212, 1, "Zyvscsi.Multifeed.Length.Enable", 1},
        {212, 2, "Zyvscsi.Multifeed.Ultrasonic.Enable", 2},
        {214, 1, "Zyvscsi.Scanner.Speed.Selection", 1},
        {214, 2, "Zyvscsi.Scanner.Speed.Selection", 0},
        {214, 5, "Zyvscsi.Scanner.Speed.Selection", 7},
        {220, 1, "ScannerColorDropout.Front.BaseColor", 128},
        {220, 4, "ScannerColorDropout.Back.BaseColor", 32},
        {220, 3, "ScannerColorDropout.Back.BaseColor", 0},
    };
    // The rows run in order on the same settings, and that matters for the zeros. Speed 2 replaces
    // the 1 of the row before, and colour 3 replaces the 32 on the back, so a stored 0 is a real
    // write and not a missing key.
    for (const auto& write : writes) {
        EXPECT_EQ(Write(write.id, write.value), 0);
        EXPECT_EQ(m_host.ui.Dword(write.key), write.stored) << write.id << " := " << write.value;
    }
}

TEST_F(CleanupFields, AStatusReadFromZeroClearsTheKeptError) {
    m_driver.SetPendingError(-306);
    // The word is input as well as output. Entering with the error still in it keeps the pending
    // error, and entering with 0 clears it.
    std::int32_t word = -306;
    Read(37, &word);
    EXPECT_EQ(m_driver.GetPendingError(), -306);
    word = 0;
    Read(37, &word);
    EXPECT_EQ(m_driver.GetPendingError(), 0);
}

TEST_F(CleanupFields, NullAddressesAreRefused) {
    for (const std::uint32_t id : {37, 209, 210, 211, 213, 215, 217, 219})
        EXPECT_EQ(Read(id, nullptr), -24) << id;
    // Write sends its value as the pointer, so 0 arrives as a null address.
    EXPECT_EQ(Write(2407, 0), -24);
}

}  // namespace
}  // namespace zyv
