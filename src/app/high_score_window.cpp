// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/high_score_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <array>

#include "app/window_place.h"
#include "dialogs/high_score_view.h"
#include "game/dispatch.h"
#include "platform/color.h"
#include "render/fonts.h"

namespace korvalo {

namespace {

// The stored layout of the view, in client pixels. 281 x 258 outside with the classic sizeable
// frame (4 pixels) and caption (19 pixels) leaves 273 x 231 inside; the client size is kept, so
// the button stays inside whatever frame the desktop draws.
constexpr QSize kClientSize(273, 231);
constexpr QRect kPanel(16, 16, 242, 174);
constexpr QRect kOkButton(104, 200, 75, 25);

// Inside the panel.
struct Heading {
  int left, top;
  const char* text;
};
constexpr std::array<Heading, 2> kHeadings{{{80, 2, "Namen"}, {176, 2, "Punkt"}}};
constexpr QRect kHeadingRule(2, 15, 239, 2);
constexpr std::array<QRect, 2> kColumnRules{{{28, 0, 2, 177}, {169, 0, 2, 177}}};
// The row rules reach beyond the panel on both sides; the panel clips them.
constexpr int kRowRuleLeft = -51;
constexpr int kRowRuleWidth = 344;
constexpr std::array<int, 9> kRowRuleTops{30, 46, 61, 77, 93, 109, 124, 140, 156};
constexpr std::array<int, 10> kPlaceNumberTops{17, 31, 47, 63, 79, 95, 111, 127, 143, 159};
constexpr QSize kPlaceNumberSize(14, 13);
constexpr std::array<int, 10> kRowTops{17, 33, 49, 64, 80, 96, 112, 127, 143, 159};
constexpr int kNameLeft = 33;
constexpr int kPointsRight = 238;

// The classic three-dimensional look.
constexpr QColor kHighlight(0xFF, 0xFF, 0xFF);
constexpr QColor kShadow(0x80, 0x80, 0x80);

QColor ColorOf(TColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// A panel with a one-pixel raised edge: light on the top and left, shadow on the bottom and right.
class RaisedPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ColorOf(clBtnFace));
    p.fillRect(r.left(), r.top(), r.width(), 1, kHighlight);
    p.fillRect(r.left(), r.top(), 1, r.height(), kHighlight);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, kShadow);
    p.fillRect(r.right(), r.top(), 1, r.height(), kShadow);
  }
};

// A sunken line two pixels thick: shadow first, light after, across or down its length.
class SunkenRule : public QWidget {
 public:
  SunkenRule(const QRect& bounds, QWidget* parent) : QWidget(parent) {
    setGeometry(bounds);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (width() >= height()) {
      p.fillRect(0, 0, width(), 1, kShadow);
      p.fillRect(0, 1, width(), 1, kHighlight);
    } else {
      p.fillRect(0, 0, 1, height(), kShadow);
      p.fillRect(1, 0, 1, height(), kHighlight);
    }
  }
};

QLabel* NewLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(FontFor(kWindowFont));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ColorOf(kWindowFont.color));
  palette.setColor(QPalette::Window, ColorOf(clBtnFace));
  label->setPalette(palette);
  return label;
}

}  // namespace

HighScoreWindow::HighScoreWindow(TForm4& form, Host& host, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowStaysOnTopHint), form_(form), host_(host) {
  setWindowTitle(QStringLiteral("Highscore"));
  setFont(FontFor(kWindowFont));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColorOf(clBtnFace));
  setPalette(palette);
  setAutoFillBackground(true);
  resize(kClientSize);

  BuildPanel();

  ok_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  ok_->setGeometry(kOkButton);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] {
    Dispatch(host_, [this] { form_.BitBtn1Click(); });
    if (!form_.Visible()) hide();
  });
}

HighScoreWindow::~HighScoreWindow() {
  for (const auto& label : form_.Labels()) label->SetObserver(nullptr);
}

void HighScoreWindow::BuildPanel() {
  panel_ = new RaisedPanel(this);
  panel_->setObjectName(QStringLiteral("p"));
  panel_->setGeometry(kPanel);
  // Rules first: the texts lie above them.
  new SunkenRule(kHeadingRule, panel_);
  for (const QRect& rule : kColumnRules) new SunkenRule(rule, panel_);
  for (int top : kRowRuleTops) new SunkenRule(QRect(kRowRuleLeft, top, kRowRuleWidth, 2), panel_);
  for (const Heading& heading : kHeadings) {
    QLabel* label = NewLabel(QString::fromUtf8(heading.text), panel_);
    label->adjustSize();
    label->move(heading.left, heading.top);
  }
  for (int place = 1; place <= static_cast<int>(kPlaceNumberTops.size()); ++place) {
    QLabel* number = NewLabel(QString::number(place), panel_);
    number->setGeometry(
        QRect(QPoint(place == 10 ? 5 : 9, kPlaceNumberTops[place - 1]), kPlaceNumberSize));
  }
  // The labels of each place, found by their names as the game looks them up.
  for (int place = 1; place <= static_cast<int>(kRowTops.size()); ++place) {
    const int top = kRowTops[place - 1];
    const std::string number = std::to_string(place);
    AddLabel(*form_.FindComponent("n" + number), {nullptr, kNameLeft, top, false});
    AddLabel(*form_.FindComponent("P" + number), {nullptr, kPointsRight, top, true});
  }
}

void HighScoreWindow::AddLabel(TLabel& label, Shown shown) {
  shown.label = NewLabel(QString(), panel_);
  // A name covers what lies under it; the points are transparent.
  shown.label->setAutoFillBackground(!label.Transparent());
  labels_[&label] = shown;
  label.SetObserver(this);
  ShowCaption(label);
}

QLabel* HighScoreWindow::LabelOf(const TLabel& label) const {
  const auto it = labels_.find(&label);
  return it == labels_.end() ? nullptr : it->second.label;
}

// Labels size themselves to their text: a name grows to the right of its left edge, the
// right-aligned points grow to the left of their right edge.
void HighScoreWindow::ShowCaption(const TControl& control) {
  const auto it = labels_.find(&control);
  if (it == labels_.end()) return;
  const Shown& shown = it->second;
  shown.label->setText(QString::fromStdString(static_cast<const TLabel&>(control).Caption()));
  shown.label->adjustSize();
  shown.label->move(shown.rightAligned ? shown.edge - shown.label->width() : shown.edge, shown.top);
}

void HighScoreWindow::ControlChanged(const TControl& control, const Rect& /*before*/) {
  ShowCaption(control);
}

void HighScoreWindow::ShowView() {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  show();
}

void HighScoreWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Coming back from the task bar is no new showing.
  if (event->spontaneous()) return;
  CentreOnGameScreen(*this, parentWidget());
  form_.SetVisible(true);
  Dispatch(host_, [this] { form_.FormShow(); });
}

void HighScoreWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (!event->spontaneous()) form_.SetVisible(false);
}

// The window has no Cancel button: Escape does nothing here.
void HighScoreWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace korvalo
