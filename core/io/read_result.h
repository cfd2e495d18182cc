#pragma once
#include <string>

// What a reader did with a file. A reader changes the font only when it
// returns Loaded; every other outcome leaves it exactly as it was.
enum class ReadStatus {
  Loaded,
  Declined,  // the user answered no to the format question
  NotHex,    // line 7 of a HEX file does not begin with "s"
  Failed,    // refused or unreadable; message says why (Russian, UTF-8)
};

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::string message;

  bool loaded() const { return status == ReadStatus::Loaded; }
};
