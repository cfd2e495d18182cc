// "Просмотр текста": opened from the menu bar, its picture is the drawing of
// the typed text with the set in the chosen style, it follows the set while
// shown, and its picture is saved as PNG through the platform.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "controls.h"
#include "test_support.h"
#include "text_preview.h"

namespace {

class PreviewWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    preview = windows->preview.get();
    AcceptNewSet("5", "7", "256");
    // "A" with a dot in its top left corner, "Б" with one in its bottom right.
    DrawDotAndStore(0x41, 0, 0);
    DrawDotAndStore(0xC1, 4, 6);
  }

  void DrawDotAndStore(int code, int column, int row) {
    editor->SelectTableCell(code % 16, code / 16, false);
    editor->PressDot(column, row, false);
    editor->StoreGlyph();
  }

  void OpenFromMenu() { ui.previewAction->trigger(); }

  // The grid stands for its glyph once a glyph was chosen.
  QImage Expected(const QString& text) const {
    return DrawTextPreview(ws.font, text, preview->Style(),
                           ws.edit.StoreArmed ? std::optional<LiveGlyph>(LiveGlyph{
                                                    ws.edit.CurrentGlyph, &ws.edit.EditMatrix})
                                              : std::nullopt);
  }

  TextPreviewWindow* preview = nullptr;
};

TEST_F(PreviewWindow, OpensFromItsMenuEntryRightAfterTheSettingsAndLeavesTheMainWindowUsable) {
  const QList<QAction*> entries = main->menuBar()->actions();
  const qsizetype settingsAt = entries.indexOf(ui.settingsAction);
  ASSERT_GE(settingsAt, 0);
  ASSERT_LT(settingsAt + 1, entries.size());
  EXPECT_EQ(entries[settingsAt + 1], ui.previewAction);
  EXPECT_EQ(ui.previewAction->text(), "Просмотр");
  // It runs at once, like "Настройки": no menu drops down.
  EXPECT_EQ(ui.previewAction->menu(), nullptr);

  EXPECT_FALSE(preview->isVisible());
  OpenFromMenu();
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(preview->windowTitle(), "Просмотр текста");
  EXPECT_EQ(preview->windowType(), Qt::Tool);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_FALSE(preview->testAttribute(Qt::WA_QuitOnClose));
  EXPECT_TRUE(preview->screen()->availableGeometry().contains(preview->frameGeometry()));
  EXPECT_EQ(preview->m_text->toPlainText(), "Привет, мир!");
  EXPECT_EQ(preview->m_saveButton->text(), "Сохранить как картинку");
  QStringList looks;
  for (int i = 0; i < preview->m_lookBox->count(); ++i) looks << preview->m_lookBox->itemText(i);
  EXPECT_EQ(looks, (QStringList{"зелёный ЖКИ", "красные светодиоды", "белый OLED"}));
  EXPECT_EQ(preview->m_spacingBox->minimum(), 0);
  EXPECT_EQ(preview->m_spacingBox->maximum(), 2);
  EXPECT_EQ(preview->m_zoomBox->minimum(), 1);
  EXPECT_EQ(preview->m_zoomBox->maximum(), 8);

  // A second "Просмотр" leaves the window where the user put it.
  preview->move(preview->pos() + QPoint(7, 5));
  const QPoint moved = preview->pos();
  OpenFromMenu();
  EXPECT_EQ(preview->pos(), moved);
}

TEST_F(PreviewWindow, ThePictureIsTheDrawingOfTheTextInTheChosenStyle) {
  OpenFromMenu();
  EXPECT_EQ(preview->Picture(), Expected("Привет, мир!"));
  struct Row {
    const char* text;
    int look, shape, spacing, zoom;
  };
  for (const Row& row : {Row{"АБ", 0, 0, 1, 4}, Row{"ААБ", 1, 1, 0, 1}, Row{"БA", 2, 0, 2, 8},
                         Row{"Б\nА", 1, 0, 2, 3}}) {
    SCOPED_TRACE(row.text);
    preview->m_text->setPlainText(QString::fromUtf8(row.text));
    preview->m_lookBox->setCurrentIndex(row.look);
    preview->m_shapeBox->setCurrentIndex(row.shape);
    preview->m_spacingBox->setValue(row.spacing);
    preview->m_zoomBox->setValue(row.zoom);
    const TextPreviewStyle style = preview->Style();
    EXPECT_EQ(static_cast<int>(style.look), row.look);
    EXPECT_EQ(static_cast<int>(style.shape), row.shape);
    EXPECT_EQ(style.spacing, row.spacing);
    EXPECT_EQ(style.zoom, row.zoom);
    EXPECT_EQ(preview->Picture(), Expected(QString::fromUtf8(row.text)));
    EXPECT_EQ(preview->m_pane->size(), preview->Picture().size());
  }
}

