// SPDX-License-Identifier: GPL-3.0-or-later
// Stands where HandBrakeCLI would be. Its behaviour is chosen by the preset name, which the
// program passes after --preset:
//   "write"        writes its arguments, one a line, into the -o file and exits 0; a source
//                  whose name holds "fail" is refused with status 1 instead; one whose name
//                  holds "late" first waits (up to 30 s) until the file that the environment
//                  variable FAKECONVERTER_WAIT_FOR names exists, and then fails as HandBrakeCLI
//                  does (status 3) when the source can no longer be read; one whose name holds
//                  "huge" writes until its disk is full and fails as HandBrakeCLI does there
//                  (status 4, "No space left on device"), after a line "wrote <bytes> bytes";
//                  one whose name holds "big" first writes 30 MiB, and its arguments after them.
//                  After the arguments,
//                  a line "<option> <file>: <first line>" for each file of the comma-separated
//                  lists of --srt-file and --ssa-file, read as HandBrakeCLI reads them
//                  ("<missing>" for one it cannot open)
//   "progress"     prints a progress line as HandBrakeCLI does (25 %, 30 s left), waits (up to
//                  30 s) until the file "<source>.go" exists and then goes on as "write"
//   "empty"        creates an empty -o file and exits 0
//   "nothing"      writes no file and exits 0
//   "chatter:N"    prints to standard output and standard error in turn, then exits N
//   "partial:N"    writes part of the -o file, then exits N
//   "killgroup"    ends its own process group (the shell too) with SIGKILL
//   "killonce"     as "killgroup" when the file that FAKECONVERTER_ONCE names is not there (it
//                  makes it first), else as "write"
//   "hang"         writes part of the -o file, starts a grandchild that ignores SIGTERM, prints
//                  "pids <own> <grandchild>" and waits until it is killed
// Each conversion (not a scan) first adds its source, one a line, to the file that the environment
// variable FAKECONVERTER_RUNS names, when it is set.
// With --scan it reads a file as HandBrakeCLI does: its findings on standard output (a title of
// one second for a file that is there and not empty; none, and status 2, otherwise), a message on
// standard error. A file whose name holds "late" is read only once the file that
// FAKECONVERTER_SCAN_WAIT_FOR names exists (up to 30 s); meanwhile "<that name>.scanning" is
// there.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string argumentAfter(int argc, char *argv[], const char *option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    return {};
}

