// An open scanner driver of either family as the owner of board commands, without the adapter.
//
//     CMD_SetWarninX command(OpenFujitsu());
//     ExpectPackets(command, {{"Trap.contrast_low.enable", 0, {"06A00D 067E01", "06A00D 058000"}}});
#pragma once

#include <map>
#include <optional>

#include "board/commands/board_command.h"
#include "support/driver_fixture.h"

namespace zyv {

// What a test wants the owner to answer instead of what the scanner told it.
struct OwnerAnswers {
    std::map<int, std::uint32_t> capabilities;
    std::optional<std::uint32_t> compression;
};

class OwnerFixture : public DriverFixture {
protected:
    // Each attaches the scanner, opens it and clears its log. The record then asks for 8-bit grey from the
    // feeder, with cleanup in the hardware.
    BoardOwner& OpenFujitsu(const sim::Model& model = sim::ModelNamed("FUJITSU fi-5650C"));
    ExtendedDriver& OpenExtended(const sim::Model& model = sim::ModelNamed("Kodak 9"));

    // The owner has the capabilities `ids` and none of the others.
    void GrantOnly(const std::vector<int>& ids);
    // Sets the scan format and the output format.
    void SetFormat(std::uint32_t bitsPerSample, std::uint32_t samplesPerPixel);

    static int Apply(CMD_BpZyvan& command, const std::string& name, const BagValue& value,
                     const std::string& attribute = "Attribute.Value") {
        return command.ApplySetting(name + attribute, value);
    }
    static int Apply(CMD_BpZyvan& command, const std::string& name, std::uint32_t value,
                     const std::string& attribute = "Attribute.Value") {
        return Apply(command, name, BagValue(value), attribute);
    }

    // The board packets since the log was last cleared, in hexadecimal.
    std::vector<std::string> TakePackets();
    // Expected packets, whose bytes may be grouped by blanks.
    static std::vector<std::string> Packets(std::vector<std::string> spaced);

    struct Offer {
        const char* name;
        std::uint32_t value;
        std::vector<std::string> packets;
        const char* attribute = "Attribute.Value";
    };
    // Offers the settings in turn; each must be done, with exactly its packets.
    void ExpectPackets(CMD_BpZyvan& command, const std::vector<Offer>& offers);

    OwnerAnswers m_answers;

private:
    template <class Driver>
    Driver& OpenOwner(const sim::Model& model);
};

}  // namespace zyv
