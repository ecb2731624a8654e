// wyszukiwanie: takes real numbers up to a closing zero, then searches a range
// of their positions, in order, for a whole number.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <sys/resource.h>
#endif

#ifndef WYSZUKIWANIE_WERSJA
#error "WYSZUKIWANIE_WERSJA, the version that --version writes, comes from the build"
#endif

namespace {

// The store: slots 0 to size - 1 hold the numbers in the order entered, and
// the slots up to pojemnosc - 1 are usable, which the reader fills without
// asking.
double* Tablica = nullptr;
std::int32_t size = 0;
std::int32_t pojemnosc = 0;

// Every slot that the count can name, but no more bytes than a pointer
// difference can span, which a 32-bit process could otherwise exceed.
constexpr std::int32_t najwiecej = static_cast<std::int32_t>(
    std::min<std::uintmax_t>(std::numeric_limits<std::int32_t>::max(), PTRDIFF_MAX / sizeof(double)));

// The rest of the store's state, set up by przygotuj_magazyn before the
// first number: the slots of address space held for it (0: none, the store
// is a heap block), the slots of the steps granted so far, of which the
// reader is given a few MiB at a time (pojemnosc), whether growth was
// refused for good, the memory that no growth takes, and the memory cgroups
// whose limits bound it (v1: which files they have), found for the process's
// cgroup as /proc/self/cgroup named it.
struct StanMagazynu {
    std::int32_t zarezerwowane = 0;
    std::int32_t przyznane = 0;
    bool pelny = false;
    std::uint64_t margines = 0;
    std::vector<std::string> grupy;
    bool v1 = false;
    std::string grupa_procesu;
};
StanMagazynu magazyn;

// What the system can still give the store: on Linux from /proc/meminfo and
// the files of the process's memory cgroups, found once; elsewhere a refused
// allocation is the only word, so there is no bound.
#ifdef __linux__
// The whole of a small file, empty when it cannot be read.
std::string tekst_pliku(const std::string& sciezka)
{
    std::ifstream plik(sciezka);
    return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
}

// The number after key on the first line that starts with it (on the first
// line when key is empty); nothing when there is none, as for "max".
std::optional<std::uint64_t> liczba_po_kluczu(std::string_view tekst, std::string_view klucz)
{
    for (std::size_t od = 0; od < tekst.size();) {
        const std::size_t lf = std::min(tekst.find('\n', od), tekst.size());
        std::string_view linia = tekst.substr(od, lf - od);
        if (linia.starts_with(klucz)) {
            linia.remove_prefix(std::min(linia.size(), linia.find_first_not_of(" \t", klucz.size())));
            std::uint64_t liczba = 0;
            if (std::from_chars(linia.data(), linia.data() + linia.size(), liczba).ec != std::errc{}) {
                return std::nullopt;
            }
            return liczba;
        }
        od = lf + 1;
    }
    return std::nullopt;
}

// Whether a comma-separated list names the element.
bool na_liscie(std::string_view lista, std::string_view element)
{
    for (std::size_t od = 0; od <= lista.size();) {
        const std::size_t przecinek = std::min(lista.find(',', od), lista.size());
        if (lista.substr(od, przecinek - od) == element) {
            return true;
        }
        od = przecinek + 1;
    }
    return false;
}

// The process's memory cgroup as /proc/self/cgroup names it: the controllers
// of its v1 hierarchy, which may be mounted together (cpu,memory), and its
// path there; no controllers when it is v2's one line. An empty path when
// there is neither.
std::pair<std::string, std::string> grupa_procesu()
{
    std::ifstream grupy("/proc/self/cgroup");
    std::string kontrolery;
    std::string sciezka;
    for (std::string linia; std::getline(grupy, linia);) {
        const std::size_t a = linia.find(':');
        const std::size_t b = a == std::string::npos ? a : linia.find(':', a + 1);
        if (b == std::string::npos) {
            continue;
        }
        const std::string_view nazwy = std::string_view{linia}.substr(a + 1, b - a - 1);
        if (na_liscie(nazwy, "memory")) {
            kontrolery = nazwy;
            sciezka = linia.substr(b + 1);
        } else if (kontrolery.empty() && linia.starts_with("0::")) {
            sciezka = linia.substr(b + 1);
        }
    }
    return {kontrolery, sciezka};
}

// The mount points of that hierarchy, each once, with the cgroup that each
// shows at its top (mountinfo's root: "/../.." where the top of the
// process's cgroup namespace lies two levels below it). Then the usual mount
// points that mountinfo does not list, in case its mounts are hidden, their
// top unknown ("").
// A line: ID PARENT MAJOR:MINOR ROOT MOUNT-POINT OPTIONS [TAGS] - TYPE SOURCE SUPER-OPTIONS
std::vector<std::pair<std::string, std::string>> montowania_hierarchii(const std::string& kontrolery)
{
    const bool v1 = !kontrolery.empty();
    std::vector<std::pair<std::string, std::string>> miejsca;
    const auto wymienione = [&](const std::string& punkt) {
        return std::find_if(miejsca.begin(), miejsca.end(), [&](const auto& m) { return m.first == punkt; });
    };
    std::ifstream montowania("/proc/self/mountinfo");
    for (std::string linia; std::getline(montowania, linia);) {
        std::istringstream pola(linia);
        std::string pole;
        std::string korzen;
        std::string punkt;
        std::string typ;
        std::string super;
        pola >> pole >> pole >> pole >> korzen >> punkt;
        while (pola >> pole && pole != "-") {
        }
        pola >> typ >> pole >> super;
        if (v1 ? typ == "cgroup" && na_liscie(super, "memory") : typ == "cgroup2") {
            // A later mount on the same point hides the earlier one.
            if (const auto m = wymienione(punkt); m != miejsca.end()) {
                miejsca.erase(m);
            }
            miejsca.emplace_back(punkt, korzen);
        }
    }
    for (const std::string& punkt :
         v1 ? std::vector<std::string>{"/sys/fs/cgroup/" + kontrolery, "/sys/fs/cgroup/memory"}
            : std::vector<std::string>{"/sys/fs/cgroup", "/sys/fs/cgroup/unified"}) {
        std::error_code blad;
        if (wymienione(punkt) == miejsca.end() && std::filesystem::is_directory(punkt, blad)) {
            miejsca.emplace_back(punkt, "");
        }
    }
    return miejsca;
}

// Whether a cgroup's directory lists this process as a member.
bool ma_proces(const std::filesystem::path& katalog, std::string_view pid)
{
    std::ifstream procesy(katalog / "cgroup.procs");
    for (std::string linia; std::getline(procesy, linia);) {
        if (linia == pid) {
            return true;
        }
    }
    return false;
}

// The process's directory as its path names it below a mount: the path less
// the cgroup at the mount's top. Empty where that top is not above the path,
// as where it lies above the top of the process's cgroup namespace, from
// which the path is reckoned.
std::string katalog_nazwany(const std::pair<std::string, std::string>& miejsce, const std::string& sciezka)
{
    const auto& [punkt, korzen] = miejsce;
    if (korzen.empty() || korzen == "/") {
        return punkt + sciezka;
    }
    return sciezka == korzen || sciezka.starts_with(korzen + "/") ? punkt + sciezka.substr(korzen.size()) : "";
}

// How many levels below a mount's top the top of the process's cgroup
// namespace lies, where the mount's root shows it ("/../.."); nothing for any
// other root.
std::optional<std::size_t> glebokosc_przestrzeni(std::string_view korzen)
{
    std::size_t poziomy = 0;
    for (; korzen.starts_with("/..") && (korzen.size() == 3 || korzen[3] == '/'); korzen.remove_prefix(3)) {
        ++poziomy;
    }
    return poziomy > 0 && korzen.empty() ? std::optional{poziomy} : std::nullopt;
}

// The most directories that a search for the process's own reads: a bound
// on the time it takes, far above the cgroups of a busy host.
constexpr int najwiecej_katalogow = 100000;

// The directory below a mount point that lists this process: the path taken
// below each directory at a depth, or at every depth when it is unknown.
// Directories, not their files, count towards najwiecej_katalogow; one that
// cannot be read, or that vanished, is skipped. Empty when none is found.
std::string katalog_z_procesem(const std::string& punkt, std::optional<std::size_t> glebokosc,
                               const std::string& sciezka, std::string_view pid)
{
    const std::string ponizej = sciezka == "/" ? "" : sciezka;
    std::vector<std::pair<std::filesystem::path, std::size_t>> czekajace{{punkt, 0}};
    for (int zostalo = najwiecej_katalogow; !czekajace.empty() && zostalo > 0; --zostalo) {
        const auto [katalog, poziom] = czekajace.back();
        czekajace.pop_back();
        if (!glebokosc || poziom == *glebokosc) {
            if (std::string kandydat = katalog.string() + ponizej; ma_proces(kandydat, pid)) {
                return kandydat;
            }
            if (glebokosc) {
                continue;
            }
        }
        std::error_code blad_listy;
        for (std::filesystem::directory_iterator i(katalog, blad_listy), koniec; !blad_listy && i != koniec;
             i.increment(blad_listy)) {
            std::error_code blad_wpisu;
            if (i->symlink_status(blad_wpisu).type() == std::filesystem::file_type::directory) {
                czekajace.emplace_back(i->path(), poziom + 1);
            }
        }
    }
    return {};
}

// The process's directory and the mount point above it; empty when none is
// found. First the directory that the path names, where it lists the
// process; then a search, at the depth of the namespace's top where the
// mount shows it, at every depth below a mount whose top is unknown. Last,
// where no directory lists the process, as in a tree copied for a container
// or when the search stopped at its bound, the named directory is taken if
// it exists.
std::pair<std::string, std::string> katalog_procesu(const std::vector<std::pair<std::string, std::string>>& miejsca,
                                                    const std::string& sciezka)
{
    const std::string pid = std::to_string(getpid());
    for (const auto& miejsce : miejsca) {
        if (std::string katalog = katalog_nazwany(miejsce, sciezka); !katalog.empty() && ma_proces(katalog, pid)) {
            return {katalog, miejsce.first};
        }
    }
    for (const auto& [punkt, korzen] : miejsca) {
        const std::optional<std::size_t> glebokosc = glebokosc_przestrzeni(korzen);
        if (glebokosc || korzen.empty()) {
            if (std::string katalog = katalog_z_procesem(punkt, glebokosc, sciezka, pid); !katalog.empty()) {
                return {katalog, punkt};
            }
        }
    }
    for (const auto& miejsce : miejsca) {
        std::error_code blad;
        if (std::string katalog = katalog_nazwany(miejsce, sciezka);
            !katalog.empty() && std::filesystem::is_directory(katalog, blad)) {
            return {katalog, miejsce.first};
        }
    }
    return {};
}

// A cgroup's limit: v1's memory.limit_in_bytes, or the lower of v2's
// memory.max and memory.high, above which the kernel throttles the group and
// reclaims from it. Nothing for "max", v1's page-rounded largest number, or a
// file that cannot be read.
std::optional<std::uint64_t> limit_grupy(const std::string& katalog, bool v1)
{
    std::optional<std::uint64_t> limit =
        liczba_po_kluczu(tekst_pliku(katalog + (v1 ? "/memory.limit_in_bytes" : "/memory.max")), "");
    if (!v1) {
        const auto wysoki = liczba_po_kluczu(tekst_pliku(katalog + "/memory.high"), "");
        if (wysoki && (!limit || *wysoki < *limit)) {
            limit = wysoki;
        }
    }
    if (limit && *limit < (std::uint64_t{1} << 62)) {
        return limit;
    }
    return std::nullopt;
}

// The levels from a cgroup's directory up to its mount point that have a
// limit.
std::vector<std::string> poziomy_z_limitem(std::string poziom, const std::string& punkt, bool v1)
{
    std::vector<std::string> z_limitem;
    while (poziom.size() > 1 && poziom.back() == '/') {
        poziom.pop_back();
    }
    for (;;) {
        if (limit_grupy(poziom, v1)) {
            z_limitem.push_back(poziom);
        }
        if (poziom.size() <= punkt.size() || poziom.rfind('/') == 0) {
            return z_limitem;
        }
        poziom.erase(poziom.rfind('/'));
    }
}

// The directories of the memory cgroups that bound the process: its own and
// those above it up to the top of the hierarchy that it can see, those
// without a limit left out; v1 says which files they have.
std::vector<std::string> grupy_pamieci(bool& v1)
{
    const auto [kontrolery, sciezka] = grupa_procesu();
    if (sciezka.empty()) {
        return {};
    }
    v1 = !kontrolery.empty();
    const auto [katalog, punkt] = katalog_procesu(montowania_hierarchii(kontrolery), sciezka);
    return katalog.empty() ? std::vector<std::string>{} : poziomy_z_limitem(katalog, punkt, v1);
}

// What the system has available, in bytes; the most there is when
// /proc/meminfo cannot be read. Swap is not counted. Kernels before 3.14 give
// no MemAvailable: what is unused and the page cache of files stand for it
// there.
std::uint64_t pamiec_systemu()
{
    const std::string pamiec = tekst_pliku("/proc/meminfo");
    std::optional<std::uint64_t> wolne_kib = liczba_po_kluczu(pamiec, "MemAvailable:");
    if (!wolne_kib) {
        if (const auto nieuzywane = liczba_po_kluczu(pamiec, "MemFree:")) {
            wolne_kib = *nieuzywane + liczba_po_kluczu(pamiec, "Active(file):").value_or(0) +
                        liczba_po_kluczu(pamiec, "Inactive(file):").value_or(0);
        }
    }
    return wolne_kib ? *wolne_kib * 1024 : std::numeric_limits<std::uint64_t>::max();
}

// The least room below the limits of the cgroups, in bytes: each limit less
// the group's usage, in which only the page cache of files counts as free.
// Shared memory and tmpfs files cannot be reclaimed without swap.
std::uint64_t miejsce_pod_limitami(const std::vector<std::string>& grupy, bool v1)
{
    std::uint64_t wolne = std::numeric_limits<std::uint64_t>::max();
    for (const std::string& grupa : grupy) {
        const auto limit = limit_grupy(grupa, v1);
        const auto uzyte =
            liczba_po_kluczu(tekst_pliku(grupa + (v1 ? "/memory.usage_in_bytes" : "/memory.current")), "");
        if (!limit || !uzyte) {
            continue;
        }
        const std::string stat = tekst_pliku(grupa + "/memory.stat");
        const std::uint64_t podreczna =
            liczba_po_kluczu(stat, v1 ? "total_active_file " : "active_file ").value_or(0) +
            liczba_po_kluczu(stat, v1 ? "total_inactive_file " : "inactive_file ").value_or(0);
        const std::uint64_t zajete = *uzyte - std::min(*uzyte, podreczna);
        wolne = std::min(wolne, *limit - std::min(*limit, zajete));
    }
    return wolne;
}

// How much memory the system can still give, in bytes, measured now. A
// process moved to another cgroup is bounded by that group from then on, so
// its cgroups are found again when /proc/self/cgroup names another.
std::uint64_t wolna_pamiec()
{
    if (std::string grupa = tekst_pliku("/proc/self/cgroup"); grupa != magazyn.grupa_procesu) {
        magazyn.grupa_procesu = std::move(grupa);
        magazyn.grupy = grupy_pamieci(magazyn.v1);
    }
    return std::min(pamiec_systemu(), miejsce_pod_limitami(magazyn.grupy, magazyn.v1));
}

// What a limit on the process's size leaves for it to grow by: the limit
// less the size that the limit counts, from /proc/self/status (VmSize for
// the address space; VmData for private writable memory, which since Linux
// 4.7 includes every part of the store made usable), less a slack for what
// the program still needs beside (a sixteenth of the limit, at least
// 64 KiB). Everything when there is no limit.
std::uint64_t miejsce_pod_rlimitem(int zasob, std::string_view klucz, bool z_zapasem)
{
    rlimit limit{};
    if (getrlimit(zasob, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    const std::uint64_t zajete = liczba_po_kluczu(tekst_pliku("/proc/self/status"), klucz).value_or(0) * 1024;
    const std::uint64_t zapas = z_zapasem ? std::max<std::uint64_t>(limit.rlim_cur / 16, std::uint64_t{64} << 10) : 0;
    const std::uint64_t poza = zajete + zapas;
    return limit.rlim_cur > poza ? limit.rlim_cur - poza : 0;
}

std::uint64_t miejsce_adresow(bool z_zapasem)
{
    return miejsce_pod_rlimitem(RLIMIT_AS, "VmSize:", z_zapasem);
}

std::uint64_t miejsce_danych(bool z_zapasem)
{
    return miejsce_pod_rlimitem(RLIMIT_DATA, "VmData:", z_zapasem);
}
#else
std::uint64_t wolna_pamiec()
{
    return std::numeric_limits<std::uint64_t>::max();
}

std::uint64_t miejsce_adresow(bool /*z_zapasem*/)
{
    return std::numeric_limits<std::uint64_t>::max();
}

std::uint64_t miejsce_danych(bool /*z_zapasem*/)
{
    return std::numeric_limits<std::uint64_t>::max();
}
#endif

// The input buffer's first block, at most chciany bytes: an eighth of what
// the limits on the process's size leave, so that a larger limit always
// leaves the store more.
std::size_t pierwszy_blok(std::size_t chciany)
{
    constexpr std::size_t strona = 4096;
    const std::uint64_t miejsce = std::min(miejsce_adresow(false), miejsce_danych(false)) / 8 / strona * strona;
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(miejsce, strona, chciany));
}

// The memory that no growth of the program takes, from what was free at
// start: a sixteenth, and at least 16 MiB, so that the system keeps room for
// its caches, but never more than an eighth, so that a small cgroup still
// holds numbers. It is fixed once, so a neighbour that grows later can still
// take the rest, and swap or the OOM killer can still come.
std::uint64_t margines_dla(std::uint64_t wolne)
{
    return std::min(std::max<std::uint64_t>(wolne / 16, std::uint64_t{16} << 20), wolne / 8);
}

// The most bytes that one growth may take with so much free above a margin:
// a sixteenth of the room above it, so that far from the margin a growth may
// be more than a doubling and near it the steps shrink with the room. Copies
// that share a cgroup each see the others' last step only once it is
// written, so each may take a sixteenth of the same room unseen: it takes
// more than sixteen of them to reach the margin.
std::uint64_t najwiekszy_krok(std::uint64_t wolne, std::uint64_t margines)
{
    if (wolne == std::numeric_limits<std::uint64_t>::max()) {
        return wolne;
    }
    return wolne > margines ? (wolne - margines) / 16 : 0;
}

// The most bytes that the next step of the store may take; no more than the
// limits on the process's size leave, where they count the step: a limit on
// private writable memory, and one on the address space where the store is
// a heap block.
std::uint64_t pozwolony_krok()
{
    const std::uint64_t adresy =
        magazyn.zarezerwowane > 0 ? std::numeric_limits<std::uint64_t>::max() : miejsce_adresow(true);
    return std::min({najwiekszy_krok(wolna_pamiec(), magazyn.margines), miejsce_danych(true), adresy});
}

// The room above the margin, measured now: what any growth may take in all.
std::uint64_t miejsce_nad_marginesem()
{
    const std::uint64_t wolne = wolna_pamiec();
    if (wolne == std::numeric_limits<std::uint64_t>::max()) {
        return wolne;
    }
    return wolne > magazyn.margines ? wolne - magazyn.margines : 0;
}

// The most bytes by which the input buffer may grow to hold one item: all
// of the room above the margin, and half of what the limits on the
// process's size leave, the other half kept for the rest of the program.
std::uint64_t pozwolony_wzrost_wejscia()
{
    return std::min({miejsce_nad_marginesem(), miejsce_danych(false) / 2, miejsce_adresow(false) / 2});
}

// How the host holds address space for the store, chosen here once. Where it
// can, address space for the whole store is held up front and made usable a
// step at a time, so the store never moves and is never copied: zajmij_adresy
// holds a block with no access, which nothing is charged for, oddaj_adresy
// gives it back, udostepnij makes a part of it usable, and adresy_magazynu is
// how much a limit on the process's address space leaves for the store.
// Elsewhere nothing is held and the store is a heap block.
#if defined(_WIN32)
void* zajmij_adresy(std::size_t bajty)
{
    return VirtualAlloc(nullptr, bajty, MEM_RESERVE, PAGE_NOACCESS);
}

void oddaj_adresy(void* blok, std::size_t /*bajty*/)
{
    VirtualFree(blok, 0, MEM_RELEASE);
}

// Refused when the system's commit limit is reached.
bool udostepnij(void* od, std::size_t bajty)
{
    return VirtualAlloc(od, bajty, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

std::size_t adresy_magazynu()
{
    return SIZE_MAX;
}
#elif defined(__linux__)
void* zajmij_adresy(std::size_t bajty)
{
    void* const blok = mmap(nullptr, bajty, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (blok == MAP_FAILED) {
        return nullptr;
    }
    // Huge pages spare almost all of the page faults of a large store.
    madvise(blok, bajty, MADV_HUGEPAGE);
    return blok;
}

void oddaj_adresy(void* blok, std::size_t bajty)
{
    munmap(blok, bajty);
}

// Refused under strict overcommit or a data limit. A step need not start on
// a page of its own.
bool udostepnij(void* od, std::size_t bajty)
{
    const auto strona = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::size_t przed = reinterpret_cast<std::uintptr_t>(od) % strona;
    return mprotect(static_cast<char*>(od) - przed, bajty + przed, PROT_READ | PROT_WRITE) == 0;
}

// Under a limit on the address space, what the process holds already and a
// slack for what it may still need beside the store stay out.
std::size_t adresy_magazynu()
{
    return static_cast<std::size_t>(std::min<std::uint64_t>(miejsce_adresow(true), SIZE_MAX));
}
#else
void* zajmij_adresy(std::size_t /*bajty*/)
{
    return nullptr;
}

void oddaj_adresy(void* /*blok*/, std::size_t /*bajty*/) {}

bool udostepnij(void* /*od*/, std::size_t /*bajty*/)
{
    return false;
}

std::size_t adresy_magazynu()
{
    return 0;
}
#endif

// Holds address space for the store; its slots, 0 when none could be held.
// A 64-bit host holds the whole store in one go, or what a limit on the
// address space leaves for it. A 32-bit address space
// rarely has that free in one block: the largest block that can be held is
// found by halving, to a megabyte, so that the store grows in place instead
// of being moved through a space that must hold it twice. Where that leaves
// no 16 MiB beside it for the program's other allocations, it is held an
// eighth smaller.
std::int32_t zarezerwuj()
{
    constexpr std::size_t mega = std::size_t{1} << 20;
    std::size_t bajty = std::min(static_cast<std::size_t>(najwiecej) * sizeof(double), adresy_magazynu());
    void* blok = bajty < mega ? nullptr : zajmij_adresy(bajty);
    if (blok == nullptr) {
        std::size_t mozna = 0;
        std::size_t nie_mozna = bajty;
        while (nie_mozna - mozna > mega) {
            const std::size_t proba = mozna + (nie_mozna - mozna) / 2;
            if (void* const probny = zajmij_adresy(proba); probny != nullptr) {
                oddaj_adresy(probny, proba);
                mozna = proba;
            } else {
                nie_mozna = proba;
            }
        }
        bajty = mozna / mega * mega;
        blok = bajty == 0 ? nullptr : zajmij_adresy(bajty);
        constexpr std::size_t reszta = 16 * mega;
        if (void* const probny = blok == nullptr ? nullptr : zajmij_adresy(reszta); probny != nullptr) {
            oddaj_adresy(probny, reszta);
        } else if (blok != nullptr) {
            oddaj_adresy(blok, bajty);
            bajty -= bajty / 8 / mega * mega;
            blok = zajmij_adresy(bajty);
        }
    }
    if (blok == nullptr) {
        return 0;
    }
    Tablica = static_cast<double*>(blok);
    return static_cast<std::int32_t>(bajty / sizeof(double));
}

// Makes the slots up to a count usable: a step of the reserved store, or a
// heap block of that many slots, which realloc moves by remapping its pages
// where the host can, so that it never exists twice.
bool powieksz(std::int32_t do_miejsca, bool zarezerwowany)
{
    if (zarezerwowany) {
        return udostepnij(Tablica + magazyn.przyznane,
                          static_cast<std::size_t>(do_miejsca - magazyn.przyznane) * sizeof(double));
    }
    void* const blok = std::realloc(Tablica, static_cast<std::size_t>(do_miejsca) * sizeof(double));
    if (blok == nullptr) {
        return false;
    }
    Tablica = static_cast<double*>(blok);
    return true;
}

// Sets the store up, once, before the first number and after the input
// buffer's first block, which the reservation must leave room for: finds the
// cgroups that bound it, fixes the margin from what is free now, and holds
// address space for it.
void przygotuj_magazyn()
{
    magazyn.margines = margines_dla(wolna_pamiec());
    magazyn.zarezerwowane = zarezerwuj();
}

// How many slots of a granted step the reader is given at a time: the room
// is measured again after each, so that a limit lowered while the step is
// filled ends the store where the room ends, its pages past it untouched.
constexpr std::int32_t kawalek = (std::int32_t{4} << 20) / static_cast<std::int32_t>(sizeof(double));

// Gives the reader the next part of the granted step, as far as the room
// above the margin, measured now, goes; whether any was given.
bool odslon(std::int32_t najmniejszy)
{
    const std::int32_t zostalo = magazyn.przyznane - pojemnosc;
    std::uint64_t ile = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::min(zostalo, kawalek)),
                                                miejsce_nad_marginesem() / sizeof(double));
    if (ile < static_cast<std::uint64_t>(zostalo)) {
        ile = ile / static_cast<std::uint64_t>(najmniejszy) * static_cast<std::uint64_t>(najmniejszy);
    }
    pojemnosc += static_cast<std::int32_t>(ile);
    return ile > 0;
}

// Makes room for a number in slot size, growing the store when it is full;
// whether there is room, false for good once growth is refused. A step
// doubles the store, unless that is more than the memory left allows
// (pozwolony_krok); a step that the host refuses is halved, and after a
// granted step the next doubles again. The store stops growing for good when
// the smallest step is refused, or when the memory left allows less than
// one: a number dropped must never be followed by one stored. Every step is
// full before the next is asked for, so all that the store has taken counts
// as used when it is measured; a step is given to the reader a few MiB at a
// time, each measured again (odslon).
bool zrob_miejsce()
{
    constexpr std::int32_t najmniejszy = 4096;
    if (size < pojemnosc) {
        return true;
    }
    if (magazyn.pelny) {
        return false;
    }
    if (pojemnosc < magazyn.przyznane) {
        magazyn.pelny = !odslon(najmniejszy);
        return !magazyn.pelny;
    }
    const std::int32_t reszta = (magazyn.zarezerwowane > 0 ? magazyn.zarezerwowane : najwiecej) - pojemnosc;
    const std::int32_t najmniejszy_krok = std::min(najmniejszy, reszta);
    const std::uint64_t pozwolone = pozwolony_krok() / sizeof(double) / najmniejszy * najmniejszy;
    std::int32_t krok = std::min(std::max(pojemnosc, najmniejszy), reszta);
    krok = static_cast<std::int32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(krok), pozwolone));
    while (najmniejszy_krok > 0 && krok >= najmniejszy_krok) {
        if (powieksz(pojemnosc + krok, magazyn.zarezerwowane > 0)) {
            magazyn.przyznane = pojemnosc + krok;
            // Measured just now.
            pojemnosc += std::min(krok, kawalek);
            return true;
        }
        krok = krok == najmniejszy_krok ? 0 : std::max(krok / 2, najmniejszy_krok);
    }
    magazyn.pelny = true;
    return false;
}

// Messages for the user go to standard error, a line each, so that standard
// output stays the dialogue alone. They are in Polish without diacritics, as
// the dialogue is, which a console shows in any code page.
void napisz_komunikat(std::string_view tekst)
{
    std::string linia = "wyszukiwanie: ";
    linia += tekst;
    linia += '\n';
    std::cerr << linia;
}

// Whether standard output refused a write; said once, and the run then ends
// with status 1.
bool wyjscie_zawiodlo = false;

// Sends what the dialogue has written so far. The system's reason for a
// refusal is taken at once, before anything else can change errno.
void oproznij_wyjscie()
{
    if (wyjscie_zawiodlo) {
        return;
    }
    std::cout.flush();
    if (std::cout.bad()) {
        const int blad = errno;
        wyjscie_zawiodlo = true;
        napisz_komunikat(std::string("nie mozna pisac na standardowe wyjscie: ") +
                         (blad != 0 ? std::strerror(blad) : "blad zapisu"));
    }
}

bool terminal(int deskryptor)
{
#ifdef _WIN32
    return _isatty(deskryptor) != 0;
#else
    return isatty(deskryptor) != 0;
#endif
}

// Whether the line that the dialogue last wrote on may still be open: its
// texts end in no line break, and only the echo of the user's Enter, or a
// message, ends it.
bool wiersz_otwarty = false;

void pisz(std::string_view tekst)
{
    std::cout << tekst;
    wiersz_otwarty = true;
}

// The dialogue written so far comes first, so that at a terminal the message
// stands after what it is about, on a line of its own.
void powiedz(std::string_view tekst)
{
    oproznij_wyjscie();
    if (wiersz_otwarty && terminal(1) && terminal(2)) {
        std::cerr << '\n';
    }
    napisz_komunikat(tekst);
    wiersz_otwarty = false;
}

// The most bytes of typed text that a message shows.
constexpr std::size_t najdluzszy_cytat = 40;

// Typed text in a message: quoted, cut to a few dozen bytes, and every byte
// that a console might not show written as \xHH.
std::string cytat(std::string_view tekst)
{
    std::string wynik = "\"";
    for (const char c : tekst.substr(0, najdluzszy_cytat)) {
        const auto bajt = static_cast<unsigned char>(c);
        if (bajt == '"' || bajt == '\\') {
            wynik += '\\';
            wynik += c;
        } else if (bajt >= 0x20 && bajt < 0x7f) {
            wynik += c;
        } else {
            constexpr std::string_view cyfry = "0123456789abcdef";
            wynik += "\\x";
            wynik += cyfry[bajt >> 4U];
            wynik += cyfry[bajt & 0xfU];
        }
    }
    return wynik + (tekst.size() > najdluzszy_cytat ? "...\"" : "\"");
}

// How much one read of standard input asks for. Older Windows consoles refuse
// a large read outright, which would pass for the end of input, so a console
// is read in blocks of the C run-time's own size; pipes and files take large
// blocks, where they pay.
std::size_t rozmiar_odczytu()
{
#ifdef _WIN32
    if (terminal(0)) {
        return 4096;
    }
#endif
    return std::size_t{1} << 20;
}

// Reads standard input into dokad; the bytes read, 0 only at the end of input or
// after an error that ends it.
std::size_t odczytaj(char* dokad, std::size_t ile)
{
#ifdef _WIN32
    const int n = _read(0, dokad, static_cast<unsigned>(ile));
    return n > 0 ? static_cast<std::size_t>(n) : 0;
#else
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, dokad, ile);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Whoever shares standard input left it non-blocking: no data yet
            // is not the end of it.
            pollfd czekaj{STDIN_FILENO, POLLIN, 0};
            if (poll(&czekaj, 1, -1) < 0 && errno != EINTR) {
                return 0;
            }
        } else if (errno != EINTR) {
            return 0;
        }
    }
