// wyszukiwanie: takes real numbers up to a closing zero, then searches a range
// of their positions, in order, for a whole number.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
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
#endif

namespace {

// The store: slots 0 to size - 1 hold the numbers in the order entered.
double* Tablica = nullptr;
std::int32_t size = 0;

// Every slot that the count can name, but no more bytes than a pointer
// difference can span, which a 32-bit process could otherwise exceed.
constexpr std::int32_t najwiecej = static_cast<std::int32_t>(
    std::min<std::uintmax_t>(std::numeric_limits<std::int32_t>::max(), PTRDIFF_MAX / sizeof(double)));

// The store's room: the slots usable now, the slots of address space held
// for it (0 when it is a heap block), the most that one growth may add, and
// whether growth has been refused for good.
std::int32_t pojemnosc = 0;
std::int32_t zarezerwowane = 0;
std::int32_t krok = najwiecej;
bool pelny = false;

// How much memory the system can still give, in bytes: on Linux the least of
// what the system has available and what each memory cgroup of the process,
// up to the root, has below its limit. Elsewhere a refused allocation is
// the only word, so there is no bound.
#ifdef __linux__
// The value of the first line of a file that starts with key (the whole
// first line when key is empty), or nothing when it cannot be read.
std::optional<std::uint64_t> wartosc_z_pliku(const std::string& sciezka, std::string_view klucz)
{
    std::ifstream plik(sciezka);
    for (std::string linia; std::getline(plik, linia);) {
        if (linia.compare(0, klucz.size(), klucz) != 0) {
            continue;
        }
        const std::size_t od = linia.find_first_of("0123456789", klucz.size());
        if (od == std::string::npos) {
            return std::nullopt;
        }
        std::uint64_t liczba = 0;
        const char* const poczatek = linia.data() + od;
        if (std::from_chars(poczatek, linia.data() + linia.size(), liczba).ec != std::errc{}) {
            return std::nullopt;
        }
        return liczba;
    }
    return std::nullopt;
}

// What a cgroup lets its processes still have: its limit less its usage, with
// the page cache that it holds counted as free, since that goes first.
std::optional<std::uint64_t> wolne_w_grupie(const std::string& katalog, bool v1)
{
    const auto limit = wartosc_z_pliku(katalog + (v1 ? "/memory.limit_in_bytes" : "/memory.max"), "");
    const auto uzyte = wartosc_z_pliku(katalog + (v1 ? "/memory.usage_in_bytes" : "/memory.current"), "");
    if (!limit || !uzyte) {
        return std::nullopt;
    }
    const std::uint64_t podreczna =
        wartosc_z_pliku(katalog + "/memory.stat", v1 ? "total_cache " : "file ").value_or(0);
    const std::uint64_t zajete = *uzyte - std::min(*uzyte, podreczna);
    return *limit - std::min(*limit, zajete);
}

std::uint64_t wolna_pamiec()
{
    std::uint64_t wolne = std::numeric_limits<std::uint64_t>::max();
    const auto dostepne = wartosc_z_pliku("/proc/meminfo", "MemAvailable:");
    if (dostepne) {
        wolne = (*dostepne + wartosc_z_pliku("/proc/meminfo", "SwapFree:").value_or(0)) * 1024;
    }
    // The process's memory cgroup: v1 names its controller, v2 has one line
    // for all of them. A v2 limit of "max" reads as no number, so no bound.
    std::ifstream grupy("/proc/self/cgroup");
    std::string v1;
    std::string v2;
    for (std::string linia; std::getline(grupy, linia);) {
        if (linia.rfind("0::", 0) == 0) {
            v2 = linia.substr(3);
        } else if (const std::size_t od = linia.find(":memory:"); od != std::string::npos) {
            v1 = linia.substr(od + 8);
        }
    }
    const bool jest_v1 = !v1.empty();
    std::string sciezka = jest_v1 ? v1 : v2;
    if (sciezka.empty()) {
        return wolne;
    }
    const std::string korzen = jest_v1 ? "/sys/fs/cgroup/memory" : "/sys/fs/cgroup";
    for (;;) {
        while (sciezka.size() > 1 && sciezka.back() == '/') {
            sciezka.pop_back();
        }
        if (const auto w_grupie = wolne_w_grupie(korzen + sciezka, jest_v1)) {
            wolne = std::min(wolne, *w_grupie);
        }
        if (sciezka.size() <= 1) {
            return wolne;
        }
        sciezka.erase(sciezka.rfind('/') + 1);
    }
}
#else
std::uint64_t wolna_pamiec()
{
    return std::numeric_limits<std::uint64_t>::max();
}
#endif

// Whether the store may grow by this many slots and still leave the system a
// margin: a sixteenth of what is free, and at least 16 MiB. Past that, the
// kernel would reclaim, swap or kill the process rather than refuse memory.
bool starczy_pamieci(std::int32_t miejsc)
{
    const std::uint64_t wolne = wolna_pamiec();
    if (wolne == std::numeric_limits<std::uint64_t>::max()) {
        return true;
    }
    const std::uint64_t margines = std::max<std::uint64_t>(wolne / 16, std::uint64_t{16} << 20);
    const std::uint64_t bajty = static_cast<std::uint64_t>(miejsc) * sizeof(double);
    return wolne >= margines && wolne - margines >= bajty;
}

// How the host holds the store, chosen here once. Where address space can be
// held for the whole store up front, the store never moves and is never
// copied: zarezerwuj places it and returns its slots, zatwierdz makes the
// slots up to a count usable. Elsewhere zarezerwuj returns 0 and the store is
// a heap block.
#if defined(_WIN32)
#if UINTPTR_MAX <= UINT32_MAX
// The largest free block of a 32-bit address space, from where a reservation
// can start; the rest stays for the program's other allocations.
std::size_t najwiekszy_wolny(void*& poczatek)
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const std::uint64_t ziarno = system.dwAllocationGranularity;
    const std::uint64_t szczyt =
        reinterpret_cast<std::uintptr_t>(system.lpMaximumApplicationAddress) + std::uint64_t{1};
    std::uint64_t adres = reinterpret_cast<std::uintptr_t>(system.lpMinimumApplicationAddress);
    std::uint64_t najwiekszy = 0;
    MEMORY_BASIC_INFORMATION obszar{};
    while (adres < szczyt && VirtualQuery(reinterpret_cast<void*>(static_cast<std::uintptr_t>(adres)), &obszar,
                                          sizeof obszar) == sizeof obszar) {
        const std::uint64_t od = reinterpret_cast<std::uintptr_t>(obszar.BaseAddress);
        const std::uint64_t do_konca = std::min(od + obszar.RegionSize, szczyt);
        const std::uint64_t start = (od + ziarno - 1) / ziarno * ziarno;
        if (obszar.State == MEM_FREE && do_konca > start && (do_konca - start) / ziarno * ziarno > najwiekszy) {
            najwiekszy = (do_konca - start) / ziarno * ziarno;
            poczatek = reinterpret_cast<void*>(static_cast<std::uintptr_t>(start));
        }
        if (do_konca <= adres) {
            break;
        }
        adres = do_konca;
    }
    return static_cast<std::size_t>(najwiekszy);
}
#endif

