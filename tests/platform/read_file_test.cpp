#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/read_file.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Each file is read whole or refused at once: none is read past its bound, none makes the
// reader wait, and the reason says whether the file is damaged or just could not be opened.
TEST(ReadFile, ReadsAWholeFileWithinItsBoundAndRefusesAnyOther) {
    const fs::path dir = fs::temp_directory_path() / ("brimwood-read-file-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::size_t limit;
        std::optional<std::string> bytes;  // nothing: refused
        std::string reason;
        bool damaged;
    };
    const auto text = [](std::string bytes) {
        return [bytes](const fs::path& p) { std::ofstream(p, std::ios::binary) << bytes; };
    };
    const Case cases[] = {
        {"whole", text("ten bytes!"), 10, "ten bytes!", "", false},
        {"empty", text(""), 10, "", "", false},
        {"one byte past", text("ten bytes!!"), 10, std::nullopt, "larger than 10 bytes", true},
        // Sparse: the bound is seen from the file's size, so nothing of it is read.
        {"far past",
         [](const fs::path& p) {
             std::ofstream{p};
             fs::resize_file(p, kImageFileLimit + 1);
         },
         kImageFileLimit, std::nullopt, "larger than 64 MB", true},
        {"missing", [](const fs::path&) {}, 10, std::nullopt, "No such file or directory", false},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, 10, std::nullopt, "Is a directory", false},
        {"endless", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, kImageFileLimit, std::nullopt,
         "cannot be read to its end (not a regular file)", true},
        {"fifo without a writer", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, 10, std::nullopt,
         "cannot be read to its end (not a regular file)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir / c.name;
        c.make(path);
        ReadProblem problem;
        EXPECT_EQ(readFile(path.string(), c.limit, problem), c.bytes);
        EXPECT_EQ(problem.reason, c.reason);
        EXPECT_EQ(problem.damaged, c.damaged);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bw
