// Starts programs in turn, many times, each with the environment emptied to
// HOME (a fresh folder), PATH, LANG=C.UTF-8, DISPLAY and XDG_RUNTIME_DIR (and
// XAUTHORITY where the server asks for it), and prints how long each took
// from its spawn to the first pixel it painted on the X server, and its peak
// resident memory up to then, both also as a ratio to the first program, the
// reference. The first pixel is seen from outside, as a DAMAGE event on the
// root window of a display no window manager draws on, so that any program
// can be measured, the desktop's other calculators too; the program is then
// killed, so that nothing after its first frame counts.
//
//   misura_avvio [--starts N, default 30] <reference program> <program>...

#include "istantens.h"

#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

struct Avvio {
    double millisecondi; // spawn to first pixel
    double mebibyte; // peak RSS of the child up to then
};

[[noreturn]] void fallisci(const std::string& cosa)
{
    std::fprintf(stderr, "misura_avvio: %s\n", cosa.c_str());
    std::exit(1);
}

std::string ambiente(const char* nome)
{
    const char* valore = std::getenv(nome);
    return valore != nullptr ? valore : "";
}

// The X server, watched for the first pixel any client paints.
class Schermo {
public:
    Schermo()
        : connessione(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connessione) != 0) {
            fallisci("cannot connect to the X display (is DISPLAY set?)");
        }
        const xcb_query_extension_reply_t* danno = xcb_get_extension_data(connessione, &xcb_damage_id);
        if (danno == nullptr || danno->present == 0) {
            fallisci("the X server has no DAMAGE extension");
        }
        eventodanno = danno->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(connessione,
            xcb_damage_query_version(connessione, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
        radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
        // Drawing in any window that is not redirected draws on the screen,
        // which the root's damage covers.
        const xcb_damage_damage_t d = xcb_generate_id(connessione);
        xcb_damage_create(connessione, d, radice, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        registro = d;
        finestreiniziali = finestre();
    }
    ~Schermo()
    {
        xcb_disconnect(connessione);
    }
    Schermo(const Schermo&) = delete;
    Schermo& operator=(const Schermo&) = delete;

    // Waits until the windows of the last program are gone, then forgets
    // what has been painted so far (the root repainted where they were).
    void quiete()
    {
        for (int i = 0; i < 5000 && finestre() > finestreiniziali; ++i) {
            usleep(1000);
        }
        xcb_damage_subtract(connessione, registro, XCB_NONE, XCB_NONE);
        std::free(xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr));
        while (xcb_generic_event_t* evento = xcb_poll_for_event(connessione)) {
            std::free(evento);
        }
    }

    // The moment the server reports the first pixel painted since quiete(),
    // or -1 after `attesa` milliseconds.
    std::int64_t primopixel(int attesa)
    {
        const std::int64_t fine = quorvin::prova::istantens() + std::int64_t{attesa} * 1'000'000;
        for (;;) {
            while (xcb_generic_event_t* evento = xcb_poll_for_event(connessione)) {
                const bool dipinto = (evento->response_type & 0x7f) == eventodanno;
                std::free(evento);
                if (dipinto) {
                    return quorvin::prova::istantens();
                }
            }
            if (xcb_connection_has_error(connessione) != 0) {
                fallisci("lost the X display");
            }
            const std::int64_t resta = fine - quorvin::prova::istantens();
            if (resta <= 0) {
                return -1;
            }
            pollfd attendi{xcb_get_file_descriptor(connessione), POLLIN, 0};
            poll(&attendi, 1, static_cast<int>(resta / 1'000'000) + 1);
        }
    }

private:
    int finestre()
    {
        xcb_query_tree_reply_t* albero
            = xcb_query_tree_reply(connessione, xcb_query_tree(connessione, radice), nullptr);
        const int n = albero != nullptr ? xcb_query_tree_children_length(albero) : 0;
        std::free(albero);
        return n;
    }

    xcb_connection_t* connessione;
    xcb_window_t radice = XCB_NONE;
    xcb_damage_damage_t registro = XCB_NONE;
    std::uint8_t eventodanno = 0;
    int finestreiniziali = 0;
};

// The environment every program starts with, the same for all.
class Ambiente {
public:
    explicit Ambiente(const std::string& casa)
    {
        for (const char* nome : {"PATH", "DISPLAY", "XDG_RUNTIME_DIR"}) {
            if (ambiente(nome).empty()) {
                fallisci(std::string(nome) + " is not set");
            }
        }
        voci = {"HOME=" + casa, "PATH=" + ambiente("PATH"), "LANG=C.UTF-8", "DISPLAY=" + ambiente("DISPLAY"),
            "XDG_RUNTIME_DIR=" + ambiente("XDG_RUNTIME_DIR")};
        if (!ambiente("XAUTHORITY").empty()) {
            voci.push_back("XAUTHORITY=" + ambiente("XAUTHORITY"));
        }
        for (std::string& voce : voci) {
            puntatori.push_back(voce.data());
        }
        puntatori.push_back(nullptr);
    }
    char** dati()
    {
        return puntatori.data();
    }

private:
    std::vector<std::string> voci;
    std::vector<char*> puntatori;
};

