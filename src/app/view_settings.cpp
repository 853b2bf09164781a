// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_settings.h"

#include <cstdio>

#include "app/game_view.h"
#include "game/form1.h"

namespace korvalo {

namespace {

// Reads and writes the view choice as two texts under one key of the settings store, and works out
// a size for a first start. Load fetches each value through Read, which turns a missing value or a
// store error into an empty optional, so one bad value does not cost the other. Store errors end
// here as a line on the standard error.
constexpr const char* kScaleName = "Groesse";
constexpr const char* kFullScreenName = "Vollbild";
// As the settings library writes a truth value, so that it reads the value back the same way.
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

void NoteIgnored(const char* name, const std::string& value, const std::string& wanted) {
  std::fprintf(stderr, "korvalo2: ignoring the stored view setting %s='%s', not %s\n", name,
               value.c_str(), wanted.c_str());
}

}  // namespace

ViewSettings::ViewSettings(std::unique_ptr<SettingsStore> store) : store_(std::move(store)) {}

std::optional<std::string> ViewSettings::Read(const char* name, Problems problems) {
  try {
    store_->OpenKey(kViewKey);
    // A value that was never written is normal on a first start, so it is left out without a
    // message.
    if (!store_->ValueExists(name)) return std::nullopt;
    return store_->ReadString(name);
  } catch (const EStoreError& e) {
    if (problems == Problems::kNoted) {
      std::fprintf(stderr, "korvalo2: ignoring the stored view setting %s: %s\n", name, e.what());
    }
    return std::nullopt;
  }
}

ViewSettings::Stored ViewSettings::Load(Problems problems) {
  Stored stored;
  if (!store_) return stored;
  const bool noted = problems == Problems::kNoted;
  if (const std::optional<std::string> scale = Read(kScaleName, problems)) {
    stored.scale = ParseScale(*scale);
    // The size stays empty here, which leaves the choice of a default to the caller.
    if (!stored.scale && noted)
      NoteIgnored(kScaleName, *scale, "a whole number from 1 to " + std::to_string(kMaxScale));
  }
  if (const std::optional<std::string> fullScreen = Read(kFullScreenName, problems)) {
    // Only the exact text "true" turns full screen on; "1" reads as off and is noted, while
    // "false" is off without a note.
    stored.fullScreen = *fullScreen == kTrue;
    if (*fullScreen != kTrue && *fullScreen != kFalse && noted) {
      NoteIgnored(kFullScreenName, *fullScreen, "true or false");
    }
  }
  return stored;
}

void ViewSettings::Save(const ViewChoice& choice) {
  if (!store_) return;
  try {
    store_->OpenKey(kViewKey);
    // Held until the try block ends, so both values are written under one lock, and it is released
    // before a failure is reported.
    const StoreLock lock(*store_);
    store_->WriteString(kScaleName, std::to_string(choice.scale));
    store_->WriteString(kFullScreenName, choice.fullScreen ? kTrue : kFalse);
  } catch (const EStoreError& e) {
    std::fprintf(stderr, "korvalo2: the window size is not kept for the next start: %s\n",
                 e.what());
  }
}

int FirstStartScale(QSize freeArea, int menuBarHeight) {
  // With 2560 × 1400 free and a menu bar of 24, room is 933: size 3 needs 1302 + 24 and fails,
  // size 2 needs 868 + 24 = 892 and is taken.
  const int room = freeArea.height() * 2 / 3;
  for (int scale = kMenuScales; scale > 1; --scale) {
    const bool fits = TForm1::kClientHeight * scale + menuBarHeight <= room &&
                      TForm1::kClientWidth * scale <= freeArea.width();
    if (fits) return scale;
  }
  return 1;
}

}  // namespace korvalo
