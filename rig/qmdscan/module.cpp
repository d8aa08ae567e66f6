/*
 * Loads a driver module and passes each request through its one export, with the same record every
 * time. The constructor brings the module up, Number and Text read fields, and Terminate or else
 * the destructor ends it.
 */
#include "qmdscan/module.h"

#include <algorithm>
#include <tuple>

namespace rig::qmdscan {

namespace message = zyv::message;

void Check(int status, std::string_view action) {
    if (status == 0) return;
    throw std::runtime_error("cannot " + std::string(action) + " (status " + std::to_string(status) + ")");
}

Module::Module(const std::string& file) : m_library(zyv::os::OpenLibrary(file)) {
    if (!m_library) throw std::runtime_error("cannot load " + file);
    zyv::os::FindFunction(m_library.get(), "_QMD_ProcessProc", m_process);
    if (!m_process) throw std::runtime_error(file + " is not a driver module");

    Check(Send(message::kGetRecordSize, 0, &m_recordSize, sizeof m_recordSize), "ask for the record size");
    // The record must have its full length before the module initialises it. If that step fails,
    // the destructor does not run and no terminate is sent.
    m_record.resize(m_recordSize);
    Check(Send(message::kInitialize, 0, &m_table, sizeof m_table), "initialise the module");
}

Module::~Module() {
    if (!m_terminated) std::ignore = Send(message::kTerminate);  // another failure is on its way out
}

int Module::Send(std::uint32_t message, std::uint32_t subCode, void* param, std::uint32_t paramSize) {
    return m_process(m_record.data(), message, subCode, 0, param, paramSize);
}

void Module::ReadField(std::uint32_t field, void* value, std::uint32_t size) {
    Check(Send(message::kGetField, field, value, size), "read field " + std::to_string(field));
}

std::uint64_t Module::Number(std::uint32_t field, std::uint32_t size) {
    std::uint64_t value = 0;
    // A size of 2 is raised to 4 and one of 12 is cut to 8, so the module is never offered more
    // room than the value has.
    ReadField(field, &value, std::clamp<std::uint32_t>(size, sizeof(std::uint32_t), sizeof value));
    return value;
}

std::string Module::Text(std::uint32_t field) {
    char text[1024] = {};
    // The last byte is held back, so the text ends in a zero even at 1023 bytes.
    ReadField(field, text, sizeof text - 1);
    return text;
}

void Module::Terminate() {
    // Set before the call, so that the destructor does not terminate again when this one fails.
    m_terminated = true;
    Check(Send(message::kTerminate), "terminate the module");
}

}  // namespace rig::qmdscan
