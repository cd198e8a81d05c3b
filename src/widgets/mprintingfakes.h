#pragma once
// A recording surface for printouts and a fake printing system, for tests: the layout of a
// printout can be checked without a printer, sheet by sheet.
#include <functional>
#include <string>
#include <vector>

#include "widgets/mprinting.h"

namespace MPrinting {

// Records what is drawn, on which sheet. Text is measured as half the text size per character.
class RecordingGraphics : public Graphics {
public:
  struct Text {
    int sheet;
    std::string text;
    std::int32_t x, y, size;
    bool bold;
  };
  struct Line {
    int sheet;
    std::int32_t x1, y1, x2, y2, pen;
  };
  void SetTextFont(const std::string& name) override { font = name; }
  void SetTextSize(std::int32_t pixels) override { size = pixels; }
  void SetBold(bool b) override { bold = b; }
  std::int32_t StringWidth(const std::string& text) override {
    return static_cast<std::int32_t>(text.size()) * size / 2;
  }
  void DrawString(const std::string& text, std::int32_t x, std::int32_t y) override {
    texts.push_back({sheet, text, x, y, size, bold});
  }
  void SetPenHeight(std::int32_t pixels) override { pen = pixels; }
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    lines.push_back({sheet, x1, y1, x2, y2, pen});
  }
  void NextPage() override { ++sheet; }

  int sheet = 1;
  std::string font;
  std::int32_t size = 12;
  bool bold = false;
  std::int32_t pen = 1;
  std::vector<Text> texts;
  std::vector<Line> lines;
};

// Answers the dialogs as the test says and hands out a recording surface for each job; what a
// job drew is kept in printed when the job ends.
class FakePrintingSystem : public PrintingSystem {
  class JobGraphics : public RecordingGraphics {
  public:
    explicit JobGraphics(FakePrintingSystem& owner) : owner_(owner) {}
    ~JobGraphics() override {
      if (owner_.live == this) owner_.live = nullptr;
      owner_.printed.push_back(*this);
    }
    void RunSteps(std::function<bool(Progress&)> step) override {
      if (owner_.stepwise)
        owner_.steps = std::move(step);
      else
        RecordingGraphics::RunSteps(std::move(step));
    }

  private:
    FakePrintingSystem& owner_;
  };

public:
  FakePrintingSystem() { InstallPrintingSystem(this); }
  ~FakePrintingSystem() override {
    // A job left in steps ends while its record still has a place.
    steps = nullptr;
    InstallPrintingSystem(nullptr);
  }
  bool PageSetupDialog(PrinterSetup& setup) override {
    seenSetups.push_back(setup);
    if (!confirmPageSetup) return false;
    setup = chosen;
    return true;
  }
  std::unique_ptr<Graphics> OpenPrinterDialog(const PrinterSetup&) override {
    ++printDialogs;
    if (!confirmPrint) return nullptr;
    auto g = std::make_unique<JobGraphics>(*this);
    g->FirstPage = firstPage;
    g->LastPage = lastPage;
    g->Copies = copies;
    live = g.get();
    return g;
  }
  PrinterSetup SetupFromString(const std::string& setupString) override {
    PrinterSetup s = chosen;
    s.setupString = setupString;
    return s;
  }

  bool confirmPageSetup = true;
  bool confirmPrint = true;
  PrinterSetup chosen{"letter portrait", 300, 300, 2400, 3300};
  std::int32_t firstPage = 1, lastPage = 9999, copies = 1;
  // A job that prints in steps (Graphics::RunSteps) leaves them in steps, for the test to run
  // one at a time as a printer's event loop would; letting them go ends the job.
  bool stepwise = false;
  std::function<bool(Graphics::Progress&)> steps;
  // The surface of the job under way.
  RecordingGraphics* live = nullptr;
  std::vector<PrinterSetup> seenSetups;
  int printDialogs = 0;
  std::vector<RecordingGraphics> printed;
};

}  // namespace MPrinting
