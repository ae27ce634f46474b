// Figures only: how long the whole analysis of a network takes without Qt,
// its writings (text, JSON, table, each plot, the sweep's CSV, and all that
// the page's module gives for one change), its exports, and the two number
// writers they spend most of it in.

#include "analizza.h"
#include "csvspazzata.h"
#include "graficoanalisi.h"
#include "graficoperdita.h"
#include "graficosmith.h"
#include "jsonanalisi.h"
#include "jsonpagina.h"
#include "scrivibreve.h"
#include "scrivicifre.h"
#include "scrivisvg.h"
#include "spazzatarete.h"
#include "spiceanalisi.h"
#include "testicampi.h"
#include "testoanalisi.h"
#include "touchstoneanalisi.h"
#include "vistegrafici.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace quorvin::prova {

namespace {

// Bands of every kind: both edges, down to 0, no upper end, none at all.
const std::vector<TestiCampi> reti = {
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
        for (const TestiCampi& c : reti) {
            EsitoAnalisi e = analizza(c.f, c.RL, c.Rs, opzioni);
            benchmark::DoNotOptimize(e);
        }
    }
    stato.SetItemsProcessed(stato.iterations() * static_cast<std::int64_t>(reti.size()));
    stato.counters["us_per_analysis"]
        = benchmark::Counter(static_cast<double>(stato.iterations()) * static_cast<double>(reti.size()),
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

// What the JSON works out before it writes (Zi and Γ of the exports' two
// networks for each form), so that its writing alone is Json less this.
void SpazzateJson(benchmark::State& stato)
{
    for (auto _ : stato) {
        for (const Forma forma : {passabasso, passaalto}) {
            for (const Valori valori : {Valori::ideali, Valori::normalizzati}) {
                benchmark::DoNotOptimize(spazzatarete(esempio(), forma, valori));
            }
        }
    }
}
BENCHMARK(SpazzateJson)->Unit(benchmark::kMicrosecond);

void Svg(benchmark::State& stato)
{
    for (auto _ : stato) {
        // Times building the chart as well as writing it out.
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

void Smith(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(scrivisvg(graficosmith(esempio())));
    }
}
BENCHMARK(Smith)->Unit(benchmark::kMicrosecond);

void Perdita(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(scrivisvg(graficoperdita(esempio())));
    }
}
BENCHMARK(Perdita)->Unit(benchmark::kMicrosecond);

void Csv(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(csvspazzata(esempio()));
    }
}
BENCHMARK(Csv)->Unit(benchmark::kMicrosecond);

// What the page's module does for one change of a field or an option, 401
// points: the analysis, the status line, table and files, each plot and the
// text (the sweep's CSV only when it is saved: Csv).
void Pagina(benchmark::State& stato)
{
    const TestiOpzioni opzioni{"E12", "5", "100", "401"};
    for (auto _ : stato) {
        const EsitoAnalisi e = analizza("14.2", "50", "300", opzioni);
        benchmark::DoNotOptimize(jsonpagina(*e.analisi, ","));
        for (const DescrizioneVista& v : vistegrafici) {
            benchmark::DoNotOptimize(scrivisvg(v.disegna(*e.analisi, v.larghezza)));
        }
        benchmark::DoNotOptimize(testoanalisi(*e.analisi, ","));
    }
}
BENCHMARK(Pagina)->Unit(benchmark::kMicrosecond);
// Each form's two files of the analysed network: its S-parameters over the
// sweep, written, and the netlist.
void Touchstone(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(touchstoneanalisi(esempio(), passabasso));
    }
}
BENCHMARK(Touchstone)->Unit(benchmark::kMicrosecond);

void Spice(benchmark::State& stato)
{
    for (auto _ : stato) {
        benchmark::DoNotOptimize(spiceanalisi(esempio(), passabasso));
    }
}
BENCHMARK(Spice)->Unit(benchmark::kMicrosecond);

// Numbers as an analysis has them: every digit of a double, from 10^-3 to
// 10^4, either sign.
const std::vector<double> numeri = [] {
    std::vector<double> v;
    for (int k = 0; k < 1000; ++k) {
        v.push_back((k % 3 == 0 ? -1 : 1) * 1.2345678901234567 * std::pow(10.0, -3 + 7.0 * k / 1000));
    }
    return v;
}();

void ScriviBreve(benchmark::State& stato)
{
    std::size_t k = 0;
    char testo[32];
    for (auto _ : stato) {
        const double x = numeri[k];
        k = k + 1 == numeri.size() ? 0 : k + 1;
        benchmark::DoNotOptimize(scrivibreve(testo, x));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScriviBreve);

void ScriviCifre(benchmark::State& stato)
{
    std::size_t k = 0;
    for (auto _ : stato) {
        const double x = numeri[k];
        k = k + 1 == numeri.size() ? 0 : k + 1;
        std::string testo = scrivicifre(x, 5, ",");
        benchmark::DoNotOptimize(testo);
    }
}
BENCHMARK(ScriviCifre);

} // namespace

} // namespace quorvin::prova
