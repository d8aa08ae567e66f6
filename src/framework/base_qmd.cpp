/*
 * Maps host messages and source sub-codes to member functions, and supplies the behaviour that
 * drivers inherit. The entry calls RegisterHostHandlers and, for the generic source, Initialize;
 * after that it looks up a handler for each request and runs it. Field requests go to the record's
 * field table first and to the host's default procedure if the table does not know them. The
 * handlers keep their state in the shared record, where the entry and the drivers read it.
 */
#include "framework/base_qmd.h"

#include <algorithm>

#include "framework/module_version.h"
#include "platform/host/resources.h"
#include "platform/host/setting_keys.h"
#include "platform/os/library.h"

namespace zyv {
namespace {

using host::FieldType;

// The map key of the fallback handler; a request numbered 0 gets it as well.
constexpr std::uint32_t kDefaultEntry = 0;
constexpr char kSerialNumber[] = "3300320001";

// Pointers to virtual members call the override of the actual object, so a driver changes a
// handler by overriding it, without registering again.
constexpr std::pair<std::uint32_t, QMDHandler> kHostHandlers[] = {
    {kDefaultEntry, &BaseQMD::OnDefault},         {message::kGetField, &BaseQMD::OnGetField},
    {message::kSetField, &BaseQMD::OnSetField},   {message::kShowDialog, &BaseQMD::OnShowDialog},
    {message::kTerminate, &BaseQMD::OnTerminate}, {message::kSourceCommand, &BaseQMD::OnSourceCommand},
};

// The entry runs these after OnSourceCommand. Two pairs share a handler: kStart with kAcquirePage,
// and kOpen with kReopen; an override that must tell them apart has to look at call.subCode.
constexpr std::pair<std::uint32_t, QMDHandler> kSourceHandlers[] = {
    {kDefaultEntry, &BaseQMD::OnDefault},
    {command::kReloadModuleInfo, &BaseQMD::OnReloadModuleInfo},
    {command::kAcquirePage, &BaseQMD::OnAcquirePage},
    {command::kStart, &BaseQMD::OnAcquirePage},
    {command::kCheckReady, &BaseQMD::OnSourceCommand5},
    {command::kOpen, &BaseQMD::OnOpen},
    {command::kReopen, &BaseQMD::OnOpen},
    {command::kClose, &BaseQMD::OnClose},
    {command::kPrepareAcquisition, &BaseQMD::OnPrepareAcquisition},
    {command::kEndFeed, &BaseQMD::OnSourceCommand2},
    {command::kBatchStart, &BaseQMD::OnBatchStart},
    {command::kBatchEnd, &BaseQMD::OnBatchEnd},
    {command::kLoadSettings, &BaseQMD::OnLoadSettings},
    {command::kSaveSettings, &BaseQMD::OnSaveSettings},
    {command::kRequestStop, &BaseQMD::OnSourceCommand6},
    {command::kCommand59, &BaseQMD::OnSourceCommand59},
    {command::kSourceSelected, &BaseQMD::OnSourceSelected},
    {command::kCommand62, &BaseQMD::OnSourceCommand62},
    {command::kCommand63, &BaseQMD::OnSourceCommand63},
    {command::kCommand64, &BaseQMD::OnSourceCommand64},
    {command::kCommand65, &BaseQMD::OnSourceCommand65},
    {command::kCommand14, &BaseQMD::OnSourceCommand14},
};

// The defaults are starting values: LoadModuleInfo writes the serial number after loading them,
// and passes the description, version text and version number on to GetModuleVersionInfo.
constexpr host::FieldDefinition kBaseFields[] = {
    {ZYV_RECORD_FIELD(hTable), field::kTable, 0x5D, FieldType::Dword},
    {ZYV_RECORD_FIELD(szDescription), field::kDescription, 0x11, FieldType::Text, 0,
     "Zyvan Fujitsu 409xD SCSI Driver"},
    {ZYV_RECORD_FIELD(szVersion), field::kVersionText, 0x11, FieldType::Text, 0, "V3.30.32"},
    {ZYV_RECORD_FIELD(szSerialNumber), field::kSerialNumber, 0x51, FieldType::Text},
    {ZYV_RECORD_FIELD(szHelpFile), field::kHelpFile, 0x11, FieldType::Text, 0, "ZUL100.HLP"},
    {ZYV_RECORD_FIELD(dwVersion), field::kVersion, 0x11, FieldType::Dword, 0x30020},
    {ZYV_RECORD_FIELD(uMaxSettings), field::kMaxSettings, 0x11, FieldType::Unsigned},
};

// A field that the table does not know may still be one that the host keeps for every module.
int AnswerFieldAccess(BaseQMD& source, const HostCall& call, int tableResult) {
    // A refusal ends here. Passing it on to OnDefault would let the host's procedure answer for a
    // field that the table has denied.
    if (tableResult == status::kTableAccessRefused) return status::kFieldAccessRefused;
    return tableResult == status::kNotAccepted ? source.OnDefault(call) : tableResult;
}

}  // namespace

// The table must exist before its defaults can be loaded. DefineModuleTable is virtual, so rows
// that a driver adds there are in place when LoadModuleInfo loads and counts them.
int BaseQMD::Initialize() {
    if (const int result = DefineModuleTable()) return result;
    return LoadModuleInfo();
}

// Must run before the first lookup, because Find relies on the default entry. Inserting leaves
// existing keys alone, so a repeated call changes nothing.
int BaseQMD::RegisterHostHandlers() {
    HostMessageMap.insert(std::begin(kHostHandlers), std::end(kHostHandlers));
    return RegisterSourceHandlers();
}

int BaseQMD::RegisterSourceHandlers() {
    SourceCommandMap.insert(std::begin(kSourceHandlers), std::end(kSourceHandlers));
    return status::kOk;
}

// An unknown key is stored with the default handler, so a later insert for that key would not
// replace it. at() runs even when the key is known, and throws if nothing has been registered.
QMDHandler BaseQMD::Find(HandlerMap& handlers, std::uint32_t key) {
    return handlers.try_emplace(key, handlers.at(kDefaultEntry)).first->second;
}

bool BaseQMD::NeedsLock(std::uint32_t message, std::uint32_t subCode, LockPhase phase, bool rescan) const {
    // A page to be scanned again releases the lock after any request, whatever the lists say.
    if (phase == LockPhase::After && rescan) return true;
    // Only the lock list is tested, so a driver that sets it must set the unlock list too.
    if (!m_pLockList) return false;

    const auto [first, last] =
        (phase == LockPhase::Before ? m_pLockList : m_pUnlockList)->equal_range(message);
    // Both numbers must match. With the pairs (5, 1) and (5, 3), message 5 with sub-code 3 needs
    // the lock and sub-code 2 does not; a message without pairs gives an empty range and false.
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == subCode; });
}

