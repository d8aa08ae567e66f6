// The stand-in host's configuration tree, ini files, language and scanner roster. Paths, sections and
// names ignore letter case. Values are texts, seen here as stored; the module's readers strip one pair of
// enclosing quotes and parse numbers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rig::host {

// The host's machine-wide key. Its value "Path" is the installation folder.
inline constexpr char kProductKey[] = "ZYVREGISTRY\\Registry\\HKEY_LOCAL_MACHINE\\Software\\Zyvan\\Quarry";

void SetConfig(std::string_view path, std::string_view name, std::string_view text);
void SetConfig(std::string_view path, std::string_view name, std::int32_t number);
std::optional<std::string> ConfigValue(std::string_view path, std::string_view name);
std::map<std::string, std::string> ConfigValues(std::string_view path);

// Ini files are real files, except those named to one of these two, which live in memory until the reset.
void KeepIniInMemory(std::string_view file);
void SetIniValue(std::string_view file, std::string_view section, std::string_view name,
                 std::string_view text);
std::optional<std::string> IniValue(std::string_view file, std::string_view section, std::string_view name);

void SetLanguage(std::string_view code);  // "ENU" at first
// What TXR_GetResourceHandle gives; null, as at first, stands for the module that opened the resources.
void SetResourceModule(void* module);
int OpenResourceCount();

void SetCurrentScanner(std::string_view name);  // "Scanner" at first

}  // namespace rig::host
