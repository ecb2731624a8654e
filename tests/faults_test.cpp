// Faults from outside: memory refused, output that cannot be written.
#include "case_name.hpp"
#include "run.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

TEST(Faults, ItemTooLongForMemoryIsUnreadable)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    // One item of 48 Mi digits, the number 1, cannot be held whole in 64 MiB
    // beside the program's own: it is unreadable, not read in part as a 0 that
    // would close the list, and its line goes with it.
    const std::string item = std::string(48UL << 20, '0') + "1";
    const Outcome r = run_program("5 " + item + " 9 9 9\n5 1 1", {.address_space = 64UL << 20});
    ASSERT_EQ(r.exit_code, 1) << "signal " << r.signal;
    EXPECT_EQ(r.out, dialogue(1, 1));
    EXPECT_EQ(r.err, "wyszukiwanie: element \"" + std::string(40, '0') +
                         "...\" jest za dlugi na dostepna pamiec i konczy liste (zapisanych liczb: 1); reszta "
                         "wiersza zostala pominieta\n");
}

// An item that no number can begin is held only as far as its message shows
// it, however long it is: 80 MB of NUL bytes in 64 MiB, where an item held
// whole could not fit.
TEST(Faults, ItemThatNoNumberBeginsIsNotHeldWhole)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    const Outcome r = run_program("5 " + std::string(80'000'000, '\0') + " 9\n5 1 1", {.address_space = 64UL << 20});
    ASSERT_EQ(r.exit_code, 1) << "signal " << r.signal;
    EXPECT_EQ(r.out, dialogue(1, 1));
    std::string nuls;
    for (int i = 0; i < 40; ++i) {
        nuls += R"(\x00)";
    }
    EXPECT_EQ(r.err, "wyszukiwanie: element \"" + nuls +
                         "...\" nie jest liczba i konczy liste (zapisanych liczb: 1); reszta wiersza zostala "
                         "pominieta\n");
}

// A long word that is no number, in the list or as an answer, under a limit
// on the process's size that the word itself nearly fills: said with its
// first 40 bytes, and the dialogue goes on. A message that copied the word
// whole would need that much again and end the program.
struct LongWord {
    const char* name;
    rlim_t RunOptions::*limit;
    rlim_t bytes;
    long numbers_first; // the numbers 1 to this and a zero come first
    std::string input;
    long count; // -1: however many the limit let the store take
    long position;
    std::vector<std::string> said; // after "wyszukiwanie: "; "{stored}" and "{dropped}" filled in
};

class LongWords : public testing::TestWithParam<LongWord> {};

TEST_P(LongWords, AreQuotedInPartAndTheDialogueGoesOn)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    const LongWord& w = GetParam();
    if (under_emulator() && w.limit == &RunOptions::data) {
        GTEST_SKIP() << "the emulator's own memory counts against the data limit";
    }
    RunOptions options;
    options.*w.limit = w.bytes;
    const Outcome r = run_program(w.numbers_first > 0 ? numbers_then(w.numbers_first, w.input) : w.input, options);
    ASSERT_EQ(r.signal, 0) << r.err;
    ASSERT_EQ(r.exit_code, 1) << r.err;
    const long count = w.count < 0 ? stored_count(r) : w.count;
    EXPECT_EQ(r.out, dialogue(count, w.position));
    std::string expected;
    for (std::string line : w.said) {
        for (const auto& [key, value] : {std::pair<std::string, long>{"{stored}", count},
                                         std::pair<std::string, long>{"{dropped}", w.numbers_first - count}}) {
            if (const std::size_t at = line.find(key); at != std::string::npos) {
                line.replace(at, key.size(), std::to_string(value));
            }
        }
        expected += "wyszukiwanie: " + line + "\n";
    }
    EXPECT_EQ(r.err, expected);
}

const std::string sevens = std::string(40, '7') + "...";
const std::string exes = std::string(40, 'x') + "...";

