// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/device_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pad/temp_folder.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;

using Folder = testing::TempFolder;

// The kernel queues its notice before the call that made the change returns: no waiting.
TEST(DeviceWatch, ANodeComingOrGoingIsNoticedAndNothingElse) {
  Folder dev;
  const fs::path input = dev.Root() / "input";
  fs::create_directory(input);
  // The folder must exist before the watch is made: without it the watch would settle on the
  // folder above, and Watched() below would differ.
  DeviceWatch watch(input.string());
  ASSERT_GE(watch.Descriptor(), 0);
  EXPECT_EQ(watch.Watched(), input.string());
  EXPECT_FALSE(watch.TakeNotices()) << "nothing happened yet";
  // The temporary stream closes at the end of this statement, so the node is made, written and
  // closed before the look. One TakeNotices has to take all of that, as the next one expects
  // nothing.
  std::ofstream(input / "event7").put('\n');
  EXPECT_TRUE(watch.TakeNotices()) << "a node made";
  EXPECT_FALSE(watch.TakeNotices()) << "taken once";
  std::ofstream(dev.Root() / "tty9").put('\n');
  EXPECT_FALSE(watch.TakeNotices()) << "another folder's node";
  fs::remove(input / "event7");
  EXPECT_TRUE(watch.TakeNotices()) << "a node removed";
}

TEST(DeviceWatch, WithoutTheFolderTheOneAboveIsWatchedUntilItAppears) {
  Folder dev;
  const fs::path input = dev.Root() / "input";
  DeviceWatch watch(input.string());
  EXPECT_EQ(watch.Watched(), dev.Root().string());
  fs::create_directory(input);
  EXPECT_TRUE(watch.TakeNotices());
  // TakeNotices itself moves the watch down, so by now the node made next falls inside the watched
  // folder.
  EXPECT_EQ(watch.Watched(), input.string());
  std::ofstream(input / "event0").put('\n');
  EXPECT_TRUE(watch.TakeNotices()) << "a node in the folder that appeared";
}

}  // namespace
}  // namespace korvalo
