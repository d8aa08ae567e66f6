/*
 * Supplies the names and commands from which the decoders choose, mostly by watching the module at
 * work. Learn plays scenarios with the call log on, takes the command kinds from the Result and
 * the settings from the log, and adds the fields from a table. Features holds groups of settings,
 * which Learn switches on to make the module read more and which the decoders also draw from. Both
 * results are built once, at the first call, and kept.
 */
#include "fuzz/vocabulary.h"

#include <set>

#include "host/calls.h"

namespace zyv::fuzz {
namespace {

// Listed by hand, since the host sends fields to the module and SettingReadBy finds only what the
// module reads.
constexpr std::uint32_t kFields[] = {
    field::kScanDuplex,
    field::kScanDpi,
    field::kPaperSize,
    field::kPaperSource,
    field::kPaperDest,
    field::kOrientation,
    field::kDensity,
    field::kContrast,
    field::kScanTimeout,
    field::kScanBatch,
    field::kBitsPerSample,
    field::kSamplesPerPixel,
    field::kCompression,
    field::kInvertColor,
    field::kPaperWidth,
    field::kPaperHeight,
    field::kDpiColor,
    field::kDpiBitonal,
    field::kColorMode,
    field::kPlatenLength,
    field::kRescanIndex,
    field::kSparrowEnable,
    field::kMultifeedDetection,
    field::kSpeed,
    field::kDropoutColor,
};

// Repeats each setting under the three qualifiers, replacing its own: the four Clip settings
// become twelve.
std::vector<Setting> OnAllSides(std::initializer_list<Setting> settings) {
    std::vector<Setting> all;
    for (const char* side : {"Attribute.Value", "Attribute.Front_Side", "Attribute.Back_Side"}) {
        for (const Setting& setting : settings) all.push_back({setting.name, setting.value, side});
    }
    return all;
}

// The function called tells the type: a number, a string or, when the size is asked for, bytes.
// The value is just a holder of that type, which DecodeSetting reads before it puts in another.
// Other calls give nothing.
std::optional<Setting> SettingReadBy(const rig::host::Call& call) {
    const auto is = [&](const char* function) { return call.function == function; };
    if (is("BGS_GetSettingDword")) return Setting{call.key, 0u, call.attribute};
    if (is("BGS_GetSettingString")) return Setting{call.key, "", call.attribute};
    if (is("BGS_GetSettingSize")) return Setting{call.key, sim::Bytes{}, call.attribute};
    if (is("ZCIO_GetConfigParamInt")) return Setting{call.key, 0u, call.attribute, Place::Configuration};
    if (is("ZCIO_GetConfigParamStr")) return Setting{call.key, "", call.attribute, Place::Configuration};
    return {};
}

Vocabulary Learn() {
    Vocabulary learnt;
    // Being a set, it drops repeats and sorts, so the order in which the commands arrived does not
    // matter.
    std::set<CommandKind> commands;
    std::set<std::string> names;
    const auto watch = [&](const Scenario& scenario) {
        for (const CommandKind& kind : Play(scenario, true).commands) commands.insert(kind);
        for (const rig::host::Call& call : rig::host::TakeCallLog()) {
            const auto setting = SettingReadBy(call);
            // A setting counts as new by its key and attribute together, and the first call that
            // reads it decides its type.
            if (setting && names.insert(call.key + call.attribute).second)
                learnt.settings.push_back(*setting);
        }
    };
    for (const char* model : kDistinctModels) {
        // Chosen to reach much of the module: both sides in colour, orientation, the dialogs, and
        // interludes that send commands of their own.
        Scenario scenario{
            .model = model,
            .orients = true,
            .batch = {.duplex = true, .mode = sim::ColorMode::Color},
            .interludes = {Interlude::Rescan, Interlude::RewindEndorser, Interlude::RequestStop},
            .configures = true};
        watch(scenario);
        // The first play shows what is read with no settings stored, the second what is read with
        // every feature's settings in place.
        for (const std::vector<Setting>& feature : Features()) {
            scenario.settings.insert(scenario.settings.end(), feature.begin(), feature.end());
        }
        watch(scenario);
    }
    learnt.commands.assign(commands.begin(), commands.end());
    for (const std::uint32_t id : kFields)
        learnt.settings.push_back({std::to_string(id), 0u, "", Place::Field});
    return learnt;
}

}  // namespace

// Each inner list is one feature, which DecodeWorld takes whole and DecodeSetting takes a single
// setting from. None may be empty, since Input::Below would then divide by 0.
const std::vector<std::vector<Setting>>& Features() {
    static const std::vector<std::vector<Setting>> features = {
        {{"JPEG.Enable", 0u}},
        {{"CBinarize.Do_Adv_Clarity.Bool", 1u}},
        {{"MultiCore.Rex.Enable", 1u}},
        {{"auto_crop", 1u}, {"auto_deskew", 1u}},
        {{"DetectOrientation.Enable", 1u}},
        {{"DriverLevelRotate.Front.Angle", 1u},
         {"DriverLevelRotate.Back.Angle", 2u},
         {"polar_rotate_angle", 9000u}},
        OnAllSides({{"Clip.Enable", 1u}, {"Clip.Left", 8u}, {"Clip.Width", 32u}, {"Clip.Height", 16u}}),
        OnAllSides({{"EA.Endorse.enable", 4u},
                    {"Zyvscsi.Endorser.Selection", 1u},
                    {"EA.format.string", "No &YYYY"},
                    {"EA.page.index.enable", 0x82u},
                    {"EA.page.index.digit.count", 5u},
                    {"EA.page.index.inc.value", 1u}}),
        {{"Zyvscsi.Toggle.Patch.Enable", 1u}, {"Zyvscsi.Toggle.Patch.Delete", 1u}},
        {{"ZyvScsi.Color.Bitonal.Switching", 1u}, {"Zyvscsi.Dual.Window.ACD.Enable", 1u}},
        {{"Zyvscsi.Camera.ICC.Enable", 1u}},
        {{"Zyvscsi.Multifeed.Ultrasonic.Enable", 1u}, {"Trap.multifeed", 1u}},
        {{"long_paper_enable", 1u}},
        {{"QC_stop_mode", 1u}},
        {{"intelligent_brightness_enabled", 1u}, {"intelligent_contrast_enabled", 1u}},
        {{"ZyvScsi.Multibit.Image.Required", 1u}, {"Master.Image.Required", 1u}},
    };
    return features;
}

// The first call plays two scenarios for each distinct model, and each of them resets the host. So
// it must not happen during a Play; the decoders keep to this by finishing the scenario before it
// is played.
const Vocabulary& TheVocabulary() {
    static const Vocabulary vocabulary = Learn();
    return vocabulary;
}

}  // namespace zyv::fuzz