INSTANTIATE_TEST_SUITE_P(
    Limits, LongWords,
    testing::Values(
        LongWord{"list_item_in_64_mib_of_address_space",
                 &RunOptions::address_space,
                 64UL << 20,
                 0,
                 "5 7" + std::string(4'000'000, 'x') + " 9\n5 1 1",
                 2,
                 1,
                 {"element \"" + exes + "\" w \"7" + std::string(39, 'x') +
                  "...\" nie jest liczba i konczy liste (zapisanych liczb: 2); reszta wiersza zostala pominieta"}},
        LongWord{"answer_in_64_mib_of_address_space",
                 &RunOptions::address_space,
                 64UL << 20,
                 0,
                 "5 0 " + std::string(7'000'000, '7') + " 1 1",
                 1,
                 0,
                 {"odpowiedz \"" + sevens +
                  "\" na \"Podaj liczbe do wyszukania\" jest poza zakresem od -2147483648 do 2147483647; przyjeto 0"}},
        LongWord{"answer_after_the_store_filled_8_mib_of_data",
                 &RunOptions::data,
                 8UL << 20,
                 2'000'000,
                 std::string(200'000, '7') + " 1 1",
                 -1,
                 0,
                 {"zabraklo pamieci na cala liste (zapisanych liczb: {stored}, pominietych: {dropped}); wyszukiwanie "
                  "obejmie tylko zapisane",
                  "odpowiedz \"" + sevens +
                      "\" na \"Podaj liczbe do wyszukania\" jest poza zakresem od -2147483648 do 2147483647; "
                      "przyjeto 0"}}),
    [](const testing::TestParamInfo<LongWord>& p) { return std::string(p.param.name); });

// How much an address space that cannot take the whole store still holds: all
// of a list that fits, and most of the space when the list does not.
struct Space {
    const char* name;
    rlim_t address_space;
    long fed;
    long at_least;          // numbers stored natively
    long at_least_emulated; // under an emulator, whose guest space holds the emulator's own maps too
};

class AddressSpace : public testing::TestWithParam<Space> {};

TEST_P(AddressSpace, StoresWhatFitsAndFindsTheLastStored)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    const Space& s = GetParam();
    // The numbers are 1 to fed, so the last one stored is its own count.
    const std::string list = numbers_then(s.fed, "");
    Outcome r = run_program(list + "1 1 1", {.address_space = s.address_space});
    const long stored = stored_count(r);
    ASSERT_GE(stored, 0) << r.out << "signal " << r.signal;
    EXPECT_GE(stored, under_emulator() ? s.at_least_emulated : s.at_least);
    // Numbers dropped are said, and so is the status.
    const bool all_stored = stored == s.fed;
    const std::string said = all_stored ? "" : memory_ran_out(stored, s.fed);
    EXPECT_EQ(r.exit_code, all_stored ? 0 : 1) << "signal " << r.signal;
    EXPECT_EQ(r.err, said);
    r = run_program(list + std::to_string(stored) + " 1 " + std::to_string(s.fed), {.address_space = s.address_space});
    EXPECT_EQ(r.exit_code, all_stored ? 0 : 1) << "signal " << r.signal;
    EXPECT_EQ(r.out, dialogue(stored, stored));
    EXPECT_EQ(r.err, said);
}

INSTANTIATE_TEST_SUITE_P(Limits, AddressSpace,
                         testing::Values(
                             // Too small to reserve the whole store up front, large enough for the
                             // list: every number is stored, on every build.
                             Space{"list_fits_in_1_gib", 1UL << 30, 10'000'000, 10'000'000, 10'000'000},
                             // 8 Mi slots would fill the whole space, so doubling from 4,096 slots
                             // stops at 4 Mi (4,194,304) at best. Natively, smaller steps fill at
                             // least three quarters of the space (6 million). Under an emulator the
                             // guest's stack and the emulator's maps take a share, and a block that
                             // must move needs room for itself twice: doubling alone stopped at
                             // 2 Mi (2,097,152) there, so a store filled by smaller steps, or
                             // reserved to fit the space, must pass it.
                             Space{"list_overflows_64_mib", 64UL << 20, 10'000'000, 6'000'000, 2'500'000}),
                         [](const testing::TestParamInfo<Space>& p) { return std::string(p.param.name); });