#endif
}

// Standard input through one buffer. The numbers are read in place from it,
// the answers through std::cin.
class Wejscie final : public std::streambuf {
public:
    // The first block is taken before the store holds its address space, so
    // that a limit on that space never leaves the input without a buffer; a
    // smaller one where the limit leaves no room for a large one.
    Wejscie() : odczyt_(rozmiar_odczytu())
    {
        for (std::size_t rozmiar = pierwszy_blok(odczyt_); bufor_ == nullptr && rozmiar >= 4096; rozmiar /= 16) {
            bufor_ = static_cast<char*>(std::malloc(rozmiar));
            rozmiar_ = bufor_ == nullptr ? 0 : rozmiar;
        }
    }
    Wejscie(const Wejscie&) = delete;
    Wejscie& operator=(const Wejscie&) = delete;
    ~Wejscie() override { std::free(bufor_); }

    [[nodiscard]] std::string_view nieprzeczytane() const
    {
        return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
    }

    void pomin(std::size_t ile) { setg(eback(), gptr() + ile, egptr()); }

    [[nodiscard]] bool wyczerpane() const { return koniec_; }

    // Reads more input after what is unread; whether any came. What is
    // unread moves to the front first, and the buffer doubles when it holds
    // nothing else, or grows as far as the memory left allows. False at the
    // end of input, and when the buffer cannot grow.
    bool doczytaj()
    {
        if (koniec_) {
            return false;
        }
        const std::size_t zostalo = nieprzeczytane().size();
        if (zostalo == rozmiar_) {
            // Doubled, or as far as the memory left allows (pozwolony_wzrost_wejscia).
            constexpr std::uint64_t strona = 4096;
            const std::size_t wzrost = static_cast<std::size_t>(
                std::min<std::uint64_t>(std::max(rozmiar_, odczyt_), pozwolony_wzrost_wejscia() / strona * strona));
            const std::size_t nowy = rozmiar_ + std::min(wzrost, SIZE_MAX - rozmiar_);
            char* const wiekszy = nowy > rozmiar_ ? static_cast<char*>(std::realloc(bufor_, nowy)) : nullptr;
            if (wiekszy == nullptr) {
                return false;
            }
            bufor_ = wiekszy;
            rozmiar_ = nowy;
        } else if (zostalo > 0 && gptr() != bufor_) {
            std::memmove(bufor_, gptr(), zostalo);
        }
        setg(bufor_, bufor_, bufor_ + zostalo);
        // A prompt must be on the screen before the program waits for its answer.
        oproznij_wyjscie();
        const std::size_t n = odczytaj(bufor_ + zostalo, std::min(rozmiar_ - zostalo, odczyt_));
        if (n == 0) {
            // The end of input stays the end, on a terminal too.
            koniec_ = true;
            return false;
        }
        setg(bufor_, bufor_, bufor_ + zostalo + n);
        if (z_terminala_ && bufor_[zostalo + n - 1] == '\n') {
            wiersz_otwarty = false;
        }
        return true;
    }

protected:
    int_type underflow() override
    {
        if (gptr() == egptr()) {
            doczytaj();
        }
        return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    const std::size_t odczyt_;
    // The terminal echoes the user's Enter.
    const bool z_terminala_ = terminal(0);
    char* bufor_ = nullptr;
    std::size_t rozmiar_ = 0;
    bool koniec_ = false;
};

bool bialy(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips the white space before the next item; whether an item follows.
bool pomin_biale(Wejscie& we)
{
    for (;;) {
        const std::string_view tekst = we.nieprzeczytane();
        const auto biale =
            static_cast<std::size_t>(std::find_if_not(tekst.begin(), tekst.end(), bialy) - tekst.begin());
        we.pomin(biale);
        if (biale < tekst.size()) {
            return true;
        }
        if (!we.doczytaj()) {
            return false;
        }
    }
}

// The unread input from the next item on, holding all of that item: up to
// the white space after it, or to the end of input. Empty at the end of
// input; nothing when the item is too long for the memory left.
std::optional<std::string_view> cale_slowo(Wejscie& we)
{
    if (!pomin_biale(we)) {
        return std::string_view{};
    }
    std::size_t sprawdzone = 0;
    for (;;) {
        const std::string_view tekst = we.nieprzeczytane();
        if (std::find_if(tekst.begin() + static_cast<std::ptrdiff_t>(sprawdzone), tekst.end(), bialy) != tekst.end()) {
            return tekst;
        }
        sprawdzone = tekst.size();
        if (!we.doczytaj()) {
            return we.wyczerpane() ? std::optional{we.nieprzeczytane()} : std::nullopt;
        }
    }
}

// The rest of the current line goes, its line feed included, so that after
// a typo the next prompts read what is typed next.
void pomin_linie(Wejscie& we)
{
    for (;;) {
        const std::string_view tekst = we.nieprzeczytane();
        if (const std::size_t lf = tekst.find('\n'); lf != std::string_view::npos) {
            we.pomin(lf + 1);
            return;
        }
        we.pomin(tekst.size());
        if (!we.doczytaj()) {
            return;
        }
    }
}

// How much of an item formatted extraction of a double reads: a sign, digits
// with at most one point, then an exponent, which may only follow a digit.
std::size_t dlugosc_liczby(std::string_view slowo)
{
    std::size_t i = 0;
    const auto znak = [&] {
        if (i < slowo.size() && (slowo[i] == '+' || slowo[i] == '-')) {
            ++i;
        }
    };
    const auto cyfry = [&] {
        const std::size_t od = i;
        while (i < slowo.size() && slowo[i] >= '0' && slowo[i] <= '9') {
            ++i;
        }
        return i > od;
    };
    znak();
    bool cyfra = cyfry();
    if (i < slowo.size() && slowo[i] == '.') {
        ++i;
        cyfra = cyfry() || cyfra;
    }
    if (cyfra && i < slowo.size() && (slowo[i] == 'e' || slowo[i] == 'E')) {
        ++i;
        znak();
        cyfry();
    }
    return i;
}

// Nothing for text that is no number, overflows, or has a non-zero digit yet
// rounds to zero: only a true zero may close the list.
std::optional<double> wartosc(std::string_view tekst)
{
    if (!tekst.empty() && tekst.front() == '+') {
        tekst.remove_prefix(1);
    }
    double liczba = 0;
    const char* const koniec = tekst.data() + tekst.size();
    const auto [za, blad] = std::from_chars(tekst.data(), koniec, liczba);
    if (blad != std::errc{} || za != koniec) {
        return std::nullopt;
    }
    if (liczba == 0 &&
        tekst.substr(0, tekst.find_first_of("eE")).find_first_of("123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return liczba;
}

// The length of the plain non-zero number that starts tekst and is followed
// by white space, as most items are; 0 for any other item. from_chars alone
// reads those: after an optional minus and a digit or point its grammar is a
// part of the one above, so where it stops at white space it has read
// exactly what formatted extraction would.
std::size_t dlugosc_prostej_liczby(std::string_view tekst, double& liczba)
{
    const std::size_t od = !tekst.empty() && tekst.front() == '-' ? 1 : 0;
    if (od == tekst.size() || !((tekst[od] >= '0' && tekst[od] <= '9') || tekst[od] == '.')) {
        return 0;
    }
    const auto [za, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), liczba);
    const auto dlugosc = static_cast<std::size_t>(za - tekst.data());
    return blad == std::errc{} && dlugosc < tekst.size() && bialy(tekst[dlugosc]) && liczba != 0 ? dlugosc : 0;
}

// The bulk of a long list: plain numbers straight from the buffer into the
// free slots, with nothing done per number but the scan and the store. Stops
// at any other item, at the end of what is buffered, or when the slots run out.
void wczytaj_proste(Wejscie& we)
{
    const std::string_view tekst = we.nieprzeczytane();
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    double* const tablica = Tablica;
    const std::int32_t wolne_do = pojemnosc;
    std::int32_t n = size;
    while (n < wolne_do) {
        while (p != koniec && bialy(*p)) {
            ++p;
        }
        double liczba = 0;
        const std::size_t dlugosc = dlugosc_prostej_liczby({p, static_cast<std::size_t>(koniec - p)}, liczba);
        if (dlugosc == 0) {
            break;
        }
        tablica[n] = liczba;
        ++n;
        p += dlugosc;
    }
    size = n;
    we.pomin(static_cast<std::size_t>(p - tekst.data()));
}

// The item at the front of text: up to the white space after it.
std::string_view slowo_z(std::string_view tekst)
{
    return tekst.substr(0, static_cast<std::size_t>(std::find_if(tekst.begin(), tekst.end(), bialy) - tekst.begin()));
}

// A number read from the front of an item whose rest can be no number, as 7
// of "7,5" or 3 of "3x". The next item read is that rest, and its message
// shows what was typed.
std::string przed_reszta;

// Why the list ended at an item that is no number: the item, how many numbers
// were stored, and that its line goes. A comma straight after a number is a
// decimal comma.
// The end of every message about an item that ends the list.
std::string konczy_liste()
{
    return " i konczy liste (zapisanych liczb: " + std::to_string(size) + "); reszta wiersza zostala pominieta";
}

void powiedz_o_nieczytelnym(std::string_view slowo, std::string_view przed)
{
    std::string tekst = "element " + cytat(slowo);
    if (!przed.empty()) {
        tekst += " w " + cytat(std::string(przed) + std::string(slowo));
    }
    // Written as a number, but too large or too small for a double.
    const bool poza_zakresem =
        dlugosc_liczby(slowo) == slowo.size() && slowo.find_last_of("0123456789") == slowo.size() - 1;
    tekst += poza_zakresem ? " to liczba zbyt duza lub zbyt bliska zeru, by ja zapamietac," : " nie jest liczba";
    tekst += konczy_liste();
    if (!przed.empty() && slowo.starts_with(',')) {
        const std::string_view ulamek = slowo.substr(1, slowo.find_first_not_of("0123456789", 1) - 1);
        std::string przyklad = ulamek.empty() ? "np. 7.5" : std::string(przed) + "." + std::string(ulamek);
        if (przyklad.size() > najdluzszy_cytat) {
            przyklad.resize(najdluzszy_cytat);
            przyklad += "...";
        }
        tekst += "; ulamek pisze sie z kropka: " + przyklad;
    }
    powiedz(tekst);
}

// The next real number, read as formatted extraction reads a double; nothing
// at the end of input or for an unreadable item, which takes the rest of its
// line with it. Either is said.
std::optional<double> nastepna_liczba(Wejscie& we)
{
    const std::string przed = std::exchange(przed_reszta, {});
    const std::optional<std::string_view> slowo = cale_slowo(we);
    if (!slowo) {
        powiedz("element " + cytat(we.nieprzeczytane()) + " jest za dlugi na dostepna pamiec" + konczy_liste());
        pomin_linie(we);
        return std::nullopt;
    }
    if (slowo->empty()) {
        powiedz("wejscie skonczylo sie przed zerem, ktore konczy liste (zapisanych liczb: " + std::to_string(size) +
                ")");
        return std::nullopt;
    }
    const std::size_t dlugosc = dlugosc_liczby(*slowo);
    const std::optional<double> liczba = wartosc(slowo->substr(0, dlugosc));
    if (!liczba) {
        powiedz_o_nieczytelnym(slowo_z(*slowo), przed);
        we.pomin(dlugosc);
        pomin_linie(we);
        return std::nullopt;
    }
    const std::string_view reszta = slowo_z(slowo->substr(dlugosc));
    if (!reszta.empty() && *liczba != 0 && !wartosc(reszta.substr(0, dlugosc_liczby(reszta)))) {
        przed_reszta = slowo->substr(0, dlugosc);
    }
    we.pomin(dlugosc);
    return liczba;
}

// A byte-order mark at the very start of the input. UTF-8's, which some
// editors write, is skipped; UTF-16 cannot be read, and that is said.
void pomin_znacznik_kolejnosci(Wejscie& we)
{
    constexpr std::string_view utf8 = "\xEF\xBB\xBF";
    while (we.nieprzeczytane().size() < utf8.size() && utf8.starts_with(we.nieprzeczytane()) && we.doczytaj()) {
    }
    const std::string_view poczatek = we.nieprzeczytane();
    if (poczatek.starts_with(utf8)) {
        we.pomin(utf8.size());
    } else if (poczatek.starts_with("\xFF\xFE") || poczatek.starts_with("\xFE\xFF")) {
        powiedz("wejscie jest w UTF-16, ktorego program nie czyta; zapisz plik jako UTF-8 lub ANSI");
    }
}

// Numbers read when the store could take no more, so that the end of the
// list can say how many the search will not see.
std::uint64_t pominiete = 0;

// Reads up to the closing zero. When the store can grow no more it reads on,
// storing nothing, so that what follows the zero is still left for the answers.
void wprowadzanie_liczb()
{
    // main has put a Wejscie behind std::cin.
    auto& we = static_cast<Wejscie&>(*std::cin.rdbuf());
    pomin_znacznik_kolejnosci(we);
    for (;;) {
        if (zrob_miejsce()) {
            wczytaj_proste(we);
        }
        const std::optional<double> liczba = nastepna_liczba(we);
        if (!liczba || *liczba == 0) {
            break;
        }
        if (zrob_miejsce()) {
            Tablica[size] = *liczba;
            ++size;
        } else {
            ++pominiete;
        }
    }
    if (pominiete > 0) {
        const std::string ile =
            "(zapisanych liczb: " + std::to_string(size) + ", pominietych: " + std::to_string(pominiete) + ")";
        powiedz((size == std::numeric_limits<std::int32_t>::max()
                     ? "lista ma wiecej liczb, niz program umie policzyc " + ile
                     : "zabraklo pamieci na cala liste " + ile) +
                "; wyszukiwanie obejmie tylko zapisane");
    }
}

// Asks a question and reads its whole-number answer; 0 when the answer cannot
// be read, is out of range or is missing, which is said. Only the rest of its
// item goes with a failed answer, so that 2.5 leaves .5 for the next prompt.
std::int32_t odpowiedz(std::string_view pytanie)
{
    pisz(pytanie);
    oproznij_wyjscie();
    // The item as typed, for the message; whole, unless too long for the memory left.
    auto& we = static_cast<Wejscie&>(*std::cin.rdbuf());
    const std::string slowo(slowo_z(cale_slowo(we).value_or(we.nieprzeczytane())));
    std::int32_t liczba = 0;
    if (std::cin >> liczba) {
        return liczba;
    }
    std::cin.clear();
    for (auto c = we.sgetc(); c != std::streambuf::traits_type::eof() && !bialy(c); c = we.snextc()) {
    }
    const std::size_t cyfra = slowo.starts_with('+') || slowo.starts_with('-') ? 1 : 0;
    if (slowo.empty()) {
        powiedz("brak odpowiedzi na " + cytat(pytanie) + " (koniec wejscia); przyjeto 0");
    } else if (cyfra < slowo.size() && slowo[cyfra] >= '0' && slowo[cyfra] <= '9') {
        powiedz("odpowiedz " + cytat(slowo) + " na " + cytat(pytanie) +
                " jest poza zakresem od -2147483648 do 2147483647; przyjeto 0");
    } else {
        powiedz("odpowiedz " + cytat(slowo) + " na " + cytat(pytanie) + " nie jest liczba calkowita; przyjeto 0");
    }
    return 0;
}

// Position p names slot p - 1. The range is clipped to the stored numbers, so
// any range costs at most one pass over the store.
std::int32_t sekwencyjne(std::int32_t od, std::int32_t do_miejsca, std::int32_t szukana)
{
    const std::int64_t pierwsza = std::max<std::int64_t>(od, 1);
    const std::int64_t ostatnia = std::min<std::int64_t>(do_miejsca, size);
    if (pierwsza > ostatnia) {
        return 0;
    }
    const double* const poczatek = Tablica + (pierwsza - 1);
    const double* const koniec = Tablica + ostatnia;
    const double* const znaleziona = std::find(poczatek, koniec, static_cast<double>(szukana));
    return znaleziona == koniec ? 0 : static_cast<std::int32_t>(znaleziona - Tablica + 1);
}

#ifdef _WIN32
void pauza()
{
    oproznij_wyjscie();
    std::system("PAUSE");
}
#else
constexpr std::string_view zacheta = "Aby kontynuowac, nacisnij dowolny klawisz . . . ";

// The signals that end or stop the program during the pause. They are taken
// through a pipe that the wait watches, so that the terminal is put back
// before any of them acts.
constexpr int przerwania[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};
volatile std::sig_atomic_t sygnaly_do = -1;

void zapisz_sygnal(int sygnal)
{
    const int blad = errno;
    const auto bajt = static_cast<unsigned char>(sygnal);
    // A full pipe already holds a signal that the wait will see.
    const ssize_t zapisane = write(sygnaly_do, &bajt, 1);
    static_cast<void>(zapisane);
    errno = blad;
}

// The next byte typed, or -1 when none comes within a moment. A key that
// sends several bytes sends them together.
int bajt_zaraz()
{
    pollfd czekaj{STDIN_FILENO, POLLIN, 0};
    unsigned char bajt = 0;
    if (poll(&czekaj, 1, 50) > 0 && read(STDIN_FILENO, &bajt, 1) == 1) {
        return bajt;
    }
    return -1;
}

// Whether a character set's name, or a locale's name that carries one, is
// that of a single-byte set: an ISO-8859 part or a Windows code page.
bool jednobajtowy(std::string_view nazwa)
{
    std::string litery;
    for (const char c : nazwa) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
            litery += c;
        } else if (c >= 'a' && c <= 'z') {
            litery += static_cast<char>(c - 'a' + 'A');
        }
    }
    return litery.find("ISO8859") != std::string::npos || litery.find("CP125") != std::string::npos ||
           litery.find("WINDOWS125") != std::string::npos || litery.find("KOI8") != std::string::npos;
}

// Whether the terminal sends UTF-8, as every modern terminal does, unless the
// user's locale says otherwise: a C locale, or one that is named but was never
// generated, says nothing of the terminal. The program itself keeps the C
// locale, so the user's is taken only for this look.
bool terminal_w_utf8()
{
    const char* const nasz = std::setlocale(LC_CTYPE, nullptr);
    const std::string zapamietany = nasz != nullptr ? nasz : "C";
    std::string zestaw;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        zestaw = nl_langinfo(CODESET);
    } else {
        for (const char* const zmienna : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            if (const char* const nazwa = std::getenv(zmienna); nazwa != nullptr && *nazwa != '\0') {
                zestaw = nazwa;
                break;
            }
        }
    }
    static_cast<void>(std::setlocale(LC_CTYPE, zapamietany.c_str()));
    return !jednobajtowy(zestaw);
}

