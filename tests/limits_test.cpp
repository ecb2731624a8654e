// The store against memory limits: in real memory cgroups, and in layouts of
// /proc and /sys/fs/cgroup shown to the program in a mount namespace of its
// own. It stops short of each limit, keeps a margin, is never killed, and the
// answers after the list are read.
#include "case_name.hpp"
#include "run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sstream>
#include <stop_token>
#include <string>
#include <string_view>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t mib = std::uint64_t{1} << 20;

std::string contents(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The memory hierarchy as this process sees it: where it is mounted, the
// mount's root, and whether it is v1. Found in /proc/self/mountinfo, so that
// controllers mounted together and v2 anywhere are found too.
struct Hierarchy {
    std::string mount;
    std::string root;
    bool v1 = false;
};

std::optional<Hierarchy> memory_hierarchy()
{
    std::ifstream mounts("/proc/self/mountinfo");
    std::optional<Hierarchy> v2;
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        std::string id;
        std::string parent;
        std::string device;
        Hierarchy h;
        fields >> id >> parent >> device >> h.root >> h.mount;
        std::string field;
        while (fields >> field && field != "-") {
        }
        std::string type;
        std::string source;
        std::string options;
        fields >> type >> source >> options;
        if (type == "cgroup" && ("," + options + ",").find(",memory,") != std::string::npos) {
            h.v1 = true;
            return h;
        }
        if (type == "cgroup2" && !v2) {
            v2 = h;
        }
    }
    return v2;
}

// The process's own cgroup in that hierarchy, as /proc/self/cgroup names it.
std::string own_cgroup(bool v1)
{
    std::ifstream own("/proc/self/cgroup");
    for (std::string line; std::getline(own, line);) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            continue;
        }
        // Appended: GCC 12 warns falsely (-Wrestrict) on a literal + a temporary string.
        std::string controllers = ",";
        controllers.append(line, first + 1, second - first - 1) += ',';
        if (v1 ? controllers.find(",memory,") != std::string::npos : line.starts_with("0::")) {
            return line.substr(second + 1);
        }
    }
    return "";
}

// A memory cgroup below the one this test runs in, made for one test and
// removed after it; the test is skipped where none can be made.
class MemoryCgroup : public testing::Test {
protected:
    void make(std::uint64_t limit)
    {
        if (under_address_sanitizer()) {
            GTEST_SKIP() << "AddressSanitizer's shadow memory counts against the limit";
        }
        if (under_loader()) {
            GTEST_SKIP() << "the loader's memory counts against the limit";
        }
        const std::optional<Hierarchy> h = memory_hierarchy();
        if (!h) {
            GTEST_SKIP() << "no memory cgroup hierarchy is mounted";
        }
        std::string own = own_cgroup(h->v1);
        if (h->root != "/" && own.starts_with(h->root)) {
            own.erase(0, h->root.size());
        }
        const std::string parent = h->mount + own;
        if (!h->v1 && contents(parent + "/cgroup.subtree_control").find("memory") == std::string::npos) {
            GTEST_SKIP() << "no memory controller for the cgroups below " << parent;
        }
        const std::string dir =
            parent + (parent.ends_with('/') ? "" : "/") + "wyszukiwanie-test-" + std::to_string(getpid());
        if (mkdir(dir.c_str(), 0755) != 0) {
            GTEST_SKIP() << "cannot make a cgroup in " << parent << ": " << std::strerror(errno);
        }
        dir_ = dir;
        v1_ = h->v1;
        if (!write_file(v1_ ? "memory.limit_in_bytes" : "memory.max", std::to_string(limit))) {
            GTEST_SKIP() << "cannot set the memory limit of " << dir_;
        }
        // Swap would let the group go past its limit instead of holding it.
        static_cast<void>(v1_ ? write_file("memory.memsw.limit_in_bytes", std::to_string(limit))
                              : write_file("memory.swap.max", "0"));
        limit_ = limit;
    }

