/*
 * Wraps the host's C calls for its attribute store in typed reads and writes on a bag handle. The
 * strict reads fetch into a local and hand it over only when WasRead agrees, so the caller's
 * preset survives a missing key or an error. Dword and Text build on that to return a default
 * instead of a status. The methods that open another bag clear their output before asking the
 * host, so a stale handle is not mistaken for the new one.
 */
#include "platform/host/bag.h"

#include <tuple>

#include "platform/status.h"

namespace zyv::host {
namespace {

constexpr char kUserSettingsStore[] = "ui.bag";
constexpr std::uint32_t kBagMode = 1;

// kAbsent is tested separately because it means that there is no value, without being an error.
bool WasRead(int result) { return result >= 0 && result != status::kAbsent; }

}  // namespace

int Bag::Read(CText key, std::uint32_t& value, CText attr) const {
    std::uint32_t read = value;
    const int result = BGS_GetSettingDword(m_handle, key.c_str(), attr.c_str(), &read);
    if (WasRead(result)) value = read;
    return result;
}

int Bag::Read(CText key, std::int32_t& value, CText attr) const {
    // The signed value travels as its 32-bit pattern, so -1 goes out as 0xFFFFFFFF and comes back
    // as -1. If nothing was read, the word is unchanged and the caller gets the same number back.
    auto word = static_cast<std::uint32_t>(value);
    const int result = Read(key, word, attr);
    value = static_cast<std::int32_t>(word);
    return result;
}

int Bag::Read(CText key, std::string& text, CText attr, std::size_t capacity) const {
    // The buffer starts zero-filled, and `capacity` bounds what the host may write to it.
    std::vector<char> buffer(capacity);
    const int result = BGS_GetSettingString(m_handle, key.c_str(), attr.c_str(), buffer.data(),
                                            static_cast<std::uint32_t>(capacity));
    if (WasRead(result)) text = TextOf(buffer);
    return result;
}

int Bag::Read(CText key, std::vector<std::uint8_t>& bytes, CText attr) const {
    std::uint32_t size = 0;
    // The size is asked first to allocate the buffer; a missing key or an error ends here with
    // `bytes` untouched.
    int result = BGS_GetSettingSize(m_handle, key.c_str(), attr.c_str(), &size);
    if (!WasRead(result)) return result;

    // The store may terminate what it copies.
    constexpr std::uint32_t kSpare = 2;
    std::vector<std::uint8_t> buffer(std::size_t{size} + kSpare);
    result = BGS_GetSettingBuffer(m_handle, key.c_str(), attr.c_str(), buffer.data(), size + kSpare);
    // The spare bytes are cut off again: a value of 10 bytes is read into a buffer of 12, and 10
    // are kept. A stored size of 0 empties `bytes`.
    if (WasRead(result)) bytes.assign(buffer.begin(), buffer.end() - kSpare);
    return result;
}

// `fallback` doubles as the output of Read, which changes it only when a value was found.
std::uint32_t Bag::Dword(CText key, std::uint32_t fallback, CText attr) const {
    if (*this) std::ignore = Read(key, fallback, attr);
    return fallback;
}

// Reads with the default capacity of kMaxPath; a longer text needs Read with a capacity of its
// own.
std::string Bag::Text(CText key, CText fallback, CText attr) const {
    std::string text = fallback.c_str();
    if (*this) std::ignore = Read(key, text, attr);
    return text;
}

int Bag::Write(CText key, std::uint32_t value, CText attr) const {
    return BGS_SetSettingDword(m_handle, key.c_str(), attr.c_str(), value);
}

int Bag::WriteText(CText key, CText text, CText attr) const {
    return BGS_SetSettingString(m_handle, key.c_str(), attr.c_str(), text.c_str());
}

int Bag::WriteBuffer(CText key, std::span<const std::uint8_t> bytes, CText attr) const {
    return BGS_SetSettingBuffer(m_handle, key.c_str(), attr.c_str(), bytes.data(),
                                static_cast<std::uint32_t>(bytes.size()));
}

int Bag::WriteImage(CText key, ImageHandle image) const {
    return BGS_SetSettingImage(m_handle, key.c_str(), attribute::kValue, image);
}

void Bag::Put(CText key, std::uint32_t value, CText attr) const {
    if (*this) std::ignore = Write(key, value, attr);
}

int Bag::OpenStore(CText key, Bag& store, CText attr) const {
    // `store` must not be the bag that is being asked: clearing it would zero the handle used in
    // the call below. The handle it held before is dropped, not released.
    store = {};
    return BGS_GetSettingAttrStore(m_handle, key.c_str(), attr.c_str(), &store.m_handle);
}

// The handle stays set afterwards, and copies of a Bag share it, so exactly one holder may release
// it. AppendedBag does this by exchanging its handle first.
void Bag::Release() const { BGS_Release(m_handle); }

int Bag::OpenUserSettings(Bag& settings) const { return OpenStore(kUserSettingsStore, settings); }

Bag Bag::UserSettings() const {
    Bag settings;
    if (*this) std::ignore = OpenUserSettings(settings);
    return settings;
}

int Bag::OpenCurrentBag(Bag& page) const {
    page = {};
    return BGS_UtilGetCurrentBag(m_handle, kBagMode, &page.m_handle);
}

int Bag::OpenPersistentBag(Bag& persistent) const {
    persistent = {};
    return BGS_UtilGetPersistentBag(m_handle, kBagMode, &persistent.m_handle);
}

int Bag::AppendPageBag(AppendedBag& page) const {
    BagHandle appended = 0;
    const int result = BGS_UtilAppendNewCurrentBag(m_handle, kBagMode, &appended);
    // Runs after a failure too, so the reference to the previous page is released in either case.
    // If the host supplied no handle, `page` ends up null.
    page.Reset(Bag(appended));
    return result;
}

int Bag::IsCurrentFront(bool& front) const {
    std::uint32_t flag = front;
    const int result = BGS_UtilIsCurrentFront(m_handle, &flag);
    if (result >= 0) front = flag != 0;
    return result;
}

int Bag::SetBlackBackgroundDefault(bool black) const {
    return BGS_UtilSetScannerIsBlackBackgroundDefault(m_handle, black);
}

// The `true` marks a number, passed by address; PackText passes `false` and the characters
// themselves. Flag and pointer must change together.
void PackDword(std::span<char> packed, CText key, CText attr, std::uint32_t value) {
    UtilAttribute_Pack(packed.data(), static_cast<std::uint32_t>(packed.size()), key.c_str(), attr.c_str(),
                       true, &value);
}

void PackText(std::span<char> packed, CText key, CText attr, CText text) {
    UtilAttribute_Pack(packed.data(), static_cast<std::uint32_t>(packed.size()), key.c_str(), attr.c_str(),
                       false, text.c_str());
}

}  // namespace zyv::host
