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

// A UTF-16 item longer than the reader's buffer, after a number already read
// from it: the buffer grows with that number behind it, not read again.
std::string long_utf16_item()
{
    return utf16le(u"1 \u0105" + std::u16string(400'000, u'\u20ac') + u" 5\n1\n1\n9\n");
}

const Case cases[] = {
    // The list, the count and the two outcomes.
    {"not_in_set", "4\n7\n0\n9\n1\n2\n", 2, 0},
    {"found_second", "4\n7\n0\n7\n1\n2\n", 2, 2},
    {"zero_first", "0\n5\n1\n2\n", 0, 0},
    {"zero_first_then_zero_sought", "0\n0\n1\n1\n", 0, 0},
    {"one_number_count", "4 0 4 1 1", 1, 1},
    {"all_on_one_line", "3 5 0 5 1 2\n", 2, 2},
    {"no_trailing_newline", "3 5 0 5 1 2", 2, 2},
    {"mixed_notation_stored", "3 -1.5 2e1 0 20 1 3\n", 3, 3},
    {"every_white_space", "\t4\v7\f0\r\n7  \n\n1\t2", 2, 2},
    {"duplicate_lowest_position", "5 5 5 0 5 1 3", 3, 1},
    {"duplicate_from_inside_range", "5 5 5 0 5 2 3", 3, 2},
    // The store grows well past its first block and keeps every number in place.
    {"many_numbers_in_order", many_numbers() + "0 199999 1 200000", 200000, 199999},
    // Closing zeros in every spelling.
    {"minus_zero_closes", "5 -0 5 1 9", 1, 1},
    {"zero_point_zero_closes", "5 0.0 5 1 9", 1, 1},
    {"zero_exponent_closes", "5 0e5 5 1 9", 1, 1},
    {"plus_zero_closes", "5 +0 5 1 9", 1, 1},
    {"point_zero_closes", "5 .0 5 1 9", 1, 1},
    {"zero_point_closes", "5 0. 5 1 9", 1, 1},
    {"zero_tiny_exponent_closes", "5 0e-999 5 1 9", 1, 1},
    {"zero_upper_exponent_closes", "5 0E5 5 1 9", 1, 1},
    {"long_zero_closes", "5 " + std::string(3000, '0') + ".000 5 1 9", 1, 1},
    // What the search compares.
    {"stored_two_point_zero_equals_two", "2.0 0 2 1 1", 1, 1},
    {"stored_two_and_a_half_equals_nothing", "2.5 0 2 1 1", 1, 0},
    {"stored_negative_found", "4 -7 0 -7 1 2", 2, 2},
    {"sought_zero_never_found", "4 7 0 0 1 2", 2, 0},
    {"empty_store_never_found", "0 4 1 2147483647", 0, 0},
    // Ranges: numbered from 1, inclusive, clipped to the store.
    {"match_at_first_of_range", "4 7 0 4 1 2", 2, 1},
    {"match_at_last_of_range", "4 7 9 0 9 3 3", 3, 3},
    {"match_before_range", "4 7 4 0 4 2 2", 3, 0},
    {"match_after_range", "4 7 9 0 9 1 2", 3, 0},
    {"inner_match_past_outer", "4 7 4 0 4 2 3", 3, 3},
    {"last_below_first", "4 7 0 7 2 1", 2, 0},
    {"negative_last", "4 7 0 4 1 -1", 2, 0},
    {"first_zero_clipped", "4 7 0 4 0 2", 2, 1},
    {"first_negative_clipped", "4 7 0 7 -5 9", 2, 2},
    {"whole_int_range", "4 7 0 7 -2147483648 2147483647", 2, 2},
    {"last_max_int", "4 7 0 4 2147483647 2147483647", 2, 0},
    {"both_below_store", "4 7 0 4 -2147483648 -2147483648", 2, 0},
    {"first_past_store", "4 7 0 7 3 9", 2, 0},
    // Number grammar: what formatted extraction of a double accepts.
    {"plus_sign", "+5 0 5 1 1", 1, 1},
    {"leading_point", ".5 5 0 5 1 2", 2, 2},
    {"trailing_point", "5. 0 5 1 1", 1, 1},
    {"upper_exponent", "7 1E+05 0 100000 1 2", 2, 2},
    {"negative_exponent", "7 25e-1 5e-1 0 7 1 3", 3, 1},
    {"second_point_starts_next_item", "1.2.3 4 0 4 1 3", 3, 3},
    {"exponent_then_point", "1e1.5 4 0 4 1 3", 3, 3},
    {"digits_then_letters", "12abc 9 9 9\n12 1 1", 1, 1, {unreadable_rest("abc", "12abc", 1)}},
    {"hex_is_zero_then_letters",
     "7 8 0x10 8 1 2",
     2,
     0,
     {"element \"0x10\" zamknal liste zerem; reszta \"x10\" na \"" + sought +
      "\" nie jest liczba calkowita; przyjeto 0"}},
    {"correctly_rounded", "2147483646.9999999999999999999 0 2147483647 1 1", 1, 1},
    {"not_rounded_up", "2147483646.99999 0 2147483647 1 1", 1, 0},
    {"long_mantissa", "0." + std::string(4000, '0') + "1e4001 0 1 1 1", 1, 1},
    {"subnormal_is_a_number", "1e-310 7 0 7 1 2", 2, 2},
    // Items longer than one read of the input are read whole.
    {"long_item_read_whole", "4 " + long_run + "5 0 5 1 2", 2, 2},
    {"long_decimals_read_whole", "2." + long_run + " 0 2 1 1", 1, 1},
    // An unreadable item ends the entry and takes the rest of its line with it:
    // the answers come from the next line. The 9s would find nothing. Each is
    // said, with how many numbers were stored.
    {"inf_unreadable", "7 inf 9 9 9\n7 1 1", 1, 1, {unreadable("inf", 1)}},
    {"nan_unreadable", "7 nan 9 9 9\n7 1 1", 1, 1, {unreadable("nan", 1)}},
    {"overflow_unreadable", "7 1e999 9 9 9\n7 1 1", 1, 1, {beyond_double("1e999", 1)}},
    {"negative_overflow_unreadable", "7 -1e999 9 9 9\n7 1 1", 1, 1, {beyond_double("-1e999", 1)}},
    {"underflow_unreadable", "1e-999 7 0 7 1 2", 0, 0, then_no_answers({beyond_double("1e-999", 0)})},
    {"below_half_subnormal_unreadable", "7 2.4e-324 9 9 9\n7 1 1", 1, 1, {beyond_double("2.4e-324", 1)}},
    {"bare_exponent_unreadable", "7 1e 9 9 9\n7 1 1", 1, 1, {unreadable("1e", 1)}},
    {"exponent_sign_only_unreadable", "7 1e+ 9 9 9\n7 1 1", 1, 1, {unreadable("1e+", 1)}},
    {"lone_point_unreadable", "7 . 9 9 9\n7 1 1", 1, 1, {unreadable(".", 1)}},
    {"lone_minus_unreadable", "7 - 9 9 9\n7 1 1", 1, 1, {unreadable("-", 1)}},
    {"two_signs_unreadable", "7 +-5 9 9 9\n7 1 1", 1, 1, {unreadable("+-5", 1)}},
    {"letters_unreadable", "7 abc 9 9 9\n7 1 1", 1, 1, {unreadable("abc", 1)}},
    {"unreadable_rest_discarded", "7 1e+x9 9 9 9\n7 1 1", 1, 1, {unreadable("1e+x9", 1)}},
    {"typo_after_a_number", "1 2 4x 5 0\n4 1 3\n", 3, 3, {unreadable_rest("x", "4x", 3)}},
    {"decimal_comma", "3 7,5 2\n7 1 2\n", 2, 2, {unreadable_rest(",5", "7,5", 2) + "; ulamek pisze sie z kropka: 7.5"}},
    {"decimal_comma_first",
     "3,25\n3 1 1\n",
     1,
     1,
     {unreadable_rest(",25", "3,25", 1) + "; ulamek pisze sie z kropka: 3.25"}},
    {"decimal_comma_long_fraction",
     "3," + std::string(100, '5') + "\n3 1 1\n",
     1,
     1,
     {unreadable_rest("," + std::string(39, '5') + "...", "3," + std::string(38, '5') + "...", 1) +
      "; ulamek pisze sie z kropka: 3." + std::string(38, '5') + "..."}},
    // Other notations: a hint only where what it names is one number.
    {"comma_without_digits", "5 7, 2\n7 1 2\n", 2, 2, {unreadable_rest(",", "7,", 2) + separator_hint}},
    {"comma_between_spaced_numbers", "1, 2, 3, 0\n1 1 1", 1, 1, {unreadable_rest(",", "1,", 1) + separator_hint}},
    {"comma_between_numbers", "5 1,2,3 0\n5 1 1", 2, 1, {unreadable_rest(",2,3", "1,2,3", 2) + separator_hint}},
    {"comma_after_exponent", "5 1e3,5\n5 1 1", 2, 1, {unreadable_rest(",5", "1e3,5", 2) + separator_hint}},
    {"comma_after_fraction", "5 7.5,25\n5 1 1", 2, 1, {unreadable_rest(",25", "7.5,25", 2) + separator_hint}},
    {"decimal_comma_with_exponent",
     "5 7,5e3\n5 1 1",
     2,
     1,
     {unreadable_rest(",5e3", "7,5e3", 2) + fraction_hint + "7.5e3"}},
    {"thousands_point",
     "5 1.234,56\n5 1 1",
     2,
     1,
     {unreadable_rest(",56", "1.234,56", 2) + thousands_hint + "1234.56"}},
    {"thousands_comma",
     "5 -1,234,567.5\n5 1 1",
     2,
     1,
     {unreadable_rest(",234,567.5", "-1,234,567.5", 2) + thousands_hint + "-1234567.5"}},
    {"thousands_blank",
     "5 1 234,56\n5 1 1",
     3,
     1,
     {unreadable_rest(",56", "234,56", 3) + blank_thousands_hint + "1234.56"}},
    {"thousands_blank_with_sign",
     "5 -12 345,5\n5 1 1",
     3,
     1,
     {unreadable_rest(",5", "345,5", 3) + blank_thousands_hint + "-12345.5"}},
    {"thousands_blank_at_the_start",
     "1 234,56\n1 1 1",
     2,
     1,
     {unreadable_rest(",56", "234,56", 2) + blank_thousands_hint + "1234.56"}},
    {"four_digits_before_a_blank_no_group",
     "5 1234 567,8\n5 1 1",
     3,
     1,
     {unreadable_rest(",8", "567,8", 3) + fraction_hint + "567.8"}},
    {"comma_then_text_no_hint", "5 7,x\n5 1 1", 2, 1, {unreadable_rest(",x", "7,x", 2)}},
    {"decimal_comma_out_of_range_no_hint", "5 7,5e999\n5 1 1", 2, 1, {unreadable_rest(",5e999", "7,5e999", 2)}},
    {"comma_apart_from_number", "5 ,5 2\n5 1 1\n", 1, 1, {unreadable(",5", 1)}},
    {"overflow_then_next_line", "5 1e999 9 9\n5 1 1\n", 1, 1, {beyond_double("1e999", 1)}},
    {"overflow_then_text", "5 1e999x 9 9\n5 1 1\n", 1, 1, {starts_beyond_double("1e999x", 1)}},
    {"underflow_then_text", "5 -1e-999,5\n5 1 1\n", 1, 1, {starts_beyond_double("-1e-999,5", 1)}},
    {"lone_cr_is_no_line_end", "5 x 1\r5 1 1\n3 1 1\n", 1, 0, {unreadable("x", 1)}},
    {"crlf_line_end", "5 x 9\r\n5 1 1\r\n", 1, 1, {unreadable("x", 1)}},
    {"unreadable_at_end_of_input", "5 abc", 1, 0, then_no_answers({unreadable("abc", 1)})},
    {"unreadable_line_then_end", "5 x 5 1 1", 1, 0, then_no_answers({unreadable("x", 1)})},
    {"unreadable_longer_than_a_read",
     "5 " + std::string(3'000'000, 'x') + " 9 9 9\n5 1 1",
     1,
     1,
     {unreadable(std::string(40, 'x') + "...", 1)}},
    {"dropped_line_longer_than_a_read",
     "5 x" + std::string(3'000'000, ' ') + "9 9 9\n5 1 1",
     1,
     1,
     {unreadable("x", 1)}},
    {"bytes_escaped_in_messages", "5 \"\\\x01\xc4\x85\n5 1 1", 1, 1, {unreadable(R"(\"\\\x01\xc4\x85)", 1)}},
    // Typed text as typed where the character set is UTF-8, but never a
    // control character or one that turns the text around it.
    {"utf8_shown_in_utf8_locale",
     "5 pi\xc4\x99\xc4\x87\n5 1 1",
     1,
     1,
     {unreadable("pi\xc4\x99\xc4\x87", 1)},
     by_rule,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     "C.UTF-8"},
    {"utf8_escaped_in_c_locale",
     "5 pi\xc4\x99\xc4\x87\n5 1 1",
     1,
     1,
     {unreadable(R"(pi\xc4\x99\xc4\x87)", 1)},
     by_rule,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     "C"},
    {"controls_escaped_in_utf8_locale",
     "5 a\x1b[2J\xc2\x85\xe2\x80\xae\x7f\xc4\n5 1 1",
     1,
     1,
     {unreadable(R"(a\x1b[2J\xc2\x85\xe2\x80\xae\x7f\xc4)", 1)},
     by_rule,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     "C.UTF-8"},
    {"utf8_cut_between_characters",
     "5 " + std::string(39, 'a') + "\xc4\x99\n5 1 1",
     1,
     1,
     {unreadable(std::string(39, 'a') + "...", 1)},
     by_rule,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     "C.UTF-8"},
    {"items_after_the_zero_kept", "5 0 x\n5 1 1", 1, 0, {not_whole("x", sought)}},
    // A byte-order mark: UTF-8's at the very start is skipped, UTF-16 is named.
    {"utf8_byte_order_mark",
     "\xEF\xBB\xBF"
     "4 7 0 7 1 2",
     2, 2},
    {"utf8_byte_order_mark_alone", "\xEF\xBB\xBF", 0, 0, then_no_answers({input_ended(0)})},
    {"utf8_byte_order_mark_inside",
     "4 \xEF\xBB\xBF"
     "7 0\n4 1 1",
     1,
     1,
     {unreadable(R"(\xef\xbb\xbf7)", 1)}},
    {"utf16_little_endian",
     "\xFF\xFE"
     "4\0 \0"
     "7\0 \0"
     "0\0 \0"
     "7\0 \0"
     "1\0 \0"
     "2\0"s,
     2, 2},
    {"utf16_big_endian",
     "\xFE\xFF\0"
     "4\0 \0"
     "7\0 \0"
     "0\0 \0"
     "7\0 \0"
     "1\0 \0"
     "2"s,
     2, 2},
    // The mark and a character in pieces, as a slow producer sends them.
    {"utf16_mark_split",
     "\xFF\xFE"
     "4\0 \0"
     "0\0 \0"
     "4\0 \0"
     "1\0 \0"
     "1\0"s,
     1,
     1,
     {},
     by_rule,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     {},
     1},
    // What UTF-16 holds that is no number is said in UTF-8, or as bytes; a
    // lone half of a pair and an odd last byte become U+FFFD.
    {"utf16_text_said",
     "\xFF\xFE"
     "4\0 \0"
     "\x19\x01\x00\xd8 \0"
     "x\0"s,
     1,
     0,
     then_no_answers({unreadable("\xc4\x99\xef\xbf\xbd", 1)}),
     by_rule,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     "C.UTF-8"},
    {"utf16_item_longer_than_the_buffer",
     long_utf16_item(),
     1,
     1,
     {unreadable(
         "\xc4\x85" +
             [] {
                 std::string euros;
                 for (int i = 0; i < 12; ++i) {
                     euros += "\xe2\x82\xac";
                 }
                 return euros;
             }() +
             "...",
         1)},
     by_rule,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     "C.UTF-8",
     0,
     true},
    {"utf16_odd_byte_at_end",
     "\xFE\xFF\0"
     "4\0 \0"s,
     1, 0, then_no_answers({unreadable(R"(\xef\xbf\xbd)", 1)})},
    // Answers: whole numbers, 0 when unreadable, out of range or missing, and said so.
    {"answers_with_plus", "4 7 0 +7 +1 +2", 2, 2},
    {"sought_two_and_a_half", "2 3 0 2.5 1", 2, 1, {rest_not_whole("2.5", sought, 2, ".5", first)}},
    {"sought_with_fraction", "4 7 0 7.5 1 2", 2, 0, {rest_not_whole("7.5", sought, 7, ".5", first)}},
    {"answer_with_letters_tail", "4 7 0 7 1x 2", 2, 0, {rest_not_whole("1x", first, 1, "x", last)}},
    {"answer_rest_out_of_range",
     "4 7 0 7-99999999999 2",
     2,
     2,
     {"odpowiedz \"7-99999999999\" na \"" + sought + "\": przyjeto 7; reszta \"-99999999999\" na \"" + first +
      "\" jest poza zakresem od -2147483648 do 2147483647; przyjeto 0"}},
    {"answer_rest_is_the_next_answer", "4 7 0 7 1-2", 2, 0},
    // The last answer's rest is taken by no question, and said.
    {"last_answer_read_in_part",
     "4 7 0 7 1 2.5",
     2,
     2,
     {"odpowiedz \"2.5\" na \"" + last + "\": przyjeto 2; reszta \".5\" nie jest odpowiedzia na zadne pytanie"}},
    {"items_after_the_last_answer_not_read", "4 7 0 7 1 2 x y\n", 2, 2},
    {"unreadable_first_is_zero", "4 7 0 7 x 2", 2, 2, {not_whole("x", first)}},
    {"unreadable_sought_is_zero", "4 7 0 abc 1 2", 2, 0, {not_whole("abc", sought)}},
    {"unreadable_answer_rest_discarded", "4 7 0 -x7 1 2", 2, 0, {not_whole("-x7", sought)}},
    {"answer_above_int_range", "4 7 0 7 1 2147483648", 2, 0, {out_of_int_range("2147483648", last)}},
    {"answer_below_int_range", "4 7 0 7 -2147483649 2", 2, 2, {out_of_int_range("-2147483649", first)}},
    {"answer_far_out_of_range",
     "4 7 0 7 99999999999999999999 2",
     2,
     2,
     {out_of_int_range("99999999999999999999", first)}},
    // Input that ends early.
    {"empty_input", "", 0, 0, then_no_answers({input_ended(0)})},
    {"only_white_space", " \n\t ", 0, 0, then_no_answers({input_ended(0)})},
    {"ends_in_list", "4 7", 2, 0, then_no_answers({input_ended(2)})},
    {"ends_mid_number", "4 7 1e", 2, 0, then_no_answers({unreadable("1e", 2)})},
    {"ends_before_answers", "4 7 0", 2, 0, then_no_answers({})},
    {"ends_before_last_answer", "4 7 0 7 1", 2, 0, {missing(last)}},
    {"ends_mid_answer", "4 7 0 7 1 -", 2, 0, {not_whole("-", last)}},
    {"unreadable_then_end", "4 7 x", 2, 0, then_no_answers({unreadable("x", 2)})},
    // Numbers dropped for lack of memory: 64 MiB of address space holds at
    // most 8,388,608 of the 10,000,000; 777 is stored long before.
    {"memory_limit_drops_numbers",
     "777 1 10000000",
     what_fits,
     777,
     {"zabraklo pamieci na cala liste (zapisanych liczb: {stored}, pominietych: {dropped}); wyszukiwanie obejmie "
      "tylko zapisane"},
     1,
     Stdout::pipe,
     {},
     64UL << 20,
     10'000'000},
    // Standard output that cannot be written: said once, with the reason; a
    // reader that went away ends the program as it ends any filter.
    {"output_to_full_disk", "4 7 0 7 1 2", 2, 2, {unwritable("brak miejsca na urzadzeniu")}, 1, Stdout::dev_full},
    {"output_closed", "4 7 0 7 1 2", 2, 2, {unwritable("deskryptor zamkniety lub bledny")}, 1, Stdout::closed},
    {"output_reader_gone", "4 7 0 7 1 2", 2, 2, {}, 1, Stdout::reader_gone},
    // Where SIGPIPE cannot end it, quietly with status 1.
    {"output_reader_gone_sigpipe_blocked",
     "4 7 0 7 1 2",
     2,
     2,
     {},
     1,
     Stdout::reader_gone,
     {},
     RLIM_INFINITY,
     0,
     Stdin::pipe,
     {},
     0,
     false,
     true},
    {"output_nonblocking_and_full", "4 7 0 7 1 2", 2, 2, {}, 0, Stdout::nonblocking_full},
    // Standard input that cannot be read: said as a read error, not as its end.
    {"input_a_directory",
     "",
     0,
     0,
     then_read_error(posix_reason("to jest katalog")),
     1,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::directory},
    {"input_closed",
     "",
     0,
     0,
     then_read_error(posix_reason("deskryptor zamkniety lub bledny")),
     1,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::closed},
    {"input_reset",
     "",
     0,
     0,
     then_read_error(posix_reason("polaczenie zerwane przez druga strone")),
     1,
     Stdout::pipe,
     {},
     RLIM_INFINITY,
     0,
     Stdin::reset},
    // Arguments: help and the version, or the usage on standard error.
    {"help_short", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"-h"}},
    {"help_long", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"--help"}},
    {"help_windows", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"/?"}},
    {"version", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"--version"}},
    {"help_to_full_disk",
     "",
     no_dialogue,
     0,
     {unwritable("brak miejsca na urzadzeniu")},
     1,
     Stdout::dev_full,
     {"--help"}},
    // "-" and "--" as every filter takes them; anything else: what it was,
    // and how to give a file.
    {"standard_input_named", "4 7 0 7 1 2", 2, 2, {}, 0, Stdout::pipe, {"-"}},
    {"end_of_options", "4 7 0 7 1 2", 2, 2, {}, 0, Stdout::pipe, {"--"}},
    {"end_of_options_then_standard_input", "4 7 0 7 1 2", 2, 2, {}, 0, Stdout::pipe, {"--", "-"}},
    {"file_named",
     "4 7 0 7 1 2",
     no_dialogue,
     0,
     {"nieznany argument \"plik.txt\"", how_to_give_a_file},
     2,
     Stdout::pipe,
     {"plik.txt"}},
    // After "--" an argument is named as any other, and none is an option.
    {"file_named_after_end_of_options",
     "4 7 0 7 1 2",
     no_dialogue,
     0,
     {"nieznany argument \"plik.txt\"", how_to_give_a_file},
     2,
     Stdout::pipe,
     {"--", "plik.txt"}},
    {"help_after_end_of_options",
     "4 7 0 7 1 2",
     no_dialogue,
     0,
     {"nieznany argument \"-h\"", how_to_give_a_file},
     2,
     Stdout::pipe,
     {"--", "-h"}},
    {"unknown_option",
     "4 7 0 7 1 2",
     no_dialogue,
     0,
     {"nieznany argument \"-v\"", how_to_give_a_file},
     2,
     Stdout::pipe,
     {"-v"}},
    {"empty_argument",
     "4 7 0 7 1 2",
     no_dialogue,
     0,
     {"nieznany argument \"\"", how_to_give_a_file},
     2,
     Stdout::pipe,
     {""}},
    {"two_arguments",
     "4 7 0 7 1 2",
     no_dialogue,
     0,
     {"za duzo argumentow", how_to_give_a_file},
     2,
     Stdout::pipe,
     {"--help", "--version"}},
    {"two_standard_inputs",
     "4 7 0 7 1 2",
     no_dialogue,
     0,
     {"za duzo argumentow", how_to_give_a_file},
     2,
     Stdout::pipe,
     {"-", "-"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Dialogue, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

} // namespace
