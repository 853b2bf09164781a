// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_recorder.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace korvalo {

namespace {

constexpr const char* kRecorderName = "korvaloKeyRecorder";

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The recorder as a child of the window, so that it goes when the window goes.
class RecorderObject : public QObject {
 public:
  RecorderObject(QObject& window, TForm1& form, std::string path)
      : QObject(&window), recorder(form, std::move(path), SteadyMs) {
    setObjectName(kRecorderName);
  }
  KeyRecorder recorder;
};

}  // namespace

void AttachKeyRecorderFromEnvironment(QObject& window, TForm1& form) {
  const char* path = std::getenv(kRecordVariable);
  if (path == nullptr || *path == '\0') return;
  new RecorderObject(window, form, path);
}

KeyRecorder* KeyRecorderOf(QObject& window) {
  auto* holder = dynamic_cast<RecorderObject*>(
      window.findChild<QObject*>(kRecorderName, Qt::FindDirectChildrenOnly));
  return holder != nullptr ? &holder->recorder : nullptr;
}

}  // namespace korvalo
