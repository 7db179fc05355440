// SPDX-License-Identifier: GPL-3.0-or-later
// Stands where HandBrakeCLI would be and takes no time: logs a job description of one chapter of
// one second for the file after -i, as HandBrakeCLI does before it converts, writes one byte to
// the file after -o, so that the run sees a converted file, and exits with status 0. With --scan
// it reads a file as HandBrakeCLI does: a title of one second when the file is there.
#include <cstdio>
#include <cstring>

namespace {

// As HandBrakeCLI logs its job: a pretty-printed JSON object after a line of its own.
void logJob(const char *sourcePath)
{
    // In one write, not one for each character.
    static char buffer[BUFSIZ];
    std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
    std::fputs("[00:00:00] json job:\n{\n    \"Destination\": {\"ChapterList\": [{\"Duration\": "
               "{\"Ticks\": 90000}}]},\n    \"Source\": {\"Path\": \"",
               stderr);
    for (const char *at = sourcePath; *at; ++at) {
        if (*at == '"' || *at == '\\')
            std::fputc('\\', stderr);
        std::fputc(*at, stderr);
    }
    std::fputs("\", \"Range\": {\"End\": 1, \"Start\": 1, \"Type\": \"chapter\"}}\n}\n", stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool scan = argc > 1 && std::strcmp(argv[1], "--scan") == 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (scan && std::strcmp(argv[i], "-i") == 0) {
            std::FILE *result = std::fopen(argv[i + 1], "r");
            if (!result)
                return 2;
            std::fclose(result);
            std::puts("JSON Title Set: {\"TitleList\": [{\"Duration\": {\"Ticks\": 90000}}]}");
            return 0;
        }
        if (!scan && std::strcmp(argv[i], "-i") == 0)
            logJob(argv[i + 1]);
        if (!scan && std::strcmp(argv[i], "-o") == 0) {
            if (std::FILE *file = std::fopen(argv[i + 1], "w")) {
                std::fputc('x', file);
                std::fclose(file);
            }
        }
    }
    return scan ? 2 : 0;
}
