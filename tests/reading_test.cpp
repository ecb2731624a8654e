// Numbers read by the program against std::istringstream >> double: random
// spellings, items thousands of characters long, and enough input that items
// straddle the reads that fill the program's buffer.
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The value that std::istringstream reads from the whole item, or nothing
// when it does not read the whole item as a usable non-zero number.
bool reference_value(const std::string& item, double& value)
{
    std::istringstream in(item);
    in >> value;
    return !in.fail() && in.peek() == std::char_traits<char>::eof() && value != 0;
}

std::string spelling(std::mt19937& random, std::int64_t whole)
{
    const std::string sign = whole < 0 ? "-" : (random() % 4 == 0 ? "+" : "");
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    const auto len = static_cast<int>(digits.size());
    const std::string below = std::to_string((whole < 0 ? -whole : whole) - 1);
    switch (random() % 12) {
    case 0:
        return sign + digits;
    case 1:
        return sign + digits + ".";
    case 2:
        return sign + "000" + digits + ".000";
    case 3: // d.ddd e(n-1)
        return sign + digits.substr(0, 1) + "." + digits.substr(1) + (random() % 2 ? "e" : "E+") +
               std::to_string(len - 1);
    case 4:
        return sign + digits + "000e-3";
    case 5:
        return sign + "0." + std::string(random() % 40, '0') + digits + "e" + std::to_string(len);
    case 6: // thousands of characters, rounding to the whole number
        return sign + digits + "." + std::string(2000 + random() % 3000, '0') + "1";
    case 7:
        return sign + "0." + std::string(3000, '0') + digits + "e" + std::to_string(3000 + len);
    case 8: // just below, by less than half a unit in the last place for large values
        return sign + below + ".9999999" + std::to_string(random() % 10);
    case 9:
        return sign + below + "." + std::string(25, '9');
    case 10: // not whole
        return sign + digits + ".5";
    default:
        return sign + digits + ".00000" + std::to_string(1 + random() % 9);
    }
}

// The program's output without the command processor's pause that follows
// it under Wine.
std::string program_output(const Outcome& r, const std::string& expected)
{
    return under_wine() ? r.out.substr(0, expected.size()) : r.out;
}

const char* separator(std::mt19937& random)
{
    static const char* const separators[] = {" ", "\n", "\t", "\r\n", "  \n\t", "\v", "\f"};
    return separators[random() % std::size(separators)];
}

TEST(Reading, StoresWhatStringStreamsRead)
{
    std::mt19937 random(1215);
    const std::int64_t pool[] = {1, 2, 7, 10, 99, 12345, -3, -100000, 2147483647, 2147483646, -2147483647, 1048576};
    std::vector<double> stored;
    std::string list;
    while (list.size() < 6'000'000) {
        const std::string item = spelling(random, pool[random() % std::size(pool)]);
        double value = 0;
        if (reference_value(item, value)) {
            stored.push_back(value);
            list += item;
            list += separator(random);
        }
    }
    const auto count = static_cast<long>(stored.size());
    for (int probe = 0; probe < 24; ++probe) {
        const auto first = static_cast<long>(1 + random() % stored.size());
        const long last = first + static_cast<long>(random() % 4);
        const double at = stored[static_cast<std::size_t>(first - 1)];
        const auto sought = static_cast<long>(at);
        long expected = 0;
        for (long p = first; p <= std::min(last, count); ++p) {
            if (stored[static_cast<std::size_t>(p - 1)] == static_cast<double>(sought)) {
                expected = p;
                break;
            }
        }
        const Outcome r = run_program(list + "0 " + std::to_string(sought) + " " + std::to_string(first) + " " +
                                      std::to_string(last));
        const std::string shown = dialogue(count, expected);
        ASSERT_EQ(program_output(r, shown), shown) << "probe at position " << first;
    }
}

// A parent may hand over standard input non-blocking (they share the open
// pipe): while the writer pauses, the program must wait, not take the lack of
// data for the end of input.
TEST(Reading, NonBlockingInputInPieces)
{
    const std::string input = "4 7.5 -2 7\n0\n7\n1\n4\n";
    for (const std::size_t piece : {std::size_t{3}, std::size_t{7}}) {
        const Outcome r = run_program(input, {.nonblocking_input = true, .piece = piece, .gap_ms = 300});
        const std::string shown = dialogue(4, 4);
        EXPECT_EQ(program_output(r, shown), shown) << "pieces of " << piece << " bytes";
        EXPECT_EQ(r.exit_code, 0) << r.err;
        if (!under_wine()) {
            EXPECT_EQ(r.err, "");
        }
    }
}

} // namespace
