// The SCSI port driver. While one of these lives, drivers find it and so never load ASPI. It is a header,
// because it plugs into the copy of the module's code that is linked into the program.
#pragma once

#include <algorithm>
#include <cstring>

#include "platform/os/port_device.h"
#include "scanner/bus.h"

namespace rig::sim {

// Registers itself for as long as it lives. The destructor resets the registration to null without
// looking who holds it, so two of these must not overlap in time.
class PortDriver : public zyv::os::PortDevices {
public:
    PortDriver() { zyv::os::ReplacePortDevices(this); }
    // A copy would not register itself, yet its destructor would end the registration of the
    // original.
    PortDriver(const PortDriver&) = delete;
    PortDriver& operator=(const PortDriver&) = delete;
    ~PortDriver() override { zyv::os::ReplacePortDevices(nullptr); }

    // The whole name must match, including case; any other gives null. Handles have no state of
    // their own, so several can be open side by side.
    std::unique_ptr<zyv::os::PortDevice> Open(const char* name) override {
        if (std::string_view(name) != R"(\\.\ZYVSPTIPort)") return nullptr;
        return std::make_unique<Handle>();
    }

private:
    static constexpr std::uint32_t kExecute = 0x42004;
    static constexpr std::uint32_t kCountAdapters = 0x42008;
    static constexpr std::uint32_t kDataIn = 0x40;
    static constexpr std::uint32_t kDataOut = 0x80;
    static constexpr std::uint8_t kGood = 0x01;
    static constexpr std::uint8_t kError = 0x04;
    static constexpr std::uint8_t kTimedOut = 0x09;
    static constexpr std::uint8_t kNoDevice = 0x0A;

#pragma pack(push, 1)
    // The layout is the interface to the drivers and must stay as it is. With 4-byte pointers the
    // packed fields add up to 120 bytes.
    struct Request {
        std::uint32_t adapter;
        std::uint16_t size;
        std::uint8_t reserved1;
        std::uint8_t status;
        std::uint8_t reserved2;
        std::uint8_t path;
        std::uint8_t target;
        std::uint8_t lun;
        std::uint16_t reserved3;
        std::uint8_t cdbLength;
        std::uint8_t senseLength;
        std::uint32_t direction;
        std::uint32_t length;
        std::uint32_t timeout;
        std::uint8_t* buffer;
        std::uint8_t* sense;
        std::uint8_t reserved4[16];
        std::uint8_t cdb[16];
        std::uint8_t senseStart[52];
    };
#pragma pack(pop)
    static_assert(sizeof(void*) != 4 || sizeof(Request) == 120);

    class Handle : public zyv::os::PortDevice {
    public:
        // The result says only whether the request was well formed. How the command went is in the
        // status byte, so a missing scanner or a check condition still returns true.
        bool Control(std::uint32_t code, const void* input, std::uint32_t inputSize, void* output,
                     std::uint32_t outputSize) override {
            auto* answer = static_cast<std::uint8_t*>(output);
            if (code == kCountAdapters && outputSize == 1) {
                *answer = static_cast<std::uint8_t>(bus::Count(Transport::Port));
                return true;
            }
            // Stays zeroed if the code or one of the sizes is wrong. Its size field is then 0,
            // which fails the check below, so all malformed calls end in the same place.
            Request request{};
            if (code == kExecute && inputSize == sizeof request && outputSize == sizeof request) {
                std::memcpy(&request, input, sizeof request);
            }
            // The sense pointer is required even for commands that succeed, because Execute writes
            // through it on a check condition.
            if (request.size != sizeof request || request.cdbLength > sizeof request.cdb || !request.sense) {
                bus::NoteViolation(Transport::Port, "malformed port request");
                return false;
            }
            // Only this byte, at offset 7, is written; the rest of the output block keeps its
            // content.
            answer[offsetof(Request, status)] = Execute(request);
            return true;
        }

    private:
        // Works on the copy that Control made, so the view of the cdb is valid just until this
        // returns. The data and sense pointers lead to the caller's own memory.
        static std::uint8_t Execute(const Request& request) {
            if (request.path != 0 || request.lun != 0) return kNoDevice;
            const bus::Command command{{request.cdb, request.cdbLength},
                                       {+request.buffer, +request.length},
                                       request.direction == kDataIn    ? bus::Direction::In
                                       : request.direction == kDataOut ? bus::Direction::Out
                                                                       : bus::Direction::None};
            const Address address{static_cast<int>(request.adapter), request.target};
            const auto completion = bus::Execute(Transport::Port, address, command);
            if (!completion) return kNoDevice;
            if (completion->outcome == Outcome::Good) return kGood;
            // A timeout, a busy scanner and a phase error all become kTimedOut here, and the sense
            // buffer is left alone.
            if (completion->outcome != Outcome::CheckCondition) return kTimedOut;
            // Copies the smaller of the two sizes, so a senseLength of 0 copies nothing.
            std::memcpy(request.sense, completion->sense.data(),
                        std::min<std::size_t>(request.senseLength, completion->sense.size()));
            return kError;
        }
    };
};

}  // namespace rig::sim
