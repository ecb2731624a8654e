// Faults from outside: memory refused, output that cannot be written.
#include "run.hpp"

#include <gtest/gtest.h>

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
