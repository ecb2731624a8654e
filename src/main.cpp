// wyszukiwanie: takes real numbers up to a closing zero, then searches a range
// of their positions, in order, for a whole number.

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#endif

#ifndef WYSZUKIWANIE_WERSJA
#error "WYSZUKIWANIE_WERSJA, the version that --version writes, comes from the build"
#endif

namespace {

// Types and state.

// What one read of standard input gave: the bytes, and the system's error
// that ended it, if one did.
struct Odczyt {
    std::size_t bajty = 0;
    int blad = 0;
};

// The byte order of UTF-16 input, which is read as its UTF-8 text.
enum class Utf16 { nie, le, be };

// A word whose front was read, as a number of the list or as an answer, and
// whose rest is left for the next read, as 7 of "7,5", 2 of "2.5" or the
// closing 0 of "0x10": the word as typed, cut to what a hint may need, for
// the message about its rest; which question took the front (none: the
// list), and what it took; and a group of digits typed just before it after
// one blank, as "1" of "1 234,56", which may be a thousands separator's.
struct Przod {
    std::string slowo;
    bool caly = false;
    std::string_view pytanie{};
    std::int32_t przyjeto = 0;
    std::string grupa{};
};

// The longest word that a hint is worked out for.
constexpr std::size_t najdluzsze_do_podpowiedzi = 256;

// The store: slots 0 to size - 1 hold the numbers in the order entered; the
// rest of its state is magazyn's.
double* Tablica = nullptr;
std::int32_t size = 0;

// Every slot that the count can name, but no more bytes than a pointer
// difference can span, which a 32-bit process could otherwise exceed.
constexpr std::int32_t najwiecej = static_cast<std::int32_t>(
    std::min<std::uintmax_t>(std::numeric_limits<std::int32_t>::max(), PTRDIFF_MAX / sizeof(double)));

// The memory cgroups that bound the store, and whether they are v1's, which
// says what files they have.
struct GrupyPamieci {
    std::vector<std::string> katalogi;
    bool v1 = false;
};

// The rest of the store's state, changed only by the store's functions: the
// slots up to pojemnosc - 1 are usable, which the reader fills without
// asking; the slots of address space held for it (0: none, the store is a
// heap block), the slots of the steps granted so far, of which the reader is
// given a few MiB at a time, whether growth was refused for good, the memory
// that no growth takes, the memory cgroups that bound it, found again
// whenever /proc/self/cgroup names another, and the address space that the
// locale took from the slack kept beside it.
struct StanMagazynu {
    std::int32_t pojemnosc = 0;
    std::int32_t zarezerwowane = 0;
    std::int32_t przyznane = 0;
    bool pelny = false;
    std::uint64_t margines = 0;
    GrupyPamieci grupy;
    std::string grupa_procesu;
    std::uint64_t pod_locale = 0;
};
StanMagazynu magazyn;

// What the output side knows: whether the dialogue's last line may still be
// open on the screen, how many of the user's Enters the reader had seen when
// it was written, whether standard output or standard error failed, and the
// exit status that what was said calls for.
struct StanWyjscia {
    bool wiersz_otwarty = false;
    std::uint64_t entery_przy_pisaniu = 0;
    bool zawiodlo = false;
    bool bledy_zawiodly = false;
    int kod = 0;
};
StanWyjscia stan_wyjscia;

// The output side: the dialogue is gathered in wyjscie, behind std::cout,
// and sent by oproznij_wyjscie, which waits for a standard output left
// non-blocking instead of losing the dialogue. Messages go straight to
// standard error, a line each, so that standard output stays the dialogue
// alone.
std::stringbuf wyjscie;

// The most bytes of typed text that a message shows.
constexpr std::size_t najdluzszy_cytat = 40;

// Whether standard input, output and error are terminals, and what the
// user's character set allows: decided once, by przygotuj_terminal.
bool wejscie_z_terminala = false;
bool wyjscie_na_terminal = false;
bool bledy_na_terminal = false;
bool cytaty_w_utf8 = false;
#ifndef _WIN32
bool klawisze_w_utf8 = true;
#endif

// Standard input through one buffer. The numbers are read in place from it,
// the answers through std::cin.
class Wejscie final : public std::streambuf {
public:
    Wejscie() = default;
    Wejscie(const Wejscie&) = delete;
    Wejscie& operator=(const Wejscie&) = delete;
    ~Wejscie() override
    {
        std::free(bufor_);
        std::free(surowe_);
    }

    [[nodiscard]] std::string_view nieprzeczytane() const
    {
        return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
    }

    void pomin(std::size_t ile) { setg(eback(), gptr() + ile, egptr()); }

    // What was read before the unread text: all of it since the start of
    // input, or its last za_soba bytes at least, however the reads split it.
    [[nodiscard]] std::string_view przeczytane() const { return {eback(), static_cast<std::size_t>(gptr() - eback())}; }

    [[nodiscard]] bool wyczerpane() const { return koniec_; }

    // Whether the input ended with a read error, which was said.
    [[nodiscard]] bool zawiodlo() const { return zawiodlo_; }

    // How many lines the user ended with Enter at the terminal after the
    // program had waited for them, so after what it had written.
    [[nodiscard]] std::uint64_t entery() const { return entery_; }

    // The buffer's first block, taken before the store holds its address
    // space, so that a limit on that space never leaves the input without a
    // buffer; a smaller one where a limit leaves no room for a large one.
    // Standard input is read as bytes from here on.
    void wez_pierwszy_blok();

    // From here on the input is 8-bit text, or UTF-16 in this byte order:
    // what is unread is taken as its first bytes. False when there is no
    // memory for UTF-16's bytes.
    bool czytaj_jako(Utf16 kolejnosc);

    // The word whose front a read took, left for the read of its rest, and
    // taken by it.
    void zostaw_przod(Przod przod) { przod_ = std::move(przod); }
    [[nodiscard]] std::optional<Przod> wez_przod() { return std::exchange(przod_, std::nullopt); }

    // Reads more input after what is unread; whether any came. What is
    // unread moves to the front first, and the buffer doubles when it holds
    // nothing else, or grows as far as the memory left allows. False at the
    // end of input, after a read error, and when the buffer cannot grow.
    bool doczytaj();

protected:
    int_type underflow() override;

private:
    // Enough of what was read to tell a group of digits, with its sign and
    // the blanks around it, before the unread text.
    static constexpr std::size_t za_soba = 8;

    // 8-bit text ends at a byte 0x1A on Windows, as it did when the C
    // run-time read standard input as text, and as Ctrl+Z ends it at the
    // console; UTF-16 holds that byte inside its characters. What is unread
    // is cut at the first one from od on.
    void utnij_na_koncu_tekstu(std::size_t od);

    // Moves what is unread to the front of the buffer, the last few bytes
    // read still before it, or grows the buffer when that fills it; false
    // when it cannot grow.
    bool zrob_miejsce_na_odczyt();

    // Reads UTF-16 and writes its UTF-8 into dokad, whole characters only;
    // bytes not yet used wait in surowe_.
    Odczyt odczytaj_utf16(char* dokad, std::size_t ile);

    // Writes the UTF-8 of the whole characters that the UTF-16 bytes waiting
    // in surowe_ hold, as many as fit in ile bytes; what cannot be read as
    // UTF-16, an odd byte at the end or half of a pair, becomes U+FFFD. The
    // bytes used go. The bytes written.
    std::size_t zamien_utf16(char* dokad, std::size_t ile);

    static void napisz_utf8(std::uint32_t kod, std::size_t bajty, char* dokad);