// A 64-bit store reserves 16 GiB of address space up front. Under a limit
// just above that, the reservation would leave too little for the input
// buffer and the rest of the program; at any limit the dialogue must hold.
// Every half MiB up to 16 MiB above the reservation, as the program's own
// share differs from build to build, and a few sizes further off; a short
// list fits at each.
TEST(Faults, AddressSpaceAroundTheReservationKeepsTheDialogue)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    if (under_emulator()) {
        GTEST_SKIP() << "the guest's address space is laid out by the emulator";
    }
    constexpr rlim_t mib = 1UL << 20;
    constexpr rlim_t reservation = 16UL << 30;
    std::vector<rlim_t> limits = {reservation - 64 * mib, reservation - 6 * mib, reservation + 64 * mib,
                                  2 * reservation};
    for (rlim_t above = 0; above <= 16 * mib; above += mib / 2) {
        limits.push_back(reservation + above);
    }
    constexpr long fed = 100'000;
    const std::string input = numbers_then(fed, std::to_string(fed) + " 1 " + std::to_string(fed));
    for (const rlim_t limit : limits) {
        const auto mib_off = (static_cast<double>(limit) - static_cast<double>(reservation)) / mib;
        const Outcome r = run_program(input, {.address_space = limit});
        EXPECT_EQ(r.exit_code, 0) << "16 GiB " << std::showpos << mib_off << " MiB: signal " << r.signal;
        EXPECT_EQ(r.out, dialogue(fed, fed)) << "16 GiB " << std::showpos << mib_off << " MiB";
        EXPECT_EQ(r.err, "");
    }
}

// 256 MiB: what a small container, a CI runner or a systemd unit's MemoryMax=
// gives. It holds at most 33,554,432 numbers.
constexpr rlim_t quarter_gib = 256UL << 20;
constexpr long slots_in_quarter_gib = static_cast<long>(quarter_gib / sizeof(double));

TEST(Faults, DataLimitRefusesStepsAndTheAnswersAreRead)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer's own memory counts against the limit";
    }
    if (under_emulator()) {
        GTEST_SKIP() << "the emulator's own memory counts against the limit";
    }
    // More than the limit holds.
    constexpr long fed = 40'000'000;
    const Outcome r = run_program(numbers_then(fed, "777 1 " + std::to_string(fed)), {.data = quarter_gib});
    ASSERT_EQ(r.exit_code, 1) << "signal " << r.signal;
    const long stored = stored_count(r);
    // Most of the limit: three quarters of what it holds, the rest being the
    // program's other memory and the steps refused at the end.
    EXPECT_GE(stored, slots_in_quarter_gib * 3 / 4);
    EXPECT_LT(stored, slots_in_quarter_gib);
    EXPECT_EQ(r.out, dialogue(stored, 777));
    EXPECT_EQ(r.err, memory_ran_out(stored, fed));
}

// A larger limit on the process's size never stores fewer numbers: what the
// program holds beside the store, and the slack it keeps, must not grow
// faster than the limit.
struct LimitPair {
    const char* name;
    rlim_t RunOptions::*limit;
    rlim_t smaller;
    rlim_t larger;
};

class LargerLimit : public testing::TestWithParam<LimitPair> {};

TEST_P(LargerLimit, NeverStoresFewer)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer's own memory counts against the limit";
    }
    if (under_emulator()) {
        GTEST_SKIP() << "the emulator's own memory counts against the limit";
    }
    const LimitPair& p = GetParam();
    constexpr long fed = 2'000'000;
    const std::string input = numbers_then(fed, "1 1 1");
    long before = 0;
    for (const rlim_t limit : {p.smaller, p.larger}) {
        RunOptions options;
        options.*p.limit = limit;
        const Outcome r = run_program(input, options);
        const long stored = stored_count(r);
        RecordProperty("stored_" + std::to_string(limit >> 10) + "_kib", std::to_string(stored));
        ASSERT_EQ(r.signal, 0) << limit << " bytes: killed";
        EXPECT_GE(stored, before) << limit << " bytes stored fewer than " << p.smaller;
        EXPECT_GT(stored, 0) << limit << " bytes";
        EXPECT_EQ(r.exit_code, stored == fed ? 0 : 1) << limit << " bytes";
        EXPECT_EQ(r.out, dialogue(stored, 1)) << limit << " bytes";
        EXPECT_EQ(r.err, stored == fed ? "" : memory_ran_out(stored, fed)) << limit << " bytes";
        before = stored;
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, LargerLimit,
                         testing::Values(
                             // Too small for the whole list, and for a reservation with a fixed
                             // slack of 8 MiB beside it: the smaller limit stored more as a heap block.
                             LimitPair{"address_space_12000_and_16000_kib", &RunOptions::address_space,
                                       rlim_t{12000} << 10, rlim_t{16000} << 10},
                             // A first input block of 1 MiB took the data room of the store.
                             LimitPair{"data_1024_and_1500_kib", &RunOptions::data, rlim_t{1024} << 10,
                                       rlim_t{1500} << 10}),
                         [](const testing::TestParamInfo<LimitPair>& p) { return std::string(p.param.name); });

