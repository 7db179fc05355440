#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a process namespace of its own, with /proc showing that namespace, as a container
# does: the test's processes are numbered from 1 and the test itself is the first of them, which
# also inherits every orphan. Exits with 77 (skipped) where no such namespace can be made.
#
# Usage: in-own-process-namespace.sh <test program> [arguments...]
if ! unshare --pid --fork --mount-proc true 2>/dev/null; then
    echo "SKIP: unshare cannot make a process namespace here (it needs root or user namespaces)"
    exit 77
fi
exec unshare --pid --fork --mount-proc "$@"