    std::size_t odczyt_ = 0;
    char* bufor_ = nullptr;
    std::size_t rozmiar_ = 0;
    bool koniec_ = false;
    bool zawiodlo_ = false;
    std::uint64_t entery_ = 0;
    Utf16 utf16_ = Utf16::nie;
    bool tekst_osmiobitowy_ = false;
    char* surowe_ = nullptr;
    std::size_t surowych_ = 0;
    std::size_t surowe_rozmiar_ = 0;
    bool surowe_koniec_ = false;
    std::optional<Przod> przod_;
};

// The reader behind std::cin, of static storage like the store, so that the
// parts that read, and the output side that asks what was typed, reach it.
Wejscie wejscie;

#ifndef _WIN32
// The signals, besides the real-time ones and those that act at once (below),
// whose default would end the program during the pause, and job control's:
// Ctrl-Z's, which stops it, and the continue, after which the pause takes the
// terminal again. Each comes only while the pause waits, which lets it act
// with the terminal put back. SIGIO is SIGPOLL on some systems and ignored
// by default on others; either way it acts as it would have.
constexpr int przerwania[] = {
    SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// The signals whose default ends the program at once, as a fault does, or as
// kill may send: they cannot wait, so their handler puts the terminal back
// itself and lets them act.
constexpr int natychmiastowe[] = {
    SIGABRT,   SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGTRAP,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// A signal taken for the pause, and how it was handled before. Room for every
// real-time signal of the systems known (62 at most); any beyond act as they
// would without the pause.
struct Przejety {
    int sygnal;
    struct sigaction dawna;
};
Przejety przejete[std::size(przerwania) + std::size(natychmiastowe) + 64];
std::size_t ile_przejetych = 0;
// The terminal as the pause found it, for the handler of those signals.
termios terminal_przed_pauza{};
// The signals that came while the pause waited, in order, until it lets them act.
volatile std::sig_atomic_t przyszle[64];
volatile std::sig_atomic_t ile_przyszlo = 0;
#endif

// Declarations, in the order of the definitions below.

// The arguments.
std::pair<std::vector<std::string_view>, bool> argumenty(int argc, char* argv[]);
bool tylko_dialog(int argc, char* argv[]);
int status_po_argumentach(int argc, char* argv[]);

// The dialogue and the messages.
std::string powod(int blad);
void pisz(std::string_view tekst);
void oproznij_wyjscie();
bool wiersz_do_zamkniecia();
void powiedz(std::string_view tekst);
void napisz_komunikat(std::string_view tekst);
std::size_t znak_utf8(std::string_view tekst);
std::string cytat(std::string_view tekst);

// The entry of the numbers.
void wprowadzanie_liczb();
void pomin_znacznik_kolejnosci();
std::optional<double> nastepna_liczba();

// The grammar of a number, and the plain numbers read in bulk.
std::size_t dlugosc_liczby(std::string_view slowo);
std::optional<double> wartosc(std::string_view tekst);
std::size_t dlugosc_prostej_liczby(std::string_view tekst, double& liczba);
void wczytaj_proste();
std::string_view slowo_z(std::string_view tekst);

// The plain numbers read a word at a time.
std::uint64_t osiem_bajtow(const char* p);
std::uint64_t nie_cyfry(std::uint64_t slowo);
std::uint64_t wartosc_osmiu(std::uint64_t slowo);
inline std::size_t czytaj_cyfry(const char*& p, const char* koniec, std::uint64_t& mantysa, char& za);
std::uint64_t iloczyn_128(std::uint64_t a, std::uint64_t b, std::uint64_t& dol);
bool bity_eisel_lemire(std::uint64_t mantysa, int q, std::uint64_t& bity);
std::size_t dlugosc_prostej_liczby_szybko(std::string_view tekst, double& liczba);

// The reader.
std::size_t rozmiar_odczytu();
std::uint64_t entery_z_terminala();
bool bialy(int c);
bool pomin_biale();
std::optional<std::string_view> cale_slowo();
void pomin_linie();

// What is said of an item that ends the list, and the hints.
void zapamietaj_przod(std::string_view slowo, std::string_view pytanie, std::int32_t przyjeto, std::string_view grupa);
void powiedz_o_nieczytelnym(std::string_view slowo, const std::optional<Przod>& przed);
std::string zapisanych(std::string_view dalej = {});
std::string element(std::string_view slowo);
std::string konczy_liste();
std::string podpowiedz(std::string_view slowo, std::string_view grupa);
bool jak_utf16(std::string_view slowo);
std::string zwykle_znaki(std::string_view tekst);
std::string rada(std::string_view tekst, const std::string& liczba);
std::string_view grupa_przed(std::string_view przeczytane);
bool same_cyfry(std::string_view tekst);
std::string bez_separatorow_tysiecy(std::string_view slowo);
bool jest_liczba(std::string_view tekst);

// The answers, the search and the pause.
std::string odpowiedz_na(std::string_view slowo, std::string_view pytanie);
std::string o_odpowiedzi(std::string_view slowo, std::string_view pytanie, const std::optional<Przod>& przed);
std::int32_t odpowiedz(std::string_view pytanie);
void powiedz_o_reszcie_odpowiedzi();
std::int32_t sekwencyjne(std::int32_t od, std::int32_t do_miejsca, std::int32_t szukana);
void pauza();
#ifndef _WIN32
void przejmij_sygnaly(sigset_t& dawna_maska);
void zapisz_sygnal(int sygnal);
void przywroc_terminal_i_zakoncz(int sygnal);
void przejmij(int sygnal, const struct sigaction& nasza);
termios surowy(const termios& dawne);
void wez_terminal(const termios& surowe, bool wznowiona);
bool czekaj_na_klawisz(const termios& dawne, const termios& surowe, const sigset_t& dawna_maska);
void przepusc(int sygnal, const termios& dawne, const termios& surowe);
bool wez_klawisz();
int bajt_zaraz();
void przywroc(const termios& dawne, const sigset_t& dawna_maska);
void oddaj_sygnaly();
bool ustaw_terminal(const termios& tryb);
bool jednobajtowy(std::string_view nazwa);
#endif

// The store and the memory it may take.
bool sterta_dostepna();
void przygotuj_magazyn();
bool zrob_miejsce();
bool odslon(std::int32_t najmniejszy);
bool powieksz(std::int32_t do_miejsca, bool zarezerwowany);
std::int32_t zarezerwuj();
#ifdef __linux__
std::optional<std::string> tekst_pliku(const std::string& sciezka) noexcept;
std::vector<std::string_view> wiersze(std::string_view tekst);
std::optional<std::uint64_t> liczba_po_kluczu(std::string_view tekst, std::string_view klucz);
bool na_liscie(std::string_view lista, std::string_view element);
std::pair<std::string, std::string> grupa_procesu(std::string_view grupy);
std::vector<std::pair<std::string, std::string>> montowania_hierarchii(const std::string& kontrolery);
bool ma_proces(const std::filesystem::path& katalog, std::string_view pid);
std::string katalog_nazwany(const std::pair<std::string, std::string>& miejsce, const std::string& sciezka);
std::optional<std::size_t> glebokosc_przestrzeni(std::string_view korzen);
std::string katalog_z_procesem(const std::string& punkt, std::optional<std::size_t> glebokosc,
                               const std::string& sciezka, std::string_view pid);
std::pair<std::string, std::string> katalog_procesu(const std::vector<std::pair<std::string, std::string>>& miejsca,
                                                    const std::string& sciezka);
std::vector<std::string> poziomy_grupy(std::string poziom, const std::string& punkt);
GrupyPamieci grupy_pamieci(std::string_view grupy);
std::uint64_t pamiec_systemu();
std::uint64_t liczba_grupy(const std::optional<std::string>& tekst, std::string_view klucz);
std::uint64_t miejsce_w_grupie(const std::string& grupa, bool v1);
#endif
std::uint64_t wolna_pamiec();
#ifdef __linux__
std::optional<std::uint64_t> rozmiar_procesu(std::string_view klucz);
std::uint64_t zapas_pod(std::uint64_t limit);
#endif
#ifndef _WIN32
const char* ustaw_locale_znakow();
#endif
#ifdef __linux__
std::uint64_t miejsce_pod_rlimitem(int zasob, std::string_view klucz, bool z_zapasem);
#endif
std::uint64_t miejsce_adresow(bool z_zapasem);
std::uint64_t miejsce_danych(bool z_zapasem);
std::size_t pierwszy_blok(std::size_t chciany);
std::uint64_t margines_dla(std::uint64_t wolne);
std::uint64_t najwiekszy_krok(std::uint64_t wolne, std::uint64_t margines);
std::uint64_t pozwolony_krok();
std::uint64_t miejsce_nad_marginesem();
std::uint64_t pozwolony_wzrost_wejscia();

// Each host's primitives.
void* zajmij_adresy(std::size_t bajty);
void oddaj_adresy(void* blok, std::size_t bajty);
bool udostepnij(void* od, std::size_t bajty);
std::size_t adresy_magazynu();
bool terminal(int deskryptor);
void przygotuj_terminal();
void zignoruj_sygnaly_strumieni();
void zakoncz_jak_filtr();
int zapisz_calosc(int deskryptor, std::string_view tekst);
void czytaj_bajty();
Odczyt odczytaj(char* dokad, std::size_t ile);
bool czeka_na_odczyt();

} // namespace

int main(int argc, char* argv[])
{
    if (!sterta_dostepna()) {
        powiedz("zabraklo pamieci, by zaczac");
        return stan_wyjscia.kod;
    }
    // Given back at the end, as the streams outlive the buffers.
    std::streambuf* const konsola = std::cout.rdbuf(&wyjscie);
    przygotuj_terminal();
    zignoruj_sygnaly_strumieni();
    if (!tylko_dialog(argc, argv)) {
        const int kod = status_po_argumentach(argc, argv);
        std::cout.rdbuf(konsola);
        return kod;
    }
    wejscie.wez_pierwszy_blok();
    przygotuj_magazyn();
    std::streambuf* const klawiatura = std::cin.rdbuf(&wejscie);

    pisz("Wprowadz liczby z ktorych chcesz wyszukiwac");
    wprowadzanie_liczb();
    pisz("Wprowadziles " + std::to_string(size) + " liczb");

    const std::int32_t szukana = odpowiedz("Podaj liczbe do wyszukania");
    const std::int32_t od = odpowiedz("Podaj od ktorego miejsca chcesz szukac");
    const std::int32_t do_miejsca = odpowiedz("Podaj do ktorego miejsca chcesz szukac");
    powiedz_o_reszcie_odpowiedzi();

    const std::int32_t pozycja = sekwencyjne(od, do_miejsca, szukana);
    if (pozycja == 0) {
        pisz("Szukanej liczby nie ma posrod podanego zbioru");
    } else {
        pisz("Szukana liczba znajduje sie na pozycji: " + std::to_string(pozycja));
    }
    pauza();
    oproznij_wyjscie();
    std::cin.rdbuf(klawiatura);
    std::cout.rdbuf(konsola);
    return stan_wyjscia.kod;
}

namespace {

// The arguments.

// What -h, --help and /? write.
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

// The arguments after the program's name, which a program may be started
// without, and after "--", the end of options, as every filter takes it;
// whether that came first, after which no argument is an option.
std::pair<std::vector<std::string_view>, bool> argumenty(int argc, char* argv[])
{
    std::vector<std::string_view> wszystkie(argv + std::min(argc, 1), argv + argc);
    const bool bez_opcji = !wszystkie.empty() && wszystkie.front() == "--";
    if (bez_opcji) {
        wszystkie.erase(wszystkie.begin());
    }
    return {wszystkie, bez_opcji};
}

// Whether the arguments ask for the dialogue, as none do, or "-", standard
// input, as every filter takes it.
bool tylko_dialog(int argc, char* argv[])
{
    const std::vector<std::string_view> wszystkie = argumenty(argc, argv).first;
    return wszystkie.empty() || wszystkie == std::vector<std::string_view>{"-"};
}

// A request for help or for the version, alone, is answered. Anything else,
// most likely a file named where it was meant to be redirected, starts no
// dialogue. The exit status.
int status_po_argumentach(int argc, char* argv[])
{
    const auto [wszystkie, bez_opcji] = argumenty(argc, argv);
    const std::string_view argument = wszystkie.front();
    const bool jedna_opcja = wszystkie.size() == 1 && !bez_opcji;
    if (jedna_opcja && (argument == "-h" || argument == "--help" || argument == "/?")) {
        pisz(uzycie);
    } else if (jedna_opcja && argument == "--version") {
        pisz("wyszukiwanie " WYSZUKIWANIE_WERSJA "\n");
    } else {
        powiedz(wszystkie.size() > 1 ? std::string("za duzo argumentow") : "nieznany argument " + cytat(argument));
        powiedz("liczby czyta sie ze standardowego wejscia, np. wyszukiwanie < plik.txt; opis: wyszukiwanie --help");
        return 2;
    }
    oproznij_wyjscie();
    return stan_wyjscia.kod;
}

// The dialogue on standard output, and the messages on standard error.

// The system's reasons that a user meets, in the program's own words; the
// system's text for any other.
std::string powod(int blad)
{
    struct Powod {
        int blad;
        const char* tekst;
    };
    static constexpr Powod znane[] = {
        {ENOSPC, "brak miejsca na urzadzeniu"},
        {EPIPE, "odbiorca zamknal potok"},
        {EFBIG, "przekroczony dopuszczalny rozmiar pliku"},
        {EBADF, "deskryptor zamkniety lub bledny"},
        {EISDIR, "to jest katalog"},
        {EIO, "blad wejscia-wyjscia"},
        {ECONNRESET, "polaczenie zerwane przez druga strone"},
        {EAGAIN, "potok jest pelny lub pusty, a nie wolno na niego czekac"},
        {EWOULDBLOCK, "potok jest pelny lub pusty, a nie wolno na niego czekac"},
        {EACCES, "brak uprawnien"},
        {EPERM, "brak uprawnien"},
    };
    for (const Powod& p : znane) {
        if (p.blad == blad) {
            return p.tekst;
        }
    }
    return std::strerror(blad);
}

void pisz(std::string_view tekst)
{
    std::cout << tekst;
    stan_wyjscia.wiersz_otwarty = !tekst.ends_with('\n');
    stan_wyjscia.entery_przy_pisaniu = entery_z_terminala();
}

// Sends what the dialogue has written so far. A reader that went away ends
// the program as it ends any filter, by SIGPIPE where there is one;
// otherwise (Windows, or SIGPIPE blocked by whoever started the program)
// quietly with status 1. Any other failure is said, and nothing more of the
// dialogue is sent.
void oproznij_wyjscie()
{
    const std::string_view tekst = wyjscie.view();
    if (tekst.empty() || stan_wyjscia.zawiodlo) {
        wyjscie.str({});
        return;
    }
    const int blad = zapisz_calosc(1, tekst);
    wyjscie.str({});
    if (blad == 0) {
        return;
    }
    stan_wyjscia.zawiodlo = true;
    if (blad == EPIPE) {
        zakoncz_jak_filtr();
        stan_wyjscia.kod = 1;
    } else {
        napisz_komunikat("blad zapisu na standardowe wyjscie: " + powod(blad));
    }
}

// Whether a message must first end the dialogue's line: at a terminal, when
// the prompt's line is still open, as it is unless the user pressed Enter
// after it was written. An answer typed ahead was echoed before the prompt.
bool wiersz_do_zamkniecia()
{
    return stan_wyjscia.wiersz_otwarty && entery_z_terminala() == stan_wyjscia.entery_przy_pisaniu &&
           wyjscie_na_terminal && bledy_na_terminal;
}

// Says something to the user on standard error, and so makes the exit
// status 1. The dialogue written so far goes first, so that the message
// stands after what it is about. Messages are in Polish without diacritics,
// as the dialogue is, which a console shows in any code page.
void powiedz(std::string_view tekst)
{
    oproznij_wyjscie();
    napisz_komunikat(tekst);
}

// The message's line itself, for powiedz and for a failure to send the
// dialogue, after which nothing more of it is sent. It takes no memory, as
// it may say that there is none. Standard error that failed once, whose
// reader went away or whose file reached its limit, is not written again:
// there is nowhere to say that, and the dialogue goes on.
void napisz_komunikat(std::string_view tekst)
{
    const std::string_view poczatek = wiersz_do_zamkniecia() ? "\nwyszukiwanie: " : "wyszukiwanie: ";
    if (!stan_wyjscia.bledy_zawiodly) {
        stan_wyjscia.bledy_zawiodly =
            zapisz_calosc(2, poczatek) != 0 || zapisz_calosc(2, tekst) != 0 || zapisz_calosc(2, "\n") != 0;
    }
    stan_wyjscia.wiersz_otwarty = false;
    stan_wyjscia.kod = std::max(stan_wyjscia.kod, 1);
}

// The length of the UTF-8 character that starts tekst where a quote may show
// it as typed; 0 for a byte that starts none and for every character but
// the letters of the scripts that the program's users write in: Latin with
// its combining marks, Greek and Cyrillic. A list of what to hide is never
// complete (controls, formats, no-break spaces, marks that turn the text
// around them); a list of what to show is.
std::size_t znak_utf8(std::string_view tekst)
{
    const auto bajt = [&](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    const unsigned char pierwszy = bajt(0);
    const std::size_t dlugosc = pierwszy < 0xc2   ? 0
                                : pierwszy < 0xe0 ? 2
                                : pierwszy < 0xf0 ? 3
                                : pierwszy < 0xf5 ? 4
                                                  : 0;
    if (dlugosc == 0 || tekst.size() < dlugosc) {
        return 0;
    }
    std::uint32_t kod = pierwszy & (0x7fU >> dlugosc);
    for (std::size_t i = 1; i < dlugosc; ++i) {
        if ((bajt(i) & 0xc0U) != 0x80U) {
            return 0;
        }
        kod = (kod << 6U) | (bajt(i) & 0x3fU);
    }
    constexpr std::uint32_t najmniejszy[] = {0, 0, 0x80, 0x800, 0x10000};
    // Latin-1's letters but the multiplication and division signs, Latin
    // Extended-A and -B, the combining marks but the invisible grapheme
    // joiner, Greek and Cyrillic as far as assigned, and Latin Extended
    // Additional.
    const bool litera = (kod >= 0xc0 && kod <= 0x24f && kod != 0xd7 && kod != 0xf7) ||
                        (kod >= 0x300 && kod <= 0x4ff && kod != 0x34f && kod != 0x378 && kod != 0x379 &&
                         !(kod >= 0x380 && kod <= 0x383) && kod != 0x38b && kod != 0x38d && kod != 0x3a2) ||
                        (kod >= 0x1e00 && kod <= 0x1eff);
    return kod >= najmniejszy[dlugosc] && litera ? dlugosc : 0;
}

// Typed text in a message: quoted, cut to a few dozen bytes but never inside
// a character, printable characters as typed where the user's character set
// is UTF-8, and every other byte that a console might not show as \xHH.
std::string cytat(std::string_view tekst)
{
    std::string wynik = "\"";
    std::size_t i = 0;
    while (i < tekst.size()) {
        const auto bajt = static_cast<unsigned char>(tekst[i]);
        const std::size_t znak = cytaty_w_utf8 ? znak_utf8(tekst.substr(i)) : 0;
        if (i + std::max<std::size_t>(znak, 1) > najdluzszy_cytat) {
            break;
        }
        if (znak > 0) {
            wynik += tekst.substr(i, znak);
            i += znak;
            continue;
        }
        if (bajt == '"' || bajt == '\\') {
            wynik += '\\';
            wynik += static_cast<char>(bajt);
        } else if (bajt >= 0x20 && bajt < 0x7f) {
            wynik += static_cast<char>(bajt);
        } else {
            constexpr std::string_view cyfry = "0123456789abcdef";
            wynik += "\\x";
            wynik += cyfry[bajt >> 4U];
            wynik += cyfry[bajt & 0xfU];
        }
        ++i;
    }
    return wynik + (i < tekst.size() ? "...\"" : "\"");
}

// The entry of the numbers.

// Reads up to the closing zero. When the store can grow no more it reads on,
// storing nothing, so that what follows the zero is still left for the answers.
void wprowadzanie_liczb()
{
    // Read when the store could take no more, for the search will not see them.
    std::uint64_t pominiete = 0;
    pomin_znacznik_kolejnosci();
    for (;;) {
        if (zrob_miejsce()) {
            wczytaj_proste();
        }
        const std::optional<double> liczba = nastepna_liczba();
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
        const std::string ile = zapisanych(", pominietych: " + std::to_string(pominiete));
        const std::string dlaczego = size == std::numeric_limits<std::int32_t>::max() ? "niz program umie policzyc"
                                     : size == najwiecej                              ? "niz miesci program 32-bitowy"
                                                                                      : "";
        powiedz((dlaczego.empty() ? "zabraklo pamieci na cala liste " : "lista ma wiecej liczb, " + dlaczego + " ") +
                ile + "; wyszukiwanie obejmie tylko zapisane");
    }
}

// A byte-order mark at the very start of the input, also when it comes in
// pieces: UTF-8's, which some editors write, is skipped; after UTF-16's the
// input is read as its text.
void pomin_znacznik_kolejnosci()
{
    constexpr std::string_view znaczniki[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    const auto moze_byc = [&] {
        return std::any_of(std::begin(znaczniki), std::end(znaczniki), [&](std::string_view z) {
            return wejscie.nieprzeczytane().size() < z.size() && z.starts_with(wejscie.nieprzeczytane());
        });
    };
    while (moze_byc() && wejscie.doczytaj()) {
    }
    const std::string_view poczatek = wejscie.nieprzeczytane();
    Utf16 kolejnosc = Utf16::nie;
    if (poczatek.starts_with(znaczniki[0])) {
        wejscie.pomin(znaczniki[0].size());
    } else if (poczatek.starts_with(znaczniki[1]) || poczatek.starts_with(znaczniki[2])) {
        kolejnosc = poczatek.starts_with(znaczniki[1]) ? Utf16::le : Utf16::be;
        wejscie.pomin(2);
    }
    if (!wejscie.czytaj_jako(kolejnosc)) {
        powiedz("zabraklo pamieci, by czytac wejscie w UTF-16; zapisz plik jako UTF-8");
    }
}

// The next real number, read as formatted extraction reads a double; nothing
// at the end of input or for an unreadable item, which takes the rest of its
// line with it. Either is said, unless a read error ended the input, which
// was said where it arose.
std::optional<double> nastepna_liczba()
{
    const std::optional<Przod> przed = wejscie.wez_przod();
    const std::optional<std::string_view> slowo = cale_slowo();
    if (!slowo) {
        powiedz(element(wejscie.nieprzeczytane()) + " jest za dlugi na dostepna pamiec" + konczy_liste());
        pomin_linie();
        return std::nullopt;
    }
    if (slowo->empty()) {
        if (!wejscie.zawiodlo()) {
            powiedz("wejscie skonczylo sie przed zerem, ktore konczy liste " + zapisanych());
        }
        return std::nullopt;
    }
    const std::size_t dlugosc = dlugosc_liczby(*slowo);
    const std::optional<double> liczba = wartosc(slowo->substr(0, dlugosc));
    if (!liczba) {
        powiedz_o_nieczytelnym(slowo_z(*slowo), przed);
        wejscie.pomin(dlugosc);
        pomin_linie();
        return std::nullopt;
    }
    if (const std::string_view cale = slowo_z(*slowo); cale.size() > dlugosc) {
        zapamietaj_przod(cale, {}, 0, grupa_przed(wejscie.przeczytane()));
    }
    wejscie.pomin(dlugosc);
    return liczba;
}

// The grammar of a number, and the plain numbers read in bulk.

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
void wczytaj_proste()
{
    const std::string_view tekst = wejscie.nieprzeczytane();
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    double* const tablica = Tablica;
    const std::int32_t wolne_do = magazyn.pojemnosc;
    std::int32_t n = size;
    while (n < wolne_do) {
        while (p != koniec && bialy(*p)) {
            ++p;
        }
        double liczba = 0;
        const std::size_t dlugosc = dlugosc_prostej_liczby_szybko({p, static_cast<std::size_t>(koniec - p)}, liczba);
        if (dlugosc == 0) {
            break;
        }
        tablica[n] = liczba;
        ++n;
        p += dlugosc;
    }
    size = n;
    wejscie.pomin(static_cast<std::size_t>(p - tekst.data()));
}

// The item at the front of text: up to the white space after it.
std::string_view slowo_z(std::string_view tekst)
{
    return tekst.substr(0, static_cast<std::size_t>(std::find_if(tekst.begin(), tekst.end(), bialy) - tekst.begin()));
}

// The plain numbers read a word at a time.
//
// The same items, the same ends and the same doubles as dlugosc_prostej_liczby,
// which stays the reference and reads whatever this reader does not decide.
// Finding an item's end a byte at a time costs a mispredicted branch per item,
// whose length is random; eight bytes are tested at once instead.

// The host's byte order, for the masks below: the first byte of the text is
// the lowest of a word only where the order is little-endian.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// Eight bytes of text as one word, its first byte the lowest; memcpy, as the
// text has no alignment, and compilers make it one load.
std::uint64_t osiem_bajtow(const char* p)
{
    std::uint64_t slowo = 0;
    std::memcpy(&slowo, p, sizeof slowo);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t odwrocone = 0;
        for (int i = 0; i < 8; ++i) {
            odwrocone = (odwrocone << 8U) | ((slowo >> (8 * i)) & 0xffU);
        }
        slowo = odwrocone;
    }
    return slowo;
}

// The top bit of each byte that is no digit. Xor with '0' leaves the digits
// 0 to 9; a byte from 10 to 127 plus 0x76 reaches the top bit, one above 127
// has it, and the addition on the low seven bits cannot carry into the next
// byte, so no byte's answer depends on another's.
std::uint64_t nie_cyfry(std::uint64_t slowo)
{
    constexpr std::uint64_t bajty = 0x0101010101010101U;
    const std::uint64_t x = slowo ^ (bajty * '0');
    return (((x & (bajty * 0x7fU)) + bajty * 0x76U) | x) & (bajty * 0x80U);
}

// The value of eight digits, first byte most significant, in three
// multiplications instead of eight: neighbouring digits are paired, then the
// four pairs are weighed in two products of two lanes each.
std::uint64_t wartosc_osmiu(std::uint64_t slowo)
{
    std::uint64_t x = slowo & 0x0f0f0f0f0f0f0f0fU;
    x = x * 10 + (x >> 8U);
    constexpr std::uint64_t pary = 0x000000ff000000ffU;
    return ((x & pary) * (100 + (1000000ULL << 32U)) + ((x >> 16U) & pary) * (1 + (10000ULL << 32U))) >> 32U;
}

constexpr std::uint64_t potegi_dziesieciu[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The marker for a digit run that reaches the last eight bytes of the
// buffer, where no word can be read: from_chars reads that item.
constexpr std::size_t do_konca_bufora = std::numeric_limits<std::size_t>::max();

// Reads the digits at p into mantysa, after those it holds; how many, or
// do_konca_bufora. Past 19 digits the mantissa wraps, and the caller leaves
// the item to from_chars. The first byte that is no digit is the lowest set
// bit of the mask: its position comes without a branch per byte. Inline, as
// a call for each run of digits would cost more than the run.
inline std::size_t czytaj_cyfry(const char*& p, const char* koniec, std::uint64_t& mantysa, char& za)
{
    std::size_t ile = 0;
    for (;;) {
        if (koniec - p < 8) {
            return do_konca_bufora;
        }
        const std::uint64_t slowo = osiem_bajtow(p);
        const std::uint64_t inne = nie_cyfry(slowo);
        if (inne == 0) {
            mantysa = mantysa * potegi_dziesieciu[8] + wartosc_osmiu(slowo);
            p += 8;
            ile += 8;
            continue;
        }
        const auto cyfr = static_cast<unsigned>(std::countr_zero(inne)) / 8U;
        // The digits moved to the top of the word: the bytes shifted in
        // count as leading zeros. Two shifts, as one of 64 bits is undefined.
        const std::uint64_t cyfry = ((slowo & 0x0f0f0f0f0f0f0f0fU) << (56U - 8U * cyfr)) << 8U;
        mantysa = mantysa * potegi_dziesieciu[cyfr] + wartosc_osmiu(cyfry);
        // The byte after the digits, from the word at hand: a load from p
        // would wait for p, and the next item's start waits for it.
        za = static_cast<char>(slowo >> (8U * cyfr));
        p += cyfr;
        return ile + cyfr;
    }
}

// The 128-bit products of the powers of five that the exponent scales by,
// from 5^-342 to 5^308: for 5^q, q >= 0, its top 128 bits; for q < 0, the top
// 128 bits of 1 / 5^-q, rounded up where 5^-q < 2^64 (so that the product is
// exact enough for a tie to show), else cut. Worked out by the compiler on
// numbers of 36 32-bit limbs: 5^q by multiplying by five, 2^1151 / 5^k by
// dividing by five, which keeps the floor exact.
constexpr int najmniejsza_potega = -342;
constexpr int najwieksza_potega = 308;
constexpr std::size_t konczyn = 36;

// The 32 bits of x from bit od up, od also below 0 or past the top.
constexpr std::uint32_t bity_od(const std::array<std::uint32_t, konczyn>& x, int od)
{
    const int i = od >= 0 ? od / 32 : -((31 - od) / 32);
    const auto przesuniecie = static_cast<unsigned>(od - 32 * i);
    const auto konczyna = [&](int j) -> std::uint64_t {
        return j >= 0 && j < static_cast<int>(konczyn) ? x[static_cast<std::size_t>(j)] : 0;
    };
    return static_cast<std::uint32_t>((konczyna(i) | (konczyna(i + 1) << 32U)) >> przesuniecie);
}

// The top 128 bits of x, its highest set bit first, as two words; with
// rozwiniecie the 32 bits below them too, which tell whether a carry from
// below could reach them.
constexpr void gorne_bity(const std::array<std::uint32_t, konczyn>& x, std::uint64_t& gora, std::uint64_t& dol,
                          std::uint32_t& rozwiniecie)
{
    // The top limb, then its top bit: a loop over bits would exceed the
    // steps that Clang allows a constant evaluation.
    std::size_t i = konczyn - 1;
    while (x[i] == 0) {
        --i;
    }
    const int od = 32 * static_cast<int>(i) + 31 - std::countl_zero(x[i]) - 127;
    gora = (std::uint64_t{bity_od(x, od + 96)} << 32U) | bity_od(x, od + 64);
    dol = (std::uint64_t{bity_od(x, od + 32)} << 32U) | bity_od(x, od);
    rozwiniecie = bity_od(x, od - 32);
}

constexpr std::size_t poteg = najwieksza_potega - najmniejsza_potega + 1;

constexpr std::array<std::uint64_t, 2 * poteg> potegi_piatki_128()
{
    std::array<std::uint64_t, 2 * poteg> tablica{};
    std::array<std::uint32_t, konczyn> x{};
    std::uint32_t rozwiniecie = 0;
    x[konczyn - 1] = 0x80000000U;
    for (int k = 1; k <= -najmniejsza_potega; ++k) {
        std::uint64_t reszta = 0;
        for (std::size_t i = konczyn; i-- > 0;) {
            const std::uint64_t dzielna = (reszta << 32U) | x[i];
            x[i] = static_cast<std::uint32_t>(dzielna / 5);
            reszta = dzielna % 5;
        }
        const std::size_t miejsce = 2 * static_cast<std::size_t>(-k - najmniejsza_potega);
        gorne_bity(x, tablica[miejsce], tablica[miejsce + 1], rozwiniecie);
        if (k <= 27) {
            // The quotient's first 128 bits are all of it, and not exact: up.
            tablica[miejsce + 1] += 1;
            tablica[miejsce] += tablica[miejsce + 1] == 0 ? 1 : 0;
        } else if (rozwiniecie == 0xffffffffU) {
            // A carry from the bits below could change the top ones.
            return {};
        }
    }
    x = {};
    x[0] = 1;
    for (int q = 0; q <= najwieksza_potega; ++q) {
        const std::size_t miejsce = 2 * static_cast<std::size_t>(q - najmniejsza_potega);
        gorne_bity(x, tablica[miejsce], tablica[miejsce + 1], rozwiniecie);
        std::uint64_t przeniesienie = 0;
        for (std::uint32_t& konczyna : x) {
            const std::uint64_t iloczyn = std::uint64_t{konczyna} * 5 + przeniesienie;
            konczyna = static_cast<std::uint32_t>(iloczyn);
            przeniesienie = iloczyn >> 32U;
        }
    }
    return tablica;
}
constexpr auto potegi_piatki = potegi_piatki_128();
static_assert(potegi_piatki.back() != 0, "each power's top bits are known");

// The 128-bit product of two words, high word returned, from four 32-bit
// products: standard C++ has no wider integer, and 32-bit hosts no wider
// multiplication anyway.
std::uint64_t iloczyn_128(std::uint64_t a, std::uint64_t b, std::uint64_t& dol)
{
    const std::uint64_t a0 = a & 0xffffffffU;
    const std::uint64_t a1 = a >> 32U;
    const std::uint64_t b0 = b & 0xffffffffU;
    const std::uint64_t b1 = b >> 32U;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t srodek = (p00 >> 32U) + (p01 & 0xffffffffU) + (p10 & 0xffffffffU);
    dol = (srodek << 32U) | (p00 & 0xffffffffU);
    return a1 * b1 + (p01 >> 32U) + (p10 >> 32U) + (srodek >> 32U);
}

// The bits of the double nearest to mantysa * 10^q, by the Eisel-Lemire
// method, integers only; false where it does not decide: a possible exact
// tie, a product too close to call with 128 bits, a result that is
// subnormal, zero or infinite (from_chars says those are out of range).
// mantysa is not 0 and q lies within the table.
bool bity_eisel_lemire(std::uint64_t mantysa, int q, std::uint64_t& bity)
{
    const auto przesuniecie = static_cast<unsigned>(std::countl_zero(mantysa));
    mantysa <<= przesuniecie;
    const std::size_t miejsce = 2 * static_cast<std::size_t>(q - najmniejsza_potega);
    std::uint64_t dol = 0;
    std::uint64_t gora = iloczyn_128(mantysa, potegi_piatki[miejsce], dol);
    // Where the bits below the 55 that count are all ones, the next word of
    // the power may carry into them.
    if ((gora & 0x1ffU) == 0x1ffU) {
        std::uint64_t nizej = 0;
        const std::uint64_t drugi = iloczyn_128(mantysa, potegi_piatki[miejsce + 1], nizej);
        dol += drugi;
        gora += dol < drugi ? 1 : 0;
    }
    if (dol == ~std::uint64_t{0}) {
        return false;
    }
    const auto gorny_bit = static_cast<unsigned>(gora >> 63U);
    std::uint64_t znaczace = gora >> (gorny_bit + 9U);
    // floor(q * log2(10)) by a fixed-point product, exact over the table.
    const int wykladnik =
        ((217706 * q) >> 16) + 63 + static_cast<int>(gorny_bit) - static_cast<int>(przesuniecie) + 1023;
    if (wykladnik <= 0) {
        return false;
    }
    // An exact product halfway between two doubles: from_chars breaks the tie.
    if (dol <= 1 && q >= -4 && q <= 23 && (znaczace & 3U) == 1 && (znaczace << (gorny_bit + 9U)) == gora) {
        return false;
    }
    znaczace = (znaczace + (znaczace & 1U)) >> 1U;
    int wykladnik_wyniku = wykladnik;
    if (znaczace >= (std::uint64_t{2} << 52U)) {
        znaczace = std::uint64_t{1} << 52U;
        ++wykladnik_wyniku;
    }
    if (wykladnik_wyniku >= 0x7ff) {
        return false;
    }
    bity = (znaczace & ~(std::uint64_t{1} << 52U)) | (static_cast<std::uint64_t>(wykladnik_wyniku) << 52U);
    return true;
}

// Whether a double operation rounds once, to the double: not so on the x87
// of 32-bit x86 without SSE2, which rounds to 64 bits first and may round
// twice. There the integer method alone reads every number.
constexpr bool jedno_zaokraglenie = FLT_EVAL_METHOD == 0;

// The powers of ten that a double holds exactly, for Clinger's fast path:
// a mantissa of at most 53 bits times or over one of them is one exact
// operation, rounded once.
constexpr std::array<double, 23> dokladne_potegi = [] {
    std::array<double, 23> potegi{};
    double potega = 1;
    for (double& p : potegi) {
        p = potega;
        potega *= 10;
    }
    return potegi;
}();

// What dlugosc_prostej_liczby gives, found a word at a time: a minus, up to
// 19 digits with at most one point, an exponent, then white space.
std::size_t dlugosc_prostej_liczby_szybko(std::string_view tekst, double& liczba)
{
    const char* const poczatek = tekst.data();
    const char* const koniec = poczatek + tekst.size();
    if (tekst.empty()) {
        return 0;
    }
    // The minus taken by arithmetic, not by a branch, which half the items,
    // negative at random, would mispredict.
    const char* p = poczatek;
    const bool minus = *p == '-';
    p += static_cast<std::size_t>(minus);
    std::uint64_t mantysa = 0;
    char za = 0;
    const std::size_t calkowitych = czytaj_cyfry(p, koniec, mantysa, za);
    if (calkowitych == do_konca_bufora) {
        return dlugosc_prostej_liczby(tekst, liczba);
    }
    // The fraction is read whether or not a point came: without one no digit
    // follows, and a whole number costs no mispredicted branch.
    p += za == '.' ? 1 : 0;
    const std::size_t ulamkowych = czytaj_cyfry(p, koniec, mantysa, za);
    if (ulamkowych == do_konca_bufora) {
        return dlugosc_prostej_liczby(tekst, liczba);
    }
    if (calkowitych + ulamkowych == 0) {
        return 0;
    }
    if (calkowitych + ulamkowych > 19) {
        return dlugosc_prostej_liczby(tekst, liczba);
    }
    int wykladnik = 0;
    if (za == 'e' || za == 'E') {
        const char* w = p + 1;
        const bool ujemny = w != koniec && *w == '-';
        w += w != koniec && (*w == '-' || *w == '+') ? 1 : 0;
        if (w == koniec || *w < '0' || *w > '9') {
            return 0;
        }
        // Far beyond the table's range an exponent stops growing: such an
        // item goes to from_chars, which says it is out of range.
        for (; w != koniec && *w >= '0' && *w <= '9'; ++w) {
            wykladnik = wykladnik < 100000 ? wykladnik * 10 + (*w - '0') : wykladnik;
        }
        wykladnik = ujemny ? -wykladnik : wykladnik;
        p = w;
        if (p == koniec) {
            return 0;
        }
        za = *p;
    }
    if (!bialy(za) || mantysa == 0) {
        return 0;
    }
    const int q = wykladnik - static_cast<int>(ulamkowych);
    const auto dlugosc = static_cast<std::size_t>(p - poczatek);
    if (jedno_zaokraglenie && mantysa <= (std::uint64_t{1} << 53U) && q >= -22 && q <= 22) {
        // The sign on the integer, by arithmetic: half the items are
        // negative, at random, which a branch would mispredict. Converted
        // as signed, one instruction where unsigned takes a branch. One of
        // the two operations is by 1, exact: no branch on the sign of q.
        const auto znak = static_cast<std::int64_t>(minus);
        const std::int64_t calosc = (static_cast<std::int64_t>(mantysa) ^ -znak) + znak;
        liczba = static_cast<double>(calosc) * dokladne_potegi[static_cast<std::size_t>(std::max(q, 0))] /
                 dokladne_potegi[static_cast<std::size_t>(std::max(-q, 0))];
        return dlugosc;
    }
    std::uint64_t bity = 0;
    if (q < najmniejsza_potega || q > najwieksza_potega || !bity_eisel_lemire(mantysa, q, bity)) {
        return dlugosc_prostej_liczby(tekst, liczba);
    }
    // The sign as a bit, so that no double operation takes part.
    liczba = std::bit_cast<double>(bity | (std::uint64_t{minus} << 63U));
    return dlugosc;
}

// The reader behind std::cin.

void Wejscie::wez_pierwszy_blok()
{
    czytaj_bajty();
    odczyt_ = rozmiar_odczytu();
    for (std::size_t rozmiar = pierwszy_blok(odczyt_); bufor_ == nullptr && rozmiar >= 4096; rozmiar /= 16) {
        bufor_ = static_cast<char*>(std::malloc(rozmiar));
        rozmiar_ = bufor_ == nullptr ? 0 : rozmiar;
    }
}

// How much one read of standard input asks for. Older Windows consoles refuse
// a large read outright, which would pass for the end of input, so a console
// is read in blocks of the C run-time's own size; pipes and files take large
// blocks, where they pay.
std::size_t rozmiar_odczytu()
{
#ifdef _WIN32
    if (wejscie_z_terminala) {
        return 4096;
    }
#endif
    return std::size_t{1} << 20;
}

bool Wejscie::czytaj_jako(Utf16 kolejnosc)
{
    utf16_ = kolejnosc;
    if (kolejnosc == Utf16::nie) {
        tekst_osmiobitowy_ = true;
        utnij_na_koncu_tekstu(0);
        return true;
    }
    // The buffer that holds the raw bytes read so far keeps them, as a file's
    // first read fills it whole, and the text takes a new one: no larger than
    // the first, and smaller where that much cannot be had, as a small limit
    // leaves once the store holds its room.
    std::size_t rozmiar = std::min(odczyt_, rozmiar_);
    char* tekst = static_cast<char*>(std::malloc(rozmiar));
    while (tekst == nullptr && rozmiar > 4096) {
        rozmiar /= 2;
        tekst = static_cast<char*>(std::malloc(rozmiar));
    }
    if (tekst == nullptr) {
        utf16_ = Utf16::nie;
        return false;
    }
    const std::string_view zostalo = nieprzeczytane();
    std::memmove(bufor_, zostalo.data(), zostalo.size());
    surowe_ = bufor_;
    surowe_rozmiar_ = rozmiar_;
    surowych_ = zostalo.size();
    bufor_ = tekst;
    rozmiar_ = rozmiar;
    setg(bufor_, bufor_, bufor_);
    return true;
}

void Wejscie::utnij_na_koncu_tekstu(std::size_t od)
{
#ifdef _WIN32
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    if (!windows || !tekst_osmiobitowy_) {
        return;
    }
    if (const std::size_t koniec = nieprzeczytane().find('\x1a', od); koniec != std::string_view::npos) {
        setg(eback(), gptr(), gptr() + koniec);
        koniec_ = true;
    }
}

bool Wejscie::doczytaj()
{
    if (koniec_ || !zrob_miejsce_na_odczyt()) {
        return false;
    }
    const std::size_t zostalo = nieprzeczytane().size();
    // A line typed before the prompt reached the screen was echoed before it.
    const bool czekal = wejscie_z_terminala && !czeka_na_odczyt();
    // Standard input is tied to standard output: a prompt must be on the
    // screen before the program waits for its answer.
    oproznij_wyjscie();
    const std::size_t miejsce = std::min(rozmiar_ - static_cast<std::size_t>(egptr() - bufor_), odczyt_);
    const Odczyt odczyt = utf16_ == Utf16::nie ? odczytaj(egptr(), miejsce) : odczytaj_utf16(egptr(), miejsce);
    if (odczyt.blad != 0) {
        zawiodlo_ = true;
        powiedz("blad odczytu standardowego wejscia: " + powod(odczyt.blad));
    }
    if (odczyt.bajty == 0) {
        // The end of input stays the end, on a terminal too.
        koniec_ = true;
        return false;
    }
    if (czekal && egptr()[odczyt.bajty - 1] == '\n') {
        ++entery_;
    }
    setg(eback(), gptr(), egptr() + odczyt.bajty);
    utnij_na_koncu_tekstu(zostalo);
    return nieprzeczytane().size() > zostalo;
}

bool Wejscie::zrob_miejsce_na_odczyt()
{
    const std::size_t zostalo = nieprzeczytane().size();
    const std::size_t za = std::min(przeczytane().size(), za_soba);
    // Before the first read there is nothing to move, and no pointer to it.
    if (gptr() != nullptr && gptr() - za != bufor_) {
        std::memmove(bufor_, gptr() - za, za + zostalo);
    }
    setg(bufor_, bufor_ + za, bufor_ + za + zostalo);
    // UTF-16 input needs room for a whole character of its UTF-8.
    if (rozmiar_ - za - zostalo >= (utf16_ == Utf16::nie ? 1 : 4)) {
        return true;
    }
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
    setg(bufor_, bufor_ + za, bufor_ + za + zostalo);
    return true;
}

Wejscie::int_type Wejscie::underflow()
{
    if (gptr() == egptr()) {
        doczytaj();
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

Odczyt Wejscie::odczytaj_utf16(char* dokad, std::size_t ile)
{
    std::size_t napisane = 0;
    int blad = 0;
    while (napisane == 0 && blad == 0) {
        if (!surowe_koniec_ && surowych_ < 4) {
            const Odczyt odczyt = odczytaj(surowe_ + surowych_, surowe_rozmiar_ - surowych_);
            surowych_ += odczyt.bajty;
            surowe_koniec_ = odczyt.bajty == 0;
            blad = odczyt.blad;
        }
        napisane = zamien_utf16(dokad, ile);
        if (surowe_koniec_) {
            break;
        }
    }
    return {napisane, blad};
}

std::size_t Wejscie::zamien_utf16(char* dokad, std::size_t ile)
{
    const auto jednostka = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(surowe_[i]);
        const auto b = static_cast<unsigned char>(surowe_[i + 1]);
        return static_cast<std::uint32_t>(utf16_ == Utf16::le ? a | (b << 8U) : (a << 8U) | b);
    };
    std::size_t napisane = 0;
    std::size_t uzyte = 0;
    for (;;) {
        const std::size_t reszta = surowych_ - uzyte;
        std::uint32_t kod = 0xfffd;
        std::size_t jednostki = 1;
        if (reszta < 2) {
            if (reszta == 0 || !surowe_koniec_) {
                break;
            }
        } else if (const std::uint32_t pierwsza = jednostka(uzyte); pierwsza < 0xd800 || pierwsza > 0xdfff) {
            kod = pierwsza;
        } else if (pierwsza < 0xdc00 && reszta < 4 && !surowe_koniec_) {
            break;
        } else if (pierwsza < 0xdc00 && reszta >= 4) {
            if (const std::uint32_t druga = jednostka(uzyte + 2); druga >= 0xdc00 && druga <= 0xdfff) {
                kod = 0x10000 + ((pierwsza - 0xd800) << 10U) + (druga - 0xdc00);
                jednostki = 2;
            }
        }
        const std::size_t bajty = kod < 0x80 ? 1 : kod < 0x800 ? 2 : kod < 0x10000 ? 3 : 4;
        if (napisane + bajty > ile) {
            break;
        }
        napisz_utf8(kod, bajty, dokad + napisane);
        napisane += bajty;
        uzyte += std::min(reszta, 2 * jednostki);
    }
    std::memmove(surowe_, surowe_ + uzyte, surowych_ - uzyte);
    surowych_ -= uzyte;
    return napisane;
}

void Wejscie::napisz_utf8(std::uint32_t kod, std::size_t bajty, char* dokad)
{
    constexpr unsigned char poczatek[] = {0, 0, 0xc0, 0xe0, 0xf0};
    for (std::size_t i = bajty - 1; i > 0; --i) {
        dokad[i] = static_cast<char>(0x80U | (kod & 0x3fU));
        kod >>= 6U;
    }
    dokad[0] = static_cast<char>(bajty == 1 ? kod : poczatek[bajty] | kod);
}

std::uint64_t entery_z_terminala()
{
    return wejscie.entery();
}

bool bialy(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips the white space before the next item; whether an item follows.
bool pomin_biale()
{
    for (;;) {
        const std::string_view tekst = wejscie.nieprzeczytane();
        const auto biale =
            static_cast<std::size_t>(std::find_if_not(tekst.begin(), tekst.end(), bialy) - tekst.begin());
        wejscie.pomin(biale);
        if (biale < tekst.size()) {
            return true;
        }
        if (!wejscie.doczytaj()) {
            return false;
        }
    }
}

// The unread input from the next item on. The item is held whole, up to the
// white space after it or to the end of input, while its bytes so far can
// still begin a number, as a number of any length must be read whole; from
// the first byte that cannot, its front is known, and the rest is held only
// as far as a message or a hint shows it. Empty at the end of input; nothing
// when a number is too long for the memory left.
std::optional<std::string_view> cale_slowo()
{
    if (!pomin_biale()) {
        return std::string_view{};
    }
    std::size_t sprawdzone = 0;
    for (;;) {
        const std::string_view tekst = wejscie.nieprzeczytane();
        // Digits after bytes that can begin a number can too: the white space
        // and the grammar are looked for only from the first other byte that
        // came, so a long number is not scanned again with each read.
        const std::string_view nowe = tekst.substr(sprawdzone);
        const std::string_view od_innej = nowe.substr(static_cast<std::size_t>(
            std::find_if(nowe.begin(), nowe.end(), [](char c) { return c < '0' || c > '9'; }) - nowe.begin()));
        if (std::find_if(od_innej.begin(), od_innej.end(), bialy) != od_innej.end() ||
            (tekst.size() > najdluzsze_do_podpowiedzi &&
             (!od_innej.empty() || sprawdzone <= najdluzsze_do_podpowiedzi) && dlugosc_liczby(tekst) < tekst.size())) {
            return tekst;
        }
        sprawdzone = tekst.size();
        if (!wejscie.doczytaj()) {
            return wejscie.wyczerpane() ? std::optional{wejscie.nieprzeczytane()} : std::nullopt;
        }
    }
}

// The rest of the current line goes, its line feed included, so that after
// a typo the next prompts read what is typed next.
void pomin_linie()
{
    for (;;) {
        const std::string_view tekst = wejscie.nieprzeczytane();
        if (const std::size_t lf = tekst.find('\n'); lf != std::string_view::npos) {
            wejscie.pomin(lf + 1);
            return;
        }
        wejscie.pomin(tekst.size());
        if (!wejscie.doczytaj()) {
            return;
        }
    }
}

// What is said of an item that ends the list, and the hints.

// Keeps the word whose front is read now, for the read of its rest: as
// typed, cut to what a hint may need, with the group of digits before it.
void zapamietaj_przod(std::string_view slowo, std::string_view pytanie, std::int32_t przyjeto, std::string_view grupa)
{
    wejscie.zostaw_przod(Przod{std::string(slowo.substr(0, najdluzsze_do_podpowiedzi)),
                               slowo.size() <= najdluzsze_do_podpowiedzi, pytanie, przyjeto, std::string(grupa)});
}

// Says why the list ended at an item that is no number: the item, the word
// whose rest it is, how many numbers were stored, that its line goes, and a
// hint where one fits. An item that starts as a number too large or too
// close to zero for a double is called that, whatever follows.
void powiedz_o_nieczytelnym(std::string_view slowo, const std::optional<Przod>& przed)
{
    std::string tekst = element(slowo);
    if (przed) {
        tekst += " w " + cytat(przed->slowo);
    }
    const std::string_view liczba = slowo.substr(0, dlugosc_liczby(slowo));
    const bool zapisana = liczba.find_first_of("0123456789") != std::string_view::npos &&
                          ((liczba.back() >= '0' && liczba.back() <= '9') || liczba.back() == '.');
    if (!zapisana) {
        tekst += " nie jest liczba";
    } else if (liczba.size() == slowo.size()) {
        tekst += " to liczba zbyt duza lub zbyt bliska zeru, by ja zapamietac,";
    } else {
        tekst += " zaczyna sie od liczby zbyt duzej lub zbyt bliskiej zeru, by ja zapamietac,";
    }
    tekst += konczy_liste();
    if (przed && przed->caly) {
        tekst += podpowiedz(przed->slowo, przed->grupa);
    } else if (!przed && slowo.size() <= najdluzsze_do_podpowiedzi) {
        tekst += podpowiedz(slowo, grupa_przed(wejscie.przeczytane()));
    }
    powiedz(tekst);
}

// "(zapisanych liczb: N)", with what else a message adds inside: how far the
// list got, in every message about it.
std::string zapisanych(std::string_view dalej)
{
    return "(zapisanych liczb: " + std::to_string(size) + std::string(dalej) + ")";
}

// "element "X"": an item of the list as typed.
std::string element(std::string_view slowo)
{
    return "element " + cytat(slowo);
}

// The end of every message about an item that ends the list.
std::string konczy_liste()
{
    return " i konczy liste " + zapisanych() + "; reszta wiersza zostala pominieta";
}

// A hint for a whole word, as typed, that the program does not read as one
// number, and the group of digits typed before it after one blank: what
// other notations mean by it (a blank or a point as a thousands separator, a
// decimal comma, a comma between numbers), or UTF-16 read as bytes. A
// no-break space counts as a blank and a minus sign as '-', as word
// processors write them. Empty where none fits, and where the number that
// it names cannot be shown whole, so that every hint names a text that the
// program reads as one number.
std::string podpowiedz(std::string_view slowo, std::string_view grupa)
{
    if (jak_utf16(slowo)) {
        return "; wejscie wyglada na UTF-16 bez znacznika kolejnosci bajtow: zapisz plik jako UTF-8 albo jako "
               "UTF-16 ze znacznikiem";
    }
    const std::string tekst = zwykle_znaki(std::string(grupa) + " " + std::string(slowo));
    const std::size_t odstep = tekst.rfind(' ');
    const std::string_view grupa_cyfr = grupa_przed(std::string_view(tekst).substr(0, odstep + 1));
    const std::string_view wyraz = std::string_view(tekst).substr(odstep + 1);
    const std::string_view przed = wyraz.substr(0, dlugosc_liczby(wyraz));
    const std::string_view reszta = wyraz.substr(przed.size());
    if (!wartosc(przed) || !reszta.starts_with(',')) {
        return {};
    }
    constexpr std::string_view separator = "; liczby oddziela sie odstepem lub koncem wiersza, nie przecinkiem";
    const std::string_view po = reszta.substr(1);
    if (po.empty()) {
        return std::string(separator);
    }
    if (!grupa_cyfr.empty() && przed.size() == 3 && same_cyfry(przed) && same_cyfry(po)) {
        return rada("program nie obsluguje odstepu jako separatora tysiecy, napisz",
                    std::string(grupa_cyfr) + std::string(przed) + "." + std::string(po));
    }
    if (const std::string liczba = bez_separatorow_tysiecy(wyraz); !liczba.empty()) {
        return rada("program nie obsluguje separatora tysiecy, napisz", liczba);
    }
    if (przed.find_first_of(".eE") == std::string_view::npos) {
        if (const std::string ulamek = std::string(przed) + "." + std::string(po); jest_liczba(ulamek)) {
            return rada("ulamek pisze sie z kropka", ulamek);
        }
    }
    for (std::size_t od = 0;;) {
        const std::size_t przecinek = std::min(po.find(',', od), po.size());
        const std::string_view czesc = po.substr(od, przecinek - od);
        const bool ostatnia = przecinek == po.size();
        if (!(jest_liczba(czesc) || (czesc.empty() && ostatnia && od > 0))) {
            return {};
        }
        if (ostatnia) {
            return std::string(separator);
        }
        od = przecinek + 1;
    }
}

// Whether a word has a NUL at every other byte and at none between, as
// UTF-16 text read as bytes has in its ASCII characters.
bool jak_utf16(std::string_view slowo)
{
    const std::size_t pierwsze_zero = slowo.empty() || slowo[0] != '\0' ? 1 : 0;
    for (std::size_t i = 0; i < slowo.size(); ++i) {
        if ((slowo[i] == '\0') != (i % 2 == pierwsze_zero)) {
            return false;
        }
    }
    return slowo.size() >= 2;
}

// The text with the blanks and the minus that word processors put in
// numbers as a plain blank and '-': the no-break spaces U+00A0 and U+202F,
// and the minus sign U+2212.
std::string zwykle_znaki(std::string_view tekst)
{
    struct Zamiana {
        std::string_view znak;
        char na;
    };
    static constexpr Zamiana zamiany[] = {{"\xc2\xa0", ' '}, {"\xe2\x80\xaf", ' '}, {"\xe2\x88\x92", '-'}};
    std::string wynik;
    while (!tekst.empty()) {
        const auto* const zamiana = std::find_if(std::begin(zamiany), std::end(zamiany),
                                                 [&](const Zamiana& z) { return tekst.starts_with(z.znak); });
        wynik += zamiana == std::end(zamiany) ? tekst.front() : zamiana->na;
        tekst.remove_prefix(zamiana == std::end(zamiany) ? 1 : zamiana->znak.size());
    }
    return wynik;
}

// "; <rada>: <liczba>": a hint that names the number to write, given only
// where a message can show that number whole.
std::string rada(std::string_view tekst, const std::string& liczba)
{
    return liczba.size() <= najdluzszy_cytat ? "; " + std::string(tekst) + ": " + liczba : std::string{};
}

// The group of one to three digits, with its sign, that stands at the end
// of what was read, after white space and before one blank, as "1" of
// "1 234,56"; empty for any other text.
std::string_view grupa_przed(std::string_view przeczytane)
{
    if (!przeczytane.ends_with(' ')) {
        return {};
    }
    przeczytane.remove_suffix(1);
    std::size_t od = przeczytane.find_last_not_of("0123456789");
    const std::size_t cyfry = przeczytane.size() - (od == std::string_view::npos ? 0 : od + 1);
    if (od != std::string_view::npos && (przeczytane[od] == '-' || przeczytane[od] == '+')) {
        od = od == 0 ? std::string_view::npos : od - 1;
    }
    // What was read starts with the input or holds more than a group with
    // its sign and the blank before, so a group at its start stands alone.
    if (cyfry < 1 || cyfry > 3 || (od != std::string_view::npos && !bialy(przeczytane[od]))) {
        return {};
    }
    return przeczytane.substr(od == std::string_view::npos ? 0 : od + 1);
}

// Whether a text holds nothing but digits.
bool same_cyfry(std::string_view tekst)
{
    return tekst.find_first_not_of("0123456789") == std::string_view::npos;
}

// "1.234,56" or "1,234.56" as the program reads it, "1234.56": the point or
// comma that comes last is the decimal one, the other one parts groups of
// three digits. Empty for any other text.
std::string bez_separatorow_tysiecy(std::string_view slowo)
{
    const std::size_t od = slowo.starts_with('+') || slowo.starts_with('-') ? 1 : 0;
    const std::size_t dziesietny = slowo.find_last_of(".,");
    if (dziesietny == std::string_view::npos) {
        return {};
    }
    const char separator = slowo[dziesietny] == ',' ? '.' : ',';
    const std::string_view ulamek = slowo.substr(dziesietny + 1);
    if (ulamek.empty() || !same_cyfry(ulamek)) {
        return {};
    }
    std::string liczba(slowo.substr(0, od));
    std::size_t grupy = 0;
    std::size_t cyfry = 0;
    for (const char c : slowo.substr(od, dziesietny - od)) {
        if (c == separator) {
            if (cyfry < 1 || cyfry > 3 || (grupy > 0 && cyfry != 3)) {
                return {};
            }
            ++grupy;
            cyfry = 0;
        } else if (c >= '0' && c <= '9') {
            liczba += c;
            ++cyfry;
        } else {
            return {};
        }
    }
    if (grupy == 0 || cyfry != 3) {
        return {};
    }
    return liczba + "." + std::string(ulamek);
}

bool jest_liczba(std::string_view tekst)
{
    return !tekst.empty() && dlugosc_liczby(tekst) == tekst.size() && wartosc(tekst).has_value();
}

// The answers.

// "odpowiedz "X" na "Q"": the answer as typed and its question.
std::string odpowiedz_na(std::string_view slowo, std::string_view pytanie)
{
    return "odpowiedz " + cytat(slowo) + " na " + cytat(pytanie);
}

// Who an answer's message is about: the answer and its question, and for the
// rest of a word whose front was read before, that word and what its front
// did first.
std::string o_odpowiedzi(std::string_view slowo, std::string_view pytanie, const std::optional<Przod>& przed)
{
    if (!przed) {
        return odpowiedz_na(slowo, pytanie);
    }
    const std::string zrobil = przed->pytanie.empty() ? element(przed->slowo) + " zamknal liste zerem"
                                                      : odpowiedz_na(przed->slowo, przed->pytanie) + ": przyjeto " +
                                                            std::to_string(przed->przyjeto);
    return zrobil + "; reszta " + cytat(slowo) + " na " + cytat(pytanie);
}

// Asks a question and reads its whole-number answer; 0 when the answer cannot
// be read, is out of range or is missing, which is said. A failed answer
// takes only the rest of its item, not its line, so that the answers after
// it on the line still count; one read in part, as 2 of 2.5, leaves the rest
// for the next question.
std::int32_t odpowiedz(std::string_view pytanie)
{
    pisz(pytanie);
    const std::optional<Przod> przed = wejscie.wez_przod();
    // The item as typed, for a message: as much of it as a hint or a quote shows.
    const std::string slowo(
        slowo_z(cale_slowo().value_or(wejscie.nieprzeczytane())).substr(0, najdluzsze_do_podpowiedzi + 1));
    std::int32_t liczba = 0;
    if (std::cin >> liczba) {
        if (const auto c = wejscie.sgetc(); c != std::streambuf::traits_type::eof() && !bialy(c)) {
            zapamietaj_przod(slowo, pytanie, liczba, {});
        }
        return liczba;
    }
    std::cin.clear();
    for (auto c = wejscie.sgetc(); c != std::streambuf::traits_type::eof() && !bialy(c); c = wejscie.snextc()) {
    }
    const std::size_t cyfra = slowo.starts_with('+') || slowo.starts_with('-') ? 1 : 0;
    std::string tekst;
    if (slowo.empty()) {
        tekst = "brak odpowiedzi na " + cytat(pytanie) + (wejscie.zawiodlo() ? " (blad odczytu)" : " (koniec wejscia)");
    } else if (cyfra < slowo.size() && slowo[cyfra] >= '0' && slowo[cyfra] <= '9') {
        tekst = o_odpowiedzi(slowo, pytanie, przed) + " jest poza zakresem od -2147483648 do 2147483647";
    } else {
        tekst = o_odpowiedzi(slowo, pytanie, przed) + " nie jest liczba calkowita";
    }
    powiedz(tekst + "; przyjeto 0");
    return 0;
}

// The search.

// The last answer read in part, as 2 of 2.5, leaves a rest that no
// question takes: said, as any answer not taken is.
void powiedz_o_reszcie_odpowiedzi()
{
    if (const std::optional<Przod> przed = wejscie.wez_przod(); przed && !przed->pytanie.empty()) {
        powiedz(odpowiedz_na(przed->slowo, przed->pytanie) + ": przyjeto " + std::to_string(przed->przyjeto) +
                "; reszta " + cytat(slowo_z(wejscie.nieprzeczytane())) + " nie jest odpowiedzia na zadne pytanie");
    }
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

// The pause.

#ifdef _WIN32
void pauza()
{
    oproznij_wyjscie();
    std::system("PAUSE");
}
#else
constexpr std::string_view zacheta = "Aby kontynuowac, nacisnij dowolny klawisz . . . ";

// Stands in for the command processor's PAUSE: one key, read raw from the
// terminal, which is left as it was found however the wait ends. Piped runs
// never wait. The prompt is written with the terminal as found, so that a
// reader of standard output gone, which ends the program, leaves it so.
void pauza()
{
    oproznij_wyjscie();
    termios dawne{};
    if (!wejscie_z_terminala || tcgetattr(STDIN_FILENO, &dawne) != 0) {
        return;
    }
    pisz(zacheta);
    oproznij_wyjscie();
    terminal_przed_pauza = dawne;
    sigset_t dawna_maska;
    przejmij_sygnaly(dawna_maska);
    const termios surowe = surowy(dawne);
    wez_terminal(surowe, false);
    const bool klawisz = czekaj_na_klawisz(dawne, surowe, dawna_maska);
    przywroc(dawne, dawna_maska);
    if (klawisz) {
        pisz("\n");
    }
}

// Takes the signals for the pause. Those that wait are blocked but while the
// pause waits for its key, so that they come only then (one that comes before
// they are blocked is kept all the same); the mask as it was before goes to
// dawna_maska. Nothing here can run out, so the pause always waits.
void przejmij_sygnaly(sigset_t& dawna_maska)
{
    struct sigaction nasza {};
    nasza.sa_handler = zapisz_sygnal;
    sigfillset(&nasza.sa_mask);
    sigset_t czekajace;
    sigemptyset(&czekajace);
    for (const int sygnal : przerwania) {
        sigaddset(&czekajace, sygnal);
        przejmij(sygnal, nasza);
    }
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int sygnal = SIGRTMIN; sygnal <= SIGRTMAX; ++sygnal) {
        sigaddset(&czekajace, sygnal);
        przejmij(sygnal, nasza);
    }
#endif
    sigprocmask(SIG_BLOCK, &czekajace, &dawna_maska);
    struct sigaction natychmiast {};
    natychmiast.sa_handler = przywroc_terminal_i_zakoncz;
    natychmiast.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&natychmiast.sa_mask);
    for (const int sygnal : natychmiastowe) {
        przejmij(sygnal, natychmiast);
    }
}

// Keeps the signal for the wait. No other signal of the pause interrupts
// this handler, and the wait reads what it kept with them all blocked; a
// full list already holds signals that the wait will see.
void zapisz_sygnal(int sygnal)
{
    const std::sig_atomic_t ile = ile_przyszlo;
    if (ile < static_cast<std::sig_atomic_t>(std::size(przyszle))) {
        przyszle[ile] = sygnal;
        ile_przyszlo = ile + 1;
    }
}

// Taken with SA_RESETHAND, the signal has its default back, and acts as soon
// as the handler returns.
void przywroc_terminal_i_zakoncz(int sygnal)
{
    static_cast<void>(ustaw_terminal(terminal_przed_pauza));
    static_cast<void>(raise(sygnal));
}

// A signal ignored by whoever started the program stays ignored, and one
// that the list names twice, as SIGIO and SIGPOLL may be, is taken once.
void przejmij(int sygnal, const struct sigaction& nasza)
{
    struct sigaction dawna {};
    if (ile_przejetych == std::size(przejete) || sigaction(sygnal, nullptr, &dawna) != 0 ||
        dawna.sa_handler == SIG_IGN || dawna.sa_handler == zapisz_sygnal) {
        return;
    }
    if (sigaction(sygnal, &nasza, nullptr) == 0) {
        przejete[ile_przejetych++] = {sygnal, dawna};
    }
}

termios surowy(const termios& dawne)
{
    termios surowe = dawne;
    surowe.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    surowe.c_cc[VMIN] = 1;
    surowe.c_cc[VTIME] = 0;
    return surowe;
}

// Sets the terminal as the pause needs it, in its foreground only: continued
// in the background, the pause stops, as a job that wants its terminal does,
// until it is brought forward and continued again. After every continue the
// prompt comes again on a screen, where the shell's job lines moved it off;
// a file holds it already. A terminal that is not the controlling one has no
// foreground to wait for.
void wez_terminal(const termios& surowe, bool wznowiona)
{
    const pid_t pierwszy_plan = tcgetpgrp(STDIN_FILENO);
    if (pierwszy_plan != -1 && pierwszy_plan != getpgrp()) {
        static_cast<void>(raise(SIGTTIN));
        return;
    }
    if (wznowiona && wyjscie_na_terminal) {
        pisz(zacheta);
        oproznij_wyjscie();
    }
    static_cast<void>(ustaw_terminal(surowe));
}

// Waits for one key, letting each signal that comes meanwhile act. False when
// the terminal is gone.
bool czekaj_na_klawisz(const termios& dawne, const termios& surowe, const sigset_t& dawna_maska)
{
    for (;;) {
        fd_set czytane;
        FD_ZERO(&czytane);
        FD_SET(STDIN_FILENO, &czytane);
        const int gotowe = pselect(STDIN_FILENO + 1, &czytane, nullptr, nullptr, nullptr, &dawna_maska);
        if (gotowe < 0 && errno != EINTR) {
            return false;
        }
        for (std::sig_atomic_t i = 0; i < ile_przyszlo; ++i) {
            przepusc(przyszle[i], dawne, surowe);
        }
        ile_przyszlo = 0;
        if (gotowe > 0) {
            return wez_klawisz();
        }
    }
}

// Lets a signal that came during the pause act as it would have, with the
// terminal as it was found meanwhile: one that ends the program ends it here,
// Ctrl-Z stops it. Then the pause takes the terminal again; a continue is one
// of these signals too.
void przepusc(int sygnal, const termios& dawne, const termios& surowe)
{
    const Przejety* const poczatek = przejete;
    const Przejety* const koniec = poczatek + ile_przejetych;
    const Przejety* const przejety =
        std::find_if(poczatek, koniec, [sygnal](const Przejety& p) { return p.sygnal == sygnal; });
    if (przejety == koniec) {
        return;
    }
    static_cast<void>(ustaw_terminal(dawne));
    struct sigaction nasza {};
    sigaction(sygnal, &przejety->dawna, &nasza);
    sigset_t ten;
    sigemptyset(&ten);
    sigaddset(&ten, sygnal);
    static_cast<void>(raise(sygnal));
    sigprocmask(SIG_UNBLOCK, &ten, nullptr);
    sigprocmask(SIG_BLOCK, &ten, nullptr);
    sigaction(sygnal, &nasza, nullptr);
    wez_terminal(surowe, sygnal == SIGCONT);
}

// Takes one key from the terminal, a byte at a time, so that whatever was
// typed after it stays for whoever reads the terminal next: one character,
// all of its UTF-8 bytes, or the whole escape sequence that a key sends. In
// a single-byte character set, such as ISO-8859-2, every byte is a key.
// False when nothing came: the terminal is gone.
bool wez_klawisz()
{
    unsigned char bajt = 0;
    ssize_t n = 0;
    // A read that a signal cut short, or that found a non-blocking terminal
    // empty, is no key and no end: the key is still to come.
    while ((n = read(STDIN_FILENO, &bajt, 1)) < 0 && (errno == EINTR || errno == EAGAIN)) {
        pollfd czekaj{STDIN_FILENO, POLLIN, 0};
        static_cast<void>(poll(&czekaj, 1, -1));
    }
    if (n != 1) {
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
    if (dalsze == 0 || !klawisze_w_utf8) {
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

// Puts the terminal, the signals and the mask back as they were found; a
// signal that came while the key was taken then acts as it would have.
void przywroc(const termios& dawne, const sigset_t& dawna_maska)
{
    // A terminal that is gone has nothing to put back.
    termios teraz{};
    if (!ustaw_terminal(dawne)) {
        const int blad = errno;
        if (tcgetattr(STDIN_FILENO, &teraz) == 0) {
            powiedz("nie udalo sie przywrocic ustawien terminala: " + powod(blad));
        }
    }
    oddaj_sygnaly();
    sigprocmask(SIG_SETMASK, &dawna_maska, nullptr);
}

void oddaj_sygnaly()
{
    for (std::size_t i = 0; i < ile_przejetych; ++i) {
        sigaction(przejete[i].sygnal, &przejete[i].dawna, nullptr);
    }
    ile_przejetych = 0;
}

// Sets the terminal's mode, again where a signal cut the call short; false
// where the terminal refused it.
bool ustaw_terminal(const termios& tryb)
{
    int wynik = 0;
    while ((wynik = tcsetattr(STDIN_FILENO, TCSANOW, &tryb)) != 0 && errno == EINTR) {
    }
    return wynik == 0;
}

// Whether a character set's name, or a locale's name that carries one, is
// that of a single-byte set: an ISO-8859 part, KOI8 or a Windows code page;
// for the keys that the pause takes.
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
#endif

// The store and the memory it may take.

// Whether the heap can be had at all, asked first: where it cannot, every
// allocation fails, and so does that of the exception reporting it (the C++
// library's own reserve for such exceptions could not be had either), which
// would end the program unsaid.
bool sterta_dostepna()
{
    void* volatile blok = std::malloc(4096);
    const bool jest = blok != nullptr;
    std::free(blok);
    return jest;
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

// The store's first step where no more is left: a page, which the host
// makes usable as a whole.
constexpr std::int32_t strona_magazynu = 4096 / static_cast<std::int32_t>(sizeof(double));

// Makes room for a number in slot size, growing the store when it is full;
// whether there is room, false for good once growth is refused. A step
// doubles the store, unless that is more than the memory left allows
// (pozwolony_krok); a step that the host refuses is halved, and after a
// granted step the next doubles again. A step is at least 32 KiB, but the
// first is a page where no more is left: a store that can hold one number
// holds it. The store stops growing for good when the smallest step is
// refused, or when the memory left allows less than one: a number dropped
// must never be followed by one stored. Every step is full before the next
// is asked for, so all that the store has taken counts as used when it is
// measured; a step is given to the reader a few MiB at a time, each
// measured again (odslon).
bool zrob_miejsce()
{
    constexpr std::int32_t najmniejszy = 4096;
    if (size < magazyn.pojemnosc) {
        return true;
    }
    if (magazyn.pelny) {
        return false;
    }
    if (magazyn.pojemnosc < magazyn.przyznane) {
        magazyn.pelny = !odslon(najmniejszy);
        return !magazyn.pelny;
    }
    const std::int32_t reszta = (magazyn.zarezerwowane > 0 ? magazyn.zarezerwowane : najwiecej) - magazyn.pojemnosc;
    const std::int32_t pierwszy = magazyn.pojemnosc == 0 ? strona_magazynu : najmniejszy;
    const std::int32_t najmniejszy_krok = std::min(pierwszy, reszta);
    const std::uint64_t mozna = pozwolony_krok() / sizeof(double);
    const auto najmniej = static_cast<std::uint64_t>(najmniejszy);
    const auto strona = static_cast<std::uint64_t>(pierwszy);
    const std::uint64_t pozwolone = mozna >= najmniej ? mozna / najmniej * najmniej : mozna >= strona ? strona : 0;
    std::int32_t krok = std::min(std::max(magazyn.pojemnosc, najmniejszy), reszta);
    krok = static_cast<std::int32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(krok), pozwolone));
    while (najmniejszy_krok > 0 && krok >= najmniejszy_krok) {
        if (powieksz(magazyn.pojemnosc + krok, magazyn.zarezerwowane > 0)) {
            magazyn.przyznane = magazyn.pojemnosc + krok;
            // pozwolony_krok has just measured the room, so the first few MiB need no odslon.
            magazyn.pojemnosc += std::min(krok, kawalek);
            return true;
        }
        krok = krok == najmniejszy_krok ? 0 : std::max(krok / 2, najmniejszy_krok);
    }
    magazyn.pelny = true;
    return false;
}

// Gives the reader the next part of the granted step, as far as the room
// above the margin, measured now, goes; whether any was given.
bool odslon(std::int32_t najmniejszy)
{
    const std::int32_t zostalo = magazyn.przyznane - magazyn.pojemnosc;
    std::uint64_t ile = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::min(zostalo, kawalek)),
                                                miejsce_nad_marginesem() / sizeof(double));
    if (ile < static_cast<std::uint64_t>(zostalo)) {
        ile = ile / static_cast<std::uint64_t>(najmniejszy) * static_cast<std::uint64_t>(najmniejszy);
    }
    magazyn.pojemnosc += static_cast<std::int32_t>(ile);
    return ile > 0;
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

// Holds address space for the store: all of it, or what a limit on the
// address space leaves (adresy_magazynu); its slots, 0 when none could be
// held. Where that is not free in one block, as in a crowded 32-bit space,
// the largest block that is gets found by bisection, to a megabyte, and held
// an eighth smaller when it leaves no 16 MiB beside it for the program's
// other allocations, so that the store grows in place instead of being moved
// through a space that must hold it twice.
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

// What the system can still give the store: on Linux from /proc/meminfo and
// the files of the process's memory cgroups, found again when the process
// moves to another cgroup; elsewhere a refused
// allocation is the only word, so there is no bound.
#ifdef __linux__
// The whole of a small file: empty where there is no such file, nothing where
// it cannot be read. Every file the program reads comes through here, and no
// exception leaves it: a read error (EIO from a /proc that lxcfs serves,
// ENODEV from a removed cgroup) and a refused allocation alike.
std::optional<std::string> tekst_pliku(const std::string& sciezka) noexcept
{
    const int plik = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (plik < 0) {
        return errno == ENOENT ? std::optional<std::string>{std::in_place} : std::nullopt;
    }
    std::optional<std::string> tekst{std::in_place};
    try {
        char blok[4096];
        for (ssize_t n = 0; (n = read(plik, blok, sizeof blok)) != 0;) {
            if (n > 0) {
                tekst->append(blok, static_cast<std::size_t>(n));
            } else if (errno != EINTR) {
                tekst.reset();
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        tekst.reset();
    }
    close(plik);
    return tekst;
}

// The lines of a text, without their ends.
std::vector<std::string_view> wiersze(std::string_view tekst)
{
    std::vector<std::string_view> linie;
    for (std::size_t od = 0; od < tekst.size();) {
        const std::size_t lf = std::min(tekst.find('\n', od), tekst.size());
        linie.push_back(tekst.substr(od, lf - od));
        od = lf + 1;
    }
    return linie;
}

// The number after key on the first line that starts with it (on the first
// line when key is empty); nothing when there is none, as for "max".
std::optional<std::uint64_t> liczba_po_kluczu(std::string_view tekst, std::string_view klucz)
{
    for (std::string_view linia : wiersze(tekst)) {
        if (linia.starts_with(klucz)) {
            linia.remove_prefix(std::min(linia.size(), linia.find_first_not_of(" \t", klucz.size())));
            std::uint64_t liczba = 0;
            if (std::from_chars(linia.data(), linia.data() + linia.size(), liczba).ec != std::errc{}) {
                return std::nullopt;
            }
            return liczba;
        }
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
std::pair<std::string, std::string> grupa_procesu(std::string_view grupy)
{
    std::string kontrolery;
    std::string sciezka;
    for (const std::string_view linia : wiersze(grupy)) {
        const std::size_t a = linia.find(':');
        const std::size_t b = a == std::string::npos ? a : linia.find(':', a + 1);
        if (b == std::string::npos) {
            continue;
        }
        const std::string_view nazwy = linia.substr(a + 1, b - a - 1);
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
    const std::string montowania = tekst_pliku("/proc/self/mountinfo").value_or("");
    for (const std::string_view linia : wiersze(montowania)) {
        std::istringstream pola{std::string(linia)};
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
    const std::string procesy = tekst_pliku((katalog / "cgroup.procs").string()).value_or("");
    const std::vector<std::string_view> linie = wiersze(procesy);
    return std::find(linie.begin(), linie.end(), pid) != linie.end();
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

// The levels from a cgroup's directory up to its mount point. Each is asked
// for its limit at every measurement, so that one set while the program
// runs bounds it too.
std::vector<std::string> poziomy_grupy(std::string poziom, const std::string& punkt)
{
    std::vector<std::string> poziomy;
    while (poziom.size() > 1 && poziom.back() == '/') {
        poziom.pop_back();
    }
    for (;;) {
        poziomy.push_back(poziom);
        if (poziom.size() <= punkt.size() || poziom.rfind('/') == 0) {
            return poziomy;
        }
        poziom.erase(poziom.rfind('/'));
    }
}

// The directories of the memory cgroups that bound the process, from the
// text of /proc/self/cgroup: its own and those above it up to the top of the
// hierarchy that it can see, and whether they are v1's, which says what
// files they have.
GrupyPamieci grupy_pamieci(std::string_view grupy)
{
    const auto [kontrolery, sciezka] = grupa_procesu(grupy);
    const bool v1 = !kontrolery.empty();
    if (sciezka.empty()) {
        return {{}, v1};
    }
    const auto [katalog, punkt] = katalog_procesu(montowania_hierarchii(kontrolery), sciezka);
    return {katalog.empty() ? std::vector<std::string>{} : poziomy_grupy(katalog, punkt), v1};
}

// What the system has available, in bytes. Swap is not counted. Kernels
// before 3.14 give no MemAvailable: what is unused and the page cache of
// files stand for it there. Where /proc/meminfo cannot be read, the system
// call gives what is unused and the buffers.
std::uint64_t pamiec_systemu()
{
    const std::string pamiec = tekst_pliku("/proc/meminfo").value_or("");
    if (const auto wolne_kib = liczba_po_kluczu(pamiec, "MemAvailable:")) {
        return *wolne_kib * 1024;
    }
    if (const auto nieuzywane = liczba_po_kluczu(pamiec, "MemFree:")) {
        return (*nieuzywane + liczba_po_kluczu(pamiec, "Active(file):").value_or(0) +
                liczba_po_kluczu(pamiec, "Inactive(file):").value_or(0)) *
               1024;
    }
    struct sysinfo stan {};
    sysinfo(&stan);
    return (std::uint64_t{stan.freeram} + stan.bufferram) * stan.mem_unit;
}

// A number that a cgroup's file holds, on its first line or after key: the
// most there is for "max", for v1's page-rounded largest number, and where
// the file or the key is absent, as a v2 root has no memory.max; 0 where the
// file cannot be read, as nothing else gives a cgroup's figures: a limit
// that cannot be read leaves no room, never no limit.
std::uint64_t liczba_grupy(const std::optional<std::string>& tekst, std::string_view klucz)
{
    if (!tekst) {
        return 0;
    }
    const auto liczba = liczba_po_kluczu(*tekst, klucz);
    return liczba && *liczba < (std::uint64_t{1} << 62) ? *liczba : std::numeric_limits<std::uint64_t>::max();
}

// The room below the limit that applies to a cgroup, whatever level set it,
// less what the group uses, in which only the page cache of files counts as
// free: shared memory and tmpfs files cannot be reclaimed without swap. On
// v1, memory.stat gives the limit of the group and of every group above it,
// even those above the top that a container sees, and the limit on memory
// and swap together where swap is counted; on v2, the lower of memory.max
// and memory.high, above which the kernel throttles the group and reclaims
// from it. The most there is when no limit applies.
std::uint64_t miejsce_w_grupie(const std::string& grupa, bool v1)
{
    const std::optional<std::string> stat = tekst_pliku(grupa + "/memory.stat");
    const std::uint64_t limit = v1 ? liczba_grupy(stat, "hierarchical_memory_limit ")
                                   : std::min(liczba_grupy(tekst_pliku(grupa + "/memory.max"), ""),
                                              liczba_grupy(tekst_pliku(grupa + "/memory.high"), ""));
    const std::uint64_t limit_z_wymiana =
        v1 ? liczba_grupy(stat, "hierarchical_memsw_limit ") : std::numeric_limits<std::uint64_t>::max();
    if (std::min(limit, limit_z_wymiana) == std::numeric_limits<std::uint64_t>::max()) {
        return limit;
    }
    const std::string& figury = stat.value_or("");
    const std::uint64_t podreczna =
        liczba_po_kluczu(figury, v1 ? "total_active_file " : "active_file ").value_or(0) +
        liczba_po_kluczu(figury, v1 ? "total_inactive_file " : "inactive_file ").value_or(0);
    const auto miejsce = [&](std::uint64_t granica, const char* plik) -> std::uint64_t {
        const std::optional<std::string> plik_uzycia = tekst_pliku(grupa + plik);
        if (!plik_uzycia) {
            return 0;
        }
        const std::uint64_t uzyte = liczba_grupy(plik_uzycia, "");
        const std::uint64_t zajete = uzyte - std::min(uzyte, podreczna);
        return granica - std::min(granica, zajete);
    };
    return std::min(miejsce(limit, v1 ? "/memory.usage_in_bytes" : "/memory.current"),
                    limit_z_wymiana == std::numeric_limits<std::uint64_t>::max()
                        ? limit_z_wymiana
                        : miejsce(limit_z_wymiana, "/memory.memsw.usage_in_bytes"));
}

// How much memory the system can still give, in bytes, measured now: the
// least room of the machine and the cgroups. A process moved to another
// cgroup is bounded by that group from then on, so its cgroups are found
// again when /proc/self/cgroup names another; where it cannot be read, the
// process's cgroups are not known, and there is no room.
std::uint64_t wolna_pamiec()
{
    std::optional<std::string> grupa = tekst_pliku("/proc/self/cgroup");
    if (!grupa) {
        return 0;
    }
    if (*grupa != magazyn.grupa_procesu) {
        magazyn.grupy = grupy_pamieci(*grupa);
        magazyn.grupa_procesu = std::move(*grupa);
    }
    std::uint64_t wolne = pamiec_systemu();
    for (const std::string& katalog : magazyn.grupy.katalogi) {
        wolne = std::min(wolne, miejsce_w_grupie(katalog, magazyn.grupy.v1));
    }
    return wolne;
}

// The size that /proc/self/status gives after key, in bytes: 0 where there is
// no such file, as where /proc is not mounted, and nothing where it cannot be
// read.
std::optional<std::uint64_t> rozmiar_procesu(std::string_view klucz)
{
    const std::optional<std::string> status = tekst_pliku("/proc/self/status");
    if (!status) {
        return std::nullopt;
    }
    return liczba_po_kluczu(*status, klucz).value_or(0) * 1024;
}

// The least slack kept beside the store under a limit on the process's size.
constexpr std::uint64_t najmniejszy_zapas = std::uint64_t{64} << 10;

// The slack kept beside the store under a limit on the process's size, for
// what the program still needs: a sixteenth of the limit, at least
// najmniejszy_zapas.
std::uint64_t zapas_pod(std::uint64_t limit)
{
    return std::max(limit / 16, najmniejszy_zapas);
}

// Sets the user's locale for the kinds of characters, as setlocale does, and
// gives its answer. Under a limit on the address space the C library maps
// the whole locale archive (3 MB for one locale) where the limit leaves room
// for it and nothing of it where not, so that taken from the store's room a
// little more room would store fewer numbers. It is loaded instead within
// half of the slack kept beside the store, and what it took counts as part
// of that slack from then on.
const char* ustaw_locale_znakow()
{
    rlimit limit{};
    const std::optional<std::uint64_t> przed = rozmiar_procesu("VmSize:");
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !przed) {
        return std::setlocale(LC_CTYPE, "");
    }
    rlimit na_czas = limit;
    na_czas.rlim_cur =
        static_cast<rlim_t>(std::min<std::uint64_t>(limit.rlim_cur, *przed + zapas_pod(limit.rlim_cur) / 2));
    static_cast<void>(setrlimit(RLIMIT_AS, &na_czas));
    const char* const nazwa = std::setlocale(LC_CTYPE, "");
    static_cast<void>(setrlimit(RLIMIT_AS, &limit));
    magazyn.pod_locale = rozmiar_procesu("VmSize:").value_or(*przed) - *przed;
    return nazwa;
}

// What a limit on the process's size leaves for it to grow by: the limit
// less the size that the limit counts, from /proc/self/status (VmSize for
// the address space; VmData for private writable memory, which since Linux
// 4.7 includes every part of the store made usable), less the slack when
// asked. A store that can hold one number holds it: where the slack would
// leave less than a page, the store's first page may come from it, as long
// as the least slack stays. Everything when there is no limit; nothing when
// the size cannot be read.
std::uint64_t miejsce_pod_rlimitem(int zasob, std::string_view klucz, bool z_zapasem)
{
    rlimit limit{};
    if (getrlimit(zasob, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    const std::optional<std::uint64_t> zajete = rozmiar_procesu(klucz);
    if (!zajete) {
        return 0;
    }
    std::uint64_t zapas = z_zapasem ? zapas_pod(limit.rlim_cur) : 0;
    if (z_zapasem && zasob == RLIMIT_AS) {
        zapas -= std::min(magazyn.pod_locale, zapas / 2);
    }
    const std::uint64_t wolne = limit.rlim_cur > *zajete ? limit.rlim_cur - *zajete : 0;
    const std::uint64_t najmniej = z_zapasem ? najmniejszy_zapas : 0;
    const std::uint64_t strona = magazyn.pojemnosc == 0 ? strona_magazynu * sizeof(double) : 0;
    return std::max(wolne > zapas ? wolne - zapas : 0, std::min(wolne > najmniej ? wolne - najmniej : 0, strona));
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

#ifndef _WIN32
const char* ustaw_locale_znakow()
{
    return std::setlocale(LC_CTYPE, "");
}
#endif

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
// a sixteenth of the room above it, so that far from the margin the store
// simply doubles and near it the steps shrink with the room. Copies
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

// The most bytes by which the input buffer may grow to hold one item: the
// room above the margin, but no more than half of what the limits on the
// process's size leave, the other half kept for the rest of the program.
std::uint64_t pozwolony_wzrost_wejscia()
{
    return std::min({miejsce_nad_marginesem(), miejsce_danych(false) / 2, miejsce_adresow(false) / 2});
}

// Each host's primitives: the address space the store holds, and standard input and output.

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

bool terminal(int deskryptor)
{
#ifdef _WIN32
    return _isatty(deskryptor) != 0;
#else
    return isatty(deskryptor) != 0;
#endif
}

// Decides, once, whether standard input, output and error are terminals, and
// what the user's character set is, from the locale, which the program
// itself does not keep: whether quotes may show typed text as it is (UTF-8,
// as the C library takes the locale, or a Windows console in code page
// 65001), and whether a key at the pause may send several bytes (every
// modern terminal sends UTF-8, unless the locale names a single-byte set: a
// C locale, or one named but never generated, says nothing of the terminal).
void przygotuj_terminal()
{
    wejscie_z_terminala = terminal(0);
    wyjscie_na_terminal = terminal(1);
    bledy_na_terminal = terminal(2);
#ifdef _WIN32
    cytaty_w_utf8 = GetConsoleOutputCP() == CP_UTF8;
#else
    const char* const nasz = std::setlocale(LC_CTYPE, nullptr);
    const std::string zapamietany = nasz != nullptr ? nasz : "C";
    std::string zestaw;
    if (ustaw_locale_znakow() != nullptr) {
        zestaw = nl_langinfo(CODESET);
        cytaty_w_utf8 = zestaw == "UTF-8";
    } else {
        for (const char* const zmienna : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            if (const char* const nazwa = std::getenv(zmienna); nazwa != nullptr && *nazwa != '\0') {
                zestaw = nazwa;
                break;
            }
        }
    }
    static_cast<void>(std::setlocale(LC_CTYPE, zapamietany.c_str()));
    klawisze_w_utf8 = !jednobajtowy(zestaw);
#endif
}

// A stream's failure is the error that the write returns, never a signal:
// a file that reaches its size limit, or standard error whose reader went
// away, must not end the dialogue. Windows has neither signal.
void zignoruj_sygnaly_strumieni()
{
#ifndef _WIN32
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
#endif
}

// Standard output's reader went away: the program ends as every filter does,
// by SIGPIPE, even where whoever started it ignored the signal. It returns
// where the signal is blocked, and on Windows.
void zakoncz_jak_filtr()
{
#ifndef _WIN32
    static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
    static_cast<void>(raise(SIGPIPE));
#endif
}

// Writes all of tekst to a descriptor, waiting where it is non-blocking and
// full; 0, or the system's error.
int zapisz_calosc(int deskryptor, std::string_view tekst)
{
    while (!tekst.empty()) {
#ifdef _WIN32
        const int n =
            _write(deskryptor, tekst.data(), static_cast<unsigned>(std::min<std::size_t>(tekst.size(), 1U << 20)));
        if (n < 0) {
            // The C run-time calls a pipe whose reader went away an invalid argument.
            const DWORD blad = GetLastError();
            return blad == ERROR_BROKEN_PIPE || blad == ERROR_NO_DATA || blad == ERROR_PIPE_NOT_CONNECTED ? EPIPE
                                                                                                          : errno;
        }
#else
        const ssize_t n = write(deskryptor, tekst.data(), tekst.size());
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd czekaj{deskryptor, POLLOUT, 0};
                if (poll(&czekaj, 1, -1) < 0 && errno != EINTR) {
                    return errno;
                }
                continue;
            }
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
#endif
        tekst.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Standard input is read as the bytes that it holds. Windows's C run-time
// reads it as text unless told otherwise, which ends it at a byte 0x1A and
// merges CR LF, and UTF-16 holds both inside its characters.
void czytaj_bajty()
{
#ifdef _WIN32
    static_cast<void>(_setmode(0, _O_BINARY));
#endif
}

// Reads standard input into dokad: the bytes read, 0 at the end of input or
// after an error, which comes with them. No data yet is not the end of input:
// not where whoever shares standard input left it non-blocking, nor at a
// terminal in non-canonical mode, which knows no end of input and returns
// at once with nothing where VMIN is 0; that waits until data comes or the
// terminal hangs up (which Linux also says by refusing tcgetattr; other
// systems may only by poll).
Odczyt odczytaj(char* dokad, std::size_t ile)
{
#ifdef _WIN32
    const int n = _read(0, dokad, static_cast<unsigned>(ile));
    return n >= 0 ? Odczyt{static_cast<std::size_t>(n), 0} : Odczyt{0, errno};
#else
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, dokad, ile);
        termios tryb{};
        const bool bez_konca =
            n == 0 && tcgetattr(STDIN_FILENO, &tryb) == 0 && (tryb.c_lflag & static_cast<tcflag_t>(ICANON)) == 0;
        if (n > 0 || (n == 0 && !bez_konca)) {
            return {static_cast<std::size_t>(n), 0};
        }
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd czekaj{STDIN_FILENO, POLLIN, 0};
            if (poll(&czekaj, 1, -1) < 0 && errno != EINTR) {
                return {0, errno};
            }
            if (n == 0 && (czekaj.revents & (POLLHUP | POLLERR)) != 0) {
                return {0, 0};
            }
        } else if (errno != EINTR) {
            return {0, errno};
        }
    }
#endif
}

// Whether standard input already holds something to read, so that a read
// now would not wait; on Windows, false.
bool czeka_na_odczyt()
{
#ifdef _WIN32
    return false;
#else
    pollfd czekaj{STDIN_FILENO, POLLIN, 0};
    return poll(&czekaj, 1, 0) > 0;
#endif
}

} // namespace
