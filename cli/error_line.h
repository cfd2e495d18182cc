#pragma once
// How the converter reports a failure.
#include <string>
#include <utility>

// "rastrion-convert: " and the message as one line on standard error,
// whatever the message holds: build logs and scripts read errors line by line.
void PrintErrorLine(std::string message);

// The same, giving back the exit status.
inline int Fail(int status, std::string message) {
  PrintErrorLine(std::move(message));
  return status;
}
