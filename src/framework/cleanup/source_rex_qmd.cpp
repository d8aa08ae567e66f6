// TODO: the bodies follow.
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {

SourceREXQMD::SourceREXQMD(QMDSpec* record) : SourceQMD(record) {}
std::string SourceREXQMD::GetName() { return {}; }
int SourceREXQMD::DefineModuleTable() { return {}; }
bool SourceREXQMD::IsRecoverableError(int) { return {}; }
bool SourceREXQMD::SetPendingError(int) { return {}; }
bool SourceREXQMD::ClearPendingError() { return {}; }
int SourceREXQMD::OnGetField(const HostCall&) { return {}; }
int SourceREXQMD::OnSetField(const HostCall&) { return {}; }
int SourceREXQMD::OnTerminate(const HostCall&) { return {}; }
int SourceREXQMD::OnAcquirePage(const HostCall&) { return {}; }
int SourceREXQMD::OnSourceCommand5(const HostCall&) { return {}; }
int SourceREXQMD::OnOpen(const HostCall&) { return {}; }
int SourceREXQMD::OnPrepareAcquisition(const HostCall&) { return {}; }
int SourceREXQMD::OnBatchStart(const HostCall&) { return {}; }
int SourceREXQMD::OnBatchEnd(const HostCall&) { return {}; }
int SourceREXQMD::OnLoadSettings(const HostCall&) { return {}; }
int SourceREXQMD::OnSaveSettings(const HostCall&) { return {}; }
int SourceREXQMD::NegotiateColorMode() { return {}; }
int SourceREXQMD::SetScannerColorMode(std::uint32_t) { return {}; }
int SourceREXQMD::ReprocessPage() { return {}; }
int SourceREXQMD::ShowAdvancedProperties(ZyvScsiAdvProperties*, void*) { return {}; }
void SourceREXQMD::AdvanceEndorserCounter() {}
int SourceREXQMD::SaveSettings(const char*) { return {}; }
int SourceREXQMD::LoadSettings(const char*) { return {}; }
int SourceREXQMD::ReadAutoOrientDpi(const char*) { return {}; }
int SourceREXQMD::SetAttribute(const std::string&, BagValue, const std::string&) { return {}; }
int SourceREXQMD::GetAttribute(const std::string&, BagValue*, const std::string&) { return {}; }
int SourceREXQMD::LoadTableFromUiBag() { return {}; }
int SourceREXQMD::ApplySettingTable() { return {}; }
int SourceREXQMD::ApplyCleanupTableA() { return {}; }
int SourceREXQMD::ApplyFullCleanupTable() { return {}; }
int SourceREXQMD::ApplyCleanupTableB() { return {}; }
int SourceREXQMD::PublishCapabilities() { return {}; }
int SourceREXQMD::PublishVersionString() { return {}; }
int SourceREXQMD::PublishPageResults() { return {}; }

}  // namespace zyv
