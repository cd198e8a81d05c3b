#include "mainwindow/behaviour/wmain.h"

WMain::WMain(Opening opening) : opening_(opening) {
  AttachOpenHandlers();
  Open.Handle([this] { Event_Open(); });
  OpenHidden();
}

WMain::~WMain() = default;

void WMain::Event_Open() {
  cv = std::make_unique<CXCalcValues>();
  values = std::make_unique<CXDocValues>(this);
}
