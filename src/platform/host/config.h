// The host's configuration tree (which also mirrors the registry) and its ini files.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/text.h"

namespace zyv::host {

class ConfigPath {
public:
    explicit ConfigPath(std::string path) : m_path(std::move(path)) {}

    static ConfigPath LocalMachine(CText key);
    static ConfigPath CurrentUser(CText key);
    static ConfigPath Product();          // the host's machine-wide key
    static ConfigPath UserPreferences();  // the host's per-user settings
    static ConfigPath DriverSettings();   // what this module keeps for itself

    ConfigPath operator/(CText component) const;

    // A missing value is a non-zero status; the output changes only on success.
    [[nodiscard]] int Read(CText name, std::int32_t& value) const;
    [[nodiscard]] int Read(CText name, std::string& text) const;
    // A missing value gives the default and succeeds.
    [[nodiscard]] int Read(CText name, std::string& text, CText fallback) const;

    // Any failure gives the default.
    std::int32_t Number(CText name, std::int32_t fallback) const;
    std::string Text(CText name, CText fallback = "") const;

    [[nodiscard]] int Write(CText name, std::int32_t value) const;
    [[nodiscard]] int WriteText(CText name, CText text) const;

private:
    std::string m_path;
};

class IniSection {
public:
    IniSection(std::string file, std::string section)
        : m_file(std::move(file)), m_section(std::move(section)) {}

    // A missing value gives the default and succeeds.
    [[nodiscard]] int Read(CText name, std::uint32_t& value, std::uint32_t fallback) const;
    [[nodiscard]] int Read(CText name, std::string& text, CText fallback) const;
    [[nodiscard]] int WriteText(CText name, CText text) const;

private:
    std::string m_file;
    std::string m_section;
};

}  // namespace zyv::host
