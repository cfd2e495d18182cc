// A set filled from a font file chosen beside the installed fonts: the dots
// the converter's --font-file draws, the file kept for a refill, a file that
// is no font refused with its reason and the set left as it was.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <string>

#include "font_file.h"
#include "io/file_io.h"
#include "qt_platform.h"
#include "test_support.h"

namespace {

// The cases append relative paths such as dejavu/DejaVuSans.ttf, so the trailing slash is part of
// the value, and the DejaVu and Liberation fonts must be installed under this directory.
const std::string kFonts = "/usr/share/fonts/truetype/";

// The path alone picks the font here; the face is only a filler text. With pixelSize 0 the size
// comes from pointSize, as in the 9 point case below.
ChosenFont FileFont(const std::string& path, int pixelSize, int pointSize = 8) {
  ChosenFont font;
  font.file = path;
  font.face = "file";
  font.pixelSize = pixelSize;
  font.pointSize = pointSize;
  return font;
}

// The set the converter's fill makes of the file, without any window.
Font FillDirectly(const std::string& path, int pixelSize, int x, int y, int ks,
                  const FillOptions& options) {
  Font set;
  set.X = x;
  set.Y = y;
  set.KS = ks;
  // The bytes are moved into OpenFontFile below, so this result serves one opening only.
  FileReadResult read = ReadWholeFile(path);
  EXPECT_TRUE(read.ok) << read.error;
  const OpenedFontFile opened = OpenFontFile(std::move(read.bytes), 0, pixelSize);
  // A fatal assertion cannot be used in a function that returns a value. The failure is recorded,
  // the fill is skipped and the set comes back unfilled.
  EXPECT_NE(opened.font, nullptr) << opened.error;
  if (opened.font) FillGlyphSet(set, *opened.font, pixelSize, options);
  return set;
}

class NewSetFontFile : public AppFixture {
 protected:
  // Goes through the window as a user would. The font answer has to be queued before the last
  // click, because that click asks for the font and the callers check the result right after it.
  void AcceptWithFile(const ChosenFont& font, int x, int y, int ks, const FillOptions& options) {
    main->onNewSet();
    newSet->m_widthField->setText(QString::number(x));
    newSet->m_heightField->setText(QString::number(y));
    newSet->m_glyphCountField->setText(QString::number(ks));
    // Both pairs are clicked on every call, since the window shows the options of the last fill
    // again when it opens.
    ClickWidget(options.vertical == VerticalPlacement::Baseline ? newSet->m_baselineButton
                                                                : newSet->m_topButton);
    ClickWidget(options.horizontal == HorizontalPlacement::Centre ? newSet->m_centreButton
                                                                  : newSet->m_leftButton);
    // A click toggles the box, so it is made only when the box differs from the wanted state.
    if (newSet->m_fitSizeBox->isChecked() != options.fitSize) ClickWidget(newSet->m_fitSizeBox);
    platform.fontAnswers.push_back(font);
    DiscardWhenAsked();
    ClickWidget(newSet->m_acceptWithFontButton);
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = m_dir.path().toStdString() + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The glyphs that differ from the direct fill's, by code.
  std::string Differences(const Font& expected, int ks) {
    // An empty result means that the sets agree. Otherwise it lists the codes, such as "65 66 ",
    // so a failed check names the glyphs at once.
    std::string differ;
    for (int g = 0; g < ks; ++g)
      if (Dots(ws.font.GlyphSet[g], ws.font.X, ws.font.Y) !=
          Dots(expected.GlyphSet[g], expected.X, expected.Y))
        differ += std::to_string(g) + " ";
    return differ;
  }

  // Removed together with the files in it when the fixture is destroyed.
  QTemporaryDir m_dir;
};

// The font in `size` has an empty path; the test joins `file` to kFonts and puts it in. A fitted
// case has fileSize 0, because its size is found by a probe fill.
struct FillCase {
  const char* file;
  ChosenFont size;
  int fileSize;  // in pixels, as the converter's --size
  int x, y, ks;
  FillOptions options;
};

TEST_F(NewSetFontFile, FillsTheSetWithTheDotsTheConverterDraws) {
  FillOptions placed;
  placed.vertical = VerticalPlacement::Baseline;
  placed.horizontal = HorizontalPlacement::Centre;
  FillOptions fitted = placed;
  fitted.fitSize = true;
  const FillCase cases[] = {
      {"dejavu/DejaVuSans.ttf", FileFont("", 12), 12, 8, 12, 128, {}},
      // 9 points are 12 pixels at 96 dots per inch, as an installed font's.
      {"dejavu/DejaVuSans.ttf", FileFont("", 0, 9), 12, 8, 12, 128, {}},
      {"liberation/LiberationSerif-Italic.ttf", FileFont("", 14), 14, 10, 14, 256, placed},
      // Fitted: the size the fill finds, kept for the next fill.
      {"dejavu/DejaVuSansMono-Bold.ttf", FileFont("", 12), 0, 8, 16, 256, fitted},
  };
  for (const FillCase& c : cases) {
    const std::string path = kFonts + c.file;
    SCOPED_TRACE(path + " " + std::to_string(c.fileSize));
    ChosenFont font = c.size;
    font.file = path;
    AcceptWithFile(font, c.x, c.y, c.ks, c.options);
    ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
    EXPECT_FALSE(newSet->isVisible());
    EXPECT_TRUE(ws.source.FromSystemFont);
    EXPECT_EQ(ws.source.Chosen.file, path);
    int size = c.fileSize;
    // The fitted size is not written down in the table. A second fill starts from the same 12
    // pixels and reports what it found, and the window must have stored that size.
    if (c.options.fitSize) {
      Font probe;
      probe.X = c.x;
      probe.Y = c.y;
      probe.KS = c.ks;
      FileReadResult read = ReadWholeFile(path);
      const OpenedFontFile opened = OpenFontFile(std::move(read.bytes), 0, 12);
      ASSERT_NE(opened.font, nullptr);
      size = FillGlyphSet(probe, *opened.font, 12, c.options).pixelSize;
      EXPECT_EQ(ws.source.Chosen.pixelSize, size);
    }
    const Font expected = FillDirectly(path, size, c.x, c.y, c.ks, c.options);
    EXPECT_EQ(Differences(expected, c.ks), "");
    // Two empty sets would also agree, so one letter has to have ink.
    EXPECT_NE(Dots(ws.font.GlyphSet['A'], c.x, c.y), Dots(DotMatrix{}, c.x, c.y));
    platform.messages.clear();
  }
}

TEST_F(NewSetFontFile, ACountEnteredLaterFillsTheNewGlyphsFromTheFile) {
  const std::string path = kFonts + "dejavu/DejaVuSans.ttf";
  AcceptWithFile(FileFont(path, 12), 8, 12, 128, {});
  ASSERT_TRUE(platform.errors.empty());
  // No further font answer is queued, so this refill depends on the path and size kept in
  // ws.source.
  editor->EnterGlyphCount("256");
  ASSERT_EQ(ws.font.KS, 256);
  EXPECT_EQ(Differences(FillDirectly(path, 12, 8, 12, 256, {}), 256), "");
  // Cyrillic letters, drawn only by the refill.
  EXPECT_NE(Dots(ws.font.GlyphSet[0xC0], 8, 12), Dots(DotMatrix{}, 8, 12));
}

TEST_F(NewSetFontFile, AFileThatIsNoFontIsRefusedWithItsReasonAndTheSetStays) {
  // The old set is 6 by 9 with 256 glyphs and one dot, while the refused fills ask for 8 by 12
  // with 128. A half-applied fill would therefore show.
  AcceptNewSet("6", "9", "256");
  ws.font.GlyphSet['A'][1][2] = 1;
  const Font before = ws.font;
  const SetSource sourceBefore = ws.source;
  struct Refusal {
    std::string path;
    std::string reason;
  };
  const std::string text = WriteFile("text.ttf", "not a font at all\n");
  const std::string missing = m_dir.path().toStdString() + "/none.ttf";
  // The first file can be read but not opened as a font; the second fails earlier, at the reading.
  // Each path has its own wording of the reason.
  const Refusal refusals[] = {
      {text, text + ": это не шрифт TTF, OTF, TTC или WOFF"},
      {missing, "Не удалось открыть файл «" + missing + "»: No such file or directory"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.path);
    platform.errors.clear();
    AcceptWithFile(FileFont(refusal.path, 12), 8, 12, 128, {});
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0], refusal.reason);
    EXPECT_TRUE(newSet->isVisible()) << "the window stays for another choice";
    EXPECT_EQ(ws.font.X, before.X);
    EXPECT_EQ(ws.font.Y, before.Y);
    EXPECT_EQ(ws.font.GlyphSet, before.GlyphSet);
    EXPECT_EQ(ws.source, sourceBefore);
    // A refusal leaves the window open, so it is closed before the next case opens it again.
    newSet->onCancel();
  }
}

