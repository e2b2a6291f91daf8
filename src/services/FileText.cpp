/*
 * Writes the text to a neighbouring ".tmp" file, forces it to disk and renames it over the target;
 * a failed step removes the temporary file and reports false.
 */
#include "services/FileText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace HalvaneSDK {

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // An interrupted write is retried, and a short one continues from `written`.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // Synced before the rename, so the final name does not point at data still unwritten.
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code error;
    if (complete) std::filesystem::rename(temporary, file, error);
    if (!complete || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace HalvaneSDK
