// Reading a localization table of 10,000 rows (CODE, CONTENT with quoted commas and <br>, NOTE)
// with CSVReader's linear scan, side by side with the same read split by std::regex with the
// reader's own expressions. The two tables are checked equal before timing. Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "base/Culture.h"
#include "localization/CSVReader.h"
#include "tests/localization/RegexSplit.h"

namespace {

using Vesk::Helper::CSVObject;
using Vesk::Helper::CSVReader;

constexpr int kRows = 10000;

std::string Table() {
    std::string text = "CODE,CONTENT,NOTE\r\n";
    for (int i = 0; i < kRows; ++i) {
        const std::string number = std::to_string(i);
        text += "TEXT_" + number + ",\"Level " + number + ", the \"\"radar\"\" phase<br>Tap the blips\",";
        text += i % 3 == 0 ? number : "note " + number;
        text += "\r\n";
    }
    return text;
}

const std::string& SharedTable() {
    static const std::string table = [] {
        std::string text = Table();
        if (CSVReader::Read(text).Dict() != Vesk::Helper::Testing::RegexRead(text).Dict()) {
            std::cerr << "the linear scan and the regular expressions read the table differently\n";
            std::abort();
        }
        return text;
    }();
    return table;
}

void LinearScan(benchmark::State& state) {
    const Base::ScopedCulture invariant(Base::Culture::Invariant());
    const std::string& text = SharedTable();
    for (auto _ : state) {
        CSVObject table = CSVReader::Read(text);
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void RegexSplit(benchmark::State& state) {
    const Base::ScopedCulture invariant(Base::Culture::Invariant());
    const std::string& text = SharedTable();
    for (auto _ : state) {
        CSVObject table = Vesk::Helper::Testing::RegexRead(text);
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(LinearScan)->Unit(benchmark::kMillisecond);
BENCHMARK(RegexSplit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
