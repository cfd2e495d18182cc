// The shared-mime-info types as a file manager applies them: every HEX file
// the writer can produce is told by its content alone, and a set, a cut-off
// HEX file or other text is not taken for one.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMimeDatabase>
#include <memory>
#include <string>

#include "formats/hex_file.h"
#include "formats/set_file.h"
#include "model/font.h"

namespace {

// About a third of the dots are lit, in diagonals that shift from glyph to glyph: in column 0,
// glyph 0 lights row 0 and glyph 1 row 2.
std::unique_ptr<Font> SomeSet(int x, int y, int ks) {
  auto ws = std::make_unique<Font>();
  ws->X = x;
  ws->Y = y;
  ws->KS = ks;
  for (int g = 0; g < ks; ++g)
    for (int c = 0; c < x; ++c)
      for (int r = 0; r < y; ++r) ws->GlyphSet[g][c][r] = (g + c + r) % 3 == 0;
  return ws;
}

// No file name is passed, so the answer rests on the bytes alone. The types must be installed
// where Qt looks for the shared MIME database.
QString TypeOfContent(const std::string& bytes) {
  return QMimeDatabase().mimeTypeForData(QByteArray::fromStdString(bytes)).name();
}

TEST(MimeTypes, EveryHexFileIsKnownByItsContent) {
  // The extremes of each field that changes the header's length.
  const int sides[] = {3, 9, 16};
  // With three widths, three heights, four counts, eight layouts and two kinds, 576 files are
  // checked.
  const int counts[] = {1, 9, 99, 256};
  for (int x : sides)
    for (int y : sides)
      for (int ks : counts)
        for (Orientation orientation : {Orientation::V, Orientation::G})
          for (ByteOrder byteOrder : {ByteOrder::L, ByteOrder::H})
            for (BitOrder bitOrder : {BitOrder::S, BitOrder::R})
              for (HexKind kind : {HexKind::heh, HexKind::heb}) {
                auto ws = SomeSet(x, y, ks);
                ws->Layout = {orientation, byteOrder, bitOrder, kind};
                const std::string file = WriteHexFile((*ws));
                // On a failure the start of the file is printed, which shows the header that was
                // not recognized.
                SCOPED_TRACE(file.substr(0, 220));
                EXPECT_EQ(TypeOfContent(file), kind == HexKind::heh
                                                   ? QStringLiteral("text/x-rastrion-heh")
                                                   : QStringLiteral("text/x-rastrion-heb"));
              }
}

TEST(MimeTypes, OtherTextIsNotTakenForAHexFile) {
  auto ws = SomeSet(5, 7, 4);
  const std::string hex = WriteHexFile((*ws));
  // Adding 2 keeps the CRLF and cuts just before the line that starts with "s", so the header
  // stands without what follows it.
  const std::string firstSixLines = hex.substr(0, hex.find("\r\ns") + 2);
  // The last two cases are the opposite halves: assembler data without the header, and a label
  // line alone.
  const std::string cases[] = {WriteSetFile((*ws)), firstSixLines,
                               ";| a comment\r\n.DB     $70,$88,$88\r\n", "s5x7_4_VLS:\r\n"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    const QString type = TypeOfContent(text);
    EXPECT_NE(type, "text/x-rastrion-heh");
    EXPECT_NE(type, "text/x-rastrion-heb");
  }
}

TEST(MimeTypes, EachExtensionNamesItsType) {
  const QMimeDatabase db;
  const std::pair<const char*, const char*> rows[] = {{"font.sam", "text/x-rastrion-set"},
                                                      {"font.heh", "text/x-rastrion-heh"},
                                                      {"FONT.HEB", "text/x-rastrion-heb"}};
  // MatchExtension goes by the name without opening anything, so these files need not exist;
  // FONT.HEB checks that case does not matter.
  for (const auto& [name, type] : rows)
    EXPECT_EQ(db.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name(), type) << name;
  // As a kind of plain text, the type can also be opened by programs that handle text/plain.
  EXPECT_TRUE(db.mimeTypeForName("text/x-rastrion-heh").inherits("text/plain"));
}

}  // namespace
