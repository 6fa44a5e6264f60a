#include "platform/base/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/base/Str.h"

namespace tb {

namespace {

namespace fs = std::filesystem;

std::string Reason(const char* step, const fs::path& file, int error) {
    return Str("cannot ", step, " ", file.string(), ": ", std::strerror(error));
}

// Returns 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view contents, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ignored;
    // A folder that cannot be made shows up as the reason the temporary file cannot be created.
    fs::create_directories(folder, ignored);

    // The process id and a serial keep two writers (two processes, or two threads) off each
    // other's temporary file.
    static std::atomic<unsigned> serial{0};
    const fs::path temp =
        folder / Str(".", file.filename().string(), ".tmp-", static_cast<long>(::getpid()), "-", serial++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail(Reason("write", file, errno));

    int failure = WriteAll(fd, contents);
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        return fail(Reason("write", file, failure));
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        failure = errno;
        ::unlink(temp.c_str());
        return fail(Reason("replace", file, failure));
    }

    // Without this the rename itself may be lost on power loss. Some file systems cannot sync a
    // folder; the new file is in place either way.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace tb
