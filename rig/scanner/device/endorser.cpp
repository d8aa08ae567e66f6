#include "scanner/device/endorser.h"

#include "scanner/device/wire.h"

namespace rig::sim {
namespace {

constexpr std::size_t kFujitsuPrinter = 0;
constexpr std::size_t kLastPrinter = 5;

namespace control {
constexpr Flag kOff{1, 0x80};
constexpr Flag kWide{1, 0x20};
constexpr Field kNarrowStart{2, 2};
constexpr Field kWideStart{2, 4};
}  // namespace control

namespace format {
constexpr Flag kStep{1, 0x03};
constexpr Flag kDown{1, 0x20};
constexpr Field kTextLength{17};
constexpr std::size_t kText = 18;
}  // namespace format

namespace page {
constexpr std::size_t kSize = 76;
constexpr Field kPrinter{0};
constexpr Flag kOn{1, 0x80};
constexpr Flag kPrintOnPatch{1, 0x10};
constexpr Flag kDown{6, 0x01};
constexpr Flag kStepOnPatch{6, 0x04};
constexpr Flag kResetOnPatch{6, 0x08};
constexpr Flag kCounterOn{6, 0x80};
constexpr Field kDigits{9};
constexpr Field kStep{12, 2};
constexpr Field kStart{18, 4};
constexpr Field kResetValue{22, 4};
constexpr Field kStepPatch{26};
constexpr Field kResetPatch{27};
}  // namespace page

namespace text_page {
constexpr Field kLength{2};  // with the terminator
constexpr std::size_t kText = 4;
}  // namespace text_page

// "%05ud" or "[00012]" at the end of a text.
struct Placeholder {
    std::size_t position;
    std::size_t digits;
};

std::optional<Placeholder> FindPlaceholder(std::string_view text) {
    const std::size_t last = text.find_last_of("%[");
    if (last == std::string_view::npos) return std::nullopt;
    const std::size_t end = std::min(text.find_first_not_of("0123456789", last + 1), text.size());
    const std::size_t count = end - last - 1;
    if (text[last] == '[' && count > 0 && text.substr(end) == "]") return Placeholder{last, count};
    if (text[last] != '%' || count != 2 || text.substr(end) != "ud") return std::nullopt;
    return Placeholder{last, static_cast<std::size_t>((text[last + 1] - '0') * 10 + text[last + 2] - '0')};
}

int Signed(std::uint32_t step, bool down) { return down ? -static_cast<int>(step) : static_cast<int>(step); }

}  // namespace

bool Endorser::SetControl(ByteView data) {
    if (data.size() < control::kNarrowStart.offset) return false;
    const Field start = Get(data, control::kWide) ? control::kWideStart : control::kNarrowStart;
    if (data.size() != start.offset + start.size) return false;
    m_printersOn[kFujitsuPrinter] = !Get(data, control::kOff);
    m_counter = Get(data, start);
    return true;
}

bool Endorser::SetFormat(ByteView data) {
    if (data.empty()) return true;
    if (data.size() < format::kText || data.size() != format::kText + Get(data, format::kTextLength))
        return false;
    m_step = Signed(Get(data, format::kStep), Get(data, format::kDown));
    m_text = TextOf(data.subspan(format::kText));
    return true;
}

bool Endorser::SetImprinterPage(ByteView data) {
    if (data.size() != page::kSize || Get(data, page::kPrinter) > kLastPrinter) return false;
    const auto patch = [&](Flag on, Field code) {
        return Get(data, on) ? std::optional<int>(Get(data, code)) : std::nullopt;
    };
    const bool counterOn = Get(data, page::kCounterOn);
    m_printersOn[Get(data, page::kPrinter)] = Get(data, page::kOn);
    m_printOnPatch = Get(data, page::kPrintOnPatch);
    m_digits = counterOn ? Get(data, page::kDigits) : 0;
    m_step = counterOn ? Signed(Get(data, page::kStep), Get(data, page::kDown)) : 0;
    m_counter = Get(data, page::kStart);
    m_resetValue = Get(data, page::kResetValue);
    m_stepPatch = patch(page::kStepOnPatch, page::kStepPatch);
    m_resetPatch = patch(page::kResetOnPatch, page::kResetPatch);
    return true;
}

bool Endorser::SetImprinterText(ByteView data) {
    if (data.size() <= text_page::kText || data.back() != 0) return false;
    if (data.size() != text_page::kText + Get(data, text_page::kLength)) return false;
    m_text = TextOf(data.first(data.size() - 1).subspan(text_page::kText));
    return true;
}

std::string Endorser::Compose() const {
    const Placeholder place = FindPlaceholder(m_text).value_or(Placeholder{m_text.size(), m_digits});
    const std::string padded = std::string(place.digits, '0') + std::to_string(m_counter);
    return m_text.substr(0, place.position) + padded.substr(padded.size() - place.digits);
}

std::optional<Imprint> Endorser::Print(int sheet, int patchCode) {
    if (m_printersOn.none()) return std::nullopt;
    if (patchCode != 0) {
        if (patchCode == m_stepPatch) m_counter += m_step;
        if (patchCode == m_resetPatch) m_counter = m_resetValue;
        if (!m_printOnPatch) return std::nullopt;
    }
    Imprint imprint{sheet, Compose(), m_counter};
    if (!m_stepPatch) m_counter += m_step;
    return imprint;
}

}  // namespace rig::sim
