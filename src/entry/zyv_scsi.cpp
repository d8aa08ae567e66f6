// The module's export. It answers the record size, initialisation and source selection itself, and
// hands every other message to the bound source.
#include <cstring>
#include <new>
#include <tuple>

#include "entry/source_catalog.h"
#include "entry/usb_bridge.h"
#include "platform/host/assertion.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr char kUnit[] = "ZyvScsi";

// Whether the driver last selected keeps lock lists, and whether it holds the scanner lock now.
bool g_bDeviceLockHooks = false;
bool g_bDeviceLockHeld = false;

// The host is C: an exception must become a status, early enough for the lock and the flags to be tidied.
template <class Operation>
int Guarded(Operation operation) noexcept {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return status::kOutOfMemory;
    } catch (...) {
        return status::kFailed;
    }
}

int Run(BaseQMD& source, QMDHandler handler, const HostCall& call) {
    return source.Conclude(Guarded([&] { return (source.*handler)(call); }));
}

QMDSpec* ValidateModuleHandle(void* block) {
    if (!host::IsUsableRecord(block, sizeof(QMDSpec))) return nullptr;
    auto* record = static_cast<QMDSpec*>(block);
    return record->dwSignature == kRecordSignature ? record : nullptr;
}

// The bound source of a record that the host still uses, or null. A record that the host has copied
// elsewhere is no longer the one that its source works on.
BaseQMD* BoundSource(QMDSpec* record) {
    if (!record || !record->lpBaseQmd) return nullptr;
    return record->lpBaseQmd->m_lpQMDSpec == record ? record->lpBaseQmd : nullptr;
}

int Dispatch(void* block, const HostCall& call);

int CallRegisterHostHandlers(BaseQMD* source) {
    return source ? source->RegisterHostHandlers() : status::kSourceNotFound;
}

void WriteWord(void* param, std::uint32_t value) { std::memcpy(param, &value, sizeof value); }

int ReportRecordSize(const HostCall& call) {
    if (!call.param) return status::kParameterMissing;
    if (call.paramSize != sizeof(std::uint32_t)) return status::kWrongParameterSize;
    WriteWord(call.param, sizeof(QMDSpec));
    return status::kOk;
}

int InitializeRecord(void* block, const HostCall& call) {
    if (!host::IsUsableRecord(block, sizeof(QMDSpec))) return status::kInvalidHandle;
    if (!call.param) return status::kParameterMissing;
    // Initialised again without a terminate: the catalogue, the driver and what it holds of the scanner
    // would stay behind.
    if (!g_sourceCatalog.empty() && BoundSource(ValidateModuleHandle(block))) {
        if (const int result = Dispatch(block, {message::kTerminate})) return result;
    }

    std::memset(block, 0, sizeof(QMDSpec));
    QMDSpec& record = *static_cast<QMDSpec*>(block);
    record.bVuroDecided = 1;
    record.dwVuroMode = vuro_mode::kHardware;
    record.dwSignature = kRecordSignature;

    if (const int result = BuildSourceCatalog(g_sourceCatalog, &record)) return result;
    const auto& [firstKey, firstObject] = *g_sourceCatalog.begin();
    if (SourceName(firstKey) == kUnknownSource) record.lpBaseQmd = firstObject;
    if (const int result = CallRegisterHostHandlers(record.lpBaseQmd)) return result;
    if (const int result = record.lpBaseQmd->Initialize()) return result;

    WriteWord(call.param, record.hTable);
    LoadUsbBridge(record);
    return status::kOk;
}

// Binds the first driver that names itself as its entry, and answers that name; empty when none does.
std::string_view BindMatchingSource(QMDSpec& record, std::string_view detected) {
    for (const auto& [key, descriptor] : g_sourceCatalog) {
        const std::string_view name = SourceName(key);
        if (!name.starts_with(detected)) continue;

        std::unique_ptr<SourceQMD> driver = descriptor ? descriptor->CreateScanObject() : nullptr;
        if (!host::Verify(driver != nullptr, kUnit, "pScanObjQMD") || driver->GetName() != name) continue;

        record.lpBaseQmd = driver.release();
        record.lpModelDescriptor = descriptor;
        record.bSourceBound = 1;
        return name;
    }
    return {};
}

int SelectSource(void* block, const HostCall& call) {
    QMDSpec* record = ValidateModuleHandle(block);
    if (!record) return status::kInvalidHandle;
    const auto* requested = static_cast<const char*>(call.param);
    if (!host::Verify(requested != nullptr, kUnit, "param")) return status::kInvalidArgument;

    // Only a driver that has found its scanner bears a source name, so a name alone selects nothing.
    if (*requested != '\0' || record->bSourceBound) return status::kSourceNotFound;
    if (!host::Verify(record->lpBaseQmd != nullptr, kUnit, "pZyvSCSIExt")) return status::kInvalidHandle;
    if (!BoundSource(record)) return status::kInvalidHandle;

    std::string detected;
    if (const int result = record->lpBaseQmd->Conclude(record->lpBaseQmd->DetectScanner(detected))) {
        return result == status::kModuleNotFound ? result : status::kDetectionFailed;
    }
    const std::string_view name = BindMatchingSource(*record, detected);
    if (name.empty()) return status::kSourceNotFound;

    if (const int result = CallRegisterHostHandlers(record->lpBaseQmd)) return result;
    if (const int result = QMD_ProcessProc(record, message::kSourceCommand, command::kSourceSelected, 0,
                                           detected.data(), static_cast<std::uint32_t>(detected.size()))) {
        return result;
    }
    g_bDeviceLockHooks = record->lpBaseQmd->HasLockList();
    CopyText(record->szDriverName, name);
    return QMD_ProcessProc(record, message::kSourceCommand, command::kOpen, 0, nullptr, 0);
}

