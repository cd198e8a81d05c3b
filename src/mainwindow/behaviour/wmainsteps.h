#pragma once
// The table of the main window's replaceable steps: the per-calculation steps that the folders
// after behaviour/ own (fields, rules, calculate, captions, notation, popups, memory, details,
// export, printing), where the call runs up the main window's folder order (behaviour/ and the
// folders before a step's own reach it only here) or where a test replaces the step or reads
// its record. Any other call goes straight to the folder's function. The steps are listed once, in wmainsteplist.h, one
// line each with its folder, signature and placeholder; that list makes the slots here and WMain's methods of the same
// names (w.ChangeLabels(), w.DateProperties(k), w.InputFilled()), each of which only calls its slot.
//
// Every slot starts with a placeholder: a step without a result does nothing, InputFilled,
// InputNumbersFilled and InputDatesFilled answer false.
// With placeholders only, the window opens, switches calculations and takes typing, and
// calculates nothing. Each folder puts its steps in with one function (BindFieldsSteps, ...),
// and BindMainWindowSteps (mainwindow/composition/mainwindowsteps.h) calls all of them for the program.
//
// A step's body is a free function of its folder taking the window first:
//   void ChangeLabels(WMain& w);                steps.ChangeLabels.Bind(ChangeLabels);
// A folder calls a function of its own or of an earlier folder directly; a call to a later
// folder goes through the window's method of the step.
//
// For tests, RecordInto makes every slot append its name and arguments to a StepLog before its
// body runs; binding a body (a canned answer, a fake) keeps the recording.
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class WMain;
class WMainSteps;
namespace CanvasDrawing {
class TextMeasure;
}
namespace MPrinting {
class PrintPage;
}
namespace platform {
class CellGraphics;
struct DragItem;
}  // namespace platform

// The calls of the window's steps in the order they ran: "ChangeLabels()", "DateProperties(0)",
// "DetailShow(true)", "SetYearFromCountry(\"USA2000F\")".
class StepLog {
public:
  std::vector<std::string> calls;
  // Runs as each call is recorded, before the step's body: a test reads the window's state there.
  std::function<void(WMain&, const std::string& call)> watch;

  void Record(WMain& w, std::string call);
  void Clear() { calls.clear(); }
  // The step names of the calls, without their arguments.
  std::vector<std::string> Names() const;
  // How often a step ran (a name), or a call with these arguments (a full call text).
  int Count(std::string_view nameOrCall) const;
  // Where the first such call stands in the log, from position `from` on; -1 when none.
  int Position(std::string_view nameOrCall, int from = 0) const;
};

class StepBase {
public:
  StepBase(const StepBase&) = delete;
  StepBase& operator=(const StepBase&) = delete;
  virtual ~StepBase() = default;
  const std::string& Name() const { return name_; }
  // The folder of mainwindow/ that binds the step ("captions"), as the step list names it.
  const std::string& Folder() const { return folder_; }
  // Whether a body replaced the placeholder.
  virtual bool Bound() const = 0;
  // Back to the placeholder.
  virtual void Unbind() = 0;

protected:
  StepBase(WMainSteps* table, const char* name, const char* folder);
  void Record(WMain& w, const std::string& arguments) const;

private:
  friend class WMainSteps;
  std::string name_;
  std::string folder_;
  StepLog* log_ = nullptr;
};

namespace stepdetail {
// How an argument is written in a StepLog.
template <class T>
std::string ArgumentText(const T& value) {
  if constexpr (std::is_same_v<T, bool>)
    return value ? "true" : "false";
  else if constexpr (std::is_integral_v<T>)
    return std::to_string(value);
  else if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return "\"" + std::string(std::string_view(value)) + "\"";
  } else {
    return "-";  // a context object, such as the renderer's font metrics
  }
}

template <class... Args>
std::string ArgumentsText(const Args&... args) {
  std::string text;
  ((text += (text.empty() ? "" : ", ") + ArgumentText(args)), ...);
  return text;
}
}  // namespace stepdetail

template <class Signature>
class Step;

template <class R, class... Args>
class Step<R(Args...)> final : public StepBase {
public:
  using Body = std::function<R(WMain&, Args...)>;

  // placeholder: what the slot does until a body is bound; by default nothing, answering a
  // value-initialised result (false, 0).
  Step(WMainSteps* table, const char* name, const char* folder, Body placeholder = {})
      : StepBase(table, name, folder), placeholder_(placeholder ? std::move(placeholder) : Nothing()) {}

  void Bind(Body body) { body_ = std::move(body); }
  // A canned answer, for tests.
  template <class V = R>
  requires(!std::is_void_v<V>) void Answer(V value) {
    body_ = [value](WMain&, Args...) { return value; };
  }
  bool Bound() const override { return static_cast<bool>(body_); }
  void Unbind() override { body_ = nullptr; }

  R operator()(WMain& w, Args... args) const {
    Record(w, stepdetail::ArgumentsText(args...));
    const Body& run = body_ ? body_ : placeholder_;
    return run(w, std::forward<Args>(args)...);
  }

private:
  static Body Nothing() {
    return [](WMain&, Args...) -> R {
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
  Body placeholder_;
  Body body_;
};

class WMainSteps {
public:
  WMainSteps() = default;
  // The slots register themselves with their table: a table is never copied or moved.
  WMainSteps(const WMainSteps&) = delete;
  WMainSteps& operator=(const WMainSteps&) = delete;

  // Every slot, in the order of this table.
  const std::vector<StepBase*>& All() const { return steps_; }
  StepBase* Find(std::string_view name) const;
  // Every slot records its calls into the log from now on.
  void RecordInto(StepLog& log);

private:
  friend class StepBase;
  // Declared before the slots, so that it exists when they register.
  std::vector<StepBase*> steps_;

public:
  // One slot per line of the step list, in its order: `Step<void(std::int32_t k)> DateProperties`.
#define CORVEX_MAIN_WINDOW_STEP(folder, Result, Name, parameters, arguments, ...) \
  Step<Result parameters> Name{this, #Name, #folder __VA_OPT__(, ) __VA_ARGS__};
#include "mainwindow/behaviour/wmainsteplist.h"
#undef CORVEX_MAIN_WINDOW_STEP
};
