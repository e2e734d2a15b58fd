#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bw {
namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMb = std::size_t{1} << 20;
    return bytes % kMb == 0 ? std::to_string(bytes / kMb) + " MB" : std::to_string(bytes) + " bytes";
}

// Closes the file however the read ends.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit, ReadProblem& problem) {
    auto fail = [&](std::string reason, bool damaged) {
        problem = {std::move(reason), damaged};
        return std::nullopt;
    };
    const OpenFile in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) return fail(std::strerror(errno), false);
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) return fail(std::strerror(errno), true);
    if (S_ISDIR(info.st_mode)) return fail(std::strerror(EISDIR), false);
    // Only a regular file is sure to end: a device such as /dev/zero or a FIFO may not.
    if (!S_ISREG(info.st_mode)) return fail("cannot be read to its end (not a regular file)", true);
    if (static_cast<std::size_t>(info.st_size) > limit) return fail("larger than " + sizeText(limit), true);

    // Room for one byte more than the file holds, so that its end is seen without growing.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    while (true) {
        // One byte more than the bound, to see a file that grew while it was read.
        if (got == bytes.size()) bytes.resize(std::min(limit + 1, std::max<std::size_t>(2 * got, 65536)));
        const ssize_t n = ::read(in.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno), true);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > limit) return fail("larger than " + sizeText(limit), true);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace bw