int RunSubCode(BaseQMD& source, const HostCall& call) {
    source.m_lpQMDSpec->dwCommandScratch = 0;
    return Run(source, source.FindSourceHandler(call.subCode), call);
}

int RunStart(BaseQMD& source, const HostCall& call) {
    QMDSpec& record = *source.m_lpQMDSpec;
    record.bLastStartOk = 0;
    record.bStartRequested = 1;
    record.bStartSucceeded = 0;
    // The preparation would give up unheard, and the scanner be started with the old settings.
    if (const int result = source.WaitForPrefetchThread()) return result;

    if (UserSettings(record).Dword(key::kQcStopMode, 1) == 0) record.bScanBatch = 0;
    record.bStartSeen = 1;
    record.bStartInProgress = 1;

    // A host that wants the verdict on its settings sends the preparation itself.
    HostCall prepare = call;
    prepare.subCode = command::kPrepareAcquisition;
    std::ignore = RunSubCode(source, prepare);

    const int result = RunSubCode(source, call);
    record.bStartSucceeded = result == status::kOk;
    if (record.bStartSucceeded) record.bLastStartOk = 1;
    return result;
}

int RunPage(BaseQMD& source, const HostCall& call) {
    QMDSpec& record = *source.m_lpQMDSpec;
    const bool startFailed = record.bStartRequested && !record.bStartSucceeded;
    record.bStartRequested = 0;
    record.bStartSucceeded = 0;
    return startFailed ? status::kPageAfterFailedStart : RunSubCode(source, call);
}

int RunSourceCommand(BaseQMD& source, const HostCall& call) {
    const int result = call.subCode == command::kStart         ? RunStart(source, call)
                       : call.subCode == command::kAcquirePage ? RunPage(source, call)
                                                               : RunSubCode(source, call);
    source.m_lpQMDSpec->bStartInProgress = 0;
    return result;
}

int LockBefore(BaseQMD& source, const HostCall& call) {
    if (!g_bDeviceLockHooks || g_bDeviceLockHeld) return status::kOk;
    if (!source.NeedsLock(call.message, call.subCode, LockPhase::Before, false)) return status::kOk;
    const int result = source.LockDevice(call.message, call.subCode);
    g_bDeviceLockHeld = result == status::kOk;
    return result;
}

int UnlockAfter(BaseQMD& source, const HostCall& call) {
    if (!g_bDeviceLockHooks || !g_bDeviceLockHeld) return status::kOk;
    const bool rescan = source.m_lpQMDSpec->bRescan != 0;
    if (!source.NeedsLock(call.message, call.subCode, LockPhase::After, rescan)) return status::kOk;
    const int result = source.UnlockDevice(call.message, call.subCode);
    g_bDeviceLockHeld = result != status::kOk;
    return result;
}

int RunHandlers(BaseQMD& source, const HostCall& call) {
    const QMDHandler handler = source.FindHostHandler(call.message);
    if (const int result = LockBefore(source, call)) return result;
    if (call.message == message::kTerminate) {
        // The thread works inside the driver and the host's bags, so it goes first.
        if (const int result = source.StopPrefetchThread()) return result;
    }
    if (const int result = Run(source, handler, call)) return result;

    const int result = call.message == message::kSourceCommand ? RunSourceCommand(source, call) : status::kOk;
    const int unlocked = UnlockAfter(source, call);
    return unlocked != status::kOk ? unlocked : result;
}

void ReleaseModule(QMDSpec& record) {
    record.bSourceBound = 0;
    ReleaseSourceCatalog(record);
    g_bDeviceLockHeld = false;  // the lock went with its driver
    FreeUsbBridge(record);
}

int Dispatch(void* block, const HostCall& call) {
    QMDSpec* record = ValidateModuleHandle(block);
    BaseQMD* const bound = BoundSource(record);
    if (!bound) return status::kInvalidHandle;

    BaseQMD& source = *bound;
    const int result = Guarded([&] { return RunHandlers(source, call); });
    if (result == status::kOk) {
        if (call.message == message::kTerminate) ReleaseModule(*record);
    } else if (g_bDeviceLockHeld) {
        g_bDeviceLockHeld = false;
        std::ignore = source.UnlockDevice(call.message, call.subCode);  // the first failure is the answer
    }
    return result;
}

int Process(void* record, const HostCall& call) {
    switch (call.message) {
        case message::kGetRecordSize: return ReportRecordSize(call);
        case message::kInitialize: return InitializeRecord(record, call);
        case message::kSelectSource: return SelectSource(record, call);
        default: return Dispatch(record, call);
    }
}

}  // namespace
}  // namespace zyv

extern "C" int ZYV_STDCALL QMD_ProcessProc(void* record, std::uint32_t message, std::uint32_t subCode,
                                           std::uint32_t arg, void* param, std::uint32_t paramSize) {
    return zyv::Guarded([&] { return zyv::Process(record, {message, subCode, arg, param, paramSize}); });
}
