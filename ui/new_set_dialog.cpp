#include "new_set_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_editor(editor), m_owner(owner) {
  // Only the main window decides when the program ends.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(455, 120);
  move(kUsualPlace);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(kButtonFace));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  const QFont small = UiFont(13, true);
  const QFont large = UiFont(19, true);

  // As large as the window, so that its bottom line is drawn too.
  m_frame = new QFrame(this);
  m_frame->setGeometry(0, 0, 455, 120);
  m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_frame->setLineWidth(1);

  m_sizeCaption =
      MakeFixedLabel(m_frame, tr("Задайте размер битовой матрицы"), 16, 8, 257, 16, small);
  m_widthCaption = MakeFixedLabel(m_frame, QStringLiteral("X -"), 296, 8, 29, 24, large);
  m_widthField = new DigitField(m_frame, 2, 336, 8, 25, 24);
  m_heightCaption = MakeFixedLabel(m_frame, QStringLiteral("Y -"), 362, 8, 27, 24, large);
  m_heightField = new DigitField(m_frame, 2, 404, 8, 25, 24);
  m_countCaption =
      MakeFixedLabel(m_frame, tr("Количество символов в таблице"), 24, 40, 244, 16, small);
  m_glyphCountField = new DigitField(m_frame, 3, 296, 40, 33, 24);
  m_acceptButton = MakeFontButton(m_frame, tr("Принять"), 344, 40, 97, 25, small);
  m_acceptWithFontButton = MakeFontButton(m_frame, tr("Принять с загрузкой стандартного шрифта"),
                                          112, 88, 337, 25, small);
  m_cancelButton = MakeFontButton(m_frame, tr("Отмена"), 24, 88, 57, 25, small);

  for (DigitField* field : {m_widthField, m_heightField, m_glyphCountField}) {
    field->setFont(small);
    field->onEnter = [this] { onAccept(); };
  }
  m_widthField->setText(QStringLiteral("5"));
  m_heightField->setText(QStringLiteral("7"));
  m_glyphCountField->setText(QStringLiteral("256"));

  // Over the count's caption and field, shown only for a Unicode set.
  m_charsCaption = MakeFixedLabel(m_frame, tr("Символы"), 24, 40, 72, 16, small);
  m_charsField = new QLineEdit(m_frame);
  m_charsField->setGeometry(100, 40, 236, 24);
  m_charsField->setFont(small);
  m_charsField->setText(QStringLiteral("U+0020-U+007E"));
  ShowCountOrChars();

  setTabOrder(m_widthField, m_heightField);
  setTabOrder(m_heightField, m_glyphCountField);
  setTabOrder(m_glyphCountField, m_charsField);
  setTabOrder(m_charsField, m_acceptButton);
  setTabOrder(m_acceptButton, m_acceptWithFontButton);
  setTabOrder(m_acceptWithFontButton, m_cancelButton);

  BuildFillOptions();

  connect(m_acceptButton, &QPushButton::clicked, this, [this] { onAccept(); });
  connect(m_acceptWithFontButton, &QPushButton::clicked, this, [this] { onAcceptWithFont(); });
  connect(m_cancelButton, &QPushButton::clicked, this, [this] { onCancel(); });
  connect(&m_editor, &Editor::changed, this, &NewSetDialog::Refresh);
}

void NewSetDialog::BuildFillOptions() {
  // The only free room is the strip of 22 pixels between the count row and
  // the buttons: one row, in a smaller plain face so that all five fit.
  const QFont font = UiFont(11, false);
  constexpr int kTop = 66;
  constexpr int kHeight = 21;
  auto place = [&](QAbstractButton* button, int left, int width) {
    button->setParent(m_frame);
    button->setFont(font);
    button->setGeometry(left, kTop, width, kHeight);
    // Out of the Tab order, which stays as it was: the fields, then the buttons.
    button->setFocusPolicy(Qt::NoFocus);
  };
  auto separator = [&](int left) {
    auto* line = new QFrame(m_frame);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->setGeometry(left, kTop + 2, 2, kHeight - 4);
  };
  m_topButton = new QRadioButton(tr("сверху"));
  place(m_topButton, 8, 56);
  m_baselineButton = new QRadioButton(tr("по базовой линии"));
  place(m_baselineButton, 68, 112);
  separator(184);
  m_leftButton = new QRadioButton(tr("слева"));
  place(m_leftButton, 190, 52);
  m_centreButton = new QRadioButton(tr("по центру"));
  place(m_centreButton, 246, 72);
  separator(322);
  m_fitSizeBox = new QCheckBox(tr("подобрать размер"));
  place(m_fitSizeBox, 328, 118);

  m_verticalGroup = new QButtonGroup(this);
  m_verticalGroup->addButton(m_topButton);
  m_verticalGroup->addButton(m_baselineButton);
  m_horizontalGroup = new QButtonGroup(this);
  m_horizontalGroup->addButton(m_leftButton);
  m_horizontalGroup->addButton(m_centreButton);
  ShowFillOptions(m_editor.fillOptions());
}

