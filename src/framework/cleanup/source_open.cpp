// SourceREXQMD: the open, which publishes what the scanner can do and reads how it is configured.
#include <algorithm>
#include <tuple>

#include "framework/cleanup/setting_reads.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "framework/cleanup/table_definitions.h"
#include "platform/host/assertion.h"
#include "platform/host/config.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

using host::ConfigPath;

// Two parts of one path, with the scanner's name between them, as in SCANNERCFG\Scanner\Fujitsu
// fi-5900C\REXINFO.
constexpr char kScannerConfigurations[] = "SCANNERCFG\\Scanner";
constexpr char kCleanupSection[] = "REXINFO";

struct PrefetchModel {
    // Compared with the start of the model description, ignoring case, so that one row covers the
    // longer names that begin with it.
    const char* prefix;
    // The scanner's name in the configuration tree, which may be longer than the prefix: fi-4860
    // is configured under Fujitsu fi-4860C.
    const char* configuration;
};

// The models that read ahead unless their configuration says otherwise.
constexpr PrefetchModel kPrefetchModels[] = {
    {"fi-6670A", "Fujitsu fi-6670A"}, {"fi-6770A", "Fujitsu fi-6770A"}, {"fi-4860", "Fujitsu fi-4860C"},
    {"fi-5900", "Fujitsu fi-5900C"},  {"fi-5950", "Fujitsu fi-5950"},   {"fi-6800", "Fujitsu fi-6800"},
};

// The host's name for a variant of the fi-5900, and what that variant does at a multifeed.
struct OemVariant {
    const char* subCode;
    std::int32_t multifeedTrapAction;
};
// OnOpen chooses between the two by the host buffer capability: without it the scanner is recorded
// as fi5900 with action 8, with it as fi6800 with action 16.
constexpr OemVariant kPlain5900 = {"fi5900", 8};
constexpr OemVariant kBuffered5900 = {"fi6800", 16};

// The fallback is handed over as text and compared like a stored one. A stored text other than
// TRUE, in any case, counts as false even where the fallback is true, so a stored 1 or YES
// switches the option off.
bool IsTrue(const ConfigPath& path, CText name, bool fallback) {
    return EqualsNoCase(path.Text(name, fallback ? "TRUE" : "FALSE"), "TRUE");
}

std::string MakeScannerCfgPath(const char* name) { return std::string(kScannerConfigurations) + '\\' + name; }

bool IsPrefetchModel(std::string_view model) {
    // The prefix is tested first, so the configuration is read just for a row that matches the
    // model.
    return std::ranges::any_of(kPrefetchModels, [model](const PrefetchModel& row) {
        return StartsWithNoCase(model, row.prefix) &&
               IsTrue(ConfigPath(MakeScannerCfgPath(row.configuration) + '\\' + kCleanupSection),
                      "ModifyACScan", true);
    });
}

ConfigPath CurrentScannerConfiguration() {
    // The array is one longer than the size passed on and starts as zeros, so the name stays
    // terminated even if it fills kMaxPath characters.
    char name[kMaxPath + 1] = {};
    DevRoster_GetCurrentScanner(name, kMaxPath);  // a failure leaves the name empty
    return ConfigPath(kScannerConfigurations) / name / kCleanupSection;
}

void ReadCleanupConfiguration(QMDSpec& record, bool hostBuffers) {
    constexpr std::int32_t kFewestBuffers = 3;
    constexpr std::uint32_t kLegacyGray = 1;
    constexpr std::uint32_t kLegacyColor = 2;

    const ConfigPath path = CurrentScannerConfiguration();
    // Three is both the fallback and the floor: a configured 2 becomes 3, while a configured 5
    // stays 5.
    record.dwMinVuroBuffers =
        std::max(path.Number("MultiCoreProcessingMinVUROBuffers", kFewestBuffers), kFewestBuffers);
    record.bMultiCorePreferred = IsTrue(path, "MultiCoreProcessingPreferred", true);
    record.bCropDeskewPreferred = IsTrue(path, "VURO_Master_Image_Crop_Deskew_Preferred", true);

    // Built up from 0 at every open, so a scanner without host buffers ends with 0. With them, the
    // fallbacks give 1, gray alone, and both options switched on give 1 | 2 = 3.
    record.dwLegacyAutoOrient = 0;
    if (hostBuffers) {
        if (IsTrue(path, "LegacyAutoOrientationGray", true)) record.dwLegacyAutoOrient |= kLegacyGray;
        if (IsTrue(path, "LegacyAutoOrientationColor", false)) record.dwLegacyAutoOrient |= kLegacyColor;
    }
    // This one belongs to the user's preferences and not to the scanner's configuration, so it
    // does not change with the current scanner.
    record.bHostSmoothing = ConfigPath::UserPreferences().Number("PerformHostSmoothing", 0);
}

