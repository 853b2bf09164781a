// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/level_lines.h"
#include "led/led.h"
#include "led/led_row.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/menu.h"
#include "platform/random_source.h"
#include "platform/timer.h"

namespace korvalo {

class SettingsStore;

// What the main window is built on: the timers' clock, the player-facing host, the surface it
// paints on, the random source and the command line (arguments after the program name).
struct Form1Services {
  TimerService& timers;
  Host& host;
  Canvas& canvas;
  RandomSource& random;
  SettingsStore& scores;
  std::vector<std::string> args;
  // Where the level files and the sound are found when the working directory lacks them.
  std::string dataDir;
};

// The main window: every counter, position, flag and component of the game. Its handlers live in
// the folders of their subsystems; this file is the state they share.
class TForm1 {
 public:
  static constexpr int kClientWidth = 565;
  static constexpr int kClientHeight = 434;
  static constexpr int kWalls = 30;
  static constexpr int kDots = 22;
  static constexpr int kBlocks = 6;

  explicit TForm1(Form1Services services);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // --- Counters -------------------------------------------------------------------------------
  std::int32_t WallInset = 0;
  std::int32_t DisplayScore = 0;
  std::int32_t Lives = 0;
  std::int32_t Level = 0;
  std::int32_t Score = 0;
  // Steps of the player (Timer1 ticks) since the current level's play began: the clock of
  // recorded and replayed key presses.
  std::int32_t PlayTicks = 0;

  // --- Positions and level flags --------------------------------------------------------------
  std::int32_t PlayerX = 0, PlayerY = 0;
  std::int32_t PlayerDX = 0, PlayerDY = 0;
  std::int32_t PlayerPrevX = 0, PlayerPrevY = 0;
  std::int32_t PlayerStartX = 0, PlayerStartY = 0;
  std::int32_t Enemy1X = 0, Enemy1Y = 0;
  std::int32_t Enemy1StartX = 0, Enemy1StartY = 0;
  std::uint8_t HasEnemy2 = 0;
  std::int32_t Enemy2X = 0, Enemy2Y = 0;
  std::int32_t Enemy2PrevX = 0, Enemy2PrevY = 0;
  std::int32_t Enemy2StartX = 0, Enemy2StartY = 0;
  std::uint8_t HasCroc = 0;
  std::int32_t CrocX = 0, CrocY = 0, CrocStartY = 0, CrocEndY = 0;
  std::uint8_t HasSnake = 0;
  std::int32_t SnakeX = 0, SnakeY = 0, SnakeStartY = 0, SnakeEndY = 0;
  std::int32_t BeamCooldown = 0;
  std::uint8_t BeamRecharging = 0;
  std::uint8_t TrapRedTicks = 0;
  // The frame each mover draws next, kept with its image list.
  std::int32_t ImageList2Tag = 0;
  std::int32_t ImageList3Tag = 0;

  // The colours of the window's own canvas: the brush erases sprites.
  TColor CanvasBrushColor = clBlack;
  TColor CanvasPenColor = clBlack;

  // --- Components -----------------------------------------------------------------------------
  // Walls Shape1..Shape30, dots p1..p22 and blocks blo1..blo6, by their number.
  TShape& Shape(int n) { return *walls_.at(static_cast<std::size_t>(n - 1)); }
  TShape& Dot(int n) { return *dots_.at(static_cast<std::size_t>(n - 1)); }
  TShape& Block(int n) { return *blocks_.at(static_cast<std::size_t>(n - 1)); }
  const TShape& Shape(int n) const { return *walls_.at(static_cast<std::size_t>(n - 1)); }
  const TShape& Dot(int n) const { return *dots_.at(static_cast<std::size_t>(n - 1)); }
  const TShape& Block(int n) const { return *blocks_.at(static_cast<std::size_t>(n - 1)); }

  // The numbered lookup by name: "Shape", "p" or "blo" and a number, letter case ignored
  // ("shape7", "Blo2"). Null when there is no such component.
  TShape* FindComponent(std::string_view prefix, int number);

  TShape tf;
  TLabel Label2;
  TImage l;
  TImage Image1;
  TImage Image2;
  TShape tf2;

  TPanel Panel2;  // the black cover of the playfield
  TPanel Panel1;  // the strip below the playfield
  TLED l2, l1, l3, l4, l5;
  TLabel Label3;
  TLED LED1, LED2, LED3;
  TLabel Label4;
  TLabel Label5;
  TLabel Label1;
  TLED leb1, leb2;
  TLabel pause;
  TLabel Label6;
  TProgressBar ener;

