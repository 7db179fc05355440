// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lifeline.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace LifeLine {

namespace {

// The reading end; the writing end stays open, unused, for as long as the program lives.
int readingEnd = -1;

// The watcher's part: "$1" is the child's process id, also its process group's and, for a
// session, its session's; "$2" the session's grace in rounds of 0.2 s. `read` returns when the
// pipe breaks.
const char *const killGroupScript = "read -r _; kill -s KILL -- \"-$1\"";
// The session's processes are found by its id in /proc, whatever process group they are in
// (`timeout` and `set -m` make groups of their own); a name in the stat line may hold blanks,
// parentheses and line feeds. The ending runs in a process of its own, which the leader's end
// does not take along as it takes the watcher. The grace lets GNU parallel end its jobs with its
// own signals; whatever starts meanwhile is found in the next round.
const char *const endSessionScript = R"(read -r _; (
session=$1
graceRounds=$2
each() {
  signal=$1
  none=1
  for stat in /proc/[0-9]*/stat; do
    line=
    while IFS= read -r part || [ -n "$part" ]; do line=$line$part; done < "$stat"
    set -f
    set -- ${line##*)}
    set +f
    case $1 in Z|X) continue ;; esac
    if [ "$4" = "$session" ]; then
      pid=${stat%/stat}
      kill -s "$signal" -- "${pid#/proc/}"
      none=0
    fi
  done
  return $none
}
kill -s TERM -- "$session"
each CONT
rounds=0
while [ $rounds -lt "$graceRounds" ] && each 0; do sleep 0.2; rounds=$((rounds + 1)); done
rounds=0
while [ $rounds -lt 50 ] && each KILL; do sleep 0.1; rounds=$((rounds + 1)); done
) &)";

// The length of a round of the grace in the script above, its `sleep 0.2`.
constexpr int graceRoundMs = 200;

// The decimal digits of a process id, without anything that is unsafe after fork.
void writeNumber(long number, char (&text)[24])
{
    char reversed[24];
    int length = 0;
    do {
        reversed[length++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0 && length < 23);
    for (int i = 0; i < length; ++i)
        text[i] = reversed[length - 1 - i];
    text[length] = '\0';
}

void closeAllFrom(int first)
{
    if (::syscall(SYS_close_range, first, UINT_MAX, 0) == 0)
        return;
    struct rlimit limit;
    const long last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                          ? long(limit.rlim_cur)
                          : 65536;
    for (long fd = first; fd < last; ++fd)
        ::close(int(fd));
}

struct WatcherStart
{
    pid_t child;
    Ending ending;
    int graceRounds;
};

// Enough for the few calls that the watcher makes before it runs the shell.
constexpr std::size_t watcherStackBytes = 64 * 1024;

// The watcher: out of the child's session, so that pausing or stopping the child's processes
// never reaches it, and gone with the child. It runs in the child's memory, so it only touches
// what is its own.
int startWatcher(void *argument)
{
    const WatcherStart &start = *static_cast<const WatcherStart *>(argument);
    ::setsid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != start.child)
        ::_exit(0);
    ::dup2(readingEnd, STDIN_FILENO);
    const int nothing = ::open("/dev/null", O_RDWR);
    ::dup2(nothing, STDOUT_FILENO);
    ::dup2(nothing, STDERR_FILENO);
    // Not even the pipe's writing end stays open here, or the pipe would never break.
    closeAllFrom(STDERR_FILENO + 1);
    char childId[24];
    writeNumber(start.child, childId);
    char graceRounds[24];
    writeNumber(start.graceRounds, graceRounds);
    const char *script = start.ending == Ending::KillGroup ? killGroupScript : endSessionScript;
    char *const arguments[] = {const_cast<char *>("sh"),
                               const_cast<char *>("-c"),
                               const_cast<char *>(script),
                               const_cast<char *>("reelbatcher-watcher"),
                               childId,
                               graceRounds,
                               nullptr};
    char *const environment[] = {const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
    ::execve("/bin/sh", arguments, environment);
    ::_exit(127);
}

} // namespace

void open()
{
    if (readingEnd >= 0)
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) == 0)
        readingEnd = ends[0];
}

void watchFromChild(Ending ending, int graceMs)
{
    if (readingEnd < 0)
        return;
    WatcherStart start{::getpid(), ending,
                       (std::max(graceMs, 0) + graceRoundMs - 1) / graceRoundMs};
    // The watcher shares the child's memory until it runs the shell, as the child shares the
    // program's: nothing of the program's memory is copied, however big its list. It gets a
    // stack of its own, since the child's may be a small one inside the program's; the child
    // goes on, and gives that stack back, once the watcher has started the shell.
    void *stack = ::mmap(nullptr, watcherStackBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        return;
    ::clone(startWatcher, static_cast<char *>(stack) + watcherStackBytes,
            CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    ::munmap(stack, watcherStackBytes);
}

} // namespace LifeLine
