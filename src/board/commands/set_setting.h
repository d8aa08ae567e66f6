// CMD_SetSettngX: the board's image-processing settings. A scanner that does the work itself also finds
// them in the extended driver's vendor parameter block.
#pragma once

#include "board/commands/bit_field.h"
#include "board/commands/record_command.h"

namespace zyv {

class CMD_SetSettngX : public RecordCommand {
public:
    explicit CMD_SetSettngX(BoardOwner& owner);

    int ApplySetting(const std::string& key, const BagValue& value) override;
    // Goes back to the defaults and sends them.
    void InitPacket();

    // Both go out also when unchanged; false is a failed send.
    bool SetImageId(std::uint16_t id, bool commit);
    bool SetRecord13(std::uint16_t ejectValue, bool commit);
};

}  // namespace zyv
