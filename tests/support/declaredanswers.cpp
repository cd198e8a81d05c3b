// Linked into every GoogleTest program that reaches the services: a question shown through the
// fake alerts without the answer that a session's end gives it fails the test that asked.
#include <gtest/gtest.h>

#include "platform/fakes.h"

namespace {

const bool kQuestionsChecked = [] {
  platform::OnUndeclaredQuestion() = [](const platform::AlertRequest& question) {
    ADD_FAILURE() << "a question names no unattended answer: \"" << question.message << "\" \"" << question.explanation
                  << "\" [" << question.actionCaption << "] [" << question.cancelCaption << "] ["
                  << question.alternateCaption << "]";
  };
  return true;
}();

}  // namespace
