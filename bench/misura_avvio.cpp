// Starts programs in turn, many times, and prints how long each took from its
// spawn to its first frame on the X server, and its peak resident memory, both
// also as a ratio to the first program, the reference.
//
//   misura_avvio [--starts N, default 30] <reference probe> <probe>...

#include "istantens.h"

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
#include <numeric>
#include <spawn.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Avvio {
    double millisecondi; // spawn to first frame
    double mebibyte; // peak RSS of the child over its whole life
};

[[noreturn]] void fallisci(const std::string& cosa)
{
    std::fprintf(stderr, "misura_avvio: %s\n", cosa.c_str());
    std::exit(1);
}

Avvio avvia(const char* programma)
{
    int tubo[2];
    if (pipe(tubo) != 0) {
        fallisci(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[1]);

    std::string nome = programma;
    std::array<char*, 2> argomenti{nome.data(), nullptr};
    pid_t figlio = 0;
    const std::int64_t inizio = quorvin::prova::istantens();
    const int errore = posix_spawn(&figlio, programma, &azioni, nullptr, argomenti.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    if (errore != 0) {
        fallisci(std::string("cannot start ") + programma + ": " + std::strerror(errore));
    }

    std::string uscita;
    char blocco[256];
    for (;;) {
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
    while (wait4(figlio, &stato, 0, &uso) < 0) {
        if (errno != EINTR) {
            fallisci(std::string("wait4: ") + std::strerror(errno));
        }
    }
    long long quadro = 0;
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
        std::fprintf(stderr, "usage: misura_avvio [--starts N] <reference probe> <probe>...\n");
        return 2;
    }
    const std::vector<const char*> programmi(argv + primo, argv + argc);
    const std::size_t k = programmi.size();

    // Loads the libraries and fonts into the page cache and fills the font
    // cache, so the first counted start is not a cold one.
    constexpr int riscaldamento = 2;
    for (int i = 0; i < riscaldamento; ++i) {
        for (const char* p : programmi) {
            avvia(p);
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
            const Avvio a = avvia(programmi[q]);
            misure[q].tempo.push_back(a.millisecondi);
            misure[q].memoria.push_back(a.mebibyte);
        }
    }

    std::printf("Start-up, %d starts of each, in turn (after %d warm-up starts of each); reference: %s\n", avvii,
        riscaldamento, misure.front().nome.c_str());
    tabella("Time from spawn to first frame on the X server, ms", misure, &Misure::tempo);
    tabella("Peak RSS up to the first frame, MiB", misure, &Misure::memoria);
    return 0;
}
