/*
 * Runs a child process on a pseudo-terminal pair for gtest tests: SetUp opens the pair, start
 * forks the child onto the slave end, shows and type read and write the master end, and TearDown
 * kills any child still running and closes both ends. shows keeps what it has read in screen_ and
 * moves seen_ past each match, so successive calls find texts in order.
 */
#include "pty_fixture.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

void PtyFixture::SetUp()
{
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
}

void PtyFixture::start(const std::function<void()>& in_child)
{
    pid_ = fork();
    // Otherwise waiting would take any child for the program, and a signal
    // meant for it would go to process -1: everything this user runs.
    ASSERT_GE(pid_, 0) << "fork: " << std::strerror(errno);
    if (pid_ == 0) {
        setsid();
        // setsid just before leaves the child a session leader with no terminal, which this call
        // needs to make the slave its controlling terminal.
        ioctl(slave_, TIOCSCTTY, 0);
        dup2(slave_, STDIN_FILENO);
        dup2(slave_, STDOUT_FILENO);
        dup2(slave_, STDERR_FILENO);
        close(master_);
        in_child();
        // Reached only if in_child returns, so the child never runs on into the test's own code.
        _exit(127);
    }
}

void PtyFixture::TearDown()
{
    // WNOHANG returns 0 only while the child still runs; wait_status sets pid_ to -1, so a child
    // it reaped is skipped here.
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
}

bool PtyFixture::shows(const std::string& text)
{
    const std::string wanted = visible(text);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (visible(screen_).find(wanted, seen_) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            // A read of 0 or an error means the terminal gives no more, so the text can never
            // show.
            if (n <= 0) {
                return false;
            }
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // For example, with seen_ 0 and "ab" found at 3, seen_ becomes 5.
    seen_ = visible(screen_).find(wanted, seen_) + wanted.size();
    return true;
}

void PtyFixture::type(const std::string& keys) const
{
    ASSERT_EQ(write(master_, keys.data(), keys.size()), ssize_t(keys.size()));
}

int PtyFixture::wait_status()
{
    if (pid_ <= 0) {
        ADD_FAILURE() << "no program was started";
        return -1;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pid_t ended = 0;
    // Polling every 10 ms lets a child that never ends fail after 30 seconds instead of blocking
    // the test.
    while ((ended = waitpid(pid_, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the program did not end";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    if (ended < 0) {
        ADD_FAILURE() << "waitpid: " << std::strerror(errno);
        return -1;
    }
    return status;
}

termios PtyFixture::settings_now() const
{
    termios now{};
    tcgetattr(slave_, &now);
    return now;
}
