#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes SSH worker hosts on this one machine for tests and benchmarks of batches on other computers.
#
# Usage:
#   worker-hosts.sh start [--private-tmp] <folder> <count>   makes <count> workers, prints nothing
#   worker-hosts.sh stop <folder>                            ends them and removes what start made
#   worker-hosts.sh drop <folder> <name>                     ends one worker's sshd, its sessions
#                                                            and what they run, as if it went away
#
# As root, each worker is a network namespace of its own, joined to this machine by a veth pair,
# with an sshd inside that logs in as root, sees its own home (<folder>/wN/home) and, with
# --private-tmp, its own empty /tmp (showing only its own <folder>/wN), so files made under this
# machine's /tmp are invisible to it.
# Elsewhere the workers are sshd processes of the current user on 127.0.0.1 (no --private-tmp).
#
# After start, <folder> holds:
#   ssh_config   Host worker1..N, plus "unreachable" and "strangerhost" (a live sshd whose host
#                key is not in known_hosts). Connections to "unreachable" get no answer at all
#                (ssh waits for its ConnectTimeout) with namespaces, and are refused on 127.0.0.1.
#   bin/ssh      runs /usr/bin/ssh with that ssh_config: put <folder>/bin first on PATH
#   loginfile    1/worker1 ... (GNU parallel --sshloginfile)
#   workers      the worker names, one per line
#   mode         "namespaces" or "loopback"
#   hosts        name, address, port and sshd folder of every host of ssh_config
#   namespaces   the network namespaces made (namespaces mode)
#   wN/sshd.log  what worker N's sshd says: one "Accepted publickey" line for each login (a
#                session over a shared connection logs nothing)
#
# Exit status: 0 on success, 77 with "worker hosts need ...: <reason>" on stderr when workers
# cannot be made here, 2 on wrong usage, 1 on any other failure (after removing what was made).
set -euo pipefail

readonly maxWorkers=50
readonly readyTries=100
readonly subnetLock=/run/lock/reelbatcher-worker-hosts.lock

usage() {
    sed -n '4,8p' "$0" | sed 's/^# *//' >&2
    exit 2
}
fail() {
    echo "worker-hosts.sh: $*" >&2
    exit 1
}
unavailable() {
    echo "worker hosts need $1: $2" >&2
    exit 77
}
need() {
    command -v "$1" >/dev/null || unavailable "$1" "$1 is not installed"
}

# The ids of the process and all its descendants, read from /proc.
processTree() {
    local root=$1
    awk -v root="$root" '
        { line = $0; sub(/.*\) /, "", line); split(line, f, " "); parent[FILENAME] = f[2] }
        END {
            for (file in parent) { split(file, p, "/"); pid[file] = p[3] }
            keep[root] = 1; grown = 1
            while (grown) {
                grown = 0
                for (file in parent)
                    if ((parent[file] in keep) && !(pid[file] in keep)) { keep[pid[file]] = 1; grown = 1 }
            }
            for (id in keep) print id
        }' /proc/[0-9]*/stat 2>/dev/null || true
}

# Whether the process runs (a zombie has ended).
running() {
    [ -e "/proc/$1" ] && ! grep -q '^[^)]*) [ZX]' "/proc/$1/stat" 2>/dev/null
}

# awaitEnd <round to kill in> <pid...>: whether the processes end within five seconds; those
# still running in the given round of a tenth of a second get a KILL.
awaitEnd() {
    local killRound=$1 round pid alive
    shift
    for round in $(seq 50); do
        alive=0
        for pid in "$@"; do
            if running "$pid"; then alive=1; fi
        done
        [ "$alive" -eq 0 ] && return 0
        [ "$round" -eq "$killRound" ] && kill -KILL "$@" 2>/dev/null
        sleep 0.1
    done
    return 1
}

