#pragma once
// The installment loan that the window tests print and type into: 6 % compounded and paid
// monthly, 30 years, 100,000, typed key by key as the user would, with the details closed. The
// window calculates once every input is filled. The fields are empty before.
#include <string>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

inline void TypeInstallmentLoan(WMain& w) {
  w.ChangeCalculation(Calc::Amortization);
  w.DetailShow(false);
  w.PopupPeriods(0).SetValue(12);
  w.PopupPeriods(1).SetValue(12);
  const char* inputs[] = {"6", "", "", "30", "100000", ""};
  for (int i = 0; i < 6; ++i)
    for (const char* c = inputs[i]; *c; ++c) w.FieldInput(i).TypeKey(std::string(1, *c));
}

// A schedule of `rows` rows put straight into the details lists, shown: what the printouts of
// many pages print.
inline void PutLongSchedule(WMain& w, int rows) {
  w.values->DetailShown = true;
  w.DetailField.DeleteAllRows();
  w.DetailPeriodsDates.DeleteAllRows();
  w.DetailField.SetColumnCount(5);
  w.DetailPeriodsDates.SetColumnCount(2);
  for (int r = 0; r < rows; ++r) {
    w.DetailField.AddRow({std::to_string(r), "599.55", "500.00", "99.55", "99,900.45"});
    w.DetailPeriodsDates.AddRow({"12/31/2099", std::to_string(r)});
  }
}
