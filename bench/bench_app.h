#pragma once
// The application object the window benchmarks need. Google Benchmark owns
// main(), so the first benchmark that asks creates it, on the offscreen
// platform unless the environment names another.

#include <QApplication>
#include <optional>
#include <random>
#include <string>

#include "platform.h"

// The largest set, 16 x 16, of random dots: the same for every run.
inline void MakeRandomLargestSet(Workspace& ws) {
  ws.font.X = 16;
  ws.font.Y = 16;
  std::mt19937 random(7);
  for (DotMatrix& glyph : ws.font.GlyphSet)
    for (int col = 0; col < kMaxDots; ++col)
      for (int row = 0; row < kMaxDots; ++row) glyph[col][row] = random() & 1;
}

inline QApplication& BenchApp() {
  static int argc = 1;
  static char name[] = "rastrion_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing Qt down after main() has returned is not safe.
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Answers every question with "cancel" and ignores messages.
class SilentPlatform : public Platform {
 public:
  std::optional<std::string> OpenFile(const std::string&) override { return std::nullopt; }
  std::vector<std::string> OpenFiles(const std::string&) override { return {}; }
  std::optional<std::string> SaveFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<SaveChoice> SaveFileChoice(const std::vector<std::string>&, int, const std::string&,
                                           const FilterNote&) override {
    return std::nullopt;
  }
  std::optional<ChosenFont> ChooseFont(const ChosenFont&) override { return std::nullopt; }
  std::optional<int> ChooseFontSize(const std::vector<StrikeCell>&) override {
    return std::nullopt;
  }
  std::optional<CodeRange> ChooseCodeRange(const CodeRange&, int) override { return std::nullopt; }
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string&) override {}
  bool ConfirmFormatMismatch(int, int) override { return false; }
  bool ConfirmReplace(const std::string&) override { return false; }
  UnsavedWork AskSaveChanges() override { return UnsavedWork::Cancel; }
  ImportPage AskImportCodePage(CodePage, CodePage) override { return ImportPage::Set; }
  PageChange AskCodePageChange(CodePage, CodePage, int) override { return PageChange::Cancel; }
  bool ConfirmUnicodeChange(CodePage, CodePage, int) override { return false; }
  std::optional<CodePage> ChooseExportPage(const std::string&, const std::vector<CodePage>&,
                                           CodePage) override {
    return std::nullopt;
  }
  std::optional<std::string> AskCharacters(const std::string&) override { return std::nullopt; }
  std::optional<std::string> AskCharacterToFind(const std::string&) override {
    return std::nullopt;
  }
  std::optional<SheetOptions> AskPictureSheet(int, int, const SheetOptions&) override {
    return std::nullopt;
  }
  std::optional<int> AskFontThreshold(int, int) override { return std::nullopt; }
};
