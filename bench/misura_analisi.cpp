// Figures only: how long the whole analysis of a network takes without Qt,
// and its three writings.

#include "analizza.h"
#include "graficoanalisi.h"
#include "jsonanalisi.h"
#include "scrivisvg.h"
#include "testoanalisi.h"

#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace quorvin::prova {

namespace {

struct Campi {
    std::string_view f;
    std::string_view RL;
    std::string_view Rs;
};

// Bands of every kind: both edges, down to 0, no upper end, none at all.
const std::vector<Campi> reti = {
    {"1", "100", "50"},
    {"14.2", "50", "300"},
    {"7.1", "50", "50"},
    {"0.001", "1000", "0.001"},
    {"145.8", "12.5", "75"},
};

void Analizza(benchmark::State& stato)
{
    const TestiOpzioni opzioni{"E12", "5", "100", "401"};
    for (auto _ : stato) {
        for (const Campi& c : reti) {
            EsitoAnalisi e = analizza(c.f, c.RL, c.Rs, opzioni);
            benchmark::DoNotOptimize(e);
        }
    }
    stato.SetItemsProcessed(stato.iterations() * static_cast<std::int64_t>(reti.size()));
    stato.counters["us_per_analysis"] = benchmark::Counter(static_cast<double>(stato.iterations() * reti.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(Analizza)->Unit(benchmark::kMicrosecond);

void AnalisiRete(benchmark::State& stato)
{
    const OpzioniAnalisi opzioni{Serie::E12, 5, 100, static_cast<int>(stato.range(0)), 100, 1000};
    const ProgettoPi progetto = progettorete(14.2, 50, 300);
    for (auto _ : stato) {
        Analisi a = analizzarete(14.2, 50, 300, progetto, opzioni);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(AnalisiRete)->Arg(401)->Arg(2)->Unit(benchmark::kMicrosecond);

const Analisi& esempio()
{
    static const Analisi a = *analizza("14.2", "50", "300", {"E12", "5", "100", "401"}).analisi;
    return a;
}

void Json(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(jsonanalisi(esempio()));
    }
}
BENCHMARK(Json)->Unit(benchmark::kMicrosecond);

void Svg(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(scrivisvg(graficoanalisi(esempio())));
    }
}
BENCHMARK(Svg)->Unit(benchmark::kMicrosecond);

void Testo(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(testoanalisi(esempio(), ","));
    }
}
BENCHMARK(Testo)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace quorvin::prova
