// VendorPage: a page that several settings fill and that goes to the scanner as a whole, once for each
// complete group of those settings.
#pragma once

#include <vector>

#include "drivers/byte_order.h"
#include "drivers/extended/bit_field.h"
#include "drivers/feature_code_list.h"

namespace zyv {

class VendorPage {
public:
    // `fields` are those that a group has to mark.
    VendorPage(std::size_t size, std::span<const BitField> fields);

    ConstBytes Data() const { return m_bytes; }
    // Multi-byte fields are big-endian.
    std::uint32_t Get(BitField field) const;

    // Keeps the value's low bits. A change makes the page pending.
    void Store(BitField field, std::uint32_t value);
    // These two leave the pending flag alone.
    void Write(BitField field, std::uint32_t value);
    void Write(std::size_t at, ConstBytes bytes);

    void Mark(BitField field);
    // True when every field is marked. That uses the group up: the marks are cleared.
    bool TakeGroup() { return m_marks.AllFlagged(true); }
    // A group that ends without `commit`, or that changed nothing, is used up all the same.
    bool TakeGroupToSend(bool commit) { return TakeGroup() && commit && m_bPending; }

    bool IsPending() const { return m_bPending; }
    void SetPending(bool pending) { m_bPending = pending; }

private:
    std::vector<std::uint8_t> m_bytes;
    FeatureCodeList m_marks;
    bool m_bPending = false;
};

// Each is defined beside the setters that fill it.
VendorPage MakeAdfPage();
VendorPage MakeMultifeedPage();
VendorPage MakeImprinterPage();
VendorPage MakeImprinterTextPage();

}  // namespace zyv
