// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends what the program started when the program itself ends without ending it: a crash, kill -9,
// the session's end. A pipe whose writing end only this program holds breaks as the program
// ends, however it ends. Each child started with a watcher gets a small shell beside it, in a
// session of its own so that holding the child's processes never holds the watcher, which waits
// on the pipe and then ends the child's processes, also held ones. The watcher has the child's
// end as its parent-death signal, so it goes as the child goes; an ending under way goes on in
// a process of the watcher's own once the child has gone.
namespace LifeLine {

enum class Ending
{
    // The child's whole process group gets SIGKILL, held or not: a shell and what it runs.
    KillGroup,
    // The child, a session's leader, gets SIGTERM and every process of its session SIGCONT,
    // then SIGKILL once the grace has passed or none of them is left: GNU parallel ends its
    // jobs, held ones too, on SIGTERM, and a user's program may end its own. Also the processes
    // of the session in process groups of their own.
    EndSession,
};

// Makes the pipe once; called by the program (not a child) before it starts a child.
void open();

// Called in a child between fork and exec, after the child has its process group: starts the
// child's watcher. Only calls that are safe there. The grace is EndSession's.
void watchFromChild(Ending ending, int graceMs = 0);

} // namespace LifeLine
