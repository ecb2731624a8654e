// Runs the built program as a child process with standard input piped in.
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

struct Outcome {
    std::string out;
    std::string err;
    int exit_code = -1; // -1 when the child did not exit normally
    int signal = 0;     // the signal that ended the child, if any
    bool hung = false;  // killed after the guard time
    long peak_kib = 0;  // the child's peak resident memory
};

// Standard output: a pipe the test reads, /dev/full, closed, a pipe whose
// reader is gone, a pipe left non-blocking and full when the program
// starts, which the test drains only after a moment, or a file that the test
// reads once the program has ended.
enum class Stdout { pipe, dev_full, closed, reader_gone, nonblocking_full, file };

// Standard error: a pipe the test reads, a file read at the end, or a pipe
// whose reader is gone.
enum class Stderr { pipe, file, reader_gone };

// Standard input: a pipe the test writes, a directory, closed, or a socket
// whose peer went away with data unread, so that reading it is refused.
enum class Stdin { pipe, directory, closed, reset };

// A file or folder bound over a path in a mount namespace of the child's own.
struct Bind {
    std::string from;
    std::string over;
};

struct RunOptions {
    Stdout stdout_to = Stdout::pipe;
    Stdin stdin_from = Stdin::pipe;
    Stderr stderr_to = Stderr::pipe;
    // LC_ALL for a native program; "C" unless given.
    std::string locale{};
    // SIGPIPE blocked, as whoever starts the program may leave it.
    bool sigpipe_blocked = false;
    rlim_t address_space = RLIM_INFINITY;
    rlim_t data = RLIM_INFINITY;      // RLIMIT_DATA: what strict accounting of private memory allows
    rlim_t file_size = RLIM_INFINITY; // RLIMIT_FSIZE: the largest file the program may write
    // The program's arguments.
    std::vector<std::string> args{};
    // A cgroup folder that the child joins before it runs the program.
    std::string cgroup{};
    // Then a cgroup namespace of its own, as in a container whose cgroup
    // file system was not mounted again: the program's cgroup reads as "/".
    bool cgroup_namespace = false;
    // Then the memory hierarchy mounted here again, as a container mounts
    // it, so that the program's cgroup is the top that it sees and the
    // groups above it are hidden: v1's mounted with the memory controller.
    std::string cgroup_mount_again{};
    bool cgroup_v1 = false;
    // Then the program runs as user nobody, to whom a directory closed to
    // others stays closed, as it would to any user but root.
    bool as_nobody = false;
    // The program to run instead of the built one: a copy where that user can reach it.
    std::string program{};
    // Bound in this order in a private mount namespace, so that the program
    // sees a layout of /proc or /sys/fs/cgroup that this machine lacks. A
    // folder bound over a mount point hides whatever was mounted there and
    // below it; "/proc/self/..." names the program's own files.
    std::vector<Bind> binds{};
    // Run by the test once the child is forked, before it starts the program,
    // with the child's pid, which the program keeps.
    std::function<void(pid_t)> before_start{};
    // Run in a thread of the test while the program runs, until asked to stop.
    std::function<void(pid_t, std::stop_token)> beside{};
    // Standard input from this file instead of the input string; the child's
    // peak memory counts the image it was forked from, so a large input is
    // better kept out of the test's memory.
    std::string input_file{};
    // Standard input non-blocking, as a parent or another program may leave
    // it, and the input written in pieces of this many bytes with a pause
    // between them (0: all at once).
    bool nonblocking_input = false;
    std::size_t piece = 0;
    int gap_ms = 0;
    // Generous: only there so that a hanging program fails its test instead of the whole run.
    std::chrono::seconds guard_time{120};
};

// The program's own bytes of the whole dialogue, without the pause.
std::string dialogue(long count, long position);

// The numbers 1 to n, one per line, then the closing zero and the answers.
std::string numbers_then(long n, const std::string& answers);

// The same in a file, made once and kept; its path.
std::string numbers_file(long n, const std::string& answers);

// How many numbers the dialogue says were stored; -1 when it says no count.
long stored_count(const Outcome& r);

// What the program says on standard error when memory ran out before the
// list did: how many of the numbers given it stored.
std::string memory_ran_out(long stored, long given);

// Why a child cannot have a private mount namespace here; empty when it can.
std::string why_no_private_mounts();

// The tests and the program are built with AddressSanitizer, whose shadow
// memory and allocator count as the program's under a limit on its memory.
constexpr bool under_address_sanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// The program under test runs natively, or through a loader such as Wine.
bool under_loader();

// The loader is an emulator of another machine, such as qemu-i386.
bool under_emulator();

// The program is a Windows program, run by Wine: the command processor's pause follows the dialogue.
bool under_wine();

Outcome run_program(const std::string& input, const RunOptions& options = {});
