// The persistent results of one side's last page, packed into a text for the host's cleanup server.
#pragma once

#include <cstdint>

#include "framework/cleanup/setting_table.h"
#include "framework/record.h"

namespace zyv {

class PackedResults {
public:
    // The two texts are process-wide, and used on the host's thread only.
    static PackedResults& OfSide(bool front);

    void Clear() { m_text[0] = '\0'; }
    // The first result is preceded by a header that describes the scanner.
    void Add(const BoundSetting& result, const QMDSpec& record, host::Bag settings);
    // Hands the text out once. It is kept when the buffer is too small, so that the host can ask again.
    [[nodiscard]] int MoveTo(char* buffer, std::uint32_t size);

private:
    void AddHeader(const QMDSpec& record, host::Bag settings);

    char m_text[4000] = {};
};

}  // namespace zyv