void NewSetDialog::ShowFillOptions(const FillOptions& options) {
  (options.vertical == VerticalPlacement::Baseline ? m_baselineButton : m_topButton)
      ->setChecked(true);
  (options.horizontal == HorizontalPlacement::Centre ? m_centreButton : m_leftButton)
      ->setChecked(true);
  m_fitSizeBox->setChecked(options.fitSize);
}

FillOptions NewSetDialog::ChosenFillOptions() const {
  FillOptions options;
  options.vertical =
      m_baselineButton->isChecked() ? VerticalPlacement::Baseline : VerticalPlacement::Top;
  options.horizontal =
      m_centreButton->isChecked() ? HorizontalPlacement::Centre : HorizontalPlacement::Left;
  options.fitSize = m_fitSizeBox->isChecked();
  // Chosen in "Правка", which has the room this window lacks.
  options.proportional = m_editor.fillOptions().proportional;
  return options;
}

void NewSetDialog::ShowDialog() {
  // What the last fill from a font used: a choice left by "Отмена" or
  // "Принять" is not kept.
  ShowFillOptions(m_editor.fillOptions());
  ShowCountOrChars();
  KeepAbove(this, &m_owner);
  show();
  BringToFront(this);
  // As a field entered from the keyboard: its text is selected, so the first
  // digit typed replaces it.
  m_widthField->setFocus(Qt::TabFocusReason);
  m_widthField->selectAll();
  m_owner.setEnabled(false);
}

void NewSetDialog::ShowCountOrChars() {
  const bool unicode = m_editor.workspace().font.IsUnicode();
  m_countCaption->setVisible(!unicode);
  m_glyphCountField->setVisible(!unicode);
  m_charsCaption->setVisible(unicode);
  m_charsField->setVisible(unicode);
  // In the Tab order only when shown, so that the other pages keep theirs.
  m_charsField->setFocusPolicy(unicode ? Qt::StrongFocus : Qt::NoFocus);
}

void NewSetDialog::ShowSizes(int x, int y, int ks) {
  // Laying out a field's text again costs more than the rest of an undo.
  auto show = [](DigitField* field, int value) {
    const QString text = QString::number(value);
    if (field->text() != text) field->setText(text);
  };
  show(m_widthField, x);
  show(m_heightField, y);
  show(m_glyphCountField, ks);
}

void NewSetDialog::Refresh(const Change& change) {
  // The fields keep what was typed in them until a set comes from a file
  // or an undo.
  if (TakesSizes(change)) {
    const Workspace& ws = m_editor.workspace();
    ShowSizes(ws.font.X, ws.font.Y, ws.font.KS);
  }
}

bool NewSetDialog::TakesSizes(const Change& change) {
  return change.loaded || change.DocumentAnew();
}

void NewSetDialog::Close() {
  hide();
  GiveKeyboardBack(&m_owner);
}

void NewSetDialog::Accept(bool withFont) {
  // The options are the fill's: kept only when a set is made with them, not
  // when a field is refused or the font dialog cancelled.
  const FillOptions kept = m_editor.fillOptions();
  if (withFont) m_editor.SetFillOptions(ChosenFillOptions());
  Editor::NewSetForm form;
  const bool unicode = m_editor.workspace().font.IsUnicode();
  form.clearField = [this, unicode](int field) {
    if (field == 2 && unicode) return m_charsField->clear();
    DigitField* fields[] = {m_widthField, m_heightField, m_glyphCountField};
    fields[field]->clear();
  };
  form.close = [this] { Close(); };
  const QString count = unicode ? m_charsField->text() : m_glyphCountField->text();
  const Change change =
      m_editor.NewSet(m_widthField->text().toStdString(), m_heightField->text().toStdString(),
                      count.toStdString(), withFont, form);
  if (change.newSet)
    Close();
  else
    m_editor.SetFillOptions(kept);
}

void NewSetDialog::onAccept() { Accept(false); }

void NewSetDialog::onAcceptWithFont() { Accept(true); }

void NewSetDialog::onCancel() {
  m_editor.CancelNewSet();
  m_owner.setEnabled(true);
  Close();
  m_owner.update();
}

void NewSetDialog::keyPressEvent(QKeyEvent* event) {
  // What a field or a button leaves: Enter presses the button that has the
  // keyboard, else "Принять"; Esc is "Отмена".
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && isAncestorOf(button))
        button->click();
      else
        onAccept();
      return;
    case Qt::Key_Escape:
      onCancel();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void NewSetDialog::closeEvent(QCloseEvent* event) {
  if (isVisible()) onCancel();
  event->accept();
}
