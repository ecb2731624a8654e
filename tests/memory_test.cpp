// The store's memory: about 8 bytes a number at peak, so a growing store is
// never copied and never exists twice.
#include "process_state.hpp"
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(Store, PeakMemoryIsEightBytesANumber)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer's allocator copies a growing block";
    }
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

// Writes COUNT numbers into the FIFO at PATH, "1" each but a "3" at
// position MARK, then TAIL; stops when its reader is gone. Short lines: the
// store's size is what counts, and two bytes a number are read fast.
void feed(const std::string& path, long count, long mark, const std::string& tail)
{
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) {
        return;
    }
    constexpr long per_block = 1 << 19;
    std::string block;
    for (long i = 0; i < per_block; ++i) {
        block += "1\n";
    }
    bool reader_there = true;
    const auto send = [&](const char* data, std::size_t size) {
        for (std::size_t done = 0; reader_there && done < size;) {
            const ssize_t n = write(fd, data + done, size - done);
            reader_there = n > 0;
            done += reader_there ? static_cast<std::size_t>(n) : 0;
        }
    };
    for (long first = 1; first <= count && reader_there; first += per_block) {
        const long numbers = std::min(per_block, count - first + 1);
        const bool marked = mark >= first && mark < first + numbers;
        const auto at = static_cast<std::size_t>(2 * (mark - first));
        if (marked) {
            block[at] = '3';
        }
        send(block.data(), static_cast<std::size_t>(2 * numbers));
        if (marked) {
            block[at] = '1';
        }
    }
    send(tail.data(), tail.size());
    close(fd);
}

// The program fed through a FIFO by feed(), as a pipe from another program
// would feed it, so that no list of this size is ever held in memory.
Outcome run_fed(const std::string& name, long count, long mark, const std::string& tail)
{
    const std::string path = testing::TempDir() + name + "." + std::to_string(getpid());
    if (mkfifo(path.c_str(), 0600) != 0) {
        ADD_FAILURE() << "mkfifo " << path << ": " << std::strerror(errno);
        return {};
    }
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    std::thread feeder(feed, path, count, mark, tail);
    Outcome r = run_program("", {.input_file = path, .guard_time = std::chrono::minutes(30)});
    // A writer still waiting for its reader, if the program never opened the pipe.
    const int unblock = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    feeder.join();
    close(unblock);
    static_cast<void>(std::remove(path.c_str()));
    return r;
}

// The 32-bit program's store takes what its address space can hold: 2 GiB
// for the program, Wine or Windows, and the rest, capped at 268,435,455
// numbers. 300,000,000 numbers come through a pipe; the one number 3, at
// position 200,000,000, is found there, or found nowhere if the store ended
// before it. Only the 32-bit Windows program's suites have it.
#if defined(FILL_32BIT_SPACE)
TEST(Store, FillsThe32BitAddressSpace)
{
    constexpr long fed = 300'000'000;
    constexpr long mark = 200'000'000;
    const Outcome r = run_fed("store_fill_input", fed, mark, "0\n3 1 " + std::to_string(fed) + "\n");
    ASSERT_EQ(r.exit_code, 1) << "signal " << r.signal << "\n" << r.err;
    const std::string before = "Wprowadz liczby z ktorych chcesz wyszukiwacWprowadziles ";
    ASSERT_EQ(r.out.substr(0, before.size()), before);
    const long stored = std::stol(r.out.substr(before.size()));
    RecordProperty("stored", std::to_string(stored));
    std::cout << "stored " << stored << " of " << fed << " numbers\n";
    EXPECT_GE(stored, mark);
    EXPECT_LE(stored, 268'435'455);
    const std::string expected = dialogue(stored, stored >= mark ? mark : 0);
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
    // Standard error in a Windows console's text mode.
    std::string said = memory_ran_out(stored, fed);
    said.insert(said.size() - 1, "\r");
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
}
#endif

// What is free here, in bytes, as the kernel counts it for new allocations.
std::uint64_t available_memory()
{
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);) {
        if (line.starts_with("MemAvailable:")) {
            return std::stoull(line.substr(13)) * 1024;
        }
    }
    return 0;
}

// The count says at most 2,147,483,647. One number more than that, and 52
// after it, are read and dropped, so that the answers after the zero are
// still read; the one number 3, the last that the count can name, is found.
TEST(Store, CountStopsAtItsLimitAndSaysHowManyWereDropped)
{
#if !defined(FILL_16GIB_STORE)
    GTEST_SKIP() << "the 16 GiB store is filled only where WYSZUKIWANIE_16GIB_STORE_TEST is ON, as in the all "
                    "workflow: it takes minutes";
#endif
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer's shadow of a 16 GiB store does not fit here";
    }
    if (under_loader()) {
        GTEST_SKIP() << "2,147,483,647 numbers take hours under a loader";
    }
    if (sizeof(void*) < 8) {
        GTEST_SKIP() << "a 32-bit store holds fewer numbers than the count can say";
    }
    // The 16 GiB store, the margin of a sixteenth that the store keeps, and room for the rest.
    constexpr std::uint64_t needed = std::uint64_t{18} << 30;
    if (available_memory() < needed) {
        GTEST_SKIP() << "needs 18 GiB of available memory for a 16 GiB store; "
                     << available_memory() / (std::uint64_t{1} << 20) << " MiB here";
    }
    constexpr long most = 2'147'483'647;
    constexpr long fed = most + 53;
    const Outcome r = run_fed("store_count_input", fed, most, "0\n3 1 " + std::to_string(most) + "\n");
    ASSERT_EQ(r.exit_code, 1) << "signal " << r.signal << "\n" << r.err;
    EXPECT_EQ(r.out, dialogue(most, most));
    EXPECT_EQ(r.err, "wyszukiwanie: lista ma wiecej liczb, niz program umie policzyc (zapisanych liczb: 2147483647, "
                     "pominietych: 53); wyszukiwanie obejmie tylko zapisane\n");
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
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer's shadow memory is data too";
    }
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
    // The input ended before the zero, which is said.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

} // namespace
