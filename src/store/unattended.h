// The questions a function that adds names may have to put to its user in
// the middle of its work. A run without a user (a script) cannot answer them:
// the function tells it first, and it stops the function there by raising, so
// that it can say which name or file needs the user and nothing more is
// written. With a user, the function asks on the screen as it always did.
#pragma once

#include <string>

namespace fl {

enum class QuestionKind {
  RenameLongName,        // a name from the usage log cannot be recorded as it is
  NamesBeyondCapacity,   // the new names would take a list beyond the capacity setting
  ListOfAnotherVersion,  // a list file to load is not of this format
  ListBeyondCapacity,    // a list file to load holds more names than the capacity allows
  BackupNameRefused,     // the system refuses the back-up file's name
};

struct PendingQuestion {
  QuestionKind kind = QuestionKind::RenameLongName;
  std::string about;  // the name or the file the question is about
};

// Set in the services by a caller that has no user to ask.
class Unattended {
 public:
  Unattended() = default;
  Unattended(const Unattended&) = delete;
  Unattended& operator=(const Unattended&) = delete;
  virtual ~Unattended() = default;

  // The function was about to ask its user: raises what stops it.
  [[noreturn]] virtual void cannotAsk(const PendingQuestion& question) = 0;
};

}  // namespace fl