# Ends the processes: TERM, a bounded wait, then KILL.
endProcesses() {
    [ $# -eq 0 ] && return 0
    kill "$@" 2>/dev/null || true
    awaitEnd 25 "$@" || true
}

stopWorkers() {
    local folder=${1:?} pids=() file pid ns link
    # Only a folder that start filled is touched.
    [ -f "$folder/mode" ] || return 0
    for file in "$folder"/{w*,stranger}/{sshd,launcher}.pid; do
        [ -f "$file" ] || continue
        pid=$(cat "$file")
        [[ "$pid" =~ ^[0-9]+$ ]] || continue
        mapfile -t -O "${#pids[@]}" pids < <(processTree "$pid")
    done
    if [ -f "$folder/namespaces" ]; then
        while read -r ns; do
            [ -n "$ns" ] || continue
            mapfile -t -O "${#pids[@]}" pids < <(ip netns pids "$ns" 2>/dev/null)
        done <"$folder/namespaces"
    fi
    endProcesses "${pids[@]}"
    if [ -f "$folder/links" ]; then
        while read -r link; do
            if [ -n "$link" ]; then ip link del "$link" 2>/dev/null || true; fi
        done <"$folder/links"
    fi
    if [ -f "$folder/namespaces" ]; then
        while read -r ns; do
            if [ -n "$ns" ]; then ip netns del "$ns" 2>/dev/null || true; fi
        done <"$folder/namespaces"
    fi
    rm -rf "$folder"/w[0-9]* "$folder/stranger" "${folder:?}/bin" "$folder/ssh_config" "$folder/known_hosts" \
        "$folder/client_key" "$folder/client_key.pub" "$folder/loginfile" "$folder/workers" \
        "$folder/links" "$folder/namespaces" "$folder/mode" "$folder/hosts" "$folder/hosts.new"
    if [ -f "$folder/made-folder" ]; then
        rm -f "$folder/made-folder"
        rmdir "$folder" 2>/dev/null || true
    fi
}

# Ends the sshd of one host of the hosts table with every session and command under it, and
# with namespaces every other process of its own there: its connections break, and new ones are
# refused.
dropWorker() {
    local folder=${1:?} name=${2:?} host address port dir file pid pids=()
    while read -r host address port dir; do
        [ "$host" = "$name" ] && break
    done <"$folder/hosts"
    if [ "$host" != "$name" ] || [ "$dir" = - ]; then fail "$folder has no host $name"; fi
    # A process that ends while processTree reads /proc can cut its answer short: read again.
    for _ in $(seq 20); do
        for file in "$folder/$dir"/{sshd,launcher}.pid; do
            [ -f "$file" ] || continue
            pid=$(cat "$file")
            [[ "$pid" =~ ^[0-9]+$ ]] || continue
            running "$pid" || continue
            mapfile -t -O "${#pids[@]}" pids < <(processTree "$pid")
        done
        [ "${#pids[@]}" -gt 0 ] && break
        sleep 0.1
    done
    [ "${#pids[@]}" -gt 0 ] || fail "$name runs no sshd"
    # Also what its sessions left running on their own, in its network namespace; strangerhost
    # shares worker1's and stays.
    local ns others=()
    ns=$(sed -n "${name#worker}p" "$folder/namespaces" 2>/dev/null) || true
    if [[ "$name" == worker* ]] && [ -n "$ns" ]; then
        if [ -f "$folder/stranger/launcher.pid" ]; then
            mapfile -t others < <(processTree "$(cat "$folder/stranger/launcher.pid")")
        fi
        for pid in $(ip netns pids "$ns" 2>/dev/null); do
            [[ " ${others[*]} " == *" $pid "* ]] || pids+=("$pid")
        done
    fi
    kill -KILL "${pids[@]}" 2>/dev/null || true
    awaitEnd 0 "${pids[@]}" || fail "$name did not end"
}

# Writes the sshd configuration of one worker.
writeSshdConfig() {
    local dir=$1 user=$2
    shift 2
    {
        local address
        for address in "$@"; do echo "ListenAddress $address"; done
        cat <<EOF
HostKey $dir/host_key
PidFile $dir/sshd.pid
AuthorizedKeysFile $dir/authorized_keys
AllowUsers $user
PermitRootLogin prohibit-password
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
LogLevel VERBOSE
MaxStartups 200
MaxSessions 200
Subsystem sftp internal-sftp
EOF
    } >"$dir/sshd_config"
}

# Waits until the host runs a command over SSH (bounded); fails early when its sshd ended.
waitUntilReady() {
    local folder=$1 name=$2 launcher=$3
    shift 3
    for _ in $(seq "$readyTries"); do
        if /usr/bin/ssh -F "$folder/ssh_config" -o BatchMode=yes -o ConnectTimeout=2 "$@" \
            "$name" true </dev/null 2>/dev/null; then
            return 0
        fi
        running "$launcher" || return 1
        sleep 0.1
    done
    return 1
}

# The ssh options that reach strangerhost although its key is unknown (only to see it answer).
readonly acceptStranger=(-o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null)

# Starts the sshd of <dir> inside network namespace <ns>, in a mount namespace of its own: its
# home over the login user's, and maybe an empty /tmp that still shows <dir> (sshd reads its
# keys from there).
launchInNamespace() {
    local dir=$1 ns=$2 loginHome=$3 privateTmp=$4 sshd=$5
    # shellcheck disable=SC2016
    ip netns exec "$ns" unshare -m --propagation private sh -c '
        set -e
        dir=$1 home=$2 privateTmp=$3 sshd=$4
        if [ "$privateTmp" = 1 ]; then
            mount --bind "$dir" "$home"
            mount -t tmpfs -o mode=1777 reelbatcher-worker-tmp /tmp
            mkdir -p "$dir"
            mount --bind "$home" "$dir"
            umount "$home"
        fi
        mount --bind "$dir/home" "$home"
        exec "$sshd" -D -e -f "$dir/sshd_config"' \
        sh "$dir" "$loginHome" "$privateTmp" "$sshd" </dev/null >"$dir/sshd.log" 2>&1 &
    echo $! >"$dir/launcher.pid"
}

# Brings up the hosts of the namespaces mode. Holds the subnet lock while choosing addresses.
startNamespaces() {
    local folder=$1 count=$2 privateTmp=$3 sshd=$4
    local prefix="rbw$$" loginHome i ns hostLink workerLink octet used
    loginHome=$(getent passwd root | cut -d: -f6)
    [ -d "$loginHome" ] || fail "the home of root ($loginHome) is missing"
    [ -d /run/sshd ] || mkdir -m 755 /run/sshd
    mkdir -p "$(dirname "$subnetLock")"
    exec 9>"$subnetLock"
    flock 9
    used=$(ip -o -4 addr show)
    octet=0
    for i in $(seq "$count"); do
        ns="${prefix}n$i"
        hostLink="${prefix}h$i"
        workerLink="${prefix}w$i"
        octet=$((octet + 1))
        while grep -q " 10\.231\.$octet\." <<<"$used"; do octet=$((octet + 1)); done
        [ "$octet" -le 254 ] || fail "no free 10.231.N.0/29 left for worker $i"
        # Recorded once made, so that a clash with a name left by another run never removes it.
        ip netns add "$ns"
        echo "$ns" >>"$folder/namespaces"
        ip link add "$hostLink" type veth peer name "$workerLink"
        echo "$hostLink" >>"$folder/links"
        ip link set "$workerLink" netns "$ns"
        ip addr add "10.231.$octet.1/29" dev "$hostLink"
        ip link set "$hostLink" up
        ip -n "$ns" addr add "10.231.$octet.2/29" dev "$workerLink"
        ip -n "$ns" link set "$workerLink" up
        ip -n "$ns" link set lo up
        writeSshdConfig "$folder/w$i" root "10.231.$octet.2:22"
        echo "worker$i 10.231.$octet.2 22 w$i" >>"$folder/hosts"
        if [ "$i" -eq 1 ]; then
            # Frames for this address go to a link address nobody owns: connections get no answer.
            ip neigh replace "10.231.$octet.6" lladdr 02:00:00:00:00:01 nud permanent dev "$hostLink"
            echo "unreachable 10.231.$octet.6 22 -" >>"$folder/hosts"
            writeSshdConfig "$folder/stranger" root "10.231.$octet.2:2222"
            echo "strangerhost 10.231.$octet.2 2222 stranger" >>"$folder/hosts"
        fi
    done
    flock -u 9
    exec 9>&-

    writeClientFiles "$folder" root
    for i in $(seq "$count"); do
        launchInNamespace "$folder/w$i" "${prefix}n$i" "$loginHome" "$privateTmp" "$sshd"
    done
    launchInNamespace "$folder/stranger" "${prefix}n1" "$loginHome" "$privateTmp" "$sshd"
    for i in $(seq "$count"); do
        waitUntilReady "$folder" "worker$i" "$(cat "$folder/w$i/launcher.pid")" ||
            fail "worker$i does not answer: $(cat "$folder/w$i/sshd.log")"
    done
    waitUntilReady "$folder" strangerhost "$(cat "$folder/stranger/launcher.pid")" \
        "${acceptStranger[@]}" || fail "strangerhost does not answer: $(cat "$folder/stranger/sshd.log")"
}

# A free TCP port on 127.0.0.1 (nothing accepts a connection there now).
freePort() {
    local port
    for _ in $(seq 100); do
        port=$((20000 + RANDOM % 40000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    fail "no free port found on 127.0.0.1"
}

# Brings up the hosts of the loopback mode: sshd processes of the current user.
startLoopback() {
    local folder=$1 count=$2 sshd=$3 user name dir port launcher
    local -a checkOptions
    user=$(id -un)
    echo "unreachable 127.0.0.1 $(freePort) -" >>"$folder/hosts"
    for name in $(seq -f 'worker%g' "$count") strangerhost; do
        dir=w${name#worker}
        checkOptions=()
        if [ "$name" = strangerhost ]; then
            dir=stranger
            checkOptions=("${acceptStranger[@]}")
        fi
        for _ in $(seq 5); do
            port=$(freePort)
            writeSshdConfig "$folder/$dir" "$user" "127.0.0.1:$port"
            grep -v "^$name " "$folder/hosts" >"$folder/hosts.new" || true
            echo "$name 127.0.0.1 $port $dir" >>"$folder/hosts.new"
            mv "$folder/hosts.new" "$folder/hosts"
            writeClientFiles "$folder" "$user"
            "$sshd" -D -e -f "$folder/$dir/sshd_config" </dev/null >"$folder/$dir/sshd.log" 2>&1 &
            launcher=$!
            echo "$launcher" >"$folder/$dir/launcher.pid"
            waitUntilReady "$folder" "$name" "$launcher" "${checkOptions[@]}" && continue 2
            # Another program may have taken the port in the meantime: try again elsewhere.
            grep -q 'Address already in use\|Cannot bind' "$folder/$dir/sshd.log" ||
                fail "$name does not answer: $(cat "$folder/$dir/sshd.log")"
            endProcesses "$launcher"
        done
        fail "$name found no port to listen on"
    done
}

# Writes ssh_config, known_hosts (workers only), bin/ssh, loginfile and workers from the hosts
# table (name, address, port, folder of its sshd).
writeClientFiles() {
    local folder=$1 user=$2 name address port dir key
    : >"$folder/known_hosts"
    {
        while read -r name address port dir; do
            echo "Host $name"
            echo "    HostName $address"
            echo "    Port $port"
            if [[ "$name" == worker* ]]; then
                key=$(cut -d' ' -f1,2 "$folder/$dir/host_key.pub")
                if [ "$port" -eq 22 ]; then
                    echo "$address $key" >>"$folder/known_hosts"
                else
                    echo "[$address]:$port $key" >>"$folder/known_hosts"
                fi
            fi
        done <"$folder/hosts"
        cat <<EOF
Host *
    User $user
    IdentityFile "$folder/client_key"
    IdentitiesOnly yes
    UserKnownHostsFile "$folder/known_hosts"
    GlobalKnownHostsFile /dev/null
    StrictHostKeyChecking yes
EOF
    } >"$folder/ssh_config"
    mkdir -p "$folder/bin"
    printf '#!/bin/sh\nexec /usr/bin/ssh -F %s "$@"\n' "'$folder/ssh_config'" >"$folder/bin/ssh"
    chmod 755 "$folder/bin/ssh"
    grep -o '^worker[0-9]*' "$folder/hosts" | sort -V >"$folder/workers"
    sed 's|^|1/|' "$folder/workers" >"$folder/loginfile"
}

# Removes what a failed start made.
endStart() {
    [ "$1" -eq 0 ] || stopWorkers "$folder"
    exit "$1"
}

start() {
    local privateTmp=0
    if [ "${1:-}" = --private-tmp ]; then
        privateTmp=1
        shift
    fi
    [ $# -eq 2 ] || usage
    local count=$2
    folder=$1
    if ! [[ "$count" =~ ^[0-9]+$ ]] || [ "$count" -lt 1 ] || [ "$count" -gt "$maxWorkers" ]; then
        fail "the count must be a number from 1 to $maxWorkers, not '$count'"
    fi
    need ssh-keygen
    [ -x /usr/bin/ssh ] || unavailable "the SSH client" "/usr/bin/ssh is not installed"
    local sshd
    sshd=$(PATH="$PATH:/usr/sbin:/sbin" command -v sshd) ||
        unavailable "sshd" "the OpenSSH server is not installed"

    local mode=loopback
    if [ "$(id -u)" -eq 0 ] && command -v ip >/dev/null && command -v unshare >/dev/null; then
        local probe="rbw$$probe"
        if ip netns add "$probe" 2>/dev/null; then
            ip netns del "$probe"
            mode=namespaces
        fi
    fi
    if [ "$privateTmp" -eq 1 ] && [ "$mode" != namespaces ]; then
        unavailable "root and network namespaces for --private-tmp" \
            "$(id -un) cannot make namespaces here"
    fi

    [[ "$folder" != *[\"\'$'\n']* ]] || fail "the folder name must not hold quotes or line breaks"
    if [ ! -d "$folder" ]; then
        mkdir -p "$folder"
        touch "$folder/made-folder"
    fi
    folder=$(realpath "$folder")
    [ ! -e "$folder/mode" ] || fail "$folder already holds worker hosts"
    trap 'endStart $?' EXIT
    echo "$mode" >"$folder/mode"
    : >"$folder/hosts"

    ssh-keygen -q -t ed25519 -N '' -C reelbatcher-client -f "$folder/client_key"
    local dir
    for dir in $(seq -f 'w%g' "$count") stranger; do
        mkdir -p "$folder/$dir/home"
        ssh-keygen -q -t ed25519 -N '' -C "reelbatcher-$dir" -f "$folder/$dir/host_key"
        cp "$folder/client_key.pub" "$folder/$dir/authorized_keys"
    done

    if [ "$mode" = namespaces ]; then
        startNamespaces "$folder" "$count" "$privateTmp" "$sshd"
    else
        startLoopback "$folder" "$count" "$sshd"
    fi
}

case "${1:-}" in
start)
    shift
    start "$@"
    ;;
stop)
    [ $# -eq 2 ] || usage
    stopWorkers "$2"
    ;;
drop)
    [ $# -eq 3 ] || usage
    dropWorker "$2" "$3"
    ;;
*) usage ;;
esac
