#pragma once
// The results section of the printout: a bold "Results" heading, a rule, and one line for each
// result button that carries a caption (caption, notation for the first two buttons, result).
#include "mainwindow/printing/printstyles.h"

// Leaves the text style set and the position one line below the last result line.
void PrintResultsSection(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g);
