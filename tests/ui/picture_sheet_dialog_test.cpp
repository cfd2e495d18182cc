// The window that asks how a picture holds its glyphs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <memory>

#include "interface_language.h"
#include "picture_sheet_dialog.h"
#include "text/language.h"

namespace {

// The dialog's answer when `answer` has handled it while it was shown.
template <typename Answer>
std::optional<SheetOptions> Asked(int width, int height, const SheetOptions& proposed,
                                  Answer answer) {
  bool seen = false;
  // AskPictureSheet returns only once the dialog is closed, so the handler is queued beforehand
  // and runs inside the dialog's own event loop. The answer must close the dialog, or the call
  // never returns.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->objectName(), "pictureSheetDialog");
    seen = true;
    answer(modal);
  });
  const std::optional<SheetOptions> got = AskPictureSheet(nullptr, width, height, proposed);
  // Catches a call that returned without the dialog having been found and handled.
  EXPECT_TRUE(seen);
  return got;
}

// Finds a field by its object name, so renaming one in the dialog breaks these tests.
QSpinBox* Field(QWidget* dialog, const char* name) {
  auto* field = dialog->findChild<QSpinBox*>(QLatin1String(name));
  EXPECT_NE(field, nullptr) << name;
  return field;
}

QString CellText(QWidget* dialog) { return dialog->findChild<QLabel*>("cell")->text(); }

TEST(PictureSheetDialog, TheFieldsStartAsProposedShowTheCellAndGiveTheAnswer) {
  // 16 columns of 5 and 3 rows of 7 with a gap of 1.
  const std::optional<SheetOptions> got =
      Asked(95, 23, SheetOptions{}, [](QWidget* dialog) {
        EXPECT_EQ(Field(dialog, "columns")->value(), 16);
        EXPECT_EQ(Field(dialog, "rows")->value(), 16);
        EXPECT_EQ(Field(dialog, "gap")->value(), 0);
        EXPECT_EQ(Field(dialog, "threshold")->value(), 128);
        EXPECT_EQ(Field(dialog, "first")->value(), 0);
        // With 16 rows and no gap, neither 95 nor 23 divides by 16.
        EXPECT_EQ(CellText(dialog), "Сетка не делит картинку на равные клетки");
        Field(dialog, "rows")->setValue(3);
        Field(dialog, "gap")->setValue(1);
        // Across, 95 less 15 gaps leaves 80, and 80 / 16 = 5; down, 23 less 2 gaps leaves 21, and
        // 21 / 3 = 7. The label must follow the fields at once, as no events are processed in
        // between.
        EXPECT_EQ(CellText(dialog), "Клетка: 5 × 7 пикселей");
        Field(dialog, "threshold")->setValue(90);
        Field(dialog, "first")->setValue(32);
        dialog->findChild<QPushButton*>("acceptButton")->click();
      });
  EXPECT_EQ(got, (SheetOptions{16, 3, 1, 90, 32}));
  // A proposal of the last answer, cancelled.
  const SheetOptions last{2, 1, 0, 100, 65};
  // Cancelling gives no value at all, not the proposal handed in. The cell is 8 / 2 by 5 / 1.
  EXPECT_EQ(Asked(8, 5, last,
                  [&](QWidget* dialog) {
                    EXPECT_EQ(Field(dialog, "threshold")->value(), 100);
                    EXPECT_EQ(Field(dialog, "first")->value(), 65);
                    EXPECT_EQ(CellText(dialog), "Клетка: 4 × 5 пикселей");
                    dialog->findChild<QPushButton*>("cancelButton")->click();
                  }),
            std::nullopt);
}

TEST(PictureSheetDialog, InEnglishNoTextIsCyrillic) {
  LocaleEnvironment env;
  // Set against a Russian locale, so English can only come from this setting.
  env.rastrionLang = "en";
  env.lang = "ru_RU.UTF-8";
  // Must live while the dialog builds its texts; the pointer lets it be dropped before the end of
  // the test.
  auto translation = std::make_unique<InterfaceTranslation>(InterfaceLanguage(env));
  Asked(8, 5, SheetOptions{2, 1, 0, 128, 0}, [](QWidget* dialog) {
    QStringList texts{dialog->windowTitle()};
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) texts << button->text();
    // Shows that the translation is in effect and that labels were collected; the loop below could
    // pass on an empty list.
    EXPECT_TRUE(texts.contains("Cell: 4 × 5 pixels")) << texts.join('|').toStdString();
    for (const QString& text : texts)
      EXPECT_FALSE(text.contains(QRegularExpression("[А-Яа-яЁё]"))) << text.toStdString();
    dialog->findChild<QPushButton*>("cancelButton")->click();
  });
  // Both steps put the language back, since other tests in the same process expect Russian texts.
  translation.reset();
  ForgetMessageLanguageForTests();
}

}  // namespace