  LevelLines Memo1;

  const LedRow ScoreRow;  // l1 .. l5
  const LedRow LivesRow;  // LED3, LED2, LED1
  const LedRow LevelRow;  // leb2, leb1

  // Painting order of the controls painted into the window's surface.
  const std::vector<const TControl*>& GraphicControls() const { return graphic_; }
  // Windowed controls, bottom to top, and the controls of the strip in their painting order.
  const std::vector<const TControl*>& WindowedControls() const { return windowed_; }
  const std::vector<const TControl*>& StripControls() const { return strip_; }

  // --- Menu -----------------------------------------------------------------------------------
  TMenuItem MainMenu1;
  TMenuItem Datei1, NeuesSpiel1, NchsterLevel1, bn1, N1, Beenden1;
  TMenuItem Optionen1, ll, tfk, Balkenaussehen1, dd1, Ellipsen1;

  // --- Timers, in creation order ---------------------------------------------------------------
  TTimer Timer1, Timer2, Timer3, start, win, bi, Timer4, Timer5;

  // --- Handlers of the window and its menu -----------------------------------------------------
  void FormCreate();
  void FormShow();
  void llClick();
  void tfkClick();
  void dd1Click();
  void Ellipsen1Click();
  void bn1Click();
  void Beenden1Click();
  void FormKeyDown(std::uint16_t key);

  // --- Game loop (loop/) ----------------------------------------------------------------------
  void Timer1Timer();  // the player's step and every collision of the player
  void Timer2Timer();  // the enemies, then the crocodile and the snake
  void Timer3Timer();  // the score row counts toward Score
  void biTimer();      // the teleporter pads
  void Timer4Timer();  // the beam energy recharges
  void Timer5Timer();  // the periodic repaint

  // --- Game flow ------------------------------------------------------------------------------
  void NeuesSpiel1Click();
  void startTimer();
  void winTimer();
  void NchsterLevel1Click();
  void LoadLevel(const std::string& path);
  // Lays out the level whose lines Memo1 holds; stops at the first value that is not an integer.
  void LayOutLevel();
  // The end of every game: stops play, covers the playfield, offers the high-score entry.
  void OfferHighScore();

  Host& host() { return services_.host; }
  Canvas& canvas() { return services_.canvas; }
  RandomSource& random() { return services_.random; }
  SettingsStore& scores() { return services_.scores; }
  // A data file by bare name: the working directory first, then the data directory.
  std::string DataFile(const std::string& name) const;
  // The command-line argument at `index` (1 is the first after the program name), empty if absent.
  std::string ParamStr(std::size_t index) const;

 private:
  void ToggleGameTimers();
  void ShowAllDots();
  void BeginLevelOne();
  void DeclareLevelWon();
  void EnterHighScore();

  // Steps of the game loop's ticks (loop/).
  void ShowLives();
  void GameOverHandOff();
  bool PlayerTouchesPad(const TImage& pad) const;
  void BeamTo(const TImage& pad);
  void FlashTraps();
  void LeaveIfOutside();
  void ErasePlayerSquare();
  void StepPlayer();
  void CatchByEnemy1();
  void CatchByEnemy2();
  void CatchByEnemy(std::int32_t& enemyX, std::int32_t& enemyY, std::int32_t startX,
                    std::int32_t startY);
  void CatchByTrap1();
  void CatchByTrap2();
  void CatchByTrap(const TShape& trap);
  void TakeExtraLife();
  void StopAtWalls();
  void CheckWin();
  void EatDots();
  void DrawPlayer(std::int32_t livesAtStart);
  void SendPlayerToStart();
  void StepEnemy1();
  void StepEnemy2();
  void StepCrocodile();
  void StepSnake();
  void CatchByPatrol(const Rect& sprite, std::int32_t& patrolY);
  void BuildMenu();
  void BindTimers();
  void SetWallFigures(ShapeFigure figure);

  Form1Services services_;
  std::vector<std::unique_ptr<TShape>> walls_;
  std::vector<std::unique_ptr<TShape>> dots_;
  std::vector<std::unique_ptr<TShape>> blocks_;
  std::vector<const TControl*> graphic_;
  std::vector<const TControl*> windowed_;
  std::vector<const TControl*> strip_;
};

}  // namespace korvalo
