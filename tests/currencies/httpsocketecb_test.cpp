// The rates request: what it asks for and how each answer is reported.
#include "currencies/httpsocketecb.h"

#include <gtest/gtest.h>

#include "platform/fakes.h"

namespace {

using platform::HttpResponse;

// Counts the events rather than flagging them, so that an outcome reported twice would show. The
// number is that of the last error and stays 0 without one.
struct Outcome {
  int errors = 0, pages = 0, number = 0;
  std::string body;
};

// Runs one request from Get to its answer. The fake services are created before the socket and so
// outlive it, which matters because the socket's end closes an open request on them. The handlers
// fill the outcome by reference during Answer.
Outcome Request(const HttpResponse& answer) {
  platform::FakeServices fakes;
  HTTPSocketECB socket;
  Outcome out;
  socket.Error.Handle([&](int n) {
    ++out.errors;
    out.number = n;
  });
  socket.PageReceived.Handle([&](const std::string&, int, const std::string& body) {
    ++out.pages;
    out.body = body;
  });
  socket.Get("https://rates.test/daily.xml");
  EXPECT_TRUE(socket.Busy());
  EXPECT_TRUE(fakes.http.Answer(answer));
  EXPECT_FALSE(socket.Busy());
  return out;
}

TEST(HTTPSocketECB, AsksTheBuildsHttpsAddressWithLimits) {
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the address begins with the prefix.
  EXPECT_EQ(HTTPSocketECB::RatesAddress().rfind("https://", 0), 0u) << HTTPSocketECB::RatesAddress();
  platform::FakeServices fakes;
  HTTPSocketECB socket;
  socket.Get(HTTPSocketECB::RatesAddress());
  ASSERT_EQ(fakes.http.open.size(), 1u);
  EXPECT_EQ(fakes.http.open[0].url, HTTPSocketECB::RatesAddress());
  EXPECT_EQ(fakes.http.open[0].options.timeoutMs, HTTPSocketECB::kTimeoutMs);
  EXPECT_EQ(fakes.http.open[0].options.maxBytes, HTTPSocketECB::kMaxBytes);
}

// A page needs both an undisturbed transfer and status 200, though its body may be empty. Another
// status becomes the error number itself, such as 404, while a failed transfer has a number of its
// own: the dropped answer carries status 200 and still reports 102.
TEST(HTTPSocketECB, OnlyA200AnswerIsAPage) {
  struct Case {
    const char* what;
    HttpResponse answer;
    int errors, pages, number;
  };
  const Case cases[] = {
      {"200", {HttpResponse::Error::None, 200, "<a/>"}, 0, 1, 0},
      {"200 empty", {HttpResponse::Error::None, 200, ""}, 0, 1, 0},
      {"404", {HttpResponse::Error::None, 404, "<html/>"}, 1, 0, 404},
      {"500", {HttpResponse::Error::None, 500, ""}, 1, 0, 500},
      {"204", {HttpResponse::Error::None, 204, ""}, 1, 0, 204},
      {"timeout", {HttpResponse::Error::Timeout, 0, ""}, 1, 0, 104},
      {"dropped", {HttpResponse::Error::Dropped, 200, "<a"}, 1, 0, 102},
      {"too large", {HttpResponse::Error::TooLarge, 200, ""}, 1, 0, 105},
      {"certificate", {HttpResponse::Error::Secure, 0, ""}, 1, 0, 107},
  };
  for (const Case& c : cases) {
    const Outcome out = Request(c.answer);
    EXPECT_EQ(out.errors, c.errors) << c.what;
    EXPECT_EQ(out.pages, c.pages) << c.what;
    EXPECT_EQ(out.number, c.number) << c.what;
    if (c.pages) {
      EXPECT_EQ(out.body, c.answer.body) << c.what;
    }
  }
}

// Close and a second Get both withdraw the pending request silently, so after two calls to Get one
// request is open, the later one.
TEST(HTTPSocketECB, ClosedOrReplacedRequestsReportNothing) {
  platform::FakeServices fakes;
  int events = 0;
  {
    // The inner block ends the socket while a request is open; the event count and the fakes live
    // outside it for the checks that follow.
    HTTPSocketECB socket;
    socket.Error.Handle([&](int) { ++events; });
    socket.PageReceived.Handle([&](const std::string&, int, const std::string&) { ++events; });
    socket.Get("https://rates.test/a.xml");
    socket.Close();
    EXPECT_FALSE(socket.Busy());
    EXPECT_TRUE(fakes.http.open.empty());
    socket.Get("https://rates.test/a.xml");
    socket.Get("https://rates.test/b.xml");
    ASSERT_EQ(fakes.http.open.size(), 1u);
    EXPECT_EQ(fakes.http.open[0].url, "https://rates.test/b.xml");
  }
  EXPECT_TRUE(fakes.http.open.empty()) << "the socket's end closes its request";
  EXPECT_EQ(events, 0);
}

TEST(HTTPSocketECB, ReportsConnectedOnceBeforeTheOutcome) {
  platform::FakeServices fakes;
  HTTPSocketECB socket;
  std::string events;
  socket.Connected.Handle([&] { events += "connected "; });
  socket.PageReceived.Handle([&](const std::string&, int, const std::string&) { events += "page "; });
  socket.Get("https://rates.test/a.xml");
  EXPECT_TRUE(fakes.http.Connect());
  EXPECT_FALSE(fakes.http.Connect()) << "once per request";
  EXPECT_TRUE(fakes.http.Answer({HttpResponse::Error::None, 200, "<a/>"}));
  EXPECT_EQ(events, "connected page ");
  // This request is closed before it connects, so the recorded text has to stay as the first
  // request left it.
  socket.Get("https://rates.test/a.xml");
  socket.Close();
  EXPECT_FALSE(fakes.http.Connect()) << "a closed request reports nothing";
  EXPECT_EQ(events, "connected page ");
}

}  // namespace
