#pragma once
// The request for the euro reference rates. It fetches the daily document from the address
// set at build time (CORVEX_ECB_RATES_URL: https, plain http only to a loopback host for
// tests), with a time limit and a cap on the body, and reports one outcome per request, on the
// event loop: PageReceived with the body of a 200 answer, or Error with a number for the user
// (platform::HttpErrorNumber for a failed connection, the HTTP status for any answer other
// than 200, so an error page is never taken for the document). Before that outcome it reports
// Connected once the answer's headers have arrived.
#include <cstddef>
#include <string>

#include "platform/event.h"
#include "platform/services.h"

class HTTPSocketECB {
public:
  HTTPSocketECB() = default;
  ~HTTPSocketECB();
  HTTPSocketECB(const HTTPSocketECB&) = delete;
  HTTPSocketECB& operator=(const HTTPSocketECB&) = delete;

  // The document is about two kilobytes; the cap leaves room for a much longer list.
  static constexpr int kTimeoutMs = 30000;
  static constexpr size_t kMaxBytes = 256 * 1024;

  // The build's address of the daily document.
  static std::string RatesAddress();

  // Starts a GET; a request under way is closed first and reports nothing more.
  void Get(const std::string& url);
  // Ends the request under way; it reports nothing more.
  void Close();
  bool Busy() const { return request_ != 0; }
  void SetLimits(int timeoutMs, size_t maxBytes) {
    timeoutMs_ = timeoutMs;
    maxBytes_ = maxBytes;
  }

  // The answer's headers have arrived (once per request).
  platform::Event<void()> Connected;
  platform::Event<void(int)> Error;
  // Address, status (always 200) and body.
  platform::Event<void(const std::string&, int, const std::string&)> PageReceived;

private:
  int request_ = 0;
  int timeoutMs_ = kTimeoutMs;
  size_t maxBytes_ = kMaxBytes;
};
