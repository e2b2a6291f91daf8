// Checks a screenshot: it reads as a PNG of the expected size and shows real art, not one flat
// colour. Usage: screenshot_check FILE WIDTH HEIGHT [MIN_COLOURS]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "platform/render/ImageFile.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT [MIN_COLOURS]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    const size_t minColours = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 16;
    const auto image = engine::LoadImageFile(argv[1]);
    if (!image) return 1;
    if (image->width != width || image->height != height) {
        std::fprintf(stderr, "%s is %dx%d, not %dx%d\n", argv[1], image->width, image->height,
                     width, height);
        return 1;
    }
    std::unordered_set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image->rgba.size(); i += 4) {
        uint32_t c;
        std::memcpy(&c, &image->rgba[i], 4);
        colours.insert(c);
    }
    std::printf("%s: %dx%d, %zu colours\n", argv[1], width, height, colours.size());
    if (colours.size() < minColours) {
        std::fprintf(stderr, "only %zu colours: the picture is blank or flat\n", colours.size());
        return 1;
    }
    return 0;
}
