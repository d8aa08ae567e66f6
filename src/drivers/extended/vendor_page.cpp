/*
 * Keeps a page's bytes together with the marks that tell when a group is complete and the flag
 * that tells whether anything changed.
 */
#include "drivers/extended/vendor_page.h"

#include <algorithm>

namespace zyv {
namespace {

// A field is known by the position of its first bit.
std::uint32_t NumberOf(BitField field) { return static_cast<std::uint32_t>(field.at * 8 + field.shift); }

}  // namespace

VendorPage::VendorPage(std::size_t size, std::span<const BitField> fields) : m_bytes(size) {
    for (const BitField field : fields) m_marks.SetFlag(NumberOf(field), false);
}

std::uint32_t VendorPage::Get(BitField field) const {
    return field.Extract(LoadBig(m_bytes, field.at, field.Width()));
}

// Compares what the field reads back, not the value given: 256 stored in a one-byte field that
// holds 0 is no change.
void VendorPage::Store(BitField field, std::uint32_t value) {
    const std::uint32_t before = Get(field);
    Write(field, value);
    if (Get(field) != before) m_bPending = true;
}

// Loads the field's bytes first, so that neighbouring bits survive.
void VendorPage::Write(BitField field, std::uint32_t value) {
    const std::size_t width = field.Width();
    StoreBig(m_bytes, field.at, width, field.Insert(LoadBig(m_bytes, field.at, width), value));
}

// The bytes must fit between `at` and the page's end.
void VendorPage::Write(std::size_t at, ConstBytes bytes) {
    std::ranges::copy(bytes, Bytes(m_bytes).subspan(at, bytes.size()).begin());
}

void VendorPage::Mark(BitField field) { m_marks.SetFlag(NumberOf(field), true); }

}  // namespace zyv
