// The whole dialogue, end to end, as one table: the input, the exact bytes on
// standard output, the lines on standard error and the exit status.
#include "case_name.hpp"
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

// Standard output holds no dialogue, only what an argument asks for.
constexpr long no_dialogue = -1;
// However many a memory limit let the store take, fewer than were given;
// "{stored}" and "{dropped}" in the expected lines stand for the figures.
constexpr long what_fits = -2;
// The exit status of a run without arguments: 0 exactly when nothing was
// said on standard error, 1 when anything was.
constexpr int by_rule = -1;

struct Case {
    const char* name;
    std::string input;
    long count;    // what the dialogue says was stored
    long position; // where it says the number is; 0: not found
    // Standard error's lines, each after "wyszukiwanie: "; a line ending in
    // '*' only begins so.
    std::vector<std::string> err{};
    int status = by_rule;
    Stdout to = Stdout::pipe;
    std::vector<std::string> args{};
    rlim_t address_space = RLIM_INFINITY;
    long numbers_first = 0; // the numbers 1 to this and a zero come before the input
    Stdin from = Stdin::pipe;
    std::string locale{};
    std::size_t piece = 0;  // the input written in pieces of this many bytes
    bool from_file = false; // the input a file, which a read takes a whole buffer of
    bool sigpipe_blocked = false;
};

const std::string sought = "Podaj liczbe do wyszukania";
const std::string first = "Podaj od ktorego miejsca chcesz szukac";
const std::string last = "Podaj do ktorego miejsca chcesz szukac";

std::string missing(const std::string& question)
{
    return "brak odpowiedzi na \"" + question + "\" (koniec wejscia); przyjeto 0";
}

std::string not_whole(const std::string& answer, const std::string& question)
{
    return "odpowiedz \"" + answer + "\" na \"" + question + "\" nie jest liczba calkowita; przyjeto 0";
}

// The rest of an answer, left for the next question, is no whole number.
std::string rest_not_whole(const std::string& answer, const std::string& question, long taken, const std::string& rest,
                           const std::string& next)
{
    return "odpowiedz \"" + answer + "\" na \"" + question + "\": przyjeto " + std::to_string(taken) + "; reszta \"" +
           rest + "\" na \"" + next + "\" nie jest liczba calkowita; przyjeto 0";
}

std::string out_of_int_range(const std::string& answer, const std::string& question)
{
    return "odpowiedz \"" + answer + "\" na \"" + question +
           "\" jest poza zakresem od -2147483648 do 2147483647; przyjeto 0";
}

std::string ends_list(const std::string& item, const std::string& why, long stored)
{
    return "element \"" + item + "\"" + why + " i konczy liste (zapisanych liczb: " + std::to_string(stored) +
           "); reszta wiersza zostala pominieta";
}

std::string unreadable(const std::string& item, long stored)
{
    return ends_list(item, " nie jest liczba", stored);
}

// The rest of an item whose front was a number: the number is stored.
std::string unreadable_rest(const std::string& rest, const std::string& whole, long stored)
{
    return ends_list(rest, " w \"" + whole + "\" nie jest liczba", stored);
}

std::string beyond_double(const std::string& item, long stored)
{
    return ends_list(item, " to liczba zbyt duza lub zbyt bliska zeru, by ja zapamietac,", stored);
}

std::string starts_beyond_double(const std::string& item, long stored)
{
    return ends_list(item, " zaczyna sie od liczby zbyt duzej lub zbyt bliskiej zeru, by ja zapamietac,", stored);
}

const std::string fraction_hint = "; ulamek pisze sie z kropka: ";
const std::string separator_hint = "; liczby oddziela sie odstepem lub koncem wiersza, nie przecinkiem";
const std::string thousands_hint = "; program nie obsluguje separatora tysiecy, napisz: ";
const std::string blank_thousands_hint = "; program nie obsluguje odstepu jako separatora tysiecy, napisz: ";
const std::string utf16_hint = "; wejscie wyglada na UTF-16 bez znacznika kolejnosci bajtow: zapisz plik jako UTF-8 "
                               "albo jako UTF-16 ze znacznikiem";

std::string input_ended(long stored)
{
    return "wejscie skonczylo sie przed zerem, ktore konczy liste (zapisanych liczb: " + std::to_string(stored) + ")";
}

// The lines of a run whose input ended before any answer came.
std::vector<std::string> then_no_answers(std::vector<std::string> lines)
{
    lines.insert(lines.end(), {missing(sought), missing(first), missing(last)});
    return lines;
}

std::string unwritable(const std::string& why)
{
    return "blad zapisu na standardowe wyjscie: " + why;
}

std::string unreadable_input(const std::string& why)
{
    return "blad odczytu standardowego wejscia: " + why;
}

// The system's reason as the program says it on POSIX; Wine gives its C
// run-time other errors for these inputs, so there any reason will do.
std::string posix_reason(const std::string& why)
{
    return under_wine() ? "*" : why;
}

// The answers after a read error.
std::vector<std::string> then_read_error(const std::string& why)
{
    std::vector<std::string> lines{unreadable_input(why)};
    for (const std::string& question : {sought, first, last}) {
        lines.push_back("brak odpowiedzi na \"" + question + "\" (blad odczytu); przyjeto 0");
    }
    return lines;
}

