// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program under X and watches from outside when its first window is mapped and painted,
// then reads the program's memory once it is idle. The program is not changed or told
// anything: the watcher polls the X server for a top-level window whose _NET_WM_PID is the
// program's and takes the window as painted when a pixel strip across it is no longer one
// colour (the X server is started with a black root, which an unpainted window shows). The
// program is idle once neither it nor any process it started has used processor time for the
// quiet time (a child that waits, as a request to a silent server does, counts as idle); then
// its resident memory (VmRSS), its peak (VmHWM) and its proportional share (Pss, which counts a
// page shared with other processes in part) are read from /proc.
// Optionally it holds a TCP port on 127.0.0.1 open without ever answering, to play a web server
// that does not respond.
// Usage: bench_startwatch [--silent-port N] [--quiet-ms N] -- program [arguments...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A "Field: value kB" line of a file under /proc/<pid>.
long procKiB(pid_t pid, const char *file, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}

// The processor time in clock ticks that the process and every process it started have used:
// its own, that of the children it has waited for, and that of its children still running.
long long treeTicks(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid);
    std::ifstream statFile(folder + "/stat");
    std::string stat;
    std::getline(statFile, stat);
    // The fields after the command name, which may hold spaces, in its parentheses.
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    long long ticks = 0;
    // state is field 3; utime, stime, cutime and cstime are fields 14 to 17.
    for (int number = 3; number <= 17 && fields >> field; ++number) {
        if (number >= 14)
            ticks += std::atoll(field.c_str());
    }
    // Each thread lists the children it started.
    if (DIR *tasks = opendir((folder + "/task").c_str())) {
        while (const dirent *task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream children(folder + "/task/" + task->d_name + "/children");
            pid_t child = 0;
            while (children >> child)
                ticks += treeTicks(child);
        }
        closedir(tasks);
    }
    return ticks;
}

int silentListener(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0) {
        std::perror("silent port");
        std::exit(2);
    }
    return fd;
}

bool ownedBy(Display *display, Window window, pid_t pid)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    const bool found = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &items, &after, &data) == Success &&
                       data && items == 1 && format == 32 &&
                       static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data)) == pid;
    if (data)
        XFree(data);
    return found;
}

bool stripHasTwoColours(Display *display, Window window, int y, int width)
{
    XImage *strip =
        XGetImage(display, window, 0, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (!strip)
        return false;
    bool differs = false;
    const unsigned long first = XGetPixel(strip, 0, 0);
    for (int x = 1; x < width && !differs; ++x)
        differs = XGetPixel(strip, x, 0) != first;
    XDestroyImage(strip);
    return differs;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may vanish between listing and reading it
}

} // namespace

int main(int argc, char *argv[])
{
    int port = 0;
    int quietMs = 1000;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--silent-port") == 0 && first + 1 < argc)
            port = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--quiet-ms") == 0 && first + 1 < argc)
            quietMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--silent-port N] [--quiet-ms N] -- program...\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(ignoreErrors);
    const int listener = port > 0 ? silentListener(port) : -1;

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("exec");
        _exit(127);
    }

    double mappedAt = -1;
    double paintedAt = -1;
    const Window root = DefaultRootWindow(display);
    while (paintedAt < 0 && nowMs() - start < 30000) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended before it painted a window\n");
            return 1;
        }
        Window rootReturn = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && paintedAt < 0; ++i) {
                XWindowAttributes attributes{};
                if (!XGetWindowAttributes(display, children[i], &attributes) ||
                    attributes.map_state != IsViewable || attributes.width < 100 ||
                    attributes.height < 100 || !ownedBy(display, children[i], pid))
                    continue;
                const double seen = nowMs();
                if (mappedAt < 0)
                    mappedAt = seen;
                for (int part = 1; part <= 3 && paintedAt < 0; ++part) {
                    if (stripHasTwoColours(display, children[i], attributes.height * part / 4,
                                           attributes.width))
                        paintedAt = seen;
                }
            }
            if (children)
                XFree(children);
        }
        if (paintedAt < 0)
            usleep(1000);
    }
    if (paintedAt < 0) {
        std::fprintf(stderr, "no painted window within 30 seconds\n");
        kill(pid, SIGKILL);
        return 1;
    }

    // Idle: no processor time used in the whole tree for the quiet time.
    long long ticks = treeTicks(pid);
    double quietSince = nowMs();
    int status = 0;
    bool stillRunning = true;
    while (nowMs() - quietSince < quietMs && nowMs() - paintedAt < 60000) {
        usleep(20000);
        if (waitpid(pid, &status, WNOHANG) == pid) {
            stillRunning = false;
            break;
        }
        const long long now = treeTicks(pid);
        if (now != ticks) {
            ticks = now;
            quietSince = nowMs();
        }
    }
    const double idleAt = quietSince;
    const bool idle = nowMs() - quietSince >= quietMs;
    const long peak = procKiB(pid, "status", "VmHWM");
    const long resident = procKiB(pid, "status", "VmRSS");
    const long proportional = procKiB(pid, "smaps_rollup", "Pss");
    stillRunning = stillRunning && waitpid(pid, &status, WNOHANG) == 0;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    if (listener >= 0)
        close(listener);
    XCloseDisplay(display);
    if (!stillRunning) {
        std::fprintf(stderr, "the program ended before it was idle\n");
        return 1;
    }
    if (!idle) {
        std::fprintf(stderr, "the program did not become idle within a minute\n");
        return 1;
    }
    std::printf(
        "map_ms %.3f\npaint_ms %.3f\nidle_ms %.3f\npeak_kib %ld\nrss_kib %ld\npss_kib %ld\n",
        mappedAt - start, paintedAt - start, idleAt - start, peak, resident, proportional);
    return 0;
}
