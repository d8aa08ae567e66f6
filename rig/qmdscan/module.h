// A driver module as a host holds it: a loaded library, and one record that is initialised for as long as
// the object lives. Everything goes through the library's one export.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/messages.h"
#include "platform/os/library.h"

namespace rig::qmdscan {

// Throws std::runtime_error, saying what could not be done, unless `status` is 0.
void Check(int status, std::string_view action);

class Module {
public:
    explicit Module(const std::string& file);
    ~Module();

    [[nodiscard]] int Send(std::uint32_t message, std::uint32_t subCode = 0, void* param = nullptr,
                           std::uint32_t paramSize = 0);

    // These throw when the module refuses.
    std::uint64_t Number(std::uint32_t field, std::uint32_t size = sizeof(std::uint32_t));
    std::string Text(std::uint32_t field);
    void Terminate();

    std::uint32_t RecordSize() const { return m_recordSize; }
    std::uint32_t Table() const { return m_table; }

private:
    void ReadField(std::uint32_t field, void* value, std::uint32_t size);

    zyv::os::Library m_library;
    decltype(QMD_ProcessProc)* m_process = nullptr;
    std::vector<std::byte> m_record;
    std::uint32_t m_recordSize = 0;
    std::uint32_t m_table = 0;
    bool m_terminated = false;
};

}  // namespace rig::qmdscan
