#include "currencies/httpsocketecb.h"

HTTPSocketECB::~HTTPSocketECB() { Close(); }

std::string HTTPSocketECB::RatesAddress() { return CORVEX_ECB_RATES_URL; }

void HTTPSocketECB::Get(const std::string& url) {
  Close();
  platform::Http::Options options;
  options.timeoutMs = timeoutMs_;
  options.maxBytes = maxBytes_;
  options.connected = [this] { Connected(); };
  request_ = platform::TheHttp().Get(url, options, [this, url](const platform::HttpResponse& r) {
    request_ = 0;
    if (r.error != platform::HttpResponse::Error::None) return Error(platform::HttpErrorNumber(r.error));
    if (r.status != 200) return Error(r.status);
    PageReceived(url, r.status, r.body);
  });
}

void HTTPSocketECB::Close() {
  if (request_ != 0) platform::TheHttp().Abort(request_);
  request_ = 0;
}
