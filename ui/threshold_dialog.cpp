/*
 * Builds a small modal dialog on the stack, blocks in exec until the user answers, and turns the
 * outcome into an optional number. The spin box holds the only state: it starts at the proposed
 * value and is read once, after acceptance. The child widgets belong to the dialog and go with it
 * on return.
 */
#include "threshold_dialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

std::optional<int> AskFontThreshold(QWidget* parent, int bitsPerPixel, int proposed) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("thresholdDialog"));
  dialog.setWindowTitle(QCoreApplication::translate("ThresholdDialog", "Импорт шрифта"));
  auto* threshold = new QSpinBox(&dialog);
  threshold->setObjectName(QStringLiteral("threshold"));
  // The range comes before the value: a spin box starts with 0..99, so a proposed 128 set first
  // would be cut to 99.
  threshold->setRange(0, 255);
  threshold->setValue(proposed);
  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("ThresholdDialog", "Порог, 0..255:"), threshold);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(
      QCoreApplication::translate("ThresholdDialog", "Импортировать"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("acceptButton"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QCoreApplication::translate("QtPlatform", "Отмена"),
                                           QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* text = new QLabel(QCoreApplication::translate(
                              "ThresholdDialog",
                              "Бит на точку в шрифте: %1. Точка ставится там, где непрозрачность "
                              "пикселя не меньше порога.")
                              .arg(bitsPerPixel),
                          &dialog);
  text->setWordWrap(true);
  // Wrapped at its own narrow width, the text would take four lines.
  text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 48);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addLayout(form);
  layout->addWidget(buttons);
  threshold->setFocus();
  threshold->selectAll();
  // Esc and the close box reject just as the cancel button does, so they too give nullopt, which
  // stays distinct from a threshold of 0.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return threshold->value();
}