// Takes one key from the terminal, a byte at a time, so that whatever was
// typed after it stays for whoever reads the terminal next: one character,
// all of its UTF-8 bytes, or the whole escape sequence that a key sends. In
// a single-byte character set, such as ISO-8859-2, every byte is a key.
// False when nothing came: the terminal is gone.
bool wez_klawisz()
{
    unsigned char bajt = 0;
    if (read(STDIN_FILENO, &bajt, 1) != 1) {
        return false;
    }
    if (bajt == 0x1b) {
        int c = bajt_zaraz();
        if (c == '[') {
            // Parameters and intermediates, then the final byte.
            do {
                c = bajt_zaraz();
            } while (c >= 0x20 && c <= 0x3f);
        } else if (c == 'O') {
            bajt_zaraz();
        }
        return true;
    }
    const int dalsze = bajt < 0xc2 || bajt > 0xf4 ? 0 : bajt >= 0xf0 ? 3 : bajt >= 0xe0 ? 2 : 1;
    if (dalsze == 0 || !terminal_w_utf8()) {
        return true;
    }
    // A terminal cannot give a byte back, so one that does not continue the
    // character ends the key; in UTF-8 a lead byte is always followed by them.
    for (int i = 0; i < dalsze; ++i) {
        const int c = bajt_zaraz();
        if (c < 0x80 || c > 0xbf) {
            return true;
        }
    }
    return true;
}

