// wyszukiwanie: takes real numbers up to a closing zero, then searches a range
// of their positions, in order, for a whole number.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/mman.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// The store: slots 0 to size - 1 hold the numbers in the order entered.
double* Tablica = nullptr;
std::int32_t size = 0;

constexpr std::int32_t najwiecej = std::numeric_limits<std::int32_t>::max();

// Room in Tablica, and the most that one growth may add.
struct Miejsce {
    std::int32_t pojemnosc = 0;
    std::int32_t krok = najwiecej;
    bool pelny = false;
};

#if defined(__linux__) && UINTPTR_MAX > UINT32_MAX
// Address space for every slot the count can name, taken at once: pages cost
// only when first written, huge pages spare almost all of those faults, and
// the store never moves. Refused under an address-space limit or strict
// overcommit.
bool zarezerwuj(Miejsce& m)
{
    const std::size_t bajty = static_cast<std::size_t>(najwiecej) * sizeof(double);
    void* const blok = mmap(nullptr, bajty, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (blok == MAP_FAILED) {
        return false;
    }
    madvise(blok, bajty, MADV_HUGEPAGE);
    Tablica = static_cast<double*>(blok);
    m.pojemnosc = najwiecej;
    return true;
}
#else
bool zarezerwuj(Miejsce& /*m*/)
{
    return false;
}
#endif

// Makes room for at least one more number; false once none can be had, for
// good. The first call tries to reserve the whole store. Otherwise the store
// doubles through realloc, which moves a large block by remapping its pages,
// so it never exists twice. A refused step is halved, down to the first
// block's size, so that a tight address space still fills its largest hole.
bool powieksz(Miejsce& m)
{
    constexpr std::int32_t najmniejszy = 4096;
    if (m.pelny || m.pojemnosc == najwiecej) {
        return false;
    }
    if (m.pojemnosc == 0 && zarezerwuj(m)) {
        return true;
    }
    for (;;) {
        const std::int32_t krok = std::min(std::max(m.pojemnosc, najmniejszy), m.krok);
        const std::int32_t nowa = m.pojemnosc + std::min(krok, najwiecej - m.pojemnosc);
        void* const blok = static_cast<std::uint64_t>(nowa) <= std::numeric_limits<std::size_t>::max() / sizeof(double)
                               ? std::realloc(Tablica, static_cast<std::size_t>(nowa) * sizeof(double))
                               : nullptr;
        if (blok != nullptr) {
            Tablica = static_cast<double*>(blok);
            m.pojemnosc = nowa;
            return true;
        }
        if (krok == najmniejszy) {
            m.pelny = true;
            return false;
        }
        m.krok = std::max(krok / 2, najmniejszy);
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

std::ptrdiff_t czytaj_wejscie(char* dokad, std::size_t ile)
{
#ifdef _WIN32
    return _read(0, dokad, static_cast<unsigned>(ile));
#else
    ssize_t n = 0;
    do {
        n = read(STDIN_FILENO, dokad, ile);
    } while (n < 0 && errno == EINTR);
    return n;
#endif
}

// Standard input through one large buffer. The number scanner reads items in
// place from it; std::cin reads the answers through it.
class Wejscie final : public std::streambuf {
public:
    explicit Wejscie(std::ostream& powiazane)
        : powiazane_(powiazane), pojemnosc_(rozmiar_odczytu()),
          bufor_(std::make_unique_for_overwrite<char[]>(pojemnosc_))
    {
    }

    [[nodiscard]] std::string_view nieprzeczytane() const
    {
        return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
    }

    void pomin(std::size_t ile) { gbump(static_cast<int>(ile)); }

protected:
    int_type underflow() override
    {
        if (gptr() == egptr() && !koniec_) {
            // A prompt must be on the screen before the program waits for its answer.
            powiazane_.flush();
            const std::ptrdiff_t n = czytaj_wejscie(bufor_.get(), pojemnosc_);
            if (n > 0) {
                setg(bufor_.get(), bufor_.get(), bufor_.get() + n);
            } else {
                // The end of input stays the end, on a terminal too.
                koniec_ = true;
            }
        }
        return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    std::ostream& powiazane_;
    std::size_t pojemnosc_;
    std::unique_ptr<char[]> bufor_;
    bool koniec_ = false;
};

bool bialy(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// After a failed read the rest of the item goes, so that the next read starts
// on a fresh item.
void pomin_reszte(std::streambuf& we)
{
    for (int c = we.sgetc(); c != EOF && !bialy(c); c = we.snextc()) {
    }
}

// False at the end of input.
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
        if (we.sgetc() == EOF) {
            return false;
        }
    }
}

// How far formatted extraction of a double reads: a sign, digits with at most
// one point, then an exponent, which may only follow a digit. The state lets a
// scan go on where the buffer ended.
struct Skan {
    enum Etap : std::uint8_t { znak, mantysa, znak_wykladnika, wykladnik } etap = znak;
    bool kropka = false;
    bool cyfra = false;
};

// How many characters of tekst continue the item; all of them when it may go
// on past the end of tekst.
std::size_t skanuj(Skan& s, std::string_view tekst)
{
    const std::size_t n = tekst.size();
    std::size_t i = 0;
    const auto cyfry = [&] {
        const std::size_t od = i;
        while (i < n && tekst[i] >= '0' && tekst[i] <= '9') {
            ++i;
        }
        return i > od;
    };
    for (;;) {
        switch (s.etap) {
        case Skan::znak:
        case Skan::znak_wykladnika:
            // Only the next character tells whether a sign stands here.
            if (i == n) {
                return i;
            }
            if (tekst[i] == '+' || tekst[i] == '-') {
                ++i;
            }
            s.etap = s.etap == Skan::znak ? Skan::mantysa : Skan::wykladnik;
            continue;
        case Skan::mantysa:
            s.cyfra = cyfry() || s.cyfra;
            if (i < n && tekst[i] == '.' && !s.kropka) {
                s.kropka = true;
                ++i;
                continue;
            }
            if (i < n && (tekst[i] == 'e' || tekst[i] == 'E') && s.cyfra) {
                s.etap = Skan::znak_wykladnika;
                ++i;
                continue;
            }
            return i;
        case Skan::wykladnik:
            cyfry();
            return i;
        }
    }
}

// Nothing for an item that is no number, overflows, or has a non-zero digit
// yet rounds to zero: only a true zero may close the list.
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

// The rest of an item that runs past the end of the buffer; nothing when there
// is no room to gather it, which makes the item unreadable.
std::optional<std::string> doczytaj(Wejscie& we, Skan& s, std::string_view poczatek)
{
    try {
        std::string tekst(poczatek);
        while (we.sgetc() != EOF) {
            const std::string_view dalej = we.nieprzeczytane();
            const std::size_t dlugosc = skanuj(s, dalej);
            tekst.append(dalej.substr(0, dlugosc));
            we.pomin(dlugosc);
            if (dlugosc < dalej.size()) {
                break;
            }
        }
        return tekst;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Most items are plain non-zero numbers followed by white space. from_chars
// alone reads those: after an optional minus and a digit or point its grammar
// is a part of the one above, so where it stops at white space it has read
// exactly what the scan would. 0 when the item needs the scan.
std::size_t prosta_liczba(std::string_view tekst, double& liczba)
{
    const std::size_t od = !tekst.empty() && tekst.front() == '-' ? 1 : 0;
    if (od == tekst.size() || !((tekst[od] >= '0' && tekst[od] <= '9') || tekst[od] == '.')) {
        return 0;
    }
    const auto [za, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), liczba);
    const auto dlugosc = static_cast<std::size_t>(za - tekst.data());
    return blad == std::errc{} && dlugosc < tekst.size() && bialy(tekst[dlugosc]) && liczba != 0 ? dlugosc : 0;
}

// One real number, read as formatted extraction reads a double; nothing at the
// end of input or for an unreadable item.
std::optional<double> czytaj_liczbe(Wejscie& we)
{
    if (!pomin_biale(we)) {
        return std::nullopt;
    }
    const std::string_view tekst = we.nieprzeczytane();
    double prosta = 0;
    if (const std::size_t dlugosc = prosta_liczba(tekst, prosta); dlugosc > 0) {
        we.pomin(dlugosc);
        return prosta;
    }
    Skan s;
    const std::size_t dlugosc = skanuj(s, tekst);
    std::optional<double> liczba;
    we.pomin(dlugosc);
    if (dlugosc < tekst.size()) {
        // The buffer holds the whole item; refilling it has not happened yet.
        liczba = wartosc(tekst.substr(0, dlugosc));
    } else if (const std::optional<std::string> calosc = doczytaj(we, s, tekst)) {
        liczba = wartosc(*calosc);
    }
    if (!liczba) {
        pomin_reszte(we);
    }
    return liczba;
}

// The bulk of a long list: plain numbers straight from the buffer into the
// free slots, with nothing done per number but the scan and the store. Stops
// at an item that needs czytaj_liczbe, at the end of what is buffered, or
// when the slots run out.
void wczytaj_proste(Wejscie& we, std::int32_t pojemnosc)
{
    const std::string_view tekst = we.nieprzeczytane();
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    double* const tablica = Tablica;
    std::int32_t n = size;
    while (n < pojemnosc) {
        while (p != koniec && bialy(*p)) {
            ++p;
        }
        double liczba = 0;
        const std::size_t dlugosc = prosta_liczba({p, static_cast<std::size_t>(koniec - p)}, liczba);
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

// Reads up to the closing zero. When the store can grow no more it reads on,
// storing nothing, so that what follows the zero is still left for the answers.
void wprowadzanie_liczb()
{
    // main has put a Wejscie behind std::cin.
    auto& we = static_cast<Wejscie&>(*std::cin.rdbuf());
    Miejsce m;
    for (;;) {
        if (size == m.pojemnosc) {
            powieksz(m);
        }
        wczytaj_proste(we, m.pojemnosc);
        const std::optional<double> liczba = czytaj_liczbe(we);
        if (!liczba || *liczba == 0) {
            return;
        }
        if (size < m.pojemnosc || powieksz(m)) {
            Tablica[size] = *liczba;
            ++size;
        }
    }
}

// One whole-number answer; 0 when it cannot be read, is out of range or is missing.
std::int32_t czytaj_odpowiedz()
{
    std::int32_t odpowiedz = 0;
    if (!(std::cin >> odpowiedz)) {
        odpowiedz = 0;
        std::cin.clear();
        pomin_reszte(*std::cin.rdbuf());
    }
    return odpowiedz;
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
// Ctrl-Z during the pause: the terminal goes back as it was while the program
// is stopped, and the pause's mode comes back when it continues.
void zatrzymaj(const sigset_t& zatrzymanie, const termios& dawne, const termios& surowe)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &dawne);
    sigprocmask(SIG_UNBLOCK, &zatrzymanie, nullptr);
    static_cast<void>(raise(SIGTSTP));
    sigprocmask(SIG_BLOCK, &zatrzymanie, nullptr);
    tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
}

// Stands in for the command processor's PAUSE: one key, read raw from the
// terminal, which is left as it was found however the wait ends. Piped runs
// never wait.
void pauza()
{
    std::cout.flush();
    termios dawne{};
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &dawne) != 0) {
        return;
    }
    // Held back until the terminal is restored; an interrupt then ends the
    // program, a stop is taken at once.
    sigset_t przerwania;
    sigset_t dawna_maska;
    sigemptyset(&przerwania);
    for (const int sygnal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
        sigaddset(&przerwania, sygnal);
    }
    sigprocmask(SIG_BLOCK, &przerwania, &dawna_maska);
    const int sygnaly = signalfd(-1, &przerwania, SFD_CLOEXEC);
    sigset_t zatrzymanie;
    sigemptyset(&zatrzymanie);
    sigaddset(&zatrzymanie, SIGTSTP);

    termios surowe = dawne;
    surowe.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    surowe.c_cc[VMIN] = 1;
    surowe.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
    std::cout << "Aby kontynuowac, nacisnij dowolny klawisz . . . " << std::flush;

    bool klawisz = false;
    for (;;) {
        pollfd czekaj[] = {{STDIN_FILENO, POLLIN, 0}, {sygnaly, POLLIN, 0}};
        if (poll(czekaj, sygnaly < 0 ? 1 : 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        const timespec teraz{};
        if (czekaj[1].revents != 0 && sigtimedwait(&zatrzymanie, nullptr, &teraz) == SIGTSTP) {
            zatrzymaj(zatrzymanie, dawne, surowe);
            continue;
        }
        klawisz = (czekaj[0].revents & POLLIN) != 0 && czekaj[1].revents == 0;
        break;
    }
    if (klawisz) {
        // One read takes the whole of a key that sends several bytes.
        char znaki[16];
        [[maybe_unused]] const ssize_t n = read(STDIN_FILENO, znaki, sizeof znaki);
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &dawne);
    if (sygnaly >= 0) {
        close(sygnaly);
    }
    if (klawisz) {
        std::cout << '\n' << std::flush;
    }
    sigprocmask(SIG_SETMASK, &dawna_maska, nullptr);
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
    const std::int32_t szukana = czytaj_odpowiedz();
    std::cout << "Podaj od ktorego miejsca chcesz szukac";
    const std::int32_t od = czytaj_odpowiedz();
    std::cout << "Podaj do ktorego miejsca chcesz szukac";
    const std::int32_t do_miejsca = czytaj_odpowiedz();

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
