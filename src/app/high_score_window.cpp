// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/high_score_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "app/window_place.h"
#include "dialogs/high_score_layout.h"
#include "dialogs/high_score_view.h"
#include "game/dispatch.h"
#include "platform/color.h"
#include "render/fonts.h"
#include "render/qt_pixels.h"

namespace korvalo {

namespace {

namespace view_layout = high_score_layout;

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
  resize(view_layout::kClientWidth, view_layout::kClientHeight);

  BuildPanel();

  ok_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  ok_->setGeometry(ToQRect(view_layout::kOkButton));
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
  panel_->setGeometry(ToQRect(view_layout::kPanel));
  // Rules first: the texts lie above them.
  new SunkenRule(ToQRect(view_layout::kHeadingRule), panel_);
  for (const Rect& rule : view_layout::kColumnRules) new SunkenRule(ToQRect(rule), panel_);
  for (int top : view_layout::kRowRuleTops)
    new SunkenRule(ToQRect(view_layout::RowRule(top)), panel_);
  for (const view_layout::Heading& heading : view_layout::kHeadings) {
    QLabel* label = NewLabel(QString::fromUtf8(heading.text), panel_);
    label->adjustSize();
    label->move(heading.left, heading.top);
  }
  for (int place = 1; place <= static_cast<int>(view_layout::kPlaceNumberTops.size()); ++place) {
    QLabel* number = NewLabel(QString::number(place), panel_);
    number->setGeometry(ToQRect(view_layout::PlaceNumberBounds(place)));
  }
  // The labels of each place, found by their names as the game looks them up.
  for (int place = 1; place <= static_cast<int>(view_layout::kRowTops.size()); ++place) {
    const int top = view_layout::kRowTops[place - 1];
    const std::string number = std::to_string(place);
    AddLabel(*form_.FindComponent("n" + number), {nullptr, view_layout::kNameLeft, top, false});
    AddLabel(*form_.FindComponent("P" + number), {nullptr, view_layout::kPointsRight, top, true});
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