TEST_F(PreviewWindow, EnterStartsANewLine) {
  OpenFromMenu();
  preview->m_text->setPlainText("А");
  preview->m_text->moveCursor(QTextCursor::End);
  const int oneLine = preview->Picture().height();
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(preview->m_text, &key);
  }
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
  QApplication::sendEvent(preview->m_text, &letter);
  EXPECT_EQ(preview->m_text->toPlainText(), "А\nA");
  EXPECT_GT(preview->Picture().height(), oneLine);
  EXPECT_EQ(preview->Picture(), Expected("А\nA"));
}

TEST_F(PreviewWindow, ALargePictureScrolls) {
  OpenFromMenu();
  preview->m_zoomBox->setValue(8);
  preview->m_text->setPlainText(QString(60, QChar('A')));
  EXPECT_GT(preview->m_pane->width(), preview->m_scroll->viewport()->width());
  EXPECT_EQ(preview->m_scroll->widget(), preview->m_pane);
}

TEST_F(PreviewWindow, FollowsAStoredGlyphASizeChangeAndALoad) {
  preview->m_text->setPlainText("AБ");
  OpenFromMenu();
  const QImage before = preview->Picture();

  DrawDotAndStore(0x41, 2, 3);
  EXPECT_NE(preview->Picture(), before);
  EXPECT_EQ(preview->Picture(), Expected("AБ"));

  const QImage narrow = preview->Picture();
  main->onWider();
  ASSERT_EQ(ws.font.X, 6);
  EXPECT_GT(preview->Picture().width(), narrow.width());
  EXPECT_EQ(preview->Picture(), Expected("AБ"));

  // A glyph made narrower: the text closes up.
  const QImage wide = preview->Picture();
  main->onTablePress(Qt::LeftButton, 2 * 20 + 5, 5 * 20 + 5);  // 0x41
  ASSERT_EQ(ws.edit.CurrentGlyph, 0x41);
  editor->StepGlyphWidth(-1, false);
  EXPECT_EQ(preview->Picture().width(), wide.width() - preview->Style().zoom);
  EXPECT_EQ(preview->Picture(), Expected("AБ"));

  // A set replaced by a fill from a font.
  ChosenFont font;
  font.face = "DejaVu Sans Mono";
  font.pixelSize = 12;
  platform.fontAnswers.push_back(font);
  main->onNewSet();
  newSet->m_widthField->setText("8");
  newSet->m_heightField->setText("12");
  DiscardWhenAsked();
  newSet->onAcceptWithFont();
  EXPECT_EQ(preview->Picture(), Expected("AБ"));
  EXPECT_EQ(preview->Picture().height(), Expected("A").height());
}

TEST_F(PreviewWindow, AHiddenWindowDrawsNothingAndCatchesUpWhenShown) {
  preview->m_text->setPlainText("A");
  OpenFromMenu();
  const QImage shown = preview->Picture();
  preview->close();
  DrawDotAndStore(0x41, 1, 1);
  EXPECT_EQ(preview->Picture(), shown);
  OpenFromMenu();
  EXPECT_EQ(preview->Picture(), Expected("A"));
  EXPECT_NE(preview->Picture(), shown);
}

// A character the set has no code for is a dotted box, whatever the reason.
TEST_F(PreviewWindow, CharactersWithoutAGlyphAreDottedBoxes) {
  OpenFromMenu();
  const QRgb lit = ColoursOf(preview->Style().look).lit;
  auto litPixels = [&] {
    int count = 0;
    const QImage& p = preview->Picture();
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) count += (p.pixel(x, y) & 0xFFFFFF) == (lit & 0xFFFFFF);
    return count;
  };
  preview->m_text->setPlainText("A");
  const int oneDot = litPixels();
  ASSERT_GT(oneDot, 0);
  // A snowman has no Windows-1251 code; "Б" lies beyond a count of 64.
  preview->m_text->setPlainText("\u2603");
  const int box = litPixels();
  EXPECT_GT(box, 0) << "not a blank that reads as a space";
  preview->m_text->setPlainText("A\u2603");
  EXPECT_EQ(litPixels(), oneDot + box);
  EXPECT_EQ(preview->Picture(), Expected("A\u2603"));
  ui.glyphCountField->setText("64");
  main->onGlyphCountEntered();
  ASSERT_EQ(ws.font.KS, 64);
  preview->m_text->setPlainText("Б");
  EXPECT_EQ(litPixels(), box);
  EXPECT_EQ(preview->Picture(), Expected("Б"));
}

// A pasted megabyte is cut to a bounded picture with a note, never drawn
// into a picture that could not be had.
TEST_F(PreviewWindow, AHugeTextIsCutWithANote) {
  OpenFromMenu();
  EXPECT_TRUE(preview->m_cutNote->text().isEmpty());
  preview->m_zoomBox->setValue(8);
  QString text;
  for (int i = 0; i < 2000; ++i) text += QString(500, QChar('A')) + '\n';
  preview->m_text->setPlainText(text);
  EXPECT_FALSE(preview->Picture().isNull());
  EXPECT_LE(static_cast<qint64>(preview->Picture().width()) * preview->Picture().height(),
            kMaxPreviewPictureArea);
  EXPECT_FALSE(preview->m_cutNote->text().isEmpty());
  preview->m_text->setPlainText("A");
  EXPECT_TRUE(preview->m_cutNote->text().isEmpty());
}

