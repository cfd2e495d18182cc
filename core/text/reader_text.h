#pragma once
// Small pieces shared by the file readers and the editor's fields: strict
// decimal numbers and the wording of their Russian messages.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Digits only, at least one: no sign, no blank. Values above a billion come
// back as a billion, which every range check refuses.
std::optional<int> ParseDecimal(std::string_view text);
// The same after an optional '+' or '-', as a field may hold after a paste.
std::optional<int> ParseSignedDecimal(std::string_view text);

// Lines "KEYWORD 0-31 127 ..." naming the codes, ascending, each code N or
// run N-M (two codes or more) in decimal, as many lines as keep each under
// 100 characters; none for no codes. ASSUMPTION: sorted ascending, no repeats.
std::vector<std::string> DecimalRunLines(std::string_view keyword, const std::vector<int>& sorted);
// The words of one such line after its keyword, onto `out`: each N or N-M
// with M > N, every code 0..high, ascending over the whole of `out`
// (each after the last one already there); the error text (no line number)
// of the first bad word.
std::optional<std::string> AppendDecimalRuns(std::string_view words, int high,
                                             std::vector<int>& out);

// Text from a file made safe for a message: as it is when its bytes above
// 0x7F are all well-formed UTF-8, else decoded from Windows-1251; control
// characters shown as '?', cut after 20 characters ("…" then).
std::string ShownFileText(std::string_view raw);
// The same in «».
std::string QuoteFileText(std::string_view raw);

// "Строка 12: " + text.
std::string AtLine(int line, std::string_view text);

// The noun after a count, Russian style: forms for 1, for 2..4 and for 5..20
// ("точка", "точки", "точек").
std::string CountedNoun(int count, std::string_view one, std::string_view few,
                        std::string_view many);
