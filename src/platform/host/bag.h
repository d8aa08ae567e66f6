// The host's attribute store: bags of values, each addressed by a key and an attribute name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/host_api.h"
#include "platform/text.h"

namespace zyv::attribute {

inline constexpr char kValue[] = "Attribute.Value";
inline constexpr char kStatus[] = "Attribute.Status";
inline constexpr char kFrontSide[] = "Attribute.Front_Side";
inline constexpr char kBackSide[] = "Attribute.Back_Side";
inline constexpr char kTrapLowerDelta[] = "Attribute.trap_lower_delta";
inline constexpr char kTrapUpperDelta[] = "Attribute.trap_upper_delta";

constexpr const char* OfSide(bool front) { return front ? kFrontSide : kBackSide; }

}  // namespace zyv::attribute

namespace zyv::host {

class AppendedBag;

// A bag that the host owns. Every call on a null bag fails with a negative status.
class Bag {
public:
    Bag() = default;
    explicit Bag(BagHandle handle) : m_handle(handle) {}

    explicit operator bool() const { return m_handle != 0; }
    BagHandle Handle() const { return m_handle; }

    // Reads answer 0, status::kAbsent or an error; only 0 changes the output, so preset the default.
    [[nodiscard]] int Read(CText key, std::uint32_t& value, CText attr = attribute::kValue) const;
    [[nodiscard]] int Read(CText key, std::int32_t& value, CText attr = attribute::kValue) const;
    [[nodiscard]] int Read(CText key, std::string& text, CText attr = attribute::kValue,
                           std::size_t capacity = kMaxPath) const;
    [[nodiscard]] int Read(CText key, std::vector<std::uint8_t>& bytes, CText attr = attribute::kValue) const;

    // Reads for callers to whom a missing bag, a missing key and a failure all mean the default.
    std::uint32_t Dword(CText key, std::uint32_t fallback = 0, CText attr = attribute::kValue) const;
    std::string Text(CText key, CText fallback = "", CText attr = attribute::kValue) const;

    [[nodiscard]] int Write(CText key, std::uint32_t value, CText attr = attribute::kValue) const;
    [[nodiscard]] int WriteText(CText key, CText text, CText attr = attribute::kValue) const;
    [[nodiscard]] int WriteBuffer(CText key, std::span<const std::uint8_t> bytes,
                                  CText attr = attribute::kValue) const;
    // On success the bag owns the image.
    [[nodiscard]] int WriteImage(CText key, ImageHandle image) const;

    // A write whose failure, or a missing bag, is not worth failing the operation for.
    void Put(CText key, std::uint32_t value, CText attr = attribute::kValue) const;

    [[nodiscard]] int OpenStore(CText key, Bag& store, CText attr = attribute::kValue) const;
    void Release() const;

    // The rest is asked of the host's own bag.
    [[nodiscard]] int OpenUserSettings(Bag& settings) const;
    Bag UserSettings() const;  // null when there are none
    [[nodiscard]] int OpenCurrentBag(Bag& page) const;
    [[nodiscard]] int OpenPersistentBag(Bag& persistent) const;
    [[nodiscard]] int AppendPageBag(AppendedBag& page) const;
    [[nodiscard]] int IsCurrentFront(bool& front) const;  // a failure leaves `front` alone
    [[nodiscard]] int SetBlackBackgroundDefault(bool black) const;

private:
    BagHandle m_handle = 0;
};

// The module's reference to a page bag that it appended. The host keeps the bag itself.
class AppendedBag {
public:
    AppendedBag() = default;
    AppendedBag(const AppendedBag&) = delete;
    AppendedBag& operator=(const AppendedBag&) = delete;
    ~AppendedBag() { Reset(); }

    void Reset(Bag bag = {}) {
        if (const Bag old = std::exchange(m_bag, bag)) old.Release();
    }
    const Bag& operator*() const { return m_bag; }
    const Bag* operator->() const { return &m_bag; }

private:
    Bag m_bag;
};

// Appends one item to a packed attribute text. An item that does not fit is left out.
void PackDword(std::span<char> packed, CText key, CText attr, std::uint32_t value);
void PackText(std::span<char> packed, CText key, CText attr, CText text);

}  // namespace zyv::host
