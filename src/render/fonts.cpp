// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace korvalo {

namespace {

constexpr const char* kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

bool& TahomaInstalled() {
  static bool installed = false;
  return installed;
}

const char* FamilyOf(FontFace face) {
  switch (face) {
    case FontFace::MSSansSerif:
      return "MS Sans Serif";
    case FontFace::Tahoma:
      return TahomaInstalled() ? "Tahoma" : "DejaVu Sans";
    case FontFace::TimesNewRoman:
      return "Times New Roman";
  }
  return "MS Sans Serif";
}

}  // namespace

void InstallFontStandIns() {
  // Wine's MS Sans Serif is a bitmap font of three sizes only; Liberation Sans has its metrics.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Tahoma", "DejaVu Sans");
  if (!TahomaInstalled() && QFile::exists(kTahomaFile)) {
    TahomaInstalled() = QFontDatabase::addApplicationFont(kTahomaFile) >= 0;
  }
}

QFont FontFor(const TFont& font) {
  QFont f(FamilyOf(font.face));
  f.setPixelSize(font.pixelHeight);
  f.setBold(font.bold);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace korvalo
