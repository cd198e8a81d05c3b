#pragma once
// HTTP GET through QNetworkAccessManager with the checks every download of the program needs:
// https with certificate checks (plain http only to this machine), a time limit, a size cap,
// redirects only to allowed addresses, and a dropped connection reported as such.
#include <QHash>
#include <QNetworkAccessManager>

#include "controls/services.h"

class QNetworkReply;

namespace qtui {

class QtHttp : public platform::Http {
public:
  QtHttp();
  ~QtHttp() override;
  int Get(const std::string& url, const Options& options, Done done) override;
  void Abort(int id) override;

private:
  struct Pending;
  // Forgets the request and stops its reply; returns its callback, not yet called.
  Done Release(int id);
  void Finish(int id, platform::HttpResponse response);
  QNetworkAccessManager* manager_;
  QHash<int, Pending*> pending_;
  int lastId_ = 0;
};

}  // namespace qtui