const std::string how_to_give_a_file =
    "liczby czyta sie ze standardowego wejscia, np. wyszukiwanie < plik.txt; opis: wyszukiwanie --help";

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string without_cr(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    if (const std::size_t at = text.find(what); at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
    return text;
}

class Dialogue : public testing::TestWithParam<Case> {};

TEST_P(Dialogue, WritesExactlyTheDialogue)
{
    const Case& c = GetParam();
    if (under_address_sanitizer() && c.address_space != RLIM_INFINITY) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    if (!c.locale.empty() && under_wine()) {
        GTEST_SKIP() << "a Windows program takes its character set from the console, not from the locale";
    }
    if (c.address_space != RLIM_INFINITY && under_wine()) {
        GTEST_SKIP() << "Wine itself needs more address space than the limit allows";
    }
    if (c.address_space != RLIM_INFINITY && under_emulator() &&
        run_program("", {.address_space = c.address_space, .args = {"--version"}}).exit_code != 0) {
        GTEST_SKIP() << PROGRAM_LOADER << " cannot run the program under this limit on its address space";
    }
    RunOptions options{.stdout_to = c.to,
                       .stdin_from = c.from,
                       .locale = c.locale,
                       .sigpipe_blocked = c.sigpipe_blocked,
                       .address_space = c.address_space,
                       .args = c.args,
                       .piece = c.piece,
                       .gap_ms = c.piece > 0 ? 50 : 0};
    if (c.numbers_first > 0) {
        options.input_file = numbers_file(c.numbers_first, c.input);
    } else if (c.from_file) {
        options.input_file = testing::TempDir() + "dialogue." + std::string(c.name) + ".txt";
        std::ofstream(options.input_file, std::ios::binary) << c.input;
    }
    const Outcome r = run_program(options.input_file.empty() ? c.input : "", options);
    if (c.from_file) {
        static_cast<void>(std::remove(options.input_file.c_str()));
    }
    ASSERT_FALSE(r.hung);
    const int status = c.status != by_rule ? c.status : c.err.empty() ? 0 : 1;
    if (c.to == Stdout::reader_gone && !c.sigpipe_blocked && !under_wine()) {
        // As every filter whose reader went away: ended by SIGPIPE, without a word.
        EXPECT_EQ(r.signal, SIGPIPE) << "status " << r.exit_code << "\n" << r.err;
    } else {
        EXPECT_EQ(r.exit_code, status) << "signal " << r.signal << "\n" << r.err;
    }

    long count = c.count;
    std::vector<std::string> expected_err = c.err;
    if (count == what_fits) {
        count = stored_count(r);
        EXPECT_GT(count, c.position);
        EXPECT_LT(count, c.numbers_first);
        for (std::string& line : expected_err) {
            line = replaced(replaced(line, "{stored}", std::to_string(count)), "{dropped}",
                            std::to_string(c.numbers_first - count));
        }
    }

    // Wine and the command processor may add lines of their own; the
    // program's start with its name.
    std::vector<std::string> said;
    std::string rest;
    for (const std::string& line : lines_of(without_cr(r.err))) {
        if (line.starts_with("wyszukiwanie: ")) {
            said.push_back(line.substr(14));
        } else {
            rest += line + "\n";
        }
    }
    ASSERT_EQ(said.size(), expected_err.size()) << r.err;
    for (std::size_t i = 0; i < said.size(); ++i) {
        const std::string& want = expected_err[i];
        if (want.ends_with('*')) {
            EXPECT_TRUE(said[i].starts_with(want.substr(0, want.size() - 1))) << said[i];
        } else {
            EXPECT_EQ(said[i], want);
        }
    }
    if (!under_wine()) {
        EXPECT_EQ(rest, "");
    }
    if (c.args.empty() && c.to != Stdout::reader_gone && !under_wine()) {
        // The rule itself: status 0 exactly when the program said nothing.
        EXPECT_EQ(r.exit_code == 0, said.empty()) << r.err;
    }

    if (c.to != Stdout::pipe && c.to != Stdout::nonblocking_full) {
        return;
    }
    if (count == no_dialogue) {
        const std::string out = without_cr(r.out);
        if (c.status == 2) {
            EXPECT_EQ(out, "");
        } else if (c.args == std::vector<std::string>{"--version"}) {
            EXPECT_EQ(out, "wyszukiwanie " PROGRAM_VERSION "\n");
        } else {
            EXPECT_TRUE(out.starts_with("Uzycie: wyszukiwanie [-h | --help | /? | --version]\n")) << out;
            for (const char* says : {"\n  -h, --help, /?  ", "\n  --version       ", "wyszukiwanie < plik.txt",
                                     "Ulamek pisze sie z kropka: 3.5"}) {
                EXPECT_NE(out.find(says), std::string::npos) << says << " in\n" << out;
            }
        }
        return;
    }
    // Under Wine the command processor's own pause prompt follows the dialogue.
    const std::string expected = dialogue(count, c.position);
    if (under_wine()) {
        EXPECT_EQ(r.out.substr(0, expected.size()), expected);
        EXPECT_GT(r.out.size(), expected.size()) << "no pause prompt after the result";
    } else {
        EXPECT_EQ(r.out, expected);
    }
}

// The numbers 1 to 200,000, some written as 2.0 is, on lines and side by side.
std::string many_numbers()
{
    std::string input;
    for (int i = 1; i <= 200000; ++i) {
        input += std::to_string(i) + (i % 3 == 0 ? ".0\n" : " ");
    }
    return input;
}

const std::string long_run = std::string(3'000'000, '0');

// Text as UTF-16LE with its byte-order mark.
std::string utf16le(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xffU);
        bytes += static_cast<char>(unit >> 8U);
    }
    return bytes;
}

// A UTF-16 list of n ones, its zero and the answers 1, 1 and 1.
std::string utf16_ones(int n)
{
    std::u16string list;
    for (int i = 0; i < n; ++i) {
        list += u"1 ";
    }
    return utf16le(list + u"0 1 1 1");
}

