// The answer an alert gets when nobody is at the screen: the button it names, its only button
// when it asks nothing, and its Cancel when it names none or a button it does not have. The fake
// alerts report a question that names no answer (tests/support/declaredanswers.cpp fails the test
// that showed it).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/fakes.h"
#include "platform/services.h"

namespace {

using platform::AlertRequest;
using Button = AlertRequest::Button;

AlertRequest Alert(const std::string& action, const std::string& cancel, const std::string& alternate, Button named) {
  AlertRequest a;
  a.message = "Something happened";
  a.actionCaption = action;
  a.cancelCaption = cancel;
  a.alternateCaption = alternate;
  a.unattended = named;
  return a;
}

TEST(UnattendedAnswer, IsTheButtonTheAlertNamesOrOneThatCarriesNothingOut) {
  const struct {
    const char* what;
    AlertRequest alert;
    int answer;
  } cases[] = {
      {"an alert with OK alone", Alert("OK", "", "", Button::None), 1},
      {"an alert with Quit alone", Alert("Quit", "", "", Button::None), 1},
      {"a question naming its action", Alert("Save", "Review", "Discard", Button::Action), 1},
      {"a question naming its Cancel", Alert("OK", "Cancel", "", Button::Cancel), 2},
      {"a question naming its third button", Alert("Go Back", "", "Quit Anyway", Button::Alternate), 3},
      {"a question naming none", Alert("OK", "Cancel", "", Button::None), 2},
      {"a question naming none, without a Cancel", Alert("Go Back", "", "Quit Anyway", Button::None), 1},
      {"a question naming a third button it does not have", Alert("OK", "Cancel", "", Button::Alternate), 2},
      {"a question naming a Cancel it does not have", Alert("Go Back", "", "Quit Anyway", Button::Cancel), 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::UnattendedAnswer(c.alert), c.answer)
        << c.what << ": [" << c.alert.actionCaption << "] [" << c.alert.cancelCaption << "] ["
        << c.alert.alternateCaption << "]";
}

TEST(UnattendedAnswer, AQuestionShownWithoutItsAnswerFailsTheTest) {
  platform::FakeAlertPresenter alerts;
  EXPECT_NONFATAL_FAILURE(alerts.Show(Alert("OK", "Cancel", "", Button::None)), "names no unattended answer");
  EXPECT_NONFATAL_FAILURE(alerts.Show(Alert("Go Back", "", "Quit Anyway", Button::None)), "names no unattended answer");
  // Named, or asking nothing: no failure.
  alerts.Show(Alert("OK", "Cancel", "", Button::Cancel));
  alerts.Show(Alert("OK", "", "", Button::None));
  EXPECT_EQ(alerts.shown.size(), 4u);
}

}  // namespace