    void TearDown() override
    {
        // The group goes once its last process is gone, which can take a moment.
        for (int i = 0; !dir_.empty() && rmdir(dir_.c_str()) != 0 && errno == EBUSY && i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    [[nodiscard]] bool write_file(const std::string& name, const std::string& value) const
    {
        std::ofstream file(dir_ + "/" + name);
        file << value << std::flush;
        return file.good();
    }

    // The slots that the limit holds, were nothing else in the group.
    [[nodiscard]] long slots() const { return slots_less(0); }

    [[nodiscard]] long slots_less(std::uint64_t bytes) const
    {
        return static_cast<long>((limit_ - bytes) / sizeof(double));
    }

    std::string dir_;
    bool v1_ = false;
    std::uint64_t limit_ = 0;
};

// 256 MiB: what a small container, a CI runner or a systemd unit's MemoryMax=
// gives. It holds at most 33,554,432 numbers, so every list below overflows it.
constexpr std::uint64_t quarter_gib = 256 * mib;
constexpr long fed = 40'000'000;
constexpr long sought = 1'000'000;

// The numbers that did not fit are said, and the run fails; where all fit,
// nothing is said. The numbers are 1 to given, and found is sought.
void expect_answered(const Outcome& r, long given = fed, long found = sought)
{
    const long stored = stored_count(r);
    testing::Test::RecordProperty("stored", std::to_string(stored));
    ASSERT_EQ(r.signal, 0) << "killed";
    ASSERT_EQ(r.exit_code, stored == given ? 0 : 1) << r.err;
    EXPECT_EQ(r.out, dialogue(stored, stored >= found ? found : 0));
    EXPECT_EQ(r.err, stored == given ? "" : memory_ran_out(stored, given));
}

struct GroupSize {
    const char* name;
    std::uint64_t limit;
    long fed;
    long sought;
    // The least the margin can be: a sixteenth of what is free at start,
    // at least 16 MiB, but at most an eighth, which a small group's is.
    std::uint64_t least_margin;
};

class GroupSizes : public MemoryCgroup, public testing::WithParamInterface<GroupSize> {};

TEST_P(GroupSizes, StoreWhatFitsAndAreNeverKilled)
{
    const GroupSize& g = GetParam();
    make(g.limit);
    if (IsSkipped()) {
        return;
    }
    const std::string answers = std::to_string(g.sought) + " 1 " + std::to_string(g.fed);
    const Outcome r = run_program("", {.cgroup = dir_, .input_file = numbers_file(g.fed, answers)});
    expect_answered(r, g.fed, g.sought);
    // At least half of what the limit or the list holds, and never more than
    // all of the limit less the least margin.
    EXPECT_GE(stored_count(r), std::min(slots(), g.fed) / 2);
    EXPECT_LE(stored_count(r), slots());
    EXPECT_LE(stored_count(r), slots_less(g.least_margin)) << "the margin taken";
}

INSTANTIATE_TEST_SUITE_P(Limits, GroupSizes,
                         testing::Values(GroupSize{"quarter_gib", quarter_gib, fed, sought, 16 * mib},
                                         // A margin of at least 16 MiB left nothing for the store here.
                                         GroupSize{"16_mib", 16 * mib, 1'000'000, 500'000, 0}),
                         [](const testing::TestParamInfo<GroupSize>& p) { return std::string(p.param.name); });

// A container whose cgroup file system was not mounted again: the program's
// cgroup reads as "/", and the hierarchy's root, above it, has no limit.
TEST_F(MemoryCgroup, InACgroupNamespaceFindsItsOwnGroup)
{
    make(quarter_gib);
    if (IsSkipped()) {
        return;
    }
    const Outcome r = run_program(
        "", {.cgroup = dir_, .cgroup_namespace = true, .input_file = numbers_file(fed, "1000000 1 40000000")});
    if (r.exit_code == 125) {
        GTEST_SKIP() << r.err;
    }
    expect_answered(r);
    EXPECT_GE(stored_count(r), sought);
    EXPECT_LE(stored_count(r), slots_less(16 * mib)) << "the margin taken";
}

// A container on cgroup v1 that mounted the hierarchy again in its cgroup
// namespace: its group is the top that it sees, with no limit of its own,
// and the limit is its parent's, hidden from it. Only memory.stat's
// hierarchical limit shows it; v2 has no such figure, so a limit above the
// namespace's top is one that the program cannot see there.
class HiddenParent : public MemoryCgroup {
protected:
    void TearDown() override
    {
        for (int i = 0; !child_.empty() && rmdir(child_.c_str()) != 0 && errno == EBUSY && i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        MemoryCgroup::TearDown();
    }

    std::string child_;
};

TEST_F(HiddenParent, HoldsTheStoreOnCgroupV1)
{
    make(quarter_gib);
    if (IsSkipped()) {
        return;
    }
    if (!v1_) {
        GTEST_SKIP() << "cgroup v2 shows no limit of a group above the namespace's top";
    }
    if (const std::string why = why_no_private_mounts(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    child_ = dir_ + "/container";
    ASSERT_EQ(mkdir(child_.c_str(), 0755), 0) << child_ << ": " << std::strerror(errno);
    const Outcome r = run_program("", {.cgroup = child_,
                                       .cgroup_namespace = true,
                                       .cgroup_mount_again = memory_hierarchy()->mount,
                                       .cgroup_v1 = true,
                                       .input_file = numbers_file(fed, "1000000 1 40000000")});
    if (r.exit_code == 125) {
        GTEST_SKIP() << r.err;
    }
    expect_answered(r);
    EXPECT_GE(stored_count(r), sought);
    EXPECT_LE(stored_count(r), slots_less(16 * mib)) << "the margin taken";
}

// Sibling cgroups beside the program's own, at its depth, and the program in
// a cgroup namespace of its own whose file system was not mounted again: it
// must find its group among them, read each cgroup.procs at most once (one
// pass is the least that finds it), and neither a sibling removed while it
// reads nor one closed to it may stop the search. A watch on each group's
// directory sees every read of its cgroup.procs.
enum class Siblings {
    empty,
    // Every other one removed once the program has read the first.
    removed_while_read,
    // Each closed to all but root, and the program run as nobody.
    unreadable,
};

struct Crowd {
    const char* name;
    int siblings;
    Siblings kind;
};

class Crowds : public MemoryCgroup, public testing::WithParamInterface<Crowd> {
protected:
    void TearDown() override
    {
        if (watch_ >= 0) {
            close(watch_);
        }
        for (const std::string& sibling : siblings_) {
            rmdir(sibling.c_str());
        }
        if (!copy_dir_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(copy_dir_, error);
        }
        MemoryCgroup::TearDown();
    }

    // The program copied where nobody can run it, wherever the build lies:
    // a checkout in a folder closed to others would fail the run, not the
    // program. Its input is opened before the program becomes nobody.
    [[nodiscard]] std::string copy_for_nobody()
    {
        std::string dir = "/tmp/wyszukiwanie-XXXXXX";
        if (mkdtemp(dir.data()) == nullptr) {
            return "";
        }
        copy_dir_ = dir;
        std::string copy = dir + "/wyszukiwanie";
        std::error_code error;
        std::filesystem::copy_file(PROGRAM_PATH, copy, error);
        if (error || chmod(dir.c_str(), 0755) != 0 || chmod(copy.c_str(), 0755) != 0) {
            return "";
        }
        return copy;
    }

    [[nodiscard]] bool watch(const std::string& dir)
    {
        const int wd = inotify_add_watch(watch_, dir.c_str(), IN_OPEN | IN_CLOSE_NOWRITE);
        if (wd >= 0) {
            watched_[wd] = dir;
        }
        return wd >= 0;
    }

    // Counts the reads of cgroup.procs that have happened so far. A read
    // opens the file for reading only and closes it; watching the opening
    // too keeps the kernel from merging two reads in a row into one event.
    void count_reads()
    {
        alignas(inotify_event) char buffer[65536];
        for (ssize_t n; (n = read(watch_, buffer, sizeof buffer)) > 0;) {
            for (const char* p = buffer; p < buffer + n;) {
                inotify_event event{};
                std::memcpy(&event, p, sizeof event);
                if ((event.mask & IN_CLOSE_NOWRITE) != 0 && event.len > 0 &&
                    std::string_view{p + sizeof event} == "cgroup.procs") {
                    ++reads_[watched_[event.wd]];
                }
                p += sizeof event + event.len;
            }
        }
    }

    int watch_ = -1;
    std::vector<std::string> siblings_;
    std::string copy_dir_;
    std::map<int, std::string> watched_;
    std::map<std::string, int> reads_;
};

TEST_P(Crowds, AreSearchedOnceAndTheGroupIsFound)
{
    const Crowd& crowd = GetParam();
    make(quarter_gib);
    if (IsSkipped()) {
        return;
    }
    std::string program;
    if (crowd.kind == Siblings::unreadable && (program = copy_for_nobody()).empty()) {
        GTEST_SKIP() << "cannot copy the program to a folder under /tmp open to nobody: " << std::strerror(errno);
    }
    watch_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch_, 0) << std::strerror(errno);
    ASSERT_TRUE(watch(dir_)) << std::strerror(errno);
    for (int i = 0; i < crowd.siblings; ++i) {
        const std::string sibling = dir_ + "-" + std::to_string(i);
        ASSERT_EQ(mkdir(sibling.c_str(), 0755), 0) << sibling << ": " << std::strerror(errno);
        siblings_.push_back(sibling);
        if (crowd.kind == Siblings::unreadable) {
            ASSERT_EQ(chmod(sibling.c_str(), 0700), 0) << std::strerror(errno);
        }
        ASSERT_TRUE(watch(sibling)) << std::strerror(errno);
    }
    RunOptions options{.cgroup = dir_,
                       .cgroup_namespace = true,
                       .as_nobody = crowd.kind == Siblings::unreadable,
                       .program = program,
                       .input_file = numbers_file(fed, "1000000 1 40000000")};
    options.beside = [&](pid_t /*pid*/, const std::stop_token& stop) {
        bool removed = crowd.kind != Siblings::removed_while_read;
        while (!stop.stop_requested()) {
            pollfd ready{watch_, POLLIN, 0};
            static_cast<void>(poll(&ready, 1, 10));
            count_reads();
            if (!removed && reads_.size() > (reads_.contains(dir_) ? 1 : 0)) {
                for (std::size_t i = 1; i < siblings_.size(); i += 2) {
                    rmdir(siblings_[i].c_str());
                }
                removed = true;
            }
        }
    };
    const Outcome r = run_program("", options);
    count_reads();
    if (r.exit_code == 125) {
        GTEST_SKIP() << r.err;
    }
    int total = 0;
    int most = 0;
    std::string most_read;
    for (const auto& [dir, reads] : reads_) {
        total += reads;
        if (reads > most) {
            most = reads;
            most_read = dir;
        }
    }
    RecordProperty("cgroup_procs_reads", std::to_string(total));
    expect_answered(r);
    EXPECT_LE(most, 1) << most_read << "/cgroup.procs read " << most << " times";
    // The margin is a sixteenth of what is free at start, nearly all of the group.
    const auto room = static_cast<double>(slots_less(quarter_gib / 16));
    EXPECT_GE(static_cast<double>(stored_count(r)), 0.85 * room);
    EXPECT_LE(stored_count(r), slots_less(16 * mib)) << "the margin taken";
}

INSTANTIATE_TEST_SUITE_P(Siblings, Crowds,
                         testing::Values(
                             // More than a walk of 100,000 directory entries reaches.
                             Crowd{"thousands_of_empty_siblings", 6000, Siblings::empty},
                             Crowd{"siblings_removed_while_read", 2000, Siblings::removed_while_read},
                             Crowd{"siblings_closed_to_the_program", 500, Siblings::unreadable}),
                         [](const testing::TestParamInfo<Crowd>& p) { return std::string(p.param.name); });

// Copies in one group each see the others' memory only once it is written,
// so each step near the limit must be small enough for all of them at once.
class CopiesSideBySide : public MemoryCgroup, public testing::WithParamInterface<int> {};

TEST_P(CopiesSideBySide, ShareTheGroupAndNoneIsKilled)
{
    make(quarter_gib);
    if (IsSkipped()) {
        return;
    }
    const std::string input = numbers_file(fed, "1000000 1 40000000");
    std::vector<std::future<Outcome>> copies;
    copies.reserve(static_cast<std::size_t>(GetParam()));
    for (int i = 0; i < GetParam(); ++i) {
        copies.push_back(
            std::async(std::launch::async, [&] { return run_program("", {.cgroup = dir_, .input_file = input}); }));
    }
    long together = 0;
    std::string each;
    for (auto& copy : copies) {
        const Outcome r = copy.get();
        expect_answered(r);
        EXPECT_GE(stored_count(r), sought);
        together += stored_count(r);
        each += each.empty() ? "" : " ";
        each += std::to_string(stored_count(r));
    }
    RecordProperty("stored", each);
    EXPECT_LE(together, slots());
}

INSTANTIATE_TEST_SUITE_P(Copies, CopiesSideBySide, testing::Values(2, 4, 8),
                         [](const testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

// A file in a tmpfs, written by a process of the group, is charged to it and
// cannot be reclaimed without swap: it is no free memory, though v1's
// total_cache and v2's file count it. The tmpfs is mounted in the writer's
// own mount namespace, so it goes when the writer does.
TEST_F(MemoryCgroup, MemoryHeldInATmpfsIsNotFree)
{
    make(quarter_gib);
    if (IsSkipped()) {
        return;
    }
    if (const std::string why = why_no_private_mounts(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    constexpr std::uint64_t held = 64 * mib;
    const std::string mount_point = testing::TempDir() + "tmpfs." + std::to_string(getpid());
    ASSERT_EQ(mkdir(mount_point.c_str(), 0700), 0) << std::strerror(errno);
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(release, O_CLOEXEC), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        close(release[1]);
        const std::string pid = std::to_string(getpid());
        std::ofstream(dir_ + "/cgroup.procs") << pid << std::flush;
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=128m") != 0) {
            _exit(1);
        }
        const int file = open((mount_point + "/held").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(mib, 'x');
        for (std::uint64_t written = 0; written < held; written += mib) {
            if (write(file, block.data(), block.size()) != static_cast<ssize_t>(block.size())) {
                _exit(1);
            }
        }
        char byte = 0;
        _exit(write(ready[1], "", 1) == 1 && read(release[0], &byte, 1) >= 0 ? 0 : 1);
    }
    close(ready[1]);
    close(release[0]);
    char byte = 0;
    const bool holding = read(ready[0], &byte, 1) == 1;
    Outcome r;
    if (holding) {
        r = run_program("", {.cgroup = dir_, .input_file = numbers_file(fed, "1000000 1 40000000")});
    }
    close(release[1]);
    close(ready[0]);
    int status = 0;
    waitpid(holder, &status, 0);
    rmdir(mount_point.c_str());
    ASSERT_TRUE(holding) << "the holder could not write " << held << " bytes into a tmpfs in " << dir_;
    expect_answered(r);
    EXPECT_GE(stored_count(r), sought);
    EXPECT_LE(stored_count(r), slots_less(held + 16 * mib)) << "the tmpfs file counted as free";
}

// A file that the store reads and that cannot be read: the program is never
// ended by it, never counts the figure as no limit, and the answers are
// read. EIO is what a /proc that a failed lxcfs serves gives, and the memory
// of a process at address 0, bound over the file, gives the same; ENODEV is
// what a file of a removed cgroup gives, bound over the file and its group
// then removed. A file of the program's own group is named without a
// folder; where v1 and v2 name it apart, both are given, and v1's usage of
// memory and swap together, which bounds the group too, goes with its usage.
enum class Refusal { eio, enodev };

struct UnreadableFile {
    const char* name;
    const char* v1_file;
    const char* v2_file;
    Refusal refusal;
    rlim_t address_space = RLIM_INFINITY;
};

class UnreadableFiles : public MemoryCgroup, public testing::WithParamInterface<UnreadableFile> {
protected:
    void TearDown() override
    {
        if (!removed_.empty()) {
            rmdir(removed_.c_str());
        }
        MemoryCgroup::TearDown();
    }

    std::string removed_;
};

// Whether a process's mount namespace shows something mounted on a path.
bool mounted(pid_t pid, const std::string& path)
{
    return contents("/proc/" + std::to_string(pid) + "/mountinfo").find(" " + path + " ") != std::string::npos;
}

TEST_P(UnreadableFiles, NeitherEndTheProgramNorLiftTheLimit)
{
    const UnreadableFile& f = GetParam();
    make(32 * mib);
    if (IsSkipped()) {
        return;
    }
    if (const std::string why = why_no_private_mounts(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    std::vector<std::string> names = {v1_ ? f.v1_file : f.v2_file};
    if (v1_ && names[0] == "memory.usage_in_bytes") {
        names.emplace_back("memory.memsw.usage_in_bytes");
    }
    const auto over = [&](const std::string& name) { return name.starts_with('/') ? name : dir_ + "/" + name; };
    RunOptions options{.address_space = f.address_space, .cgroup = dir_};
    if (f.refusal == Refusal::enodev) {
        removed_ = dir_ + "-removed";
        ASSERT_EQ(mkdir(removed_.c_str(), 0755), 0) << removed_ << ": " << std::strerror(errno);
    }
    for (const std::string& name : names) {
        options.binds.push_back({f.refusal == Refusal::eio ? "/proc/self/mem" : removed_ + "/" + name, over(name)});
    }
    if (f.refusal == Refusal::enodev) {
        options.before_start = [&](pid_t pid) {
            for (int i = 0; i < 1000 && !mounted(pid, over(names.back())); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (rmdir(removed_.c_str()) == 0) {
                removed_.clear();
            }
        };
    }
    constexpr long given = 8'000'000;
    options.input_file = numbers_file(given, "1000000 1 " + std::to_string(given));
    const Outcome r = run_program("", options);
    EXPECT_TRUE(removed_.empty()) << "the group whose file was bound could not be removed";
    expect_answered(r, given);
    EXPECT_LE(stored_count(r), slots()) << "the limit lifted";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableFiles,
    testing::Values(UnreadableFile{"meminfo_eio", "/proc/meminfo", "/proc/meminfo", Refusal::eio},
                    UnreadableFile{"own_cgroup_list_eio", "/proc/self/cgroup", "/proc/self/cgroup", Refusal::eio},
                    UnreadableFile{"mountinfo_eio", "/proc/self/mountinfo", "/proc/self/mountinfo", Refusal::eio},
                    UnreadableFile{"status_eio_under_an_address_space_limit", "/proc/self/status", "/proc/self/status",
                                   Refusal::eio, rlim_t{1} << 30},
                    UnreadableFile{"usage_eio", "memory.usage_in_bytes", "memory.current", Refusal::eio},
                    UnreadableFile{"usage_enodev", "memory.usage_in_bytes", "memory.current", Refusal::enodev},
                    UnreadableFile{"limit_enodev", "memory.limit_in_bytes", "memory.max", Refusal::enodev},
                    UnreadableFile{"stat_enodev", "memory.stat", "memory.stat", Refusal::enodev}),
    [](const testing::TestParamInfo<UnreadableFile>& p) { return std::string(p.param.name); });

// One item longer than the memory left is unreadable: like any unreadable
// item it ends the list, and its line goes with it, but the answers after it
// are read. 5 is stored before it; 5 is then sought in position 1. One that
// the memory left can hold is read whole, however long, and the list goes on;
// one that can be no number from a byte on is never held whole.
struct LongItem {
    const char* name;
    std::uint64_t limit;
    std::uint64_t bytes;
    char filler; // the item repeats this, then a 1 follows: digits, or "1," over and over
    bool fits = false;
};

class LongItems : public MemoryCgroup, public testing::WithParamInterface<LongItem> {};

TEST_P(LongItems, AreUnreadableAndTheRestIsRead)
{
    const LongItem& item = GetParam();
    make(item.limit);
    if (IsSkipped()) {
        return;
    }
    const std::string path = testing::TempDir() + "long_item." + std::to_string(getpid()) + ".txt";
    {
        std::ofstream input(path);
        input << "5 ";
        const std::string block = item.filler == ',' ? [] {
            std::string pairs;
            for (int i = 0; i < 1 << 19; ++i) {
                pairs += "1,";
            }
            return pairs;
        }()
                                                     : std::string(mib, item.filler);
        for (std::uint64_t written = 0; written < item.bytes; written += block.size()) {
            input << block;
        }
        // Read whole, the item is 1, and 4 the fourth number stored.
        input << (item.fits ? "1 3 4 5 0\n4 1 10\n" : "1 9 9 9\n5 1 1\n");
    }
    const Outcome r = run_program("", {.cgroup = dir_, .input_file = path});
    static_cast<void>(std::remove(path.c_str()));
    RecordProperty("stored", std::to_string(stored_count(r)));
    ASSERT_EQ(r.signal, 0) << "killed";
    if (item.fits) {
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.out, dialogue(5, 4));
        EXPECT_EQ(r.err, "");
        return;
    }
    ASSERT_EQ(r.exit_code, 1) << r.err;
    // The item's first 40 bytes, as the message quotes them.
    std::string front;
    while (front.size() < 40) {
        front += item.filler == ',' ? "1," : std::string(1, item.filler);
    }
    if (item.filler == ',') {
        // From its first comma on the line can be no number: its first 1 is
        // stored, and the rest is held only as far as the message quotes it.
        EXPECT_EQ(r.out, dialogue(2, 1));
        EXPECT_EQ(r.err, "wyszukiwanie: element \"," + front.substr(0, 39) + "...\" w \"" + front +
                             "...\" nie jest liczba i konczy liste (zapisanych liczb: 2); reszta wiersza zostala "
                             "pominieta\n");
        return;
    }
    EXPECT_EQ(r.out, dialogue(1, 1));
    EXPECT_EQ(r.err, "wyszukiwanie: element \"" + front +
                         "...\" jest za dlugi na dostepna pamiec i konczy liste (zapisanych liczb: 1); reszta wiersza "
                         "zostala pominieta\n");
}

INSTANTIATE_TEST_SUITE_P(Items, LongItems,
                         testing::Values(
                             // A run of digits longer than the whole group.
                             LongItem{"digits_300_mb_in_256_mib", quarter_gib, 300'000'000, '0'},
                             // A comma-separated file piped in: its line is one item, its
                             // first number and a rest that can be no number.
                             LongItem{"csv_line_100_mb_in_64_mib", 64 * mib, 100'000'000, ','},
                             // A number of 5 MiB of digits needs an 8 MiB buffer; growing by a
                             // sixteenth of the room a step refused it with 59 MiB free.
                             LongItem{"number_5_mib_in_64_mib", 64 * mib, 5'000'000, '0', true}),
                         [](const testing::TestParamInfo<LongItem>& p) { return std::string(p.param.name); });

// A limit that moves while the numbers come: lowered to what the group uses
// plus 16 MiB, or the program moved into a smaller group. The step that the
// store was granted before is not yet charged, so filling it past the new
// room would get the program killed; it must stop storing where the room
// ends and say so. The numbers, all 1, come through a FIFO: the first part,
// then the change once the program has read it, then the rest.
enum class Move { lowered, set_on_a_group_without_one, into_smaller_group };

struct MovingLimit {
    const char* name;
    Move move;
};

class MovingLimits : public MemoryCgroup, public testing::WithParamInterface<MovingLimit> {
protected:
    void TearDown() override
    {
        if (!smaller_.empty()) {
            rmdir(smaller_.c_str());
        }
        MemoryCgroup::TearDown();
    }

    std::string smaller_;
};

TEST_P(MovingLimits, EndTheStoreWhereTheRoomEnds)
{
    const MovingLimit& m = GetParam();
    make(std::uint64_t{1} << 30);
    if (IsSkipped()) {
        return;
    }
    if (m.move == Move::into_smaller_group) {
        smaller_ = dir_ + "-smaller";
        ASSERT_EQ(mkdir(smaller_.c_str(), 0755), 0) << smaller_ << ": " << std::strerror(errno);
        std::ofstream(smaller_ + (v1_ ? "/memory.limit_in_bytes" : "/memory.max")) << quarter_gib << std::flush;
        std::ofstream(smaller_ + (v1_ ? "/memory.memsw.limit_in_bytes" : "/memory.swap.max"))
            << (v1_ ? std::to_string(quarter_gib) : "0") << std::flush;
    }
    if (m.move == Move::set_on_a_group_without_one) {
        // No limit when the program starts: it must look for one again.
        if (v1_) {
            static_cast<void>(write_file("memory.memsw.limit_in_bytes", "-1"));
        }
        ASSERT_TRUE(write_file(v1_ ? "memory.limit_in_bytes" : "memory.max", v1_ ? "-1" : "max"));
    }
    // In blocks of 524,288 numbers: 16,777,216 before the change, early in a
    // step of about 6,800,000 slots, and 62,914,560 in all.
    constexpr long block = 1 << 19;
    constexpr long before = 32 * block;
    constexpr long given = 120 * block;
    const std::string fifo = testing::TempDir() + "moving_limit." + std::to_string(getpid());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    std::promise<pid_t> started;
    std::uint64_t lowered_to = 0;
    std::atomic<bool> fed_all = false;
    std::thread feeder([&, program = started.get_future()]() mutable {
        const int fd = open(fifo.c_str(), O_WRONLY);
        if (fd < 0) {
            return;
        }
        const pid_t pid = program.get();
        std::string ones;
        for (long i = 0; i < block; ++i) {
            ones += "1\n";
        }
        bool reader_there = true;
        const auto send = [&](std::string_view text) {
            while (reader_there && !text.empty()) {
                const ssize_t n = write(fd, text.data(), text.size());
                reader_there = n > 0;
                text.remove_prefix(reader_there ? static_cast<std::size_t>(n) : text.size());
            }
        };
        for (long sent = 0; sent < given && reader_there; sent += block) {
            if (sent == before) {
                // What is in the pipe and the program's buffer is read by now.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                if (m.move != Move::into_smaller_group) {
                    const std::string usage = contents(dir_ + (v1_ ? "/memory.usage_in_bytes" : "/memory.current"));
                    lowered_to = std::stoull(usage) + 16 * mib;
                    static_cast<void>(
                        write_file(v1_ ? "memory.limit_in_bytes" : "memory.max", std::to_string(lowered_to)));
                } else {
                    std::ofstream(smaller_ + "/cgroup.procs") << pid << std::flush;
                }
            }
            send(ones);
        }
        send("0\n1 1 " + std::to_string(given) + "\n");
        close(fd);
        fed_all = true;
    });
    RunOptions options{.cgroup = dir_, .input_file = fifo};
    options.before_start = [&](pid_t pid) { started.set_value(pid); };
    const Outcome r = run_program("", options);
    // The writer, still waiting for its reader if the program never opened
    // the FIFO, or writing to one that was killed, gets a reader that drains it.
    const int drain = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    for (char buffer[65536]; !fed_all;) {
        if (read(drain, buffer, sizeof buffer) <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    feeder.join();
    close(drain);
    static_cast<void>(std::remove(fifo.c_str()));
    RecordProperty("lowered_to", std::to_string(lowered_to));
    expect_answered(r, given, 1);
    EXPECT_GE(stored_count(r), before / 2);
    // Past the lowered limit, only what the chunk being filled held.
    if (m.move != Move::into_smaller_group) {
        EXPECT_LE(stored_count(r), before + static_cast<long>(16 * mib / sizeof(double)));
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, MovingLimits,
                         testing::Values(MovingLimit{"lowered_to_usage_and_16_mib", Move::lowered},
                                         MovingLimit{"set_to_usage_and_16_mib_where_none_was",
                                                     Move::set_on_a_group_without_one},
                                         MovingLimit{"moved_from_1_gib_into_256_mib", Move::into_smaller_group}),
                         [](const testing::TestParamInfo<MovingLimit>& p) { return std::string(p.param.name); });

// Layouts this machine lacks, shown to the program in a mount namespace of its
// own: a /proc/meminfo, a /proc/self/cgroup, a /proc/self/mountinfo and a
// cgroup tree, each of the test's own, bound over the real ones. No real limit
// holds the program; the files say where it is, and as it grows a thread of
// the test adds its resident memory to the usage that they show, as the
// kernel would.

enum class Meminfo {
    real,
    // 128 MiB available, less the program's memory, and 8 GiB of swap free,
    // which no store may count on.
    low,
    // An old kernel's: no MemAvailable line, and plenty free.
    without_available,
};

// A memory cgroup of the tree: its folder below the hierarchy's root, its
// limit as its file says it (nullptr: none, as at a v2 root), and what it
// holds beside the program: memory that cannot be reclaimed, such as a tmpfs
// file, and page cache of files, which can.
struct Group {
    const char* path;
    const char* limit;
    std::uint64_t shmem = 0;
    std::uint64_t file_cache = 0;
    // v2's memory.high, where there is one.
    const char* high = nullptr;
    // v1's memory.stat: the limit that applies to the group, set at whatever
    // level; the group's own limit when none is given.
    const char* hierarchical = nullptr;
};

struct Layout {
    const char* name;
    Meminfo meminfo;
    // Nothing for the real cgroups.
    std::vector<Group> groups{};
    bool v1 = false;
    const char* mount = "/sys/fs/cgroup";
    const char* mount_root = "/";
    const char* own = "";      // the text of /proc/self/cgroup
    const char* procs_in = ""; // the group whose cgroup.procs holds the program
    const char* others = "";   // mountinfo's lines of the other cgroup hierarchies
    std::uint64_t free = 0;    // free when the program starts
    // The part of the room above the margin that must be stored.
    double at_least = 0.85;
};

// A number of fixed width, so that rewriting a file in place never shows a
// reader a shorter one.
std::string fixed(std::uint64_t n)
{
    std::string digits = std::to_string(n);
    return std::string(20 - digits.size(), '0') + digits;
}

std::uint64_t resident_bytes(pid_t pid)
{
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

void touch(const std::string& path)
{
    const std::ofstream file(path);
}

void rewrite(const std::string& path, const std::string& text)
{
    const int file = open(path.c_str(), O_WRONLY);
    if (file >= 0) {
        const ssize_t written = pwrite(file, text.data(), text.size(), 0);
        static_cast<void>(written);
        close(file);
    }
}

class Layouts : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override
    {
        if (under_address_sanitizer()) {
            GTEST_SKIP() << "AddressSanitizer's shadow memory counts as the program's";
        }
        if (under_loader()) {
            GTEST_SKIP() << "the loader's memory counts as the program's";
        }
        if (const std::string why = why_no_private_mounts(); !why.empty()) {
            GTEST_SKIP() << why;
        }
        folder_ = testing::TempDir() + "layout." + std::to_string(getpid());
        std::filesystem::create_directories(folder_ + "/tree");
    }

    void TearDown() override
    {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }

    [[nodiscard]] std::string group_folder(const Group& group) const
    {
        const Layout& layout = GetParam();
        return folder_ + "/tree" + std::string(layout.mount).substr(std::strlen("/sys/fs/cgroup")) + "/" + group.path;
    }

    // The files that change as the program grows, written for its memory now.
    void mirror(std::uint64_t resident) const
    {
        const Layout& layout = GetParam();
        if (layout.meminfo == Meminfo::low) {
            const std::uint64_t available = 128 * mib - std::min(resident, 128 * mib);
            rewrite(folder_ + "/meminfo", "MemTotal:       " + fixed(std::uint64_t{24} << 20) +
                                              " kB\nMemFree:        " + fixed(available / 1024) +
                                              " kB\nMemAvailable:   " + fixed(available / 1024) +
                                              " kB\nBuffers:        00000000000000000000 kB\n"
                                              "Cached:         00000000000000000000 kB\n"
                                              "SwapTotal:      00000000000008388608 kB\n"
                                              "SwapFree:       00000000000008388608 kB\n");
        }
        for (const Group& group : layout.groups) {
            if (group.limit != nullptr) {
                rewrite(group_folder(group) + (layout.v1 ? "/memory.usage_in_bytes" : "/memory.current"),
                        fixed(group.shmem + group.file_cache + resident) + "\n");
            }
        }
    }

    // The layout's files, and what binds them over the real ones.
    std::vector<Bind> make_layout()
    {
        const Layout& layout = GetParam();
        std::vector<Bind> binds;
        if (!layout.groups.empty()) {
            for (const Group& group : layout.groups) {
                const std::string dir = group_folder(group);
                std::filesystem::create_directories(dir);
                touch(dir + "/cgroup.procs");
                if (group.limit != nullptr) {
                    std::ofstream(dir + (layout.v1 ? "/memory.limit_in_bytes" : "/memory.max")) << group.limit << '\n';
                    touch(dir + (layout.v1 ? "/memory.usage_in_bytes" : "/memory.current"));
                }
                if (group.high != nullptr) {
                    std::ofstream(dir + "/memory.high") << group.high << '\n';
                }
                const std::uint64_t half = group.file_cache / 2;
                std::ofstream stat(dir + "/memory.stat");
                if (layout.v1) {
                    stat << "cache " << group.shmem + group.file_cache << "\nrss 0\nshmem " << group.shmem
                         << "\nactive_file " << half << "\ninactive_file " << group.file_cache - half
                         << "\nhierarchical_memory_limit "
                         << (group.hierarchical != nullptr ? group.hierarchical : group.limit) << "\ntotal_cache "
                         << group.shmem + group.file_cache << "\ntotal_rss 0\ntotal_shmem " << group.shmem
                         << "\ntotal_active_file " << half << "\ntotal_inactive_file " << group.file_cache - half
                         << '\n';
                } else {
                    stat << "anon 0\nfile " << group.shmem + group.file_cache << "\nkernel 0\nshmem " << group.shmem
                         << "\nactive_anon 0\ninactive_anon 0\nactive_file " << half << "\ninactive_file "
                         << group.file_cache - half << '\n';
                }
            }
            std::ofstream(folder_ + "/cgroup") << layout.own;
            std::ofstream(folder_ + "/mountinfo")
                << "22 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                << "25 22 0:22 / /sys rw,nosuid,nodev,noexec,relatime - sysfs sysfs rw\n"
                << (std::string_view{layout.mount} == "/sys/fs/cgroup"
                        ? ""
                        : "26 25 0:23 / /sys/fs/cgroup ro,nosuid,nodev,noexec - tmpfs tmpfs ro,mode=755\n")
                << "27 " << (std::string_view{layout.mount} == "/sys/fs/cgroup" ? "25" : "26") << " 0:24 "
                << layout.mount_root << ' ' << layout.mount << " rw,nosuid,nodev,noexec,relatime - "
                << (layout.v1 ? "cgroup cgroup rw," + std::filesystem::path(layout.mount).filename().string() + "\n"
                              : "cgroup2 cgroup2 rw,nsdelegate\n")
                << layout.others;
            binds.push_back({folder_ + "/tree", "/sys/fs/cgroup"});
            binds.push_back({folder_ + "/cgroup", "/proc/self/cgroup"});
            binds.push_back({folder_ + "/mountinfo", "/proc/self/mountinfo"});
        }
        if (layout.meminfo == Meminfo::low) {
            touch(folder_ + "/meminfo");
            mirror(0);
            binds.push_back({folder_ + "/meminfo", "/proc/meminfo"});
        } else if (layout.meminfo == Meminfo::without_available) {
            std::ofstream(folder_ + "/meminfo") << "MemTotal:       25165824 kB\nMemFree:        20971520 kB\n"
                                                   "Buffers:          102400 kB\nCached:          1048576 kB\n"
                                                   "SwapCached:            0 kB\nSwapTotal:             0 kB\n"
                                                   "SwapFree:              0 kB\n";
            binds.push_back({folder_ + "/meminfo", "/proc/meminfo"});
        }
        return binds;
    }

    std::string folder_;
};

TEST_P(Layouts, StopNearTheLimitLessTheMargin)
{
    const Layout& layout = GetParam();
    // The margin is a sixteenth of what is free when the store first grows,
    // and at least 16 MiB; the store never takes it, and stops near it.
    const std::uint64_t margin = std::max(layout.free / 16, 16 * mib);
    const std::uint64_t room = (layout.free - margin) / sizeof(double);
    const long listed = static_cast<long>(room) + 4'000'000;
    RunOptions options{.binds = make_layout(),
                       .input_file = numbers_file(listed, "1000000 1 " + std::to_string(listed))};
    options.before_start = [&](pid_t pid) {
        for (const Group& group : layout.groups) {
            if (std::string_view{group.path} == layout.procs_in) {
                std::ofstream(group_folder(group) + "/cgroup.procs") << pid << '\n';
            }
        }
        mirror(0);
    };
    options.beside = [&](pid_t pid, const std::stop_token& stop) {
        // The figure must keep up with the program however busy the machine
        // is: a figure behind by 100 ms lets the program past its limit by
        // 10 MB. Where real-time scheduling is refused, it does its best.
        const sched_param now{.sched_priority = 1};
        static_cast<void>(pthread_setschedparam(pthread_self(), SCHED_FIFO, &now));
        while (!stop.stop_requested()) {
            mirror(resident_bytes(pid));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const Outcome r = run_program("", options);
    RecordProperty("stored", std::to_string(stored_count(r)));
    ASSERT_EQ(r.signal, 0) << "killed";
    ASSERT_EQ(r.exit_code, 1) << r.err;
    const long stored = stored_count(r);
    EXPECT_EQ(r.out, dialogue(stored, sought));
    EXPECT_EQ(r.err, memory_ran_out(stored, listed));
    EXPECT_GE(static_cast<double>(stored), GetParam().at_least * static_cast<double>(room));
    EXPECT_LE(static_cast<std::uint64_t>(stored), room) << "the margin taken";
}

constexpr const char* v1_unlimited = "9223372036854771712";
constexpr std::uint64_t limited = 128 * mib;

INSTANTIATE_TEST_SUITE_P(
    Fake, Layouts,
    testing::Values(
        // The host's figure alone, the real cgroups being far larger; its free swap is no memory to fill.
        Layout{.name = "meminfo_low_swap_free", .meminfo = Meminfo::low, .free = limited},
        // An old kernel with no MemAvailable: the cgroup still bounds the store.
        Layout{.name = "meminfo_without_available",
               .meminfo = Meminfo::without_available,
               .groups = {{"", nullptr}, {"a", "134217728"}},
               .own = "0::/a\n",
               .procs_in = "a",
               .free = limited},
        // A leaf without a limit below a limited parent.
        Layout{.name = "v2_leaf_max_under_limited_parent",
               .meminfo = Meminfo::real,
               .groups = {{"", nullptr}, {"a", "134217728"}, {"a/b", "max"}},
               .own = "0::/a/b\n",
               .procs_in = "a/b",
               .free = limited},
        // A container: its own group is the root of the tree that it sees, and limited.
        Layout{.name = "v2_container_root_limited",
               .meminfo = Meminfo::real,
               .groups = {{"", "134217728"}},
               .own = "0::/\n",
               .procs_in = "",
               .free = limited},
        // v2 beside v1 hierarchies, at /sys/fs/cgroup/unified, the memory controller on v2.
        Layout{.name = "v2_unified_beside_v1",
               .meminfo = Meminfo::real,
               .groups = {{"", nullptr}, {"a", "134217728"}},
               .mount = "/sys/fs/cgroup/unified",
               .own = "3:cpu,cpuacct:/\n1:name=systemd:/a\n0::/a\n",
               .procs_in = "a",
               .others = "28 26 0:25 / /sys/fs/cgroup/cpu,cpuacct rw,nosuid,nodev,noexec,relatime - cgroup cgroup "
                         "rw,cpu,cpuacct\n",
               .free = limited},
        // v1 with the memory controller mounted together with cpu.
        Layout{.name = "v1_cpu_and_memory_together",
               .meminfo = Meminfo::real,
               .groups = {{"", v1_unlimited}, {"x", "134217728"}},
               .v1 = true,
               .mount = "/sys/fs/cgroup/cpu,memory",
               .own = "6:pids:/\n5:cpu,memory:/x\n1:name=systemd:/\n0::/\n",
               .procs_in = "x",
               .others = "28 26 0:25 / /sys/fs/cgroup/pids rw,nosuid,nodev,noexec,relatime - cgroup cgroup rw,pids\n"
                         "29 26 0:26 / /sys/fs/cgroup/unified rw,nosuid,nodev,noexec,relatime - cgroup2 cgroup2 rw\n",
               .free = limited},
        // A cgroup namespace whose file system was not mounted again: the
        // process's group reads as "/", the mount's root lies above the
        // namespace's, and the group that holds the process is found by its
        // cgroup.procs, not its neighbour's.
        Layout{.name = "v2_namespace_not_mounted_again",
               .meminfo = Meminfo::real,
               .groups = {{"", nullptr}, {"ns", "134217728"}, {"ns/leaf", "max"}, {"other", "33554432"}},
               .mount_root = "/../..",
               .own = "0::/\n",
               .procs_in = "ns/leaf",
               .free = limited},
        // A larger group: the margin is a sixteenth of what is free, 24 MiB,
        // not the 16 MiB that is the least; a margin taken afresh from what
        // is left at each step would shrink to that.
        Layout{.name = "v2_margin_a_sixteenth",
               .meminfo = Meminfo::real,
               .groups = {{"", nullptr}, {"a", "402653184"}},
               .own = "0::/a\n",
               .procs_in = "a",
               .free = 384 * mib,
               // A margin of an eighth would leave 14/15 of the room.
               .at_least = 0.96},
        // memory.high below memory.max: above it the kernel throttles the
        // group, so it bounds the store.
        Layout{.name = "v2_high_below_max",
               .meminfo = Meminfo::real,
               .groups = {{"", nullptr}, {"a", "268435456", 0, 0, "134217728"}},
               .own = "0::/a\n",
               .procs_in = "a",
               .free = limited},
        // Only a parent has memory.high, the leaf and the parent no memory.max.
        Layout{.name = "v2_high_only_on_parent",
               .meminfo = Meminfo::real,
               .groups = {{"", nullptr}, {"a", "max", 0, 0, "134217728"}, {"a/b", "max", 0, 0, "max"}},
               .own = "0::/a/b\n",
               .procs_in = "a/b",
               .free = limited},
        // No limit anywhere in the tree: the host's figure bounds the store.
        Layout{.name = "v2_no_limit_host_bounds",
               .meminfo = Meminfo::low,
               .groups = {{"", nullptr}, {"a", "max"}},
               .own = "0::/a\n",
               .procs_in = "a",
               .free = limited},
        // 64 MiB in a tmpfs and 32 MiB of file cache charged to a 192 MiB
        // group: only the cache is free.
        Layout{.name = "v2_tmpfs_is_not_free",
               .meminfo = Meminfo::real,
               .groups = {{"", nullptr}, {"a", "201326592", 64 * mib, 32 * mib}},
               .own = "0::/a\n",
               .procs_in = "a",
               .free = limited},
        // A container on v1: its group is the top of the hierarchy that it
        // sees, with no limit of its own; the limit is its parent's, hidden
        // from it, which only memory.stat shows.
        Layout{.name = "v1_container_limited_by_hidden_parent",
               .meminfo = Meminfo::real,
               .groups = {{"", v1_unlimited, 0, 0, nullptr, "134217728"}},
               .v1 = true,
               .mount = "/sys/fs/cgroup/memory",
               .mount_root = "/docker/c0ffee",
               .own = "4:memory:/docker/c0ffee\n0::/\n",
               .procs_in = "",
               .free = limited},
        // The same in v1's terms.
        Layout{.name = "v1_tmpfs_is_not_free",
               .meminfo = Meminfo::real,
               .groups = {{"", v1_unlimited}, {"x", "201326592", 64 * mib, 32 * mib}},
               .v1 = true,
               .mount = "/sys/fs/cgroup/memory",
               .own = "4:memory:/x\n0::/\n",
               .procs_in = "x",
               .free = limited}),
    [](const testing::TestParamInfo<Layout>& p) { return std::string(p.param.name); });

} // namespace
