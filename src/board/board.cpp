#include "board/board.h"

#include "platform/host/assertion.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

template <class Command>
Command* Verified(const std::unique_ptr<Command>& command, const char* name, Board::Where where) {
    host::Verify(command != nullptr, Board::kAssertionUnit, name, where);
    return command.get();
}

}  // namespace

void Board::CreateCommands() {
    DeleteCommands();
    m_pcmdSetSetting = std::make_unique<CMD_SetSettngX>(m_driver);
    m_pcmdControl = std::make_unique<CMD_ZyvanCntlX>(m_driver);
    m_pcmdSetNative = std::make_unique<CMD_SetNativeX>(m_driver);
    m_pcmdScanComplete = std::make_unique<CMD_ScanComplR>(m_driver);
    m_pcmdGammaMapping = std::make_unique<CMD_GammaMappX>(m_driver);
    m_pPostProcess = std::make_unique<ZyvVybQZAPostProcess>(m_driver);
    m_pcmdSetWarning = std::make_unique<CMD_SetWarninX>(m_driver);

    const int family = Record().lpModelDescriptor->GetDriverFamily();
    CMD_BpZyvan* const commands[] = {
        m_pcmdSetSetting.get(),   m_pcmdControl.get(),  m_pcmdSetNative.get(),  m_pcmdScanComplete.get(),
        m_pcmdGammaMapping.get(), m_pPostProcess.get(), m_pcmdSetWarning.get(),
    };
    for (CMD_BpZyvan* command : commands) command->InitFeatureCodes(family);
}

void Board::DeleteCommands() {
    m_pcmdSetSetting.reset();
    m_pcmdControl.reset();
    m_pcmdSetNative.reset();
    m_pcmdScanComplete.reset();
    m_pcmdGammaMapping.reset();
    m_pPostProcess.reset();
    m_pcmdSetWarning.reset();
}

void Board::ResetBoardCommands() {
    if (m_pcmdControl) m_pcmdControl->InitPacket();
    if (m_pcmdGammaMapping) m_pcmdGammaMapping->InitPacket();
    if (m_pcmdSetSetting) m_pcmdSetSetting->InitPacket();
    if (m_pcmdSetNative) m_pcmdSetNative->InitPacket();
    if (m_pcmdSetWarning) m_pcmdSetWarning->InitPacket();
}

CMD_ScanComplR* Board::ScanComplete(Where where) const {
    return Verified(m_pcmdScanComplete, "m_pcmdScanComplete", where);
}

CMD_SetSettngX* Board::SetSetting(Where where) const {
    return Verified(m_pcmdSetSetting, "m_pcmdSetSetting", where);
}

CMD_SetNativeX* Board::SetNative(Where where) const {
    return Verified(m_pcmdSetNative, "m_pcmdSetNative", where);
}

bool Board::MakeIsCanon() const { return EqualsNoCase(UiBag().Text(key::kScannerMake), make_name::kCanon); }

}  // namespace zyv
