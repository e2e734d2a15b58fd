#pragma once
// Keeps a decoding library's own report lines (libpng's, mpg123's) off the terminal while it
// decodes a file: a failure reaches us through the library's error text, and the program says
// it in one line of its own.
namespace bw {

// Standard error goes nowhere for as long as this lives.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;  // the real standard error, or -1
};

}  // namespace bw
