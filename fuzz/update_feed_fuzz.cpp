// An update feed of any content, read as the update check reads the server's answer, and its
// version compared with the running one both ways.
#include <string>

#include "app/updatefeedcheck.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Services();
  MacPADVersionCheckSocket socket;
  socket.PageReceived(200, std::string(fuzzsupport::AsText(data, size)));
  const std::string text(fuzzsupport::AsText(data, size));
  const std::string a = text.substr(0, text.size() / 2), b = text.substr(text.size() / 2);
  MacPADVersionCheckSocket::compareVersion(a, b);
  MacPADVersionCheckSocket::compareVersion(b, a);
  return 0;
}
