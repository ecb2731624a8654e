// The store's memory: about 8 bytes a number at peak, so a growing store is
// never copied and never exists twice.
#include "run.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

TEST(Store, PeakMemoryIsEightBytesANumber)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator copies a growing block";
#endif
    constexpr long fed = 20'000'000;
    const std::string path = testing::TempDir() + "store_peak_input.txt";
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

} // namespace
