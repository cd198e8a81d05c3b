#pragma once
// The composition of the main window's steps: every folder's binding function, for the program's
// window. The application creates the window with it.
class WMainSteps;

void BindMainWindowSteps(WMainSteps& steps);
