#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <iterator>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <string_view>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void set_nonblocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// In a mount namespace of the caller's own, from which no mount reaches another.
bool mount_privately()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool bind_all(const std::vector<Bind>& binds)
{
    if (!mount_privately()) {
        return false;
    }
    for (const Bind& bind : binds) {
        struct stat over {};
        if (stat(bind.over.c_str(), &over) == 0 && S_ISDIR(over.st_mode)) {
            // Fails harmlessly where nothing is mounted.
            umount2(bind.over.c_str(), MNT_DETACH);
        }
        if (mount(bind.from.c_str(), bind.over.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return false;
        }
    }
    return true;
}

// The files that stand for standard output and error where a test asks for
// files; empty paths where it does not.
struct Files {
    std::string out;
    std::string err;
};

// An empty file of the test's own; its path, empty when none could be made.
std::string temporary_file()
{
    std::string path = testing::TempDir() + "wyszukiwanie_stream_XXXXXX";
    const int file = mkstemp(path.data());
    if (file < 0) {
        ADD_FAILURE() << "mkstemp: " << std::strerror(errno);
        return {};
    }
    close(file);
    return path;
}

// The whole of a file, which then goes.
std::string take_file(const std::string& path)
{
    if (path.empty()) {
        return {};
    }
    std::string text;
    {
        std::ifstream file(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    static_cast<void>(std::remove(path.c_str()));
    return text;
}

// The child cannot set up what the test asked for: it says why and exits 125.
[[noreturn]] void refuse(const std::string& what)
{
    const std::string text = what + ": " + std::strerror(errno) + "\n";
    const ssize_t said = write(STDERR_FILENO, text.data(), text.size());
    static_cast<void>(said);
    _exit(125);
}

[[noreturn]] void exec_child(int in, int out, int err, int go, const RunOptions& options, const Files& files)
{
    // The test ignores SIGPIPE; the program must start as a shell would start it.
    static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
    if (options.sigpipe_blocked) {
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        sigprocmask(SIG_BLOCK, &pipe_signal, nullptr);
    }
    switch (options.stdin_from) {
    case Stdin::pipe:
        dup2(options.input_file.empty() ? in : open(options.input_file.c_str(), O_RDONLY), STDIN_FILENO);
        break;
    case Stdin::directory:
        dup2(open("/", O_RDONLY | O_DIRECTORY), STDIN_FILENO);
        break;
    case Stdin::closed:
        close(STDIN_FILENO);
        break;
    case Stdin::reset: {
        int ends[2];
        const char byte = 'x';
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || write(ends[0], &byte, 1) != 1) {
            refuse("cannot make a socket to reset");
        }
        // Closed with a byte unread, the peer resets the connection.
        close(ends[1]);
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
        break;
    }
    }
    if (!under_wine()) {
        setenv("LC_ALL", options.locale.empty() ? "C" : options.locale.c_str(), 1);
    }
    if (options.nonblocking_input) {
        set_nonblocking(STDIN_FILENO);
    }
    switch (options.stdout_to) {
    case Stdout::pipe:
    case Stdout::reader_gone:
    case Stdout::nonblocking_full:
        dup2(out, STDOUT_FILENO);
        break;
    case Stdout::dev_full:
        dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
    case Stdout::closed:
        close(STDOUT_FILENO);
        break;
    case Stdout::file:
        dup2(open(files.out.c_str(), O_WRONLY | O_TRUNC), STDOUT_FILENO);
        break;
    }
    dup2(options.stderr_to == Stderr::file ? open(files.err.c_str(), O_WRONLY | O_TRUNC) : err, STDERR_FILENO);
    if (options.file_size != RLIM_INFINITY) {
        const rlimit limit{options.file_size, options.file_size};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (!options.binds.empty() && !bind_all(options.binds)) {
        refuse("cannot bind the files of the layout");
    }
    std::vector<std::string> words;
    if (under_loader()) {
        words.emplace_back(PROGRAM_LOADER);
    }
    if (options.address_space == RLIM_INFINITY) {
        // No limit.
    } else if (under_emulator()) {
        // The emulator reserves the guest's whole address space up front, so a
        // limit on the process would fall on the emulator; it sizes the guest's.
        words.emplace_back("-R");
        words.emplace_back(std::to_string(options.address_space));
    } else {
        const rlimit limit{options.address_space, options.address_space};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (options.data != RLIM_INFINITY) {
        const rlimit limit{options.data, options.data};
        setrlimit(RLIMIT_DATA, &limit);
    }
    if (!options.cgroup.empty()) {
        const std::string pid = std::to_string(getpid());
        const int procs = open((options.cgroup + "/cgroup.procs").c_str(), O_WRONLY);
        if (procs < 0 || write(procs, pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) {
            _exit(126);
        }
        close(procs);
    }
    if (options.cgroup_namespace && unshare(CLONE_NEWCGROUP) != 0) {
        refuse("cannot make a cgroup namespace");
    }
    // The same hierarchy cannot be mounted on itself: the old mount goes first.
    if (!options.cgroup_mount_again.empty() &&
        ((options.binds.empty() && !mount_privately()) ||
         umount2(options.cgroup_mount_again.c_str(), MNT_DETACH) != 0 ||
         mount("cgroup", options.cgroup_mount_again.c_str(), options.cgroup_v1 ? "cgroup" : "cgroup2", 0,
               options.cgroup_v1 ? "memory" : nullptr) != 0)) {
        refuse("cannot mount the cgroup file system again");
    }
    if (options.as_nobody && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
        refuse("cannot become nobody");
    }
    if (go >= 0) {
        // The test is ready once it closes its end.
        char byte = 0;
        while (read(go, &byte, 1) < 0 && errno == EINTR) {
        }
        close(go);
    }
    words.emplace_back(options.program.empty() ? PROGRAM_PATH : options.program);
    words.insert(words.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

} // namespace

std::string dialogue(long count, long position)
{
    std::string text = "Wprowadz liczby z ktorych chcesz wyszukiwac";
    text += "Wprowadziles " + std::to_string(count) + " liczb";
    text += "Podaj liczbe do wyszukania";
    text += "Podaj od ktorego miejsca chcesz szukac";
    text += "Podaj do ktorego miejsca chcesz szukac";
    text += position == 0 ? "Szukanej liczby nie ma posrod podanego zbioru"
                          : "Szukana liczba znajduje sie na pozycji: " + std::to_string(position);
    return text;
}

std::string numbers_then(long n, const std::string& answers)
{
    std::string input;
    input.reserve(static_cast<std::size_t>(n) * 9);
    for (long i = 1; i <= n; ++i) {
        input += std::to_string(i);
        input += '\n';
    }
    return input + "0\n" + answers;
}

std::string numbers_file(long n, const std::string& answers)
{
    // Kept for the tests after this one, which run in processes of their own,
    // in the working folder: the build tree's under CTest.
    std::string path = "input." + std::to_string(n) + "." + std::to_string(std::hash<std::string>{}(answers)) + ".txt";
    if (std::ifstream(path).good()) {
        return path;
    }
    const std::string part = path + "." + std::to_string(getpid());
    {
        std::ofstream file(part);
        for (long i = 1; i <= n; ++i) {
            file << i << '\n';
        }
        file << "0\n" << answers;
    }
    static_cast<void>(std::rename(part.c_str(), path.c_str()));
    return path;
}

long stored_count(const Outcome& r)
{
    const std::string before = "Wprowadz liczby z ktorych chcesz wyszukiwacWprowadziles ";
    if (r.out.compare(0, before.size(), before) != 0 || r.out.size() == before.size()) {
        return -1;
    }
    return std::stol(r.out.substr(before.size()));
}

std::string memory_ran_out(long stored, long given)
{
    return "wyszukiwanie: zabraklo pamieci na cala liste (zapisanych liczb: " + std::to_string(stored) +
           ", pominietych: " + std::to_string(given - stored) + "); wyszukiwanie obejmie tylko zapisane\n";
}

std::string why_no_private_mounts()
{
    if (geteuid() != 0) {
        return "not root";
    }
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(mount_privately() ? 0 : errno);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return "";
    }
    return std::string("no private mount namespace: ") +
           (WIFEXITED(status) ? std::strerror(WEXITSTATUS(status)) : "the child was killed");
}

bool under_loader()
{
    return !std::string_view{PROGRAM_LOADER}.empty();
}

bool under_emulator()
{
    return std::string_view{PROGRAM_LOADER}.find("qemu-") != std::string_view::npos;
}

bool under_wine()
{
    return under_loader() && !under_emulator();
}

namespace {

Outcome run_once(const std::string& input, const RunOptions& options)
{
    // Closed on exec, so that runs side by side never hold each other's pipes open.
    int in[2];
    int out[2];
    int err[2];
    int go[2] = {-1, -1};
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 ||
        (options.before_start && pipe2(go, O_CLOEXEC) != 0)) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    std::size_t filler = 0;
    if (options.stdout_to == Stdout::nonblocking_full) {
        set_nonblocking(out[1]);
        const std::string block(4096, '#');
        for (ssize_t n = 0; (n = write(out[1], block.data(), block.size())) > 0;) {
            filler += static_cast<std::size_t>(n);
        }
    }
    const Files files{options.stdout_to == Stdout::file ? temporary_file() : "",
                      options.stderr_to == Stderr::file ? temporary_file() : ""};
    const pid_t pid = fork();
    if (pid < 0) {
        // Waiting for "any child" would pass for a run that exited 0, and
        // killing process -1 would kill everything this user runs.
        ADD_FAILURE() << "fork: " << std::strerror(errno) << ": the program did not run";
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1], go[0], go[1]}) {
            if (fd >= 0) {
                close(fd);
            }
        }
        return {};
    }
    if (pid == 0) {
        if (go[1] >= 0) {
            close(go[1]);
        }
        exec_child(in[0], out[1], err[1], go[0], options, files);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (go[0] >= 0) {
        close(go[0]);
        options.before_start(pid);
        close(go[1]);
    }
    std::jthread beside;
    if (options.beside) {
        beside = std::jthread([&options, pid](const std::stop_token& stop) { options.beside(pid, stop); });
    }
    if (options.stdout_to == Stdout::reader_gone || options.stdout_to == Stdout::file) {
        close(out[0]);
        out[0] = -1;
    }
    if (options.stderr_to != Stderr::pipe) {
        close(err[0]);
        err[0] = -1;
    }
    set_nonblocking(in[1]);
    set_nonblocking(out[0]);
    set_nonblocking(err[0]);
    // A child that exits early must not kill the test with SIGPIPE.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));

    if (filler > 0) {
        // Long enough for the program to meet the full pipe.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    Outcome result;
    std::size_t written = 0;
    int to_child = in[1];
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + options.guard_time;
    auto next_piece = std::chrono::steady_clock::now();
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {to_child, POLLOUT, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline) {
            kill(pid, SIGKILL);
            result.hung = true;
            break;
        }
        fds[2].fd = now >= next_piece ? to_child : -1;
        if (poll(fds, 3, options.gap_ms > 0 ? 20 : 1000) < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EAGAIN) {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            const std::size_t piece_end = options.piece > 0
                                              ? std::min(input.size(), (written / options.piece + 1) * options.piece)
                                              : input.size();
            const ssize_t n = write(to_child, input.data() + written, piece_end - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
                if (written == piece_end) {
                    next_piece = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.gap_ms);
                }
            }
            if ((n < 0 && errno != EAGAIN) || written == input.size()) {
                close(to_child);
                to_child = -1;
            }
        }
    }
    if (to_child >= 0) {
        close(to_child);
    }
    for (int i = 0; i < 2; ++i) {
        if (fds[i].fd >= 0) {
            close(fds[i].fd);
        }
    }
    if (beside.joinable()) {
        beside.request_stop();
        beside.join();
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        ADD_FAILURE() << "wait4: " << std::strerror(errno);
        return {};
    }
    result.peak_kib = usage.ru_maxrss;
    result.out += take_file(files.out);
    result.err += take_file(files.err);
    result.out.erase(0, std::min(filler, result.out.size()));
    if (WIFEXITED(status)) {
        result.exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

// A crash of the program, as Wine reports it on standard error ("wine:
// Unhandled page fault on read access to ...", "Unhandled exception", a
// call to an unimplemented function); its debugger's backtrace says the same.
bool crash_report(const std::string& err)
{
    std::string lower = err;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("unhandled") != std::string::npos || lower.find("unimplemented") != std::string::npos;
}

// Wine's own word that it failed to run the program, as opposed to anything
// the program or its command processor wrote: Wine's loader and server put
// their name first. Or Wine's status alone: the program says why whenever it
// ends with a failing status, so a failing status with nothing written on
// either stream is Wine failing to start it (seen in CI: status 1 after
// 48 ms, 1 run in about 200). A crash is the program's own failure, never Wine's, even though
// Wine's report of it starts with "wine: ".
bool wine_failed(const Outcome& r)
{
    if (!under_wine() || r.exit_code == 0 || r.signal != 0 || r.hung || crash_report(r.err)) {
        return false;
    }
    if (r.out.empty() && r.err.empty()) {
        return true;
    }
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("wine: ") || line.starts_with("wineserver: ")) {
            return true;
        }
    }
    return false;
}

} // namespace

Outcome run_program(const std::string& input, const RunOptions& options)
{
    Outcome first = run_once(input, options);
    if (!wine_failed(first)) {
        return first;
    }
    // A host that fails to start Wine now and then shows in the test's
    // output, every time.
    std::cout << "[ RETRY    ] Wine failed, status " << first.exit_code << ":\n" << first.err << std::flush;
    Outcome again = run_once(input, options);
    // Whatever the program wrote before Wine failed is part of its dialogue:
    // a run again that says otherwise hides a fault of the program.
    if (!again.out.starts_with(first.out)) {
        ADD_FAILURE() << "the run again differs from what the first run wrote before Wine failed:\n"
                      << "first:  " << first.out << "\nagain:  " << again.out;
        return first;
    }
    return again;
}
