/*
 * Stores each scanned side under a page number of its own, above the highest one found in the
 * folder. The constructor looks for that number once; Add counts on from it, writes to a temporary
 * file and renames it when it is complete.
 */
#include "qmdscan/page_folder.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "qmdscan/output_file.h"

namespace rig::qmdscan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "page-";
constexpr std::size_t kDigits = 4;

// "page-0012-front.png" gives 12, because the digits end at the dash. A number too long for 32
// bits gives 0.
std::uint32_t PageNumber(std::string_view name) {  // 0 for any other file
    std::uint32_t number = 0;
    if (name.starts_with(kPrefix))
        std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), number);
    return number;
}

std::string PageName(std::uint64_t number, host::Side side) {
    std::string digits = std::to_string(number);
    if (digits.size() < kDigits) digits.insert(0, kDigits - digits.size(), '0');
    return std::string(kPrefix) + digits + (side == host::Side::Front ? "-front" : "-back");
}

}  // namespace

PageFolder::PageFolder(std::string path) : m_path(std::move(path)) {
    std::error_code error;
    fs::create_directories(m_path, error);
    if (error) throw std::runtime_error("cannot create the folder " + m_path + ": " + error.message());

    for (const fs::directory_entry& file : fs::directory_iterator(m_path)) {
        m_lastNumber = std::max<std::uint64_t>(m_lastNumber, PageNumber(file.path().filename().string()));
    }
}

std::string PageFolder::Add(host::Side side, const ImageFile& image) {
    const fs::path folder = m_path;
    std::string name;
    // Checks each name, since files may have come into the folder after the constructor read it.
    do {
        name = PageName(++m_lastNumber, side) + image.extension;
    } while (fs::exists(folder / name));

    // The leading dot also keeps a leftover file out of the count that PageNumber makes.
    const fs::path temporary = folder / ("." + name + ".tmp");
    try {
        OutputFile file(temporary.string());
        file.Write(image.bytes);
        file.Close();
        fs::rename(temporary, folder / name);
    } catch (...) {
        // Takes an error code instead of throwing, so that the first failure is the one reported.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    return name;
}

}  // namespace rig::qmdscan
