// The configuration tree and the ini files.
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/state.h"

using namespace rig::host;

namespace {

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::string_view Trimmed(std::string_view text) {
    constexpr char kBlanks[] = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

const std::string* FindConfig(State& state, std::string_view path, std::string_view name) {
    auto* values = Lookup(state.config, path);
    return values ? Lookup(*values, name) : nullptr;
}

using IniSections = NoCaseMap<NoCaseMap<std::string>>;

IniSections LoadIni(State& state, std::string_view file) {
    std::stringstream lines;
    if (const std::string* text = Lookup(state.memoryIniFiles, file)) {
        lines << *text;
    } else {
        lines << std::ifstream(std::string(file), std::ios::binary).rdbuf();
    }

    IniSections sections;
    std::string section;
    for (std::string buffer; std::getline(lines, buffer);) {
        const std::string_view line = Trimmed(buffer);
        const std::size_t equals = line.find('=');
        if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
        } else if (equals != line.npos && !line.starts_with(';')) {
            sections[section].emplace(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
        }
    }
    return sections;
}

std::optional<std::string> ReadIni(State& state, std::string_view file, std::string_view section,
                                   std::string_view name) {
    IniSections sections = LoadIni(state, file);
    const std::string* value = Lookup(sections[std::string(section)], name);
    return value ? std::optional(*value) : std::nullopt;
}

int WriteIni(State& state, std::string_view file, std::string_view section, std::string_view name,
             std::string_view value) {
    IniSections sections = LoadIni(state, file);
    sections[std::string(section)][std::string(name)] = value;

    std::string text;
    for (const auto& [title, values] : sections) {
        text += "[" + title + "]\r\n";
        for (const auto& [key, content] : values) text += key + "=" + content + "\r\n";
    }
    if (std::string* kept = Lookup(state.memoryIniFiles, file)) {
        *kept = text;
        return status::kOk;
    }
    std::ofstream out(std::string(file), std::ios::binary);
    return out << text << std::flush ? status::kOk : status::kFailed;
}

// Serves a call on the value that the request names.
template <class Operation>
int ServeValue(const Request& request, bool argumentsGiven, Operation operation) {
    return Serve(request, [&](State& state) {
        return request.key && request.attribute && argumentsGiven ? operation(state)
                                                                  : status::kInvalidArgument;
    });
}

}  // namespace

namespace rig::host {

void SetConfig(std::string_view path, std::string_view name, std::string_view text) {
    LockedState()->config[std::string(path)][std::string(name)] = text;
}

void SetConfig(std::string_view path, std::string_view name, std::int32_t number) {
    SetConfig(path, name, std::to_string(number));
}

std::optional<std::string> ConfigValue(std::string_view path, std::string_view name) {
    const LockedState state;
    const std::string* value = FindConfig(*state, path, name);
    return value ? std::optional(*value) : std::nullopt;
}

std::map<std::string, std::string> ConfigValues(std::string_view path) {
    const LockedState state;
    const auto& values = state->config[std::string(path)];
    return {values.begin(), values.end()};
}

void KeepIniInMemory(std::string_view file) { LockedState()->memoryIniFiles[std::string(file)]; }

void SetIniValue(std::string_view file, std::string_view section, std::string_view name,
                 std::string_view text) {
    KeepIniInMemory(file);
    WriteIni(*LockedState(), file, section, name, text);
}

std::optional<std::string> IniValue(std::string_view file, std::string_view section, std::string_view name) {
    return ReadIni(*LockedState(), file, section, name);
}

}  // namespace rig::host

int ZYV_STDCALL MQL_ReadIniNumber(const char* section, const char* key, std::uint32_t fallback,
                                  std::uint32_t* value, const char* file) {
    return ServeValue({Library::Class, __func__, 0, key, section}, value && file, [&](State& state) {
        *value = ParseNumber(Unquoted(ReadIni(state, file, section, key).value_or(""))).value_or(fallback);
        return status::kOk;
    });
}

int ZYV_STDCALL MQL_ReadIniText(const char* section, const char* key, const char* fallback, char* text,
                                std::uint32_t capacity, const char* file) {
    return ServeValue({Library::Class, __func__, 0, key, section}, fallback && file, [&](State& state) {
        const auto value = ReadIni(state, file, section, key);
        return GiveText(value ? Unquoted(*value) : fallback, text, capacity);
    });
}

int ZYV_STDCALL MQL_WriteIniText(const char* section, const char* key, const char* text, const char* file) {
    return ServeValue({Library::Class, __func__, 0, key, section}, text && file,
                      [&](State& state) { return WriteIni(state, file, section, key, text); });
}

int ZYV_STDCALL ZCIO_AppendPath(char* path, const char* component) {
    return Serve({Library::Config, __func__}, [&](State&) {
        if (!path || !component) return status::kInvalidArgument;
        // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.strcpy): the host is given no size either
        std::strcat(std::strcat(path, "\\"), component);
        return status::kOk;
    });
}

int ZYV_STDCALL ZCIO_GetConfigParamInt(const char* path, const char* name, std::int32_t* value,
                                       const std::int32_t* fallback) {
    return ServeValue({Library::Config, __func__, 0, name, path}, value, [&](State& state) {
        const std::string* text = FindConfig(state, path, name);
        const auto number = text ? ParseNumber(Unquoted(*text)) : std::nullopt;
        if (!number && !fallback) return status::kFailed;
        *value = number ? static_cast<std::int32_t>(*number) : *fallback;
        return status::kOk;
    });
}

int ZYV_STDCALL ZCIO_GetConfigParamStr(const char* path, const char* name, char* text, std::uint32_t* size,
                                       const char* fallback) {
    return ServeValue({Library::Config, __func__, 0, name, path}, size, [&](State& state) {
        const std::string* stored = FindConfig(state, path, name);
        if (!stored && !fallback) return status::kFailed;
        const std::string_view value = stored ? Unquoted(*stored) : fallback;
        const std::uint32_t capacity = *size;
        *size = static_cast<std::uint32_t>(value.size() + 1);
        return *size > capacity ? status::kBufferTooSmall : GiveText(value, text, capacity);
    });
}

int ZYV_STDCALL ZCIO_SetConfigParamInt(const char* path, const char* name, std::int32_t value) {
    const Request request{Library::Config, __func__, 0, name, path, static_cast<std::uint32_t>(value)};
    return ServeValue(request, true, [&](State& state) {
        state.config[path][name] = std::to_string(value);
        return status::kOk;
    });
}

int ZYV_STDCALL ZCIO_SetConfigParamStr(const char* path, const char* name, const char* text) {
    return ServeValue({Library::Config, __func__, 0, name, path}, text, [&](State& state) {
        state.config[path][name] = text;
        return status::kOk;
    });
}
