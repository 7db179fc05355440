// SPDX-License-Identifier: GPL-3.0-or-later
// Stands where HandBrakeCLI would be and takes no time: writes one byte to the file after -o,
// so that the run sees a converted file, and exits with status 0.
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0) {
            if (std::FILE *file = std::fopen(argv[i + 1], "w")) {
                std::fputc('x', file);
                std::fclose(file);
            }
        }
    }
    return 0;
}
