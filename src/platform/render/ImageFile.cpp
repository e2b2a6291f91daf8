/*
 * Reads picture sizes out of SVG text and PNG headers by hand, without decoding pixels, and moves
 * RGBA buffers to and from image files through SDL. The size readers answer malformed input with
 * nothing and do not log. SDL surfaces are held in owning pointers, so the early returns free them
 * too.
 */
#include "platform/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/log/Log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The caller makes sure that four bytes follow `at`. Bytes go through uint8_t because char may be
// signed, and 0x80 or more would then fill the higher bits with ones. The bytes 00 00 02 1C give 2
// * 256 + 28 = 540.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

// Reads up to `count` numbers separated by spaces or commas.
int ParseNumbers(std::string_view text, float* out, int count) {
    int n = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (n < count && p < end) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
        // The view need not end in a zero byte, so parsing is bounded by `end`.
        auto [next, ec] = std::from_chars(p, end, out[n]);
        // Text after a number ends the parse without spoiling it: "24px" gives 24 and a count of
        // 1.
        if (ec != std::errc()) break;
        ++n;
        p = next;
    }
    return n;
}

// Looks between "<svg" and the next '>', so a width on a child element is not taken for the
// picture's own.
std::optional<std::string_view> Attribute(std::string_view svg, std::string_view name) {
    const size_t tag = svg.find("<svg");
    if (tag == std::string_view::npos) return std::nullopt;
    const size_t tagEnd = svg.find('>', tag);
    const std::string_view head = svg.substr(tag, tagEnd - tag);
    for (size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
        // The head starts with "<svg", which none of the names asked for can match, so there is a
        // character before `at`. Requiring a blank there keeps "width" from matching inside
        // "stroke-width".
        const char before = head[at - 1];
        size_t q = at + name.size();
        if ((before != ' ' && before != '\n' && before != '\t') || q + 1 >= head.size() ||
            head[q] != '=')
            continue;
        const char quote = head[q + 1];
        const size_t close = head.find(quote, q + 2);
        if (close == std::string_view::npos) return std::nullopt;
        return head.substr(q + 2, close - q - 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Rect> SvgViewBox(std::string_view svg) {
    float box[4];
    // A viewBox with fewer than four numbers, or without area, falls through to width and height.
    if (auto viewBox = Attribute(svg, "viewBox"); viewBox && ParseNumbers(*viewBox, box, 4) == 4)
        if (box[2] > 0 && box[3] > 0) return Rect{box[0], box[1], box[2], box[3]};
    float w = 0, h = 0;
    auto width = Attribute(svg, "width"), height = Attribute(svg, "height");
    if (width && height && ParseNumbers(*width, &w, 1) && ParseNumbers(*height, &h, 1) && w > 0 &&
        h > 0)
        return Rect{0, 0, w, h};
    return std::nullopt;
}

std::optional<PixelSize> PngSize(std::string_view bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    // The height ends at byte 24: 8 of signature, 4 of chunk length, 4 of chunk name, then 4 each
    // for width and height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view(kSignature, 8) ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    // The upper bound also keeps the casts to int in range.
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PixelSize> ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[24];
    if (!in.read(header, sizeof header)) return std::nullopt;
    return PngSize(std::string_view(header, sizeof header));
}

bool SavePng(const PixelBuffer& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        LogError("no pixels to write to {}", path);
        return false;
    }
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it. SDL takes a mutable pointer, hence the cast.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()),
                                                          image.width, image.height, 32,
                                                          image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        LogError("cannot write {}: {}", path, SDL_GetError());
        return false;
    }
    return true;
}

std::optional<PixelBuffer> LoadImageFile(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        LogError("cannot read image {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    PixelBuffer image{rgba->w, rgba->h, {}};
    image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // A surface's pitch may be wider than its pixels, while the buffer is packed, so each row is
    // copied on its own.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    return image;
}

}  // namespace engine
