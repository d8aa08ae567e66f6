// An image of the stand-in host as the contents of a file.
#pragma once

#include <cstdint>
#include <string>

namespace rig::qmdscan {

struct ImageFile {
    std::string extension;
    std::string bytes;
};

// JPEG stays as the scanner sent it; the rest becomes PNG. Throws for an image that cannot be read.
ImageFile EncodeImage(std::uint32_t image);

}  // namespace rig::qmdscan
