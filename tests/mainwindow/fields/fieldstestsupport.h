#pragma once
// What the tests of the per-calculation fields share: the window with the fields and rules
// folders bound, typing a text into a number field as the user would (the field checks it and
// the window's text-change handler runs), and a snapshot of every field's properties.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/fields/fieldssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/rules/rulessteps.h"

enum { kPercent = 0, kAmount = 1, kCount = 2 };

struct FieldsFixture : MainWindowFixture {
  // The window with this folder's steps and those of the rules folder; the others keep their
  // placeholders.
  WMain& OpenFields(const WMain::Binder& more = {}) {
    return Open([more](WMainSteps& s) {
      BindFieldsSteps(s);
      BindRulesSteps(s);
      if (more) more(s);
    });
  }
  // Writes the text into the field, which checks it and raises the window's TextChange.
  static bool Accepts(OTEditNumberField& field, const std::string& text) {
    field.SetText(text);
    return field.IsValid;
  }
};

// Hides the details list, the option pop-ups and the details triangle, which Tab reaches too, so
// that a walk stays among the inputs.
inline void HideAllButInputs(WMain& w) {
  w.DetailField.SetVisible(false);
  for (const auto& c : w.Controls())
    if (c->FocusFromKeysOnly()) c->SetVisible(false);
}

// Where Tab leads from `from`, `steps` times, among the inputs: "FieldInput(0)", "FieldDate(1)" ...
inline std::vector<std::string> TabWalk(WMain& w, platform::Control& from, int steps) {
  HideAllButInputs(w);
  w.SetFocus(&from);
  std::vector<std::string> walked;
  auto name = [](const platform::Control* c) {
    return c ? c->Name() + "(" + std::to_string(c->Index()) + ")" : std::string("nothing");
  };
  walked.push_back(name(w.Focus()));
  for (int i = 0; i < steps; ++i) {
    w.FocusNext();
    walked.push_back(name(w.Focus()));
  }
  return walked;
}

// A field's limits and a range, written alike for comparing: "0.010000 to 100.000000".
inline std::string Limits(const OTEditNumberField& f) {
  return std::to_string(f.Minimum) + " to " + std::to_string(f.Maximum);
}
inline std::string Range(double minimum, double maximum) {
  return std::to_string(minimum) + " to " + std::to_string(maximum);
}

// The properties of a number field that the field steps set.
struct NumberFieldState {
  bool visible = false;
  bool integer = false;
  double minimum = 0;
  double maximum = 0;
  std::int32_t type = 0;
  int tabIndex = 0;
  int top = 0;
  std::string text;
  bool operator==(const NumberFieldState&) const = default;
};

inline NumberFieldState StateOf(const OTEditNumberField& f) {
  return {f.Visible(), f.IsInteger, f.Minimum, f.Maximum, f.Type, f.TabIndex(), f.Top(), f.Text()};
}

inline std::string Describe(const NumberFieldState& s) {
  return std::string(s.visible ? "shown" : "hidden") + (s.integer ? " integer " : " real ") +
         std::to_string(s.minimum) + " to " + std::to_string(s.maximum) + " kind " + std::to_string(s.type) + " tab " +
         std::to_string(s.tabIndex) + " top " + std::to_string(s.top) + " text \"" + s.text + "\"";
}

// Every number field's state plus the date fields' visibility, top and tab index.
inline std::string Snapshot(WMain& w) {
  std::string all;
  for (int i = 0; i < 6; ++i)
    all += "FieldInput(" + std::to_string(i) + ") " + Describe(StateOf(w.FieldInput(i))) + "\n";
  for (int i = 0; i < 2; ++i)
    all += "FieldDate(" + std::to_string(i) + ") " + (w.FieldDate(i).Visible() ? "shown" : "hidden") + " top " +
           std::to_string(w.FieldDate(i).Top()) + " tab " + std::to_string(w.FieldDate(i).TabIndex()) + "\n";
  return all;
}
