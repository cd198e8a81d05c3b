#include "mainwindow/calcvalues.h"

CXCalcValues::CXCalcValues()
    : Factors(4, 0.0),
      ButtonCalcsList(1, 0),
      PeriodicDays(1, 0),
      PeriodicInterestAmount(1, 0.0),
      PeriodicInterestRate(1, 0.0) {
  PaymentPeriods = 1;
}
