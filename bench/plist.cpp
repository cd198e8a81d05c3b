// Reading and writing a property list of about 1 MB, the size of the largest lists the program
// reads at every start. Target: under 50 ms each way. Loading is linear in the size of the
// file, whatever its layout: one long array of 35,000 integers (1 MB) loads in under 50 ms, one
// element per line or all on one line, and four times the elements take at most five times as
// long. A list nested 100,000 deep is refused within 50 ms, and a small binary list of shared
// references in milliseconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "plist/bplist.h"
#include "plist/plist.h"
#include "plist/plistlines.h"
#include "testpaths.h"

namespace fs = std::filesystem;

namespace {

// A folder holding a 1 MB list: records of currencies, inputs and texts, as the program writes.
struct Sample {
  Sample() {
    std::string pattern = (fs::temp_directory_path() / "corvex-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    file = folder / "Large.plist";
    plist p(file);
    p.root.AddArray("Records");
    plistDict& records = p.root.child("Records");
    for (int i = 0; records.count() < 2100; ++i) {
      records.AppendDict();
      plistDict& r = *records.index(records.indexOf);
      r.SetString("Name", "Record " + std::to_string(i) + " & <more>");
      r.SetInteger("Index", i);
      r.SetReal("Value", i * 1.0625 + 0.3);
      r.SetBoolean("Valid", i % 2 == 0);
      r.SetDate("When", {2000 + i % 20, 1 + i % 12, 1 + i % 28, i % 24, i % 60, i % 60});
      r.SetString("Notes", "first line\rsecond line of the notes of this record");
      r.child("Window").SetInteger("Left", i % 800);
      r.child("Window").SetInteger("Top", i % 600);
    }
    p.Save();
    bytes = fs::file_size(file);
  }
  ~Sample() { fs::remove_all(folder); }
  fs::path folder, file;
  std::uintmax_t bytes = 0;
};

Sample& TheSample() {
  static Sample sample;
  return sample;
}

void BM_LoadFile(benchmark::State& state) {
  Sample& s = TheSample();
  for (auto _ : state) {
    plist p(s.file);
    benchmark::DoNotOptimize(p.root.count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

void BM_SaveFile(benchmark::State& state) {
  Sample& s = TheSample();
  plist p(s.file);
  for (auto _ : state) p.Save();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

void BM_WriteText(benchmark::State& state) {
  Sample& s = TheSample();
  plist p(s.file);
  for (auto _ : state) {
    PlistLineWriter out;
    p.root.Write(out, 1);
    benchmark::DoNotOptimize(out.Text().size());
  }
}
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);

void BM_BinaryBothWays(benchmark::State& state) {
  Sample& s = TheSample();
  plist p(s.file);
  PlistLineWriter out;
  for (const auto& line : p.Headers()) out.WriteLine(line);
  p.root.Write(out, 1);
  out.WriteLine("</dict>");
  out.WriteLine("</plist>");
  std::string binary, xml, reason;
  for (auto _ : state) {
    bplist::FromXml(out.Text(), binary, reason);
    bplist::ToXml(binary, xml, reason);
  }
}
BENCHMARK(BM_BinaryBothWays)->Unit(benchmark::kMillisecond);

// A list whose root holds one array of n integers, as a list of many records reads.
struct LongArray {
  explicit LongArray(int n) {
    std::string pattern = (fs::temp_directory_path() / "corvex-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    file = folder / "Array.plist";
    plist p(file);
    p.root.AddArray("Values");
    plistDict& values = p.root.child("Values");
    for (int i = 0; i < n; ++i) values.AppendInteger(1000000 + i);
    p.Save();
    bytes = fs::file_size(file);
  }
  ~LongArray() { fs::remove_all(folder); }
  fs::path folder, file;
  std::uintmax_t bytes = 0;
};

void BM_LoadLongArray(benchmark::State& state) {
  LongArray sample(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    plist p(sample.file);
    benchmark::DoNotOptimize(p.root.count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes));
  state.counters["file_bytes"] = static_cast<double>(sample.bytes);
}
BENCHMARK(BM_LoadLongArray)->Arg(35000)->Arg(70000)->Arg(105000)->Arg(140000)->Unit(benchmark::kMillisecond);

// The same lists written all on one line, as other tools may write them: the layout costs
// nothing.
void BM_LoadLongArrayOnOneLine(benchmark::State& state) {
  LongArray sample(static_cast<int>(state.range(0)));
  std::ifstream in(sample.file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::string oneLine;
  oneLine.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\t') continue;
    oneLine += text[i];
  }
  std::ofstream(sample.file, std::ios::binary | std::ios::trunc) << oneLine;
  for (auto _ : state) {
    plist p(sample.file);
    if (p.error) state.SkipWithError(p.errorMessage.c_str());
    benchmark::DoNotOptimize(p.root.count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * oneLine.size()));
  state.counters["file_bytes"] = static_cast<double>(oneLine.size());
}
BENCHMARK(BM_LoadLongArrayOnOneLine)->Arg(35000)->Arg(140000)->Unit(benchmark::kMillisecond);

// A list of arrays nested n deep (100,000 deep is 1.5 MB) is refused as soon as it passes the
// deepest nesting read, whatever its depth: well under the time of loading the 1 MB list.
void BM_RefuseDeepNesting(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "corvex-bench-XXXXXX").string();
  const fs::path folder = ::mkdtemp(pattern.data());
  const fs::path file = folder / "Deep.plist";
  const auto depth = static_cast<size_t>(state.range(0));
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>a</key>\n";
  for (size_t i = 0; i < depth; ++i) text += "<array>\n";
  for (size_t i = 0; i < depth; ++i) text += "</array>\n";
  text += "</dict>\n</plist>\n";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  for (auto _ : state) {
    plist p(file);
    if (!p.Unreadable()) state.SkipWithError("a list nested too deep was read");
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  fs::remove_all(folder);
}
BENCHMARK(BM_RefuseDeepNesting)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RefuseSharedReferences(benchmark::State& state) {
  std::ifstream in(fs::path(CORVEX_SOURCE_DIR) / "fuzz/corpus/bplist/shared_references.bplist", std::ios::binary);
  const std::string binary((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string xml, reason;
  for (auto _ : state) {
    if (bplist::ToXml(binary, xml, reason)) state.SkipWithError("a list of shared references was converted");
  }
}
BENCHMARK(BM_RefuseSharedReferences)->Unit(benchmark::kMillisecond);

}  // namespace
