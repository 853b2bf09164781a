#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_codes.h"

class QObject;

namespace korvalo {

class TForm1;

// ---- Key names of a key script ------------------------------------------------------------------
// A key script holds one key press per line, "12 Right": the tick and the key's name. The recorder
// writes these names and `kvl play` reads them, so both take them from here. Letters and digits are
// named by themselves ("P", "7"), function keys "F1" to "F24"; any key the game has no code for
// is "Other". Every key but the eight steps, P, C and F5 just stops the player.

struct ScriptKeyName {
  std::uint16_t key;
  std::string_view name;
};

inline constexpr std::array<ScriptKeyName, 22> kScriptKeyNames{{
    {VK_LEFT, "Left"}, {VK_RIGHT, "Right"}, {VK_UP, "Up"},        {VK_DOWN, "Down"},
    {VK_HOME, "Home"}, {VK_END, "End"},     {VK_PRIOR, "PageUp"}, {VK_NEXT, "PageDown"},
    {0, "Other"},      {8, "Backspace"},    {9, "Tab"},           {12, "Clear"},
    {13, "Return"},    {16, "Shift"},       {17, "Control"},      {18, "Alt"},
    {19, "Pause"},     {20, "CapsLock"},    {27, "Escape"},       {32, "Space"},
    {45, "Insert"},    {46, "Delete"},
}};

inline constexpr std::uint16_t kFirstFunctionKey = 112;  // F1; F5 is 116
inline constexpr int kFunctionKeys = 24;

// The name a key script gives a virtual-key code.
inline std::string ScriptKeyNameOf(std::uint16_t key) {
  for (const ScriptKeyName& k : kScriptKeyNames) {
    if (k.key == key) return std::string(k.name);
  }
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  if (key >= kFirstFunctionKey && key < kFirstFunctionKey + kFunctionKeys) {
    return "F" + std::to_string(key - kFirstFunctionKey + 1);
  }
  return "Other";
}

// The virtual-key code of a name in a key script, letter case ignored; nothing for an unknown
// name.
inline std::optional<std::uint16_t> ScriptKeyOf(std::string_view name) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
  auto same = [&](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
  };
  for (const ScriptKeyName& k : kScriptKeyNames) {
    if (same(k.name, name)) return k.key;
  }
  if (name.size() == 1) {
    const char c = upper(name[0]);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<std::uint16_t>(c);
  }
  if (name.size() >= 2 && name.size() <= 3 && upper(name[0]) == 'F' && name[1] != '0') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= kFunctionKeys) return static_cast<std::uint16_t>(kFirstFunctionKey + n - 1);
  }
  return std::nullopt;
}

// ---- Timer phases of a key script
// ----------------------------------------------------------------- The timers that do not start
// with the level's play (the pads' `bi`, the periodic repaint `Timer5`) beat from whenever they
// were last switched on. A recording notes where their beat stood, "phase bi 370": the first tick
// of `bi` comes 370 ms after the instant of tick 0, then one every interval. A script without such
// a line leaves the timer as the replay's window starts it.
inline constexpr std::string_view kPhaseWord = "phase";
inline constexpr std::array<std::string_view, 2> kPhasedTimers{"bi", "Timer5"};

inline std::string PhaseLine(std::string_view timer, std::int64_t ms) {
  return std::string(kPhaseWord) + " " + std::string(timer) + " " + std::to_string(ms);
}

// ---- The recorder -------------------------------------------------------------------------------
// Writes the keys a player presses, with their ticks, as a key script that `kvl play` replays.
//
// Tick n is the instant n x 100 ms of game time after the level's play began; a key at tick n
// reaches the game just before its player's step at that instant. A key pressed after the
// player's k-th step is therefore written at tick k + 1. While the game stands still (paused, or
// the cheat console open) game time goes on: such keys are counted on in 100 ms steps of the wall
// clock, and the first step after the game goes on again is one tick after the key that resumed
// it, as a restarted timer takes a whole interval.
//
// The phases of `bi` and `Timer5` are written at the level's first step, so that a replay starts
// them where they stood: a run through the pads replays to the same end.
//
// The file holds one level: a new game starts it afresh, and once the level is won it is complete
// and the recorder stops. It is written anew after every key, so it survives a closed window.
class KeyRecorder {
 public:
  // Milliseconds of the wall clock, from any origin.
  using WallClock = std::function<std::int64_t()>;

  KeyRecorder(TForm1& form, std::string path, WallClock wallClock);
  ~KeyRecorder();
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  // Around the game's own key handler: the key is written before, its effect on the clock of
  // the game (pause, the console) is noted after.
  void KeyPressed(std::uint16_t key);
  void KeyHandled(std::uint16_t key);

  // False once the file could not be written; the game goes on without it.
  bool Writing() const { return writing_; }

 private:
  struct Stop {
    std::int32_t tick;
    std::int64_t wallMs;
  };

  void StepTaken();
  void FollowLevelStart(bool afterStep);
  void BeginLevel();
  std::int32_t TickNow() const;
  void AddKey(std::int32_t tick, std::uint16_t key);
  std::string LevelFile() const;
  void TimerSwitched(bool running, std::int32_t tick);
  void NotePhases();
  void Write();

  TForm1& form_;
  std::string path_;
  WallClock wallClock_;
  std::function<void()> playerStep_;  // Timer1's own handler, called first

  std::vector<std::string> lines_;
  std::int32_t seenSteps_ = 0;
  // Game time that the player's steps do not count: pauses and the restarts after them.
  std::int32_t offset_ = 0;
  std::optional<Stop> stopped_;
  std::int32_t lastTick_ = 0;
  bool runningBeforeKey_ = false;
  std::int64_t wallAtKey_ = 0;
  std::int32_t tickOfKey_ = 0;
  bool complete_ = false;
  bool writing_ = true;
};

// Gives the main window a recorder when the environment variable KORVALO_RECORD names a file;
// it lives as long as the window. The command line stays as it is.
inline constexpr const char* kRecordVariable = "KORVALO_RECORD";
void AttachKeyRecorderFromEnvironment(QObject& window, TForm1& form);
// The window's recorder, or null when nothing is recorded.
KeyRecorder* KeyRecorderOf(QObject& window);

}  // namespace korvalo
