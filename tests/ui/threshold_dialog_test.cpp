// The window that asks the threshold of a font of several bits a pixel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <memory>

#include "interface_language.h"
#include "text/language.h"
#include "threshold_dialog.h"

namespace {

// The dialog's answer when `answer` has handled it while it was shown.
template <typename Answer>
std::optional<int> Asked(int bitsPerPixel, int proposed, Answer answer) {
  bool seen = false;
  // A zero timer fires once an event loop runs, here the dialog's own inside AskFontThreshold, so
  // it has to be set before that call. The call returns after the dialog has closed, so the
  // captured locals are still alive when the lambda runs.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->objectName(), "thresholdDialog");
    seen = true;
    answer(modal);
  });
  const std::optional<int> got = AskFontThreshold(nullptr, bitsPerPixel, proposed);
  // Had no dialog come up, the checks inside answer would have been skipped silently.
  EXPECT_TRUE(seen);
  return got;
}

QSpinBox* Field(QWidget* dialog) { return dialog->findChild<QSpinBox*>("threshold"); }

TEST(ThresholdDialog, TheFieldStartsAsProposedWithinItsRangeAndGivesTheAnswer) {
  const std::optional<int> got = Asked(4, 128, [](QWidget* dialog) {
    QSpinBox* field = Field(dialog);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->value(), 128);
    EXPECT_EQ(field->minimum(), 0);
    EXPECT_EQ(field->maximum(), 255);
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.join('|').contains("Бит на точку в шрифте: 4.")) << texts.join('|').toStdString();
    // The spin box clamps to its range, so 300 becomes 255; the 90 set next is the value accepted.
    field->setValue(300);
    EXPECT_EQ(field->value(), 255);
    field->setValue(90);
    dialog->findChild<QPushButton*>("acceptButton")->click();
  });
  EXPECT_EQ(got, 90);
  // Cancelling gives no value at all, although the field holds a valid 90.
  EXPECT_EQ(Asked(2, 90,
                  [](QWidget* dialog) {
                    EXPECT_EQ(Field(dialog)->value(), 90);
                    dialog->findChild<QPushButton*>("cancelButton")->click();
                  }),
            std::nullopt);
}

TEST(ThresholdDialog, InEnglishNoTextIsCyrillic) {
  LocaleEnvironment env;
  // The two settings disagree, so English texts show that rastrionLang prevails over lang.
  env.rastrionLang = "en";
  env.lang = "ru_RU.UTF-8";
  auto translation = std::make_unique<InterfaceTranslation>(InterfaceLanguage(env));
  Asked(8, 128, [](QWidget* dialog) {
    QStringList texts{dialog->windowTitle()};
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) texts << button->text();
    EXPECT_TRUE(texts.join('|').contains("Bits a pixel in the font: 8.")) << texts.join('|').toStdString();
    // Ё and ё lie outside the ranges А-Я and а-я in Unicode, so they are listed apart.
    for (const QString& text : texts)
      EXPECT_FALSE(text.contains(QRegularExpression("[А-Яа-яЁё]"))) << text.toStdString();
    dialog->findChild<QPushButton*>("cancelButton")->click();
  });
  // The translation goes first and the remembered message language after it, so that later tests
  // in this process do not inherit English.
  translation.reset();
  ForgetMessageLanguageForTests();
}

}  // namespace
