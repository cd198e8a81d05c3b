/*
 * Builds the calculation record in its starting state.
 */
#include "mainwindow/calcvalues.h"

// The parentheses matter: (1, 0) is one element of value 0, while {1, 0} would be two elements.
CXCalcValues::CXCalcValues() : ButtonCalcsList(1, 0) {}