// The user's choice of trap action is replaced only when the variant has changed.
void RecordOemVariant(const OemVariant& present, const OemVariant& other) {
    constexpr char kSubCode[] = "OEMSUBCODE";
    const ConfigPath product = ConfigPath::Product();
    // Must be read before the write below replaces it. Just the other variant's name counts as a
    // change: if fi5900 is stored and the buffered variant is present, action 16 is written, but
    // if neither name is found the trap action stays as it is.
    const bool changed = product.Text(kSubCode) == other.subCode;
    std::ignore = product.WriteText(kSubCode, present.subCode);
    if (changed) {
        std::ignore = ConfigPath("REXSETTINGS\\DEFAULT_TRAPS\\Actions")
                          .Write("Trap-MultifeedDetected", present.multifeedTrapAction);
    }
}

}  // namespace

int SourceREXQMD::OnOpen(const HostCall& call) {
    QMDSpec& record = *m_lpQMDSpec;
    const host::Bag bag = HostBag(record);
    host::Verify(record.hGlobalBag != 0, kAssertionUnit, "m_lpQMDSpec->hGlobalBag");
    record.dwHostField77 = nullptr;

    std::uint32_t rescan = 0;  // read only to learn whether the bag answers
    // Asked ahead of the base class, so that a bag that cannot answer ends the open before the
    // base class has run.
    if (const int result = ReadNumbers(bag, {{key::kRexReascan, rescan}})) return result;
    if (const int result = SourceQMD::OnOpen(call)) return result;

    // The capabilities are asked for and published during the open. The results table is merely
    // bound below, and gets its values when PublishPageResults runs for a page.
    m_capabilities.Bind(CapabilityDefinitions());
    if (const int result = PublishCapabilities()) return result;
    if (const int result = PublishVersionString()) return result;
    m_settings.Bind(ScanSettingDefinitions());
    m_results.Bind(ResultDefinitions());
    m_fullCleanup.Bind(FullCleanupDefinitions());

    const std::string_view model = TextOf(record.szModelDesc);
    const bool hostBuffers = Has(Capability::HostBufferManagement);
    // Host buffers are enough by themselves, so a ModifyACScan of FALSE keeps a listed model from
    // reading ahead only if it lacks them.
    record.bPrefetchCapable = IsPrefetchModel(model) || hostBuffers;
    ReadCleanupConfiguration(record, hostBuffers);
    // OnPrepareAcquisition reads the flag back from the bag and not from the record, so the two
    // have to be kept equal.
    bag.Put(key::kPrefetchCapable, record.bPrefetchCapable);
    if (StartsWithNoCase(model, "fi-5900")) {
        RecordOemVariant(hostBuffers ? kBuffered5900 : kPlain5900, hostBuffers ? kPlain5900 : kBuffered5900);
    }
    return bag.SetBlackBackgroundDefault(true);
}

int SourceREXQMD::PublishCapabilities() {
    std::vector<BoundSetting>& entries = m_capabilities.Entries();
    // The header has no increment because the body may erase: erase already returns the entry that
    // follows, and stepping on from there would skip it.
    for (auto entry = entries.begin(); entry != entries.end();) {
        const SettingEntry& definition = *entry->definition;
        const int answer = GetAttribute(definition.key, &entry->value, definition.attribute);
        if (answer == status::kNotHandled) {
            // A capability that is not handled leaves the table, which is no failure. Any other
            // answer but OK ends the open.
            entry = entries.erase(entry);
            continue;
        }
        if (answer != status::kOk) return answer;
        const int written =
            WriteBagValue(HostBag(*m_lpQMDSpec), definition.key, definition.attribute, entry->value);
        // Only a negative answer to the write is an error; a positive one counts as written.
        if (written < 0) return written;
        ++entry;
    }
    return status::kOk;
}

int SourceREXQMD::PublishVersionString() {
    const std::string version(TextOf(m_lpQMDSpec->szVersion));
    return ErrorOf(HostBag(*m_lpQMDSpec).WriteText(key::kSourceQmdVersionStr, version));
}

int SourceREXQMD::ReadAutoOrientDpi(const char* iniFile) {
    QMDSpec& record = *m_lpQMDSpec;
    // Only a null name selects Orient.ini.
    const host::IniSection section(iniFile ? iniFile : "Orient.ini", "Auto_Orient");
    const NumberRead reads[] = {{"DPIBitonal", record.dwAutoOrientDpiBitonal},
                                {"DPIGray", record.dwAutoOrientDpiGray},
                                {"DPIColor", record.dwAutoOrientDpiColor}};
    for (const NumberRead& read : reads) {
        // The first failed read ends the loop and the call still answers OK. If DPIGray fails,
        // DPIColor is not read and keeps the value it had.
        if (section.Read(read.key, read.value, 0) != status::kOk) break;
    }
    return status::kOk;
}

}  // namespace zyv
