#pragma once
// Puts this folder's steps into their slots of the main window's step table.
class WMainSteps;

void BindRulesSteps(WMainSteps& steps);
