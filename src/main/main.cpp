/*
 * Parses the arguments after the program name and runs the game with them; a parse error prints
 * reason and usage, status 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "main/options.h"
#include "main/run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bw::Options options;
    std::string error;
    if (!bw::parseOptions(args, options, error)) {
        std::fprintf(stderr, "brimwood: %s\n%s", error.c_str(), bw::usageText());
        return 2;
    }
    return bw::runBrimwood(options);
}
