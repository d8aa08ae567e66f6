// The native settings command on an open scanner of either family.
#pragma once

#include <optional>

#include "board/commands/native_command.h"
#include "board/owner_fixture.h"
#include "scanner/features.h"

namespace zyv {

class NativeFixture : public OwnerFixture {
protected:
    using Settings = std::vector<std::pair<std::string, BagValue>>;
    using Lines = std::vector<std::string>;

    BoardOwner& Build(const sim::Model& model) {
        BoardOwner& owner = model.extendedCommands ? OpenExtended(model) : OpenFujitsu(model);
        m_native.emplace(owner);
        TheScanner().ClearLog();
        return owner;
    }
    BoardOwner& Build(std::string_view model) { return Build(sim::ModelNamed(model)); }

    template <class Value>
    int Set(const std::string& name, const Value& value) {
        return Apply(*m_native, name, value);
    }
    // Expects every setting to be taken, and answers the commands that they caused.
    Lines SetAll(const Settings& settings) {
        for (const auto& [name, value] : settings) EXPECT_EQ(Set(name, value), 0) << name;
        return TakeCommands();
    }
    static Settings::value_type Number(std::string name, std::uint32_t value) {
        return {std::move(name), BagValue(value)};
    }

    std::optional<CMD_SetNativeX> m_native;
};

}  // namespace zyv