// Under a limit on the address space, the C library maps a locale's whole
// archive (3 MB for one locale) only where the limit leaves room for it:
// taken from the store's room, 9,200 KiB stored nothing where 8,800 KiB
// stored 270,080 numbers. In a sweep of limits, a larger one never stores
// fewer, in a Polish locale and in the C locale, and where the C locale
// stores a number, so does the Polish one. Where the machine has no Polish
// locale, one is made for the test, in an archive of its own bound over the
// system's.
class LocaleSweep : public testing::Test {
protected:
    void SetUp() override
    {
        if (under_address_sanitizer()) {
            GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
        }
        if (under_loader()) {
            GTEST_SKIP() << "the loader's own maps count against the limit";
        }
        if (locale_t here = newlocale(LC_CTYPE_MASK, polish, nullptr); here != nullptr) {
            freelocale(here);
            return;
        }
        if (const std::string why = why_no_private_mounts(); !why.empty()) {
            GTEST_SKIP() << "no Polish locale, and none can be bound: " << why;
        }
        folder_ = testing::TempDir() + "locale." + std::to_string(getpid());
        std::filesystem::create_directories(folder_ + "/usr/lib/locale");
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string prefix = "--prefix=" + folder_;
            execlp("localedef", "localedef", prefix.c_str(), "-i", "pl_PL", "-f", "UTF-8", polish, nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!std::filesystem::exists(folder_ + "/usr/lib/locale/locale-archive")) {
            GTEST_SKIP() << "localedef could not make " << polish;
        }
        binds_ = {{folder_ + "/usr/lib/locale", "/usr/lib/locale"}};
    }

    void TearDown() override
    {
        if (!folder_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(folder_, error);
        }
    }

    static constexpr const char* polish = "pl_PL.UTF-8";
    std::string folder_;
    std::vector<Bind> binds_;
};

TEST_F(LocaleSweep, MoreRoomNeverStoresFewer)
{
    // Every 400 KiB from near the program's floor, and every MiB around
    // 94 MiB, where half of the slack kept beside the store first holds an
    // archive of one locale.
    std::vector<rlim_t> limits;
    for (rlim_t kib = 7200; kib <= 12000; kib += 400) {
        limits.push_back(kib);
    }
    for (rlim_t mib = 89; mib <= 101; ++mib) {
        limits.push_back(mib << 10);
    }
    long before_c = 0;
    long before_polish = 0;
    for (const rlim_t kib : limits) {
        // More than the limit holds.
        const long fed = kib < 20000 ? 2'000'000 : 15'000'000;
        const std::string input = numbers_file(fed, "1 1 1");
        long stored[2] = {};
        for (int i = 0; i < 2; ++i) {
            const Outcome r = run_program("", {.locale = i == 0 ? "C" : polish,
                                               .address_space = kib << 10,
                                               .binds = i == 0 ? std::vector<Bind>{} : binds_,
                                               .input_file = input});
            ASSERT_EQ(r.signal, 0) << kib << " KiB: killed";
            stored[i] = stored_count(r);
            EXPECT_EQ(r.err, memory_ran_out(stored[i], fed)) << kib << " KiB";
        }
        RecordProperty("stored_" + std::to_string(kib) + "_kib",
                       std::to_string(stored[0]) + " " + std::to_string(stored[1]));
        EXPECT_GE(stored[0], before_c) << kib << " KiB, C locale";
        EXPECT_GE(stored[1], before_polish) << kib << " KiB, " << polish;
        EXPECT_TRUE(stored[0] == 0 || stored[1] > 0) << kib << " KiB: one number fits, as the C locale shows";
        before_c = stored[0];
        before_polish = stored[1];
    }
}

// A stream that fails: only standard output's reader going away ends the
// program, by SIGPIPE, as it ends every filter. Any other failed write is
// said where it still can be, the status is 1, and the dialogue goes on on
// standard output: a file that reaches its size limit, on either stream, and
// standard error whose reader went away, are no signal that ends it.
struct Stream {
    const char* name;
    Stdout out_to;
    Stderr err_to;
    rlim_t file_size;
    std::string input;
    std::string out;
    std::string err;
};

const std::string answer_x = "wyszukiwanie: odpowiedz \"x\" na \"Podaj liczbe do wyszukania\" nie jest liczba "
                             "calkowita; przyjeto 0\n";

