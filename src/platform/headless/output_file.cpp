/*
 * Turns a failed write, flush or close of an output file into one thrown error.
 */
#include "platform/headless/output_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bw {

void writeFailed(const std::string& name, int error) {
    throw std::runtime_error("cannot write " + name + ": " + std::strerror(error));
}

void finishWriting(std::FILE* out, const std::string& name) {
    // The stream's error flag keeps no reason, so an earlier failed write counts as EIO.
    int error = std::ferror(out) ? EIO : 0;
    if (std::fflush(out) != 0) error = errno;
    if (out != stdout && std::fclose(out) != 0 && error == 0) error = errno;
    if (error != 0) writeFailed(name, error);
}

}  // namespace bw