void obsluguj_przerwania(struct sigaction (&dawne)[std::size(przerwania)])
{
    struct sigaction akcja {};
    akcja.sa_handler = zapisz_sygnal;
    sigemptyset(&akcja.sa_mask);
    for (std::size_t i = 0; i < std::size(przerwania); ++i) {
        sigaction(przerwania[i], nullptr, &dawne[i]);
        // A signal ignored by whoever started the program stays ignored.
        if (dawne[i].sa_handler != SIG_IGN) {
            sigaction(przerwania[i], &akcja, nullptr);
        }
    }
}

// Ctrl-Z during the pause: the terminal goes back as it was while the program
// is stopped; on continuing, the pause's mode comes back, and so does its
// prompt, which the shell's job lines have moved off.
void zatrzymaj(const termios& dawne, const termios& surowe)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &dawne);
    struct sigaction domyslna {};
    struct sigaction nasza {};
    domyslna.sa_handler = SIG_DFL;
    sigemptyset(&domyslna.sa_mask);
    sigaction(SIGTSTP, &domyslna, &nasza);
    static_cast<void>(raise(SIGTSTP));
    sigaction(SIGTSTP, &nasza, nullptr);
    tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
    pisz(zacheta);
    oproznij_wyjscie();
}

// Stands in for the command processor's PAUSE: one key, read raw from the
// terminal, which is left as it was found however the wait ends. Piped runs
// never wait.
void pauza()
{
    oproznij_wyjscie();
    termios dawne{};
    int rura[2];
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &dawne) != 0 || pipe(rura) != 0) {
        return;
    }
    for (const int koniec : rura) {
        fcntl(koniec, F_SETFD, FD_CLOEXEC);
    }
    fcntl(rura[1], F_SETFL, fcntl(rura[1], F_GETFL) | O_NONBLOCK);
    sygnaly_do = rura[1];
    struct sigaction dawne_akcje[std::size(przerwania)] = {};
    obsluguj_przerwania(dawne_akcje);

    termios surowe = dawne;
    surowe.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    surowe.c_cc[VMIN] = 1;
    surowe.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
    pisz(zacheta);
    oproznij_wyjscie();

    bool klawisz = false;
    int sygnal = 0;
    while (!klawisz && sygnal == 0) {
        pollfd czekaj[] = {{STDIN_FILENO, POLLIN, 0}, {rura[0], POLLIN, 0}};
        if (poll(czekaj, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        unsigned char bajt = 0;
        if ((czekaj[1].revents & POLLIN) != 0 && read(rura[0], &bajt, 1) == 1) {
            if (bajt == SIGTSTP) {
                zatrzymaj(dawne, surowe);
            } else {
                sygnal = bajt;
            }
        } else if ((czekaj[0].revents & POLLIN) != 0) {
            klawisz = wez_klawisz();
            if (!klawisz) {
                break;
            }
        } else if (czekaj[0].revents != 0) {
            // The terminal is gone.
            break;
        }
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &dawne);
    for (std::size_t i = 0; i < std::size(przerwania); ++i) {
        sigaction(przerwania[i], &dawne_akcje[i], nullptr);
    }
    // One that came while the terminal was being put back counts too.
    fcntl(rura[0], F_SETFL, fcntl(rura[0], F_GETFL) | O_NONBLOCK);
    for (unsigned char bajt = 0; sygnal == 0 && read(rura[0], &bajt, 1) == 1;) {
        sygnal = bajt == SIGTSTP ? 0 : bajt;
    }
    close(rura[0]);
    close(rura[1]);
    if (sygnal != 0) {
        // Ends the program as the signal does, now that the terminal is back.
        static_cast<void>(raise(sygnal));
    }
    if (klawisz) {
        std::cout << '\n';
        wiersz_otwarty = false;
    }
}
#endif

// What -h, --help and /? write, and what is written when the program is
// started with anything else.
constexpr std::string_view uzycie = "Uzycie: wyszukiwanie [-h | --help | /? | --version]\n"
                                    "\n"
                                    "Pyta o liczby rzeczywiste i przyjmuje je az do zera, ktore konczy liste.\n"
                                    "Potem pyta o liczbe calkowita do wyszukania oraz o pierwsze i ostatnie\n"
                                    "miejsce zakresu (liczone od 1) i podaje, na ktorym miejscu ja znalazl,\n"
                                    "albo ze jej tam nie ma.\n"
                                    "Liczby czyta ze standardowego wejscia: wpisz je albo przekieruj plik,\n"
                                    "na przyklad: wyszukiwanie < plik.txt\n"
                                    "Ulamek pisze sie z kropka: 3.5, nie 3,5.\n"
                                    "\n"
                                    "  -h, --help, /?  ten opis\n"
                                    "  --version       nazwa i wersja programu\n";

// The program takes no arguments but a request for help or for its version,
// alone. Anything else, most likely a file named where it was meant to be
// redirected, starts no dialogue. The exit status.
int status_po_argumentach(int argc, char* argv[])
{
    const std::string_view argument = argv[1];
    if (argc == 2 && (argument == "-h" || argument == "--help" || argument == "/?")) {
        std::cout << uzycie;
    } else if (argc == 2 && argument == "--version") {
        std::cout << "wyszukiwanie " WYSZUKIWANIE_WERSJA "\n";
    } else {
        napisz_komunikat(argc > 2 ? std::string("za duzo argumentow") : "nieznany argument " + cytat(argument));
        std::cerr << uzycie;
        return 2;
    }
    oproznij_wyjscie();
    return wyjscie_zawiodlo ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
#ifndef _WIN32
    // A reader that went away must not end the program before it says so.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
#endif
    if (argc > 1) {
        return status_po_argumentach(argc, argv);
    }
    Wejscie wejscie;
    przygotuj_magazyn();
    std::streambuf* const dawne = std::cin.rdbuf(&wejscie);

    pisz("Wprowadz liczby z ktorych chcesz wyszukiwac");
    wprowadzanie_liczb();
    pisz("Wprowadziles " + std::to_string(size) + " liczb");

    const std::int32_t szukana = odpowiedz("Podaj liczbe do wyszukania");
    const std::int32_t od = odpowiedz("Podaj od ktorego miejsca chcesz szukac");
    const std::int32_t do_miejsca = odpowiedz("Podaj do ktorego miejsca chcesz szukac");

    const std::int32_t pozycja = sekwencyjne(od, do_miejsca, szukana);
    if (pozycja == 0) {
        pisz("Szukanej liczby nie ma posrod podanego zbioru");
    } else {
        pisz("Szukana liczba znajduje sie na pozycji: " + std::to_string(pozycja));
    }
    pauza();
    oproznij_wyjscie();

    std::cin.rdbuf(dawne);
    // 1 when the dialogue was lost, or when the search could not see every number given.
    return wyjscie_zawiodlo || pominiete > 0 ? 1 : 0;
}
