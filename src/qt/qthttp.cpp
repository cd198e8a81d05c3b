#include "qt/qthttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "qt/qttext.h"

namespace qtui {

struct QtHttp::Pending {
  QNetworkAccessManager* manager = nullptr;
  QNetworkReply* reply = nullptr;
  QTimer* timer = nullptr;
  Done done;
  std::function<void()> connected;
  QByteArray body;
  size_t maxBytes = 0;
  // The outcome is decided and on its way (End).
  bool ended = false;
};

QtHttp::QtHttp(std::function<bool(const std::string&)> allowed) : allowed_(std::move(allowed)), owner_(new QObject) {}

QtHttp::~QtHttp() {
  // Every manager goes at once with its connections, those of ended requests too, rather than
  // with an event loop that may not run again; no answer reaches this client any more.
  for (Pending* p : std::as_const(pending_)) {
    if (p->reply) p->reply->disconnect();
    delete p;
  }
  pending_.clear();
  delete owner_;
}

int QtHttp::Get(const std::string& url, const Options& options, Done done) {
  const int id = ++lastId_;
  auto* p = new Pending;
  p->done = std::move(done);
  p->connected = options.connected;
  p->maxBytes = options.maxBytes;
  pending_.insert(id, p);

  if (!allowed_ || !allowed_(url)) {
    // Reported later, on the event loop, like every other answer.
    QTimer::singleShot(0, owner_, [this, id] { Finish(id, {platform::HttpResponse::Error::NotAllowed, 0, {}}); });
    return id;
  }

  QNetworkRequest request(QUrl(ToQ(url)));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  p->manager = new QNetworkAccessManager(owner_);
  p->reply = p->manager->get(request);
  p->timer = new QTimer(p->reply);
  p->timer->setSingleShot(true);

  QObject::connect(p->timer, &QTimer::timeout, p->reply, [this, id] {
    End(id, {platform::HttpResponse::Error::Timeout, 0, {}});
  });
  QObject::connect(p->reply, &QNetworkReply::redirected, p->reply, [this, id](const QUrl& to) {
    auto it = pending_.find(id);
    if (it == pending_.end() || (*it)->ended) return;
    if (allowed_ && allowed_(FromQ(to.toString())))
      emit(*it)->reply->redirectAllowed();
    else
      End(id, {platform::HttpResponse::Error::NotAllowed, 0, {}});
  });
  // The headers of an answer: a redirect's do not count, only the final answer's.
  QObject::connect(p->reply, &QNetworkReply::metaDataChanged, p->reply, [this, id] {
    auto it = pending_.find(id);
    if (it == pending_.end() || (*it)->ended || !(*it)->connected) return;
    const int status = (*it)->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || (status >= 300 && status < 400)) return;
    // Told from the event loop, as the answer is.
    QTimer::singleShot(0, owner_, [this, id] {
      auto at = pending_.find(id);
      if (at == pending_.end() || !(*at)->connected) return;
      auto connected = std::move((*at)->connected);
      (*at)->connected = nullptr;
      connected();
    });
  });
  QObject::connect(p->reply, &QNetworkReply::readyRead, p->reply, [this, id] {
    auto it = pending_.find(id);
    if (it == pending_.end() || (*it)->ended) return;
    Pending* q = *it;
    q->body += q->reply->readAll();
    if (static_cast<size_t>(q->body.size()) > q->maxBytes) End(id, {platform::HttpResponse::Error::TooLarge, 0, {}});
  });
  QObject::connect(p->reply, &QNetworkReply::finished, p->reply, [this, id] {
    auto it = pending_.find(id);
    if (it == pending_.end() || (*it)->ended) return;
    Pending* q = *it;
    q->body += q->reply->readAll();
    platform::HttpResponse r;
    r.status = q->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto error = q->reply->error();
    using E = platform::HttpResponse::Error;
    if (static_cast<size_t>(q->body.size()) > q->maxBytes) {
      r.error = E::TooLarge;
    } else if (r.status != 0 && (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied)) {
      // The server answered; statuses such as 404 or 500 are for the caller to judge.
      r.error = E::None;
      r.body = q->body.toStdString();
    } else if (error == QNetworkReply::SslHandshakeFailedError) {
      r.error = E::Secure;
    } else if (error == QNetworkReply::ConnectionRefusedError) {
      r.error = E::Refused;
    } else if (error == QNetworkReply::HostNotFoundError) {
      r.error = E::HostNotFound;
    } else if (error == QNetworkReply::TimeoutError) {
      r.error = E::Timeout;
    } else if (error == QNetworkReply::NetworkSessionFailedError ||
               error == QNetworkReply::TemporaryNetworkFailureError) {
      r.error = E::NoNetwork;
    } else if (error == QNetworkReply::RemoteHostClosedError) {
      r.error = E::Dropped;
    } else if (error == QNetworkReply::NoError) {
      r.error = E::Dropped;  // a reply without any status line
    } else {
      r.error = E::Connection;
    }
    End(id, std::move(r));
  });
  p->timer->start(options.timeoutMs);
  return id;
}

void QtHttp::End(int id, platform::HttpResponse response) {
  auto it = pending_.find(id);
  if (it == pending_.end() || (*it)->ended) return;
  Pending* p = *it;
  p->ended = true;
  p->timer->stop();
  p->timer->disconnect();
  p->reply->disconnect();
  QTimer::singleShot(0, owner_, [this, id, response = std::move(response)] { Finish(id, response); });
}

QtHttp::Done QtHttp::Release(int id) {
  Pending* p = pending_.take(id);
  if (!p) return nullptr;
  if (p->reply) {
    p->reply->disconnect();
    p->reply->abort();
  }
  // The manager goes at once, and with it the reply and the connection: none of this request's
  // signals is under way (End reports from the event loop), and the answer's handler may keep the
  // event loop running for a while (an alert), which would hold back a deferred deletion.
  delete p->manager;
  Done done = std::move(p->done);
  delete p;
  return done;
}

void QtHttp::Finish(int id, platform::HttpResponse response) {
  if (Done done = Release(id)) done(response);
}

void QtHttp::Abort(int id) { Release(id); }

}  // namespace qtui
