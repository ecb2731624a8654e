// Writes the benchmark's input: N numbers one per line, the sought number only
// at the last position, then the closing zero and the three answers.
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv)
{
    const long n = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 5000000;
    constexpr long sought = 123457;
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<long> whole(-100000, 100000);
    std::uniform_int_distribution<long> thousandths(-10000000, 10000000);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    for (long i = 1; i < n; ++i) {
        const int k = kind(random);
        if (k < 3) {
            long v = 0;
            while (v == 0) {
                v = whole(random);
            }
            std::printf("%ld\n", v);
        } else if (k < 7) {
            long v = 0;
            while (v == 0) {
                v = thousandths(random);
            }
            std::printf("%s%ld.%03ld\n", v < 0 ? "-" : "", std::labs(v) / 1000, std::labs(v) % 1000);
        } else {
            double v = 0;
            while (v == 0 || v == sought) {
                v = wide(random);
            }
            std::printf("%.17g\n", v);
        }
    }
    std::printf("%ld\n0\n%ld\n1\n%ld\n", sought, sought, n);
}
