// Watching the module's calls to the stand-in host, and making them fail. Functions have their C names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rig::host {

enum class Library {
    Module,     // QMD_
    Store,      // BGS_, UtilAttribute_Pack
    Class,      // MQL_
    Resources,  // TXR_
    Config,     // ZCIO_
    Roster,     // DevRoster_
    Storage,    // DSKF_
    Pixels,     // PXL, DerefImageHandle
};

struct Call {
    Library library;
    std::string function;
    std::uint32_t handle = 0;  // the bag, image or table
    // The setting key; a configuration or ini value's name; a library's path; in decimal, an image
    // property, a PXLSet attribute or a field id.
    std::string key;
    std::string attribute;    // for a configuration value its path, for an ini value its section
    std::uint32_t value = 0;  // the number written, if any
};

// Empties the log and logs the calls to one library, or to all, from now on.
void StartCallLog(std::optional<Library> library = {});
// The calls since the start or the last take.
std::vector<Call> TakeCallLog();

// Since the last reset, failed calls included.
int CallCount(std::string_view function);
int CallCount(Library library);

constexpr int kAlways = -1;

// The calls that match everything given here answer `status` and do nothing else.
struct Failure {
    int status = -1;
    std::optional<Library> library;
    std::string function;
    std::string key;
    int nth = 1;    // the first match to fail, counted from now
    int times = 1;  // or kAlways
};
void Fail(Failure failure);
void ClearFailures();

inline void FailCall(std::string_view function, int status, int nth = 1) {
    Fail({.status = status, .function = std::string(function), .nth = nth});
}
inline void FailCall(Library library, int status, int nth = 1) {
    Fail({.status = status, .library = library, .nth = nth});
}
inline void FailEveryCall(std::string_view function, int status) {
    Fail({.status = status, .function = std::string(function), .times = kAlways});
}
// Every call on the key.
inline void FailKey(std::string_view key, int status) {
    Fail({.status = status, .key = std::string(key), .times = kAlways});
}

}  // namespace rig::host
