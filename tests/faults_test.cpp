// Faults from outside: memory refused, output that cannot be written.
#include "run.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The numbers 1 to n, one per line, then the closing zero and three answers.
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

// How many numbers the dialogue says were stored; -1 when it says no count.
long stored_count(const Outcome& r)
{
    const std::string before = "Wprowadz liczby z ktorych chcesz wyszukiwacWprowadziles ";
    if (r.out.compare(0, before.size(), before) != 0 || r.out.size() == before.size()) {
        return -1;
    }
    return std::stol(r.out.substr(before.size()));
}

TEST(Faults, MemoryRefusedKeepsWhatWasStoredAndReadsTheAnswers)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    // 64 MiB of address space holds at most 8,388,608 numbers, so 10 million
    // cannot all be stored; 777 is stored long before the space runs out.
    constexpr long fed = 10'000'000;
    const Outcome r = run_program(numbers_then(fed, "777 1 " + std::to_string(fed)), {.address_space = 64UL << 20});
    ASSERT_EQ(r.exit_code, 0) << "signal " << r.signal;
    EXPECT_EQ(r.err, "");
    const long stored = stored_count(r);
    EXPECT_GT(stored, 777);
    EXPECT_LT(stored, fed);
    EXPECT_EQ(r.out, dialogue(stored, 777));
}

TEST(Faults, ItemTooLongForMemoryIsUnreadable)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    // One item of 48 Mi digits, the number 1, cannot be held whole in 64 MiB
    // beside the program's own: it is unreadable, not read in part as a 0 that
    // would close the list, and its line goes with it.
    const std::string item = std::string(48UL << 20, '0') + "1";
    const Outcome r = run_program("5 " + item + " 9 9 9\n5 1 1", {.address_space = 64UL << 20});
    ASSERT_EQ(r.exit_code, 0) << "signal " << r.signal;
    EXPECT_EQ(r.out, dialogue(1, 1));
    EXPECT_EQ(r.err, "");
}

// How much an address space that cannot take the whole store still holds: all
// of a list that fits, and most of the space when the list does not.
struct Space {
    const char* name;
    rlim_t address_space;
    long fed;
    long at_least;          // numbers stored natively
    long at_least_emulated; // under an emulator, whose guest space holds the emulator's own maps too
};

void PrintTo(const Space& s, std::ostream* os)
{
    *os << s.name;
}

class AddressSpace : public testing::TestWithParam<Space> {};

TEST_P(AddressSpace, StoresWhatFitsAndFindsTheLastStored)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    const Space& s = GetParam();
    // The numbers are 1 to fed, so the last one stored is its own count.
    const std::string list = numbers_then(s.fed, "");
    Outcome r = run_program(list + "1 1 1", {.address_space = s.address_space});
    ASSERT_EQ(r.exit_code, 0) << "signal " << r.signal;
    const long stored = stored_count(r);
    ASSERT_GE(stored, 0) << r.out;
    EXPECT_GE(stored, under_emulator() ? s.at_least_emulated : s.at_least);
    r = run_program(list + std::to_string(stored) + " 1 " + std::to_string(s.fed), {.address_space = s.address_space});
    EXPECT_EQ(r.exit_code, 0) << "signal " << r.signal;
    EXPECT_EQ(r.out, dialogue(stored, stored));
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Limits, AddressSpace,
                         testing::Values(
                             // Too small to reserve the whole store up front, large enough for the
                             // list: every number is stored, on every build.
                             Space{"list_fits_in_1_gib", 1UL << 30, 10'000'000, 10'000'000, 10'000'000},
                             // 8 Mi slots would fill the whole space, so doubling from 4,096 slots
                             // stops at 4 Mi (4,194,304) at best. Natively, smaller steps fill at
                             // least three quarters of the space (6 million). Under an emulator the
                             // guest's stack and the emulator's maps take a share, and a block that
                             // must move needs room for itself twice: doubling alone stopped at
                             // 2 Mi (2,097,152) there, so a store filled by smaller steps, or
                             // reserved to fit the space, must pass it.
                             Space{"list_overflows_64_mib", 64UL << 20, 10'000'000, 6'000'000, 2'500'000}),
                         [](const testing::TestParamInfo<Space>& p) { return std::string(p.param.name); });

