// The word-at-a-time reader of plain numbers against the from_chars reader
// that it stands in for, on generated items of every shape, each followed by
// every kind of end: the double compared bit for bit, and where the item ends.
// Each item sits alone in a buffer of its own exact size, so that a read past
// the end of what was read is a read past the buffer, which the sanitizers
// see; then again with more of a list after it, as nearly every item of a
// long list is read. Built with the release's flags, on each host that the
// release builds.
//
//   reader_differential [ITEMS]     default 4,000,000
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#define main program_main
#include "../src/main.cpp" // NOLINT(bugprone-suspicious-include): the program itself, main renamed
#undef main

namespace {

std::mt19937_64 chance(20261217);

std::size_t below(std::size_t n)
{
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(chance);
}

int between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(chance);
}

std::string digits(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>('0' + below(10));
    }
    return text;
}

std::string sign()
{
    return below(2) == 0 ? "-" : "";
}

// An exponent from -400 to 400, sometimes with a plus or leading zeros.
std::string exponent()
{
    const int value = between(-400, 400);
    std::string text = below(2) == 0 ? "e" : "E";
    if (value >= 0 && below(3) == 0) {
        text += '+';
    }
    if (value < 0) {
        text += '-';
    }
    text += std::string(below(4) == 0 ? below(3) : 0, '0');
    return text + std::to_string(std::abs(value));
}

// Digits with the point anywhere or nowhere, leading and trailing zeros.
std::string mantissa(int count)
{
    std::string text = digits(count);
    if (below(4) == 0) {
        text.replace(0, below(std::min<std::size_t>(6, text.size())), below(2) == 0 ? "" : "000");
    }
    if (below(4) == 0) {
        const std::size_t zeros = below(text.size() + 1);
        text.replace(text.size() - zeros, zeros, std::string(zeros, '0'));
    }
    if (text.empty()) {
        text = "0";
    }
    if (below(3) != 0) {
        text.insert(below(text.size() + 1), ".");
    }
    return text;
}

// 1 to 40 digits, an exponent or none.
std::string any_digits()
{
    return sign() + mantissa(between(1, 40)) + (below(2) == 0 ? exponent() : "");
}

// Around where a double's 53 bits and a word's 19 digits run out.
std::string boundary_digits()
{
    constexpr int counts[] = {15, 16, 17, 18, 19, 20, 21};
    const int count = counts[below(std::size(counts))];
    std::string text = below(5) == 0 ? std::string(static_cast<std::size_t>(count), '9') : digits(count);
    if (below(2) == 0) {
        text.insert(below(text.size() + 1), ".");
    }
    return sign() + text + (below(3) == 0 ? exponent() : "");
}

// A double of any bits, written as printf writes it: 1 to 17 digits,
// subnormals and the largest numbers among them.
std::string printed()
{
    double value = 0;
    do {
        value = std::bit_cast<double>(chance());
    } while (!std::isfinite(value));
    if (below(4) == 0) {
        value = std::ldexp(std::uniform_real_distribution<double>(0, 1)(chance), between(-1080, -1000));
    }
    char text[400];
    const int precision = between(1, 17);
    const int style = static_cast<int>(below(3));
    if (style == 2 && std::fabs(value) < 1e25 && std::fabs(value) > 1e-25) {
        static_cast<void>(std::snprintf(text, sizeof text, "%.*f", precision, value));
    } else {
        static_cast<void>(std::snprintf(text, sizeof text, style == 0 ? "%.*g" : "%.*e", precision, value));
    }
    return text;
}

