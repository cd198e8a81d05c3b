/*
 * Keeps the register of a table's slots and the record of their calls. Each slot enters itself in
 * the table while it is constructed, and RecordInto gives every registered slot the same log. From
 * then on a slot's call passes through StepBase::Record into that log as text, which Names, Count
 * and Position later search.
 */
#include "mainwindow/behaviour/wmainsteps.h"

namespace {
std::string_view NameOf(std::string_view call) { return call.substr(0, call.find('(')); }

// A text with arguments names one call; a bare name stands for every call of that step.
bool Matches(std::string_view call, std::string_view nameOrCall) {
  return nameOrCall.find('(') == std::string_view::npos ? NameOf(call) == nameOrCall : call == nameOrCall;
}
}  // namespace

void StepLog::Record(WMain& w, std::string call) {
  calls.push_back(call);
  // The call is already in the log here, so a watcher that searches the log finds it too.
  if (watch) watch(w, call);
}

std::vector<std::string> StepLog::Names() const {
  std::vector<std::string> names;
  for (const std::string& call : calls) names.emplace_back(NameOf(call));
  return names;
}

int StepLog::Count(std::string_view nameOrCall) const {
  int n = 0;
  for (const std::string& call : calls) n += Matches(call, nameOrCall);
  return n;
}

int StepLog::Position(std::string_view nameOrCall, int from) const {
  for (size_t i = from < 0 ? 0 : static_cast<size_t>(from); i < calls.size(); ++i)
    if (Matches(calls[i], nameOrCall)) return static_cast<int>(i);
  return -1;
}

StepBase::StepBase(WMainSteps* table, const char* name, const char* folder) : name_(name), folder_(folder) {
  table->steps_.push_back(this);
}

void StepBase::Record(WMain& w, const std::string& arguments) const {
  if (log_) log_->Record(w, name_ + "(" + arguments + ")");
}

StepBase* WMainSteps::Find(std::string_view name) const {
  for (StepBase* step : steps_)
    if (step->Name() == name) return step;
  return nullptr;
}

void WMainSteps::RecordInto(StepLog& log) {
  // The slot keeps only the address: the log must outlive every later step call.
  for (StepBase* step : steps_) step->log_ = &log;
}
