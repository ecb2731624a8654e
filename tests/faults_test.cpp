// Faults from outside: memory refused, output that cannot be written.
#include "run.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

TEST(Faults, MemoryRefusedKeepsWhatWasStoredAndReadsTheAnswers)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    // 64 MiB of address space holds far fewer than 10 million numbers.
    constexpr long fed = 10'000'000;
    const Outcome r = run_program(numbers_then(fed, "777 1 " + std::to_string(fed)), {.address_space = 64UL << 20});
    ASSERT_EQ(r.exit_code, 0) << "signal " << r.signal;
    EXPECT_EQ(r.err, "");
    const std::string before = "Wprowadz liczby z ktorych chcesz wyszukiwacWprowadziles ";
    ASSERT_EQ(r.out.substr(0, before.size()), before);
    const long stored = std::stol(r.out.substr(before.size()));
    EXPECT_GT(stored, 777);
    EXPECT_LT(stored, fed);
    EXPECT_EQ(r.out, dialogue(stored, 777));
}

// How much an address space that cannot take the whole store still holds: all
// of a list that fits, and most of the space when the list does not.
struct Space {
    const char* name;
    rlim_t address_space;
    long fed;
    long at_least;          // numbers stored
    long at_least_emulated; // under an emulator, which moves a growing block to a hole apart from the old one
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
    const std::string before = "Wprowadz liczby z ktorych chcesz wyszukiwacWprowadziles ";
    Outcome r = run_program(list + "1 1 1", {.address_space = s.address_space});
    ASSERT_EQ(r.exit_code, 0) << "signal " << r.signal;
    ASSERT_EQ(r.out.substr(0, before.size()), before);
    const long stored = std::stol(r.out.substr(before.size()));
    EXPECT_GE(stored, under_emulator() ? s.at_least_emulated : s.at_least);
    r = run_program(list + std::to_string(stored) + " 1 " + std::to_string(s.fed), {.address_space = s.address_space});
    EXPECT_EQ(r.exit_code, 0) << "signal " << r.signal;
    EXPECT_EQ(r.out, dialogue(stored, stored));
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Limits, AddressSpace,
                         testing::Values(
                             // Too small to reserve the whole store up front, large enough for the list.
                             Space{"list_fits_in_1_gib", 1UL << 30, 10'000'000, 10'000'000, 10'000'000},
                             // 8 Mi slots at most: doubling alone stops at 4 Mi; smaller steps fill
                             // at least three quarters of the space.
                             Space{"list_overflows_64_mib", 64UL << 20, 10'000'000, 6'000'000, 2'000'000}),
                         [](const testing::TestParamInfo<Space>& p) { return std::string(p.param.name); });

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
