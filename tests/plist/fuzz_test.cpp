// Damaged and random input for the XML reader and the binary converter: every case must end,
// without a crash, in a tree or an error. The generator is seeded, so a failure repeats.
#include <gtest/gtest.h>

#include <random>

#include "plist/bplist.h"
#include "plisttest.h"
#include "testpaths.h"

using namespace plisttest;

namespace {

const fs::path kData = fs::path(CORVEX_TEST_DATA_DIR) / "plist";

// Reads text as a file would be read, and writes the tree back.
void ReadAndWrite(const std::string& text) {
  PlistLineReader in(text);
  std::vector<std::string> headers;
  plistDict root;
  if (ReadHeaderLines(in, headers) == PlistRootLine::Dict) root.Load(&in, "root", false, nullptr, nullptr, true);
  PlistLineWriter out;
  root.Write(out, 1);
}

std::string Mutate(std::string s, std::mt19937& rng) {
  std::uniform_int_distribution<int> byte(0, 255);
  const int edits = 1 + static_cast<int>(rng() % 8);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    const size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0: s[at] = static_cast<char>(byte(rng)); break;
      case 1: s.erase(at, 1 + rng() % 16); break;
      case 2: s.insert(at, 1, "<>/&\n\t"[rng() % 6]); break;
      case 3: s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 32)); break;
    }
  }
  return s;
}

TEST(FuzzTest, XmlReaderOnTruncatedMutatedAndRandomText) {
  const std::string xml = ReadAll(kData / "standard.xml.plist");
  std::mt19937 rng(20260101);
  for (size_t cut = 0; cut <= xml.size(); cut += 7) ReadAndWrite(xml.substr(0, cut));
  for (int i = 0; i < 3000; ++i) ReadAndWrite(Mutate(xml, rng));
  const std::string alphabet = "<>/&;#x\n\r\t keydictarraystringintegerrealtruefalsedata!-";
  for (int i = 0; i < 2000; ++i) {
    std::string text = "<dict>\n";
    const size_t n = rng() % 400;
    for (size_t k = 0; k < n; ++k) text += alphabet[rng() % alphabet.size()];
    ReadAndWrite(text);
  }
  SUCCEED();
}

TEST(FuzzTest, BinaryConverterOnTruncatedMutatedAndRandomData) {
  const std::string binary = ReadAll(kData / "standard.binary.plist");
  std::string ours, reason, out;
  ASSERT_TRUE(bplist::FromXml(ReadAll(kData / "standard.xml.plist"), ours, reason)) << reason;
  std::mt19937 rng(4711);
  int converted = 0;
  for (const std::string& seed : {binary, ours}) {
    for (size_t cut = 0; cut <= seed.size(); ++cut) converted += bplist::ToXml(seed.substr(0, cut), out, reason);
    for (int i = 0; i < 5000; ++i) {
      if (bplist::ToXml(Mutate(seed, rng), out, reason)) {
        ++converted;
        ReadAndWrite(out);
        std::string again;
        bplist::FromXml(out, again, reason);
      }
    }
  }
  for (int i = 0; i < 2000; ++i) {
    std::string data = "bplist00";
    const size_t n = rng() % 300;
    for (size_t k = 0; k < n; ++k) data += static_cast<char>(rng() & 0xFF);
    converted += bplist::ToXml(data, out, reason);
  }
  EXPECT_GT(converted, 0) << "some mutations leave a valid list";
}

// A list whose objects name each other over and over (every array holds the next one twice)
// would grow without bound when written out; a list that holds itself would never end.
TEST(FuzzTest, SharedAndCyclicReferencesEnd) {
  auto build = [](int levels, bool cycle) {
    std::string d = "bplist00";
    std::vector<size_t> offsets;
    for (int i = 0; i < levels; ++i) {
      offsets.push_back(d.size());
      const int next = cycle ? 0 : i + 1;
      if (i == levels - 1 && !cycle) {
        d += '\x10';
        d += '\x01';
      } else {
        d += '\xA2';
        d += static_cast<char>(next);
        d += static_cast<char>(next);
      }
    }
    const size_t table = d.size();
    for (size_t o : offsets) d += static_cast<char>(o);
    d.append(6, '\0');
    d += '\x01';
    d += '\x01';
    for (uint64_t v : {static_cast<uint64_t>(levels), uint64_t{0}, static_cast<uint64_t>(table)})
      for (int b = 7; b >= 0; --b) d += static_cast<char>((v >> (8 * b)) & 0xFF);
    return d;
  };
  std::string out, reason;
  EXPECT_FALSE(bplist::ToXml(build(60, false), out, reason));
  EXPECT_EQ(reason, "property list too large");
  EXPECT_FALSE(bplist::ToXml(build(3, true), out, reason));
  EXPECT_EQ(reason, "object refers to itself");
}

}  // namespace
