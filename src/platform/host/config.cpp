/*
 * Reads and writes values in the host's configuration tree and in ini files through the host's C
 * calls. A ConfigPath is a text path: the named roots start one, operator/ derives a longer one,
 * and the reads and writes pass it to the library with a value name. Texts arrive in a local
 * buffer of kMaxPath bytes and reach the caller's string only when the status is kOk.
 */
#include "platform/host/config.h"

#include <cstring>
#include <tuple>

#include "platform/host/host_api.h"
#include "platform/status.h"

namespace zyv::host {

ConfigPath ConfigPath::LocalMachine(CText key) {
    return ConfigPath("ZYVREGISTRY\\Registry\\HKEY_LOCAL_MACHINE") / key;
}

ConfigPath ConfigPath::CurrentUser(CText key) {
    return ConfigPath("ZYVREGISTRY\\Registry\\HKEY_CURRENT_USER") / key;
}

ConfigPath ConfigPath::Product() { return LocalMachine("Software\\Zyvan\\Quarry"); }
ConfigPath ConfigPath::UserPreferences() { return CurrentUser("Software\\Zyvan\\Quarry\\1.0\\Settings"); }
ConfigPath ConfigPath::DriverSettings() { return ConfigPath("REXSETTINGS\\ZYVSCSI"); }

ConfigPath ConfigPath::operator/(CText component) const {
    // The library appends in place and is not told the room, so give it more than it can need.
    std::string path = m_path;
    // The added characters are zeros, so the old path stays terminated where the library looks for
    // its end.
    path.resize(m_path.size() + std::strlen(component.c_str()) + kMaxPath);
    ZCIO_AppendPath(path.data(), component.c_str());
    return ConfigPath(std::string(TextOf(path)));
}

int ConfigPath::Read(CText name, std::int32_t& value) const {
    // The call works on a copy, so a failed read that wrote something cannot reach the caller's
    // value.
    std::int32_t read = value;
    const int result = ZCIO_GetConfigParamInt(m_path.c_str(), name.c_str(), &read, nullptr);
    if (result == status::kOk) value = read;
    return result;
}

// Null means no default, which makes a missing value a failure.
int ConfigPath::Read(CText name, std::string& text) const { return Read(name, text, nullptr); }

int ConfigPath::Read(CText name, std::string& text, CText fallback) const {
    char buffer[kMaxPath] = {};
    std::uint32_t size = sizeof buffer;
    const int result = ZCIO_GetConfigParamStr(m_path.c_str(), name.c_str(), buffer, &size, fallback.c_str());
    if (result == status::kOk) text = TextOf(buffer);
    return result;
}

std::int32_t ConfigPath::Number(CText name, std::int32_t fallback) const {
    std::int32_t value = fallback;
    const int result = ZCIO_GetConfigParamInt(m_path.c_str(), name.c_str(), &value, &fallback);
    // A failed call may have touched `value`, so the fallback itself is returned.
    return result == status::kOk ? value : fallback;
}

std::string ConfigPath::Text(CText name, CText fallback) const {
    std::string text = fallback.c_str();
    // The status can be dropped: `text` already holds the fallback, and Read replaces it only on
    // success.
    std::ignore = Read(name, text, fallback);
    return text;
}

int ConfigPath::Write(CText name, std::int32_t value) const {
    return ZCIO_SetConfigParamInt(m_path.c_str(), name.c_str(), value);
}

int ConfigPath::WriteText(CText name, CText text) const {
    return ZCIO_SetConfigParamStr(m_path.c_str(), name.c_str(), text.c_str());
}

int IniSection::Read(CText name, std::uint32_t& value, std::uint32_t fallback) const {
    return MQL_ReadIniNumber(m_section.c_str(), name.c_str(), fallback, &value, m_file.c_str());
}

int IniSection::Read(CText name, std::string& text, CText fallback) const {
    char buffer[kMaxPath] = {};
    const int result = MQL_ReadIniText(m_section.c_str(), name.c_str(), fallback.c_str(), buffer,
                                       sizeof buffer, m_file.c_str());
    if (result == status::kOk) text = TextOf(buffer);
    return result;
}

int IniSection::WriteText(CText name, CText text) const {
    return MQL_WriteIniText(m_section.c_str(), name.c_str(), text.c_str(), m_file.c_str());
}

}  // namespace zyv::host
