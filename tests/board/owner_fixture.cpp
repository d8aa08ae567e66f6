/*
 * Opens a driver on a simulated scanner and compares the board packets that commands send with
 * those a test expects. Both open functions go through OpenOwner, which connects the driver to the
 * fixture's m_answers after the open. A test may fill m_answers at any later time, since the
 * driver holds a pointer to them. ExpectPackets empties the log around each offer, so an offer is
 * compared with its own packets alone.
 */
#include "board/owner_fixture.h"

#include <algorithm>

#include "drivers/fujitsu/fujitsu499x.h"

namespace zyv {
namespace {

template <class Driver>
class Owner : public Driver {
public:
    using Driver::Driver;

    // As in the adapter: no error index is no error.
    int MapErrorIndex(std::uint32_t index) override { return index == 0 ? 0 : Driver::MapErrorIndex(index); }

    std::uint32_t GetCapability(Capability id, std::uint32_t index) override {
        const int number = static_cast<int>(id);
        // A listed id wins even when its answer is 0, which is how GrantOnly takes a capability
        // away. The index plays no part for such ids.
        if (m_answers && m_answers->capabilities.contains(number)) return m_answers->capabilities.at(number);
        return Driver::GetCapability(id, index);
    }
    std::uint32_t GetCompression() override {
        return m_answers && m_answers->compression ? *m_answers->compression : Driver::GetCompression();
    }

    const OwnerAnswers* m_answers = nullptr;  // null during the open
};

}  // namespace

template <class Driver>
Driver& OwnerFixture::OpenOwner(const sim::Model& model) {
    Attach(model);
    auto& owner = Bind<Owner<Driver>>();
    owner.m_answers = &m_answers;
    SetFormat(8, 1);
    m_record.wScanPaperSource = 0x02;
    m_record.dwVuroMode = 1;
    TheScanner().ClearLog();
    TakePauses();
    return owner;
}

BoardOwner& OwnerFixture::OpenFujitsu(const sim::Model& model) {
    return OpenOwner<Fujitsu499x<SourceREXQMD>>(model);
}

ExtendedDriver& OwnerFixture::OpenExtended(const sim::Model& model) {
    return OpenOwner<ExtendedDriver>(model);
}

void OwnerFixture::GrantOnly(const std::vector<int>& ids) {
    // Writes an answer for each id, so nothing in this range falls through to the driver.
    // GrantOnly({5}) gives 1 for id 5 and 0 for the other 96, and replaces the answers of an
    // earlier call.
    for (int id = 1; id <= 97; ++id) m_answers.capabilities[id] = std::ranges::count(ids, id) != 0;
}

void OwnerFixture::SetFormat(std::uint32_t bitsPerSample, std::uint32_t samplesPerPixel) {
    m_record.dwScanBitsPerSample = m_record.dwModeBitsPerSample = bitsPerSample;
    m_record.dwScanSamplesPerPixel = m_record.dwModeSamplesPerPixel = samplesPerPixel;
}

std::vector<std::string> OwnerFixture::TakePackets() {
    std::vector<std::string> packets;
    for (const sim::Exchange& logged : TheScanner().Log(sim::SendOf(0x80)))
        packets.push_back(sim::Hex(logged.out));
    // Emptied after the copy, so the next call returns only newer packets.
    TheScanner().ClearLog();
    return packets;
}

std::vector<std::string> OwnerFixture::Packets(std::vector<std::string> spaced) {
    for (std::string& packet : spaced) packet = HexOf(packet);
    return spaced;
}

void OwnerFixture::ExpectPackets(CMD_BpZyvan& command, const std::vector<Offer>& offers) {
    TheScanner().ClearLog();
    for (const Offer& offer : offers) {
        SCOPED_TRACE(std::string(offer.name) + " " + std::to_string(offer.value));
        EXPECT_EQ(Apply(command, offer.name, offer.value, offer.attribute), 0);
        EXPECT_EQ(TakePackets(), Packets(offer.packets));
    }
}

}  // namespace zyv
