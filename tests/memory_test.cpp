// The store's memory: about 8 bytes a number at peak, so a growing store is
// never copied and never exists twice.
#include "process_state.hpp"
#include "run.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(Store, PeakMemoryIsEightBytesANumber)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator copies a growing block";
#endif
    constexpr long fed = 20'000'000;
    const std::string path = testing::TempDir() + "store_peak_input." + std::to_string(getpid()) + ".txt";
    {
        std::ofstream input(path);
        for (long i = 1; i <= fed; ++i) {
            input << i << '\n';
        }
        input << "0\n" << fed << " 1 " << fed << '\n';
    }
    const Outcome empty = run_program("0 1 1 1");
    const Outcome r = run_program("", {.input_file = path});
    static_cast<void>(std::remove(path.c_str()));
    ASSERT_EQ(r.exit_code, 0) << "signal " << r.signal << "\n" << r.err;
    EXPECT_EQ(r.out.substr(0, dialogue(fed, fed).size()), dialogue(fed, fed));
    const double per_number = static_cast<double>(r.peak_kib - empty.peak_kib) * 1024 / fed;
    RecordProperty("bytes_per_number", std::to_string(per_number));
    EXPECT_LE(per_number, 1.15 * 8) << "peak " << r.peak_kib << " KiB, empty run " << empty.peak_kib << " KiB";
}

// What a process counts as its data size, in KiB; -1 when unknown.
long data_kib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmData:")) {
            return std::stol(line.substr(7));
        }
    }
    return -1;
}

// A run that has one number and waits for more has taken no memory for the
// numbers that may never come: a host with strict overcommit charges every
// run its data size.
TEST(Store, WaitingRunHoldsLittleData)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory is data too";
#endif
    if (under_loader()) {
        GTEST_SKIP() << "the loader's data size is not the program's";
    }
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0) << "fork: " << std::strerror(errno);
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        close(in[1]);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execl(PROGRAM_PATH, PROGRAM_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    ASSERT_EQ(write(in[1], "5\n", 2), 2);
    // Stored and waiting: nothing is left in the pipe and the program sleeps.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int unread = 1;
    while ((ioctl(in[1], FIONREAD, &unread) != 0 || unread > 0 || process_state(pid) != 'S') &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long data = data_kib(pid);
    close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(unread, 0) << "the program did not read its input";
    EXPECT_GT(data, 0);
    EXPECT_LT(data, 64L << 10) << "KiB of data while waiting for the second number";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
