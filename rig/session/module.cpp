/*
 * Takes a module's record from creation to termination: the constructor asks for its size while
 * the link has no record yet, then allocates and initialises it, and failed sends outside the
 * destructor become exceptions.
 */
#include "session/module.h"

#include <algorithm>
#include <tuple>

#include "session/status_text.h"

namespace rig {

namespace message = zyv::message;

void Check(int status, std::string_view action) {
    if (status != 0) throw std::runtime_error("cannot " + std::string(action) + ": " + StatusText(status));
}

Module::Module(EntryFunction* entry) : m_link{entry} {
    std::uint32_t size = 0;
    Check(m_link.Send(message::kGetRecordSize, 0, &size, sizeof size), "ask for the record size");
    m_record.resize(size);
    m_link.record = m_record.data();
    Check(m_link.Send(message::kInitialize, 0, &m_table, sizeof m_table), "initialise the module");
}

Module::~Module() {
    if (!m_terminated) std::ignore = m_link.Send(message::kTerminate);  // another failure is on its way out
}

void Module::ReadField(std::uint32_t field, void* value, std::uint32_t size) {
    Check(m_link.GetField(field, value, size), "read field " + std::to_string(field));
}

std::uint64_t Module::Number(std::uint32_t field, std::uint32_t size) {
    std::uint64_t value = 0;
    // Between 4 and 8 bytes are asked for, so a size of 2 becomes 4. Bytes that the module does
    // not write stay 0.
    ReadField(field, &value, std::clamp<std::uint32_t>(size, sizeof(std::uint32_t), sizeof value));
    return value;
}

std::string Module::Text(std::uint32_t field) {
    char text[1024] = {};
    ReadField(field, text, sizeof text - 1);
    return text;
}

void Module::Terminate() {
    // Set before the send, so that the destructor does not terminate a second time when Check
    // throws.
    m_terminated = true;
    Check(m_link.Send(message::kTerminate), "terminate the module");
}

}  // namespace rig
