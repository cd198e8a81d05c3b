#pragma once
// The rows of a window's country and year pop-ups for a stored life-table file name. Both the
// main window and the life-table viewer open on the table they remember this way.
#include <string>

class OTLifeTablesDictionary;
class OTPopupCountryChoices;
class OTPopupLifeTableChoices;

// Selects the name's country and its row when the index holds that table; the country and its
// first row when the index holds other tables of that country; else the default rows of both.
// A name that is not made of the four fields names no table. Each selection that moves a
// pop-up raises its Change at once, so the country's handler refills the year pop-up before
// the year is chosen here.
void SelectLifeTableRows(const OTLifeTablesDictionary& index, OTPopupCountryChoices& country,
                         OTPopupLifeTableChoices& year, const std::string& name);