void appendLine(const char *path, const std::string &line)
{
    if (FILE *file = std::fopen(path, "a")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

// Writes until the disk is full, as a result too big for it does; how many bytes it wrote.
long long fillDisk(const std::string &path)
{
    FILE *file = std::fopen(path.c_str(), "w");
    if (!file)
        return 0;
    static const std::string mebibyte(1024 * 1024, 'x');
    while (std::fwrite(mebibyte.data(), 1, mebibyte.size(), file) == mebibyte.size() &&
           std::fflush(file) == 0) {
    }
    std::fclose(file);
    struct stat written = {};
    return ::stat(path.c_str(), &written) == 0 ? static_cast<long long>(written.st_size) : 0;
}

void writeFile(const std::string &path, const std::string &content)
{
    if (FILE *file = std::fopen(path.c_str(), "w")) {
        std::fputs(content.c_str(), file);
        std::fclose(file);
    }
}

// What the subtitle files of the lists after --srt-file and --ssa-file hold.
std::string subtitleLines(int argc, char *argv[])
{
    std::string lines;
    for (const char *option : {"--srt-file", "--ssa-file"}) {
        const std::string list = argumentAfter(argc, argv, option);
        for (std::size_t start = 0; !list.empty() && start <= list.size();) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            const std::string file = list.substr(start, comma - start);
            std::string firstLine = "<missing>";
            if (FILE *opened = std::fopen(file.c_str(), "r")) {
                char buffer[256] = {};
                firstLine = std::fgets(buffer, sizeof buffer, opened) ? buffer : "";
                if (!firstLine.empty() && firstLine.back() == '\n')
                    firstLine.pop_back();
                std::fclose(opened);
            }
            lines += std::string(option) + " " + file + ": " + firstLine + "\n";
            start = comma + 1;
        }
    }
    return lines;
}

int statusAfterColon(const std::string &mode)
{
    const auto colon = mode.find(':');
    return colon == std::string::npos ? 0 : std::atoi(mode.c_str() + colon + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--scan") == 0) {
        const std::string scanned = argumentAfter(argc, argv, "-i");
        const char *scanWaitFor = std::getenv("FAKECONVERTER_SCAN_WAIT_FOR");
        if (scanWaitFor && scanned.find("late") != std::string::npos) {
            writeFile(std::string(scanWaitFor) + ".scanning", "");
            for (int tries = 0; tries < 3000 && ::access(scanWaitFor, F_OK) != 0; ++tries)
                ::usleep(10000);
        }
        std::fputs("HandBrake has exited.\n", stderr);
        if (::access(scanned.c_str(), R_OK) == 0) {
            if (FILE *file = std::fopen(scanned.c_str(), "r")) {
                const bool empty = std::fgetc(file) == EOF;
                std::fclose(file);
                if (!empty) {
                    std::puts(
                        "JSON Title Set: {\"TitleList\": [{\"Duration\": {\"Ticks\": 90000}}]}");
                    return 0;
                }
            }
        }
        return 2;
    }
    // A preset of the user's own comes by its name after -Z, with the file that holds it.
    const std::string mode = argumentAfter(argc, argv, "--preset").empty()
                                 ? argumentAfter(argc, argv, "-Z")
                                 : argumentAfter(argc, argv, "--preset");
    const std::string output = argumentAfter(argc, argv, "-o");
    if (const char *runs = std::getenv("FAKECONVERTER_RUNS"))
        appendLine(runs, argumentAfter(argc, argv, "-i"));

    if (mode == "killonce") {
        const char *once = std::getenv("FAKECONVERTER_ONCE");
        if (once && ::access(once, F_OK) != 0) {
            writeFile(once, "");
            ::kill(0, SIGKILL);
        }
    }
    if (mode == "progress") {
        std::fputs("\rEncoding: task 1 of 1, 25.00 % (10.00 fps, avg 10.00 fps, ETA 00h00m30s)",
                   stdout);
        std::fflush(stdout);
        const std::string go = argumentAfter(argc, argv, "-i") + ".go";
        for (int tries = 0; tries < 3000 && ::access(go.c_str(), F_OK) != 0; ++tries)
            ::usleep(10000);
    }
    // "write:" with any text after it writes as "write" does: the text is only carried.
    if (mode == "write" || mode == "progress" || mode.rfind("write:", 0) == 0 ||
        mode == "killonce") {
        const bool big = argumentAfter(argc, argv, "-i").find("big") != std::string::npos;
        if (big)
            writeFile(output, std::string(30 * 1024 * 1024, 'x'));
        const char *waitFor = std::getenv("FAKECONVERTER_WAIT_FOR");
        if (waitFor && argumentAfter(argc, argv, "-i").find("late") != std::string::npos) {
            for (int tries = 0; tries < 3000 && ::access(waitFor, F_OK) != 0; ++tries)
                ::usleep(10000);
            if (::access(argumentAfter(argc, argv, "-i").c_str(), R_OK) != 0) {
                std::fputs("No title found.\n", stderr);
                return 3;
            }
        }
        if (argumentAfter(argc, argv, "-i").find("huge") != std::string::npos) {
            std::printf("wrote %lld bytes\n", fillDisk(output));
            std::fflush(stdout);
            std::fputs("ERROR: avformatMux: track 0, av_interleaved_write_frame failed with error "
                       "'No space left on device'\nEncode failed (error 4).\n",
                       stderr);
            return 4;
        }
        if (argumentAfter(argc, argv, "-i").find("fail") != std::string::npos) {
            std::fputs("cannot read the source\n", stderr);
            return 1;
        }
        std::string arguments;
        for (int i = 1; i < argc; ++i)
            arguments += std::string(argv[i]) + "\n";
        if (big) {
            appendLine(output.c_str(), arguments + subtitleLines(argc, argv));
            return 0;
        }
        writeFile(output, arguments + subtitleLines(argc, argv));
        return 0;
    }
    if (mode == "empty") {
        writeFile(output, "");
        return 0;
    }
    if (mode == "nothing")
        return 0;
    if (mode.rfind("chatter:", 0) == 0) {
        for (int line = 1; line <= 3; ++line) {
            std::fprintf(stdout, "out %d\n", line);
            std::fflush(stdout);
            std::fprintf(stderr, "err %d\n", line);
            std::fflush(stderr);
        }
        return statusAfterColon(mode);
    }
    if (mode.rfind("partial:", 0) == 0) {
        writeFile(output, "half a movie");
        std::fputs("Encode failed halfway\n", stderr);
        return statusAfterColon(mode);
    }
    if (mode == "killgroup") {
        std::puts("ending the group");
        std::fflush(stdout);
        ::kill(0, SIGKILL);
        return 0;
    }
    if (mode == "hang") {
        writeFile(output, "half a movie");
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            // Outlives a polite request, so only the group's SIGKILL ends it.
            std::signal(SIGTERM, SIG_IGN);
            for (;;)
                ::pause();
        }
        std::printf("pids %d %d\n", static_cast<int>(::getpid()), static_cast<int>(grandchild));
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    std::fprintf(stderr, "unknown mode '%s'\n", mode.c_str());
    return 2;
}
