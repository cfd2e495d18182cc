#pragma once
// "Проверить текст...": the firmware's text files the user chose, each with
// the characters it uses, and those of them the set lacks.
#include <string>
#include <vector>

#include "model/font.h"
#include "text/text_check.h"

struct CheckedText {
  std::string path;
  std::vector<TextChar> chars;  // at their first places
  std::string error;            // why the file was not checked, with its path
};

// Read as --check-text reads it: a C or C++ source by its extension, any
// other file whole; never waits on a pipe or a device.
CheckedText CheckTextFile(const std::string& path);

struct MissingChar {
  size_t file = 0;  // in the list checked
  TextChar ch;
};
// In the order of the files and of each text.
std::vector<MissingChar> MissingChars(const Font& set, const std::vector<CheckedText>& texts);
// The characters (not the codes) among missing, ascending, each once.
std::vector<char32_t> MissingCharacters(const std::vector<MissingChar>& missing);