// A UTF-16 item longer than the reader's buffer, after a number already read
// from it: the buffer grows with that number behind it, not read again.
std::string long_utf16_item()
{
    return utf16le(u"1 \u0105" + std::u16string(400'000, u'\u20ac') + u" 5\n1\n1\n9\n");
}

const Case cases[] = {
    // The list, the count and the two outcomes.
    {.name = "not_in_set", .input = "4\n7\n0\n9\n1\n2\n", .count = 2, .position = 0},
    {.name = "found_second", .input = "4\n7\n0\n7\n1\n2\n", .count = 2, .position = 2},
    {.name = "zero_first", .input = "0\n5\n1\n2\n", .count = 0, .position = 0},
    {.name = "zero_first_then_zero_sought", .input = "0\n0\n1\n1\n", .count = 0, .position = 0},
    {.name = "one_number_count", .input = "4 0 4 1 1", .count = 1, .position = 1},
    {.name = "all_on_one_line", .input = "3 5 0 5 1 2\n", .count = 2, .position = 2},
    {.name = "no_trailing_newline", .input = "3 5 0 5 1 2", .count = 2, .position = 2},
    {.name = "mixed_notation_stored", .input = "3 -1.5 2e1 0 20 1 3\n", .count = 3, .position = 3},
    {.name = "every_white_space", .input = "\t4\v7\f0\r\n7  \n\n1\t2", .count = 2, .position = 2},
    {.name = "duplicate_lowest_position", .input = "5 5 5 0 5 1 3", .count = 3, .position = 1},
    {.name = "duplicate_from_inside_range", .input = "5 5 5 0 5 2 3", .count = 3, .position = 2},
    // The store grows well past its first block and keeps every number in place.
    {.name = "many_numbers_in_order",
     .input = many_numbers() + "0 199999 1 200000",
     .count = 200000,
     .position = 199999},
    // Closing zeros in every spelling.
    {.name = "minus_zero_closes", .input = "5 -0 5 1 9", .count = 1, .position = 1},
    {.name = "zero_point_zero_closes", .input = "5 0.0 5 1 9", .count = 1, .position = 1},
    {.name = "zero_exponent_closes", .input = "5 0e5 5 1 9", .count = 1, .position = 1},
    {.name = "plus_zero_closes", .input = "5 +0 5 1 9", .count = 1, .position = 1},
    {.name = "point_zero_closes", .input = "5 .0 5 1 9", .count = 1, .position = 1},
    {.name = "zero_point_closes", .input = "5 0. 5 1 9", .count = 1, .position = 1},
    {.name = "zero_tiny_exponent_closes", .input = "5 0e-999 5 1 9", .count = 1, .position = 1},
    {.name = "zero_upper_exponent_closes", .input = "5 0E5 5 1 9", .count = 1, .position = 1},
    {.name = "long_zero_closes", .input = "5 " + std::string(3000, '0') + ".000 5 1 9", .count = 1, .position = 1},
    // What the search compares.
    {.name = "stored_two_point_zero_equals_two", .input = "2.0 0 2 1 1", .count = 1, .position = 1},
    {.name = "stored_two_and_a_half_equals_nothing", .input = "2.5 0 2 1 1", .count = 1, .position = 0},
    {.name = "stored_negative_found", .input = "4 -7 0 -7 1 2", .count = 2, .position = 2},
    {.name = "sought_zero_never_found", .input = "4 7 0 0 1 2", .count = 2, .position = 0},
    {.name = "empty_store_never_found", .input = "0 4 1 2147483647", .count = 0, .position = 0},
    // Ranges: numbered from 1, inclusive, clipped to the store.
    {.name = "match_at_first_of_range", .input = "4 7 0 4 1 2", .count = 2, .position = 1},
    {.name = "match_at_last_of_range", .input = "4 7 9 0 9 3 3", .count = 3, .position = 3},
    {.name = "match_before_range", .input = "4 7 4 0 4 2 2", .count = 3, .position = 0},
    {.name = "match_after_range", .input = "4 7 9 0 9 1 2", .count = 3, .position = 0},
    {.name = "inner_match_past_outer", .input = "4 7 4 0 4 2 3", .count = 3, .position = 3},
    {.name = "last_below_first", .input = "4 7 0 7 2 1", .count = 2, .position = 0},
    {.name = "negative_last", .input = "4 7 0 4 1 -1", .count = 2, .position = 0},
    {.name = "first_zero_clipped", .input = "4 7 0 4 0 2", .count = 2, .position = 1},
    {.name = "first_negative_clipped", .input = "4 7 0 7 -5 9", .count = 2, .position = 2},
    {.name = "whole_int_range", .input = "4 7 0 7 -2147483648 2147483647", .count = 2, .position = 2},
    {.name = "last_max_int", .input = "4 7 0 4 2147483647 2147483647", .count = 2, .position = 0},
    {.name = "both_below_store", .input = "4 7 0 4 -2147483648 -2147483648", .count = 2, .position = 0},
    {.name = "first_past_store", .input = "4 7 0 7 3 9", .count = 2, .position = 0},
    // Number grammar: what formatted extraction of a double accepts.
    {.name = "plus_sign", .input = "+5 0 5 1 1", .count = 1, .position = 1},
    {.name = "leading_point", .input = ".5 5 0 5 1 2", .count = 2, .position = 2},
    {.name = "trailing_point", .input = "5. 0 5 1 1", .count = 1, .position = 1},
    {.name = "upper_exponent", .input = "7 1E+05 0 100000 1 2", .count = 2, .position = 2},
    {.name = "negative_exponent", .input = "7 25e-1 5e-1 0 7 1 3", .count = 3, .position = 1},
    {.name = "second_point_starts_next_item", .input = "1.2.3 4 0 4 1 3", .count = 3, .position = 3},
    {.name = "exponent_then_point", .input = "1e1.5 4 0 4 1 3", .count = 3, .position = 3},
    {.name = "digits_then_letters",
     .input = "12abc 9 9 9\n12 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable_rest("abc", "12abc", 1)}},
    {.name = "hex_is_zero_then_letters",
     .input = "7 8 0x10 8 1 2",
     .count = 2,
     .position = 0,
     .err = {"element \"0x10\" zamknal liste zerem; reszta \"x10\" na \"" + sought +
             "\" nie jest liczba calkowita; przyjeto 0"}},
    {.name = "correctly_rounded",
     .input = "2147483646.9999999999999999999 0 2147483647 1 1",
     .count = 1,
     .position = 1},
    {.name = "not_rounded_up", .input = "2147483646.99999 0 2147483647 1 1", .count = 1, .position = 0},
    {.name = "long_mantissa", .input = "0." + std::string(4000, '0') + "1e4001 0 1 1 1", .count = 1, .position = 1},
    {.name = "subnormal_is_a_number", .input = "1e-310 7 0 7 1 2", .count = 2, .position = 2},
    // Items longer than one read of the input are read whole.
    {.name = "long_item_read_whole", .input = "4 " + long_run + "5 0 5 1 2", .count = 2, .position = 2},
    {.name = "long_decimals_read_whole", .input = "2." + long_run + " 0 2 1 1", .count = 1, .position = 1},
    // An unreadable item ends the entry and takes the rest of its line with it:
    // the answers come from the next line. The 9s would find nothing. Each is
    // said, with how many numbers were stored.
    {.name = "inf_unreadable", .input = "7 inf 9 9 9\n7 1 1", .count = 1, .position = 1, .err = {unreadable("inf", 1)}},
    {.name = "nan_unreadable", .input = "7 nan 9 9 9\n7 1 1", .count = 1, .position = 1, .err = {unreadable("nan", 1)}},
    {.name = "overflow_unreadable",
     .input = "7 1e999 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {beyond_double("1e999", 1)}},
    {.name = "negative_overflow_unreadable",
     .input = "7 -1e999 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {beyond_double("-1e999", 1)}},
    {.name = "underflow_unreadable",
     .input = "1e-999 7 0 7 1 2",
     .count = 0,
     .position = 0,
     .err = then_no_answers({beyond_double("1e-999", 0)})},
    {.name = "below_half_subnormal_unreadable",
     .input = "7 2.4e-324 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {beyond_double("2.4e-324", 1)}},
    {.name = "bare_exponent_unreadable",
     .input = "7 1e 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("1e", 1)}},
    {.name = "exponent_sign_only_unreadable",
     .input = "7 1e+ 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("1e+", 1)}},
    {.name = "lone_point_unreadable",
     .input = "7 . 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(".", 1)}},
    {.name = "lone_minus_unreadable",
     .input = "7 - 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("-", 1)}},
    {.name = "two_signs_unreadable",
     .input = "7 +-5 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("+-5", 1)}},
    {.name = "letters_unreadable",
     .input = "7 abc 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("abc", 1)}},
    {.name = "unreadable_rest_discarded",
     .input = "7 1e+x9 9 9 9\n7 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("1e+x9", 1)}},
    {.name = "typo_after_a_number",
     .input = "1 2 4x 5 0\n4 1 3\n",
     .count = 3,
     .position = 3,
     .err = {unreadable_rest("x", "4x", 3)}},
    {.name = "decimal_comma",
     .input = "3 7,5 2\n7 1 2\n",
     .count = 2,
     .position = 2,
     .err = {unreadable_rest(",5", "7,5", 2) + "; ulamek pisze sie z kropka: 7.5"}},
    {.name = "decimal_comma_first",
     .input = "3,25\n3 1 1\n",
     .count = 1,
     .position = 1,
     .err = {unreadable_rest(",25", "3,25", 1) + "; ulamek pisze sie z kropka: 3.25"}},
    {.name = "decimal_comma_long_fraction",
     .input = "3," + std::string(100, '5') + "\n3 1 1\n",
     .count = 1,
     .position = 1,
     .err = {unreadable_rest("," + std::string(39, '5') + "...", "3," + std::string(38, '5') + "...", 1)}},
    {.name = "thousands_too_long_to_show_no_hint",
     .input = "5 1.234," + std::string(36, '5') + "\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest("," + std::string(36, '5'), "1.234," + std::string(34, '5') + "...", 2)}},
    // Other notations: a hint only where what it names is one number, and
    // only where a message can show that number whole.
    {.name = "comma_without_digits",
     .input = "5 7, 2\n7 1 2\n",
     .count = 2,
     .position = 2,
     .err = {unreadable_rest(",", "7,", 2) + separator_hint}},
    {.name = "comma_between_spaced_numbers",
     .input = "1, 2, 3, 0\n1 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable_rest(",", "1,", 1) + separator_hint}},
    {.name = "comma_between_numbers",
     .input = "5 1,2,3 0\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",2,3", "1,2,3", 2) + separator_hint}},
    {.name = "comma_after_exponent",
     .input = "5 1e3,5\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",5", "1e3,5", 2) + separator_hint}},
    {.name = "comma_after_fraction",
     .input = "5 7.5,25\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",25", "7.5,25", 2) + separator_hint}},
    {.name = "decimal_comma_with_exponent",
     .input = "5 7,5e3\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",5e3", "7,5e3", 2) + fraction_hint + "7.5e3"}},
    {.name = "thousands_point",
     .input = "5 1.234,56\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",56", "1.234,56", 2) + thousands_hint + "1234.56"}},
    {.name = "thousands_comma",
     .input = "5 -1,234,567.5\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",234,567.5", "-1,234,567.5", 2) + thousands_hint + "-1234567.5"}},
    {.name = "thousands_blank",
     .input = "5 1 234,56\n5 1 1",
     .count = 3,
     .position = 1,
     .err = {unreadable_rest(",56", "234,56", 3) + blank_thousands_hint + "1234.56"}},
    {.name = "thousands_blank_with_sign",
     .input = "5 -12 345,5\n5 1 1",
     .count = 3,
     .position = 1,
     .err = {unreadable_rest(",5", "345,5", 3) + blank_thousands_hint + "-12345.5"}},
    {.name = "thousands_blank_at_the_start",
     .input = "1 234,56\n1 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",56", "234,56", 2) + blank_thousands_hint + "1234.56"}},
    // However the reads split the input, and with the blanks and the minus
    // sign that word processors write.
    {.name = "thousands_blank_split_by_reads",
     .input = "5 1 234,56\n5 1 1",
     .count = 3,
     .position = 1,
     .err = {unreadable_rest(",56", "234,56", 3) + blank_thousands_hint + "1234.56"},
     .piece = 4},
    {.name = "thousands_no_break_space",
     .input = "5 1\xc2\xa0"
              "234,56\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(R"(\xc2\xa0234,56)", R"(1\xc2\xa0234,56)", 2) + blank_thousands_hint + "1234.56"}},
    {.name = "thousands_narrow_no_break_space",
     .input = "5 1\xe2\x80\xaf"
              "234,56\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(R"(\xe2\x80\xaf234,56)", R"(1\xe2\x80\xaf234,56)", 2) + blank_thousands_hint + "1234.56"}},
    {.name = "thousands_no_break_space_and_minus_sign",
     .input = "5 \xe2\x88\x92"
              "12\xc2\xa0"
              "345,5\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(\xe2\x88\x9212\xc2\xa0345,5)", 1) + blank_thousands_hint + "-12345.5"}},
    {.name = "decimal_comma_minus_sign",
     .input = "5 \xe2\x88\x92"
              "7,5\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(\xe2\x88\x927,5)", 1) + fraction_hint + "-7.5"}},
    {.name = "four_digits_before_a_blank_no_group",
     .input = "5 1234 567,8\n5 1 1",
     .count = 3,
     .position = 1,
     .err = {unreadable_rest(",8", "567,8", 3) + fraction_hint + "567.8"}},
    {.name = "comma_then_text_no_hint",
     .input = "5 7,x\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",x", "7,x", 2)}},
    {.name = "decimal_comma_out_of_range_no_hint",
     .input = "5 7,5e999\n5 1 1",
     .count = 2,
     .position = 1,
     .err = {unreadable_rest(",5e999", "7,5e999", 2)}},
    {.name = "comma_apart_from_number",
     .input = "5 ,5 2\n5 1 1\n",
     .count = 1,
     .position = 1,
     .err = {unreadable(",5", 1)}},
    {.name = "overflow_then_next_line",
     .input = "5 1e999 9 9\n5 1 1\n",
     .count = 1,
     .position = 1,
     .err = {beyond_double("1e999", 1)}},
    {.name = "overflow_then_text",
     .input = "5 1e999x 9 9\n5 1 1\n",
     .count = 1,
     .position = 1,
     .err = {starts_beyond_double("1e999x", 1)}},
    {.name = "underflow_then_text",
     .input = "5 -1e-999,5\n5 1 1\n",
     .count = 1,
     .position = 1,
     .err = {starts_beyond_double("-1e-999,5", 1)}},
    {.name = "lone_cr_is_no_line_end",
     .input = "5 x 1\r5 1 1\n3 1 1\n",
     .count = 1,
     .position = 0,
     .err = {unreadable("x", 1)}},
    {.name = "crlf_line_end", .input = "5 x 9\r\n5 1 1\r\n", .count = 1, .position = 1, .err = {unreadable("x", 1)}},
    {.name = "unreadable_at_end_of_input",
     .input = "5 abc",
     .count = 1,
     .position = 0,
     .err = then_no_answers({unreadable("abc", 1)})},
    {.name = "unreadable_line_then_end",
     .input = "5 x 5 1 1",
     .count = 1,
     .position = 0,
     .err = then_no_answers({unreadable("x", 1)})},
    {.name = "unreadable_longer_than_a_read",
     .input = "5 " + std::string(3'000'000, 'x') + " 9 9 9\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(std::string(40, 'x') + "...", 1)}},
    {.name = "dropped_line_longer_than_a_read",
     .input = "5 x" + std::string(3'000'000, ' ') + "9 9 9\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("x", 1)}},
    {.name = "bytes_escaped_in_messages",
     .input = "5 \"\\\x01\xc4\x85\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(\"\\\x01\xc4\x85)", 1)}},
    // Typed text as typed where the character set is UTF-8, but never a
    // control character or one that turns the text around it.
    {.name = "utf8_shown_in_utf8_locale",
     .input = "5 pi\xc4\x99\xc4\x87\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable("pi\xc4\x99\xc4\x87", 1)},
     .locale = "C.UTF-8"},
    {.name = "utf8_escaped_in_c_locale",
     .input = "5 pi\xc4\x99\xc4\x87\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(pi\xc4\x99\xc4\x87)", 1)},
     .locale = "C"},
    {.name = "controls_escaped_in_utf8_locale",
     .input = "5 a\x1b[2J\xc2\x85\xe2\x80\xae\x7f\xc4\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(a\x1b[2J\xc2\x85\xe2\x80\xae\x7f\xc4)", 1)},
     .locale = "C.UTF-8"},
    {.name = "utf8_cut_between_characters",
     .input = "5 " + std::string(39, 'a') + "\xc4\x99\n5 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(std::string(39, 'a') + "...", 1)},
     .locale = "C.UTF-8"},
    {.name = "items_after_the_zero_kept",
     .input = "5 0 x\n5 1 1",
     .count = 1,
     .position = 0,
     .err = {not_whole("x", sought)}},
    // A byte-order mark: UTF-8's at the very start is skipped, UTF-16 is named.
    {.name = "utf8_byte_order_mark",
     .input = "\xEF\xBB\xBF"
              "4 7 0 7 1 2",
     .count = 2,
     .position = 2},
    {.name = "utf8_byte_order_mark_alone",
     .input = "\xEF\xBB\xBF",
     .count = 0,
     .position = 0,
     .err = then_no_answers({input_ended(0)})},
    {.name = "utf8_byte_order_mark_inside",
     .input = "4 \xEF\xBB\xBF"
              "7 0\n4 1 1",
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(\xef\xbb\xbf7)", 1)}},
    {.name = "utf16_little_endian",
     .input = "\xFF\xFE"
              "4\0 \0"
              "7\0 \0"
              "0\0 \0"
              "7\0 \0"
              "1\0 \0"
              "2\0"s,
     .count = 2,
     .position = 2},
    // Under a small limit the raw bytes take no more room than the text's own
    // buffer: 10 MiB once said there was no memory to read UTF-16 at all.
    {.name = "utf16_under_a_small_limit",
     .input = utf16le(u"4 7.5 -2 7 0 7 1 4"),
     .count = 4,
     .position = 4,
     .address_space = 10UL << 20},
    // A file's first read fills the reader's whole buffer, which then keeps
    // the raw bytes: 0.7 MB of UTF-16 in 16 MiB once said there was no memory.
    {.name = "utf16_file_under_a_small_limit",
     .input = utf16_ones(175'000),
     .count = 175'000,
     .position = 1,
     .address_space = 16UL << 20,
     .locale = "C.UTF-8",
     .from_file = true},
    {.name = "utf16_big_endian",
     .input = "\xFE\xFF\0"
              "4\0 \0"
              "7\0 \0"
              "0\0 \0"
              "7\0 \0"
              "1\0 \0"
              "2"s,
     .count = 2,
     .position = 2},
    // The mark and a character in pieces, as a slow producer sends them.
    {.name = "utf16_mark_split",
     .input = "\xFF\xFE"
              "4\0 \0"
              "0\0 \0"
              "4\0 \0"
              "1\0 \0"
              "1\0"s,
     .count = 1,
     .position = 1,
     .piece = 1},
    // What UTF-16 holds that is no number is said in UTF-8 where it is a
    // letter, or as bytes; a lone half of a pair and an odd last byte become
    // U+FFFD.
    {.name = "utf16_text_said",
     .input = "\xFF\xFE"
              "4\0 \0"
              "\x19\x01\x00\xd8 \0"
              "x\0"s,
     .count = 1,
     .position = 0,
     .err = then_no_answers({unreadable("\xc4\x99"
                                        R"(\xef\xbf\xbd)",
                                        1)}),
     .locale = "C.UTF-8"},
    {.name = "utf16_item_longer_than_the_buffer",
     .input = long_utf16_item(),
     .count = 1,
     .position = 1,
     .err =
         {
             unreadable(
                 "\xc4\x85" +
                     [] {
                         std::string euros;
                         for (int i = 0; i < 12; ++i) {
                             euros += R"(\xe2\x82\xac)";
                         }
                         return euros;
                     }() +
                     R"(\xe2\x82...)",
                 1)},
     .locale = "C.UTF-8",
     .from_file = true},
    // UTF-16 without its mark reads as bytes, a NUL beside every ASCII character.
    {.name = "utf16_without_mark_little_endian",
     .input = "4\0 \0"
              "7\0 \0"
              "0\0"s,
     .count = 1,
     .position = 0,
     .err = then_no_answers({unreadable_rest(R"(\x00)", R"(4\x00)", 1) + utf16_hint})},
    {.name = "utf16_without_mark_big_endian",
     .input = "\0"
              "4\0 \0"
              "7\0 \0"
              "0"s,
     .count = 0,
     .position = 0,
     .err = then_no_answers({unreadable(R"(\x004\x00)", 0) + utf16_hint})},
    // Windows reads standard input as bytes: in UTF-16, 0x1A and CR LF are
    // bytes of characters (U+201A, and U+0D15 before a line feed), not the
    // end of input and a line end; in 8-bit text, 0x1A still ends it there.
    {.name = "utf16_byte_1a_inside_a_character",
     .input = utf16le(u"4 \u201a\n4 1 1"),
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(\xe2\x80\x9a)", 1)}},
    {.name = "utf16_cr_lf_across_characters",
     .input = utf16le(u"4 \u0d15\n4 1 1"),
     .count = 1,
     .position = 1,
     .err = {unreadable(R"(\xe0\xb4\x95)", 1)}},
    {.name = "byte_1a_ends_8_bit_text_on_windows",
     .input = "4 0 4 1 1\x1a 9",
     .count = 1,
     .position = 1,
     .err = under_wine() ? std::vector<std::string>{}
                         : std::vector<std::string>{"odpowiedz \"1\\x1a\" na \"" + last +
                                                    "\": przyjeto 1; reszta \"\\x1a\" nie jest odpowiedzia na zadne "
                                                    "pytanie"}},
    {.name = "utf16_odd_byte_at_end",
     .input = "\xFE\xFF\0"
              "4\0 \0"s,
     .count = 1,
     .position = 0,
     .err = then_no_answers({unreadable(R"(\xef\xbf\xbd)", 1)})},
    // Answers: whole numbers, 0 when unreadable, out of range or missing, and said so.
    {.name = "answers_with_plus", .input = "4 7 0 +7 +1 +2", .count = 2, .position = 2},
    {.name = "sought_two_and_a_half",
     .input = "2 3 0 2.5 1",
     .count = 2,
     .position = 1,
     .err = {rest_not_whole("2.5", sought, 2, ".5", first)}},
    {.name = "sought_with_fraction",
     .input = "4 7 0 7.5 1 2",
     .count = 2,
     .position = 0,
     .err = {rest_not_whole("7.5", sought, 7, ".5", first)}},
    {.name = "answer_with_letters_tail",
     .input = "4 7 0 7 1x 2",
     .count = 2,
     .position = 0,
     .err = {rest_not_whole("1x", first, 1, "x", last)}},
    {.name = "answer_rest_out_of_range",
     .input = "4 7 0 7-99999999999 2",
     .count = 2,
     .position = 2,
     .err = {"odpowiedz \"7-99999999999\" na \"" + sought + "\": przyjeto 7; reszta \"-99999999999\" na \"" + first +
             "\" jest poza zakresem od -2147483648 do 2147483647; przyjeto 0"}},
    {.name = "answer_rest_is_the_next_answer", .input = "4 7 0 7 1-2", .count = 2, .position = 0},
    // The last answer's rest is taken by no question, and said.
    {.name = "last_answer_read_in_part",
     .input = "4 7 0 7 1 2.5",
     .count = 2,
     .position = 2,
     .err = {"odpowiedz \"2.5\" na \"" + last + "\": przyjeto 2; reszta \".5\" nie jest odpowiedzia na zadne pytanie"}},
    {.name = "items_after_the_last_answer_not_read", .input = "4 7 0 7 1 2 x y\n", .count = 2, .position = 2},
    {.name = "unreadable_first_is_zero",
     .input = "4 7 0 7 x 2",
     .count = 2,
     .position = 2,
     .err = {not_whole("x", first)}},
    {.name = "unreadable_sought_is_zero",
     .input = "4 7 0 abc 1 2",
     .count = 2,
     .position = 0,
     .err = {not_whole("abc", sought)}},
    {.name = "unreadable_answer_rest_discarded",
     .input = "4 7 0 -x7 1 2",
     .count = 2,
     .position = 0,
     .err = {not_whole("-x7", sought)}},
    {.name = "answer_above_int_range",
     .input = "4 7 0 7 1 2147483648",
     .count = 2,
     .position = 0,
     .err = {out_of_int_range("2147483648", last)}},
    {.name = "answer_below_int_range",
     .input = "4 7 0 7 -2147483649 2",
     .count = 2,
     .position = 2,
     .err = {out_of_int_range("-2147483649", first)}},
    {.name = "answer_far_out_of_range",
     .input = "4 7 0 7 99999999999999999999 2",
     .count = 2,
     .position = 2,
     .err = {out_of_int_range("99999999999999999999", first)}},
    // Input that ends early.
    {.name = "empty_input", .input = "", .count = 0, .position = 0, .err = then_no_answers({input_ended(0)})},
    {.name = "only_white_space",
     .input = " \n\t ",
     .count = 0,
     .position = 0,
     .err = then_no_answers({input_ended(0)})},
    {.name = "ends_in_list", .input = "4 7", .count = 2, .position = 0, .err = then_no_answers({input_ended(2)})},
    {.name = "ends_mid_number",
     .input = "4 7 1e",
     .count = 2,
     .position = 0,
     .err = then_no_answers({unreadable("1e", 2)})},
    {.name = "ends_before_answers", .input = "4 7 0", .count = 2, .position = 0, .err = then_no_answers({})},
    {.name = "ends_before_last_answer", .input = "4 7 0 7 1", .count = 2, .position = 0, .err = {missing(last)}},
    {.name = "ends_mid_answer", .input = "4 7 0 7 1 -", .count = 2, .position = 0, .err = {not_whole("-", last)}},
    {.name = "unreadable_then_end",
     .input = "4 7 x",
     .count = 2,
     .position = 0,
     .err = then_no_answers({unreadable("x", 2)})},
    // Numbers dropped for lack of memory: 64 MiB of address space holds at
    // most 8,388,608 of the 10,000,000; 777 is stored long before.
    {.name = "memory_limit_drops_numbers",
     .input = "777 1 10000000",
     .count = what_fits,
     .position = 777,
     .err =
         {"zabraklo pamieci na cala liste (zapisanych liczb: {stored}, pominietych: {dropped}); wyszukiwanie obejmie "
          "tylko zapisane"},
     .status = 1,
     .address_space = 64UL << 20,
     .numbers_first = 10'000'000},
    // Standard output that cannot be written: said once, with the reason; a
    // reader that went away ends the program as it ends any filter.
    {.name = "output_to_full_disk",
     .input = "4 7 0 7 1 2",
     .count = 2,
     .position = 2,
     .err = {unwritable("brak miejsca na urzadzeniu")},
     .status = 1,
     .to = Stdout::dev_full},
    {.name = "output_closed",
     .input = "4 7 0 7 1 2",
     .count = 2,
     .position = 2,
     .err = {unwritable("deskryptor zamkniety lub bledny")},
     .status = 1,
     .to = Stdout::closed},
    {.name = "output_reader_gone",
     .input = "4 7 0 7 1 2",
     .count = 2,
     .position = 2,
     .status = 1,
     .to = Stdout::reader_gone},
    // Where SIGPIPE cannot end it, quietly with status 1.
    {.name = "output_reader_gone_sigpipe_blocked",
     .input = "4 7 0 7 1 2",
     .count = 2,
     .position = 2,
     .status = 1,
     .to = Stdout::reader_gone,
     .sigpipe_blocked = true},
    {.name = "output_nonblocking_and_full",
     .input = "4 7 0 7 1 2",
     .count = 2,
     .position = 2,
     .status = 0,
     .to = Stdout::nonblocking_full},
    // Standard input that cannot be read: said as a read error, not as its end.
    {.name = "input_a_directory",
     .input = "",
     .count = 0,
     .position = 0,
     .err = then_read_error(posix_reason("to jest katalog")),
     .status = 1,
     .from = Stdin::directory},
    {.name = "input_closed",
     .input = "",
     .count = 0,
     .position = 0,
     .err = then_read_error(posix_reason("deskryptor zamkniety lub bledny")),
     .status = 1,
     .from = Stdin::closed},
    {.name = "input_reset",
     .input = "",
     .count = 0,
     .position = 0,
     .err = then_read_error(posix_reason("polaczenie zerwane przez druga strone")),
     .status = 1,
     .from = Stdin::reset},
    // Arguments: help and the version, or the usage on standard error.
    {.name = "help_short", .input = "4 7 0 7 1 2", .count = no_dialogue, .position = 0, .status = 0, .args = {"-h"}},
    {.name = "help_long", .input = "4 7 0 7 1 2", .count = no_dialogue, .position = 0, .status = 0, .args = {"--help"}},
    {.name = "help_windows", .input = "4 7 0 7 1 2", .count = no_dialogue, .position = 0, .status = 0, .args = {"/?"}},
    {.name = "version",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .status = 0,
     .args = {"--version"}},
    {.name = "help_to_full_disk",
     .input = "",
     .count = no_dialogue,
     .position = 0,
     .err = {unwritable("brak miejsca na urzadzeniu")},
     .status = 1,
     .to = Stdout::dev_full,
     .args = {"--help"}},
    // "-" and "--" as every filter takes them; anything else: what it was,
    // and how to give a file.
    {.name = "standard_input_named", .input = "4 7 0 7 1 2", .count = 2, .position = 2, .status = 0, .args = {"-"}},
    {.name = "end_of_options", .input = "4 7 0 7 1 2", .count = 2, .position = 2, .status = 0, .args = {"--"}},
    {.name = "end_of_options_then_standard_input",
     .input = "4 7 0 7 1 2",
     .count = 2,
     .position = 2,
     .status = 0,
     .args = {"--", "-"}},
    {.name = "file_named",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .err = {"nieznany argument \"plik.txt\"", how_to_give_a_file},
     .status = 2,
     .args = {"plik.txt"}},
    // After "--" an argument is named as any other, and none is an option.
    {.name = "file_named_after_end_of_options",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .err = {"nieznany argument \"plik.txt\"", how_to_give_a_file},
     .status = 2,
     .args = {"--", "plik.txt"}},
    {.name = "help_after_end_of_options",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .err = {"nieznany argument \"-h\"", how_to_give_a_file},
     .status = 2,
     .args = {"--", "-h"}},
    {.name = "unknown_option",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .err = {"nieznany argument \"-v\"", how_to_give_a_file},
     .status = 2,
     .args = {"-v"}},
    {.name = "empty_argument",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .err = {"nieznany argument \"\"", how_to_give_a_file},
     .status = 2,
     .args = {""}},
    {.name = "two_arguments",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .err = {"za duzo argumentow", how_to_give_a_file},
     .status = 2,
     .args = {"--help", "--version"}},
    {.name = "two_standard_inputs",
     .input = "4 7 0 7 1 2",
     .count = no_dialogue,
     .position = 0,
     .err = {"za duzo argumentow", how_to_give_a_file},
     .status = 2,
     .args = {"-", "-"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Dialogue, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// What a quote shows as typed where the character set is UTF-8: the letters
// of Latin, with its combining marks, Greek and Cyrillic, and nothing else,
// so that no character in a message can hide, turn or pass for the text
// around it. Each after an x, which makes the item no number.
TEST(Quotes, ShowOnlyLettersAsTyped)
{
    if (under_wine()) {
        GTEST_SKIP() << "a Windows program takes its character set from the console, not from the locale";
    }
    struct Character {
        const char* name;
        std::string utf8;
        bool as_typed;
    };
    const Character characters[] = {
        {"polish_letter", "\xc4\x85", true},                  // U+0105
        {"latin_1_letter", "\xc3\xa9", true},                 // U+00E9
        {"combining_ogonek", "a\xcc\xa8", true},              // a U+0328, as macOS writes a Polish letter
        {"latin_extended_b", "\xc8\x99", true},               // U+0219
        {"latin_extended_additional", "\xe1\xba\x9e", true},  // U+1E9E
        {"greek", "\xce\xb1", true},                          // U+03B1
        {"cyrillic", "\xd0\xb6", true},                       // U+0436
        {"multiplication_sign", "\xc3\x97", false},           // U+00D7
        {"division_sign", "\xc3\xb7", false},                 // U+00F7
        {"no_break_space", "\xc2\xa0", false},                // U+00A0
        {"narrow_no_break_space", "\xe2\x80\xaf", false},     // U+202F
        {"soft_hyphen", "\xc2\xad", false},                   // U+00AD
        {"arabic_letter_mark", "\xd8\x9c", false},            // U+061C
        {"mongolian_vowel_separator", "\xe1\xa0\x8e", false}, // U+180E
        {"grapheme_joiner", "\xcd\x8f", false},               // U+034F
        {"variation_selector", "\xef\xb8\x8f", false},        // U+FE0F
        {"tag", "\xf3\xa0\x80\x81", false},                   // U+E0001
        {"noncharacter", "\xef\xbf\xbe", false},              // U+FFFE
        {"unassigned_greek", "\xcd\xb8", false},              // U+0378
        {"right_to_left_override", "\xe2\x80\xae", false},    // U+202E
        {"replacement_character", "\xef\xbf\xbd", false},     // U+FFFD
        {"euro_sign", "\xe2\x82\xac", false},                 // U+20AC
    };
    for (const Character& c : characters) {
        std::string shown = "x";
        for (const char byte : c.utf8) {
            if (c.as_typed || static_cast<unsigned char>(byte) < 0x80) {
                shown += byte;
            } else {
                constexpr std::string_view digits = "0123456789abcdef";
                shown += "\\x";
                shown += digits[static_cast<unsigned char>(byte) >> 4U];
                shown += digits[static_cast<unsigned char>(byte) & 0xfU];
            }
        }
        const Outcome r = run_program("5 x" + c.utf8 + "\n5 1 1", {.locale = "C.UTF-8"});
        EXPECT_EQ(r.err, "wyszukiwanie: " + unreadable(shown, 1) + "\n") << c.name;
    }
}

} // namespace
