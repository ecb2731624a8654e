// The whole dialogue, end to end: exact bytes on standard output, nothing on
// standard error, exit status 0.
#include "run.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    std::string input;
    long count;
    long position; // 0: not found
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Under Wine the command processor's own pause prompt follows the dialogue.
void expect_dialogue(const std::string& input, long count, long position)
{
    const std::string expected = dialogue(count, position);
    const Outcome r = run_program(input);
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    if (under_wine()) {
        EXPECT_EQ(r.out.substr(0, expected.size()), expected);
        EXPECT_GT(r.out.size(), expected.size()) << "no pause prompt after the result";
    } else {
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
    }
}

class Dialogue : public testing::TestWithParam<Case> {};

TEST_P(Dialogue, WritesExactlyTheDialogue)
{
    const Case& c = GetParam();
    expect_dialogue(c.input, c.count, c.position);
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
    {"digits_then_letters", "12abc 9 9 9\n12 1 1", 1, 1},
    {"hex_is_zero_then_letters", "7 8 0x10 8 1 2", 2, 0},
    {"correctly_rounded", "2147483646.9999999999999999999 0 2147483647 1 1", 1, 1},
    {"not_rounded_up", "2147483646.99999 0 2147483647 1 1", 1, 0},
    {"long_mantissa", "0." + std::string(4000, '0') + "1e4001 0 1 1 1", 1, 1},
    {"subnormal_is_a_number", "1e-310 7 0 7 1 2", 2, 2},
    // An unreadable item ends the entry and takes the rest of its line with it:
    // the answers come from the next line. The 9s would find nothing.
    {"inf_unreadable", "7 inf 9 9 9\n7 1 1", 1, 1},
    {"nan_unreadable", "7 nan 9 9 9\n7 1 1", 1, 1},
    {"overflow_unreadable", "7 1e999 9 9 9\n7 1 1", 1, 1},
    {"negative_overflow_unreadable", "7 -1e999 9 9 9\n7 1 1", 1, 1},
    {"underflow_unreadable", "1e-999 7 0 7 1 2", 0, 0},
    {"below_half_subnormal_unreadable", "7 2.4e-324 9 9 9\n7 1 1", 1, 1},
    {"bare_exponent_unreadable", "7 1e 9 9 9\n7 1 1", 1, 1},
    {"exponent_sign_only_unreadable", "7 1e+ 9 9 9\n7 1 1", 1, 1},
    {"lone_point_unreadable", "7 . 9 9 9\n7 1 1", 1, 1},
    {"lone_minus_unreadable", "7 - 9 9 9\n7 1 1", 1, 1},
    {"two_signs_unreadable", "7 +-5 9 9 9\n7 1 1", 1, 1},
    {"letters_unreadable", "7 abc 9 9 9\n7 1 1", 1, 1},
    {"unreadable_rest_discarded", "7 1e+x9 9 9 9\n7 1 1", 1, 1},
    {"typo_after_a_number", "1 2 4x 5 0\n4 1 3\n", 3, 3},
    {"decimal_comma", "3 7,5 2\n7 1 2\n", 2, 2},
    {"overflow_then_next_line", "5 1e999 9 9\n5 1 1\n", 1, 1},
    {"lone_cr_is_no_line_end", "5 x 1\r5 1 1\n3 1 1\n", 1, 0},
    {"crlf_line_end", "5 x 9\r\n5 1 1\r\n", 1, 1},
    {"unreadable_at_end_of_input", "5 abc", 1, 0},
    {"unreadable_line_then_end", "5 x 5 1 1", 1, 0},
    {"unreadable_longer_than_a_read", "5 " + std::string(3'000'000, 'x') + " 9 9 9\n5 1 1", 1, 1},
    {"dropped_line_longer_than_a_read", "5 x" + std::string(3'000'000, ' ') + "9 9 9\n5 1 1", 1, 1},
    {"items_after_the_zero_kept", "5 0 x\n5 1 1", 1, 0},
    // Answers: whole numbers, 0 when unreadable, out of range or missing.
    {"answers_with_plus", "4 7 0 +7 +1 +2", 2, 2},
    {"sought_two_and_a_half", "2 3 0 2.5 1", 2, 1},
    {"answer_with_letters_tail", "4 7 0 7 1x 2", 2, 0},
    {"unreadable_first_is_zero", "4 7 0 7 x 2", 2, 2},
    {"unreadable_sought_is_zero", "4 7 0 abc 1 2", 2, 0},
    {"unreadable_answer_rest_discarded", "4 7 0 -x7 1 2", 2, 0},
    {"answer_above_int_range", "4 7 0 7 1 2147483648", 2, 0},
    {"answer_below_int_range", "4 7 0 7 -2147483649 2", 2, 2},
    {"answer_far_out_of_range", "4 7 0 7 99999999999999999999 2", 2, 2},
    // Input that ends early.
    {"empty_input", "", 0, 0},
    {"only_white_space", " \n\t ", 0, 0},
    {"ends_in_list", "4 7", 2, 0},
    {"ends_mid_number", "4 7 1e", 2, 0},
    {"ends_before_answers", "4 7 0", 2, 0},
    {"ends_before_last_answer", "4 7 0 7 1", 2, 0},
    {"ends_mid_answer", "4 7 0 7 1 -", 2, 0},
    {"unreadable_then_end", "4 7 x", 2, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Dialogue, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// The store grows well past its first block and keeps every number in place.
TEST(Store, KeepsManyNumbersInOrder)
{
    std::string input;
    for (int i = 1; i <= 200000; ++i) {
        input += std::to_string(i) + (i % 3 == 0 ? ".0\n" : " ");
    }
    input += "0 199999 1 200000";
    expect_dialogue(input, 200000, 199999);
}

} // namespace
