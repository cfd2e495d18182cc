// The placement options of the new-set window: where they sit, that the
// untouched ones give the set files made before they existed, that each one
// reaches the fill (the first and the one after a change of the count), that
// they last between openings, and what a fill with them tells the user.
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <string>
#include <vector>

#include "font_render.h"
#include "formats/set_file.h"
#include "test_support.h"

namespace {

ChosenFont Font(const char* face, int pixelSize) {
  ChosenFont font;
  font.face = face;
  font.pixelSize = pixelSize;
  return font;
}

std::string GoldenBytes(const std::string& name) {
  QFile file(QString::fromStdString(std::string(RASTRION_TEST_DATA) + "/" + name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The set the fill itself makes, without any window.
struct DirectFill {
  Workspace ws;
  FillReport report;
};
DirectFill FillDirectly(const ChosenFont& font, int x, int y, int ks, const FillOptions& options) {
  DirectFill fill;
  fill.ws.source.Chosen = font;
  fill.ws.font.X = x;
  fill.ws.font.Y = y;
  fill.ws.font.KS = ks;
  fill.report = RenderFontIntoGlyphSet(fill.ws.font, fill.ws.source.Chosen, options);
  return fill;
}

class NewSetFillOptions : public AppFixture {
 protected:
  // The window opened, the fields typed, the options clicked as a user
  // would, and "Принять с загрузкой стандартного шрифта" pressed.
  void AcceptWithFont(const ChosenFont& font, int x, int y, int ks, const FillOptions& options) {
    main->onNewSet();
    newSet->m_widthField->setText(QString::number(x));
    newSet->m_heightField->setText(QString::number(y));
    newSet->m_glyphCountField->setText(QString::number(ks));
    ClickWidget(options.vertical == VerticalPlacement::Baseline ? newSet->m_baselineButton
                                                                : newSet->m_topButton);
    ClickWidget(options.horizontal == HorizontalPlacement::Centre ? newSet->m_centreButton
                                                                  : newSet->m_leftButton);
    if (newSet->m_fitSizeBox->isChecked() != options.fitSize) ClickWidget(newSet->m_fitSizeBox);
    platform.fontAnswers.push_back(font);
    ClickWidget(newSet->m_acceptWithFontButton);
  }
};

TEST_F(NewSetFillOptions, SitInTheStripBetweenTheFieldsAndTheButtonsWithTheUsualChoice) {
  // The window keeps its size; the options take the free strip only.
  EXPECT_EQ(newSet->size(), QSize(455, 120));
  const QRect strip(1, 65, 453, 23);  // below the count row, above the buttons
  struct Row {
    QAbstractButton* button;
    QString text;
    bool checked;
  };
  const std::vector<Row> rows = {
      {newSet->m_topButton, "сверху", true},
      {newSet->m_baselineButton, "по базовой линии", false},
      {newSet->m_leftButton, "слева", true},
      {newSet->m_centreButton, "по центру", false},
      {newSet->m_fitSizeBox, "подобрать размер", false},
  };
  main->onNewSet();
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.text.toStdString());
    EXPECT_EQ(row.button->text(), row.text);
    EXPECT_EQ(row.button->isChecked(), row.checked);
    EXPECT_EQ(row.button->parentWidget(), newSet->m_frame);
    EXPECT_TRUE(row.button->isVisible());
    EXPECT_TRUE(strip.contains(row.button->geometry())) << row.button->geometry().y();
    // The whole text is shown.
    EXPECT_GE(row.button->width(), row.button->sizeHint().width() - 6);
    if (i > 0) {
      EXPECT_GT(row.button->x(), rows[i - 1].button->geometry().right());
    }
  }
  // The two pairs are separate choices.
  ClickWidget(newSet->m_baselineButton);
  ClickWidget(newSet->m_centreButton);
  EXPECT_TRUE(newSet->m_baselineButton->isChecked());
  EXPECT_TRUE(newSet->m_centreButton->isChecked());
  EXPECT_FALSE(newSet->m_topButton->isChecked());
  EXPECT_FALSE(newSet->m_leftButton->isChecked());
}

TEST_F(NewSetFillOptions, UntouchedTheyGiveTheSetFilesOfTheTopLeftFill) {
  struct Row {
    const char* file;
    const char* face;
    int pixelSize, x, y;
  };
  for (const Row& row :
       {Row{"fill_top_left_dejavu_sans_12_8x12.sam", "DejaVu Sans", 12, 8, 12},
        Row{"fill_top_left_liberation_sans_11_7x10.sam", "Liberation Sans", 11, 7, 10}}) {
    SCOPED_TRACE(row.file);
    const std::string golden = GoldenBytes(row.file);
    ASSERT_FALSE(golden.empty());
    AcceptWithFont(Font(row.face, row.pixelSize), row.x, row.y, 256, FillOptions{});
    EXPECT_EQ(WriteSetFile(ws.font), golden);
    EXPECT_EQ(editor->fillOptions(), FillOptions{});
    // Cut dots of the default fill were never reported, and still are not.
    EXPECT_TRUE(platform.messages.empty());
  }
}

TEST_F(NewSetFillOptions, EachChoiceReachesTheFill) {
  struct Row {
    const char* name;
    FillOptions options;
  };
  const FillOptions baseline{VerticalPlacement::Baseline, HorizontalPlacement::Left, false};
  const FillOptions centre{VerticalPlacement::Top, HorizontalPlacement::Centre, false};
  const FillOptions fit{VerticalPlacement::Top, HorizontalPlacement::Left, true};
  const FillOptions all{VerticalPlacement::Baseline, HorizontalPlacement::Centre, true};
  const ChosenFont font = Font("DejaVu Sans", 12);
  for (const Row& row :
       {Row{"baseline", baseline}, Row{"centre", centre}, Row{"fit", fit}, Row{"all three", all}}) {
    SCOPED_TRACE(row.name);
    platform.messages.clear();
    AcceptWithFont(font, 8, 12, 256, row.options);
    const DirectFill expected = FillDirectly(font, 8, 12, 256, row.options);
    EXPECT_EQ(editor->fillOptions(), row.options);
    EXPECT_TRUE(ws.font.GlyphSet == expected.ws.font.GlyphSet);
    EXPECT_FALSE(ws.font.GlyphSet ==
                 FillDirectly(font, 8, 12, 256, FillOptions{}).ws.font.GlyphSet);
    // The size chosen is told and kept with the font, so the font dialog
    // offers it next time.
    std::vector<std::string> notes;
    // The box starts with a capital.
    const auto add = [&](const char* first, const char* later, int n) {
      notes.push_back((notes.empty() ? first : later) + std::string(": ") + std::to_string(n));
    };
    if (row.options.fitSize)
      add("Подобран размер в пикселях", "подобран размер в пикселях", expected.report.pixelSize);
    if (expected.report.droppedDots > 0)
      add("Обрезано точек", "обрезано точек", expected.report.droppedDots);
    std::string note;
    for (const std::string& line : notes) note += (note.empty() ? "" : "\n") + line;
    EXPECT_EQ(platform.messages,
              note.empty() ? std::vector<std::string>{} : std::vector<std::string>{note});
    EXPECT_EQ(ws.source.Chosen.pixelSize, row.options.fitSize ? expected.report.pixelSize : 12);
    // Put back for the next row: the font dialog starts from the last font.
    ws.source.Chosen = font;
  }
}

TEST_F(NewSetFillOptions, CutDotsAreCounted) {
  // Far too large a font for 5 x 7: placed on the baseline, ink is cut.
  const ChosenFont font = Font("DejaVu Sans", 16);
  const FillOptions baseline{VerticalPlacement::Baseline, HorizontalPlacement::Left, false};
  const DirectFill expected = FillDirectly(font, 5, 7, 256, baseline);
  ASSERT_GT(expected.report.droppedDots, 0);
  AcceptWithFont(font, 5, 7, 256, baseline);
  EXPECT_EQ(
      platform.messages,
      std::vector<std::string>{"Обрезано точек: " + std::to_string(expected.report.droppedDots)});
  // The message comes after the set is shown: the window is closed and the
  // main window usable again behind it.
  EXPECT_FALSE(newSet->isVisible());
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(NewSetFillOptions, LastUntilTheProgramEndsAndOnlyWithAFont) {
  const ChosenFont font = Font("DejaVu Sans", 12);
  const FillOptions chosen{VerticalPlacement::Baseline, HorizontalPlacement::Centre, true};
  AcceptWithFont(font, 8, 12, 256, chosen);
  ASSERT_EQ(editor->fillOptions(), chosen);

  // Shown again at the next opening.
  main->onNewSet();
  EXPECT_TRUE(newSet->m_baselineButton->isChecked());
  EXPECT_TRUE(newSet->m_centreButton->isChecked());
  EXPECT_TRUE(newSet->m_fitSizeBox->isChecked());

  // A choice left by "Отмена" or by the plain "Принять" is not kept.
  ClickWidget(newSet->m_topButton);
  ClickWidget(newSet->m_fitSizeBox);
  ClickWidget(newSet->m_cancelButton);
  EXPECT_EQ(editor->fillOptions(), chosen);
  main->onNewSet();
  EXPECT_TRUE(newSet->m_baselineButton->isChecked());
  EXPECT_TRUE(newSet->m_fitSizeBox->isChecked());
  ClickWidget(newSet->m_leftButton);
  ClickWidget(newSet->m_acceptButton);
  EXPECT_EQ(editor->fillOptions(), chosen);
  main->onNewSet();
  EXPECT_TRUE(newSet->m_centreButton->isChecked());

  // Nor one whose fill never happened: the font dialog cancelled, or a
  // field refused (the window stays open and still shows it).
  ClickWidget(newSet->m_topButton);
  platform.fontAnswers.push_back(std::nullopt);
  ClickWidget(newSet->m_acceptWithFontButton);
  EXPECT_EQ(editor->fillOptions(), chosen);
  newSet->m_widthField->setText("2");
  ClickWidget(newSet->m_acceptWithFontButton);
  EXPECT_EQ(editor->fillOptions(), chosen);
  EXPECT_TRUE(newSet->isVisible());
  EXPECT_TRUE(newSet->m_topButton->isChecked());
  ClickWidget(newSet->m_cancelButton);
}

TEST_F(NewSetFillOptions, TheFillAfterAChangeOfTheCountUsesThem) {
  const ChosenFont font = Font("DejaVu Sans", 12);
  const FillOptions baseline{VerticalPlacement::Baseline, HorizontalPlacement::Centre, false};
  AcceptWithFont(font, 8, 12, 256, baseline);
  ui.glyphCountField->setText("128");
  main->onGlyphCountEntered();
  ASSERT_EQ(ws.font.KS, 128);
  EXPECT_TRUE(ws.font.GlyphSet == FillDirectly(font, 8, 12, 128, baseline).ws.font.GlyphSet);
  EXPECT_FALSE(ws.font.GlyphSet == FillDirectly(font, 8, 12, 128, FillOptions{}).ws.font.GlyphSet);
}

}  // namespace
