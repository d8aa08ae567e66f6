/*
 * Copies a window's pixels into a 32-bit bitmap in memory, repacks them as RGB triples and has
 * these written as a PNG. A failed copy and a failed write end in the same exception, thrown once
 * the GDI objects have been released.
 */
#include "support/win32/screenshot.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace zyv {

void SaveScreenshot(window::Handle window, const std::string& file) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;

    const HDC source = GetWindowDC(window);
    const HDC copy = CreateCompatibleDC(source);
    // The negative height puts the top row first, as the PNG writer expects. Rows of 32-bit pixels
    // need no padding, so one index runs through the whole picture.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(source, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(copy, bitmap);
    const bool copied = bits && BitBlt(copy, 0, 0, width, height, source, 0, 0, SRCCOPY);

    std::vector<BYTE> rgb;
    for (int index = 0; copied && index < width * height; ++index) {
        const RGBQUAD pixel = static_cast<const RGBQUAD*>(bits)[index];
        rgb.insert(rgb.end(), {pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue});
    }
    DeleteDC(copy);
    DeleteObject(bitmap);
    ReleaseDC(window, source);

    if (!copied || !stbi_write_png(file.c_str(), width, height, 3, rgb.data(), 0)) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace zyv
