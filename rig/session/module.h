// A driver module as a host holds it: one record that is initialised for as long as the object lives.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "session/module_link.h"

namespace rig {

// Throws std::runtime_error, saying what could not be done and why, unless `status` is 0.
void Check(int status, std::string_view action);

// Every member throws when the module refuses.
class Module {
public:
    explicit Module(EntryFunction* entry);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    std::uint64_t Number(std::uint32_t field, std::uint32_t size = sizeof(std::uint32_t));
    std::string Text(std::uint32_t field);
    void Terminate();

    ModuleLink Link() const { return m_link; }
    std::size_t RecordSize() const { return m_record.size(); }
    std::uint32_t Table() const { return m_table; }

private:
    void ReadField(std::uint32_t field, void* value, std::uint32_t size);

    std::vector<std::byte> m_record;
    ModuleLink m_link;
    std::uint32_t m_table = 0;
    bool m_terminated = false;
};

}  // namespace rig
