// The English interface: every text of every window, the help's icon, the
// messages, and the translation file itself.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>
#include <initializer_list>

#include "flash_note.h"
#include "formats/table.h"
#include "glyph_ops.h"
#include "help_text.h"
#include "interface_language.h"
#include "test_support.h"

namespace {

bool HasCyrillic(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  return false;
}

// Every text within its control and clear of the controls beside it.
void ExpectTextsFit(std::initializer_list<QWidget*> all) {
  int measured = 0;
  for (QWidget* window : all) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      QString text;
      int room = w->contentsRect().width();
      if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
        room -= 2 * label->margin() + label->indent() * (label->indent() > 0);
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        text = button->text();
        // A radio button's circle and gap; a push button's bevel.
        room -= qobject_cast<QPushButton*>(w) ? 8 : 20;
      }
      if (text.isEmpty() || text.contains('\n')) continue;
      ++measured;
      const int advance = QFontMetrics(w->font()).horizontalAdvance(text);
      EXPECT_LE(advance, room) << window->metaObject()->className() << ": \"" << text.toStdString()
                               << "\"";
      // Nor may a left-aligned label's text run into the control beside it.
      auto* label = qobject_cast<QLabel*>(w);
      if (!label || !(label->alignment() & Qt::AlignLeft) || !w->parentWidget()) continue;
      const QRect own = w->geometry();
      const int textEnd = own.left() + w->contentsRect().left() + advance;
      for (QWidget* sibling :
           w->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        // A control that only touches the label's top or bottom row is not in the way.
        const int sharedRows =
            std::min(other.bottom(), own.bottom()) - std::max(other.top(), own.top()) + 1;
        if (sibling == w || !sibling->isVisibleTo(window) || other.left() <= own.left() ||
            sharedRows < 4)
          continue;
        EXPECT_LE(textEnd, other.left())
            << window->metaObject()->className() << ": \"" << text.toStdString() << "\" runs into "
            << sibling->metaObject()->className();
      }
    }
  }
  EXPECT_GT(measured, 30);
}

class EnglishTest : public AppFixture {
 protected:
  void SetUp() override {
    LocaleEnvironment env;
    env.rastrionLang = "en";
    env.lang = "ru_RU.UTF-8";
    translation = std::make_unique<InterfaceTranslation>(InterfaceLanguage(env));
    AppFixture::SetUp();
  }
  void TearDown() override {
    AppFixture::TearDown();
    translation.reset();
    ForgetMessageLanguageForTests();
  }

  std::unique_ptr<InterfaceTranslation> translation;
};

// Every text a window can show: titles, labels, buttons, fields, memos, the
// items of its choices, tool tips, and the entries of its menus.
void CollectTexts(QWidget* window, QStringList& texts) {
  texts << window->windowTitle();
  std::function<void(const QList<QAction*>&)> actions = [&](const QList<QAction*>& list) {
    for (QAction* action : list) {
      texts << action->text() << action->toolTip() << action->statusTip();
      if (action->menu()) {
        texts << action->menu()->title();
        actions(action->menu()->actions());
      }
    }
  };
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    texts << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* field = qobject_cast<QLineEdit*>(w))
      texts << field->text() << field->placeholderText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) texts << memo->toPlainText();
    if (auto* choice = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < choice->count(); ++i) texts << choice->itemText(i);
    actions(w->actions());
  }
}

TEST_F(EnglishTest, NoWindowShowsACyrillicText) {
  QWidget* all[] = {main, newSet, question, settings, help, windows->preview.get()};
  int counted = 0;
  for (QWidget* window : all) {
    QStringList texts;
    CollectTexts(window, texts);
    for (const QString& text : texts) {
      ++counted;
      EXPECT_FALSE(HasCyrillic(text))
          << window->metaObject()->className() << ": " << text.toStdString();
    }
  }
  // The walk reached the windows' contents, not only their titles.
  EXPECT_GT(counted, 100);
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Rastrion"));
  EXPECT_EQ(settings->windowTitle(), QStringLiteral("Rastrion settings"));
  QStringList menus;
  for (QAction* action : main->menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus.join('|'), QStringLiteral("File|Edit|Settings|Preview|Help|Exit"));
}

// The English wording was chosen to fit controls sized for the Russian: a
// text wider than its label or button would be cut off.
TEST_F(EnglishTest, EveryTextFitsItsControl) {
  main->onPreview();  // laid out only when shown
  ExpectTextsFit({main, newSet, question, settings, help, windows->preview.get()});
}

class RussianFitTest : public AppFixture {};

TEST_F(RussianFitTest, EveryTextFitsItsControl) {
  main->onPreview();  // laid out only when shown
  ExpectTextsFit({main, newSet, question, settings, help, windows->preview.get()});
}

