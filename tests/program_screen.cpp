// Runs a program on a pseudo-terminal of its own, with the keys given typed
// ahead and no echo, and writes what its screen shows: its own bytes, the
// pause's prompt included, which it writes only to a terminal.
//   program_screen PROGRAM KEYS
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        static_cast<void>(std::fprintf(stderr, "usage: %s PROGRAM KEYS\n", argv[0]));
        return 2;
    }
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    termios quiet{};
    tcgetattr(slave, &quiet);
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(slave, TCSANOW, &quiet);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        dup2(slave, STDERR_FILENO);
        close(master);
        close(slave);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    close(slave);
    const std::string keys = argv[2];
    if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        std::perror("write");
    }
    // Until the program has ended and the terminal is read to its end; a
    // program that waits past a generous time is killed and fails here.
    std::string screen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            static_cast<void>(std::fprintf(stderr, "%s did not end\n", argv[1]));
            break;
        }
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) {
            // EIO once the program's end of the terminal is closed.
            break;
        }
        screen.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        std::perror("waitpid");
        return 1;
    }
    if (std::fwrite(screen.data(), 1, screen.size(), stdout) != screen.size()) {
        return 1;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
