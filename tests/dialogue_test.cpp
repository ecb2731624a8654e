// The whole dialogue, end to end, as one table: the input, the exact bytes on
// standard output, the lines on standard error and the exit status.
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

struct Case {
    const char* name;
    std::string input;
    long count;    // what the dialogue says was stored
    long position; // where it says the number is; 0: not found
    // Standard error's lines, each after "wyszukiwanie: "; a line ending in
    // '*' only begins so.
    std::vector<std::string> err{};
    int status = 0;
    Stdout to = Stdout::pipe;
    std::vector<std::string> args{};
    rlim_t address_space = RLIM_INFINITY;
    long numbers_first = 0; // the numbers 1 to this and a zero come before the input
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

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

const std::string unwritable = "nie mozna pisac na standardowe wyjscie: *";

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

// What -h, --help and /? write: the same usage that a wrong argument writes
// to standard error.
const std::string& usage()
{
    static const std::string text = without_cr(run_program("", {.args = {"--help"}}).out);
    return text;
}

class Dialogue : public testing::TestWithParam<Case> {};

TEST_P(Dialogue, WritesExactlyTheDialogue)
{
    const Case& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.address_space != RLIM_INFINITY) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
#endif
    if (c.address_space != RLIM_INFINITY && under_wine()) {
        GTEST_SKIP() << "Wine itself needs more address space than the limit allows";
    }
    if (c.address_space != RLIM_INFINITY && under_emulator() &&
        run_program("", {.address_space = c.address_space, .args = {"--version"}}).exit_code != 0) {
        GTEST_SKIP() << PROGRAM_LOADER << " cannot run the program under this limit on its address space";
    }
    RunOptions options{.stdout_to = c.to, .address_space = c.address_space, .args = c.args};
    if (c.numbers_first > 0) {
        options.input_file = numbers_file(c.numbers_first, c.input);
    }
    const Outcome r = run_program(c.numbers_first > 0 ? "" : c.input, options);
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.exit_code, c.status) << "signal " << r.signal << "\n" << r.err;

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
    if (c.status == 2) {
        EXPECT_EQ(rest, usage());
    } else if (!under_wine()) {
        EXPECT_EQ(rest, "");
    }

    if (c.to != Stdout::pipe) {
        return;
    }
    if (count == no_dialogue) {
        const std::string out = without_cr(r.out);
        if (c.status == 2) {
            EXPECT_EQ(out, "");
        } else if (c.args == std::vector<std::string>{"--version"}) {
            EXPECT_EQ(out, "wyszukiwanie " PROGRAM_VERSION "\n");
        } else {
            EXPECT_EQ(out, usage());
            EXPECT_TRUE(out.starts_with("Uzycie: wyszukiwanie")) << out;
            EXPECT_NE(out.find("wyszukiwanie < plik.txt"), std::string::npos) << out;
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
    {"hex_is_zero_then_letters", "7 8 0x10 8 1 2", 2, 0, {not_whole("x10", sought)}},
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
    {"comma_without_digits",
     "5 7, 2\n7 1 2\n",
     2,
     2,
     {unreadable_rest(",", "7,", 2) + "; ulamek pisze sie z kropka: np. 7.5"}},
    {"comma_apart_from_number", "5 ,5 2\n5 1 1\n", 1, 1, {unreadable(",5", 1)}},
    {"overflow_then_next_line", "5 1e999 9 9\n5 1 1\n", 1, 1, {beyond_double("1e999", 1)}},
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
     "0\0"s,
     0, 0,
     then_no_answers({"wejscie jest w UTF-16, ktorego program nie czyta; zapisz plik jako UTF-8 lub ANSI",
                      unreadable(R"(\xff\xfe4\x00)", 0)})},
    {"utf16_big_endian",
     "\xFE\xFF\0"
     "4\0 \0"
     "0"s,
     0, 0,
     then_no_answers({"wejscie jest w UTF-16, ktorego program nie czyta; zapisz plik jako UTF-8 lub ANSI",
                      unreadable(R"(\xfe\xff\x004\x00)", 0)})},
    // Answers: whole numbers, 0 when unreadable, out of range or missing, and said so.
    {"answers_with_plus", "4 7 0 +7 +1 +2", 2, 2},
    {"sought_two_and_a_half", "2 3 0 2.5 1", 2, 1, {not_whole(".5", first)}},
    {"sought_with_fraction", "4 7 0 7.5 1 2", 2, 0, {not_whole(".5", first)}},
    {"answer_with_letters_tail", "4 7 0 7 1x 2", 2, 0, {not_whole("x", last)}},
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
    // Standard output that cannot be written: said once, with the system's reason.
    {"output_to_full_disk", "4 7 0 7 1 2", 2, 2, {unwritable}, 1, Stdout::dev_full},
    {"output_closed", "4 7 0 7 1 2", 2, 2, {unwritable}, 1, Stdout::closed},
    {"output_reader_gone", "4 7 0 7 1 2", 2, 2, {unwritable}, 1, Stdout::reader_gone},
    // Arguments: help and the version, or the usage on standard error.
    {"help_short", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"-h"}},
    {"help_long", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"--help"}},
    {"help_windows", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"/?"}},
    {"version", "4 7 0 7 1 2", no_dialogue, 0, {}, 0, Stdout::pipe, {"--version"}},
    {"help_to_full_disk", "", no_dialogue, 0, {unwritable}, 1, Stdout::dev_full, {"--help"}},
    {"file_named", "4 7 0 7 1 2", no_dialogue, 0, {"nieznany argument \"plik.txt\""}, 2, Stdout::pipe, {"plik.txt"}},
    {"unknown_option", "4 7 0 7 1 2", no_dialogue, 0, {"nieznany argument \"-v\""}, 2, Stdout::pipe, {"-v"}},
    {"empty_argument", "4 7 0 7 1 2", no_dialogue, 0, {"nieznany argument \"\""}, 2, Stdout::pipe, {""}},
    {"two_arguments", "4 7 0 7 1 2", no_dialogue, 0, {"za duzo argumentow"}, 2, Stdout::pipe, {"--help", "--version"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Dialogue, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

} // namespace