// 256 MiB: what a small container, a CI runner or a systemd unit's MemoryMax=
// gives. It holds at most 33,554,432 numbers.
constexpr rlim_t quarter_gib = 256UL << 20;
constexpr long slots_in_quarter_gib = static_cast<long>(quarter_gib / sizeof(double));

TEST(Faults, DataLimitRefusesStepsAndTheAnswersAreRead)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's own memory counts against the limit";
#endif
    if (under_emulator()) {
        GTEST_SKIP() << "the emulator's own memory counts against the limit";
    }
    // More than the limit holds.
    constexpr long fed = 40'000'000;
    const Outcome r = run_program(numbers_then(fed, "777 1 " + std::to_string(fed)), {.data = quarter_gib});
    ASSERT_EQ(r.exit_code, 0) << "signal " << r.signal;
    const long stored = stored_count(r);
    // Most of the limit: three quarters of what it holds, the rest being the
    // program's other memory and the steps refused at the end.
    EXPECT_GE(stored, slots_in_quarter_gib * 3 / 4);
    EXPECT_LT(stored, slots_in_quarter_gib);
    EXPECT_EQ(r.out, dialogue(stored, 777));
    EXPECT_EQ(r.err, "");
}

// A memory cgroup below the one this test runs in, made for one test and
// removed after it; the test is skipped where none can be made.
class MemoryCgroup : public testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream own("/proc/self/cgroup");
        std::string v1;
        std::string v2;
        for (std::string line; std::getline(own, line);) {
            if (line.starts_with("0::")) {
                v2 = line.substr(3);
            } else if (const std::size_t at = line.find(":memory:"); at != std::string::npos) {
                v1 = line.substr(at + 8);
            }
        }
        v1_ = !v1.empty();
        const std::string parent = v1_ ? "/sys/fs/cgroup/memory" + v1 : "/sys/fs/cgroup" + v2;
        if (!v1_) {
            std::ifstream controllers(parent + "/cgroup.subtree_control");
            const std::string enabled((std::istreambuf_iterator<char>(controllers)), std::istreambuf_iterator<char>());
            if (enabled.find("memory") == std::string::npos) {
                GTEST_SKIP() << "no memory controller for the cgroups below " << parent;
            }
        }
        const std::string dir =
            parent + (parent.ends_with('/') ? "" : "/") + "wyszukiwanie-test-" + std::to_string(getpid());
        if (mkdir(dir.c_str(), 0755) != 0) {
            GTEST_SKIP() << "cannot make a cgroup in " << parent << ": " << std::strerror(errno);
        }
        dir_ = dir;
        if (!write_file(v1_ ? "memory.limit_in_bytes" : "memory.max", std::to_string(quarter_gib))) {
            GTEST_SKIP() << "cannot set the memory limit of " << dir_;
        }
        // Swap would let the group go past its limit instead of holding it.
        static_cast<void>(write_file("memory.swap.max", "0"));
    }

    void TearDown() override
    {
        // The group goes once its last process is gone, which can take a moment.
        for (int i = 0; !dir_.empty() && rmdir(dir_.c_str()) != 0 && errno == EBUSY && i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    bool write_file(const std::string& name, const std::string& value) const
    {
        std::ofstream file(dir_ + "/" + name);
        file << value << std::flush;
        return file.good();
    }

    bool v1_ = false;
    std::string dir_;
};

TEST_F(MemoryCgroup, StoresWhatFitsAndIsNeverKilled)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory counts against the limit";
#endif
    constexpr long fed = 60'000'000;
    constexpr long sought = 16'000'000;
    const Outcome r =
        run_program(numbers_then(fed, std::to_string(sought) + " 1 " + std::to_string(fed)), {.cgroup = dir_});
    ASSERT_EQ(r.signal, 0) << "killed";
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const long stored = stored_count(r);
    // At least half of what the limit holds, and never more than all of it.
    EXPECT_GE(stored, sought);
    EXPECT_LE(stored, slots_in_quarter_gib);
    EXPECT_EQ(r.out, dialogue(stored, sought));
}

TEST(Faults, OutputThatCannotBeWritten)
{
    for (const Stdout to : {Stdout::dev_full, Stdout::closed, Stdout::reader_gone}) {
        const Outcome r = run_program("4 7 0 7 1 2", {.stdout_to = to});
        EXPECT_FALSE(r.hung);
        EXPECT_EQ(r.exit_code, 0) << "signal " << r.signal;
        EXPECT_EQ(r.err, "");
    }
}

} // namespace
