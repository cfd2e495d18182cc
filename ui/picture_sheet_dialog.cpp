/*
 * Builds a modal form on the stack, runs it and turns its five spin boxes into a SheetOptions. One
 * lambda reads the boxes, and both the live line about the cell and the final result go through
 * it. Cancelling gives nullopt. A grid that does not divide the picture is only reported here
 * while it is edited; the accept button stays enabled for it.
 */
#include "picture_sheet_dialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "model/bitmap_font.h"

namespace {

// The range is set before the value: a new QSpinBox allows 0 to 99 and clamps to the range in
// force, so a threshold of 128 set first would be cut to 99. A proposed value outside low..high is
// clamped the same way. The dialog is the parent and frees the field.
QSpinBox* Field(QDialog& dialog, const char* name, int low, int high, int value) {
  auto* field = new QSpinBox(&dialog);
  field->setObjectName(QLatin1String(name));
  field->setRange(low, high);
  field->setValue(value);
  return field;
}

}  // namespace

std::optional<SheetOptions> AskPictureSheet(QWidget* parent, int width, int height,
                                            const SheetOptions& proposed) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("pictureSheetDialog"));
  dialog.setWindowTitle(QCoreApplication::translate("PictureSheetDialog", "Импорт картинки"));
  QSpinBox* columns = Field(dialog, "columns", 1, kMaxGlyphs, proposed.columns);
  QSpinBox* rows = Field(dialog, "rows", 1, kMaxGlyphs, proposed.rows);
  QSpinBox* gap = Field(dialog, "gap", 0, kMaxSheetGap, proposed.gap);
  QSpinBox* threshold = Field(dialog, "threshold", 0, 255, proposed.threshold);
  QSpinBox* first = Field(dialog, "first", 0, kMaxGlyphs - 1, proposed.first);
  // The copies captured are of the pointers, not of the values, so each call reads what the fields
  // hold at that moment.
  const auto options = [=] {
    return SheetOptions{columns->value(), rows->value(), gap->value(), threshold->value(),
                        first->value()};
  };
  // The cell the grid gives, as the fields are changed: a grid that does
  // not divide the picture is refused with its reason when accepted.
  auto* cell = new QLabel(&dialog);
  cell->setObjectName(QStringLiteral("cell"));
  const auto showCell = [=] {
    const std::optional<std::pair<int, int>> side = SheetCellOf(width, height, options());
    cell->setText(side ? QCoreApplication::translate("PictureSheetDialog", "Клетка: %1 × %2 пикселей").arg(side->first).arg(side->second)
                       : QCoreApplication::translate("PictureSheetDialog", "Сетка не делит картинку на равные клетки"));
  };
  // The threshold and the first code are left out, as the line describes the grid alone.
  for (QSpinBox* field : {columns, rows, gap})
    QObject::connect(field, &QSpinBox::valueChanged, cell, showCell);
  // The fields got their values before the connections were made, so the line needs this first
  // call to have a text.
  showCell();

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("PictureSheetDialog", "Столбцов:"), columns);
  form->addRow(QCoreApplication::translate("PictureSheetDialog", "Строк:"), rows);
  form->addRow(QCoreApplication::translate("PictureSheetDialog", "Промежуток между клетками, пикселей:"), gap);
  form->addRow(QCoreApplication::translate("PictureSheetDialog", "Порог: точка там, где пиксель темнее"), threshold);
  form->addRow(QCoreApplication::translate("PictureSheetDialog", "Код первой клетки:"), first);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QCoreApplication::translate("PictureSheetDialog", "Импортировать"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("acceptButton"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QCoreApplication::translate("QtPlatform", "Отмена"),
                                           QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(
      QCoreApplication::translate("PictureSheetDialog", "Картинка %1 × %2 пикселей. Глифы стоят в ней сеткой клеток, коды идут слева "
         "направо и сверху вниз.")
          .arg(width)
          .arg(height),
      &dialog));
  layout->addLayout(form);
  layout->addWidget(cell);
  layout->addWidget(buttons);
  columns->setFocus();
  // The dialog is closed after exec() but still alive, so its fields can be read once more for the
  // answer.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return options();
}