const Stream streams[] = {
    {"error_reader_gone", Stdout::pipe, Stderr::reader_gone, RLIM_INFINITY, "4 7 0\nx y 2\n", dialogue(2, 0), ""},
    // Two messages, of which the first fills the file: the second is not tried.
    {"error_file_reaches_its_limit", Stdout::pipe, Stderr::file, 30, "4 7 0\nx y 2\n", dialogue(2, 0),
     answer_x.substr(0, 30)},
    {"output_file_reaches_its_limit", Stdout::file, Stderr::pipe, 50, "4 7 0\n7 1 2\n", dialogue(2, 2).substr(0, 50),
     "wyszukiwanie: blad zapisu na standardowe wyjscie: przekroczony dopuszczalny rozmiar pliku\n"},
};

class Streams : public testing::TestWithParam<Stream> {};

TEST_P(Streams, FailedWriteIsSaidAndTheDialogueGoesOn)
{
    const Stream& s = GetParam();
    if (s.file_size != RLIM_INFINITY && under_wine()) {
        GTEST_SKIP() << "Wine's own files count against the limit";
    }
    const Outcome r = run_program(s.input, {.stdout_to = s.out_to, .stderr_to = s.err_to, .file_size = s.file_size});
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, s.out);
    EXPECT_EQ(r.err, s.err);
}

INSTANTIATE_TEST_SUITE_P(Faults, Streams, testing::ValuesIn(streams),
                         [](const testing::TestParamInfo<Stream>& p) { return std::string(p.param.name); });

// Near the least address space a run needs, every limit either keeps the
// loader from starting the program (status 127, its message), leaves the
// program no heap at all, which it says, or runs the dialogue: no abort where
// the exception for a failed allocation could not be had (5,680 KiB died so),
// from 6,400 KiB a larger limit never stores fewer, and the store holds numbers once the
// room beside it holds a page and the least slack (at 6,000 KiB it held
// none, its smallest step of 32 KiB refused).
TEST(LowAddressSpace, EveryRunStartsOrSaysWhyAndMoreRoomNeverStoresFewer)
{
    if (under_address_sanitizer()) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    if (under_loader()) {
        GTEST_SKIP() << "the loader's own maps count against the limit";
    }
    constexpr long fed = 400'000;
    const std::string input = numbers_file(fed, "1 1 1");
    long before = -1;
    rlim_t first_dialogue = 0;
    for (rlim_t kib = 5600; kib <= 7200; kib += 16) {
        const Outcome r = run_program("", {.address_space = kib << 10, .input_file = input});
        if (r.signal != 0) {
            ADD_FAILURE() << kib << " KiB: signal " << r.signal << ", " << r.err;
            continue;
        }
        const long stored = stored_count(r);
        if (r.exit_code == 127) {
            EXPECT_TRUE(r.err.find("error while loading shared libraries") != std::string::npos ||
                        r.err.find("cannot allocate") != std::string::npos)
                << kib << " KiB: " << r.err;
            EXPECT_EQ(before, -1) << kib << " KiB: the loader failed where the program had run";
            continue;
        }
        EXPECT_EQ(r.exit_code, 1) << kib << " KiB";
        if (stored < 0) {
            EXPECT_EQ(r.err, "wyszukiwanie: zabraklo pamieci, by zaczac\n") << kib << " KiB";
            EXPECT_EQ(r.out, "") << kib << " KiB";
            EXPECT_EQ(first_dialogue, 0U) << kib << " KiB: no heap where the dialogue had run";
            continue;
        }
        first_dialogue = first_dialogue == 0 ? kib : first_dialogue;
        RecordProperty("stored_" + std::to_string(kib) + "_kib", std::to_string(stored));
        EXPECT_EQ(r.out, dialogue(stored, stored > 0 ? 1 : 0)) << kib << " KiB";
        EXPECT_EQ(r.err, memory_ran_out(stored, fed)) << kib << " KiB";
        // Below the step that the store's first block of 32 KiB always
        // fits in, the heap's own growth still moves the room in steps of
        // its own: a known dip, which the manual page states.
        if (kib >= 6400) {
            EXPECT_GE(stored, before) << kib << " KiB stored fewer than " << kib - 16 << " KiB";
        }
        if (kib >= first_dialogue + 128) {
            EXPECT_GT(stored, 0) << kib << " KiB, 128 KiB above the first dialogue at " << first_dialogue;
        }
        before = stored;
    }
    EXPECT_NE(first_dialogue, 0U) << "no limit up to 7,200 KiB ran the dialogue";
}

} // namespace
