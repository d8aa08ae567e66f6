// The host's small libraries: modules, assertions, localized resources and the scanner roster.
#include <utility>

#include "host/state.h"

namespace rig::host {

std::vector<Assertion> TakeAssertions() { return std::exchange(LockedState()->assertions, {}); }

std::vector<ProcessCall> TakeDefaultCalls() { return std::exchange(LockedState()->defaultCalls, {}); }

void SetOtherModule(std::function<int(const ProcessCall&)> procedure) {
    LockedState()->otherModule = std::move(procedure);
}

void SetLanguage(std::string_view code) { LockedState()->language = code; }

void SetResourceModule(void* module) { LockedState()->resourceModule = module; }

int OpenResourceCount() { return static_cast<int>(LockedState()->resources.size()); }

void SetCurrentScanner(std::string_view name) { LockedState()->currentScanner = name; }

}  // namespace rig::host

using namespace rig::host;

int ZYV_STDCALL QMD_DefProcessProc(void* record, std::uint32_t message, std::uint32_t subCode,
                                   std::uint32_t arg, void* param, std::uint32_t paramSize) {
    return Serve({Library::Module, __func__}, [&](State& state) {
        state.defaultCalls.push_back({record, message, subCode, arg, param, paramSize});
        return status::kOk;
    });
}

int ZYV_STDCALL QMD_CallProcessProc(void* record, std::uint32_t message, std::uint32_t subCode,
                                    std::uint32_t arg, void* param, std::uint32_t paramSize) {
    if (const int result = Admit({Library::Module, __func__})) return result;
    return Guarded([&] {
        const auto procedure = LockedState()->otherModule;
        return procedure ? procedure({record, message, subCode, arg, param, paramSize})
                         : status::kInvalidHandle;
    });
}

void ZYV_STDCALL ASR_Report(const char* file, const char* condition, std::uint32_t line) {
    Guarded([&] {
        LockedState()->assertions.push_back({file ? file : "", condition ? condition : "", line});
        return status::kOk;
    });
}

int ZYV_STDCALL TXR_Open(void* module, const char*, Handle* resources) {
    return Serve({Library::Resources, __func__}, [&](State& state) {
        if (!resources) return status::kInvalidArgument;
        *resources = state.NewHandle();
        state.resources[*resources] = module;
        return status::kOk;
    });
}

int ZYV_STDCALL TXR_GetResourceHandle(Handle resources, void** module) {
    return Serve({Library::Resources, __func__, resources}, [&](State& state) {
        void** opener = Lookup(state.resources, resources);
        if (!opener) return status::kInvalidHandle;
        if (!module) return status::kInvalidArgument;
        *module = state.resourceModule ? state.resourceModule : *opener;
        return status::kOk;
    });
}

int ZYV_STDCALL TXR_GetTargetLocaleString(Handle resources, char* text, std::uint32_t capacity,
                                          std::uint32_t) {
    return Serve({Library::Resources, __func__, resources}, [&](State& state) {
        if (!state.resources.contains(resources)) return status::kInvalidHandle;
        return GiveText(state.language, text, capacity);
    });
}

int ZYV_STDCALL TXR_Close(Handle resources) {
    return Serve({Library::Resources, __func__, resources}, [&](State& state) {
        return state.resources.erase(resources) ? status::kOk : state.RefuseRelease("TXR_Close", resources);
    });
}

int ZYV_CDECL DevRoster_Reserve() { return Admit({Library::Roster, __func__}); }

int ZYV_CDECL DevRoster_GetCurrentScanner(char* name, std::uint32_t capacity) {
    return Serve({Library::Roster, __func__},
                 [&](State& state) { return GiveText(state.currentScanner, name, capacity); });
}