TEST_F(EnglishTest, TheHelpKeepsItsShapeAndTheIconItsPlace) {
  const QStringList lines = help->m_text->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), kHelpLineCount);
  for (int n = 1; n <= kHelpFirstLineCount; ++n)
    EXPECT_EQ(lines[n - 1].isEmpty(), n == 24 || n == 26 || n == 38) << "line " << n;
  EXPECT_TRUE(lines[kHelpFirstLineCount].isEmpty()) << "the additions start with a blank line";
  const QString word = QStringLiteral("Option");
  EXPECT_TRUE(lines[kIconLineIndex].startsWith(word + QString(kIconBlankRun, ' ')));
  EXPECT_NE(lines[kIconLineIndex][word.size() + kIconBlankRun], QChar(' '));

  help->ShowWindow();
  const QPlainTextEdit* memo = help->m_text;
  const QFontMetricsF metrics(memo->font());
  const QPoint viewport = memo->viewport()->mapTo(help, QPoint(0, 0));
  const double runLeft =
      viewport.x() + memo->document()->documentMargin() + metrics.horizontalAdvance(word);
  const double runWidth = metrics.horizontalAdvance(QString(kIconBlankRun, ' '));
  ASSERT_GE(runWidth, HelpWindow::kIconPanelSide);
  const QRect icon = help->m_iconPanel->geometry();
  EXPECT_GE(icon.left(), runLeft - 1);
  EXPECT_LE(icon.left() + icon.width(), runLeft + runWidth + 1);
  EXPECT_NEAR(help->IconLineBlankRun().left(), runLeft, 1.0);
}

TEST_F(EnglishTest, EditorAndModelMessagesAreEnglish) {
  EXPECT_EQ(CheckGlyphCount("abc")->message, "\"abc\" is not a whole number");
  EXPECT_EQ(CheckGlyphCount("")->message, "The value must be at least 4 and at most 256");
  EXPECT_EQ(CheckNewSetFields("2", "7", "256")->message, "X must be at least 3 and at most 64");

  // A refused set file, through the window and the editor, as the user sees it.
  const QString path = QDir::temp().filePath(QStringLiteral("rastrion_english_test.sam"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("4\n72\n7\n");
  file.close();
  platform.openAnswers.push_back(path.toStdString());
  main->onLoadSet();
  QFile::remove(path);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0], path.toStdString() + ": Line 2: X = 72 is outside 3..64");

  // The export window's flash note, its numbers grouped as English writes them.
  editor->NewSet("8", "8", "256", false);
  OutputOptions options;
  options.name = "font";
  EXPECT_EQ(FlashNote(FormatRowOf(Format::CArraySource), ws.font, options),
            "In flash: 2,048 bytes (AVR), 2,048 bytes (32-bit)");
  editor->NewSet("8", "16", "256", false);
  EXPECT_EQ(FlashNote(FormatRowOf(Format::Max7219), ws.font, options),
            "Does not fit: MAX7219 takes at most 8 rows, the set has 16");
}

// Refreshes a copy of the translation from the sources as `make
// translations` does, so that a text added without its English fails here.
TEST(TranslationFileTest, EveryTextHasItsEnglishAndNoneIsLeftOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString copy = dir.filePath(QStringLiteral("rastrion_en.ts"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(RASTRION_TS_FILE), copy));
  QFile original(QStringLiteral(RASTRION_TS_FILE));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QString committed = QString::fromUtf8(original.readAll());

  QProcess lupdate;
  lupdate.setWorkingDirectory(QStringLiteral(RASTRION_SOURCE_DIR));
  lupdate.start(QStringLiteral(RASTRION_LUPDATE),
                {"-locations", "none", "-no-obsolete", "-source-language", "ru", "-target-language",
                 "en", "-extensions", "cpp,h", "ui", "editor", "raster", "app",
                 "core/formats/table.cpp", "-ts", copy});
  ASSERT_TRUE(lupdate.waitForFinished(60000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  QFile refreshedFile(copy);
  ASSERT_TRUE(refreshedFile.open(QIODevice::ReadOnly));
  const QString refreshed = QString::fromUtf8(refreshedFile.readAll());

  const QRegularExpression leftOver(QStringLiteral("type=\"(unfinished|obsolete|vanished)\""));
  EXPECT_FALSE(committed.contains(leftOver)) << "translations/rastrion_en.ts has entries "
                                                "without English or no longer used";
  EXPECT_FALSE(refreshed.contains(leftOver))
      << "texts in the sources lack their English: run `make translations`, then write "
         "the English of the unfinished entries in translations/rastrion_en.ts";
  EXPECT_GT(refreshed.count(QStringLiteral("<message>")), 50);
  EXPECT_FALSE(refreshed.contains(QStringLiteral("<translation></translation>")));
}

// Qt's own dialogs (file, font, the replace question's buttons) speak the
// interface's language too, Russian included.
TEST(QtTranslationTest, QtsOwnTextsFollowTheInterface) {
  struct Row {
    Language language;
    bool cyrillic;
  };
  for (const Row& row : {Row{Language::Russian, true}, Row{Language::English, false}}) {
    const InterfaceTranslation translation(row.language);
    EXPECT_TRUE(translation.complete());
    for (const char* text : {"&Yes", "&No", "Cancel"}) {
      const QString shown = QCoreApplication::translate("QPlatformTheme", text);
      EXPECT_EQ(HasCyrillic(shown), row.cyrillic) << shown.toStdString();
    }
    EXPECT_EQ(HasCyrillic(QCoreApplication::translate("QFileDialog", "File &name:")), row.cyrillic);
    // The program's own texts: Russian needs no translation, English has one.
    EXPECT_EQ(HasCyrillic(QCoreApplication::translate("MainWindow", "Новый набор")), row.cyrillic);
  }
  ForgetMessageLanguageForTests();
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "Новый набор"),
            QStringLiteral("Новый набор"));
}

}  // namespace
