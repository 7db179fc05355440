// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Records, in the program's state folder, of the process groups and sessions that the program
// has started and not yet seen end, each with its leader's start time, so that a later start can
// end what a program that died left running (its watchers end it at once, unless they were
// ended too). A record is an empty file whose name says everything:
// "<computer>-<process namespace>-<program id>-<program start>-<group|session>-<leader id>-
// <leader start>"; only the records of this computer and process namespace are read.
namespace StartedProcesses {

enum class Kind
{
    // The leader's process group: a shell and what it runs.
    Group,
    // The leader's session, and the processes that GNU parallel marks with the leader's id.
    Session,
};

QString recordFolder();
// Records a started leader; the record to forget once all of it has ended, empty when none
// could be written.
QString record(Kind kind, qint64 leaderId, const QString &folder = recordFolder());
void forget(const QString &record);

// Ends the processes that programs of this computer that are gone left running: each held one is
// let go on with its end waiting (SIGTERM, then SIGCONT), and whatever is left after the grace
// period gets SIGKILL. Only processes of a recorded group or session whose leader, if still
// there, started when recorded, and that started no earlier. Called as the program starts.
void endLeftovers(const QString &folder = recordFolder(), int graceMs = 3000);

} // namespace StartedProcesses
