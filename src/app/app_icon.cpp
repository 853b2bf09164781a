// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_icon.h"

#include <QPixmap>

namespace korvalo {

namespace {

#include "../../packaging/icons/korvalo2-16.xpm"
#include "../../packaging/icons/korvalo2-32.xpm"

// A picture enlarged by repeating its pixels, as the installed icons are made.
QPixmap Enlarged(const QPixmap& picture, int factor) {
  return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

QIcon AppIcon() {
  const QPixmap small(korvalo2_16_xpm);
  const QPixmap large(korvalo2_32_xpm);
  QIcon icon;
  for (const QPixmap& size : {small, large, Enlarged(small, 3), Enlarged(large, 2)}) {
    icon.addPixmap(size);
  }
  return icon;
}

}  // namespace korvalo
