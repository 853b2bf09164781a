// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop game's side of the page's high-score tests: ends games on the desktop's own store
// and prints the boxes they showed, so the page's table and messages can be held against them.
//
//   desktop_table INI NAME POINTS [NAME POINTS ...]
//
// Each NAME POINTS pair is one game over with that score, answered with Yes and the name, through
// the real offer and the desktop's INI store on the file INI (created when missing). Every box
// other than the question and the name prompt is printed as a line "box: TEXT".
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "app/qt_settings_store.h"
#include "dialogs/headless_form.h"
#include "game/dispatch.h"
#include "game/form1.h"
#include "platform/blind_canvas.h"
#include "platform/random_source.h"
#include "platform/str_to_int.h"
#include "platform/virtual_clock.h"

int main(int argc, char** argv) {
  using namespace korvalo;
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: %s INI NAME POINTS [NAME POINTS ...]\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  const QString ini = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i + 1 < argc; i += 2) {
    VirtualClock clock;
    PlayerWhoWantsIn host(argv[i]);
    BlindCanvas canvas;
    RandomSource random;
    QtSettingsStore store(ini);
    TForm1 form(Form1Services{clock, host, canvas, random, store, {}, {}});
    form.FormCreate();
    form.DisplayScore = StrToInt(argv[i + 1]);
    // The dispatch boundary of the real game: a value it cannot read ends the offer in a box.
    Dispatch(host, [&form] { form.OfferHighScore(); });
    for (const std::string& message : host.messages) std::printf("box: %s\n", message.c_str());
  }
  return 0;
}
