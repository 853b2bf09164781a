// Laying a level out from its file: walls, dots, hazards and start positions at fixed lines.
#include "game/form1.h"
#include "game/level_file.h"
#include "platform/str_to_int.h"

namespace korvalo {

namespace {

// Where each part of a level sits in the file, by line number from 0.
constexpr int kFirstWallGroupLine = 0;     // Shape5 .. Shape17, four lines each
constexpr int kSecondWallGroupLine = 102;  // Shape18 .. Shape30
constexpr int kDotsLine = 52;              // p1 .. p22, two lines each
constexpr int kPlayerLine = 96;
constexpr int kTrapLine = 98;
constexpr int kEnemy1Line = 100;
constexpr int kEnemy2TagLine = 154;
constexpr int kEnemy2Line = 155;
constexpr int kBlocksLine = 157;  // blo1 .. blo6, two lines each
constexpr int kCrocLine = 169;    // its four values come before its tag
constexpr int kCrocTagLine = 173;
constexpr int kExtraLifeTagLine = 174;
constexpr int kSnakeTagLine = 177;
constexpr int kPadsTagLine = 182;
constexpr int kTrap2TagLine = 187;

constexpr const char* kCannotOpen = "Level-Datei kann nicht geöffnet werden.";

}  // namespace

void TForm1::LoadLevel(const std::string& path) {
  Panel2.SetVisible(false);

  if (auto lines = ReadLevelFile(path)) {
    Memo1.Replace(std::move(*lines));
  } else {
    host().ShowMessage(kCannotOpen);
  }

  auto value = [this](int line) { return StrToInt(Memo1.Line(static_cast<std::size_t>(line))); };
  auto tagged = [this](int line, const char* tag) { return Memo1.Line(static_cast<std::size_t>(line)) == tag; };
  auto place = [&](TControl& c, int line) {
    c.SetLeft(value(line));
    c.SetTop(value(line + 1));
  };
  auto placeWall = [&](int n, int line) {
    TShape& wall = *FindComponent("Shape", n);
    wall.SetLeft(value(line));
    wall.SetTop(value(line + 1));
    wall.SetWidth(value(line + 2));
    wall.SetHeight(value(line + 3));
  };

  for (int n = 5; n <= 17; ++n) placeWall(n, kFirstWallGroupLine + 4 * (n - 5));
  for (int n = 18; n <= kWalls; ++n) placeWall(n, kSecondWallGroupLine + 4 * (n - 18));
  for (int n = 1; n <= kDots; ++n) place(*FindComponent("p", n), kDotsLine + 2 * (n - 1));

  PlayerX = value(kPlayerLine);
  PlayerY = value(kPlayerLine + 1);
  place(tf, kTrapLine);
  Enemy1X = value(kEnemy1Line);
  Enemy1Y = value(kEnemy1Line + 1);
  PlayerStartX = PlayerX;
  PlayerStartY = PlayerY;
  Enemy1StartX = Enemy1X;
  Enemy1StartY = Enemy1Y;

  if (tagged(kEnemy2TagLine, "ZW")) {
    Enemy2X = value(kEnemy2Line);
    Enemy2Y = value(kEnemy2Line + 1);
    Enemy2StartX = Enemy2X;
    Enemy2StartY = Enemy2Y;
    HasEnemy2 = 1;
  } else {
    HasEnemy2 = 0;
  }

  for (int n = 1; n <= kBlocks; ++n) place(*FindComponent("blo", n), kBlocksLine + 2 * (n - 1));

  HasCroc = 0;
  if (tagged(kCrocTagLine, "KRO")) {
    HasCroc = 1;
    CrocX = value(kCrocLine);
    CrocY = value(kCrocLine + 1);
    CrocStartY = value(kCrocLine + 2);
    CrocEndY = value(kCrocLine + 3);
  }

  if (tagged(kExtraLifeTagLine, "EL")) {
    place(l, kExtraLifeTagLine + 1);
    l.SetVisible(true);
  } else {
    l.SetVisible(false);
  }

  if (tagged(kSnakeTagLine, "SCHL")) {
    HasSnake = 1;
    SnakeX = value(kSnakeTagLine + 1);
    SnakeY = value(kSnakeTagLine + 2);
    SnakeEndY = value(kSnakeTagLine + 3);
    SnakeStartY = value(kSnakeTagLine + 4);
  } else {
    HasSnake = 0;
  }

  if (tagged(kPadsTagLine, "BI")) {
    place(Image1, kPadsTagLine + 1);
    place(Image2, kPadsTagLine + 3);
    Image1.SetVisible(true);
    Image2.SetVisible(true);
    bi.SetEnabled(true);
  } else {
    bi.SetEnabled(false);
    Image1.SetVisible(false);
    Image2.SetVisible(false);
  }

  if (tagged(kTrap2TagLine, "TF2")) {
    place(tf2, kTrap2TagLine + 1);
    tf2.SetVisible(true);
  } else {
    tf2.SetVisible(false);
  }
}

}  // namespace korvalo
