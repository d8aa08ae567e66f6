// Controls the libraries that stand in for the host. Nothing here, nor in the headers that it gathers,
// counts as a call by the module: it is not logged, counted or made to fail. All of it is thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/bags.h"
#include "host/calls.h"
#include "host/images.h"
#include "host/settings.h"

namespace rig::host {

// Forgets everything but the open localized resources. Handles are never given out again.
void Reset();

// What the module has taken and not given back.
struct Outstanding {
    int images = 0;  // that no bag owns
    int workImages = 0;
    int copySettings = 0;
    int appendedBags = 0;
    int memoryBlocks = 0;

    bool operator==(const Outstanding&) const = default;
};
Outstanding CountOutstanding();

// One line for each release of something unknown, already released or owned by a bag, since the last call.
std::vector<std::string> TakeBadReleases();

struct Assertion {
    std::string unit;
    std::string condition;
    std::uint32_t line = 0;

    bool operator==(const Assertion&) const = default;
};
std::vector<Assertion> TakeAssertions();

// The arguments of a process procedure.
struct ProcessCall {
    void* record = nullptr;
    std::uint32_t message = 0;
    std::uint32_t subCode = 0;
    std::uint32_t arg = 0;
    void* param = nullptr;
    std::uint32_t paramSize = 0;

    bool operator==(const ProcessCall&) const = default;
};
// What reached QMD_DefProcessProc, which answers 0.
std::vector<ProcessCall> TakeDefaultCalls();
// Plays the host's other modules behind QMD_CallProcessProc; without one that answers -16. It may use
// the stand-in, and must not throw.
void SetOtherModule(std::function<int(const ProcessCall&)> procedure);

// A field as the module defined it.
struct Field {
    std::uint32_t id = 0;
    std::string name;
    std::uint32_t flags = 0;
    std::uint32_t type = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::uint32_t defaultValue = 0;
    std::string defaultText;
    bool isScanField = false;
    std::uint32_t maximum = 0;
    std::uint32_t capability = 0;
    std::uint32_t capabilityOffset = 0;

    bool IsText() const { return type == 11; }
};
// In the order of definition; empty for a table that does not exist.
std::vector<Field> TableFields(std::uint32_t table);

}  // namespace rig::host
