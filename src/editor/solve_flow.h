// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

namespace korvalo::editor {

class EditorWindow;
class SolutionPlayer;

// Lösen as the author meets it: a level the check finds fault with is refused at once and its
// first fault shown; a sound one is searched with a progress box, its winning run played in the
// view, and its keys offered to be kept beside the level, which is saved with them when the file
// lacks the last edits.
class SolveFlow {
 public:
  explicit SolveFlow(EditorWindow& window);
  ~SolveFlow();

  void Solve();
  // Stops the run that plays, if one does, and shows the level again.
  void Stop();

 private:
  // Says, and shows in the list, why a level the check finds faults in is not searched; false
  // when it has none.
  bool RefuseFaultyLevel();
  void OfferToSaveKeys(const std::string& keys, int tick);

  EditorWindow& window_;
  std::unique_ptr<SolutionPlayer> run_;
};

}  // namespace korvalo::editor
