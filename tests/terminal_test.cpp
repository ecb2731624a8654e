// The dialogue on a terminal: every prompt shows before the program waits,
// the pause waits for a key, and the terminal is left as it was found.
#include "case_name.hpp"
#include "process_state.hpp"
#include "pty_fixture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <ostream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string pause_prompt = "Aby kontynuowac, nacisnij dowolny klawisz . . . ";

// The job that the shell of run_as_job runs, for its handlers.
volatile pid_t shell_job = 0;

bool same_settings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// A terminal on which a read may return with nothing before the input comes,
// as another program may leave it: non-blocking, or in non-canonical mode
// with VMIN 0, which returns at once or after VTIME tenths of a second.
struct Waiting {
    const char* name = "";
    bool nonblocking = false;
    bool noncanonical = false;
    cc_t vmin = 0;
    cc_t vtime = 0;
};

class Terminal : public PtyFixture {
protected:
    void answer_the_range_and_end_said();

    void SetUp() override
    {
        PtyFixture::SetUp();
        ASSERT_EQ(tcgetattr(slave_, &before_), 0);
        if (waiting_.nonblocking || waiting_.noncanonical) {
            // Left so by another program; no echo, so that the screen holds
            // only what the program writes.
            before_.c_lflag &= ~static_cast<tcflag_t>(waiting_.noncanonical ? ECHO | ICANON : ECHO);
            if (waiting_.noncanonical) {
                before_.c_cc[VMIN] = waiting_.vmin;
                before_.c_cc[VTIME] = waiting_.vtime;
            }
            ASSERT_EQ(tcsetattr(slave_, TCSANOW, &before_), 0);
        }
        if (waiting_.nonblocking) {
            ASSERT_EQ(fcntl(slave_, F_SETFL, fcntl(slave_, F_GETFL) | O_NONBLOCK), 0);
        }
        if (to_file_) {
            output_file_ = testing::TempDir() + "wyszukiwanie_output_XXXXXX";
            const int file = mkstemp(output_file_.data());
            ASSERT_GE(file, 0) << "mkstemp: " << std::strerror(errno);
            close(file);
        }
        start([this] {
            if (to_file_) {
                // The terminal stays its input and standard error.
                const int file = open(output_file_.c_str(), O_WRONLY);
                if (file < 0 || dup2(file, STDOUT_FILENO) < 0) {
                    _exit(126);
                }
                close(file);
            }
            if (job_control_) {
                run_as_job(tty_output_ignored_);
            }
            if (!locale_.empty()) {
                setenv("LC_ALL", locale_.c_str(), 1);
            }
            if (hangup_ignored_) {
                // As nohup starts it.
                static_cast<void>(std::signal(SIGHUP, SIG_IGN));
            }
            // SIGQUIT's core would only litter the test's folder.
            const rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core);
            if (open_files_ != RLIM_INFINITY) {
                // Only the terminal open, whatever the test's runner left open.
                for (int fd = STDERR_FILENO + 1; fd < static_cast<int>(sysconf(_SC_OPEN_MAX)); ++fd) {
                    close(fd);
                }
                const rlimit files{open_files_, open_files_};
                setrlimit(RLIMIT_NOFILE, &files);
            }
            execl(PROGRAM_PATH, PROGRAM_PATH, static_cast<char*>(nullptr));
        });
    }

    void TearDown() override
    {
        PtyFixture::TearDown();
        if (!output_file_.empty()) {
            static_cast<void>(std::remove(output_file_.c_str()));
        }
    }

    // As a job-control shell runs it: the program in a process group of its
    // own in the foreground, so that Ctrl-Z stops it, and this process, the
    // session's leader, waiting for it to end and passing on its status. As
    // `bg` and `fg` do before they continue the job, SIGUSR1 to the leader
    // takes the terminal's foreground from the job and SIGUSR2 gives it back.
    // The job may be left with SIGTTOU ignored, as some shells and programs
    // leave it, so that the system no longer stops it for setting the
    // terminal from the background.
    static void run_as_job(bool tty_output_ignored)
    {
        const pid_t job = fork();
        if (job < 0) {
            _exit(126);
        }
        if (job == 0) {
            static_cast<void>(std::signal(SIGTTOU, SIG_IGN));
            setpgid(0, 0);
            tcsetpgrp(STDIN_FILENO, getpid());
            if (!tty_output_ignored) {
                static_cast<void>(std::signal(SIGTTOU, SIG_DFL));
            }
            return;
        }
        shell_job = job;
        static_cast<void>(std::signal(SIGTTOU, SIG_IGN));
        struct sigaction foreground {};
        foreground.sa_flags = SA_RESTART;
        foreground.sa_handler = [](int) { tcsetpgrp(STDIN_FILENO, getpgrp()); };
        sigaction(SIGUSR1, &foreground, nullptr);
        foreground.sa_handler = [](int) { tcsetpgrp(STDIN_FILENO, shell_job); };
        sigaction(SIGUSR2, &foreground, nullptr);
        int status = 0;
        waitpid(job, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }

    // Everything written on standard output so far.
    std::string output()
    {
        if (!to_file_) {
            after_pause();
            return screen_;
        }
        std::ifstream file(output_file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Waits until text shows on standard output after what was already seen there.
    bool output_shows(const std::string& text)
    {
        if (!to_file_) {
            return shows(text);
        }
        return eventually([&] {
            const std::size_t at = output().find(text, output_seen_);
            output_seen_ = at == std::string::npos ? output_seen_ : at + text.size();
            return at != std::string::npos;
        });
    }

    // Answers every prompt as it shows and stops at the pause.
    void run_to_pause()
    {
        ASSERT_TRUE(output_shows("Wprowadz liczby z ktorych chcesz wyszukiwac"));
        type("4 7\n0\n");
        ASSERT_TRUE(output_shows("Wprowadziles 2 liczbPodaj liczbe do wyszukania"));
        type("7\n");
        ASSERT_TRUE(output_shows("Podaj od ktorego miejsca chcesz szukac"));
        type("1\n");
        ASSERT_TRUE(output_shows("Podaj do ktorego miejsca chcesz szukac"));
        // What follows the answer on its line must not pass for the key.
        type("2 9 9\n");
        ASSERT_TRUE(output_shows("Szukana liczba znajduje sie na pozycji: 2" + pause_prompt));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(waitpid(pid_, nullptr, WNOHANG), 0) << "the pause did not wait";
    }

    // What the screen shows after the pause prompt once the program has
    // ended: only the line end that follows the key, never the key itself.
    std::string after_pause()
    {
        for (pollfd fd{master_, POLLIN, 0}; poll(&fd, 1, 200) > 0;) {
            char buffer[4096];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
        return screen_.substr(seen_);
    }

    bool job_control_ = false;
    bool tty_output_ignored_ = false;
    Waiting waiting_;
    // Standard output a file rather than the terminal.
    bool to_file_ = false;
    std::string output_file_;
    std::size_t output_seen_ = 0;
    bool hangup_ignored_ = false;
    // RLIMIT_NOFILE: how many descriptors the program may have open.
    rlim_t open_files_ = RLIM_INFINITY;
    std::string locale_;
    termios before_{};
};

// Everything typed ahead at the pause, all at once, and what of it must still
// be waiting at the terminal once the program has taken its one key.
struct TypeAhead {
    const char* name;
    std::string typed;
    std::string left;
    // The user's locale: what the terminal's bytes mean.
    const char* locale = "C.UTF-8";
    // Typed in two writes a moment apart, split before this byte (0: at once),
    // as a key's bytes may come over a slow line.
    std::size_t apart = 0;
    // Whether that locale is one the system has, or only a name in the environment.
    bool generated = true;
};

class PauseKey : public Terminal, public testing::WithParamInterface<TypeAhead> {
protected:
    PauseKey() { locale_ = GetParam().locale; }

    void SetUp() override
    {
        const bool here = std::setlocale(LC_ALL, locale_.c_str()) != nullptr;
        if (here != GetParam().generated) {
            GTEST_SKIP() << (here ? "the locale " + locale_ + " exists here"
                                  : "no locale " + locale_ + " here (Debian package locales, then localedef)");
        }
        static_cast<void>(std::setlocale(LC_ALL, "C"));
        Terminal::SetUp();
    }

    // What is waiting to be read at the terminal, read without waiting for a line.
    [[nodiscard]] std::string waiting() const
    {
        termios now = settings_now();
        termios raw = now;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        tcsetattr(slave_, TCSANOW, &raw);
        std::string text;
        char buffer[256];
        for (ssize_t n = 0; (n = read(slave_, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        tcsetattr(slave_, TCSANOW, &now);
        return text;
    }
};

TEST_P(PauseKey, TakesOneKeyAndLeavesTheRest)
{
    run_to_pause();
    const TypeAhead& t = GetParam();
    type(t.typed.substr(0, t.apart));
    if (t.apart > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    type(t.typed.substr(t.apart));
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
    EXPECT_EQ(waiting(), t.left);
    EXPECT_EQ(after_pause(), "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKey,
                         testing::Values(TypeAhead{"letter", "xyz", "yz"}, TypeAhead{"arrow", "\x1b[Aabc", "abc"},
                                         TypeAhead{"function_key", "\x1b[15~ab", "ab"},
                                         TypeAhead{"keypad_key", "\x1bOPq", "q"},
                                         TypeAhead{"alt_letter", "\x1bxq", "q"},
                                         TypeAhead{"two_byte_letter",
                                                   "\xc4\x85"
                                                   "b",
                                                   "b"},
                                         TypeAhead{"three_byte_sign",
                                                   "\xe2\x82\xac"
                                                   "12",
                                                   "12"},
                                         TypeAhead{"enter", "\n7\n", "7\n"},
                                         TypeAhead{"modified_arrow", "\x1b[1;5Aab", "ab"},
                                         // A terminal's report, with private parameters from '?'.
                                         TypeAhead{"private_parameters", "\x1b[?62;22cab", "ab"},
                                         TypeAhead{"four_byte_sign",
                                                   "\xf0\x9f\x98\x80"
                                                   "z",
                                                   "z"},
                                         // Only bytes that continue a character are part of it, and only
                                         // a true lead byte starts one.
                                         TypeAhead{"lead_then_letter",
                                                   "\xe2"
                                                   "ab",
                                                   "b"},
                                         TypeAhead{"lead_then_lead",
                                                   "\xe2\xc4\x85"
                                                   "b",
                                                   "\x85"
                                                   "b"},
                                         TypeAhead{"overlong_lead",
                                                   "\xc0"
                                                   "ab",
                                                   "ab"},
                                         TypeAhead{"lead_past_f4",
                                                   "\xf5"
                                                   "abc",
                                                   "abc"},
                                         // The rest of a key that comes a moment after its first byte.
                                         TypeAhead{"arrow_in_two_pieces", "\x1b[Aabc", "abc", "C.UTF-8", 1},
                                         TypeAhead{"three_byte_sign_in_two_pieces",
                                                   "\xe2\x82\xac"
                                                   "12",
                                                   "12", "C.UTF-8", 1},
                                         // Escape alone is a key too, and the pause does not wait for more.
                                         TypeAhead{"escape_alone", "\x1b", ""},
                                         // In a single-byte character set every byte is a key, though
                                         // o-acute, c-acute and O-acute look like UTF-8 lead bytes.
                                         TypeAhead{"latin2_letter", "\xf3\xe6\xd3", "\xe6\xd3", "pl_PL.ISO-8859-2"},
                                         // A C locale, or one named but never generated, says nothing
                                         // of the terminal, which sends UTF-8; only a name that says
                                         // otherwise makes every byte a key.
                                         TypeAhead{"utf8_letter_in_c_locale",
                                                   "\xc4\x85"
                                                   "b",
                                                   "b", "C"},
                                         TypeAhead{"utf8_letter_in_missing_locale",
                                                   "\xc4\x85"
                                                   "b",
                                                   "b", "xx_YY.UTF-8", 0, false},
                                         TypeAhead{"latin2_letter_in_missing_locale", "\xf3\xe6\xd3", "\xe6\xd3",
                                                   "xx_YY.ISO-8859-2", 0, false}),
                         [](const testing::TestParamInfo<TypeAhead>& p) { return std::string(p.param.name); });

class WaitingTerminal : public Terminal, public testing::WithParamInterface<Waiting> {
protected:
    WaitingTerminal()
    {
        waiting_ = GetParam();
        // So that a hangup is seen as the end of input, not as a signal.
        hangup_ignored_ = true;
    }
};

// No data yet is not the end of input, but a terminal gone is.
TEST_P(WaitingTerminal, EndsWhenTheTerminalHangsUp)
{
    ASSERT_TRUE(shows("Wprowadz liczby z ktorych chcesz wyszukiwac"));
    type("4 7");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    close(master_);
    master_ = -1;
    EXPECT_NE(wait_status(), -1) << "the program did not end";
}

TEST_P(WaitingTerminal, WaitsForInputThatComesInPieces)
{
    for (const char* piece : {"4 7", ".5 -2 7\n0", "\n7 1", " 4\n"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        type(piece);
    }
    ASSERT_TRUE(shows("Wprowadz liczby z ktorych chcesz wyszukiwacWprowadziles 4 liczbPodaj liczbe do wyszukania"
                      "Podaj od ktorego miejsca chcesz szukacPodaj do ktorego miejsca chcesz szukac"
                      "Szukana liczba znajduje sie na pozycji: 4" +
                      pause_prompt));
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

INSTANTIATE_TEST_SUITE_P(Modes, WaitingTerminal,
                         testing::Values(Waiting{.name = "nonblocking", .nonblocking = true},
                                         Waiting{.name = "noncanonical_vmin_0", .noncanonical = true},
                                         Waiting{
                                             .name = "noncanonical_vmin_0_vtime_1", .noncanonical = true, .vtime = 1},
                                         Waiting{.name = "noncanonical_vmin_1", .noncanonical = true, .vmin = 1}),
                         [](const testing::TestParamInfo<Waiting>& p) { return std::string(p.param.name); });

// Where standard output goes while the pause is stopped and continued twice,
// and how many times the pause's prompt must be there in the end: again after
// each `fg` on the screen, whose prompt the shell's job lines move off, and
// once in a file, which nothing else writes. Stopped by Ctrl-Z, which the
// program sees, or by SIGSTOP, which it cannot: either way the shell puts
// its own settings back while the job is stopped.
struct JobOutput {
    const char* name;
    bool to_file;
    std::size_t prompts;
    bool sigstop = false;
};

class JobControl : public Terminal, public testing::WithParamInterface<JobOutput> {
protected:
    JobControl()
    {
        job_control_ = true;
        to_file_ = GetParam().to_file;
    }
};

TEST_P(JobControl, PauseTakesOneKeyAgainAfterStopAndContinue)
{
    run_to_pause();
    const pid_t job = tcgetpgrp(master_);
    ASSERT_GT(job, 0);
    ASSERT_NE(job, pid_) << "the program is not a job of its own";
    // Twice: the second Ctrl-Z must find the pause as ready as the first.
    for (int round = 1; round <= 2; ++round) {
        if (GetParam().sigstop) {
            kill(-job, SIGSTOP);
        } else {
            type("\x1a");
        }
        ASSERT_TRUE(eventually([&] { return process_state(job) == 'T'; })) << "not stopped, " << round;
        if (!GetParam().sigstop) {
            EXPECT_TRUE(same_settings(settings_now(), before_)) << "the terminal was left raw while stopped, " << round;
        }
        // A shell puts back its own settings whatever the job left, then `fg`.
        tcsetattr(slave_, TCSANOW, &before_);
        kill(-job, SIGCONT);
        EXPECT_TRUE(eventually([&] { return (settings_now().c_lflag & ICANON) == 0; }))
            << "the pause did not take its mode again, " << round;
        if (GetParam().prompts > 1) {
            EXPECT_TRUE(output_shows(pause_prompt)) << "the pause prompt was not written again, " << round;
        }
    }
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
    const std::string written = output();
    std::size_t prompts = 0;
    for (std::size_t at = 0; (at = written.find(pause_prompt, at)) != std::string::npos; at += pause_prompt.size()) {
        ++prompts;
    }
    EXPECT_EQ(prompts, GetParam().prompts) << written;
}

INSTANTIATE_TEST_SUITE_P(Outputs, JobControl,
                         testing::Values(JobOutput{"screen", false, 3}, JobOutput{"file", true, 1},
                                         JobOutput{"screen_sigstop", false, 3, true},
                                         JobOutput{"file_sigstop", true, 1, true}),
                         [](const testing::TestParamInfo<JobOutput>& p) { return std::string(p.param.name); });

// Continued in the background, as `bg` does, the pause leaves the terminal to
// the shell and stops again, as a job that wants its terminal does; brought
// forward, it takes the terminal and shows its prompt again. Whether or not
// SIGTTOU would stop it for setting the terminal there.
class ShellJob : public Terminal, public testing::WithParamInterface<bool> {
protected:
    ShellJob()
    {
        job_control_ = true;
        tty_output_ignored_ = GetParam();
    }
};

TEST_P(ShellJob, PauseContinuedInTheBackgroundWaitsToBeBroughtForward)
{
    run_to_pause();
    const pid_t job = tcgetpgrp(master_);
    ASSERT_NE(job, pid_) << "the program is not a job of its own";
    type("\x1a");
    ASSERT_TRUE(eventually([&] { return process_state(job) == 'T'; })) << "Ctrl-Z did not stop the program";
    kill(pid_, SIGUSR1);
    ASSERT_TRUE(eventually([&] { return tcgetpgrp(master_) == pid_; }));
    kill(-job, SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(process_state(job), 'T') << "continued in the background, the pause did not stop";
    EXPECT_TRUE(same_settings(settings_now(), before_)) << "the pause took the terminal from the background";
    EXPECT_EQ(after_pause().find(pause_prompt), std::string::npos) << "the pause wrote its prompt in the background";
    kill(pid_, SIGUSR2);
    ASSERT_TRUE(eventually([&] { return tcgetpgrp(master_) == job; }));
    kill(-job, SIGCONT);
    EXPECT_TRUE(eventually([&] { return (settings_now().c_lflag & ICANON) == 0; }))
        << "brought forward, the pause did not take its mode again";
    EXPECT_TRUE(shows(pause_prompt)) << "brought forward, the pause did not write its prompt again";
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

INSTANTIATE_TEST_SUITE_P(Jobs, ShellJob, testing::Bool(), [](const testing::TestParamInfo<bool>& p) {
    return std::string(p.param ? "sigttou_ignored" : "sigttou_default");
});

struct Interrupt {
    const char* name;
    int signal;
    bool typed; // Ctrl-C on the keyboard rather than a signal sent from outside
};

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

// Every signal whose default ends the program.
const Interrupt interrupts[] = {
    {"ctrl_c", SIGINT, true},
    {"sigint", SIGINT, false},
    {"sigterm", SIGTERM, false},
    {"sighup", SIGHUP, false},
    {"sigquit", SIGQUIT, false},
    {"sigusr1", SIGUSR1, false},
    {"sigusr2", SIGUSR2, false},
    {"sigalrm", SIGALRM, false},
    {"sigvtalrm", SIGVTALRM, false},
    {"sigprof", SIGPROF, false},
    {"sigxcpu", SIGXCPU, false},
#ifdef SIGIO
    {"sigio", SIGIO, false},
#endif
#ifdef SIGPWR
    {"sigpwr", SIGPWR, false},
#endif
    {"sigrtmin", SIGRTMIN, false},
    {"sigrtmax", SIGRTMAX, false},
    // Those that act at once: faults, or kill.
    {"sigabrt", SIGABRT, false},
    {"sigbus", SIGBUS, false},
    {"sigfpe", SIGFPE, false},
    {"sigill", SIGILL, false},
    {"sigsegv", SIGSEGV, false},
    {"sigsys", SIGSYS, false},
    {"sigtrap", SIGTRAP, false},
#ifdef SIGSTKFLT
    {"sigstkflt", SIGSTKFLT, false},
#endif
};

INSTANTIATE_TEST_SUITE_P(Signals, TerminalInterrupt, testing::ValuesIn(interrupts),
                         [](const testing::TestParamInfo<Interrupt>& p) { return std::string(p.param.name); });

// SIGPIPE and SIGXFSZ stand for a stream's failure, which the program takes
// as the error that the write returns: sent to it, they leave the pause waiting.
TEST_F(Terminal, StreamSignalsLeaveThePauseWaiting)
{
    run_to_pause();
    kill(pid_, SIGPIPE);
    kill(pid_, SIGXFSZ);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(waitpid(pid_, nullptr, WNOHANG), 0) << "a stream's signal ended the pause";
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

// With one descriptor free beside the standard three, the pause still waits
// for its key: it needs nothing that can run out.
class FewDescriptors : public Terminal {
protected:
    FewDescriptors() { open_files_ = 4; }
};

TEST_F(FewDescriptors, PauseStillWaitsForItsKey)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's run-time needs descriptors of its own";
#endif
    run_to_pause();
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
    EXPECT_EQ(after_pause(), "\r\n");
}

// A signal that comes while the key is taken, here while the pause waits a
// moment for the rest of an escape sequence, acts once the terminal is put back.
TEST_F(Terminal, SignalWhileTheKeyIsTakenActsAfterIt)
{
    run_to_pause();
    type("\x1b");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(pid_, SIGTERM);
    const int status = wait_status();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

// Ctrl-D at a prompt on a terminal ends the input for good: the prompts that
// follow take no more lines, and only the pause waits for a key.
TEST_F(Terminal, EndOfInputAtAPromptIsFinal)
{
    ASSERT_TRUE(shows("Wprowadz liczby z ktorych chcesz wyszukiwac"));
    type("4 7\n0\n");
    ASSERT_TRUE(shows("Wprowadziles 2 liczbPodaj liczbe do wyszukania"));
    type("\x04");
    // Each missing answer is said on a line of its own, below its prompt.
    const auto missing = [](const std::string& question) {
        return "\r\nwyszukiwanie: brak odpowiedzi na \"" + question + "\" (koniec wejscia); przyjeto 0\r\n";
    };
    ASSERT_TRUE(shows(missing("Podaj liczbe do wyszukania") + "Podaj od ktorego miejsca chcesz szukac" +
                      missing("Podaj od ktorego miejsca chcesz szukac") + "Podaj do ktorego miejsca chcesz szukac" +
                      missing("Podaj do ktorego miejsca chcesz szukac") +
                      "Szukanej liczby nie ma posrod podanego zbioru" + pause_prompt));
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

// The range answered, nothing found, a key at the pause: the run ends with
// 1, as something was said before.
void Terminal::answer_the_range_and_end_said()
{
    type("1 2\n");
    ASSERT_TRUE(shows("Szukanej liczby nie ma posrod podanego zbioru" + pause_prompt));
    type("k");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

// After a line typed at the terminal, whose Enter the terminal echoed, a
// message starts at once: no empty line comes before it.
TEST_F(Terminal, MessageAfterATypedLineFollowsItsEcho)
{
    ASSERT_TRUE(shows("Wprowadz liczby z ktorych chcesz wyszukiwac"));
    type("4 3,5\n");
    ASSERT_TRUE(shows("4 3,5\r\nwyszukiwanie: element \",5\" w \"3,5\" nie jest liczba i konczy liste (zapisanych "
                      "liczb: 2); reszta wiersza zostala pominieta; ulamek pisze sie z kropka: 3.5\r\n"
                      "Wprowadziles 2 liczbPodaj liczbe do wyszukania"));
    type("x\n");
    ASSERT_TRUE(shows("x\r\nwyszukiwanie: odpowiedz \"x\" na \"Podaj liczbe do wyszukania\" nie jest liczba "
                      "calkowita; przyjeto 0\r\nPodaj od ktorego miejsca chcesz szukac"));
    answer_the_range_and_end_said();
}

// Answers typed ahead were echoed before the prompt that reads them, so a
// message about one starts on a line of its own, not glued to the prompt.
TEST_F(Terminal, MessageAboutAnAnswerTypedAheadStartsItsOwnLine)
{
    ASSERT_TRUE(shows("Wprowadz liczby z ktorych chcesz wyszukiwac"));
    type("4 7 0\nx\n");
    ASSERT_TRUE(shows("4 7 0\r\nx\r\nWprowadziles 2 liczbPodaj liczbe do wyszukania\r\nwyszukiwanie: odpowiedz \"x\" "
                      "na \"Podaj liczbe do wyszukania\" nie jest liczba calkowita; przyjeto 0\r\nPodaj od ktorego "
                      "miejsca chcesz szukac"));
    answer_the_range_and_end_said();
}

// Started with SIGHUP ignored, as nohup does: a hangup signal does not end the
// pause, but a terminal that is really gone does.
class HangupIgnored : public Terminal {
protected:
    HangupIgnored() { hangup_ignored_ = true; }
};

TEST_F(HangupIgnored, SignalLeavesThePauseWaiting)
{
    run_to_pause();
    kill(pid_, SIGHUP);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(waitpid(pid_, nullptr, WNOHANG), 0) << "an ignored SIGHUP ended the pause";
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(same_settings(settings_now(), before_));
}

TEST_F(HangupIgnored, TerminalGoneEndsThePause)
{
    run_to_pause();
    close(master_);
    master_ = -1;
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