// Exactly halfway between two doubles, where the tie goes to the even one,
// or a digit off it: an odd 54-bit number times a power of two, written
// with a point or an exponent, or with one digit more.
std::string halfway()
{
    const std::uint64_t odd = (std::uint64_t{1} << 53U) + 2 * (chance() >> 12U) + 1;
    const int power = between(-4, 12);
    std::string text;
    int point = 0;
    if (power >= 0) {
        text = std::to_string(odd);
        // 2^power as many digits as it takes, beyond a word's 19 at times.
        std::string product = text;
        for (int i = 0; i < power; ++i) {
            int carry = 0;
            for (std::size_t j = product.size(); j-- > 0;) {
                const int d = (product[j] - '0') * 2 + carry;
                product[j] = static_cast<char>('0' + d % 10);
                carry = d / 10;
            }
            if (carry > 0) {
                product.insert(0, 1, static_cast<char>('0' + carry));
            }
        }
        text = product;
    } else {
        std::uint64_t scaled = odd;
        for (int i = 0; i < -power; ++i) {
            scaled *= 5;
        }
        text = std::to_string(scaled);
        point = -power;
    }
    if (below(4) == 0) {
        text += below(2) == 0 ? "1" : "0";
    } else if (below(4) == 0) {
        text.back() = static_cast<char>(text.back() == '9' ? '8' : text.back() + 1);
    }
    while (point == 0 && text.size() > 1 && text.back() == '0' && below(2) == 0) {
        text.pop_back();
        --point;
    }
    std::string written = sign();
    if (point > 0 && static_cast<std::size_t>(point) < text.size()) {
        written += text.substr(0, text.size() - static_cast<std::size_t>(point)) + "." +
                   text.substr(text.size() - static_cast<std::size_t>(point));
    } else {
        written += text + (point == 0 ? "" : "e" + std::to_string(-point));
    }
    return written;
}

// Items that end or break the grammar, each with each end.
constexpr std::string_view edges[] = {
    "2.2250738585072011e-308",
    "2.2250738585072014e-308",
    "2.225073858507201e-308",
    "4.9406564584124654e-324",
    "2.4703282292062327e-324",
    "2.4703282292062328e-324",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "179769313486231580793728971405301e275",
    "1e308",
    "1e309",
    "1e-307",
    "1e-308",
    "1e-324",
    "1e-400",
    "9007199254740993",
    "9007199254740992",
    "9007199254740995",
    "18446744073709551615",
    "18446744073709551616",
    "9999999999999999999",
    "10000000000000000000",
    "1844674407370955161.5",
    "0.1",
    "1",
    "-1",
    "0",
    "-0",
    "0.000",
    "0e999",
    "-0.0e-5",
    "123456789012345678",
    "1.e5",
    ".5",
    "5.",
    "-.5",
    ".",
    "-",
    "-.",
    "1e",
    "1e+",
    "1e-",
    "1E+5",
    "1e+05",
    "1e0005",
    "00000000000000000000001",
    "0.00000000000000000000001e23",
    "1e99999999999999999999",
    "1e-99999999999999999999",
    "0.0000000000000000000000000000000000000000000000001e-290",
    "+1",
    "--1",
    "-+1",
    "1..2",
    "1.2.3",
    "1e5e5",
    "1e5.5",
    "0x10",
    "0x1p3",
    "inf",
    "nan",
    "-inf",
    "1,5",
    "1_000",
    "\xef\xbb\xbf\x31",
    "12345678",
    "123456789",
    "1234567.8",
    "-12345678.",
    ".12345678",
    "1234567812345678",
    "12345678123456781234567812345678",
    "7.3177701707893310e+15",
    "2.9802322387695312e-8",
    "8.988465674311579e307",
    "4.4501477170144023e-308",
    "0.5e1",
    "1.00000000000000011102230246251565404236316680908203125",
    "1.00000000000000011102230246251565404236316680908203124",
    "5e-324",
    "3e-324",
    "2e-324",
};

// What follows an item: each kind of white space, then more of a list; the
// end of what was read; a byte that is no part of a number.
constexpr std::string_view ends[] = {"space",     "tab",    "newline",     "vertical tab",
                                     "form feed", "return", "end of read", "bad tail"};

