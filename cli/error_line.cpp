/*
 * Turns line breaks into spaces before trimming, so a message's final newline vanishes too.
 */
#include "error_line.h"

#include <cstdio>

void PrintErrorLine(std::string message) {
  for (char& c : message)
    if (c == '\n' || c == '\r') c = ' ';
  while (!message.empty() && message.back() == ' ') message.pop_back();
  std::fprintf(stderr, "rastrion-convert: %s\n", message.c_str());
}