// Committed memory counts against the system's commit limit, so only address
// space is taken here; the store is committed as the numbers come.
std::int32_t zarezerwuj()
{
    std::size_t bajty = static_cast<std::size_t>(najwiecej) * sizeof(double);
    void* gdzie = nullptr;
#if UINTPTR_MAX <= UINT32_MAX
    bajty = std::min(bajty, najwiekszy_wolny(gdzie));
#endif
    void* const blok = bajty == 0 ? nullptr : VirtualAlloc(gdzie, bajty, MEM_RESERVE, PAGE_READWRITE);
    if (blok == nullptr) {
        return 0;
    }
    Tablica = static_cast<double*>(blok);
    return static_cast<std::int32_t>(bajty / sizeof(double));
}

bool zatwierdz(std::int32_t do_miejsca)
{
    const auto bajty = static_cast<std::size_t>(do_miejsca - pojemnosc) * sizeof(double);
    return VirtualAlloc(Tablica + pojemnosc, bajty, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}
#elif defined(__linux__)
// Address space only: no access, so nothing is charged against the commit
// limit or the data limit until a step is made usable.
void* bez_dostepu(std::size_t bajty)
{
    void* const blok = mmap(nullptr, bajty, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return blok == MAP_FAILED ? nullptr : blok;
}

std::int32_t zarezerwuj()
{
    std::size_t bajty = static_cast<std::size_t>(najwiecej) * sizeof(double);
    void* blok = bez_dostepu(bajty);
#if UINTPTR_MAX <= UINT32_MAX
    // A 32-bit address space rarely has the whole store free in one block:
    // take the largest that maps, to a megabyte, so that the store grows in
    // place instead of being moved through a space that must hold it twice.
    // Where that leaves no room for the program's other allocations, such
    // as the input buffer, an eighth of it goes back.
    if (blok == nullptr) {
        constexpr std::size_t mega = std::size_t{1} << 20;
        std::size_t mapuje = 0;
        std::size_t nie_mapuje = bajty;
        while (nie_mapuje - mapuje > mega) {
            const std::size_t proba = mapuje + (nie_mapuje - mapuje) / 2;
            if (void* const probny = bez_dostepu(proba); probny != nullptr) {
                munmap(probny, proba);
                mapuje = proba;
            } else {
                nie_mapuje = proba;
            }
        }
        bajty = mapuje / mega * mega;
        blok = bajty == 0 ? nullptr : bez_dostepu(bajty);
        constexpr std::size_t reszta = 16 * mega;
        if (void* const probny = blok == nullptr ? nullptr : bez_dostepu(reszta); probny != nullptr) {
            munmap(probny, reszta);
        } else if (blok != nullptr) {
            const std::size_t oddane = bajty / 8 / mega * mega;
            bajty -= oddane;
            munmap(static_cast<char*>(blok) + bajty, oddane);
        }
    }
#endif
    if (blok == nullptr) {
        return 0;
    }
    // Huge pages spare almost all of the page faults of a large store.
    madvise(blok, bajty, MADV_HUGEPAGE);
    Tablica = static_cast<double*>(blok);
    return static_cast<std::int32_t>(bajty / sizeof(double));
}

// Refused under strict overcommit or a data limit.
bool zatwierdz(std::int32_t do_miejsca)
{
    const auto bajty = static_cast<std::size_t>(do_miejsca - pojemnosc) * sizeof(double);
    return mprotect(Tablica + pojemnosc, bajty, PROT_READ | PROT_WRITE) == 0;
}
#else
std::int32_t zarezerwuj()
{
    return 0;
}

bool zatwierdz(std::int32_t /*do_miejsca*/)
{
    return false;
}
#endif

// A heap block of the given slots; realloc moves a large block by remapping
// its pages where the host can, so that it never exists twice.
bool powieksz_blok(std::int32_t do_miejsca)
{
    void* const blok = std::realloc(Tablica, static_cast<std::size_t>(do_miejsca) * sizeof(double));
    if (blok == nullptr) {
        return false;
    }
    Tablica = static_cast<double*>(blok);
    return true;
}

// Makes room for a number in slot size, growing the store when it is full;
// whether there is room, false for good once growth is refused. Each growth
// doubles the store, and a refused step is halved, down to the first step's
// size, so that a tight address space or memory limit is still filled.
bool zrob_miejsce()
{
    constexpr std::int32_t najmniejszy = 4096;
    if (size < pojemnosc) {
        return true;
    }
    if (pelny) {
        return false;
    }
    if (pojemnosc == 0) {
        zarezerwowane = zarezerwuj();
    }
    const std::int32_t granica = zarezerwowane > 0 ? zarezerwowane : najwiecej;
    for (;;) {
        const std::int32_t teraz = std::min(std::max(pojemnosc, najmniejszy), krok);
        const std::int32_t nowa = pojemnosc + std::min(teraz, granica - pojemnosc);
        if (nowa > pojemnosc && starczy_pamieci(nowa - pojemnosc) &&
            (zarezerwowane > 0 ? zatwierdz(nowa) : powieksz_blok(nowa))) {
            pojemnosc = nowa;
            return true;
        }
        if (nowa == pojemnosc || teraz == najmniejszy) {
            pelny = true;
            return false;
        }
        krok = std::max(teraz / 2, najmniejszy);
    }
}

// How much one read of standard input asks for. Older Windows consoles refuse
// a large read outright, which would pass for the end of input, so a console
// is read in blocks of the C run-time's own size; pipes and files take large
// blocks, where they pay.
std::size_t rozmiar_odczytu()
{
#ifdef _WIN32
    if (_isatty(0) != 0) {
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
    explicit Wejscie(std::ostream& powiazane) : powiazane_(powiazane), odczyt_(rozmiar_odczytu()) {}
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
    // nothing else. False at the end of input, and when the buffer cannot grow.
    bool doczytaj()
    {
        if (koniec_) {
            return false;
        }
        const std::size_t zostalo = nieprzeczytane().size();
        if (zostalo == rozmiar_) {
            const std::size_t nowy = rozmiar_ == 0 ? odczyt_ : rozmiar_ * 2;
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
        powiazane_.flush();
        const std::size_t n = odczytaj(bufor_ + zostalo, std::min(rozmiar_ - zostalo, odczyt_));
        if (n == 0) {
            // The end of input stays the end, on a terminal too.
            koniec_ = true;
            return false;
        }
        setg(bufor_, bufor_, bufor_ + zostalo + n);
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
    std::ostream& powiazane_;
    const std::size_t odczyt_;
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

// The next real number, read as formatted extraction reads a double; nothing
// at the end of input or for an unreadable item, which takes the rest of its
// line with it.
std::optional<double> nastepna_liczba(Wejscie& we)
{
    const std::optional<std::string_view> slowo = cale_slowo(we);
    if (!slowo) {
        pomin_linie(we);
        return std::nullopt;
    }
    const std::size_t dlugosc = dlugosc_liczby(*slowo);
    const std::optional<double> liczba = slowo->empty() ? std::nullopt : wartosc(slowo->substr(0, dlugosc));
    we.pomin(dlugosc);
    if (!liczba) {
        pomin_linie(we);
    }
    return liczba;
}

// Reads up to the closing zero. When the store can grow no more it reads on,
// storing nothing, so that what follows the zero is still left for the answers.
void wprowadzanie_liczb()
{
    // main has put a Wejscie behind std::cin.
    auto& we = static_cast<Wejscie&>(*std::cin.rdbuf());
    for (;;) {
        if (zrob_miejsce()) {
            wczytaj_proste(we);
        }
        const std::optional<double> liczba = nastepna_liczba(we);
        if (!liczba || *liczba == 0) {
            return;
        }
        if (zrob_miejsce()) {
            Tablica[size] = *liczba;
            ++size;
        }
    }
}

// One whole-number answer; 0 when it cannot be read, is out of range or is
// missing. Only the rest of its item goes with a failed answer, so that 2.5
// leaves .5 for the next prompt.
std::int32_t odpowiedz()
{
    std::int32_t liczba = 0;
    if (!(std::cin >> liczba)) {
        liczba = 0;
        std::cin.clear();
        std::streambuf& we = *std::cin.rdbuf();
        for (auto c = we.sgetc(); c != std::streambuf::traits_type::eof() && !bialy(c); c = we.snextc()) {
        }
    }
    return liczba;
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
    std::cout.flush();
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
void wez_klawisz()
{
    unsigned char bajt = 0;
    if (read(STDIN_FILENO, &bajt, 1) != 1) {
        return;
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
        return;
    }
    const int dalsze = bajt < 0xc2 || bajt > 0xf4 ? 0 : bajt >= 0xf0 ? 3 : bajt >= 0xe0 ? 2 : 1;
    if (dalsze == 0 || !terminal_w_utf8()) {
        return;
    }
    // A terminal cannot give a byte back, so one that does not continue the
    // character ends the key; in UTF-8 a lead byte is always followed by them.
    for (int i = 0; i < dalsze; ++i) {
        const int c = bajt_zaraz();
        if (c < 0x80 || c > 0xbf) {
            return;
        }
    }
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
    std::cout << zacheta << std::flush;
}

// Stands in for the command processor's PAUSE: one key, read raw from the
// terminal, which is left as it was found however the wait ends. Piped runs
// never wait.
void pauza()
{
    std::cout.flush();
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
    std::cout << zacheta << std::flush;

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
            wez_klawisz();
            klawisz = true;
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
        std::cout << '\n' << std::flush;
    }
}
#endif

} // namespace

int main()
{
#ifndef _WIN32
    // A reader that went away must not change how the program ends.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
#endif
    Wejscie wejscie(std::cout);
    std::streambuf* const dawne = std::cin.rdbuf(&wejscie);

    std::cout << "Wprowadz liczby z ktorych chcesz wyszukiwac";
    wprowadzanie_liczb();
    std::cout << "Wprowadziles " << size << " liczb";

    std::cout << "Podaj liczbe do wyszukania";
    const std::int32_t szukana = odpowiedz();
    std::cout << "Podaj od ktorego miejsca chcesz szukac";
    const std::int32_t od = odpowiedz();
    std::cout << "Podaj do ktorego miejsca chcesz szukac";
    const std::int32_t do_miejsca = odpowiedz();

    const std::int32_t pozycja = sekwencyjne(od, do_miejsca, szukana);
    if (pozycja == 0) {
        std::cout << "Szukanej liczby nie ma posrod podanego zbioru";
    } else {
        std::cout << "Szukana liczba znajduje sie na pozycji: " << pozycja;
    }
    pauza();

    std::cin.rdbuf(dawne);
    return 0;
}
