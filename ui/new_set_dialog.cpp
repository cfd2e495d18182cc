#include "new_set_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "style.h"

namespace {

QLabel* MakeFixedLabel(QWidget* parent, const QString& text, int left, int top, int width,
                       int height, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setGeometry(left, top, width, height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QPushButton* MakeFontButton(QWidget* parent, const QString& text, int left, int top, int width,
                            int height, const QFont& font) {
  QPushButton* button = MakeButton(parent, text, left, top, width, height);
  button->setFont(font);
  return button;
}

}  // namespace

NewSetDialog::NewSetDialog(Editor& editor, QWidget& owner)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_editor(editor), m_owner(owner) {
  // Only the main window decides when the program ends.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(455, 120);
  move(531, 130);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(kButtonFace));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  const QFont small = UiFont(13, true);
  const QFont large = UiFont(19, true);

  m_frame = new QFrame(this);
  m_frame->setGeometry(0, 0, 455, 121);
  m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_frame->setLineWidth(1);

  m_sizeCaption = MakeFixedLabel(m_frame, QStringLiteral("Задайте размер битовой матрицы"), 16, 8,
                                 257, 16, small);
  m_widthCaption = MakeFixedLabel(m_frame, QStringLiteral("X -"), 296, 8, 29, 24, large);
  m_widthField = new DigitField(m_frame, 2, 336, 8, 25, 24);
  m_heightCaption = MakeFixedLabel(m_frame, QStringLiteral("Y -"), 362, 8, 27, 24, large);
  m_heightField = new DigitField(m_frame, 2, 404, 8, 25, 24);
  m_countCaption = MakeFixedLabel(m_frame, QStringLiteral("Количество символов в таблице"), 24, 40,
                                  244, 16, small);
  m_glyphCountField = new DigitField(m_frame, 3, 296, 40, 33, 24);
  m_acceptButton = MakeFontButton(m_frame, QStringLiteral("Принять"), 344, 40, 97, 25, small);
  m_acceptWithFontButton = MakeFontButton(
      m_frame, QStringLiteral("Принять с загрузкой стандартного шрифта"), 112, 88, 337, 25, small);
  m_cancelButton = MakeFontButton(m_frame, QStringLiteral("Омена"), 24, 88, 57, 25, small);

  for (DigitField* field : {m_widthField, m_heightField, m_glyphCountField}) field->setFont(small);
  m_widthField->setText(QStringLiteral("5"));
  m_heightField->setText(QStringLiteral("7"));
  m_glyphCountField->setText(QStringLiteral("256"));

  setTabOrder(m_widthField, m_heightField);
  setTabOrder(m_heightField, m_glyphCountField);
  setTabOrder(m_glyphCountField, m_acceptButton);
  setTabOrder(m_acceptButton, m_acceptWithFontButton);
  setTabOrder(m_acceptWithFontButton, m_cancelButton);

  connect(m_acceptButton, &QPushButton::clicked, this, [this] { onAccept(); });
  connect(m_acceptWithFontButton, &QPushButton::clicked, this, [this] { onAcceptWithFont(); });
  connect(m_cancelButton, &QPushButton::clicked, this, [this] { onCancel(); });
  connect(&m_editor, &Editor::changed, this, &NewSetDialog::Refresh);
}

void NewSetDialog::ShowDialog() {
  KeepAbove(this, &m_owner);
  show();
  BringToFront(this);
  // As a field entered from the keyboard: its text is selected, so the first
  // digit typed replaces it.
  m_widthField->setFocus(Qt::TabFocusReason);
  m_widthField->selectAll();
  m_owner.setEnabled(false);
}

void NewSetDialog::ShowSizes(int x, int y, int ks) {
  m_widthField->setText(QString::number(x));
  m_heightField->setText(QString::number(y));
  m_glyphCountField->setText(QString::number(ks));
}

void NewSetDialog::Refresh(const Change& change) {
  if (change.clearNewSetField) {
    DigitField* fields[] = {m_widthField, m_heightField, m_glyphCountField};
    fields[*change.clearNewSetField]->clear();
  }
  if (change.newSetFields) {
    const Workspace& ws = m_editor.workspace();
    ShowSizes(ws.X, ws.Y, ws.KS);
  }
  if (change.closeNewSet) {
    hide();
    GiveKeyboardBack(&m_owner);
  }
}

void NewSetDialog::Accept(bool withFont) {
  m_editor.NewSet(m_widthField->text().toStdString(), m_heightField->text().toStdString(),
                  m_glyphCountField->text().toStdString(), withFont);
}

void NewSetDialog::onAccept() { Accept(false); }

void NewSetDialog::onAcceptWithFont() { Accept(true); }

void NewSetDialog::onCancel() {
  m_editor.CancelNewSet();
  m_owner.update();
}

void NewSetDialog::closeEvent(QCloseEvent* event) {
  if (isVisible()) onCancel();
  event->accept();
}
