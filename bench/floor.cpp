// Baseline: the same job with nothing spared. read() in 1 MiB blocks into one
// buffer, std::from_chars per item, a store reserved up front as address space
// and advised as transparent huge pages, so that few of its pages fault.
// Built with PUBLIC_PARSER, the public parser of Debian's libfast-float-dev
// reads the items instead of std::from_chars.
#include <algorithm>
#include <charconv>
#ifdef PUBLIC_PARSER
#include <fast_float/fast_float.h>
#endif
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t block = std::size_t{1} << 20;
char buffer[2 * block];
std::size_t begin = 0;
std::size_t end = 0;
bool done = false;

bool refill()
{
    std::memmove(buffer, buffer + begin, end - begin);
    end -= begin;
    begin = 0;
    const ssize_t n = read(0, buffer + end, block);
    if (n <= 0) {
        done = true;
        return false;
    }
    end += static_cast<std::size_t>(n);
    return true;
}

bool next(double& value)
{
    for (;;) {
        while (begin < end && (buffer[begin] == ' ' || buffer[begin] == '\n')) {
            ++begin;
        }
        const char* stop = static_cast<const char*>(std::memchr(buffer + begin, '\n', end - begin));
        if (stop != nullptr || done) {
#ifdef PUBLIC_PARSER
            const auto [ptr, ec] = fast_float::from_chars(buffer + begin, stop != nullptr ? stop : buffer + end, value);
#else
            const auto [ptr, ec] = std::from_chars(buffer + begin, stop != nullptr ? stop : buffer + end, value);
#endif
            if (ec != std::errc{}) {
                return false;
            }
            begin = static_cast<std::size_t>(ptr - buffer);
            return true;
        }
        if (!refill() && begin == end) {
            return false;
        }
    }
}

} // namespace

int main()
{
    constexpr std::size_t most = std::size_t{1} << 31;
    auto* store = static_cast<double*>(mmap(nullptr, most * sizeof(double), PROT_READ | PROT_WRITE,
                                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    madvise(store, most * sizeof(double), MADV_HUGEPAGE);
    std::size_t count = 0;
    double x = 0;
    while (next(x) && x != 0) {
        store[count++] = x;
    }
    double answers[3] = {};
    for (double& a : answers) {
        next(a);
    }
    const auto first = static_cast<std::size_t>(std::max(answers[1], 1.0));
    const auto last = std::min(static_cast<std::size_t>(answers[2]), count);
    std::size_t found = 0;
    for (std::size_t p = first; p <= last; ++p) {
        if (store[p - 1] == answers[0]) {
            found = p;
            break;
        }
    }
    std::printf("%zu %zu\n", count, found);
}
