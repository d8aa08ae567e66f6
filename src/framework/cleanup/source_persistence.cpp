// SourceREXQMD: saving the user's scan settings outside the attribute store, and loading them back.
#include <cstdlib>
#include <optional>
#include <tuple>

#include "framework/cleanup/setting_reads.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "framework/cleanup/table_definitions.h"
#include "platform/host/assertion.h"
#include "platform/host/config.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr char kSettingsSection[] = "ZYVSCSI-ADVSET";
// Handed to the readers as the fallback, so that a setting never saved can be told from one saved
// as an empty text. LoadSettings compares with it.
constexpr char kNeverStored[] = "<zyvscsi ini setting not found>";

// The ini file that the host names or, without a name, the configuration tree.
class SavedSettings {
public:
    explicit SavedSettings(const char* iniFile) {
        host::Verify(iniFile != nullptr, SourceREXQMD::kAssertionUnit,
                     "!\"Not supposed to be using zyvscsi.ini for settings storage.\"");
        if (iniFile && *iniFile) m_ini.emplace(iniFile, kSettingsSection);
    }

    int Read(const SettingEntry& setting, std::string& text) const {
        const std::string name = NameOf(setting);
        // Whether m_ini holds a section is the one thing that chooses the store, here and in
        // Write, so one object reads and writes in the same place.
        return m_ini ? m_ini->Read(name, text, kNeverStored) : m_tree.Read(name, text, kNeverStored);
    }
    int Write(const SettingEntry& setting, const std::string& text) const {
        const std::string name = NameOf(setting);
        return m_ini ? m_ini->WriteText(name, text) : m_tree.WriteText(name, text);
    }

private:
    // Joins key and attribute with a dot, which gives two attributes of one key entries of their
    // own. Settings already saved are found by this form: if it changed, they would read as never
    // stored.
    static std::string NameOf(const SettingEntry& setting) { return setting.key + '.' + setting.attribute; }

    std::optional<host::IniSection> m_ini;
    host::ConfigPath m_tree = host::ConfigPath::DriverSettings() / kSettingsSection;
};

// The quotes keep a text's outer blanks; the host's readers take them off again.
std::string StoredForm(const BagValue& value) {
    // Nothing in the stored form names the type, so loading takes it from the setting's definition
    // and not from the quotes.
    return value.GetType() == BagValue::Type::Text ? '"' + value.GetString() + '"'
                                                   : std::to_string(value.GetDword());
}

// A number may be signed or unsigned: "-1" and "4294967295" are the same word.
BagValue FromStoredForm(const std::string& text, BagValue::Type type) {
    if (type == BagValue::Type::Text) return BagValue(text);
    // Read as 64 bits and cut to 32: -1 wraps to sixteen hexadecimal Fs, whose lower half is
    // 4294967295. A text without a leading number gives 0.
    return BagValue(static_cast<std::uint32_t>(std::strtoull(text.c_str(), nullptr, 10)));
}

struct MirroredSetting {
    const char* key;
    // The value that MirrorTogglePatch starts from before it reads the setting.
    std::uint32_t fallback;
    const char* registryName;
};

// The property sheet keeps its own copy of these with the user's preferences.
constexpr MirroredSetting kTogglePatchMirror[] = {
    {key::kTogglePatchEnable, 0, preference::kTogglePatchEnable},
    {key::kTogglePatchBothSides, 1, preference::kTogglePatchBothSides},
    {key::kTogglePatchBitonalStart, 1, preference::kTogglePatchBitonalStart},
    {key::kTogglePatchBitonalDpi, 200, preference::kTogglePatchBitonalDpi},
};

int MirrorTogglePatch(host::Bag settings) {
    const host::ConfigPath preferences = host::ConfigPath::UserPreferences();
    for (const MirroredSetting& row : kTogglePatchMirror) {
        std::uint32_t value = row.fallback;
        // A failed read ends the mirroring and becomes the answer of LoadSettings, with the rows
        // before it already copied.
        if (const int result = ReadNumbers(settings, {{row.key, value}})) return result;
        // A failed write is passed over: this is a second copy, and the setting itself is already
        // in the user's bag.
        std::ignore = preferences.Write(row.registryName, static_cast<std::int32_t>(value));
    }
    return status::kOk;
}

}  // namespace

int SourceREXQMD::OnSaveSettings(const HostCall& call) {
    // OnAcquirePage sets bNoRescan when it is asked for a new page. While it is set the host gets
    // OK, but nothing is saved.
    return m_lpQMDSpec->bNoRescan ? status::kOk : SaveSettings(static_cast<const char*>(call.param));
}

int SourceREXQMD::OnLoadSettings(const HostCall& call) {
    return m_lpQMDSpec->bNoRescan ? status::kOk : LoadSettings(static_cast<const char*>(call.param));
}

int SourceREXQMD::SaveSettings(const char* iniFile) {
    host::Bag settings;
    if (const int result = HostBag(*m_lpQMDSpec).OpenUserSettings(settings)) return result;

    const SavedSettings saved(iniFile);
    for (const SettingEntry& setting : ScanSettingDefinitions()) {
        // LoadSettings goes through the same definitions with the same test, so what is written
        // here is what it looks for.
        if (!setting.Has(setting_flag::kPersistent)) continue;
        // Starts as the definition's default, so that a read that does not fail but leaves the
        // value alone saves the default. Only a negative answer counts as a failure.
        BagValue value = setting.defaultValue;
        if (const int result = ReadBagValue(settings, setting.key, setting.attribute, &value); result < 0)
            return result;
        // Any answer but OK stops the save. The settings before this one stay written, so a failed
        // save can leave a mixture of old and new.
        if (const int result = saved.Write(setting, StoredForm(value))) return result;
    }
    return status::kOk;
}

int SourceREXQMD::LoadSettings(const char* iniFile) {
    host::Bag settings;
    if (const int result = HostBag(*m_lpQMDSpec).OpenUserSettings(settings)) return result;

    const SavedSettings saved(iniFile);
    for (const SettingEntry& setting : ScanSettingDefinitions()) {
        if (!setting.Has(setting_flag::kPersistent)) continue;
        std::string text;
        if (const int result = saved.Read(setting, text)) return result;
        // A setting that was never saved is not written, so the user's bag keeps the value it
        // already has instead of falling back to the default.
        if (text == kNeverStored) continue;
        // The default's type decides how the text is read: 200 stays a text for a text setting and
        // becomes a number for the others.
        const BagValue value = FromStoredForm(text, setting.defaultValue.GetType());
        if (const int result = WriteBagValue(settings, setting.key, setting.attribute, value); result < 0)
            return result;
    }
    // Comes last because it reads from the bag that the loop has just filled. A load that fails
    // earlier leaves the preferences as they were.
    return MirrorTogglePatch(settings);
}

}  // namespace zyv
