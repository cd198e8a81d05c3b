#pragma once
// The main window as the application's main window: the program's composition of the two
// libraries. The application creates the window with this function when its start-up reaches
// it; the window asks the application to quit through it.
#include <memory>

#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wmain.h"

namespace App {
class Application;
}

// The window with the steps that `bind` puts in (every folder's steps for the program), opened
// hidden on the stored calculation.
std::unique_ptr<App::AppMainWindow> CreateMainWindow(App::Application& application, const WMain::Binder& bind);
std::unique_ptr<App::AppMainWindow> CreateMainWindow(App::Application& application);

// The window behind what CreateMainWindow returned.
WMain& MainWindowOf(App::AppMainWindow& window);