std::string end_of(std::size_t kind)
{
    constexpr std::string_view white = " \t\n\v\f\r";
    constexpr std::string_view bad[] = {"x", ",", ";",    ":",    "/", ".",  "e",  "E", "+",
                                        "-", "_", "\x80", "\xff", "#", "e+", "E-", "\0"};
    constexpr std::string_view more = "0123456789.-e \n";
    std::string text;
    if (kind < white.size()) {
        text = white[kind];
    } else if (kind == white.size() + 1) {
        text = bad[below(std::size(bad))];
        if (text.empty()) {
            text.assign(1, '\0');
        }
    } else {
        return text;
    }
    for (std::size_t n = below(24); n > 0; --n) {
        text += more[below(more.size())];
    }
    return text;
}

std::string shown(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            char escaped[8];
            static_cast<void>(std::snprintf(escaped, sizeof escaped, "\\x%02x", byte));
            out += escaped;
        }
    }
    return out;
}

// Both readers on the text: whether they agree.
bool agree_on(std::string_view text, std::uint64_t& read)
{
    double expected = 0;
    double got = 0;
    const std::size_t expected_end = dlugosc_prostej_liczby(text, expected);
    const std::size_t got_end = dlugosc_prostej_liczby_szybko(text, got);
    const bool same = expected_end == got_end && (expected_end == 0 || std::bit_cast<std::uint64_t>(expected) ==
                                                                           std::bit_cast<std::uint64_t>(got));
    read += expected_end > 0 ? 1 : 0;
    if (!same) {
        std::printf("differ on \"%s\": from_chars %zu %a, the reader %zu %a\n", shown(text).c_str(), expected_end,
                    expected, got_end, got);
    }
    return same;
}

// The item with the end, alone in its buffer, then with as much of a list
// after it as the reader reads ahead in words, where the words can be read:
// whether the readers agree on both.
bool agree(const std::string& item, const std::string& end, std::uint64_t& read)
{
    const std::string list = item + end + std::string(1, "\n 0123456789"[below(12)]) + "1\n-2.5\n3.75e1\n-0.001\n7\n";
    const std::size_t length = item.size() + end.size();
    const auto alone = std::make_unique<char[]>(length);
    std::memcpy(alone.get(), list.data(), length);
    const auto buffer = std::make_unique<char[]>(list.size());
    std::memcpy(buffer.get(), list.data(), list.size());
    std::uint64_t ignored = 0;
    return agree_on({alone.get(), length}, read) && agree_on({buffer.get(), list.size()}, ignored);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::uint64_t items = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 4000000;
    using Shape = std::string (*)();
    constexpr std::pair<const char*, Shape> shapes[] = {
        {"1 to 40 digits, point and exponent anywhere", any_digits},
        {"15 to 21 digits", boundary_digits},
        {"any double as printf writes it", printed},
        {"halfway between doubles, or a digit off", halfway},
    };
    std::uint64_t differ = 0;
    std::printf("%-45s %10s %10s\n", "shape", "items", "numbers");
    for (const auto& [name, make] : shapes) {
        std::uint64_t read = 0;
        const std::uint64_t count = items / std::size(shapes);
        for (std::uint64_t i = 0; i < count && differ < 20; ++i) {
            differ += agree(make(), end_of(below(std::size(ends))), read) ? 0 : 1;
        }
        std::printf("%-45s %10" PRIu64 " %10" PRIu64 "\n", name, count, read);
    }
    std::uint64_t read = 0;
    for (const std::string_view edge : edges) {
        for (std::size_t end = 0; end < std::size(ends); ++end) {
            for (int i = 0; i < 16; ++i) {
                differ += agree(std::string(edge), end_of(end), read) ? 0 : 1;
            }
        }
    }
    std::printf("%-45s %10zu %10" PRIu64 "\n", "edges of range and grammar, each end",
                std::size(edges) * 16 * std::size(ends), read);
    std::printf("each item ends in one of:");
    for (const std::string_view end : ends) {
        std::printf(" %.*s;", static_cast<int>(end.size()), end.data());
    }
    std::printf("\n%s\n", differ == 0 ? "no item where they differ" : "the readers differ");
    return differ == 0 ? 0 : 1;
}