int BaseQMD::DefineModuleTable() {
    if (const int result = TableOf(*m_lpQMDSpec).Create()) return result;
    return TableOf(*m_lpQMDSpec).Add(kBaseFields);
}

int BaseQMD::LoadModuleInfo() {
    QMDSpec& record = *m_lpQMDSpec;
    // Comes first because it overwrites fields; the values set below would otherwise be lost.
    if (const int result = TableOf(record).LoadDefaults()) return result;
    if (const int result = TableOf(record).Count(record.uMaxSettings)) return result;
    CopyText(record.szSerialNumber, kSerialNumber);
    if (const int result = GetModuleVersionInfo(g_hModuleInstance, record.szDescription, record.szVersion,
                                                &record.dwVersion)) {
        return result;
    }
    record.hProcessDll = g_hModuleInstance;
    CopyText(record.szQMDFilename, os::ModuleFileName(g_hModuleInstance));
    return status::kOk;
}

int BaseQMD::OnDefault(const HostCall& call) {
    return QMD_DefProcessProc(m_lpQMDSpec, call.message, call.subCode, call.arg, call.param, call.paramSize);
}

int BaseQMD::OnGetField(const HostCall& call) {
    return AnswerFieldAccess(*this, call,
                             TableOf(*m_lpQMDSpec).Get(call.subCode, call.arg, call.param, call.paramSize));
}

int BaseQMD::OnSetField(const HostCall& call) {
    return AnswerFieldAccess(*this, call,
                             TableOf(*m_lpQMDSpec).Set(call.subCode, call.arg, call.param, call.paramSize));
}

int BaseQMD::OnTerminate(const HostCall&) {
    // From here on ValidateModuleHandle refuses the record. The entry deletes this object only
    // after the handlers have succeeded.
    m_lpQMDSpec->dwSignature = 0;
    return TableOf(*m_lpQMDSpec).Destroy();
}

int BaseQMD::OnReloadModuleInfo(const HostCall&) {
    // The defaults overwrite fields that the prefetch thread reads.
    if (const int result = WaitForPrefetchThread()) return result;
    // The table stays as it is; only its values are loaded again.
    return LoadModuleInfo();
}

int BaseQMD::OnAcquirePage(const HostCall&) {
    const host::Bag bag = HostBag(*m_lpQMDSpec);
    // Without a bag there is no setting to read, and bNoRescan keeps its value.
    if (!bag) return status::kOk;

    std::uint32_t rescan = 0;
    // Only negative results are failures. After a positive one, rescan is still 0 unless Read has
    // changed it, and that counts as no rescan.
    if (const int result = bag.Read(key::kRexReascan, rescan); result < 0) return result;
    if (rescan == 0) m_lpQMDSpec->bNoRescan = 1;
    return status::kOk;
}

int BaseQMD::OnOpen(const HostCall&) { return DevRoster_Reserve(); }

// Leaves bBatchBoundary to the caller; OnBatchStart sets it itself.
void BaseQMD::BeginBatch() {
    QMDSpec& record = *m_lpQMDSpec;
    record.bStartSeen = 1;
    record.bBatchActive = 1;
    record.dwBatchPageState = 0;
    record.bResumeScan = 0;
    record.bSubCode65Flag = 0;
}

int BaseQMD::OnBatchStart(const HostCall&) {
    // A repeated start inside an active batch must not reset the page state or the resume flag.
    if (!m_lpQMDSpec->bBatchActive) {
        BeginBatch();
        m_lpQMDSpec->bBatchBoundary = 1;
    }
    return status::kOk;
}

// Does not ask whether a batch is active, so an end without a start also marks a boundary.
// Clearing bBatchActive lets the next OnBatchStart begin afresh.
int BaseQMD::OnBatchEnd(const HostCall&) {
    m_lpQMDSpec->bBatchActive = 0;
    m_lpQMDSpec->dwBatchPageState = 0;
    m_lpQMDSpec->bBatchBoundary = 1;
    return status::kOk;
}

}  // namespace zyv
