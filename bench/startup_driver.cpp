// Starts two programs in turn, many times, and prints how long each took from
// its spawn to its first frame on the X server, and its peak resident memory.
//
//   startup_driver <form1 probe> <bare probe> [starts, default 30]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <numeric>
#include <spawn.h>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It is passed on to the children, which need
// DISPLAY from it.
extern char** environ;

namespace {

// The monotonic clock has one origin for all processes of the machine, so an instant read from it
// in a child can be subtracted from one read here.
std::int64_t monotonicns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

struct Avvio {
    double millisecondi; // spawn to first frame
    double mebibyte; // peak RSS of the child over its whole life
};

[[noreturn]] void fallisci(const std::string& cosa)
{
    std::fprintf(stderr, "startup_driver: %s\n", cosa.c_str());
    std::exit(1);
}

// Runs the program once with its stdout on a pipe, reads until the pipe closes, then reaps the
// child and combines the instant it printed with its resource usage. A start that fails or reports
// no frame ends the whole driver, so the statistics never mix in a partial sample.
Avvio avvia(const char* programma)
{
    int tubo[2];
    if (pipe(tubo) != 0) {
        fallisci(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t azioni;
    // The child carries these out in the order added: the write end has to be copied onto stdout
    // before the original is closed.
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[1]);

    std::string nome = programma;
    std::array<char*, 2> argomenti{nome.data(), nullptr};
    pid_t figlio = 0;
    // Read just before the spawn, so that making the pipe is not counted but loading the program
    // is.
    const std::int64_t inizio = monotonicns();
    const int errore = posix_spawn(&figlio, programma, &azioni, nullptr, argomenti.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    // While the parent holds a write end, the read loop below would never see the end of the
    // output.
    close(tubo[1]);
    // posix_spawn returns its error code instead of setting errno.
    if (errore != 0) {
        fallisci(std::string("cannot start ") + programma + ": " + std::strerror(errore));
    }

    std::string uscita;
    char blocco[256];
    for (;;) {
        // Output may come in pieces, so it is gathered up to end of file; an interrupted read is
        // simply repeated.
        const ssize_t letti = read(tubo[0], blocco, sizeof blocco);
        if (letti > 0) {
            uscita.append(blocco, static_cast<std::size_t>(letti));
        } else if (letti == 0 || errno != EINTR) {
            break;
        }
    }
    close(tubo[0]);

    int stato = 0;
    rusage uso{};
    // wait4 gives the usage of this one child, where RUSAGE_CHILDREN would give the largest peak
    // among all those reaped so far.
    while (wait4(figlio, &stato, 0, &uso) < 0) {
        if (errno != EINTR) {
            fallisci(std::string("wait4: ") + std::strerror(errno));
        }
    }
    long long quadro = 0;
    // The pattern is matched from the start of the output, so anything printed before "firstframe"
    // makes the start count as failed.
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0 || std::sscanf(uscita.c_str(), "firstframe %lld", &quadro) != 1) {
        fallisci(std::string(programma) + " did not report its first frame (is DISPLAY set?)");
    }
    // ru_maxrss is in KiB on Linux.
    return {static_cast<double>(quadro - inizio) / 1e6, static_cast<double>(uso.ru_maxrss) / 1024.0};
}

struct Sintesi {
    double mediana;
    double minimo;
    double media;
};

// Takes a copy because it sorts. The vector must not be empty, which main ensures by asking for at
// least one start. For 4, 9, 5, 6 the median is (5 + 6) / 2 = 5.5.
Sintesi sintesi(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double mediana = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mediana, v.front(), std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(n)};
}

void riga(const char* nome, const Sintesi& s)
{
    std::printf("  %-14s %10.2f %10.2f %10.2f\n", nome, s.mediana, s.minimo, s.media);
}

// Divides the summaries, not the single starts: medians of 120 and 80 print as 1.500x.
void rapporto(const Sintesi& a, const Sintesi& b)
{
    std::printf(
        "  %-14s %9.3fx %9.3fx %9.3fx\n", "ratio", a.mediana / b.mediana, a.minimo / b.minimo, a.media / b.media);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: startup_driver <form1 probe> <bare probe> [starts]\n");
        return 2;
    }
    const char* const form1 = argv[1];
    const char* const bare = argv[2];
    // atoi gives 0 for text that is no number, which the check below refuses.
    const int avvii = argc == 4 ? std::atoi(argv[3]) : 30;
    if (avvii < 1) {
        fallisci("the number of starts must be positive");
    }

    // Loads the libraries and fonts into the page cache and fills the font
    // cache, so the first counted start is not a cold one.
    constexpr int riscaldamento = 2;
    for (int i = 0; i < riscaldamento; ++i) {
        avvia(form1);
        avvia(bare);
    }

    std::vector<double> tempoform1, tempobare, memoriaform1, memoriabare;
    for (int i = 0; i < avvii; ++i) {
        // Form1, bare, bare, Form1, ...: a drift over the run weighs on both alike.
        const bool primoform1 = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            // On odd rounds the roles swap: at i = 1, k = 0 compares true with false, so the bare
            // program goes first.
            const bool isform1 = (k == 0) == primoform1;
            const Avvio a = avvia(isform1 ? form1 : bare);
            (isform1 ? tempoform1 : tempobare).push_back(a.millisecondi);
            (isform1 ? memoriaform1 : memoriabare).push_back(a.mebibyte);
        }
    }

    const Sintesi tf = sintesi(tempoform1), tb = sintesi(tempobare);
    const Sintesi mf = sintesi(memoriaform1), mb = sintesi(memoriabare);
    std::printf("Start-up, %d starts of each, alternating (after %d warm-up starts of each)\n", avvii, riscaldamento);
    std::printf("Time from spawn to first frame on the X server, ms\n");
    std::printf("  %-14s %10s %10s %10s\n", "", "median", "min", "mean");
    riga("Form1", tf);
    riga("bare QWidget", tb);
    rapporto(tf, tb);
    std::printf("Peak RSS, MiB\n");
    std::printf("  %-14s %10s %10s %10s\n", "", "median", "min", "mean");
    riga("Form1", mf);
    riga("bare QWidget", mb);
    rapporto(mf, mb);
    return 0;
}