Avvio avvia(Schermo& schermo, Ambiente& vuoto, const char* programma)
{
    schermo.quiete();
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    // The probes report their own frame on stdout, and galculator talks of its
    // settings on stderr; only the server is heard here.
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string nome = programma;
    std::array<char*, 2> argomenti{nome.data(), nullptr};
    pid_t figlio = 0;
    const std::int64_t inizio = quorvin::prova::istantens();
    const int errore = posix_spawnp(&figlio, programma, &azioni, nullptr, argomenti.data(), vuoto.dati());
    posix_spawn_file_actions_destroy(&azioni);
    if (errore != 0) {
        fallisci(std::string("cannot start ") + programma + ": " + std::strerror(errore));
    }
    const std::int64_t pixel = schermo.primopixel(20000);
    kill(figlio, SIGKILL);

    int stato = 0;
    rusage uso{};
    while (wait4(figlio, &stato, 0, &uso) < 0) {
        if (errno != EINTR) {
            fallisci(std::string("wait4: ") + std::strerror(errno));
        }
    }
    if (pixel < 0) {
        fallisci(std::string(programma) + " painted nothing within 20 s");
    }
    // The probes end by themselves at their first frame, the others are killed.
    const bool finito = WIFEXITED(stato) ? WEXITSTATUS(stato) == 0 : WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
    if (!finito) {
        fallisci(std::string(programma) + " failed before its first frame");
    }
    // ru_maxrss is in KiB on Linux.
    return {static_cast<double>(pixel - inizio) / 1e6, static_cast<double>(uso.ru_maxrss) / 1024.0};
}

struct Sintesi {
    double mediana;
    double minimo;
    double media;
};

Sintesi sintesi(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double mediana = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mediana, v.front(), std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(n)};
}

std::string nome(const char* percorso)
{
    const char* barra = std::strrchr(percorso, '/');
    return barra != nullptr ? barra + 1 : percorso;
}

struct Misure {
    std::string nome;
    std::vector<double> tempo;
    std::vector<double> memoria;
};

void tabella(const char* titolo, const std::vector<Misure>& misure, std::vector<double> Misure::*campo)
{
    std::printf("%s\n", titolo);
    std::printf(
        "  %-16s %10s %10s %10s   %s\n", "", "median", "min", "mean", "ratio to the reference (median, min, mean)");
    const Sintesi riferimento = sintesi(misure.front().*campo);
    for (const Misure& m : misure) {
        const Sintesi s = sintesi(m.*campo);
        std::printf("  %-16s %10.2f %10.2f %10.2f   %.3fx %.3fx %.3fx\n", m.nome.c_str(), s.mediana, s.minimo, s.media,
            s.mediana / riferimento.mediana, s.minimo / riferimento.minimo, s.media / riferimento.media);
    }
}

int togli(const char* percorso, const struct stat*, int, FTW*)
{
    return remove(percorso);
}

} // namespace

int main(int argc, char* argv[])
{
    int primo = 1;
    int avvii = 30;
    if (argc > 2 && std::strcmp(argv[1], "--starts") == 0) {
        avvii = std::atoi(argv[2]);
        primo = 3;
    }
    if (argc - primo < 2 || avvii < 1) {
        std::fprintf(stderr, "usage: misura_avvio [--starts N] <reference program> <program>...\n");
        return 2;
    }
    const std::vector<const char*> programmi(argv + primo, argv + argc);
    const std::size_t k = programmi.size();

    std::string casa = "/tmp/misura_avvio.XXXXXX";
    if (mkdtemp(casa.data()) == nullptr) {
        fallisci(std::string("mkdtemp: ") + std::strerror(errno));
    }
    Ambiente vuoto(casa);
    Schermo schermo;

    // Loads the libraries and fonts into the page cache and fills the font
    // cache, so the first counted start is not a cold one.
    constexpr int riscaldamento = 2;
    for (int i = 0; i < riscaldamento; ++i) {
        for (const char* p : programmi) {
            avvia(schermo, vuoto, p);
        }
    }

    std::vector<Misure> misure;
    for (const char* p : programmi) {
        misure.push_back({nome(p), {}, {}});
    }
    for (int i = 0; i < avvii; ++i) {
        // Each round starts one program later, so a drift over the run and the
        // after-effects of the previous start weigh on every program alike.
        for (std::size_t j = 0; j < k; ++j) {
            const std::size_t q = (static_cast<std::size_t>(i) + j) % k;
            const Avvio a = avvia(schermo, vuoto, programmi[q]);
            misure[q].tempo.push_back(a.millisecondi);
            misure[q].memoria.push_back(a.mebibyte);
        }
    }
    nftw(casa.c_str(), togli, 16, FTW_DEPTH | FTW_PHYS);

    std::printf("Start-up, %d starts of each, in turn (after %d warm-up starts of each); reference: %s\n", avvii,
        riscaldamento, misure.front().nome.c_str());
    std::printf("Environment: HOME (a fresh folder), PATH, LANG=C.UTF-8, DISPLAY, XDG_RUNTIME_DIR%s\n",
        ambiente("XAUTHORITY").empty() ? "" : ", XAUTHORITY");
    tabella("Time from spawn to the first pixel on the X server, ms", misure, &Misure::tempo);
    tabella("Peak RSS up to the first pixel, MiB", misure, &Misure::memoria);
    return 0;
}