// The toolkit's font dialog: its button of a font file asks for the file and
// answers it with the size chosen in the dialog.
TEST_F(NewSetFontFile, TheFontDialogOffersAFontFile) {
  // The real platform is used here, since the fixture's own one answers from a queue and shows no
  // dialog.
  QtPlatform real;
  const std::string path = kFonts + "dejavu/DejaVuSans.ttf";
  ChosenFont initial;
  initial.face = "DejaVu Sans";
  initial.pointSize = 9;
  QString buttonText;
  bool fileAsked = false;
  // ChooseFont blocks in the dialog's own event loop. A zero timer set beforehand fires inside
  // that loop, where the dialog is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("fontFileButton"));
    // Without the button the dialog must still be ended, or ChooseFont would never return.
    if (!button) return dialog->reject();
    buttonText = button->text();
    // The click below blocks in the file dialog in the same way, so this timer has to be set
    // before it.
    QTimer::singleShot(0, [&] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(files, nullptr);
      fileAsked = true;
      files->selectFile(QString::fromStdString(path));
      // QFileDialog::accept is protected, so the slot is invoked by its name.
      QMetaObject::invokeMethod(files, "accept");
    });
    button->click();
  });
  const std::optional<ChosenFont> chosen = real.ChooseFont(initial);
  EXPECT_EQ(buttonText, "Файл шрифта...");
  EXPECT_TRUE(fileAsked);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->file, path);
  // The face becomes the file's name without its ending, not the "DejaVu Sans" passed in. The 9
  // points do come from the initial font.
  EXPECT_EQ(chosen->face, "DejaVuSans");
  EXPECT_EQ(chosen->pointSize, 9);
  EXPECT_EQ(chosen->pixelSize, 0);
}

}  // namespace