// The glyph being drawn shows before "Сохранить" stores it.
TEST_F(PreviewWindow, FollowsTheGridLive) {
  preview->m_text->setPlainText("A");
  OpenFromMenu();
  editor->SelectTableCell(0x41 % 16, 0x41 / 16, false);
  const QImage stored = preview->Picture();
  editor->PressDot(3, 3, false);
  EXPECT_NE(preview->Picture(), stored);
  Workspace storedLater = ws;
  storedLater.StoreGlyph();
  EXPECT_EQ(preview->Picture(), DrawTextPreview(storedLater.font, QString("A"), preview->Style()));
}

// Esc and "Закрыть" close it, and the main window takes the keyboard again.
TEST_F(PreviewWindow, EscAndCloseEndItAndGiveTheKeyboardBack) {
  for (bool escape : {true, false}) {
    OpenFromMenu();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    if (escape)
      QTest::keyClick(preview->windowHandle(), Qt::Key_Escape);
    else
      preview->m_closeButton->click();
    QApplication::processEvents();
    EXPECT_FALSE(preview->isVisible()) << escape;
    EXPECT_TRUE(QTest::qWaitForWindowActive(main)) << escape;
  }
}

// Beside the main window where the screen has room, below it first.
TEST_F(PreviewWindow, OpensBesideTheMainWindow) {
  Windows large(*editor, QRect(0, 0, 2560, 1440));
  large.main->onPreview();
  EXPECT_EQ(large.preview->pos(),
            QPoint(TextPreviewWindow::kUsualLeft, TextPreviewWindow::kUsualTop));
  large.preview->close();
  // No room below on a screen of 800 rows: to the right of the main window.
  Windows wide(*editor, QRect(0, 0, 1920, 800));
  wide.main->onPreview();
  const TextPreviewWindow* other = wide.preview.get();
  EXPECT_EQ(other->frameGeometry().left(), wide.main->frameGeometry().right() + 1);
  EXPECT_FALSE(other->frameGeometry().intersects(wide.main->frameGeometry()));
}

TEST_F(PreviewWindow, SavesThePictureAsPngThroughThePlatform) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  OpenFromMenu();
  preview->m_text->setPlainText("AБ");
  const QString chosen = dir.filePath("text");
  const QString written = chosen + ".png";

  platform.saveAnswers.push_back(chosen.toStdString());
  ClickWidget(preview->m_saveButton);
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].filter, ".png|*.png");
  EXPECT_EQ(platform.saveRequests[0].presetName, "5x7_256_text.png");
  QFile file(written);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  EXPECT_EQ(bytes.toStdString(), PngBytesOf(preview->Picture()));
  EXPECT_EQ(QImage::fromData(bytes, "PNG").convertToFormat(preview->Picture().format()),
            preview->Picture());
  EXPECT_TRUE(platform.replaceQuestions.empty());
  EXPECT_TRUE(platform.errors.empty());

  // The name without ".png" now names an existing file: asked first, and a
  // "no" leaves it as it was.
  preview->m_text->setPlainText("Б");
  platform.saveAnswers.push_back(chosen.toStdString());
  platform.replaceAnswers.push_back(false);
  preview->onSavePicture();
  EXPECT_EQ(platform.replaceQuestions, std::vector<std::string>{written.toStdString()});
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
  file.close();

  // A "yes" replaces it; a name with ".png" is asked about as it is.
  platform.saveAnswers.push_back(chosen.toStdString());
  platform.replaceAnswers.push_back(true);
  preview->onSavePicture();
  platform.saveAnswers.push_back(written.toStdString());
  platform.replaceAnswers.push_back(true);
  preview->onSavePicture();
  EXPECT_EQ(platform.replaceQuestions.size(), 3u);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), PngBytesOf(Expected("Б")));
  file.close();

  // Cancelled: nothing more is written.
  platform.saveAnswers.push_back(std::nullopt);
  preview->onSavePicture();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"text.png"});

  // A save that fails says why.
  platform.saveAnswers.push_back(dir.filePath("no such folder/text.png").toStdString());
  preview->onSavePicture();
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_NE(platform.errors[0].find("no such folder"), std::string::npos);
}

// Nothing to write is said at once: no name is asked for and no empty file
// is left under it.
TEST_F(PreviewWindow, APictureThatCannotBeEncodedIsNotSaved) {
  editor->SavePicture("", "5x7_256_text.png");
  EXPECT_TRUE(platform.saveRequests.empty());
  EXPECT_EQ(platform.errors, std::vector<std::string>{"Картинку не удалось закодировать в PNG"});
}

}  // namespace
