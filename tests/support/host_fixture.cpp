/*
 * Sets up a fresh host and record for each test and sends messages to the module through its
 * exported procedure. The field helpers wrap the get and set messages, and Initialize marks the
 * record so that TearDown terminates it once. The destructor checks for leaks only after that
 * termination.
 */
#include "support/host_fixture.h"

#include "framework/messages.h"

namespace zyv {
namespace {

void ExpectNothingOutstanding() {
    const rig::host::Outstanding left = rig::host::CountOutstanding();
    EXPECT_EQ(left.images, 0) << "images leaked";
    EXPECT_EQ(left.workImages, 0) << "work images leaked";
    EXPECT_EQ(left.copySettings, 0) << "copy settings leaked";
    EXPECT_EQ(left.appendedBags, 0) << "appended bags not released";
    EXPECT_EQ(left.memoryBlocks, 0) << "memory blocks leaked";
}

}  // namespace

HostFixture::HostFixture() {
    rig::host::Reset();
    m_host = rig::host::MakeHostBag();
    m_record.hGlobalBag = m_host.handle;
}

HostFixture::~HostFixture() {
    HostFixture::TearDown();
    // An image left in the record belongs to the host, so it is discarded before the count and is
    // no leak.
    rig::host::DiscardImage(m_record.hID);
    if (!m_leaksAllowed) ExpectNothingOutstanding();
    EXPECT_THAT(TakeAssertions(), testing::IsEmpty());
    EXPECT_THAT(rig::host::TakeBadReleases(), testing::IsEmpty());
}

void HostFixture::TearDown() {
    // Planted failures are lifted first, or they could make the termination fail. The flag is
    // cleared as it is read, so a second call does not terminate again.
    rig::host::ClearFailures();
    if (std::exchange(m_initialized, false) && m_record.lpBaseQmd) {
        EXPECT_EQ(Terminate(), 0);
    }
}

int HostFixture::Send(std::uint32_t message, std::uint32_t subCode, std::uint32_t arg, void* param,
                      std::uint32_t paramSize) {
    return QMD_ProcessProc(&m_record, message, subCode, arg, param, paramSize);
}

int HostFixture::Initialize() {
    std::uint32_t table = 0;
    const int result = Send(0x1002, 0, 0, &table, sizeof table);
    // Set even when the message failed, so TearDown still terminates a driver that was left in the
    // record.
    m_initialized = true;
    m_record.hGlobalBag = m_host.handle;
    return result;
}

int HostFixture::SetField(std::uint32_t id, std::uint32_t value) {
    // The value itself is passed as the pointer, not its address.
    return Send(0x100C, id, 0, reinterpret_cast<void*>(std::uintptr_t{value}), sizeof value);
}

int HostFixture::SetTextField(std::uint32_t id, std::string text) {
    // The size includes the closing zero: "abc" is sent as 4 bytes.
    return Send(0x100C, id, 0, text.data(), static_cast<std::uint32_t>(text.size() + 1));
}

std::uint32_t HostFixture::Field(std::uint32_t id) {
    std::uint32_t value = 0;
    EXPECT_EQ(Send(0x100B, id, 0, &value, sizeof value), 0) << "field " << id;
    return value;
}

std::string HostFixture::TextField(std::uint32_t id) {
    char text[4096] = {};
    EXPECT_EQ(Send(0x100B, id, 0, text, sizeof text), 0) << "field " << id;
    return text;
}

std::vector<std::string> HostFixture::TakeAssertions() {
    std::vector<std::string> conditions;
    for (const auto& assertion : rig::host::TakeAssertions()) conditions.push_back(assertion.condition);
    return conditions;
}

}  // namespace zyv
