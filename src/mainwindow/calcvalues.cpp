#include "mainwindow/calcvalues.h"

CXCalcValues::CXCalcValues() : Factors(4, 0.0), ButtonCalcsList(1, 0) { PaymentPeriods = 1; }
