// The Windows program at a console: Wine gives it one on a pseudo-terminal.
// Every prompt shows before its answer is typed, the command processor's pause
// waits for one key, and the program reads the console in small blocks, as
// older Windows consoles refuse a large read outright.
#include "pty_fixture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The sizes that the thread which loaded the program asked of _read on
// standard input, from a Wine relay trace.
std::vector<unsigned long> read_sizes(const std::string& trace_path)
{
    std::ifstream trace(trace_path);
    std::string line;
    std::string thread;
    std::vector<unsigned long> sizes;
    while (std::getline(trace, line)) {
        if (thread.empty()) {
            if (line.find(":trace:loaddll:") != std::string::npos &&
                line.find("wyszukiwanie.exe") != std::string::npos) {
                thread = line.substr(0, line.find(':'));
            }
            continue;
        }
        const std::string call = thread + ":Call msvcrt._read(00000000,";
        if (line.rfind(call, 0) == 0) {
            const std::size_t size_at = line.find(',', call.size()) + 1;
            sizes.push_back(std::strtoul(line.c_str() + size_at, nullptr, 16));
        }
    }
    return sizes;
}

class WineConsole : public PtyFixture {
protected:
    void SetUp() override
    {
        PtyFixture::SetUp();
        start([this] {
            // Wine writes its trace to standard error.
            dup2(open(trace_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            setenv("WINEDEBUG", "+relay,+loaddll", 1);
            execl(PROGRAM_LOADER, PROGRAM_LOADER, PROGRAM_PATH, static_cast<char*>(nullptr));
        });
    }

    void TearDown() override
    {
        PtyFixture::TearDown();
        static_cast<void>(std::remove(trace_.c_str()));
    }

    // Wine's console draws the screen with escape sequences, blanks included,
    // so what shows is compared without either.
    [[nodiscard]] std::string visible(const std::string& text) const override
    {
        std::string shown;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
                i += 2;
                while (i < text.size() && (text[i] < 0x40 || text[i] > 0x7e)) {
                    ++i;
                }
            } else if (text[i] != ' ' && text[i] != '\r' && text[i] != '\n') {
                shown += text[i];
            }
        }
        return shown;
    }

    // Wine's console takes the terminal raw a moment after the program starts;
    // keys typed before that would be echoed and read by the terminal itself.
    [[nodiscard]] bool console_ready() const
    {
        return eventually([this] { return (settings_now().c_lflag & ICANON) == 0; });
    }

    const std::string trace_ = testing::TempDir() + "wine_console_trace." + std::to_string(getpid()) + ".txt";
};

TEST_F(WineConsole, DialogueAtTheConsoleReadsSmallBlocks)
{
    ASSERT_TRUE(shows("Wprowadz liczby z ktorych chcesz wyszukiwac"));
    ASSERT_TRUE(console_ready());
    type("4 7 0\r");
    ASSERT_TRUE(shows("Wprowadziles 2 liczbPodaj liczbe do wyszukania"));
    type("7\r");
    ASSERT_TRUE(shows("Podaj od ktorego miejsca chcesz szukac"));
    type("1\r");
    ASSERT_TRUE(shows("Podaj do ktorego miejsca chcesz szukac"));
    type("2\r");
    ASSERT_TRUE(shows("Szukana liczba znajduje sie na pozycji: 2"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(waitpid(pid_, nullptr, WNOHANG), 0) << "the pause did not wait";
    type("x");
    const int status = wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::vector<unsigned long> sizes = read_sizes(trace_);
    ASSERT_FALSE(sizes.empty()) << "no read of standard input in the trace";
    for (const unsigned long size : sizes) {
        EXPECT_LE(size, 8192UL) << "a console read asked for " << size << " bytes";
    }
}

} // namespace
