// Figures only: how long one "Calcola" and its text rules take, without Qt.

#include "calcola.h"
#include "leggi.h"
#include "scrivirisultato.h"
#include "testicampi.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace quorvin::prova {

namespace {

// A long text that passes the checks: many digits, one point, an exponent.
const std::string lungo = std::string(200, '7') + "." + std::string(200, '3') + "E-190";
const std::string lunghissimo = std::string(4000, '1');

// What users type, good and bad, in roughly equal measure.
const std::vector<TestiCampi> misti = {
    {"1", "100", "50"},
    {"14.2", "50", "300"},
    {"1", "50", "50"}, // RL = Rs
    {"1", "50", "5E1"}, // RL = Rs as numbers
    {"-1", "100", "50"},
    {"1", "-100", "-50"},
    {"1", "-100", "50"}, // opposite signs
    {"", "100", "50"}, // refused: empty
    {"0", "100", "50"}, // refused: zero
    {"1", "1O0", "50"}, // refused: a letter
    {"1.5.7", "2-3", "7e"},
    {".5", "5.", "1E-5"},
    {"1E400", "100", "50"}, // out of range
    {"1E-400", "100", "50"},
    {"2.5e3", "75", "1e-3"},
    {lungo, "100", "50"},
    {"1", lunghissimo, "50"},
    {"145.8", "12.5e2", "0.0000000000000000000000000000000000000001e40"},
};

void CalcolaValoriIniziali(benchmark::State& stato)
{
    for (auto _ : stato) {
        std::string_view f = "1";
        std::string_view RL = "100";
        std::string_view Rs = "50";
        // Hide the inputs from the optimiser so nothing is folded at compile time.
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(RL);
        benchmark::DoNotOptimize(Rs);
        auto esito = calcola(f, RL, Rs, ".");
        benchmark::DoNotOptimize(esito);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CalcolaValoriIniziali);

void CalcolaMisti(benchmark::State& stato)
{
    std::size_t k = 0;
    for (auto _ : stato) {
        const TestiCampi& c = misti[k];
        k = k + 1 == misti.size() ? 0 : k + 1;
        auto esito = calcola(c.f, c.RL, c.Rs, ",");
        benchmark::DoNotOptimize(esito);
        benchmark::ClobberMemory();
    }
    stato.SetItemsProcessed(stato.iterations());
}
BENCHMARK(CalcolaMisti);

// One benchmark per row, to see which kinds of input cost.
void CalcolaRiga(benchmark::State& stato)
{
    const TestiCampi& c = misti[static_cast<std::size_t>(stato.range(0))];
    for (auto _ : stato) {
        std::string_view f = c.f;
        benchmark::DoNotOptimize(f);
        auto esito = calcola(f, c.RL, c.Rs, ".");
        benchmark::DoNotOptimize(esito);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CalcolaRiga)->DenseRange(0, 17);

std::vector<double> valoririsultato()
{
    std::vector<double> v = {
        11.253953950494365,
        2250.790790098873,
        50,
        -70.71067811865474,
        0.001,
        0,
        -0.0,
        999.995, // near a carry into a new digit
        999.996,
        1.00005, // ties and near-ties at the sixth digit
        12.3455,
        0.5,
        123456789.0,
        1e300,
        -1e-300,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), // subnormals
        4.9406564584124654e-320,
        -2.2250738585072e-310,
        1.5e-17,
        -3.5527136788005e-15,
    };
    // A smooth spread over the whole range, so no value is favoured.
    for (int e = -320; e <= 308; e += 7) {
        v.push_back(1.2345678901234 * std::pow(10.0, e));
    }
    return v;
}

const std::vector<double> valori = valoririsultato();

void ScriviRisultato(benchmark::State& stato)
{
    std::size_t k = 0;
    for (auto _ : stato) {
        double x = valori[k];
        k = k + 1 == valori.size() ? 0 : k + 1;
        benchmark::DoNotOptimize(x);
        auto testo = scrivirisultato(x, ",");
        benchmark::DoNotOptimize(testo);
        benchmark::ClobberMemory();
    }
    stato.SetItemsProcessed(stato.iterations());
}
BENCHMARK(ScriviRisultato);

void ScriviRisultatoSpareggio(benchmark::State& stato)
{
    for (auto _ : stato) {
        double x = 12.3455;
        benchmark::DoNotOptimize(x);
        auto testo = scrivirisultato(x, ".");
        benchmark::DoNotOptimize(testo);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScriviRisultatoSpareggio);

void ScriviRisultatoSubnormale(benchmark::State& stato)
{
    for (auto _ : stato) {
        double x = 4.9406564584124654e-320;
        benchmark::DoNotOptimize(x);
        auto testo = scrivirisultato(x, ".");
        benchmark::DoNotOptimize(testo);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScriviRisultatoSubnormale);

const std::vector<std::string_view> testi = {
    "1",
    "100",
    "50",
    ".",
    "-",
    "1.23",
    "1E-5",
    "5E3",
    "1.5.7",
    "2-3",
    "7e",
    "7e-",
    ".5",
    "5.",
    "-0.000001e-3",
    "1E400",
    "1E-400",
    "123456789012345678901234567890",
    "0.1234567890123456789e-300",
    lungo,
    lunghissimo,
};

void Leggi(benchmark::State& stato)
{
    std::size_t k = 0;
    for (auto _ : stato) {
        std::string_view t = testi[k];
        k = k + 1 == testi.size() ? 0 : k + 1;
        benchmark::DoNotOptimize(t);
        auto lettura = leggi(t);
        benchmark::DoNotOptimize(lettura);
    }
    stato.SetItemsProcessed(stato.iterations());
}
BENCHMARK(Leggi);

void LeggiBreve(benchmark::State& stato)
{
    for (auto _ : stato) {
        std::string_view t = "100";
        benchmark::DoNotOptimize(t);
        auto lettura = leggi(t);
        benchmark::DoNotOptimize(lettura);
    }
}
BENCHMARK(LeggiBreve);

} // namespace

} // namespace quorvin::prova
