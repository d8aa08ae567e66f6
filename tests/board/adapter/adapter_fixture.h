// An image-cleanup source, chosen and opened through the export.
#pragma once

#include <stdexcept>

#include "support/driver_fixture.h"

namespace zyv {

constexpr char kFujitsuFamily[] = "FUJITSU fi-5650C";
constexpr char kExtendedFamily[] = "FUJITSU E-fi-5650C";
constexpr char kReadsAhead[] = "Kodak i5200V";

class AdapterTest : public DriverFixture {
protected:
    sim::Scanner& OpenScanner(const sim::Model& model) {
        sim::Scanner& scanner = Attach(model);
        if (const int result = Open(SourceKind::Cleanup))
            throw std::runtime_error("open: " + std::to_string(result));
        scanner.ClearLog();
        return scanner;
    }
    sim::Scanner& OpenScanner(std::string_view model) { return OpenScanner(sim::ModelNamed(model)); }

    // The hooks through which the source's tables reach the adapter.
    SourceREXQMD& Source() { return static_cast<SourceREXQMD&>(*m_record.lpBaseQmd); }
    int Offer(const char* name, std::uint32_t value, const char* attribute = "Attribute.Value") {
        return Source().SetAttribute(name, BagValue(value), attribute);
    }
    // Nothing when the key is not answered.
    std::optional<std::uint32_t> Ask(const char* name, const char* attribute = "Attribute.Value") {
        BagValue value(77u);
        if (Source().GetAttribute(name, &value, attribute) != 0) return std::nullopt;
        return value.GetDword();
    }

    void SetUser(std::initializer_list<std::pair<const char*, std::uint32_t>> settings) {
        for (const auto& [name, value] : settings) m_host.ui.Set(name, value);
    }
    void StartBatch(const BatchSettings& settings = {}) {
        Configure(settings);
        BeginBatch();
        ASSERT_EQ(Start(), 0);
    }
    // Of the side last delivered, with the settings of its page bag.
    int Rescan() {
        m_host.Set("REX.Reascan", 1);
        const int result = Command(1);
        m_host.Set("REX.Reascan", 0);
        return result;
    }
    // The data of the matching commands since the last call, in hexadecimal.
    std::vector<std::string> TakeSent(const sim::Matcher& matcher = sim::SendOf(0x80)) {
        std::vector<std::string> sent;
        for (const sim::Exchange& logged : TheScanner().Log(matcher)) sent.push_back(sim::Hex(logged.out));
        TheScanner().ClearLog();
        return sent;
    }
};

// Matches the board packets of one command.
inline sim::Matcher BoardPacket(std::uint8_t commandId) {
    return [commandId](const sim::Exchange& command) {
        return sim::SendOf(0x80)(command) && command.out[2] == commandId;
    };
}

class BothFamiliesTest : public AdapterTest, public testing::WithParamInterface<const char*> {
protected:
    bool IsExtended() const { return std::string_view(GetParam()) != kFujitsuFamily; }
};

}  // namespace zyv
