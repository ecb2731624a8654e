// The dialogue on a terminal: every prompt shows before the program waits,
// the pause waits for a key, and the terminal is left as it was found.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string pause_prompt = "Aby kontynuowac, nacisnij dowolny klawisz . . . ";

bool same_settings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

class Terminal : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(tcgetattr(slave_, &before_), 0);
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            ioctl(slave_, TIOCSCTTY, 0);
            dup2(slave_, STDIN_FILENO);
            dup2(slave_, STDOUT_FILENO);
            dup2(slave_, STDERR_FILENO);
            close(master_);
            if (job_control_) {
                run_as_job();
            }
            execl(PROGRAM_PATH, PROGRAM_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    // As a job-control shell runs it: the program in a process group of its
    // own in the foreground, so that Ctrl-Z stops it, and this process, the
    // session's leader, waiting for it to end and passing on its status.
    static void run_as_job()
    {
        const pid_t job = fork();
        if (job == 0) {
            static_cast<void>(std::signal(SIGTTOU, SIG_IGN));
            setpgid(0, 0);
            tcsetpgrp(STDIN_FILENO, getpid());
            static_cast<void>(std::signal(SIGTTOU, SIG_DFL));
            return;
        }
        int status = 0;
        waitpid(job, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }

    void TearDown() override
    {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }

    // Reads the screen until text shows after what was already seen.
    bool shows(const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (screen_.find(text, seen_) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, 100) > 0) {
                char buffer[4096];
                const ssize_t n = read(master_, buffer, sizeof buffer);
                if (n <= 0) {
                    return false;
                }
                screen_.append(buffer, static_cast<std::size_t>(n));
            }
        }
        seen_ = screen_.find(text, seen_) + text.size();
        return true;
    }

    void type(const std::string& keys) const
    {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), ssize_t(keys.size()));
    }

    // Answers every prompt as it shows and stops at the pause.
    void run_to_pause()
    {
        ASSERT_TRUE(shows("Wprowadz liczby z ktorych chcesz wyszukiwac"));
        type("4 7\n0\n");
        ASSERT_TRUE(shows("Wprowadziles 2 liczbPodaj liczbe do wyszukania"));
        type("7\n");
        ASSERT_TRUE(shows("Podaj od ktorego miejsca chcesz szukac"));
        type("1\n");
        ASSERT_TRUE(shows("Podaj do ktorego miejsca chcesz szukac"));
        // What follows the answer on its line must not pass for the key.
        type("2 9 9\n");
        ASSERT_TRUE(shows("Szukana liczba znajduje sie na pozycji: 2" + pause_prompt));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(waitpid(pid_, nullptr, WNOHANG), 0) << "the pause did not wait";
    }

    int wait_status()
    {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the program did not end";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        return status;
    }

    [[nodiscard]] termios settings_now() const
    {
        termios now{};
        tcgetattr(slave_, &now);
        return now;
    }

    bool job_control_ = false;
    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    termios before_{};
    std::string screen_;
    std::size_t seen_ = 0;
};

TEST_F(Terminal, PauseWaitsForOneKeyAndRestoresTheTerminal)
{
    run_to_pause();
    type("x");
    EXPECT_TRUE(shows("\r\n"));
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

TEST_F(Terminal, KeyThatSendsSeveralBytesIsOneKey)
{
    run_to_pause();
    type("\x1b[A");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

class JobControl : public Terminal {
protected:
    JobControl() { job_control_ = true; }

    // The job's state letter in /proc, T when stopped.
    static char state(pid_t pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const std::size_t after_name = text.rfind(") ");
        return after_name == std::string::npos ? '?' : text[after_name + 2];
    }

    template <typename Condition> static bool eventually(Condition holds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(JobControl, PauseTakesOneKeyAgainAfterStopAndContinue)
{
    run_to_pause();
    const pid_t job = tcgetpgrp(master_);
    ASSERT_GT(job, 0);
    ASSERT_NE(job, pid_) << "the program is not a job of its own";
    type("\x1a");
    ASSERT_TRUE(eventually([&] { return state(job) == 'T'; })) << "Ctrl-Z did not stop the program";
    EXPECT_TRUE(same_settings(settings_now(), before_)) << "the terminal was left raw while stopped";
    // A shell puts back its own settings whatever the job left, then `fg`.
    tcsetattr(slave_, TCSANOW, &before_);
    kill(-job, SIGCONT);
    EXPECT_TRUE(eventually([&] { return (settings_now().c_lflag & ICANON) == 0; }))
        << "the pause did not take its mode again";
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

struct Interrupt {
    const char* name;
    int signal;
    bool typed; // Ctrl-C on the keyboard rather than a signal sent from outside
};

void PrintTo(const Interrupt& i, std::ostream* os)
{
    *os << i.name;
}

class TerminalInterrupt : public Terminal, public testing::WithParamInterface<Interrupt> {};

TEST_P(TerminalInterrupt, RestoresTheTerminal)
{
    run_to_pause();
    if (GetParam().typed) {
        type("\x03");
    } else {
        kill(pid_, GetParam().signal);
    }
    const int status = wait_status();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalInterrupt,
                         testing::Values(Interrupt{"ctrl_c", SIGINT, true}, Interrupt{"sigint", SIGINT, false},
                                         Interrupt{"sigterm", SIGTERM, false}, Interrupt{"sighup", SIGHUP, false}),
                         [](const testing::TestParamInfo<Interrupt>& p) { return std::string(p.param.name); });

} // namespace
