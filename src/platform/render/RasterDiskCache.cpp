/*
 * Keeps each raster in a file of its own, a fixed header followed by packed RGBA rows, named after
 * a hash of all that decides its pixels. Loading checks the file against the request and removes
 * it on a mismatch; storing writes a temporary file, renames it and then trims the folder. File
 * write times serve as the record of use, which loading refreshes and trimming sorts by. Disk
 * failures cost a picture's caching, not the caller's work: they surface as a miss or one warning.
 */
#include "platform/render/RasterDiskCache.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/log/Log.h"
#include "platform/math/Hash.h"

namespace engine {
namespace {

// Moves on whenever the layout of a file or the meaning of its key changes.
constexpr char MAGIC[8] = {'E', 'M', 'B', 'R', 'A', 'S', 'T', '1'};

// Written to disk as it lies in memory, so changing a field changes the file format and MAGIC must
// move on with it. The checksum covers the pixels alone; the other fields are compared one by one.
struct Header {
    char magic[8];
    uint64_t key;
    uint32_t width, height, tint, reserved;
    uint64_t checksum;
};

// Rounds each channel to the nearest byte and packs them with red highest: 1, 0.5, 0, 1 gives
// ff8000ff. Tints that round to the same bytes share an entry.
uint32_t TintBytes(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255 + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

std::unique_ptr<RasterDiskCache>& Shared() {
    static std::unique_ptr<RasterDiskCache> cache;
    return cache;
}

}  // namespace

RasterDiskCache::RasterDiskCache(std::filesystem::path folder, uint64_t maxBytes)
    : _folder(std::move(folder)), _maxBytes(maxBytes) {}

// Size, tint, format mark and library version go into the seed, and the SVG text is hashed on top
// of it. A change in any of them leads to another file name, so old entries are simply not found
// and age out.
RasterDiskCache::Key RasterDiskCache::KeyOf(std::string_view svg, PixelSize size, Color tint) {
    // Another rasteriser draws other pixels from the same text.
    const SDL_version* image = IMG_Linked_Version();
    const uint32_t tintBytes = TintBytes(tint);
    const uint64_t version =
        uint64_t(image->major) << 48 | uint64_t(image->minor) << 40 | uint64_t(image->patch) << 32;
    const uint64_t seed = Hash64(fmt::format("{} {} {}x{} {:08x}", std::string_view(MAGIC, 8),
                                             version, size.width, size.height, tintBytes));
    return {Hash64(svg, seed), tintBytes, size};
}

// The tint is not spelled out in the name but is part of the hash.
std::filesystem::path RasterDiskCache::PathOf(const Key& key) const {
    return _folder / fmt::format("{:016x}-{}x{}.raster", key.hash, key.size.width, key.size.height);
}

std::filesystem::path RasterDiskCache::PathOf(std::string_view svg, PixelSize size,
                                              Color tint) const {
    return PathOf(KeyOf(svg, size, tint));
}

std::optional<PixelBuffer> RasterDiskCache::Load(std::string_view svg, PixelSize size, Color tint) {
    if (!Keeps(size)) return std::nullopt;
    const Key key = KeyOf(svg, size, tint);
    const std::filesystem::path path = PathOf(key);
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        ++_misses;
        return std::nullopt;
    }
    PixelBuffer image{size.width, size.height, {}};
    image.rgba.resize(static_cast<size_t>(size.width) * size.height * 4);
    Header header{};
    // The buffer has exactly the size asked for, so a short file fails a read, and the end-of-file
    // test catches one that is too long.
    const bool whole = std::fread(&header, sizeof header, 1, file.get()) == 1 &&
                       std::fread(image.rgba.data(), image.rgba.size(), 1, file.get()) == 1 &&
                       std::fgetc(file.get()) == EOF;
    // Closed before the file may be removed or have its time changed below.
    file.reset();
    if (!whole || std::memcmp(header.magic, MAGIC, sizeof MAGIC) != 0 || header.key != key.hash ||
        header.width != uint32_t(size.width) || header.height != uint32_t(size.height) ||
        header.tint != key.tint || header.checksum != Hash64(image.rgba)) {
        // A torn folder holds many such files: the first is named, the rest are made again
        // without a word each.
        if (!_tornWarned)
            LogWarning("raster cache file {} is torn or not ours; such pictures are made again",
                       path.filename().string());
        _tornWarned = true;
        std::error_code error;
        std::filesystem::remove(path, error);
        ++_misses;
        return std::nullopt;
    }
    // Read files count as recent, so the folder's limit sends the unused ones first.
    std::error_code error;
    // A failure here is ignored: the pixels are good, and the file merely looks older than it is.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), error);
    ++_hits;
    return image;
}

void RasterDiskCache::Store(std::string_view svg, PixelSize size, Color tint, const uint8_t* pixels,
                            int pitch) {
    if (!Keeps(size) || !pixels) return;
    const Key key = KeyOf(svg, size, tint);
    const size_t row = static_cast<size_t>(size.width) * 4;
    // With the default limit a quarter is 24 MiB. A 2048x3072 raster fills exactly that with
    // pixels, so the header takes it over and it is not kept.
    const size_t bytes = sizeof(Header) + row * size.height;
    // One raster may not push the rest of the folder out.
    if (bytes > _maxBytes / 4) return;
    std::vector<uint8_t> data(bytes);
    // Rows are packed here, since `pitch` may be larger than the row; the checksum is then taken
    // over the packed form, which is what Load reads back.
    for (int y = 0; y < size.height; ++y)
        std::memcpy(data.data() + sizeof(Header) + y * row, pixels + static_cast<size_t>(y) * pitch,
                    row);
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof MAGIC);
    header.key = key.hash;
    header.width = size.width;
    header.height = size.height;
    header.tint = key.tint;
    header.checksum = Hash64(std::span(data).subspan(sizeof(Header)));
    std::memcpy(data.data(), &header, sizeof header);

