#pragma once
// HTTP GET through QNetworkAccessManager with the checks every download of the program needs:
// https with certificate checks (plain http only to this machine), a time limit, a size cap,
// redirects only to allowed addresses, and a dropped connection reported as such. It lives in
// the network plugin; the program reaches it through PluginHttp, which also guards the answers.
//
// Each request has a manager, and so connections, of its own, which go with it as it ends, by its
// answer, its limit, an error or an abort: a connection that never answered (a proxy that holds
// the request open) is closed then, rather than kept for the next request, which connects anew.
#include <QHash>
#include <functional>
#include <string>

#include "platform/services.h"

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace qtui {

class QtHttp : public platform::Http {
public:
  // Fetches, and follows redirects to, only the addresses `allowed` accepts.
  explicit QtHttp(std::function<bool(const std::string&)> allowed);
  ~QtHttp() override;
  int Get(const std::string& url, const Options& options, Done done) override;
  void Abort(int id) override;

private:
  struct Pending;
  // The reply or its time limit decided the outcome: its signals stop, and the outcome is reported
  // from the event loop (Finish), outside them.
  void End(int id, platform::HttpResponse response);
  // Forgets the request and closes it, with its manager; returns its callback, not yet called.
  Done Release(int id);
  void Finish(int id, platform::HttpResponse response);
  std::function<bool(const std::string&)> allowed_;
  // The parent of the requests' managers, so that none outlives the client, and what an answer
  // that comes without a request (an address not allowed) is reported through.
  QObject* owner_;
  QHash<int, Pending*> pending_;
  int lastId_ = 0;
};

}  // namespace qtui
