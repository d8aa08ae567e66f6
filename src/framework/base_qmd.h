// BaseQMD: the root of every source object. It routes messages and sub-codes to virtual handlers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "framework/messages.h"
#include "framework/record.h"
#include "platform/status.h"

namespace zyv {

class BaseQMD;

using QMDHandler = int (BaseQMD::*)(const HostCall&);
// Pairs of message and sub-code.
using LockList = std::multimap<std::uint32_t, std::uint32_t>;

enum class LockPhase { Before, After };

class BaseQMD {
public:
    explicit BaseQMD(QMDSpec* record) : m_lpQMDSpec(record) {}
    BaseQMD(const BaseQMD&) = delete;
    BaseQMD& operator=(const BaseQMD&) = delete;
    virtual ~BaseQMD() = default;

    virtual std::string GetName() { return "baseqmd"; }
    virtual std::uint32_t GetBoardOptions() { return 0; }

    // Lets a driver search; on success `detected` is its scanner's vendor text and product text.
    [[nodiscard]] virtual int DetectScanner(std::string& /*detected*/) { return status::kModuleNotFound; }

    [[nodiscard]] int Initialize();
    [[nodiscard]] int RegisterHostHandlers();

    // A key without a handler of its own gets the default one.
    QMDHandler FindHostHandler(std::uint32_t message) { return Find(HostMessageMap, message); }
    QMDHandler FindSourceHandler(std::uint32_t subCode) { return Find(SourceCommandMap, subCode); }

    // A condition that the operator can clear, kept until the host has asked for it.
    virtual bool IsRecoverableError(int) { return false; }
    virtual bool SetPendingError(int) { return false; }
    virtual int GetPendingError() { return status::kOk; }
    virtual bool ClearPendingError() { return false; }

    // The brackets that the entry puts around a handler to keep other processes off the scanner.
    bool HasLockList() const { return m_pLockList != nullptr; }
    bool NeedsLock(std::uint32_t message, std::uint32_t subCode, LockPhase phase, bool rescan) const;
    [[nodiscard]] virtual int LockDevice(std::uint32_t /*message*/, std::uint32_t /*subCode*/) {
        return status::kOk;
    }
    [[nodiscard]] virtual int UnlockDevice(std::uint32_t /*message*/, std::uint32_t /*subCode*/) {
        return status::kOk;
    }

    // Filled in by the drivers. Both answer status::kTimeout when the thread stays in a command; the
    // caller must then leave the scanner, and everything that the thread uses, alone.
    [[nodiscard]] virtual int WaitForPrefetchThread() { return status::kOk; }
    [[nodiscard]] virtual int StopPrefetchThread() { return status::kOk; }
    // Ends a handler: one that could not send a command for that reason has timed out, whatever it made
    // of the failure.
    [[nodiscard]] int Conclude(int result) {
        return std::exchange(m_bCommandWithheld, false) ? status::kTimeout : result;
    }

    [[nodiscard]] virtual int DefineModuleTable();
    [[nodiscard]] int LoadModuleInfo();

    // Host messages.
    int OnDefault(const HostCall& call);
    int OnUnhandled(const HostCall& call) { return OnDefault(call); }
    // Runs before the handler of every sub-code.
    virtual int OnSourceCommand(const HostCall&) { return status::kOk; }
    virtual int OnGetField(const HostCall& call);
    virtual int OnSetField(const HostCall& call);
    virtual int OnTerminate(const HostCall& call);
    virtual int OnShowDialog(const HostCall&) { return status::kOk; }

    // Sub-codes of the source command.
    int OnReloadModuleInfo(const HostCall& call);
    virtual int OnAcquirePage(const HostCall& call);
    virtual int OnSourceCommand14(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand5(const HostCall&) { return status::kOk; }
    virtual int OnOpen(const HostCall& call);
    virtual int OnClose(const HostCall&) { return status::kOk; }
    virtual int OnPrepareAcquisition(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand2(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand6(const HostCall&) { return status::kOk; }
    virtual int OnBatchStart(const HostCall& call);
    virtual int OnBatchEnd(const HostCall& call);
    virtual int OnLoadSettings(const HostCall&) { return status::kOk; }
    virtual int OnSaveSettings(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand59(const HostCall&) { return status::kOk; }
    virtual int OnSourceSelected(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand62(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand63(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand64(const HostCall&) { return status::kOk; }
    virtual int OnSourceCommand65(const HostCall&) { return status::kOk; }

    QMDSpec* const m_lpQMDSpec;

protected:
    // Marks the record so that the next scan sets the scanner up from the beginning.
    void BeginBatch();

    // Owned by the driver that sets them.
    const LockList* m_pLockList = nullptr;
    const LockList* m_pUnlockList = nullptr;

    bool m_bCommandWithheld = false;  // the host's thread's alone

private:
    using HandlerMap = std::map<std::uint32_t, QMDHandler>;

    [[nodiscard]] int RegisterSourceHandlers();
    static QMDHandler Find(HandlerMap& handlers, std::uint32_t key);

    HandlerMap HostMessageMap;
    HandlerMap SourceCommandMap;
};

}  // namespace zyv
