#pragma once
// The caption step on the main window model, with the result layout and the date captions it
// calls: the window opens on no calculation, and Show(id) runs the caption step for the id as a
// switch would.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mainwindow/captions/captionssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/notationsteps.h"
#include "widgets/customcanvas.h"

class CaptionsFixture : public MainWindowFixture {
public:
  WMain& OpenCaptions() {
    WMain& w = Open([](WMainSteps& s) {
      BindCaptionsSteps(s);
      BindNotationSteps(s);
    });
    for (int i = 0; i < 4; ++i)
      w.BevelButtonResult(i).Changed.Add([this, i](platform::Prop p) {
        if (p == CustomCanvas::kRepaint) ++redraws[i];
      });
    return w;
  }
  void Show(std::int32_t id) {
    w().values->Calculation = id;
    w().ChangeLabels();
  }
  std::string Label(int i) { return w().LabelInput(i).Text(); }
  std::string Caption(int i) { return w().BevelButtonResult(i).Caption(); }
  std::array<std::string, 6> Labels() {
    std::array<std::string, 6> texts;
    for (int i = 0; i < 6; ++i) texts[i] = Label(i);
    return texts;
  }
  std::array<std::string, 4> Captions() {
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i) texts[i] = Caption(i);
    return texts;
  }
  // Marks every label and caption, so that a test sees which ones a step wrote.
  void MarkAll() {
    for (int i = 0; i < 6; ++i) w().LabelInput(i).SetText("old " + std::to_string(i));
    for (int i = 0; i < 4; ++i) w().BevelButtonResult(i).SetCaption("old " + std::to_string(i));
  }
  bool Details() { return w().HasSchedule; }

  std::array<int, 4> redraws{};
};
