// Times, per item, the program's word-at-a-time reader of plain numbers
// against std::from_chars and against the public parser of Debian's
// libfast-float-dev, over one buffer in memory of gen.cpp's mix: each pass
// skips the white space before an item, reads it and stores it, as the
// program's bulk read does. The readers take turns, pass after pass, so that
// the machine's load falls on all of them alike, and each pass is timed in
// processor time, which another process's turn on the core does not count;
// the table gives the fastest and the median pass of each, and the ratios.
//
//   reader INPUT [PASSES]      INPUT as gen.cpp writes it, one number a line;
//                              default 15 passes
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fast_float/fast_float.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#define main program_main
#include "../src/main.cpp" // NOLINT(bugprone-suspicious-include): the program itself, main renamed
#undef main

namespace {

bool white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One pass: the count numbers before the closing zero into out, as the
// program's bulk read stores them; the numbers read. Flattened, so that each
// reader is inlined here as the program's one call of its reader is inlined
// into its bulk read (here the program's reader has two callers, which GCC
// would not inline); std::from_chars lives in the shared library either way.
template <typename Read>
[[gnu::flatten]] std::size_t pass(const std::string& text, std::size_t count, std::vector<double>& out, Read read)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t n = 0;
    while (n < count) {
        while (p != end && white(*p)) {
            ++p;
        }
        const std::size_t length = read(p, end, out[n]);
        if (length == 0) {
            break;
        }
        ++n;
        p += length;
    }
    return n;
}

// A pass of the reader kind k, each its own instance of pass, so that the
// reader is inlined into it as into the program's bulk read.
std::size_t pass_of(std::size_t k, const std::string& text, std::size_t count, std::vector<double>& out)
{
    switch (k) {
    case 0:
        return pass(text, count, out, [](const char* p, const char* end, double& value) {
            return dlugosc_prostej_liczby_szybko({p, static_cast<std::size_t>(end - p)}, value);
        });
    case 1:
        return pass(text, count, out, [](const char* p, const char* end, double& value) {
            const auto [stop, error] = std::from_chars(p, end, value);
            return error == std::errc{} ? static_cast<std::size_t>(stop - p) : 0;
        });
    default:
        return pass(text, count, out, [](const char* p, const char* end, double& value) {
            const auto [stop, error] = fast_float::from_chars(p, end, value);
            return error == std::errc{} ? static_cast<std::size_t>(stop - p) : 0;
        });
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: reader INPUT [PASSES]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const int passes = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 15;
    const char* const names[] = {"reader", "from_chars", "public parser"};
    constexpr std::size_t kinds = std::size(names);
    std::vector<std::vector<double>> out(kinds, std::vector<double>(text.size() / 2 + 1));
    std::vector<std::vector<double>> times(kinds);
    // The numbers before the closing zero, which every reader reads alike.
    std::size_t items = 0;
    for (const char* p = text.data(); p < text.data() + text.size() && std::strtod(p, nullptr) != 0; ++items) {
        p = std::strchr(p, '\n') + 1;
    }
    for (int r = 0; r < passes; ++r) {
        for (std::size_t k = 0; k < kinds; ++k) {
            const std::clock_t start = std::clock();
            const std::size_t n = pass_of(k, text, items, out[k]);
            const std::clock_t stop = std::clock();
            if (n != items) {
                std::fprintf(stderr, "%s stopped at number %zu of %zu\n", names[k], n + 1, items);
                return 1;
            }
            times[k].push_back(static_cast<double>(stop - start) * 1e9 / CLOCKS_PER_SEC / static_cast<double>(n));
        }
    }
    for (std::size_t k = 1; k < kinds; ++k) {
        if (std::memcmp(out[0].data(), out[k].data(), items * sizeof(double)) != 0) {
            std::fprintf(stderr, "%s read other numbers than the reader\n", names[k]);
            return 1;
        }
    }
    std::printf("%zu items, %d passes each, interleaved\n", items, passes);
    std::printf("%-14s %12s %12s\n", "", "fastest ns", "median ns");
    double fastest[kinds];
    double median[kinds];
    for (std::size_t k = 0; k < kinds; ++k) {
        std::sort(times[k].begin(), times[k].end());
        fastest[k] = times[k].front();
        median[k] = times[k][times[k].size() / 2];
        std::printf("%-14s %12.2f %12.2f\n", names[k], fastest[k], median[k]);
    }
    std::printf("reader / from_chars:    %.3f fastest, %.3f median (target <= 0.65)\n", fastest[0] / fastest[1],
                median[0] / median[1]);
    std::printf("reader / public parser: %.3f fastest, %.3f median (target < 1)\n", fastest[0] / fastest[2],
                median[0] / median[2]);
}
