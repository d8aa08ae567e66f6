// The folder of scanned pages. A file appears there whole or not at all, and never replaces another.
#pragma once

#include <cstdint>
#include <string>

#include "host/bags.h"
#include "qmdscan/image_file.h"

namespace rig::qmdscan {

// Failures throw.
class PageFolder {
public:
    explicit PageFolder(std::string path);

    // Answers the file's name, such as "page-0002-back.png".
    std::string Add(host::Side side, const ImageFile& image);

private:
    std::string m_path;
    std::uint64_t m_lastNumber = 0;
};

}  // namespace rig::qmdscan
