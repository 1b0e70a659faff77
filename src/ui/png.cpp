// PNG reading and writing through libpng's simplified interface, which reports failures by return value
// instead of longjmp and so never skips a C++ destructor.
#include "ui/png.h"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace mirandel {

namespace {

// Releases libpng's state however the read or write ends.
struct PngImageGuard {
    png_image& image;
    ~PngImageGuard() { png_image_free(&image); }
};

// The largest picture we agree to decode: far above the sheet and any dump, low enough that a corrupt
// header cannot make us ask for gigabytes.
constexpr std::size_t kMaxPixels = std::size_t(1) << 24;

}  // namespace

Image decodePng(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size == 0) throw std::runtime_error("PNG data is empty");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        throw std::runtime_error(std::string("PNG header unreadable: ") + image.message);
    }
    if (image.width == 0 || image.height == 0 || std::size_t(image.width) * image.height > kMaxPixels) {
        throw std::runtime_error("PNG has an unusable size");
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A picture with transparency is laid over black, the colour of an empty sprite cell.
    png_color black{0, 0, 0};
    if (!png_image_finish_read(&image, &black, rgb.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("PNG data unreadable: ") + image.message);
    }
    Image out(int(image.width), int(image.height));
    for (std::size_t i = 0; i < out.px.size(); ++i) {
        out.px[i] = std::uint32_t(rgb[3 * i]) << 16 | std::uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    }
    return out;
}

bool writePng(const Image& img, const std::string& path) {
    if (img.w <= 0 || img.h <= 0 || img.px.size() != std::size_t(img.w) * std::size_t(img.h)) return false;
    std::vector<std::uint8_t> rgb(img.px.size() * 3);
    for (std::size_t i = 0; i < img.px.size(); ++i) {
        rgb[3 * i] = std::uint8_t(img.px[i] >> 16);
        rgb[3 * i + 1] = std::uint8_t(img.px[i] >> 8);
        rgb[3 * i + 2] = std::uint8_t(img.px[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(img.w);
    image.height = png_uint_32(img.h);
    image.format = PNG_FORMAT_RGB;
    PngImageGuard guard{image};
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace mirandel
