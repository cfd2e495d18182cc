#include "Unit2.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "Unit1.h"
#include "font_render.h"
#include "fonts.h"

namespace {

const char* const kXMessage = "Значение X должно быть не более 16 и не менее 3";
const char* const kYMessage = "Значение Y должно быть не более 16 и не менее 3";
const char* const kCountMessage = "Количество символов должно быть не более 256 и не менее 4";

QLabel* MakeFixedLabel(QWidget* parent, const QString& text, int left, int top, int width,
                       int height, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setGeometry(left, top, width, height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Enter must not press a button: the window has no default button.
QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int top, int width,
                        int height, const QFont& font) {
  auto* button = new QPushButton(text, parent);
  button->setFont(font);
  button->setGeometry(left, top, width, height);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// The value of a text of decimal digits only; nullopt for anything else (the
// key filter lets no other character in, but a paste can). Large values are
// capped, which keeps them out of range without overflowing.
std::optional<int> DecimalValue(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  int value = 0;
  for (QChar ch : text) {
    if (ch < QChar('0') || ch > QChar('9')) return std::nullopt;
    value = std::min(value * 10 + (ch.unicode() - '0'), 100000);
  }
  return value;
}

// The chosen font before any choice: the substitute of the original
// "MS Sans Serif", 8 points, regular.
ChosenFont InitialFont() {
  ChosenFont font;
  font.face = "Liberation Sans";
  font.pointSize = 8;
  font.pixelSize = 0;
  return font;
}

}  // namespace

NewSetForm::NewSetForm(Workspace& ws, Platform& platform, MainForm& main)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_ws(ws),
      m_platform(platform),
      m_main(main) {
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

  Panel1 = new QFrame(this);
  Panel1->setGeometry(0, 0, 455, 121);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setLineWidth(1);

  Label6 = MakeFixedLabel(Panel1, QStringLiteral("Задайте размер битовой матрицы"), 16, 8, 257, 16,
                          small);
  Label7 = MakeFixedLabel(Panel1, QStringLiteral("X -"), 296, 8, 29, 24, large);
  Edit5 = new DigitField(Panel1, 2, 336, 8, 25, 24);
  Label8 = MakeFixedLabel(Panel1, QStringLiteral("Y -"), 362, 8, 27, 24, large);
  Edit6 = new DigitField(Panel1, 2, 404, 8, 25, 24);
  Label9 = MakeFixedLabel(Panel1, QStringLiteral("Количество символов в таблице"), 24, 40, 244, 16,
                          small);
  Edit7 = new DigitField(Panel1, 3, 296, 40, 33, 24);
  Button1 = MakeButton(Panel1, QStringLiteral("Принять"), 344, 40, 97, 25, small);
  Button2 = MakeButton(Panel1, QStringLiteral("Принять с загрузкой стандартного шрифта"), 112, 88,
                       337, 25, small);
  Button3 = MakeButton(Panel1, QStringLiteral("Омена"), 24, 88, 57, 25, small);

  for (DigitField* field : {Edit5, Edit6, Edit7}) field->setFont(small);
  Edit5->setText(QStringLiteral("5"));
  Edit6->setText(QStringLiteral("7"));
  Edit7->setText(QStringLiteral("256"));

  setTabOrder(Edit5, Edit6);
  setTabOrder(Edit6, Edit7);
  setTabOrder(Edit7, Button1);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void NewSetForm::ShowForm() {
  KeepAbove(this, &m_main);
  show();
  BringToFront(this);
  // As a field entered from the keyboard: its text is selected, so the first
  // digit typed replaces it.
  Edit5->setFocus(Qt::TabFocusReason);
  Edit5->selectAll();
  m_main.setEnabled(false);
}

void NewSetForm::SetFields(int x, int y, int ks) {
  Edit5->setText(QString::number(x));
  Edit6->setText(QString::number(y));
  Edit7->setText(QString::number(ks));
}

bool NewSetForm::ValidateNewSet() {
  struct Check {
    DigitField* field;
    int low, high;
    const char* message;
  };
  for (const Check& check :
       {Check{Edit5, kMinSide, kMaxDots, kXMessage}, Check{Edit6, kMinSide, kMaxDots, kYMessage},
        Check{Edit7, kMinGlyphCount, kMaxGlyphs, kCountMessage}}) {
    const QString text = check.field->text();
    if (text.isEmpty()) {
      m_platform.ShowMessage(check.message);
      return false;
    }
    const std::optional<int> value = DecimalValue(text);
    if (!value || *value > check.high || *value < check.low) {
      check.field->clear();
      m_platform.ShowMessage(check.message);
      return false;
    }
  }
  return true;
}

void NewSetForm::TakeSizes() {
  m_ws.X = DecimalValue(Edit5->text()).value_or(m_ws.X);
  m_ws.Y = DecimalValue(Edit6->text()).value_or(m_ws.Y);
  m_ws.KS = DecimalValue(Edit7->text()).value_or(m_ws.KS);
}

void NewSetForm::ApplyNewSet() {
  TakeSizes();
  m_main.ShowSizes(Edit5->text(), Edit6->text(), Edit7->text());
  m_main.Edit1->setEnabled(true);
  m_main.setEnabled(true);
  m_main.EnableEditingControls();

  for (DotMatrix& glyph : m_ws.GlyphSet)
    for (int c = 0; c < m_ws.X; ++c)
      for (int r = 0; r < m_ws.Y; ++r) glyph[c][r] = 0;
  m_ws.EditMatrix = DotMatrix{};
  m_ws.OverlayMatrix = DotMatrix{};

  m_main.ClearShapeRaster();
  m_main.DrawGrid();
  m_main.DrawBrowse();
  m_main.DrawTable();
  hide();
  m_main.SelectTool(Tool::Point);
  if (m_ws.FromSystemFont) RenderFontIntoSet(m_main);
}

void NewSetForm::Button1Click() {
  if (!ValidateNewSet()) return;
  m_ws.ClearGlyphSet();
  m_ws.FromSystemFont = false;
  TakeSizes();
  m_ws.ModeName = ComposeModeName(m_ws);
  m_main.SetModeLine(m_ws.ModeName);
  ApplyNewSet();
}

void NewSetForm::Button2Click() {
  if (!ValidateNewSet()) return;
  const ChosenFont initial = m_ws.Font.face.empty() ? InitialFont() : m_ws.Font;
  const std::optional<ChosenFont> chosen = m_platform.ChooseFont(initial);
  if (!chosen) return;
  m_ws.Font = *chosen;
  TakeSizes();
  m_ws.ModeName = ComposeModeName(m_ws);
  m_main.SetModeLine(m_ws.ModeName);
  m_ws.FromSystemFont = true;
  ApplyNewSet();
}

void NewSetForm::Button3Click() {
  m_main.setEnabled(true);
  m_main.EnableEditingControls();
  hide();
  m_main.update();
}

void NewSetForm::closeEvent(QCloseEvent* event) {
  if (isVisible()) Button3Click();
  event->accept();
}

void RenderFontIntoSet(MainForm& main) {
  // Painting the counter at once costs far more than rendering a character
  // (the window is flushed to the screen each time), and a screen shows no
  // more than one picture a frame. So the counter takes every code, and is
  // painted for the first code, whenever a frame's time has passed, and for
  // the last one.
  constexpr qint64 kFrameMs = 16;
  QLabel* counter = main.Label14;
  QElapsedTimer sincePaint;
  RenderFontIntoGlyphSet(main.ws(), [&](int code) {
    counter->setText(QString::number(code));
    if (code == kMaxGlyphs - 1 || !sincePaint.isValid() || sincePaint.elapsed() >= kFrameMs) {
      counter->repaint();
      sincePaint.start();
    }
  });
  main.RepaintTable();
}
