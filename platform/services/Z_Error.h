// Collects the errors of one exchange with a foreign service.
#pragma once

#include <deque>

#include "basis/B_String.h"

class Z_Error {
 public:
  void AddError(const B_String& text) { messages_.push_back(text); }
  // Puts a message before all others.
  void AddHeadError(const B_String& text) { messages_.push_front(text); }
  bool HasErrors() const { return !messages_.empty(); }
  void ClearErrors() { messages_.clear(); }

  // In collecting mode, which a new collector is in, `HandleErrors` does nothing.
  bool SammelModus() const { return collecting_; }
  void SetSammelModus(bool collecting) { collecting_ = collecting; }

  // Shows the messages in an alert.
  void HandleErrors() const;

 private:
  std::deque<B_String> messages_;
  bool collecting_ = true;
};

class Z_ErrorHandler {
 public:
  // Shows the messages in an alert, whatever mode the collector is in.
  void ReportError(Z_Error errors) const;
};

Z_ErrorHandler* ZGetActiveErrorHandler();
