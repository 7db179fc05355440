// SPDX-License-Identifier: GPL-3.0-or-later
// Writes each of its arguments to standard output, each followed by a NUL byte.
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, stdout);
    return 0;
}
