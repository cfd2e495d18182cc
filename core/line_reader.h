#pragma once
// Lines of a text file as the readers see them: CR LF or LF ends a line, a CR
// not followed by LF is dropped, byte 1A ends the file.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitLines(std::string_view bytes);
