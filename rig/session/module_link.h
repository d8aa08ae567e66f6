// A host's line to a driver module: an entry function, be it loaded or linked in, and one record.
#pragma once

#include <cstdint>

#include "framework/messages.h"

namespace rig {

using EntryFunction = decltype(QMD_ProcessProc);

struct ModuleLink {
    EntryFunction* entry = nullptr;
    void* record = nullptr;

    [[nodiscard]] int Send(std::uint32_t message, std::uint32_t subCode = 0, void* param = nullptr,
                           std::uint32_t paramSize = 0) const {
        return entry(record, message, subCode, 0, param, paramSize);
    }
    [[nodiscard]] int Command(std::uint32_t subCode) const {
        return Send(zyv::message::kSourceCommand, subCode);
    }
    [[nodiscard]] int SetField(std::uint32_t field, std::uint32_t value) const {
        return Send(zyv::message::kSetField, field, reinterpret_cast<void*>(std::uintptr_t{value}),
                    sizeof value);
    }
    [[nodiscard]] int GetField(std::uint32_t field, void* value, std::uint32_t size) const {
        return Send(zyv::message::kGetField, field, value, size);
    }
};

}  // namespace rig