    std::error_code error;
    // The error is not looked at here: without a folder, opening the file fails and is handled
    // below.
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path path = PathOf(key);
    std::filesystem::path temporary = path;
    // The process id keeps two running programs from writing into the same temporary file.
    temporary += fmt::format(".{}.tmp", ::getpid());
    FilePtr file(std::fopen(temporary.c_str(), "wb"));
    bool written = file && std::fwrite(data.data(), data.size(), 1, file.get()) == 1;
    // Buffered bytes may reach the disk only at close, so a failed close counts as a failed write.
    // The pointer is released first, or its deleter would close the file a second time.
    written = file && std::fclose(file.release()) == 0 && written;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        if (!_warned)
            LogWarning("cannot keep rasters in {}; pictures are made at each start",
                       _folder.string());
        _warned = true;
        return;
    }
    KeepUnderLimit(bytes);
}

// Call after the new file is in place under its final name: the first call lists the folder and so
// finds it there, and only later calls use `added`.
void RasterDiskCache::KeepUnderLimit(uint64_t added) {
    namespace fs = std::filesystem;
    struct File {
        fs::path path;
        uint64_t bytes;
        fs::file_time_type used;
    };
    std::vector<File> files;
    std::error_code error;
    auto list = [&] {
        files.clear();
        uint64_t total = 0;
        for (const auto& entry : fs::directory_iterator(_folder, error)) {
            std::error_code e;
            if (!entry.is_regular_file(e)) continue;
            files.push_back({entry.path(), entry.file_size(e), entry.last_write_time(e)});
            total += files.back().bytes;
        }
        return total;
    };
    // The folder is counted once a run; later writes add to the count.
    _bytes = _bytes ? *_bytes + added : list();
    if (*_bytes <= _maxBytes) return;
    // The running count only decides when to look. Before anything is removed the files are
    // listed, unless that was just done, and their sizes summed afresh.
    if (files.empty()) list();
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.used < b.used; });
    uint64_t total = 0;
    for (const File& f : files) total += f.bytes;
    // Down to three quarters, so the next writes do not each clear the folder again.
    for (const File& f : files) {
        // With the default 96 MiB limit, removal stops at 72 MiB or below.
        if (total <= _maxBytes / 4 * 3) break;
        // Only a file that really went is subtracted; one that cannot be removed still counts.
        if (fs::remove(f.path, error)) total -= f.bytes;
    }
    _bytes = total;
}

RasterDiskCache* SvgRasterCache() {
    return Shared().get();
}

// Destroys the cache set before, so a pointer got from SvgRasterCache must not be kept across this
// call. Passing null turns caching off.
void SetSvgRasterCache(std::unique_ptr<RasterDiskCache> cache) {
    Shared() = std::move(cache);
}

}  // namespace engine
