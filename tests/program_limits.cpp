// The most numbers the store takes, as src/main.cpp works it out, with the
// pointer differences of a 64-bit host and of a 32-bit one: the program's own
// constant, compiled here twice (once with PTRDIFF_MAX_OF 32).
#include <cstdint>
#include <iostream>

#undef PTRDIFF_MAX
#if PTRDIFF_MAX_OF == 32
#define PTRDIFF_MAX INT32_MAX
#define most_numbers most_numbers_32
#define main program_main_32
#else
#define PTRDIFF_MAX INT64_MAX
#define most_numbers most_numbers_64
#define main program_main_64
#endif

#include "../src/main.cpp" // NOLINT(bugprone-suspicious-include): the program itself, main renamed
#undef main

std::int32_t most_numbers()
{
    return najwiecej;
}

#if PTRDIFF_MAX_OF != 32
std::int32_t most_numbers_32();

int main()
{
    std::cout << most_numbers_64() << ' ' << most_numbers_32() << '\n';
}
#endif
